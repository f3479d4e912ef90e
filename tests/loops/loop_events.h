#pragma once

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "core/main_form.h"
#include "support/client_folder.h"
#include "support/wait_until.h"

namespace loop_test {

// A key event in the window's queue, as the desktop would send it.
inline void PushKey(SDL_Scancode key, bool down, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = key;
  event.key.keysym.mod = mod;
  SDL_PushEvent(&event);
}

// The window's close request.
inline void PushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

// Waits until done holds, asked under the world lock so that it reads the
// models as the loops leave them; false when it did not within the bound for
// a hang.
inline bool WaitFor(core::TMainForm& form, const std::function<bool()>& done) {
  return test_support::WaitUntil([&] {
    std::lock_guard lock(form.WorldMutex());
    return done();
  });
}

// Runs the form's message loop until done holds (or the wait gives up),
// then closes it as its close button does; true when done came.
inline bool RunUntil(core::TMainForm& form, const std::function<bool()>& done) {
  bool reached = false;
  std::thread closer([&] {
    reached = WaitFor(form, done);
    PushQuit();
  });
  form.Run();
  closer.join();
  return reached;
}

// The files the client's start-up asks for, with these settings.
inline void WriteClientFolder(const std::filesystem::path& folder, const std::string& settings) {
  test_support::WriteRequiredFiles(folder);
  std::filesystem::create_directories(folder / "config");
  std::ofstream(folder / "config/setup.ini") << settings;
}

}  // namespace loop_test
