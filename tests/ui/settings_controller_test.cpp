// The settings page: each entry's press on the settings in memory and on
// what they drive (recorded), the two questions instead of the volume cycle,
// the filter's cycle, and the hover.
#include "ui/settings_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/config.h"

namespace ui {
namespace {

class RecordingSettingsActions final : public SettingsActions {
 public:
  void PlaySound(std::int32_t effect) override { Log("sound " + std::to_string(effect)); }
  void SetEffectVolume(std::int32_t p) override { Log("effect volume " + std::to_string(p)); }
  void FadeOutAmbient() override { Log("ambient fades"); }
  void SetMusicVolume(std::int32_t p) override { Log("music volume " + std::to_string(p)); }
  void SetLanguage(std::int32_t language) override { Log("language " + std::to_string(language)); }
  void SendHearWhisper(bool on) override { Log(on ? "toggle 4" : "toggle 8"); }
  void OpenChatLog(const std::string& file) override { Log("log opens " + file); }
  void CloseChatLog() override { Log("log closes"); }
  void ShowHelpTab() override { Log("help tab"); }
  void Ask(std::int32_t purpose, std::int32_t paired) override {
    Log("ask " + std::to_string(purpose) + " with " + std::to_string(paired));
  }
  void ShowStatusText(std::int32_t kind, std::int32_t text) override {
    Log("status " + std::to_string(kind) + " text " + std::to_string(text));
  }

  std::vector<std::string> log;

 private:
  void Log(std::string line) { log.push_back(std::move(line)); }
};

class SettingsControllerTest : public ::testing::Test {
 protected:
  SettingsControllerTest() {
    config_.SetSavedSound(1);
    config_.SetSavedMusic(100);
  }
  // A press in the middle of an entry's box; what it did.
  std::vector<std::string> Press(SettingsController::Entry entry) {
    actions_.log.clear();
    const platform::Rect box = SettingsController::kEntryBoxes[static_cast<std::size_t>(entry - 1)];
    settings_.TakeRedraw();
    settings_.MouseDown((box.left + box.right) / 2, (box.top + box.bottom) / 2, false);
    redrawn_ = settings_.TakeRedraw();
    return actions_.log;
  }

