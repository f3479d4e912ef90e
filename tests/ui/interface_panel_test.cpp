// The interface controller's bottom panel: its pages, the buttons' hover
// help, the pause of the panel's presses, and the way back to the menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "platform/stream_socket.h"
#include "support/chat_test_support.h"
#include "support/panel_tab_fakes.h"
#include "ui/interface_controller.h"
#include "ui/menu_controller.h"
#include "ui/menu_fakes.h"
#include "ui/panel_buttons.h"

namespace ui {
namespace {

using test_support::Log;

// An open connection whose close runs the disconnect handling at once, as
// the client's does in the game: the lost-connection box opens and typing
// stops.
class ClosingSocket final : public platform::StreamSocket {
 public:
  // Close acts only while active. It clears active before logging and calling back, so a second
  // Close, as in the second LeaveGame, does nothing, and a Close made from the callback returns at
  // once.
  ClosingSocket(Log& log, std::function<void()> onDisconnect)
      : log_(log), onDisconnect_(std::move(onDisconnect)) {}
  void Open(const std::string&, bool, int) override { active = true; }
  void Close() override {
    if (!active) return;
    active = false;
    log_.push_back("socket close");
    onDisconnect_();
  }
  bool IsActive() const override { return active; }
  void Write(std::string_view) override {}
  std::string ReceiveText() override { return {}; }

  bool active = true;

 private:
  Log& log_;
  std::function<void()> onDisconnect_;
};

// Keeps the input flag, logs each change, and logs RemoveAll, so tests see when typing stops and
// starts.
class LoggingEdits final : public core::EditsService {
 public:
  explicit LoggingEdits(Log& log) : log_(log) {}
  void SetInputEnabled(bool enabled) override {
    inputEnabled = enabled;
    log_.push_back(enabled ? "typing on" : "typing off");
  }
  bool InputEnabled() const override { return inputEnabled; }
  void Remove(std::int32_t) override {}
  void RemoveAll() override { log_.push_back("text boxes removed"); }
  void Focus(std::int32_t) override {}
  void Tick() override {}
  bool FocusClicked(platform::Point) override { return false; }

  bool inputEnabled = true;

 private:
  Log& log_;
};

// Only the message box has state. The other boxes always report shut but log each Close, so the
// log shows every close LeaveGame makes. ShowMessage opens the box and logs its purpose.
class LoggingPopups final : public core::GameControllerService {
 public:
  explicit LoggingPopups(Log& log) : log_(log) {}
  bool MessageBoxOpen() const override { return messageBox; }
  void CloseMessageBox() override {
    messageBox = false;
    log_.push_back("message box closed");
  }
  bool QuestionOpen() const override { return false; }
  void CloseQuestion() override { log_.push_back("question closed"); }
  bool InputBoxOpen() const override { return false; }
  void CloseInputBox() override { log_.push_back("input box closed"); }
  bool FormOpen() const override { return false; }
  void CloseForm() override { log_.push_back("form closed"); }
  bool AmountBoxOpen() const override { return false; }
  void CloseAmountBox() override { log_.push_back("amount box closed"); }
  void ClosePlayerMenu() override {}
  void ShowMessage(std::int32_t, std::int32_t purpose, const std::string&,
                   const std::string&) override {
    messageBox = true;
    log_.push_back("message box " + std::to_string(purpose));
  }

  bool messageBox = false;

