// What the frame puts over the heads of characters and NPCs: the choice
// between emote, balloon, name tag and head label by the hidden, walking and
// blink rules, and the draw list of one pass over the world's lists.
#include "ui/overhead_pass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/npc_metrics.h"
#include "support/graphics_stack.h"
#include "support/recording_frame_canvas.h"
#include "support/temp_folder.h"
#include "ui/interface_controller.h"
#include "world/character_fakes.h"
#include "world/map_items.h"
#include "world/npcs.h"
#include "world/players.h"

namespace ui {
namespace {

using Overhead = OverheadPass::Overhead;
using test_support::At;

// The own id, another character's id, and the NPC graphic used for the rat, whose head height sets
// the NPC offsets below.
constexpr std::int32_t kOwnId = 7;
constexpr std::int32_t kOtherId = 8;
constexpr std::int32_t kRat = 5;

// The expected results give the order emote, balloon, name tag, head label. A pending walk, a
// jump, a starting bar or shown damage clears everything.
TEST(OverheadChoiceTest, CharactersShowAtMostOneThingByTheirState) {
  struct Case {
    const char* what;
    void (*set)(world::Player&);
    std::int32_t id;
    std::int32_t privilegeLevel;
    Overhead shown;
  };
  // A head label counting down from 8 without blinking shows whenever nothing ranks above it.
  const auto label = [](world::Player& p) {
    p.headLabelShown = true;
    p.headLabelCountdown = 8;
  };
  const auto hiddenTag = [](world::Player& p) {
    p.hidden = true;
    p.nameTagShown = true;
    p.headLabelShown = true;
  };
  const auto hiddenEmote = [](world::Player& p) {
    p.hidden = true;
    p.emote.running = true;
  };
  // For hidden characters, another's name tag shows from privilege 4 and one's own always does.
  // Another's emote stays hidden even at level 4, but another's balloon still shows.
  const Case cases[] = {
      {"nothing", [](world::Player&) {}, kOtherId, 0, Overhead::kNothing},
      {"name tag over head label",
       [](world::Player& p) {
         p.nameTagShown = true;
         p.headLabelShown = true;
       },
       kOtherId, 0, Overhead::kNameTag},
      {"head label", label, kOtherId, 0, Overhead::kHeadLabel},
      {"balloon over name tag",
       [](world::Player& p) {
         p.balloonShown = true;
         p.nameTagShown = true;
       },
       kOtherId, 0, Overhead::kBalloon},
      {"emote over balloon",
       [](world::Player& p) {
         p.emote.running = true;
         p.balloonShown = true;
       },
       kOtherId, 0, Overhead::kEmote},
      {"emote while a walk waits",
       [](world::Player& p) {
         p.emote.running = true;
         p.balloonShown = true;
         p.walk.pending = true;
       },
       kOtherId, 0, Overhead::kNothing},
      {"emote while jumping",
       [](world::Player& p) {
         p.emote.running = true;
         p.jump.running = true;
       },
       kOwnId, 0, Overhead::kNothing},
      {"bar starting", [](world::Player& p) { p.balloonShown = p.bar.start = true; }, kOtherId, 0,
       Overhead::kNothing},
      {"damage shown", [](world::Player& p) { p.nameTagShown = p.damage.shown = true; }, kOtherId,
       0, Overhead::kNothing},
      {"hidden other at level 3", hiddenTag, kOtherId, 3, Overhead::kNothing},
      {"hidden other at level 4", hiddenTag, kOtherId, 4, Overhead::kNameTag},
      {"hidden self", hiddenTag, kOwnId, 0, Overhead::kNameTag},
      {"hidden other's emote at level 4", hiddenEmote, kOtherId, 4, Overhead::kNothing},
      {"hidden own emote", hiddenEmote, kOwnId, 0, Overhead::kEmote},
      {"hidden other's balloon", [](world::Player& p) { p.hidden = p.balloonShown = true; },
       kOtherId, 0, Overhead::kBalloon},
  };
  for (const Case& c : cases) {
    world::Player p;
    p.id = c.id;
    c.set(p);
    EXPECT_EQ(OverheadPass::ChooseFor(p, kOwnId, c.privilegeLevel), c.shown) << c.what;
  }
}

TEST(OverheadChoiceTest, ABlinkingHeadLabelShowsTwoTicksOfFour) {
  world::Player p;
  p.headLabelShown = true;
  p.headLabelBlinks = true;
  std::string seen;
  // Countdowns 8 to 1 give x..xx..x, so a blinking label shows when the countdown leaves 0 or 1
  // over 4: at 8, 5, 4 and 1.
  for (std::int32_t countdown = 8; countdown > 0; --countdown) {
    p.headLabelCountdown = countdown;
    seen += OverheadPass::ChooseFor(p, kOwnId, 0) == Overhead::kHeadLabel ? 'x' : '.';
  }
  EXPECT_EQ(seen, "x..xx..x");
  p.headLabelBlinks = false;
  p.headLabelCountdown = 6;
  // Without blinking, countdown 6, a dark step in the pattern, still shows the label.
  EXPECT_EQ(OverheadPass::ChooseFor(p, kOwnId, 0), Overhead::kHeadLabel);
}

TEST(OverheadChoiceTest, AnNpcShowsItsBalloonElseItsNameTagWhileStill) {
  world::Npc npc;
  // An NPC's name tag shows only while it neither walks nor attacks. Its balloon shows even while
  // it attacks, and a shown bar hides both.
  EXPECT_EQ(OverheadPass::ChooseFor(npc), Overhead::kNothing);
  npc.nameLabelShown = true;
  EXPECT_EQ(OverheadPass::ChooseFor(npc), Overhead::kNameTag);
  npc.walk.running = true;
  EXPECT_EQ(OverheadPass::ChooseFor(npc), Overhead::kNothing);
  npc.walk.running = false;
  npc.attack.running = true;
  EXPECT_EQ(OverheadPass::ChooseFor(npc), Overhead::kNothing);
  npc.balloonShown = true;
  EXPECT_EQ(OverheadPass::ChooseFor(npc), Overhead::kBalloon);
  npc.bar.shown = true;
  EXPECT_EQ(OverheadPass::ChooseFor(npc), Overhead::kNothing);
}

// A balloon that writes down where it is drawn.
class RecordingBalloon final : public graphics::Balloon {
 public:
  RecordingBalloon(std::vector<std::string>& log, std::string text)
      : log_(log), text_(std::move(text)) {}
  // The fixed size of 41 by 20 makes positions computable: half the width rounds to 20.
  std::int32_t Width() const override { return 41; }
  std::int32_t Height() const override { return 20; }
  void Draw(std::int32_t x, std::int32_t y) override {
    log_.push_back("balloon " + text_ + " " + At(x, y));
  }

