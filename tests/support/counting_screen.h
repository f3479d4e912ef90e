#pragma once

#include "platform/screen.h"

namespace test_support {

// A window's screen that only counts what the window asks of it. The counts
// live outside, as the window owns its screen.
class CountingScreen final : public platform::Screen {
 public:
  struct Counts {
    int uploads = 0;
    int shows = 0;
    bool operator==(const Counts&) const = default;
  };

  explicit CountingScreen(Counts& counts) : counts_(counts) {}
  bool Upload(const platform::Surface&, const platform::Rect&) override {
    ++counts_.uploads;
    return true;
  }
  bool Show() override {
    ++counts_.shows;
    return true;
  }
  const char* Name() const override { return "counting"; }

 private:
  Counts& counts_;
};

}  // namespace test_support
