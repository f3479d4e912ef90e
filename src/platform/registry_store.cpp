/*
 * Keeps the registry as sections of name and text pairs, parsed from and serialized to INI text
 * with Escape and Unescape. OpenKey reads the file without the lock and gives a Key a copy of one
 * section. The Key records its own writes apart, and Close passes only those to Merge, which takes
 * the lock, rereads the file, applies them and writes every section back.
 */
#include "platform/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/file_lookup.h"
#include "platform/private_folder.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr char kHex[] = "0123456789ABCDEF";

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only A to Z fold; other bytes, non-ASCII letters included, must match exactly.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

// The escape character and the given specials become %XX; with controls,
// so do the control bytes.
std::string Escape(std::string_view text, std::string_view specials, bool controls = true) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Taken unsigned so that bytes above 0x7F give kHex indexes 8 to 15 rather than negative ones;
    // a line feed, 0x0A, becomes "%0A".
    const auto byte = static_cast<unsigned char>(c);
    if ((controls && (byte < 0x20 || byte == 0x7F)) || c == '%' ||
        specials.find(c) != std::string_view::npos) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// %XX back to its byte; a "%" without two hex digits stays as it is.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Two characters must follow the "%", so a trailing "%4" is copied as it is.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexDigit(text[i + 1]);
      const int low = HexDigit(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// What a section name and a value name may not hold as they are.
constexpr std::string_view kSectionSpecials = "[]";
// '=' and ';' are escaped in names because Parse splits a line at its first '=' and skips lines
// beginning with ';'.
constexpr std::string_view kNameSpecials = "[]=;";

template <typename Values>
auto FindValue(Values& values, std::string_view name) {
  return std::find_if(values.begin(), values.end(),
                      [&](const auto& value) { return SameName(value.first, name); });
}

// A match in any case keeps its stored spelling and place, so a name repeated in the file ends
// with the last text parsed.
void SetValue(std::vector<std::pair<std::string, std::string>>& values, std::string_view name,
              std::string_view text) {
  const auto it = FindValue(values, name);
  if (it != values.end()) {
    it->second = std::string(text);
  } else {
    values.emplace_back(std::string(name), std::string(text));
  }
}

// Holds an exclusive lock on a lock file while it lives.
class FileLock {
 public:
  explicit FileLock(const fs::path& path)
      : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ < 0) return;
    int result;
    // The wait is retried when a signal interrupts it; other failures leave Locked false.
    do {
      result = flock(fd_, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    locked_ = result == 0;
  }
  ~FileLock() {
    if (fd_ >= 0) close(fd_);  // closing releases the lock
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Locked() const { return locked_; }

 private:
  int fd_;
  bool locked_ = false;
};

}  // namespace

fs::path RegistryStore::DefaultPath() {
  fs::path base;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    base = fs::path(home) / ".config";
  } else if (const std::optional<fs::path> own = PrivateTempFolder()) {
    base = *own;
  } else {
    return {};
  }
  return base / "quarvel" / "registry.ini";
}

std::string RegistryStore::EscapeKeyPart(std::string_view part) {
  // Control bytes stay as they are, since Serialize escapes the whole path again, '%' included,
  // when it writes the section head.
  return Escape(part, "\\", false);
}

RegistryStore::Sections RegistryStore::Parse(std::string_view text) {
  Sections sections;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // A CR before the line feed is dropped, so CRLF files read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A repeated section name makes a second section; OpenKey and Merge both use only the first.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      sections.push_back({Unescape(line.substr(1, line.size() - 2)), {}});
      continue;
    }
    const std::size_t equals = line.find('=');
    if (sections.empty() || line.empty() || line.front() == ';' || equals == std::string_view::npos)
      continue;
    // Split at the first '=', so a text may hold '='; "a=b=c" gives name "a" and text "b=c".
    SetValue(sections.back().values, Unescape(line.substr(0, equals)),
             Unescape(line.substr(equals + 1)));
  }
  return sections;
}

std::string RegistryStore::Serialize(const Sections& sections) {
  std::string out = "; Layouts of the Quarvel client, one section per character and kind.\n";
  for (const Section& section : sections) {
    out += '[' + Escape(section.name, kSectionSpecials) + "]\n";
    // Texts escape only '%' and control bytes, so a line feed in a text cannot start a line.
    for (const auto& [name, text] : section.values)
      out += Escape(name, kNameSpecials) + '=' + Escape(text, {}) + '\n';
  }
  return out;
}

RegistryStore::Sections RegistryStore::ReadSections(const fs::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  return text ? Parse(*text) : Sections();
}

std::unique_ptr<RegistryStore::Key> RegistryStore::OpenKey(std::string_view path) const {
  // Read without the lock: the values are a snapshot that later writes by others leave unchanged.
  Sections sections = ReadSections(file_);
  const auto it = std::find_if(sections.begin(), sections.end(), [&](const Section& section) {
    return SameName(section.name, path);
  });
  const bool existed = it != sections.end();
  Key::Values values = existed ? std::move(it->values) : Key::Values();
  return std::unique_ptr<Key>(new Key(file_, std::string(path), existed, std::move(values)));
}

bool RegistryStore::Merge(const fs::path& file, const std::string& path,
                          const Key::Values& written) {
  if (file.empty()) return false;
  std::error_code error;
  // A failure is ignored here; the lock file then cannot be opened and Merge returns false.
  fs::create_directories(file.parent_path(), error);
  const FileLock lock(fs::path(file.string() + ".lock"));
  if (!lock.Locked()) return false;
  // The file as it stands now: another client may have written since the key was opened.
  Sections sections = ReadSections(file);
  auto it = std::find_if(sections.begin(), sections.end(),
                         [&](const Section& section) { return SameName(section.name, path); });
  if (it == sections.end()) {
    sections.push_back({path, {}});
    it = sections.end() - 1;
  }
  // Only this key's writes are applied, so values others wrote under other names survive; for a
  // shared name the last close wins.
  for (const auto& [name, text] : written) SetValue(it->values, name, text);
  return WriteFileAtomically(file, Serialize(sections));
}

std::optional<std::string> RegistryStore::Key::ReadString(std::string_view name) const {
  const auto it = FindValue(values_, name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void RegistryStore::Key::WriteString(std::string_view name, std::string_view text) {
  if (closed_) return;
  SetValue(values_, name, text);
  // values_ answers this key's reads; written_ holds only what Merge will apply.
  SetValue(written_, name, text);
}

bool RegistryStore::Key::Close() {
  if (closed_) return true;
  // Marked closed before merging, so a failed write is not retried and the destructor's call
  // returns true.
  closed_ = true;
  // An existing key with nothing written leaves the file alone; a new key is merged even so, to
  // create its section.
  if (existed_ && written_.empty()) return true;
  return Merge(file_, path_, written_);
}

}  // namespace platform
