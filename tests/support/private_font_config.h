#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace test_support {

// A fontconfig configuration of its own, as a desktop with only some fonts
// installed would have: a folder of the chosen font files (linked), its own
// cache, the family that every name falls back to (the desktop's default
// face), and rules of the test's own. Nothing of the machine's fontconfig
// configuration takes part.
class PrivateFontConfig {
 public:
  static constexpr const char* kLiberationSans =
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
  static constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDejaVuSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

  PrivateFontConfig(const std::vector<std::filesystem::path>& files,
                    const std::string& defaultFamily, const std::string& rules = "") {
    namespace fs = std::filesystem;
    const fs::path fonts = folder_.Path() / "fonts";
    fs::create_directories(fonts);
    for (const fs::path& file : files) {
      available_ = available_ && fs::exists(file);
      if (fs::exists(file)) fs::create_symlink(file, fonts / file.filename());
    }
    folder_.Write("fonts.conf",
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                  "<fontconfig>\n  <dir>" +
                      fonts.string() + "</dir>\n  <cachedir>" +
                      (folder_.Path() / "cache").string() +
                      "</cachedir>\n"
                      "  <match target=\"pattern\"><edit name=\"family\" mode=\"append_last\">"
                      "<string>" +
                      defaultFamily + "</string></edit></match>\n" + rules + "</fontconfig>\n");
  }
  PrivateFontConfig(const PrivateFontConfig&) = delete;
  PrivateFontConfig& operator=(const PrivateFontConfig&) = delete;

  // A rule that has the fonts of one family read as of another: a desktop
  // that has that face installed.
  static std::string Renamed(const std::string& family, const std::string& as) {
    return "<match target=\"scan\"><test name=\"family\"><string>" + family +
           "</string></test><edit name=\"family\" mode=\"assign\" binding=\"same\"><string>" + as +
           "</string></edit></match>\n";
  }

  // The configuration file, for FONTCONFIG_FILE or fontconfig's parser.
  std::filesystem::path File() const { return folder_.Path() / "fonts.conf"; }
  // Whether every font file asked for is installed.
  bool Available() const { return available_; }

 private:
  TempFolder folder_;
  bool available_ = true;
};

}  // namespace test_support
