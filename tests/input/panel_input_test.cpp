// The bottom panel in the game: the tab switches the mouse and the keyboard
// share, presses on the panel and the pointer's hover over it.

#include "input/panel_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "input/input_services.h"
#include "input/mouser.h"
#include "support/chat_test_support.h"
#include "support/logging_sfx.h"
#include "support/panel_tab_fakes.h"
#include "ui/interface_controller.h"
#include "ui/panel_buttons.h"

namespace input {
namespace {

using test_support::Log;

// Logs each panel bitmap load as "panel <bitmap>", so a tab switch's picture shows up in order
// among its other steps.
class LoggingPictures final : public PanelPictureService {
 public:
  explicit LoggingPictures(Log& log) : log_(log) {}
  void LoadPanel(std::int32_t bitmap) override {
    log_.push_back("panel " + std::to_string(bitmap));
  }

 private:
  Log& log_;
};

// Logs the report title and each line with its second text after '|'. The help tab's report
// therefore appears as "report ..." followed by "line a|b" entries.
class LoggingReport final : public ReportWindowService {
 public:
  explicit LoggingReport(Log& log) : log_(log) {}
  void Open(const std::string& title) override { log_.push_back("report " + title); }
  void AddLine(const std::string& text, const std::string& second) override {
    log_.push_back("line " + text + "|" + second);
  }

 private:
  Log& log_;
};

// The public open flag is what IsOpen returns. A test sets it to check that the list buttons stay
// quiet while the window is open.
class LoggingSocial final : public SocialListsService {
 public:
  explicit LoggingSocial(Log& log) : log_(log) {}
  bool IsOpen() const override { return open; }
  void OpenList(std::int32_t list, const std::string& title) override {
    log_.push_back("social " + std::to_string(list) + " " + title);
  }
  bool open = false;

 private:
  Log& log_;
};

class LoggingMinimapToggle final : public MinimapToggleService {
 public:
  explicit LoggingMinimapToggle(Log& log) : log_(log) {}
  // The entry marks whether the toggle asked for its sound.
  void ToggleMinimap(bool sound) override { log_.push_back(sound ? "minimap sound" : "minimap"); }

 private:
  Log& log_;
};

class PanelInputTest : public ::testing::Test {
 protected:
  PanelInputTest() {
    // Starting from the game state on the news tab, every tab below differs from the one shown, so
    // each ShowTab call does the full switch.
    hub_.SetState(core::kStateGame);
    hub_.SetSubState(core::kTabNews);
    ui::PanelTabs& tabs = ui_.Tabs();
    tabs.chat = std::make_unique<ui::ChatController>(chatRig_.services);
    tabs.status = std::make_unique<test_support::LoggingStatusTab>(log_, "status");
    tabs.playerList = std::make_unique<test_support::LoggingPlayerListTab>(log_, "players");
    auto group = std::make_unique<test_support::LoggingGroupTab>(log_, "group");
    // The group tab's pointer is kept before ownership moves into the tabs, so tests can still set
    // its members and its cool down.
    group_ = group.get();
    tabs.group = std::move(group);
    tabs.settings = std::make_unique<test_support::LoggingPage<ui::PanelTab>>(log_, "settings");
    tabs.help = std::make_unique<test_support::LoggingHelpTab>(log_, "help");
    tabs.inventory = std::make_unique<test_support::LoggingInventoryTab>(log_);
    tabs.spells = std::make_unique<test_support::LoggingBookTab>(log_, "spells");
    tabs.skills = std::make_unique<test_support::LoggingBookTab>(log_, "skills");
    ui::InterfaceLinks links;
    links.hub = &hub_;
    ui_.Connect(std::move(links));

    PanelInputServices s;
    s.hub = &hub_;
    s.ui = &ui_;
    s.sfx = &sfx_;
    s.requests = &chatRig_.requests;
    s.connection = &chatRig_.sink;
    // Texts read "text<n>", so status lines such as "[ text39 ] text17" show the text numbers
    // used.
    s.text = [](std::int32_t n) { return "text" + std::to_string(n); };
    s.ownId = [] { return 7; };
    s.ownName = [] { return std::string("Ann"); };
    s.pictures = &pictures_;
    s.report = &report_;
    s.social = &social_;
    s.minimap = &minimap_;
    // The panel asks this callback whether something is being dragged; only the drag test sets it
    // true.
    s.dragging = [this] { return dragging_; };
    panel_.Connect(std::move(s));
  }

  std::vector<std::string> Sent() { return test_support::Sent(chatRig_.sink); }

