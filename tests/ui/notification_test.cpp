/*
 * Checks the Notification panel against a five-record item table: potions giving HP, TP or both,
 * an experience reward of 15000 and a plain item. The fixture connects the panel with an on-off
 * flag read at each Show, the item table and a callback that records each image requested. The
 * tests then cover gain text, display timing, the off state and ids outside the table.
 */
#include "ui/notification.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/item_values.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace {

using world::fixtures::LoadedFrom;
using world::fixtures::NamedRecords;
using world::fixtures::OnePiece;

world::ItemValues Items() {
  std::vector<world::ItemValue> items = NamedRecords<world::ItemValue>(5);
  const auto potion = [](world::ItemValue& v, int hp, int tp) {
    v.type = static_cast<std::uint8_t>(world::ItemType::Potion);
    v.hp = static_cast<std::uint16_t>(hp);
    v.tp = static_cast<std::uint16_t>(tp);
    // Each potion gets graphic 30, and the image request checked below reads 29 for it.
    v.graphic = 30;
  };
  potion(items[0], 250, 0);
  potion(items[1], 0, 80);
  potion(items[2], 40, 60);
  items[3].type = static_cast<std::uint8_t>(world::ItemType::ExpReward);
  items[3].specValue = 15000;
  items[4].size = 5;
  return LoadedFrom<world::ItemValues>({OnePiece(items, 5)});
}

class NotificationTest : public ::testing::Test {
 protected:
  NotificationTest() {
    note.Connect({[this] { return enabled; }, &items, nullptr,
                  [this](std::int32_t image) { requested.push_back(image); }, {}, {}});
  }
  bool enabled = true;
  world::ItemValues items = Items();
  std::vector<std::int32_t> requested;
  ui::Notification note;
};

TEST_F(NotificationTest, FormatGain) {
  // Negative gains give no text, values up to 9999 print whole, and 15000 prints in thousands as
  // "+15K".
  EXPECT_EQ(ui::Notification::FormatGain(-1, "+"), "");
  EXPECT_EQ(ui::Notification::FormatGain(9999, "+"), "+9999");
  EXPECT_EQ(ui::Notification::FormatGain(15000, "+"), "+15K");
}

TEST_F(NotificationTest, PotionsAndRewardsWriteTheirGains) {
  struct Case {
    std::int32_t id;
    std::string first;
    std::string second;
    std::int32_t gainKind;
  };
  // Gain kind is 1 when HP is gained, 2 for TP alone and 0 otherwise, and a mixed potion puts HP
  // first.
  const Case cases[] = {{1, "+250", "", 1}, {2, "+80", "", 2}, {3, "+40", "+60", 1},
                        {4, "+15K", "", 0}, {5, "", "", 0}};
  for (const Case& c : cases) {
    note.Show(ui::Notification::kItem, c.id, 0);
    EXPECT_EQ(note.FirstGain(), c.first) << c.id;
    EXPECT_EQ(note.SecondGain(), c.second) << c.id;
    EXPECT_EQ(note.GainKind(), c.gainKind) << c.id;
  }
  EXPECT_EQ(requested.front(), 29);
  // A nonzero third argument is kept as the outcome, and the gains stay empty.
  note.Show(ui::Notification::kItem, 1, 2);
  EXPECT_EQ(note.FirstGain(), "");
  EXPECT_EQ(note.Outcome(), 2);
}

TEST_F(NotificationTest, AReplacementShowsTwoStepsLaterForFiveSteps) {
  note.Show(ui::Notification::kItem, 1, 0);
  EXPECT_TRUE(note.IsShowing());
  note.Show(ui::Notification::kItem, 2, 0);
  // A replacement hides the notice at once and through the next tick, and then the ten ticks see
  // it five times.
  EXPECT_FALSE(note.IsShowing());
  note.Tick();
  EXPECT_FALSE(note.IsShowing());
  int shown = 0;
  for (int i = 0; i < 10; ++i) {
    note.Tick();
    shown += note.IsShowing();
  }
  EXPECT_EQ(shown, 5);
}

TEST_F(NotificationTest, AFreshNoticeStaysSixSteps) {
  note.Show(ui::Notification::kItem, 1, 0);
  int shown = 0;
  for (int i = 0; i < 10; ++i) {
    shown += note.IsShowing();
    note.Tick();
  }
  EXPECT_EQ(shown, 6);
}

TEST_F(NotificationTest, OffShowsNothingAndKeepsWhatIsShown) {
  note.Show(ui::Notification::kItem, 1, 0);
  // Once turned off, Show ignores item 2, so the id and gains stay those of item 1.
  enabled = false;
  note.Show(ui::Notification::kItem, 2, 0);
  EXPECT_EQ(note.Id(), 1);
  EXPECT_EQ(note.FirstGain(), "+250");
}

TEST_F(NotificationTest, AnIdOutsideTheTableClearsTheContent) {
  note.Show(ui::Notification::kItem, 1, 0);
  // Item 6 lies past the five records, so the kind becomes -1 while the notice still shows.
  note.Show(ui::Notification::kItem, 6, 0);
  EXPECT_EQ(note.Kind(), -1);
  EXPECT_TRUE(note.IsShowing());
  note.Show(ui::Notification::kSpell, 1, 0);  // no spell table
  EXPECT_EQ(note.Kind(), -1);
}

}  // namespace
