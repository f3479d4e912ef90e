#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Temporary files are named "." + the file's name + ".quarvel-" + six
// letters or digits: hidden, and like no file a player keeps beside them.
constexpr std::string_view kTemporaryMarker = ".quarvel-";
constexpr std::size_t kUniquePart = 6;
// A temporary file untouched for this long was left by a write that never
// reached its rename (the client was killed in between): no write takes
// this long, so one still in progress, of this client or another, is never
// taken for it.
constexpr auto kStaleAge = std::chrono::minutes(1);

bool IsTemporaryName(std::string_view name) {
  if (name.size() < 2 + kTemporaryMarker.size() + kUniquePart || name.front() != '.') return false;
  const std::string_view unique = name.substr(name.size() - kUniquePart);
  const std::string_view marker =
      name.substr(name.size() - kUniquePart - kTemporaryMarker.size(), kTemporaryMarker.size());
  return marker == kTemporaryMarker && std::all_of(unique.begin(), unique.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

// Removes the stale temporary files of the folder: regular files only, by
// their names (a link is never followed).
void RemoveStaleTemporaryFiles(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
  if (error) return;
  const auto staleBefore = fs::file_time_type::clock::now() - kStaleAge;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) return;
    if (!IsTemporaryName(it->path().filename().string())) continue;
    std::error_code ignored;
    if (!fs::is_regular_file(fs::symlink_status(it->path(), ignored))) continue;
    const fs::file_time_type written = fs::last_write_time(it->path(), ignored);
    if (!ignored && written < staleBefore) unlink(it->path().c_str());
  }
}

// Writes the bytes to a new temporary file beside path (mkostemp makes it
// with O_EXCL, so it is never a planted one); its name, or empty on failure.
std::string WriteTemporaryFile(const fs::path& path, std::string_view bytes) {
  RemoveStaleTemporaryFiles(path.parent_path());
  std::string temp = (path.parent_path() / ("." + path.filename().string())).string() +
                     std::string(kTemporaryMarker) + std::string(kUniquePart, 'X');
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return {};
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) {
      close(fd);
      unlink(temp.c_str());
      return {};
    }
    written += static_cast<std::size_t>(n);
  }
  fchmod(fd, 0644);
  const bool synced = fsync(fd) == 0;
  close(fd);
  if (!synced) {
    unlink(temp.c_str());
    return {};
  }
  return temp;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  const std::string temp = WriteTemporaryFile(path, bytes);
  if (temp.empty()) return false;
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

int WriteFirstFreeFile(std::string_view bytes, const std::vector<fs::path>& names) {
  if (names.empty()) return -1;
  const std::string temp = WriteTemporaryFile(names.front(), bytes);
  if (temp.empty()) return -1;
  int written = -1;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // link() never follows a link at the new name and fails on any name in use.
    if (link(temp.c_str(), names[i].c_str()) == 0) {
      written = static_cast<int>(i);
      break;
    }
    if (errno != EEXIST) break;
  }
  unlink(temp.c_str());
  return written;
}

}  // namespace platform
