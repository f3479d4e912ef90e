#include "platform/sdl/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/text_encoding.h"
#include "platform/trace.h"

namespace platform {

namespace {

// SDL shows the box from a process it forks off this one. Where no display
// could show it, the text on stderr is all there is, and nothing is forked:
// a child forked while another thread allocates can wait forever on the
// allocator's lock under the sanitizers, and the client with it.
bool AnyDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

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
  if (!AnyDisplay()) return;
  SDL_ShowSimpleMessageBox(flags, utf8Title.c_str(), utf8Text.c_str(), nullptr);
}

}  // namespace platform
