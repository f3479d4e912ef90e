#pragma once

#include <string>
#include <string_view>

namespace platform {

// The client keeps every text as 8-bit Windows-1252 bytes; these convert at
// the edges where fonts, the clipboard and message boxes want UTF-8.
std::string Cp1252ToUtf8(std::string_view text);
// The code point a Windows-1252 byte stands for; the five bytes the code page
// leaves unused stand for the C1 controls of the same number.
char32_t Cp1252CodePoint(unsigned char byte);
// Characters that Windows-1252 cannot hold become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace platform
