#include "platform/sdl/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/text_encoding.h"
#include "platform/trace.h"

namespace platform {

void ShowMessage(MessageKind kind, std::string_view title, std::string_view text) {
  const char* kindName = kind == MessageKind::Error     ? "error"
                         : kind == MessageKind::Warning ? "warning"
                                                        : "information";
  Trace::Line("messagebox", kindName);
  const std::string utf8Title = Cp1252ToUtf8(title);
  const std::string utf8Text = Cp1252ToUtf8(text);
  std::fprintf(stderr, "%s: %s\n%s\n", kindName, utf8Title.c_str(), utf8Text.c_str());
  std::fflush(stderr);
  const Uint32 flags = kind == MessageKind::Error     ? SDL_MESSAGEBOX_ERROR
                       : kind == MessageKind::Warning ? SDL_MESSAGEBOX_WARNING
                                                      : SDL_MESSAGEBOX_INFORMATION;
  // Fails at once where no display can show it (the dummy video driver).
  SDL_ShowSimpleMessageBox(flags, utf8Title.c_str(), utf8Text.c_str(), nullptr);
}

}  // namespace platform