  Log log_;
  test_support::ChatRig chatRig_;
  core::AnimationController hub_{true, {}, {}};
  ui::InterfaceController ui_{
      {[](std::int32_t n) { return "text" + std::to_string(n); }, nullptr, [] {}}};
  test_support::LoggingGroupTab* group_ = nullptr;
  test_support::LoggingSfx sfx_{log_};
  LoggingPictures pictures_{log_};
  LoggingReport report_{log_};
  LoggingSocial social_{log_};
  LoggingMinimapToggle minimap_{log_};
  bool dragging_ = false;
  // Declared last, so every service it points to is built before it and destroyed after it.
  PanelInput panel_;
};

TEST_F(PanelInputTest, EachSwitchRunsItsSteps) {
  // The line that every player-list switch is expected to send.
  const std::string lookup = "22/1 \xff";
  const struct {
    std::int32_t tab;
    Log logged;
    std::vector<std::string> sent;
    const char* status;
  } cases[] = {
      {core::kTabChat, {"sound 2", "panel 128"}, {}, "[ text39 ] text17"},
      {core::kTabPlayerList,
       {"sound 2", "players clear lists", "panel 136", "players invalidate"},
       {lookup},
       ""},
      {core::kTabStatus, {"sound 2", "panel 134", "status invalidate"}, {}, "[ text39 ] text18"},
      {core::kTabInventory,
       {"sound 2", "panel 144", "inventory changed", "inventory invalidate"},
       {},
       ""},
      {core::kTabGroup,
       {"sound 2", "panel 142", "group invalidate", "group cool down 50"},
       {"24/9 \x04"},
       ""},
      {core::kTabSpells, {"sound 2", "panel 162", "spells invalidate", "spells changed"}, {}, ""},
      {core::kTabSkills, {"sound 2", "panel 162", "skills invalidate", "skills changed"}, {}, ""},
      {core::kTabSettings, {"sound 2", "panel 147", "settings invalidate"}, {}, ""},
      {core::kTabHelp,
       {"sound 2", "report text376", "line text377|", "line |", "line text378|", "line |",
        "line text379|", "line text380|", "line text381|", "panel 163", "help page index",
        "help invalidate"},
       {},
       "[ text39 ] text14"},
  };
  // The group tab holds three members for the whole loop, and the party request expected for the
  // group case is the one sent with that count.
  group_->members = 3;
  for (const auto& c : cases) {
    // Each case starts on the news tab with the log, the sink, the status text, the panel repaint
    // flag and the chat redraw flag cleared, so only this switch is checked.
    hub_.SetSubState(core::kTabNews);
    log_.clear();
    chatRig_.sink.sent.clear();
    ui_.SetStatusMessage(0, "");
    ui_.TakePanelRepaint();
    ui_.Tabs().chat->TakeRedraw();
    panel_.ShowTab(c.tab, true);
    EXPECT_EQ(log_, c.logged) << c.tab;
    EXPECT_EQ(Sent(), c.sent) << c.tab;
    EXPECT_EQ(ui_.StatusText(), c.status) << c.tab;
    EXPECT_EQ(hub_.GetSubState(), c.tab);
    EXPECT_TRUE(ui_.TakePanelRepaint()) << c.tab;
    // Only the chat tab asks the chat to redraw.
    EXPECT_EQ(ui_.Tabs().chat->TakeRedraw(), c.tab == core::kTabChat) << c.tab;
    // Only the player list pauses the panel. The loop below ticks the panel back on, or the next
    // case's switch would be judged against a paused panel.
    EXPECT_EQ(ui_.PanelEnabled(), c.tab != core::kTabPlayerList) << c.tab;
    while (!ui_.PanelEnabled()) ui_.Tick600();
  }
}

TEST_F(PanelInputTest, TheKeyboardsSwitchesMakeNoSound) {
  // With sound false, the switch skips "sound 2" and does everything else.
  panel_.ShowTab(core::kTabStatus, false);
  EXPECT_EQ(log_, (Log{"panel 134", "status invalidate"}));
}

TEST_F(PanelInputTest, ThePlayerListIsAskedForOnEveryCallButLoadedOnce) {
  panel_.ShowTab(core::kTabPlayerList, true);
  ui_.Tick600();
  // The page is already shown, so the second call only plays the sound, clears the lists and sends
  // the request again. It loads no picture and does not invalidate.
  panel_.ShowTab(core::kTabPlayerList, true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"22/1 \xff", "22/1 \xff"}));
  EXPECT_EQ(log_, (Log{"sound 2", "players clear lists", "panel 136", "players invalidate",
                       "sound 2", "players clear lists"}));
  // The second call starts the pause again.
  for (int step = 1; step < ui::InterfaceController::kPanelEnableSteps; ++step) ui_.Tick600();
  // One tick short of kPanelEnableSteps after the second call the panel is still off, and the next
  // tick turns it on.
  EXPECT_FALSE(ui_.PanelEnabled());
  ui_.Tick600();
  EXPECT_TRUE(ui_.PanelEnabled());
}