 private:
  Log& log_;
};

class InterfacePanelTest : public ::testing::Test {
 protected:
  // Builds the hub in game state on the chat tab, with LoggingPopups as its game controller;
  // popups_ keeps a raw pointer while the hub owns the object. Every panel tab gets a logging
  // double except chat, which is a real ChatController, and Connect then hands the controller its
  // links.
  InterfacePanelTest() {
    core::HubControllers controllers;
    auto popups = std::make_unique<LoggingPopups>(log_);
    popups_ = popups.get();
    controllers.game = std::move(popups);
    hub_ = std::make_unique<core::AnimationController>(true, std::move(controllers),
                                                       core::HubServices{});
    hub_->SetState(core::kStateGame);
    hub_->SetSubState(core::kTabChat);

    PanelTabs& tabs = ui_.Tabs();
    tabs.chat = std::make_unique<ChatController>(chatRig_.services);
    tabs.status = std::make_unique<test_support::LoggingStatusTab>(log_, "status");
    tabs.playerList = std::make_unique<test_support::LoggingPlayerListTab>(log_, "players");
    tabs.group = std::make_unique<test_support::LoggingGroupTab>(log_, "group");
    tabs.settings = std::make_unique<test_support::LoggingPage<PanelTab>>(log_, "settings");
    tabs.help = std::make_unique<test_support::LoggingHelpTab>(log_, "help");
    tabs.inventory = std::make_unique<test_support::LoggingInventoryTab>(log_);
    tabs.spells = std::make_unique<test_support::LoggingBookTab>(log_, "spells");
    tabs.skills = std::make_unique<test_support::LoggingBookTab>(log_, "skills");

    InterfaceLinks links;
    links.hub = hub_.get();
    links.minimap = &minimap_;
    links.pathWalk = &pathWalk_;
    links.socket = &socket_;
    links.menu = &menu_;
    links.edits = &edits_;
    links.windows = &windows_;
    links.popups = &placement_;
    // Logs instead of touching a chat label.
    links.forgetChatIndicator = [this] { log_.push_back("chat label forgotten"); };
    ui_.Connect(std::move(links));
  }

