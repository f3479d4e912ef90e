#pragma once

#include <string>

namespace sampledata {

// The captcha data file's stored bytes: a background of grey specks on
// black and the letters "A" to "Z" drawn with the sample font, each in its
// 34-pixel cell.
std::string CaptchaDataFile();

}  // namespace sampledata
