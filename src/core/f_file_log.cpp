#include "core/f_file_log.h"

#include <fcntl.h>
#include <locale.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/file_lookup.h"

namespace core {

namespace {

constexpr const char* kKindLetters[] = {"P", "W", "G", "S"};

// A name from the settings file stays inside the working folder.
bool StaysInWorkingFolder(const std::string& fileName) {
  const std::filesystem::path path = std::filesystem::path(fileName).lexically_normal();
  if (fileName.empty() || path.is_absolute() || path.empty()) return false;
  return *path.begin() != "..";
}

}  // namespace

std::string FFileLog::LocalTimeStamp() {
  const time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  locale_t userLocale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (userLocale == static_cast<locale_t>(0))
    userLocale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  char text[128] = {};
  if (userLocale != static_cast<locale_t>(0)) {
    strftime_l(text, sizeof text, "%x %X", &local, userLocale);
    freelocale(userLocale);
  }
  return text;
}

FFileLog::FFileLog(bool logChat, std::string fileName, TimeStamp stamp)
    : fileName_(std::move(fileName)), stamp_(std::move(stamp)) {
  if (logChat) Open(fileName_);
}

void FFileLog::Open(const std::string& /*fileName*/) {
  Close();
  if (!StaysInWorkingFolder(fileName_)) return;
  const std::optional<std::filesystem::path> found = platform::FindFileCaseInsensitive(fileName_);
  if (!found) return;
  // No O_CREAT: a log that does not exist stays closed. No link followed: a
  // link in the folder could point the log at any file of the user.
  const int fd = open(found->c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;
  file_.reset(fdopen(fd, "ab"));
  if (!file_) {
    close(fd);
    return;
  }
  open_ = 1;
}

void FFileLog::Close() {
  file_.reset();
  open_ = 0;
}

void FFileLog::Write(std::int32_t kind, const std::string& text) {
  if (!open_) return;
  std::string line = stamp_ ? stamp_() : std::string();
  line += " [";
  if (kind >= 0 && kind <= 3) line += kKindLetters[kind];
  line += "] ";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    line += (byte < 0x20 || byte == 0x7F) ? ' ' : c;
  }
  line += "\r\n";
  std::fwrite(line.data(), 1, line.size(), file_.get());
}

}  // namespace core
