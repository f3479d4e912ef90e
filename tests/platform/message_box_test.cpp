/*
 * Checks that ShowMessage writes the kind, title and text to standard error when the environment
 * names no display, and that it forks nothing. ScopedVariable changes one variable for a scope and
 * restores it, and a pthread_atfork hook counts any fork made meanwhile.
 */
#include "platform/sdl/message_box.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <stdlib.h>

#include <atomic>
#include <optional>
#include <string>

namespace platform {
namespace {

// Raised by the prepare handler installed below, so any fork in this process makes it nonzero.
std::atomic<int> forks{0};

// An environment variable set or unset for the scope, then put back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv or unsetenv, because the pointer getenv returns may
    // not stay valid once the environment changes.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(MessageBoxTest, WithNoDisplayTheTextGoesToStderrAndNothingIsForked) {
  pthread_atfork([] { ++forks; }, nullptr, nullptr);
  const ScopedVariable display("DISPLAY", nullptr);
  // An empty WAYLAND_DISPLAY must count as no display, just as an unset DISPLAY does.
  const ScopedVariable wayland("WAYLAND_DISPLAY", "");
  testing::internal::CaptureStderr();
  ShowMessage(MessageKind::Error, "Quarvel Online", "Corrupt file : quarvel");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("error: Quarvel Online\nCorrupt file : quarvel\n"), std::string::npos)
      << said;
  EXPECT_EQ(forks.load(), 0);
}

}  // namespace
}  // namespace platform
