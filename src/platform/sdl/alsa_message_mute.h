#pragma once

namespace platform {

// Keeps ALSA's library from writing its own lines to stderr while it lives.
// A sound device that does not open (on a machine without a sound card,
// say) makes the library write eight lines or more for every try, where the
// client means only to run silently. The library is taken only where SDL
// has loaded it already, for its ALSA driver; its lines go back to stderr at
// the end.
class AlsaMessageMute {
 public:
  AlsaMessageMute();
  ~AlsaMessageMute();
  AlsaMessageMute(const AlsaMessageMute&) = delete;
  AlsaMessageMute& operator=(const AlsaMessageMute&) = delete;

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int error,
                           const char* format, ...);
  using SetHandler = int (*)(Handler handler);

  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
};

}  // namespace platform
