#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

// Writes the bytes to a temporary file beside path and renames it over path,
// so an interrupted write never leaves a half-written file behind. The
// temporary file is "." + the name + ".quarvel-" and six letters or digits;
// one that a write killed before its rename left behind is removed at a
// later write to the same folder, once it has lain there a minute.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Writes the bytes under the first of the names that no file takes yet and
// gives its index, or -1 when none is free or the write fails. A name is
// claimed whole or not at all (a temporary file beside the first name is
// linked under it), and never through a link planted under it: a name that
// exists in any form, a dangling link included, is taken.
int WriteFirstFreeFile(std::string_view bytes, const std::vector<std::filesystem::path>& names);

}  // namespace platform
