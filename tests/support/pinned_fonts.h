#pragma once

#include <stdlib.h>

#include "support/private_font_config.h"

namespace test_support {

// Pins the fonts that text drawing finds through fontconfig to two files, so
// that pictures with text come out the same on every machine that has the
// two packages: Liberation Sans and DejaVu Sans, DejaVu Sans the default face
// (as on many desktops). The game's faces are not installed, so each is
// drawn in its stand-in. Must be made before the process first asks
// fontconfig for a face (a global test environment does that), and lives as
// long as the process; its folder goes when the process ends.
class PinnedFonts {
 public:
  PinnedFonts() { setenv("FONTCONFIG_FILE", config_.File().c_str(), 1); }
  PinnedFonts(const PinnedFonts&) = delete;
  PinnedFonts& operator=(const PinnedFonts&) = delete;

  // Whether both font files are installed.
  bool Available() const { return config_.Available(); }

 private:
  PrivateFontConfig config_{{PrivateFontConfig::kLiberationSans, PrivateFontConfig::kDejaVuSans},
                            "DejaVu Sans"};
};

// The fonts pinned for the whole test program, before any text is drawn.
inline const PinnedFonts& PinFonts() {
  static const PinnedFonts pinned;
  return pinned;
}

}  // namespace test_support