  core::Config config_{core::Config::Mode::Client, "/nonexistent/quarvel-settings"};
  RecordingSettingsActions actions_;
  SettingsController settings_{config_, actions_};
  bool redrawn_ = false;
};

TEST_F(SettingsControllerTest, EntriesAreFoundByTheirBoxesBothEndsIncluded) {
  const struct {
    int x, y;
    SettingsController::Entry entry;
  } cases[] = {
      {317, 355, SettingsController::kSound},       {336, 370, SettingsController::kSound},
      {316, 360, SettingsController::kNone},        {320, 371, SettingsController::kNone},
      {320, 373, SettingsController::kMusic},       {320, 443, SettingsController::kWhispers},
      {320, 444, SettingsController::kNone},        {557, 355, SettingsController::kBalloons},
      {576, 443, SettingsController::kInteraction}, {558, 331, SettingsController::kHelp},
      {588, 348, SettingsController::kHelp},        {589, 340, SettingsController::kNone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SettingsController::EntryAt(c.x, c.y), c.entry) << c.x << "," << c.y;
}

TEST_F(SettingsControllerTest, VolumesCycleThroughHalfFullAndOff) {
  const struct {
    std::int32_t from, to;
  } cases[] = {{0, 50}, {50, 100}, {100, 0}, {70, 100}, {1, 100}, {99, 100}, {150, 0}, {-5, 50}};
  for (const auto& c : cases) EXPECT_EQ(SettingsController::NextVolume(c.from), c.to) << c.from;

  config_.SetSound(0);
  EXPECT_EQ(Press(SettingsController::kSound),
            (std::vector<std::string>{"effect volume 50", "sound 3"}));
  EXPECT_TRUE(redrawn_);
  EXPECT_EQ(Press(SettingsController::kSound),
            (std::vector<std::string>{"effect volume 100", "sound 3"}));
  EXPECT_EQ(Press(SettingsController::kSound),
            (std::vector<std::string>{"sound 3", "effect volume 0", "ambient fades"}));
  EXPECT_EQ(config_.GetSound(), 0);
  config_.SetMusic(70);
  EXPECT_EQ(Press(SettingsController::kMusic),
            (std::vector<std::string>{"sound 3", "music volume 100"}));
  EXPECT_EQ(config_.GetMusic(), 100);
}

TEST_F(SettingsControllerTest, SoundOrMusicOffAtStartAsksInstead) {
  config_.SetSavedSound(0);
  config_.SetSavedMusic(0);
  config_.SetSound(0);
  config_.SetMusic(0);
  EXPECT_EQ(Press(SettingsController::kSound), (std::vector<std::string>{"ask 5 with 39"}))
      << "without the click sound";
  EXPECT_EQ(config_.GetSound(), 0);
  EXPECT_EQ(Press(SettingsController::kMusic),
            (std::vector<std::string>{"sound 3", "ask 6 with 40"}));
  EXPECT_EQ(config_.GetMusic(), 0);
}

TEST_F(SettingsControllerTest, TheOtherEntriesChangeTheirSettings) {
  config_.SetKeyboard(2);
  EXPECT_EQ(Press(SettingsController::kKeyboardLayout), (std::vector<std::string>{"sound 3"}));
  EXPECT_EQ(config_.GetKeyboard(), 3);
  Press(SettingsController::kKeyboardLayout);
  EXPECT_EQ(config_.GetKeyboard(), 0);
  config_.SetLanguage(3);
  EXPECT_EQ(Press(SettingsController::kLanguage),
            (std::vector<std::string>{"sound 3", "language 0"}));
  config_.SetHearWhisper(true);
  EXPECT_EQ(Press(SettingsController::kWhispers),
            (std::vector<std::string>{"sound 3", "toggle 8"}));
  EXPECT_FALSE(config_.GetHearWhisper());
  EXPECT_EQ(Press(SettingsController::kWhispers),
            (std::vector<std::string>{"sound 3", "toggle 4"}));
  EXPECT_TRUE(config_.GetHearWhisper());
  const struct {
    SettingsController::Entry entry;
    std::function<bool()> get;
  } toggles[] = {
      {SettingsController::kBalloons, [this] { return config_.GetShowBaloons(); }},
      {SettingsController::kShadows, [this] { return config_.GetShowShadows(); }},
      {SettingsController::kInteraction, [this] { return config_.GetInteraction(); }},
  };
  for (const auto& t : toggles) {
    const bool was = t.get();
    Press(t.entry);
    EXPECT_NE(t.get(), was) << t.entry;
    EXPECT_TRUE(redrawn_);
  }
  config_.SetLogChat(false);
  EXPECT_EQ(Press(SettingsController::kChatLog),
            (std::vector<std::string>{"sound 3", "log opens " + config_.GetLogFile()}));
  EXPECT_TRUE(config_.GetLogChat());
  EXPECT_EQ(Press(SettingsController::kChatLog),
            (std::vector<std::string>{"sound 3", "log closes"}));
  EXPECT_EQ(Press(SettingsController::kHelp), (std::vector<std::string>{"sound 3", "help tab"}));
  EXPECT_FALSE(redrawn_) << "the help page draws itself";
}

TEST_F(SettingsControllerTest, TheFilterCyclesAndLeavesFilterAllAloneUnchanged) {
  const struct {
    bool filter, all, nextFilter, nextAll;
  } cases[] = {{false, false, true, false},
               {true, false, true, true},
               {true, true, false, false},
               {false, true, false, true}};
  for (const auto& c : cases) {
    config_.SetFilter(c.filter);
    config_.SetFilterAll(c.all);
    Press(SettingsController::kFilter);
    EXPECT_EQ(config_.GetFilter(), c.nextFilter) << c.filter << c.all;
    EXPECT_EQ(config_.GetFilterAll(), c.nextAll) << c.filter << c.all;
  }
}

TEST_F(SettingsControllerTest, TheHoveredEntryIsLitAndTheHelpButtonExplainsItself) {
  settings_.MouseMove(320, 360);
  EXPECT_EQ(settings_.Hovered(), SettingsController::kSound);
  EXPECT_TRUE(settings_.TakeRedraw());
  settings_.MouseMove(325, 365);
  EXPECT_FALSE(settings_.TakeRedraw());
  settings_.MouseMove(570, 340);
  EXPECT_EQ(settings_.Hovered(), SettingsController::kHelp);
  EXPECT_EQ(actions_.log, (std::vector<std::string>{"status 1 text 14"}));
  settings_.MouseMove(10, 10);
  EXPECT_EQ(settings_.Hovered(), SettingsController::kNone);
  EXPECT_TRUE(settings_.TakeRedraw());
}

}  // namespace
}  // namespace ui
