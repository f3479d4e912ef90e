#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/text_encoding.h"

namespace config_tool {

// Settings and theme texts are Windows-1252 bytes; Qt holds Unicode.
inline QString FromBytes(const std::string& text) {
  return QString::fromStdString(platform::Cp1252ToUtf8(text));
}

// The program's own constant texts, which hold no byte above 127.
inline QString FromLatin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToBytes(const QString& text) {
  return platform::Utf8ToCp1252(text.toStdString());
}

}  // namespace config_tool
