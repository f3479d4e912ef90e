// The settings page's two questions confirmed: the sound device made as
// start-up makes it (and passed over when there is none), the settings and
// volumes full, the click sound, and the quiet close; the registry row of
// each purpose.
#include "input/sound_switch_confirms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "core/device_factory.h"
#include "support/logging_sfx.h"

namespace input {
namespace {

// Each sound call is logged in order: release, enumerate, and create with the chosen index. The
// input and drawing calls just succeed.
class RecordingDevices final : public core::DeviceFactory {
 public:
  explicit RecordingDevices(std::vector<std::string>& log) : log_(log) {}
  bool CreateInput() override { return true; }
  void ReleaseInput() override {}
  std::vector<std::string> EnumerateSoundDevices() override {
    log_.push_back("enumerate");
    return devices;
  }
  bool CreateSoundDevice(std::size_t index) override {
    log_.push_back("create " + std::to_string(index));
    return true;
  }
  void ReleaseSound() override { log_.push_back("release"); }
  bool CreateDraw(platform::Window&) override { return true; }
  bool CreateSurfaces(platform::Window&) override { return true; }

  // Two devices by default; creation picks index 0. One test clears the list to show creation
  // being skipped.
  std::vector<std::string> devices = {"", "second"};

 private:
  std::vector<std::string>& log_;
};

class SoundSwitchConfirmsTest : public ::testing::Test {
 protected:
  // Every hook logs into the same list as the devices and the sfx, so a test can check the order
  // of all calls across them.
  SoundSwitchServices Services() {
    SoundSwitchServices s;
    s.config = &config_;
    s.devices = &devices_;
    s.openEffectOutput = [this] { log_.push_back("effects open"); };
    s.setEffectVolume = [this](std::int32_t p) {
      log_.push_back("effect volume " + std::to_string(p));
    };
    s.openMusicDevice = [this] { log_.push_back("music opens"); };
    s.setMusicVolume = [this](std::int32_t p) {
      log_.push_back("music volume " + std::to_string(p));
    };
    s.invalidateSettings = [this] { log_.push_back("settings redrawn"); };
    s.sfx = &sfx_;
    return s;
  }

  // Declared before devices_ and sfx_, because both hold a reference to it and members are built
  // in this order.
  std::vector<std::string> log_;
  core::Config config_{core::Config::Mode::Client, "/nonexistent/quarvel-sound-switch"};
  RecordingDevices devices_{log_};
  test_support::LoggingSfx sfx_{log_};
  // Built last, so every pointer in its services points to a member that is already constructed.
  SoundSwitchConfirms confirms_{Services()};
};

// Sound: release, enumerate, create device 0, open effects, redraw the settings, set volume 100,
// then click. Music: open, click, redraw, then set volume 100.
TEST_F(SoundSwitchConfirmsTest, EachPurposeSwitchesItsDeviceOnAndClosesQuietly) {
  const struct {
    std::int32_t purpose;
    std::vector<std::string> log;
  } rows[] = {
      {SoundSwitchConfirms::kSoundPurpose,
       {"release", "enumerate", "create 0", "effects open", "settings redrawn", "effect volume 100",
        "sound 3"}},
      {SoundSwitchConfirms::kMusicPurpose,
       {"music opens", "sound 3", "settings redrawn", "music volume 100"}},
  };
  PopupConfirms registry;
  confirms_.Register(registry);
  for (const auto& row : rows) {
    log_.clear();
    const PopupConfirms::BoxAction* action = registry.Message(row.purpose);
    ASSERT_NE(action, nullptr) << row.purpose;
    const std::optional<PopupClose> close = (*action)();
    ASSERT_TRUE(close.has_value()) << row.purpose;
    // Neither purpose redraws on close, but both give input back.
    EXPECT_FALSE(close->redraw) << row.purpose;
    EXPECT_TRUE(close->enableInput) << row.purpose;
    EXPECT_EQ(log_, row.log) << row.purpose;
  }
  // After both confirms, both live values are 100, while the saved sound is 1 and the saved music
  // is 100.
  EXPECT_EQ(config_.GetSound(), 100);
  EXPECT_EQ(config_.GetSavedSound(), 1);
  EXPECT_EQ(config_.GetMusic(), 100);
  EXPECT_EQ(config_.GetSavedMusic(), 100);
  // A purpose of neither question has no row.
  EXPECT_EQ(registry.Message(7), nullptr);
}

TEST_F(SoundSwitchConfirmsTest, WithoutADeviceNoneIsCreatedAndTheSoundIsOnAllTheSame) {
  // With no devices, enumeration still happens but nothing is created, and the rest of the
  // sequence runs unchanged.
  devices_.devices.clear();
  confirms_.SoundOn();
  EXPECT_EQ(log_, (std::vector<std::string>{"release", "enumerate", "effects open",
                                            "settings redrawn", "effect volume 100", "sound 3"}));
  EXPECT_EQ(config_.GetSound(), 100);
}

}  // namespace
}  // namespace input
