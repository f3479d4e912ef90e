#pragma once

#include <filesystem>

namespace sampledata {

// Writes the whole sample data set into root: settings, data files, language
// texts, graphics modules, a theme, sounds and music. Every file the client's
// start-up check asks for is among them. Throws std::runtime_error when a
// file cannot be written.
void WriteSampleDataSet(const std::filesystem::path& root);

}  // namespace sampledata
