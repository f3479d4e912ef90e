#pragma once

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>

#include "support/private_font_config.h"

namespace test_support {

// A private fontconfig configuration made the current one for the object's
// lifetime, the one before it current again after.
class CurrentFontConfig {
 public:
  explicit CurrentFontConfig(const PrivateFontConfig& files)
      : before_(FcConfigReference(nullptr)), config_(FcConfigCreate()) {
    const std::string file = files.File().string();
    EXPECT_TRUE(
        FcConfigParseAndLoad(config_, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue));
    EXPECT_TRUE(FcConfigBuildFonts(config_));
    EXPECT_TRUE(FcConfigSetCurrent(config_));
  }
  ~CurrentFontConfig() {
    FcConfigSetCurrent(before_);
    FcConfigDestroy(before_);
    FcConfigDestroy(config_);
  }
  CurrentFontConfig(const CurrentFontConfig&) = delete;
  CurrentFontConfig& operator=(const CurrentFontConfig&) = delete;

 private:
  FcConfig* before_;
  FcConfig* config_;
};

}  // namespace test_support