TEST_F(PanelInputTest, ThePartyListIsAskedForOnceWithinItsPause) {
  group_->members = 0;
  // The second group switch falls within the pause started by the first, so only one party request
  // goes out.
  panel_.ShowTab(core::kTabGroup, true);
  panel_.ShowTab(core::kTabStatus, true);
  panel_.ShowTab(core::kTabGroup, true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"24/9 \x01"}));
  // kPartyRefreshSteps ticks of the group tab end that pause.
  for (int step = 0; step < PanelInput::kPartyRefreshSteps; ++step) group_->Tick();
  panel_.ShowTab(core::kTabGroup, true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"24/9 \x01"})) << "shown already: nothing";
  // Leaving the tab and coming back after the pause sends the request again.
  panel_.ShowTab(core::kTabStatus, true);
  panel_.ShowTab(core::kTabGroup, true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"24/9 \x01", "24/9 \x01"}));
}

TEST_F(PanelInputTest, WithoutAPartyPageNothingIsSent) {
  // With no group tab, the switch still sets the sub-state but sends no party request.
  ui_.Tabs().group.reset();
  panel_.ShowTab(core::kTabGroup, true);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(hub_.GetSubState(), core::kTabGroup);
}

TEST_F(PanelInputTest, HelpWhenShownReloadsOnlyTheIndex) {
  hub_.SetSubState(core::kTabHelp);
  // With help already shown, the switch reloads only the index page. It skips the report, the
  // picture and the panel repaint.
  panel_.ShowTab(core::kTabHelp, true);
  EXPECT_EQ(log_, (Log{"sound 2", "help page index", "help invalidate"}));
  EXPECT_FALSE(ui_.TakePanelRepaint());
}

TEST_F(PanelInputTest, AnotherPageShownAlreadyIsLeftAlone) {
  hub_.SetSubState(core::kTabStatus);
  // Any other tab already shown gets only the sound.
  panel_.ShowTab(core::kTabStatus, true);
  EXPECT_EQ(log_, (Log{"sound 2"}));
  EXPECT_FALSE(ui_.TakePanelRepaint());
}

TEST_F(PanelInputTest, LeavingTheChatPageClosesTheGlobalChannelAndShowingItReopensIt) {
  ui::ChatController& chat = *ui_.Tabs().chat;
  hub_.SetSubState(core::kTabChat);
  chat.SelectGlobalTab();
  // Selecting the global chat tab sends a line of its own. It is cleared here so that only the
  // switches are checked.
  chatRig_.sink.sent.clear();
  panel_.ShowTab(core::kTabStatus, true);
  panel_.ShowTab(core::kTabSkills, true);
  // Only the first switch away from chat sends the close line; going from status to skills sends
  // nothing.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"17/14 n"}));
  panel_.ShowTab(core::kTabChat, true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"17/14 n", "17/13 y"}));
}

TEST_F(PanelInputTest, APressOnAButtonSwitchesWithTheClickSound) {
  const struct {
    std::size_t button;
    Log logged;
  } cases[] = {
      {ui::kMinimapButton, {"minimap sound"}},
      {ui::kInventoryButton, {"sound 2", "panel 144", "inventory changed", "inventory invalidate"}},
      {ui::kSpellsButton, {"sound 2", "panel 162", "spells invalidate", "spells changed"}},
      {ui::kSkillsButton, {"sound 2", "panel 162", "skills invalidate", "skills changed"}},
      {ui::kChatButton, {"sound 2", "panel 128"}},
      {ui::kStatusButton, {"sound 2", "panel 134", "status invalidate"}},
      {ui::kPlayerListButton,
       {"sound 2", "players clear lists", "panel 136", "players invalidate",
        "players press 600,400"}},
      {ui::kGroupButton,
       {"sound 2", "panel 142", "group invalidate", "group cool down 50", "group press 600,420"}},
      {ui::kSettingsButton, {"sound 2", "panel 147", "settings invalidate"}},
  };
  for (const auto& c : cases) {
    hub_.SetSubState(core::kTabNews);
    log_.clear();
    // The group cool down is reset so that each pass of the group button does its full switch.
    group_->coolDown = 0;
    const platform::Rect box = ui::kPanelButtons[c.button].box;
    // Each press lands 10 pixels inside its button's box. For the player list and group buttons,
    // the press then reaches the newly shown page, which is logged last.
    panel_.MouseDown({box.left + 10, box.top + 10}, false);
    EXPECT_EQ(log_, c.logged) << c.button;
    while (!ui_.PanelEnabled()) ui_.Tick600();
  }
}

