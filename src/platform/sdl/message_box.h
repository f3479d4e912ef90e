#pragma once

#include <string_view>

namespace platform {

enum class MessageKind { Error, Warning, Information };

// A modal message box with one OK button. The text (Windows-1252) also goes
// to stderr, so it is seen where no box can be shown.
void ShowMessage(MessageKind kind, std::string_view title, std::string_view text);

}  // namespace platform
