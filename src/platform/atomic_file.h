#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Writes the bytes to a temporary file beside path and renames it over path,
// so an interrupted write never leaves a half-written file behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
