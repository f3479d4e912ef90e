/*
 * Checks the system menu table against a Config. Applying a command id changes one setting and
 * returns the effect the caller must carry out, Find and IsChecked agree with the new setting,
 * unknown ids change nothing, and Entries lists the submenus in a fixed order. Each case starts
 * from the defaults a Config has when read from an empty folder.
 */
#include "core/system_menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/config.h"
#include "support/temp_folder.h"

namespace core {
namespace {

using Effect = SystemMenu::Effect;

// One command's expectation: the id to apply, a reader that turns the setting it changes into a
// number, the value that reader must then return, and the effect Apply must report.
struct CommandCase {
  std::int32_t id;
  std::function<std::int64_t(const Config&)> read;
  std::int64_t expected;  // after the command, from the defaults
  Effect effect;
};

// A configuration read from an empty folder: every setting at its default.
class SystemMenuTest : public ::testing::Test {
 protected:
  test_support::TempFolder folder_;
  Config config_{Config::Mode::Client, folder_.Path()};
};

TEST_F(SystemMenuTest, EveryCommandChangesItsSetting) {
  const Config defaults(Config::Mode::Client, folder_.Path());
  // flag and number adapt bool and int getters into one int64 reader, so flags compare as 0 or 1.
  auto flag = [](bool (Config::*get)() const) {
    return [get](const Config& c) -> std::int64_t { return (c.*get)() ? 1 : 0; };
  };
  auto number = [](std::int32_t (Config::*get)() const) {
    return [get](const Config& c) -> std::int64_t { return (c.*get)(); };
  };
  // A toggle's expected value is the opposite of its default, so the table holds whatever the
  // defaults happen to be.
  auto toggled = [&defaults](bool (Config::*get)() const) { return (defaults.*get)() ? 0 : 1; };
  const CommandCase cases[] = {
      {170, number(&Config::GetScale), 1, Effect::Resize},
      {171, number(&Config::GetScale), 2, Effect::Resize},
      {172, number(&Config::GetScale), 3, Effect::Resize},
      {173, number(&Config::GetScale), 4, Effect::Resize},
      {174, number(&Config::GetStatusWidget), 0, Effect::None},
      {175, number(&Config::GetStatusWidget), 1, Effect::None},
      {176, number(&Config::GetStatusWidget), 2, Effect::None},
      {177, number(&Config::GetStatusWidget), 3, Effect::None},
      {178, number(&Config::GetScale), 1, Effect::ResetCounter},
      {179, number(&Config::GetMiniMapMode), 0, Effect::None},
      {180, number(&Config::GetMiniMapMode), 1, Effect::None},
      {181, number(&Config::GetMiniMapMode), 2, Effect::None},
      {182, flag(&Config::GetMiniMapIcons), toggled(&Config::GetMiniMapIcons), Effect::None},
      {183, flag(&Config::GetMiniMapGrid), toggled(&Config::GetMiniMapGrid), Effect::None},
      {184, flag(&Config::GetAutoDropGamebarsDamage), toggled(&Config::GetAutoDropGamebarsDamage),
       Effect::None},
      {185, flag(&Config::GetAutoDropGamebarsRecover),
       toggled(&Config::GetAutoDropGamebarsRecover), Effect::None},
      {186, flag(&Config::GetAutoDropGamebarsExp), toggled(&Config::GetAutoDropGamebarsExp),
       Effect::None},
      {187, flag(&Config::GetElementalIcons), toggled(&Config::GetElementalIcons), Effect::None},
      {188, flag(&Config::GetExtendedTooltip), toggled(&Config::GetExtendedTooltip), Effect::None},
      {189, flag(&Config::GetShowBaloons), toggled(&Config::GetShowBaloons), Effect::None},
      {190, flag(&Config::GetShowBaloonName), toggled(&Config::GetShowBaloonName), Effect::None},
      {191, flag(&Config::GetShowGridCursor), toggled(&Config::GetShowGridCursor), Effect::None},
      {192, number(&Config::GetScale), 1, Effect::Refresh},
      {193, flag(&Config::GetWasdKeys), toggled(&Config::GetWasdKeys), Effect::None},
      {194, flag(&Config::GetAlwaysGhost), toggled(&Config::GetAlwaysGhost), Effect::None},
  };
  for (const auto& c : cases) {
    // A fresh Config per case, so 178 finds the default scale 1 rather than the 4 left by 173.
    Config config(Config::Mode::Client, folder_.Path());
    EXPECT_EQ(SystemMenu::Apply(c.id, config), c.effect) << c.id;
    EXPECT_EQ(c.read(config), c.expected) << c.id;
    // The check mark follows the setting.
    const SystemMenu::Entry* entry = SystemMenu::Find(c.id);
    // A radio entry is checked once applied; a check entry is checked exactly when its flag reads
    // 1.
    if (entry->kind == SystemMenu::Kind::Radio) {
      EXPECT_TRUE(SystemMenu::IsChecked(*entry, config));
    }
    if (entry->kind == SystemMenu::Kind::Check) {
      EXPECT_EQ(SystemMenu::IsChecked(*entry, config), c.expected == 1) << c.id;
    }
  }
}

TEST_F(SystemMenuTest, TogglesFlipBackAndRadioMarksMove) {
  const bool before = config_.GetWasdKeys();
  SystemMenu::Apply(193, config_);
  // Two toggles restore the flag, whatever its default.
  SystemMenu::Apply(193, config_);
  EXPECT_EQ(config_.GetWasdKeys(), before);
  SystemMenu::Apply(172, config_);
  EXPECT_TRUE(SystemMenu::IsChecked(*SystemMenu::Find(172), config_));
  // The default scale is 1, so the mark moves from 170 to 172.
  EXPECT_FALSE(SystemMenu::IsChecked(*SystemMenu::Find(170), config_));
}

TEST_F(SystemMenuTest, OtherIdsDoNothing) {
  // 169 and 195 sit just outside the 170 to 194 command range.
  for (const std::int32_t id : {0, 169, 195, -1, 1000}) {
    EXPECT_EQ(SystemMenu::Apply(id, config_), Effect::None) << id;
    EXPECT_EQ(SystemMenu::Find(id), nullptr) << id;
  }
  EXPECT_EQ(config_.GetScale(), 1);
}

TEST_F(SystemMenuTest, SubmenusStandInTheirOrder) {
  std::vector<std::string> names;
  int commands = 0;
  for (const auto& entry : SystemMenu::Entries()) {
    // A name is added only when it differs from the previous entry's, so a submenu whose entries
    // were split would appear twice and fail the comparison.
    if (names.empty() || names.back() != entry.submenu) names.push_back(entry.submenu);
    if (entry.id != 0) ++commands;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Game", "Minimap", "Widget", "Size"}));
  // Ids 170 through 194 make 25 commands; entries with id 0 are not counted.
  EXPECT_EQ(commands, 25);
}

}  // namespace
}  // namespace core
