#include "platform/sdl/alsa_message_mute.h"

#include <dlfcn.h>

namespace platform {

namespace {

constexpr const char* kLibrary = "libasound.so.2";

void Silent(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
            const char* /*format*/, ...) {}

}  // namespace

AlsaMessageMute::AlsaMessageMute() {
  library_ = dlopen(kLibrary, RTLD_LAZY | RTLD_NOLOAD);
  if (library_ == nullptr) return;
  setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
  if (setHandler_ != nullptr) setHandler_(Silent);
}

AlsaMessageMute::~AlsaMessageMute() {
  // No handler is the library's own, which writes to stderr.
  if (setHandler_ != nullptr) setHandler_(nullptr);
  if (library_ != nullptr) dlclose(library_);
}

}  // namespace platform
