#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace test_support {

// Pins the faces that text drawing finds through fontconfig to two font
// files, so that pictures with text come out the same on every machine that
// has the two packages: "Arial" is Liberation Sans, every other face DejaVu
// Sans. Must be made before the process first asks fontconfig for a face
// (a global test environment does that), and lives as long as the process;
// its folder goes when the process ends.
class PinnedFonts {
 public:
  static constexpr const char* kArialFile =
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
  static constexpr const char* kOtherFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  PinnedFonts() {
    namespace fs = std::filesystem;
    const fs::path fonts = folder_.Path() / "fonts";
    fs::create_directories(fonts);
    available_ = fs::exists(kArialFile) && fs::exists(kOtherFile);
    if (available_) {
      fs::create_symlink(kArialFile, fonts / "LiberationSans-Regular.ttf");
      fs::create_symlink(kOtherFile, fonts / "DejaVuSans.ttf");
    }
    folder_.Write(
        "fonts.conf",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
        "<fontconfig>\n"
        "  <dir>" +
            fonts.string() +
            "</dir>\n"
            "  <cachedir>" +
            (folder_.Path() / "cache").string() +
            "</cachedir>\n"
            "  <alias binding=\"same\"><family>Arial</family>"
            "<accept><family>Liberation Sans</family></accept></alias>\n"
            "  <match target=\"pattern\"><test qual=\"all\" name=\"family\" compare=\"not_eq\">"
            "<string>Arial</string></test><edit name=\"family\" mode=\"assign\" binding=\"same\">"
            "<string>DejaVu Sans</string></edit></match>\n"
            "</fontconfig>\n");
    setenv("FONTCONFIG_FILE", (folder_.Path() / "fonts.conf").c_str(), 1);
  }
  PinnedFonts(const PinnedFonts&) = delete;
  PinnedFonts& operator=(const PinnedFonts&) = delete;

  // Whether both font files are installed.
  bool Available() const { return available_; }

 private:
  TempFolder folder_;
  bool available_ = false;
};

// The fonts pinned for the whole test program, before any text is drawn.
inline const PinnedFonts& PinFonts() {
  static const PinnedFonts pinned;
  return pinned;
}

}  // namespace test_support
