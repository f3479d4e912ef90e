// The game bar strip with its numbers, two boss bars with the weakness
// pop-up, and a two-line potion notification, drawn from the sample
// interface pictures with the pinned fonts.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "menu_harness.h"
#include "support/fake_clock.h"
#include "ui/boss_bar_graphics.h"
#include "ui/boss_bars.h"
#include "ui/game_bar_graphics.h"
#include "ui/game_bars.h"
#include "ui/game_frame_canvas.h"
#include "ui/notification.h"
#include "ui/notification_graphics.h"
#include "ui/status_controller.h"
#include "world/item_values.h"
#include "world/npc_values.h"
#include "world/table_fixtures.h"

namespace ui {
namespace {

// On top of the harness's graphics, screen, blender, fonts and golden comparison, SetUp stops the
// test at once when the pinned fonts are missing, since text drawn with other fonts could not
// match the golden pictures.
class StatusGoldenTest : public MenuHarness {
 protected:
  // Graphics are created before they are loaded. The screen is cleared to one fixed colour so
  // every pixel not drawn still matches the golden.
  void SetUp() override {
    ASSERT_TRUE(PinFonts().Available()) << "the pinned font files are missing";
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    screen_.Clear(0x305030);
  }
  const graphics::InterfaceGraphics* Sheets() { return gfx_.Interface(); }

  // Built in the member initializer over the harness objects; every Draw below lands on screen_.
  GameFrameCanvas canvas_{gfx_, screen_, blender_, fonts_};
};

// The controller gets only the bars service; the values below set what the strip prints.
TEST_F(StatusGoldenTest, TheBarStripWithItsNumbers) {
  GameBars bars;
  StatusControllerServices services;
  services.bars = &bars;
  StatusController status(std::move(services));
  status.SetMaxHP(120);
  status.SetHP(45, false);
  status.SetMaxTP(30);
  status.SetTP(30, false);
  status.SetMaxSP(40);
  status.SetSP(3, false);
  status.SetLevel(4);
  status.SetExperience(9000);
  // Bars 0, 2 and 3 are toggled so the golden shows them; bar 1 is left alone.
  bars.Toggle(0, false, false);
  bars.Toggle(2, false, false);
  bars.Toggle(3, false, false);
  GameBarGraphics graphics(canvas_, bars, status, platform::RgbColour(230, 220, 120));
  graphics.Draw(Sheets());
  EXPECT_TRUE(Goldens::Matches("game_bar_strip", screen_));
}

TEST_F(StatusGoldenTest, TwoBossBarsAndTheWeaknessPopup) {
  std::vector<world::NpcValue> npcs = world::fixtures::NamedRecords<world::NpcValue>(2);
  npcs[0].name = "Tide king";
  npcs[0].boss = 1;
  npcs[1].name = "Reef tyrant";
  npcs[1].boss = 2;
  const world::NpcValues table =
      world::fixtures::LoadedFrom<world::NpcValues>({world::fixtures::OnePiece(npcs, 2)});
  test_support::FakeClock clock;
  BossBars bars({&clock, &table, nullptr, {}});
  bars.SetHealth(3, 1, 60, false);
  bars.SetHealth(5, 2, 10, false);
  // The names are ticked once before drawing, and the popup is shown and painted, so the frame
  // holds both bars and the popup.
  bars.TickNames();
  PopupElement popup(&clock);
  popup.Show(230, 244, 9, "Reef tyrant");
  popup.Paint();
  BossBarGraphics graphics(canvas_, bars, popup);
  graphics.Draw(Sheets());
  EXPECT_TRUE(Goldens::Matches("boss_bars_and_popup", screen_));
}

TEST_F(StatusGoldenTest, ATwoLinePotionNotification) {
  std::vector<world::ItemValue> items = world::fixtures::NamedRecords<world::ItemValue>(1);
  items[0].type = static_cast<std::uint8_t>(world::ItemType::Potion);
  items[0].hp = 120;
  items[0].tp = 15000;
  items[0].graphic = 4;
  const world::ItemValues table =
      world::fixtures::LoadedFrom<world::ItemValues>({world::fixtures::OnePiece(items, 1)});
  Notification note({[] { return true; }, &table, nullptr, {}, {}, {}});
  note.Show(Notification::kItem, 1, 0);
  std::vector<std::int32_t> pictures;
  NotificationGraphics graphics(
      canvas_, note, {[&pictures](int, int, std::int32_t image) { pictures.push_back(image); }, {}});
  graphics.Draw(Sheets());
  EXPECT_EQ(pictures, (std::vector<std::int32_t>{3}));
  EXPECT_TRUE(Goldens::Matches("potion_notification", screen_));
}

}  // namespace
}  // namespace ui