TEST_F(PanelInputTest, ThePageShownTakesThePressFirst) {
  hub_.SetSubState(core::kTabStatus);
  // (80,360) lies in the inventory button. The status page shown takes the press first, with the
  // true flag logged as "other", and then the button switches to inventory.
  panel_.MouseDown({80, 360}, true);
  EXPECT_EQ(log_, (Log{"status press 80,360 other", "sound 2", "panel 144", "inventory changed",
                       "inventory invalidate"}));
}

TEST_F(PanelInputTest, WhileSomethingIsDraggedTheTabButtonsDoNothing) {
  dragging_ = true;
  hub_.SetSubState(core::kTabSkills);
  // While something is dragged, the shown skills page still gets the press, but the inventory
  // button under it does not switch.
  panel_.MouseDown({80, 360}, false);
  EXPECT_EQ(log_, (Log{"skills press 80,360"}));
  EXPECT_EQ(hub_.GetSubState(), core::kTabSkills);
}

TEST_F(PanelInputTest, APausedPanelIgnoresPresses) {
  // DelayPanelEnable starts the pause, and during it neither the page nor the buttons see a press.
  ui_.DelayPanelEnable();
  panel_.MouseDown({80, 360}, false);
  panel_.MouseDown({600, 320}, false);
  EXPECT_TRUE(log_.empty());
}

TEST_F(PanelInputTest, TheSocialButtonsOpenTheirListsWhileTheWindowIsClosed) {
  // (598,311) is on the first social button. With the window closed, it opens list 0 titled with
  // the own name, sets the status text and sends one request.
  panel_.MouseDown({598, 311}, false);
  EXPECT_EQ(log_, (Log{"sound 2", "social 0 Ann's text151"}));
  EXPECT_EQ(ui_.StatusText(), "[ text39 ] text151 text152");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"22/18 \xff"}));
  log_.clear();
  panel_.MouseDown({633, 330}, false);
  EXPECT_EQ(log_, (Log{"sound 2", "social 1 Ann's text150"}));
  EXPECT_EQ(Sent().size(), 1u) << "the ignore list asks nothing";
  log_.clear();
  social_.open = true;
  // With the social window open, a press on the buttons logs nothing.
  panel_.MouseDown({600, 320}, false);
  // A pixel above the buttons is only their hover box.
  social_.open = false;
  panel_.MouseDown({600, 310}, false);
  EXPECT_TRUE(log_.empty());
}

TEST_F(PanelInputTest, TheHoverReachesTheButtonsAndThePageShown) {
  hub_.SetSubState(core::kTabSkills);
  // The hover marks the inventory button, sets its status text and is passed on to the page shown.
  panel_.MouseMove({80, 360});
  EXPECT_TRUE(ui_.ButtonHovered(ui::kInventoryButton));
  EXPECT_EQ(ui_.StatusText(), "[ text38 ] text4");
  EXPECT_EQ(log_, (Log{"skills move 80,360"}));
}

TEST_F(PanelInputTest, TheMouseHandlerGivesThePanelThePressesAndTheHoverOfTheGame) {
  MenuInputServices services;
  services.hub = &hub_;
  // The Mouser gets only the hub, plus a panel with just the services that the hover and a tab
  // switch use.
  Mouser mouser(services);
  PanelInputServices panel;
  panel.hub = &hub_;
  panel.ui = &ui_;
  panel.sfx = &sfx_;
  panel.pictures = &pictures_;
  mouser.ConnectPanel(std::move(panel));
  hub_.SetSubState(core::kTabSkills);
  mouser.StoreMove({80, 360});
  // The stored move reaches the panel on HoverTick.
  mouser.HoverTick();
  EXPECT_TRUE(ui_.ButtonHovered(ui::kInventoryButton));
  mouser.MouseDown({80, 360}, false);
  EXPECT_EQ(hub_.GetSubState(), core::kTabInventory);
  // Not in the menu.
  hub_.SetState(core::kStateMenu);
  log_.clear();
  // In the menu state, the same kind of press leaves both the tab and the log untouched.
  mouser.MouseDown({80, 380}, false);
  EXPECT_EQ(hub_.GetSubState(), core::kTabInventory);
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace input