 private:
  std::vector<std::string>& log_;
  std::string text_;
};

class RecordingDrawing final : public world::FakeDrawing {
 public:
  explicit RecordingDrawing(std::vector<std::string>& log) : log_(log) {}
  // Characters' balloons are built here and write into the canvas's log, so balloons and blits
  // share one ordered record.
  std::unique_ptr<graphics::Balloon> CreateBalloon(const std::string&, const std::string& message,
                                                   std::int32_t) override {
    return std::make_unique<RecordingBalloon>(log_, message);
  }

 private:
  std::vector<std::string>& log_;
};

class OverheadPassTest : public ::testing::Test {
 protected:
  OverheadPassTest() {
    // Balloons are switched on in the config, and the game graphics are created so the emote strip
    // exists before its surface is named "emotes".
    stack_.config.SetShowBaloons(true);
    stack_.gfx.CreateGameGraphics();
    canvas_.names[&stack_.gfx.Interface()->Surface(graphics::InterfaceGraphics::kEmoteStrip)] =
        "emotes";
  }

  void Add(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t hidden = 0) {
    world::CharacterEntry entry;
    entry.id = id;
    entry.x = x;
    entry.y = y;
    entry.hidden = hidden;
    players_.Add(entry);
  }

  std::vector<std::string> Pass() {
    canvas_.log.clear();
    pass_.DrawOverheadPass();
    return canvas_.log;
  }

