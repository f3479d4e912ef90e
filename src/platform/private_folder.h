#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// This user's own folder below the shared temporary folder
// ("quarvel-<uid>"), for files that would otherwise land where every local
// user can write: made with mode 0700 when missing. Nothing when the name is
// taken by anything but a folder of this user that no one else may enter (a
// link, a file, another user's folder, or one open to others), as another
// user could then plant or hold files in it.
std::optional<std::filesystem::path> PrivateTempFolder();

}  // namespace platform
