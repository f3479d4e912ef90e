#pragma once

#include <filesystem>

namespace test_support {

// Writes a placeholder of every file the client's start-up requires into
// folder, so that its presence check passes.
void WriteRequiredFiles(const std::filesystem::path& folder);

}  // namespace test_support
