#pragma once

#include <string>

#include "sampledata/sample_folder.h"

namespace sampledata {

// The sample theme "harbour": its ini file and two modules in gfx/themes/.
inline constexpr const char* kThemeIniFile = "harbour000.ini";

std::string ThemeIniText();
void WriteTheme(const SampleFolder& folder);

}  // namespace sampledata