  Log log_;
  test_support::ChatRig chatRig_;
  menu_test::ScriptedRandom random_;
  // The text lookup turns n into "text" plus n, which the hover help lines below depend on.
  InterfaceController ui_{
      {[](std::int32_t n) { return "text" + std::to_string(n); }, &random_, [] {}}};
  std::unique_ptr<core::AnimationController> hub_;
  LoggingPopups* popups_ = nullptr;
  LoggingEdits edits_{log_};
  // The client's disconnect handling in the game.
  ClosingSocket socket_{log_, [this] {
                          popups_->ShowMessage(1, 5, "lost", "connection");
                          edits_.SetInputEnabled(false);
                        }};
  MenuController menu_;
  test_support::LoggingMinimap minimap_{log_};
  test_support::LoggingPathWalk pathWalk_{log_};
  test_support::LoggingLeftWindows windows_{log_};
  test_support::LoggingPopupPlacement placement_{log_};
};

TEST_F(InterfacePanelTest, EachButtonShowsItsHelpWhileThePointerEntersIt) {
  // Before each corner the pointer is parked at 300,200, off every button, and the hover flag and
  // status text are cleared, so each entry starts fresh. Hover help shows under label text38 with
  // the button's own helpText number.
  for (std::size_t i = 0; i < kPanelButtons.size(); ++i) {
    const platform::Rect box = kPanelButtons[i].box;
    // Both corners belong to the button.
    for (platform::Point corner :
         {platform::Point{box.left, box.top}, platform::Point{box.right, box.bottom}}) {
      ui_.MouseMove({300, 200});
      ui_.TakeHoverChanged();
      ui_.SetStatusMessage(0, "");
      ui_.MouseMove(corner);
      EXPECT_TRUE(ui_.ButtonHovered(static_cast<int>(i))) << i;
      EXPECT_TRUE(ui_.TakeHoverChanged()) << i;
      EXPECT_EQ(ui_.StatusText(), "[ text38 ] text" + std::to_string(kPanelButtons[i].helpText))
          << i;
      // Only the entered button counts as hovered.
      for (std::size_t other = 0; other < kPanelButtons.size(); ++other)
        if (other != i) {
          EXPECT_FALSE(ui_.ButtonHovered(static_cast<int>(other))) << i << " " << other;
        }
      // Staying on the button shows nothing new.
      ui_.SetStatusMessage(0, "kept");
      ui_.MouseMove(corner);
      EXPECT_FALSE(ui_.TakeHoverChanged()) << i;
      EXPECT_EQ(ui_.StatusText(), "kept") << i;
    }
  }
}

TEST_F(InterfacePanelTest, AMoveBetweenTwoLeftButtonsChangesTwoFlagsAndShowsTheNewText) {
  // Inventory at 80,355 and spells at 80,375 show texts 4 and 6.
  ui_.MouseMove({80, 355});
  ui_.TakeHoverChanged();
  EXPECT_FALSE(ui_.MouseMove({80, 375}));  // the leave button's result
  EXPECT_TRUE(ui_.TakeHoverChanged());
  EXPECT_FALSE(ui_.ButtonHovered(kInventoryButton));
  EXPECT_TRUE(ui_.ButtonHovered(kSpellsButton));
  EXPECT_EQ(ui_.StatusText(), "[ text38 ] text6");
  // Back the other way: the same two flags.
  ui_.MouseMove({80, 355});
  EXPECT_TRUE(ui_.ButtonHovered(kInventoryButton));
  EXPECT_FALSE(ui_.ButtonHovered(kSpellsButton));
  EXPECT_EQ(ui_.StatusText(), "[ text38 ] text4");
  // Between two buttons, and out of the column: flags clear, no new text.
  ui_.SetStatusMessage(0, "kept");
  // 80,349 lies just above the inventory button, so leaving that button reports a change without a
  // new text; 61,355 is left of the column and, with nothing hovered, reports none.
  ui_.MouseMove({80, 349});
  EXPECT_FALSE(ui_.ButtonHovered(kInventoryButton));
  EXPECT_TRUE(ui_.TakeHoverChanged());
  ui_.MouseMove({61, 355});
  EXPECT_FALSE(ui_.TakeHoverChanged());
  EXPECT_EQ(ui_.StatusText(), "kept");
}

TEST_F(InterfacePanelTest, TheLeaveButtonsHoverIsTheResult) {
  // The leave button spans x 594 to 623 and y 333 to 349, both ends included.
  const struct {
    platform::Point at;
    bool inside;
  // Below the button the paperdoll's begins.
  } cases[] = {{{594, 333}, true},
               {{623, 349}, true},
               {{593, 340}, false},
               {{624, 340}, false},
               {{600, 332}, false}};
  // In each case MouseMove's result equals the change in the leave button's hover.
  // TakeHelpHoverChanged also reports that change, but TakeHoverChanged does not, and hovering the
  // button shows text 1.
  for (const auto& c : cases) {
    ui_.MouseMove({300, 200});
    ui_.TakeHelpHoverChanged();
    ui_.SetStatusMessage(0, "");
    EXPECT_EQ(ui_.MouseMove(c.at), c.inside) << c.at.x << "," << c.at.y;
    EXPECT_EQ(ui_.LeaveButtonHovered(), c.inside) << c.at.x << "," << c.at.y;
    EXPECT_EQ(ui_.TakeHelpHoverChanged(), c.inside) << c.at.x << "," << c.at.y;
    EXPECT_EQ(ui_.StatusText(), c.inside ? "[ text38 ] text1" : "") << c.at.x << "," << c.at.y;
    EXPECT_FALSE(ui_.TakeHoverChanged()) << c.at.x << "," << c.at.y;
  }
  // Moving off the button from inside also returns true, so the result marks a change of hover,
  // not the pointer being on the button.
  ui_.MouseMove({600, 340});
  EXPECT_TRUE(ui_.MouseMove({300, 200}));
  EXPECT_FALSE(ui_.LeaveButtonHovered());
}

TEST_F(InterfacePanelTest, ThePanelTakesPressesAgainOnTheFifthSlowStep) {
  // DelayPanelEnable shuts the panel for kPanelEnableSteps minus one slow steps; the panel opens
  // on the next step and stays open.
  EXPECT_TRUE(ui_.PanelEnabled());
  ui_.DelayPanelEnable();
  for (int step = 1; step < InterfaceController::kPanelEnableSteps; ++step) {
    ui_.Tick600();
    EXPECT_FALSE(ui_.PanelEnabled()) << step;
  }
  ui_.Tick600();
  EXPECT_TRUE(ui_.PanelEnabled());
  ui_.Tick600();
  EXPECT_TRUE(ui_.PanelEnabled());
}

TEST_F(InterfacePanelTest, TheTradeRequesterWaitsForTheMessageBox) {
  // No requester is pending until one is set, and the id is kept as given.
  EXPECT_EQ(ui_.PendingRequester(), 0);
  ui_.SetPendingRequester(412);
  EXPECT_EQ(ui_.PendingRequester(), 412);
}

TEST_F(InterfacePanelTest, RefreshingMarksThePageShown) {
  const struct {
    std::int32_t tab;
    const char* logged;
  } cases[] = {{core::kTabInventory, "inventory changed"},
               {core::kTabStatus, "status invalidate"},
               {core::kTabPlayerList, "players invalidate"},
               {core::kTabGroup, "group invalidate"},
               {core::kTabSpells, "spells invalidate"},
               {core::kTabSkills, "skills invalidate"},
               {core::kTabSettings, "settings invalidate"},
               {core::kTabHelp, "help invalidate"},
               // No news page yet, and 7 is no page.
               {core::kTabNews, nullptr},
               {7, nullptr}};
  // Refreshing calls the current tab's invalidate, which the logging tabs record; news and
  // sub-state 7 log nothing.
  for (const auto& c : cases) {
    log_.clear();
    hub_->SetSubState(c.tab);
    ui_.RefreshCurrentTab();
    EXPECT_EQ(log_, c.logged ? Log{c.logged} : Log{}) << c.tab;
  }
  // Chat has no log line, so its redraw flag is emptied first and must be set again by the
  // refresh.
  hub_->SetSubState(core::kTabChat);
  ui_.Tabs().chat->TakeRedraw();
  ui_.RefreshCurrentTab();
  EXPECT_TRUE(ui_.Tabs().chat->TakeRedraw());
}

TEST_F(InterfacePanelTest, LeavingTheGameClosesTheConnectionBeforeItUndoesItsDisconnectHandling) {
  ChatController& chat = *ui_.Tabs().chat;
  chat.AddLocalLine(0, 0, "ann", "hello", false);
  menu_.busyBoxOpen = true;
  menu_.messageBoxOpen = true;
  menu_.promptOpen = true;
  menu_.messageBoxX = 10;
  menu_.promptY = 20;

  // The steps run in order: minimap, path and chat label come first, then the socket, whose close
  // opens the lost-connection box and stops typing. Text boxes, each tab's reset, every popup,
  // window and popup placement, typing back on and saving the social lists follow. Since the box
  // closes come after the socket close, the lost-connection box ends up shut too.
  ui_.LeaveGame();
  // The fakes report every box but the message box as shut, yet each Close is logged, so LeaveGame
  // closes them whatever their Open query would say.
  const Log closed = {"minimap 0",
                      "path cancel",
                      "chat label forgotten",
                      "socket close",
                      "message box 5",
                      "typing off",
                      "text boxes removed",
                      "group clear",
                      "inventory clear",
                      "skills reset",
                      "spells reset",
                      "paperdoll emptied",
                      "status reset experience",
                      "message box closed",
                      "question closed",
                      "input box closed",
                      "amount box closed",
                      "form closed",
                      "windows hidden",
                      "windows placed",
                      "popups placed",
                      "typing on",
                      "social lists saved"};
  EXPECT_EQ(log_, closed);
  EXPECT_FALSE(popups_->messageBox);
  EXPECT_TRUE(edits_.inputEnabled);
  EXPECT_EQ(hub_->GetState(), core::kStateMenu);
  EXPECT_EQ(hub_->GetSubState(), core::kScreenMain);
  EXPECT_TRUE(chat.Lines(kChatLocal).empty());
  EXPECT_FALSE(menu_.busyBoxOpen);
  EXPECT_FALSE(menu_.messageBoxOpen);
  EXPECT_FALSE(menu_.promptOpen);
  // messageBoxY and promptX were not set here, so these checks show all four coordinates reset to
  // 175,166 and 100,112.
  EXPECT_EQ(platform::Point(menu_.messageBoxX, menu_.messageBoxY), platform::Point(175, 166));
  EXPECT_EQ(platform::Point(menu_.promptX, menu_.promptY), platform::Point(100, 112));

  // Again: the connection is closed already, the rest is done once more.
  log_.clear();
  // The socket is inactive now, so Close does nothing and its three lines drop out; every other
  // step runs again in the same order.
  ui_.LeaveGame();
  Log again = closed;
  std::erase_if(again, [](const std::string& line) {
    return line == "socket close" || line == "message box 5" || line == "typing off";
  });
  EXPECT_EQ(log_, again);
  EXPECT_EQ(hub_->GetState(), core::kStateMenu);
  EXPECT_TRUE(edits_.inputEnabled);
}

}  // namespace
}  // namespace ui
