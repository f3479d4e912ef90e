#pragma once

#include <string>
#include <string_view>

namespace platform {

// The client keeps every text as 8-bit Windows-1252 bytes; these convert at
// the edges where fonts, the clipboard and message boxes want UTF-8.
std::string Cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace platform
