#include "platform/file_lookup.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {

namespace {

namespace fs = std::filesystem;

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// The names of folder's entries that match name ignoring case, in byte order.
std::vector<std::string> NamesMatching(const fs::path& folder, const std::string& name) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
  if (error) return names;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    std::string candidate = it->path().filename().string();
    if (EqualIgnoringAsciiCase(candidate, name)) names.push_back(std::move(candidate));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The entry of folder whose name matches name ignoring case, first in byte order.
std::optional<fs::path> MatchInFolder(const fs::path& folder, const std::string& name) {
  const std::vector<std::string> names = NamesMatching(folder, name);
  if (names.empty()) return std::nullopt;
  return folder / names.front();
}

// Closes a file descriptor when it leaves scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<fs::path> FindFileCaseInsensitive(const fs::path& path) {
  if (path.empty()) return std::nullopt;
  if (Exists(path)) return path;
  fs::path found = path.root_path();
  for (const fs::path& part : path.relative_path()) {
    // A trailing separator gives an empty last part.
    if (part.empty()) continue;
    const fs::path exact = found / part;
    if (Exists(exact) || part == "." || part == "..") {
      found = exact;
      continue;
    }
    std::optional<fs::path> match = MatchInFolder(found, part.string());
    if (!match) return std::nullopt;
    found = std::move(*match);
  }
  if (!Exists(found)) return std::nullopt;
  return found;
}

std::vector<fs::path> FindCaseVariants(const fs::path& path) {
  std::vector<fs::path> variants;
  const std::string name = path.filename().string();
  if (name.empty()) return variants;
  const fs::path parent = path.parent_path();
  const std::optional<fs::path> folder =
      parent.empty() ? fs::path() : FindFileCaseInsensitive(parent);
  if (!folder) return variants;
  for (const std::string& match : NamesMatching(*folder, name)) variants.push_back(*folder / match);
  return variants;
}

namespace {

// The regular file found as FindFileCaseInsensitive finds it, opened for
// reading, and its size; a descriptor below 0 when there is none. Opening a
// FIFO or a device at the name must not wait for a writer or the device: the
// open does not block, and only a regular file is kept.
std::pair<FileDescriptor, std::size_t> OpenRegularFile(const fs::path& path) {
  const std::optional<fs::path> found = FindFileCaseInsensitive(path);
  if (!found) return {FileDescriptor(-1), 0};
  FileDescriptor file(open(found->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat info {};
  if (file.Get() < 0 || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
    return {FileDescriptor(-1), 0};
  return {std::move(file), static_cast<std::size_t>(info.st_size)};
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  const auto [file, size] = OpenRegularFile(path);
  if (file.Get() < 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(size);
  char chunk[65536];
  for (;;) {
    const ssize_t n = read(file.Get(), chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return bytes;
}

std::optional<MappedFile> MapWholeFile(const fs::path& path) {
  const auto [file, size] = OpenRegularFile(path);
  if (file.Get() < 0) return std::nullopt;
  if (size == 0) return MappedFile();
  void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Get(), 0);
  if (bytes == MAP_FAILED) return std::nullopt;
  return MappedFile(bytes, size);
}

}  // namespace platform
