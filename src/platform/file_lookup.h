#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/mapped_file.h"

namespace platform {

// The data files were named on a file system that ignores case; here a name
// that is not found as written is looked up again, one path component at a
// time, ignoring ASCII case. Returns the path as it exists on disk (a file or
// a folder), or nothing when no match exists. Where several names differ only
// in case, the exact one wins, else the first in byte order.
std::optional<std::filesystem::path> FindFileCaseInsensitive(const std::filesystem::path& path);

// Every entry of the path's folder (itself found ignoring case) whose name
// equals the path's file name ignoring ASCII case, the exact one included, in
// byte order; empty when there is none. Writers and deleters use it to reach
// all the case variants of a name.
std::vector<std::filesystem::path> FindCaseVariants(const std::filesystem::path& path);

// Reads a whole regular file, found as FindFileCaseInsensitive finds it.
// Nothing when it is missing, not a regular file or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// The same file mapped instead of read (MappedFile).
std::optional<MappedFile> MapWholeFile(const std::filesystem::path& path);

}  // namespace platform