  test_support::TempFolder folder_;
  test_support::GraphicsStack stack_{folder_.Path()};
  test_support::RecordingCanvas canvas_;
  RecordingDrawing drawing_{canvas_.log};
  world::FakeGameController game_;
  world::Players players_{{&drawing_, &game_, stack_.config, [] {}, [] { return kOwnId; }}};
  world::Npcs npcs_{{[] { return true; },
                     [] { return 0; },
                     nullptr,
                     nullptr,
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     [this](const std::string&, const std::string& text, std::int32_t) {
                       // The balloon factory writes NPC balloons into the same canvas log.
                       return std::make_unique<RecordingBalloon>(canvas_.log, text);
                     }}};
  InterfaceController ui_{{[](std::int32_t) { return std::string(); }, nullptr, [] {}}};
  std::int32_t privilege_ = 0;
  // The view offset is (-3, 5) and the own id is kOwnId. The privilege is read from privilege_ on
  // each pass, so a test can change it between passes.
  OverheadPass pass_{{players_, stack_.gfx, ui_, canvas_,
                      [] {
                        return platform::Point{-3, 5};
                      },
                      [] { return kOwnId; }, [this] { return privilege_; }, &npcs_, nullptr}};
};

TEST_F(OverheadPassTest, BalloonsOfCharactersAndNpcsHangOverTheirHeads) {
  Add(kOwnId, 4, 2);
  players_.ShowBalloon(kOwnId, "hello", 0);
  npcs_.AddOrUpdate(3, 1, kRat, "Rat", 1, 6, 0);
  npcs_.ShowBalloon(3, "welcome");
  // For the own character at (4, 2): x = -3 + 64 + 302 - 20 = 343 and y = 5 + 96 - 20 + 76 = 157.
  // For the rat at (1, 6): x = -3 - 160 + 302 - 20 = 119, and y uses 112 twice, once from 16 x 7
  // and once in place of 76.
  const int head = graphics::NpcMetrics::For(kRat).headHeight;
  // x: view x + 32 (x - y) + 302 - 41 / 2; y: view y + 16 (x + y) - 20 + 76,
  // an NPC's raised by its head.
  EXPECT_EQ(Pass(), (std::vector<std::string>{
                        "balloon hello " + At(-3 + 64 + 302 - 20, 5 + 96 - 20 + 76),
                        "balloon welcome " + At(-3 - 160 + 302 - 20, 5 + 112 - 20 - head + 112)}));
}

TEST_F(OverheadPassTest, AnNpcUnderThePointerShowsTheNameTagUntilItSpeaks) {
  npcs_.AddOrUpdate(3, 1, kRat, "Rat", 2, 4, 0);
  // Points at 319 + 32 (x - y), 160 + 16 (x + y) for the rat's cell (2, 4), then ticks the NPCs
  // once before the tag is drawn.
  npcs_.SetHover(319 + 32 * (2 - 4), 160 + 16 * (2 + 4));
  npcs_.Tick();
  stack_.gfx.CreatePlayerNameGraphics(30, 20, 0, 0, "Rat");
  canvas_.names[&stack_.gfx.NameTag()->Surface()] = "tag";
  const int head = graphics::NpcMetrics::For(kRat).headHeight;
  // The tag's text is 30 wide and 20 high; its surface 38 by 20.
  EXPECT_EQ(Pass(),
            std::vector<std::string>{
                "blit tag " + At(-3 - 64 - 13 + 306, 5 + 96 - 20 + 135 - head) + " 0,0,38,20"});
  // Once the rat speaks, its balloon replaces the tag and the pass draws that one line only.
  npcs_.ShowBalloon(3, "squeak");
  const std::vector<std::string> drawn = Pass();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_TRUE(drawn[0].starts_with("balloon squeak")) << drawn[0];
}

TEST_F(OverheadPassTest, HiddenCharactersShowTheirLabelsFromLevelFour) {
  Add(kOtherId, 3, 3, 1);
  players_.SetHeadLabel(kOtherId, "Guard", 0, false, 20);
  const std::string label = "blit ? " + At(-3 + 308 + 2, 5 + 96 + 84) + " 0,0,0,0";
  // Level 3 draws nothing for the hidden Guard label, while level 4 blits it once.
  privilege_ = 3;
  EXPECT_TRUE(Pass().empty());
  privilege_ = 4;
  EXPECT_EQ(Pass(), std::vector<std::string>{label});
}

TEST_F(OverheadPassTest, ABlinkingLabelIsDrawnTwoTicksOfFour) {
  Add(kOtherId, 3, 3);
  players_.SetHeadLabel(kOtherId, "Hit", 0, true, 9);
  int drawn = 0;
  // Over four ticks the blinking label is drawn on two, the same ratio ChooseFor shows.
  for (int tick = 0; tick < 4; ++tick) {
    players_.Tick();
    drawn += Pass().size() == 1 ? 1 : 0;
  }
  EXPECT_EQ(drawn, 2);
}

TEST_F(OverheadPassTest, TheOwnEmoteFadesInTheEmoteStrip) {
  Add(kOwnId, 2, 2);
  players_.StartEmote(kOwnId, 3);
  std::vector<std::string> drawn;
  for (int tick = 0; tick < 8; ++tick) {
    // Each step composes sprites before ticking, then keeps each drawn line only up to " @",
    // dropping the position.
    players_.ComposeSprites();
    players_.Tick();
    for (const std::string& line : Pass()) drawn.push_back(line.substr(0, line.find(" @")));
  }
  ASSERT_GE(drawn.size(), 3u);
  // The emote's alpha starts at 170, and its last two draws are 150 and then 130, falling by 20
  // each.
  EXPECT_EQ(drawn[0], "alpha 170 emotes");
  EXPECT_EQ(drawn[drawn.size() - 2], "alpha 150 emotes");
  EXPECT_EQ(drawn.back(), "alpha 130 emotes");
}

}  // namespace
}  // namespace ui
