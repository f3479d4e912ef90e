// The game screen's mouse: the press with nothing open (the leave and
// game-bar strips, the map view and its drops), the release, the wheel, and
// the mouse handler that hands each to them by program state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "input/game_release.h"
#include "input/game_wheel.h"
#include "input/map_clicks.h"
#include "input/mouser.h"
#include "input/popup_confirms.h"
#include "input/strip_clicks.h"
#include "sampledata/map_writer.h"
#include "support/chat_test_support.h"
#include "support/logging_game_screen.h"
#include "support/panel_tab_fakes.h"
#include "support/request_recorder.h"
#include "support/temp_folder.h"
#include "ui/edits.h"
#include "ui/game_controller.h"
#include "ui/game_popups.h"
#include "ui/interface_controller.h"
#include "windows/fixture_window.h"
#include "windows/game_window_set.h"
#include "world/map_file.h"
#include "world/map_harness.h"

namespace input {
namespace {

using Log = std::vector<std::string>;
using platform::Point;

// Formats a point as "x,y", the way every logging service here writes coordinates.
std::string At(std::int32_t x, std::int32_t y) {
  return std::to_string(x) + "," + std::to_string(y);
}

// The press with nothing open, over logging services.
class StripClicksTest : public ::testing::Test {
 protected:
  // Gives the popups the edit boxes, so opening the leave question can turn typing off.
  StripClicksTest() { popups_.Connect({&edits_, {}, {}, {}}); }

  StripClickServices Services() {
    StripClickServices s;
    s.popups = &popups_;
    s.edits = &edits_;
    s.mapChanging = [this] { return mapChanging_; };
    s.leaveGame = [this] { log_.push_back("leave"); };
    // Returns "C" or "M" plus the number, so a test can read which half of which paired text a box
    // took.
    s.pairedText = [](std::int32_t n, bool second) {
      return (second ? "M" : "C") + std::to_string(n);
    };
    s.gameBars = [this](std::int32_t x, std::int32_t y, bool other) {
      log_.push_back("bars " + At(x, y) + (other ? " other" : ""));
    };
    s.drags.itemHeld = [this] { return itemHeld_; };
    s.drags.spellHeld = [this] { return spellHeld_; };
    s.drags.dropItem = [this](std::int32_t x, std::int32_t y, bool) {
      log_.push_back("drop item " + At(x, y));
    };
    s.drags.dropSpell = [this](std::int32_t x, std::int32_t y, bool) {
      log_.push_back("drop spell " + At(x, y));
    };
    // Logs " right" when the press uses the other button, as the third test shows.
    s.mapPress = [this](std::int32_t x, std::int32_t y, bool right) {
      log_.push_back("map " + At(x, y) + (right ? " right" : ""));
    };
    return s;
  }
  // Clears the log, presses once and returns what that single press logged, in order.
  Log Press(std::int32_t x, std::int32_t y, bool otherButton = false) {
    log_.clear();
    strips_.Press(x, y, otherButton);
    return log_;
  }

