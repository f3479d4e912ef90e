/*
 * Makes the user's folder with mkdir, or takes the one already there, then checks the name with
 * lstat before returning it.
 */
#include "platform/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace platform {

std::optional<std::filesystem::path> PrivateTempFolder() {
  std::error_code error;
  const std::filesystem::path shared = std::filesystem::temp_directory_path(error);
  if (error) return std::nullopt;
  const uid_t user = geteuid();
  const std::filesystem::path folder = shared / ("quarvel-" + std::to_string(user));
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  // lstat: a link of that name is refused rather than followed.
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0) return std::nullopt;
  // 0077 covers the group's and others' permission bits; a folder with any of them set is refused.
  if (!S_ISDIR(info.st_mode) || info.st_uid != user || (info.st_mode & 0077) != 0)
    return std::nullopt;
  return folder;
}

}  // namespace platform
