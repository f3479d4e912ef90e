#pragma once

#include <string>

#include "sampledata/sample_folder.h"

namespace sampledata {

// config/setup.ini: every settings key, set for playing against a game
// server on this machine, with the sample theme.
std::string SettingsFileText();
void WriteSettings(const SampleFolder& folder);

}  // namespace sampledata