  ui::Edits edits_{0xFFFFFF};
  ui::GamePopups popups_;
  Log log_;
  bool mapChanging_ = false;
  bool itemHeld_ = false;
  bool spellHeld_ = false;
  // Built last, since Services() points at popups_ and edits_ and its lambdas read the flags
  // declared above.
  StripClicks strips_{Services()};
};

TEST_F(StripClicksTest, EachPressGoesToTheStripOrTheViewItLiesOn) {
  struct Case {
    std::int32_t x, y;
    Log log;
  };
  // Each point lies one pixel inside or outside an edge. The bars take x 55 to 563 down to y 10,
  // and down to y 13 at x 55 to 94 and 546 to 563. A leave-strip press logs nothing and opens a
  // box instead, which the loop checks.
  const std::vector<Case> cases = {
      // The leave strip: both x ends inside, both y ends outside.
      {600, 340, {}},
      {594, 333, {}},
      {623, 349, {}},
      {593, 340, {}},
      {624, 340, {}},
      {600, 332, {}},
      {600, 350, {}},
      // The game-bar strip: its middle down to y 10, its ends to 13.
      {55, 0, {"bars 55,0"}},
      {300, 10, {"bars 300,10"}},
      {94, 13, {"bars 94,13"}},
      {546, 13, {"bars 546,13"}},
      {563, 12, {"bars 563,12"}},
      {300, 12, {"map 300,12"}},
      {95, 13, {"map 95,13"}},
      {545, 13, {"map 545,13"}},
      {300, 14, {"map 300,14"}},
      {54, 5, {}},
      {564, 12, {"map 564,12"}},
      // The map view, all four edges outside.
      {10, 9, {"map 10,9"}},
      {628, 307, {"map 628,307"}},
      {9, 100, {}},
      {629, 100, {}},
      {600, 8, {}},
      {300, 308, {}},
      {300, 400, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(At(c.x, c.y));
    // Closes any box an earlier case opened, so each case starts with nothing open.
    popups_.message.open = 0;
    EXPECT_EQ(Press(c.x, c.y), c.log);
    // The leave strip spans x 594 to 623 and y 333 to 349, and only a press there opens the
    // message box.
    const bool leaveStrip = c.x >= 594 && c.x <= 623 && c.y > 332 && c.y < 350;
    EXPECT_EQ(popups_.MessageBoxOpen(), leaveStrip);
  }
}

TEST_F(StripClicksTest, TheLeaveStripAsksFirstUnlessAMapIsLoading) {
  // Typing starts enabled, so the check below shows that asking the question turns it off.
  edits_.SetInputEnabled(true);
  EXPECT_EQ(Press(600, 340, true), Log{});
  const ui::GamePopups::MessageBox& box = popups_.message;
  EXPECT_TRUE(popups_.MessageBoxOpen());
  EXPECT_EQ(box.buttons, 3);
  EXPECT_EQ(box.purpose, 2);
  // The caption comes from the first half of paired text 36 and the body from its second half.
  EXPECT_EQ(box.caption, "C36");
  EXPECT_EQ(box.text, "M36");
  EXPECT_FALSE(edits_.InputEnabled());

  popups_.message.open = 0;
  // While a map is changing, the strip leaves at once and asks nothing.
  mapChanging_ = true;
  EXPECT_EQ(Press(600, 340), Log{"leave"});
  EXPECT_FALSE(popups_.MessageBoxOpen());
}

TEST_F(StripClicksTest, ACarriedSpellOrItemIsDroppedAndTheMapSeesNothing) {
  // With nothing carried, the press reaches the map and the other button is marked as right.
  EXPECT_EQ(Press(300, 200, true), Log{"map 300,200 right"});
  itemHeld_ = true;
  EXPECT_EQ(Press(300, 200), Log{"drop item 300,200"});
  spellHeld_ = true;
  // With both a spell and an item held, only the spell is dropped.
  EXPECT_EQ(Press(300, 200), Log{"drop spell 300,200"});
  // The strips come first, whatever is carried.
  EXPECT_EQ(Press(300, 5), Log{"bars 300,5"});
}

// The release and the wheel over logging pages, two fixture windows and the
// popups.
class ReleaseAndWheelTest : public ::testing::Test {
 protected:
  // Fills the panel tabs with logging pages, attaches trade and shop windows, and routes every
  // drag callback into the log.
  ReleaseAndWheelTest() {
    ui::PanelTabs& tabs = ui_.Tabs();
    tabs.chat = std::make_unique<ui::ChatController>(chatRig_.services);
    tabs.status = std::make_unique<test_support::LoggingStatusTab>(log_, "status");
    tabs.playerList = std::make_unique<ScrollingPage<ui::PlayerListTab>>(log_, "players");
    tabs.help = std::make_unique<ScrollingPage<ui::HelpTab>>(log_, "help");
    tabs.spells = std::make_unique<ScrollingPage<ui::BookTab>>(log_, "spells");
    set_.Attach(windows::kTrade, &trade_);
    set_.Attach(windows::kShop, &shop_);
    drags_.itemHeld = [this] { return itemHeld_; };
    drags_.spellHeld = [this] { return spellHeld_; };
    drags_.releaseItem = [this](Point p) { log_.push_back("item at " + At(p.x, p.y)); };
    drags_.releaseSpell = [this](Point p) { log_.push_back("spell at " + At(p.x, p.y)); };
    drags_.inventoryMouseUp = [this] { log_.push_back("inventory release"); };
    // Logs the direction and reports whether the inventory tooltip is long; the wheel test shows
    // that a true result stops the wheel there.
    drags_.inventoryTooltipWheel = [this](bool up) {
      log_.push_back(up ? "inventory tooltip up" : "inventory tooltip down");
      return inventoryTooltipLong_;
    };
  }

  // A page that writes down its releases and scrolls.
  template <class Base>
  class ScrollingPage final : public Base {
   public:
    // Logs releases and scrolls under its name and ignores the other overrides, so the log shows
    // which pages were reached and in what order.
    ScrollingPage(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Invalidate() override {}
    void MouseDown(std::int32_t, std::int32_t, bool) override {}
    void MouseMove(std::int32_t, std::int32_t) override {}
    void MouseUp() override { log_.push_back(name_ + " release"); }
    void ScrollUp() override { log_.push_back(name_ + " up"); }
    void ScrollDown() override { log_.push_back(name_ + " down"); }
    void ClearLists() {}
    void LoadPage(const std::string&) {}
    void MarkChanged() {}
    void Reset() {}

   private:
    Log& log_;
    std::string name_;
  };

  // Builds a GameRelease over the fixture's objects for this one release and returns what it
  // logged.
  Log Release(Point pointer) {
    log_.clear();
    GameRelease({&hub_, &ui_, &popups_, &set_, drags_}).MouseUp(pointer);
    return log_;
  }
  Log Wheel(bool up) {
    log_.clear();
    GameWheel({&hub_, &ui_, &popups_, &set_, drags_}).Wheel(up);
    return log_;
  }

  test_support::ChatRig chatRig_;
  ui::InterfaceController ui_{{}};
  core::AnimationController hub_{true, {}, {}};
  ui::GamePopups popups_;
  windows::GameWindowSet set_{popups_};
  windows::FixtureWindow trade_, shop_;
  PanelDrags drags_;
  Log log_;
  bool itemHeld_ = false;
  bool spellHeld_ = false;
  bool inventoryTooltipLong_ = false;
};

TEST_F(ReleaseAndWheelTest, AReleaseDropsWhatIsCarriedThenEndsEveryDragInOrder) {
  // With nothing carried, a release ends drags on the player list, help, inventory and spells in
  // that order; the chat and status tabs log no release.
  const Log pagesAndWindows = {"players release", "help release", "inventory release",
                               "spells release"};
  EXPECT_EQ(Release({300, 200}), pagesAndWindows);
  // Closed windows end their drags too.
  EXPECT_EQ(trade_.releases, 1);
  EXPECT_EQ(shop_.releases, 1);

  spellHeld_ = true;
  itemHeld_ = true;
  // A held spell is released before a held item, both at the pointer, and then the pages follow.
  Log both = {"spell at 300,200", "item at 300,200"};
  both.insert(both.end(), pagesAndWindows.begin(), pagesAndWindows.end());
  EXPECT_EQ(Release({300, 200}), both);
}

TEST_F(ReleaseAndWheelTest, AReleaseEndsAPopupsDrag) {
  popups_.ShowMessage(1, 0, "Notice", "Text");
  const Point corner{popups_.message.x, popups_.message.y};
  // Pressing inside the box starts its drag; after the release, a move has to leave the box where
  // it was.
  popups_.MouseDown(corner.x + 5, corner.y + 5);
  Release({corner.x + 5, corner.y + 5});
  popups_.MouseMove(corner.x + 60, corner.y + 60);
  EXPECT_EQ(popups_.message.x, corner.x);
}

// Every case but the form logs the inventory tooltip first. After it, only the player list and the
// spell book scroll, and an open form takes the notch before anything is logged.
TEST_F(ReleaseAndWheelTest, TheWheelTurnsTheFirstTargetThatTakesIt) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::int32_t tab;
    Log log;
  };
  const std::vector<Case> cases = {
      {"the chat page", [] {}, core::kTabChat, {"inventory tooltip up"}},
      {"the player list", [] {}, core::kTabPlayerList, {"inventory tooltip up", "players up"}},
      {"the spell book turns a page",
       [] {},
       core::kTabSpells,
       {"inventory tooltip up", "spells up"}},
      {"the status page does not scroll", [] {}, core::kTabStatus, {"inventory tooltip up"}},
      {"the inventory has no page scrolling", [] {}, core::kTabInventory, {"inventory tooltip up"}},
      {"a long inventory tooltip",
       [this] { inventoryTooltipLong_ = true; },
       core::kTabHelp,
       {"inventory tooltip up"}},
      {"a short shop tooltip lets the open shop scroll",
       [this] { shop_.frame.open = 1; },
       core::kTabHelp,
       {"inventory tooltip up"}},
      {"the form first",
       [this] {
         shop_.frame.open = 1;
         popups_.form.open = 1;
       },
       core::kTabHelp,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes what earlier cases arranged before this case applies its own arrangement and tab.
    inventoryTooltipLong_ = false;
    shop_.frame.open = 0;
    popups_.form.open = 0;
    c.arrange();
    hub_.SetSubState(c.tab);
    EXPECT_EQ(Wheel(true), c.log);
  }
}

TEST_F(ReleaseAndWheelTest, TheWheelScrollsTheOpenWindowOrTheFormBothWays) {
  shop_.frame.open = 1;
  // Twenty lines give the shop's bar room to move: two notches down and one up leave the first
  // line at 1.
  shop_.lines = 20;
  Wheel(false);
  Wheel(false);
  Wheel(true);
  EXPECT_EQ(shop_.bar.firstLine, 1);

  // With a form open, the notch turns the form's page and leaves the shop's bar where it was.
  popups_.OpenForm(4, 7, 3, 12, "Form", "");
  Wheel(false);
  EXPECT_EQ(popups_.GetFormPage(), 1);
  EXPECT_EQ(shop_.bar.firstLine, 1) << "the form takes the notch before the shop";
}

// The mouse handler in the game, over the real press chain, strips and
// map-view presses: a press acts on the map only while nothing is open, the
// panel sees every press, and the wheel and the release reach the game only
// in it.
class GameMouseTest : public ::testing::Test {
 protected:
  // The own character's id, used both for the player entry and for the id callbacks.
  static constexpr std::int32_t kOwn = 1;

  GameMouseTest() {
    // Writes a 20 by 20 map into the temp folder under the file name map 1 uses, then loads it.
    sampledata::MapSketch m;
    m.name = "square";
    m.width = 20;
    m.height = 20;
    m.specs = {{6, 2, 28}};
    folder_.Write(std::filesystem::path("maps") / world::MapFile::PathOf("", 1).filename(),
                  sampledata::EncodeMapFile(m));
    harness_.map.LoadMap(1);
    world::CharacterEntry own;
    own.id = kOwn;
    own.name = "own";
    own.x = 5;
    own.y = 5;
    harness_.players.Add(own);
    // Syncs the game's own position to the character just added at (5, 5).
    game_.SyncOwnPosition(kOwn);
    ui::OwnActionServices services;
    services.requests = &wire_.requests;
    services.hub = &hub_;
    services.ownId = [] { return kOwn; };
    game_.Connect(services);
    // The game state lets the handler route presses, the wheel and releases to the game.
    hub_.SetState(core::kStateGame);
    popups_.Connect({&edits_, {}, {}, {}});

    MenuInputServices menu;
    menu.hub = &hub_;
    mouser_ = std::make_unique<Mouser>(menu);
    GameMouseServices mouse;
    mouse.clicks.popups = &popups_;
    mouse.clicks.edits = &edits_;
    mouse.clicks.windows = &set_;
    // Each press through the handler logs "idle", as the logs in the tests below show.
    mouse.clicks.resetIdle = [this] { log_.push_back("idle"); };
    mouse.clicks.leaveGame = [this] {
      log_.push_back("leave");
      hub_.SetState(core::kStateMenu);
    };
    // With nothing open, a press goes to the real strips, whose map press goes on to mapClicks_.
    mouse.clicks.nothingOpen = [this](std::int32_t x, std::int32_t y, bool other) {
      strips_.Press(x, y, other);
    };
    // The strips register their confirms here, so confirming the leave question runs the strip's
    // leave action.
    strips_.RegisterConfirms(confirms_);
    mouse.clicks.confirms = &confirms_;
    mouse.hover.popups = &popups_;
    mouse.hover.windows = &set_;
    mouse.hover.playerMenuHover = [this](std::int32_t x, std::int32_t y) {
      game_.HoverPlayerMenu(x, y);
    };
    mouse.pages = {&hub_, nullptr, &popups_, &set_, {}};
    mouser_->ConnectGame(std::move(mouse));
  }
  // A point on the jukebox's cell, inside the view while it rests.
  Point OnJukebox() const {
    return {harness_.map.ViewPixelX() + 32 * (6 - 2) + 316,
            harness_.map.ViewPixelY() + 16 * (6 + 2) + 160};
  }
  // Stores the point as the latest move first, so the handler sees the pointer where it presses.
  void Press(Point at, bool otherButton = false) {
    mouser_->StoreMove(at);
    mouser_->MouseDown(at, otherButton);
  }

  test_support::TempFolder folder_;
  world::MapHarness harness_{folder_.Path() / "maps"};
  test_support::RequestRecorder wire_;
  core::AnimationController hub_{true, {}, {}};
  ui::GameController game_{harness_.players, harness_.map};
  ui::Edits edits_{0xFFFFFF};
  // A reference into game_, so it has to be declared after game_.
  ui::GamePopups& popups_ = game_.Popups();
  windows::GameWindowSet set_{popups_};
  windows::FixtureWindow shop_;
  Log log_;
  // Map presses here go out as real requests through wire_.
  MapClicks mapClicks_{{harness_.map,
                        harness_.players,
                        game_,
                        &wire_.requests,
                        &hub_,
                        nullptr,
                        nullptr,
                        nullptr,
                        [] { return kOwn; },
                        {},
                        {},
                        {}}};
  PopupConfirms confirms_;
  // Given only the popups, the edits, a leave action that returns to the menu, and a map press
  // routed to mapClicks_.
  StripClicks strips_{
      {&popups_,
       &edits_,
       {},
       [this] {
         log_.push_back("leave strip");
         hub_.SetState(core::kStateMenu);
       },
       {},
       {},
       {},
       [this](std::int32_t x, std::int32_t y, bool right) { mapClicks_.Press(x, y, right); }}};
  std::unique_ptr<Mouser> mouser_;
};

TEST_F(GameMouseTest, APressReachesTheMapOnlyWhileNothingIsOpen) {
  set_.Attach(windows::kShop, &shop_);
  Press(OnJukebox());
  // The expected lines come from sending the same jukebox request for cell (6, 2) directly.
  const auto jukebox = [] {
    test_support::RequestRecorder expected;
    expected.requests.SendJukebox13(6, 2);
    return expected.sink.Lines();
  }();
  EXPECT_EQ(wire_.sink.Lines(), jukebox);
  EXPECT_EQ(log_, Log{"idle"});

  wire_.sink.sent.clear();
  shop_.frame.open = 1;
  // With the shop open, the press goes to the shop with its other button, and the map sends
  // nothing.
  Press(OnJukebox(), true);
  EXPECT_TRUE(wire_.sink.sent.empty());
  EXPECT_EQ(shop_.presses, 1);
  EXPECT_TRUE(shop_.lastOtherButton);

  shop_.frame.open = 0;
  popups_.ShowMessage(1, 0, "Notice", "Text");
  // An open message box also keeps the press off the map, and the box stays open.
  Press(OnJukebox());
  EXPECT_TRUE(wire_.sink.sent.empty());
  EXPECT_TRUE(popups_.MessageBoxOpen());
}

TEST_F(GameMouseTest, ConfirmingTheLeaveStripsQuestionLeavesTheGame) {
  Press({600, 340});
  ASSERT_TRUE(popups_.MessageBoxOpen());
  EXPECT_EQ(popups_.message.purpose, 2);
  EXPECT_FALSE(edits_.InputEnabled());
  // The question's confirm button, on the left.
  Press({popups_.message.x + 100, popups_.message.y + 90});
  // One "idle" per press, then the strip's leave action from the confirmed question.
  EXPECT_EQ(log_, (Log{"idle", "idle", "leave strip"}));
  EXPECT_FALSE(popups_.MessageBoxOpen());
  EXPECT_EQ(hub_.GetState(), core::kStateMenu);
}

TEST_F(GameMouseTest, TheWheelAndTheReleaseReachTheGameOnlyInIt) {
  set_.Attach(windows::kShop, &shop_);
  shop_.frame.open = 1;
  shop_.lines = 20;
  mouser_->Wheel(2);
  EXPECT_EQ(shop_.bar.firstLine, 1);
  mouser_->MouseUp();
  EXPECT_EQ(shop_.releases, 1);
  // Back in the menu state, neither the wheel nor the release reaches the shop, so both counts
  // stay where they were.
  hub_.SetState(core::kStateMenu);
  mouser_->Wheel(2);
  mouser_->MouseUp();
  EXPECT_EQ(shop_.bar.firstLine, 1);
  EXPECT_EQ(shop_.releases, 1);
}

TEST_F(GameMouseTest, TheHoverFollowsTheOpenMenuAndLightsItsEntries) {
  game_.OpenPlayerMenu(200, 100, 2, "other");
  // The corner is read back, since the menu may not open exactly at the point given.
  const Point corner = game_.PlayerMenuCorner();
  struct Case {
    std::int32_t dx, dy, entry;
  };
  // Entries light for offsets x 13 to 91 and y 14 to 130, with entry 0 ending at y 31 and entry 1
  // starting at 32; one pixel past any edge gives -1.
  for (const Case& c : {Case{13, 14, 0}, Case{50, 31, 0}, Case{50, 32, 1}, Case{91, 130, 7},
                        Case{12, 50, -1}, Case{92, 50, -1}, Case{50, 13, -1}, Case{50, 131, -1}}) {
    SCOPED_TRACE(At(c.dx, c.dy));
    mouser_->StoreMove({corner.x + c.dx, corner.y + c.dy});
    mouser_->HoverTick();
    EXPECT_EQ(game_.PlayerMenuHovered(), c.entry);
  }
}

}  // namespace
}  // namespace input
