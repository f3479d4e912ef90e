#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace platform {

namespace {

// Writes the bytes to a new temporary file beside path (mkstemp makes it
// with O_EXCL, so it is never a planted one); its name, or empty on failure.
std::string WriteTemporaryFile(const std::filesystem::path& path, std::string_view bytes) {
  std::string temp = path.string() + ".XXXXXX";
  const int fd = mkstemp(temp.data());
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

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::string temp = WriteTemporaryFile(path, bytes);
  if (temp.empty()) return false;
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

int WriteFirstFreeFile(std::string_view bytes, const std::vector<std::filesystem::path>& names) {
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
