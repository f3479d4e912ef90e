/*
 * Tests GameShortcuts over an AnimationController hub built from fakes. Each game element must
 * read as open only when its own popup or window is open. Controllers that were never made count
 * as closed. Selecting a chat tab sets the chat's current tab and opens the global channel only
 * for the global tab.
 */
#include "app/game_shortcuts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace app {
namespace {

using input::GameElement;

// A window whose open state the test sets directly; Close clears it and Tick does nothing.
class FakeWindow : public core::GameWindowService {
 public:
  bool IsOpen() const override { return open; }
  void Close() override { open = false; }
  void Tick() override {}
  bool open = false;
};

// The five popups, each open when the shared set names it.
class FakePopups : public core::GameControllerService {
 public:
  // Keeps a reference to the caller's set, so reassigning that set later changes what every popup
  // reports without rebuilding the fake; the set must outlive it.
  explicit FakePopups(const std::set<GameElement>& open) : open_(open) {}
  bool MessageBoxOpen() const override { return open_.count(GameElement::kMessageBox) != 0; }
  void CloseMessageBox() override {}
  bool QuestionOpen() const override { return open_.count(GameElement::kQuestion) != 0; }
  void CloseQuestion() override {}
  bool InputBoxOpen() const override { return open_.count(GameElement::kInputBox) != 0; }
  void CloseInputBox() override {}
  bool FormOpen() const override { return open_.count(GameElement::kFormPopup) != 0; }
  void CloseForm() override {}
  bool AmountBoxOpen() const override { return open_.count(GameElement::kAmountBox) != 0; }
  void CloseAmountBox() override {}
  void ClosePlayerMenu() override {}
  void ShowMessage(std::int32_t, std::int32_t, const std::string&, const std::string&) override {}

 private:
  // A reference, not a copy: the test's later assignments to openPopups reach the fake through it.
  const std::set<GameElement>& open_;
};

TEST(GameShortcutsTest, EveryElementIsAskedOfItsOwnPopupOrWindow) {
  std::set<GameElement> openPopups;
  core::HubControllers made;
  made.game = std::make_unique<FakePopups>(openPopups);
  // Every window slot gets a FakeWindow, which is what makes the static_cast in the window lambda
  // below valid.
  for (auto& window : made.windows) window = std::make_unique<FakeWindow>();
  core::AnimationController hub(true, std::move(made), {});
  GameShortcuts shortcuts(hub, nullptr);
  // Returns the hub's window for w as a FakeWindow; valid only because every slot was filled with
  // one above.
  const auto window = [&hub](core::GameWindow w) {
    return static_cast<FakeWindow*>(hub.Controllers().windows[static_cast<std::size_t>(w)].get());
  };

  for (int e = 0; e < input::kGameElementCount; ++e) {
    const auto element = static_cast<GameElement>(e);
    // Exactly one element is open in each round: as a popup through the shared set, and as a
    // window only where a kWindows row maps to it.
    openPopups = {element};
    for (const GameShortcuts::WindowRow& row : GameShortcuts::kWindows)
      window(row.window)->open = row.element == element;
    // Every other element must read closed, so no element is answered from another element's popup
    // or window.
    for (int other = 0; other < input::kGameElementCount; ++other)
      EXPECT_EQ(shortcuts.IsOpen(static_cast<GameElement>(other)), other == e)
          << "element " << e << " open, element " << other << " asked";
  }
  // The priest's window is none of them.
  openPopups.clear();
  // All mapped windows are closed first, so Priest is the only open window when the elements are
  // asked.
  for (const GameShortcuts::WindowRow& row : GameShortcuts::kWindows)
    window(row.window)->open = false;
  window(core::GameWindow::Priest)->open = true;
  for (int e = 0; e < input::kGameElementCount; ++e)
    EXPECT_FALSE(shortcuts.IsOpen(static_cast<GameElement>(e))) << e;
}

TEST(GameShortcutsTest, WhatIsNotMadeYetIsClosed) {
  // No game controller and no windows are made, so every IsOpen query has nothing to ask.
  core::AnimationController hub(true, {}, {});
  GameShortcuts shortcuts(hub, nullptr);
  for (int e = 0; e < input::kGameElementCount; ++e)
    EXPECT_FALSE(shortcuts.IsOpen(static_cast<GameElement>(e))) << e;
  shortcuts.SelectChatTab(ui::kChatLocal);  // no chat: nothing happens
}

TEST(GameShortcutsTest, ChatTabs) {
  core::AnimationController hub(true, {}, {});
  ui::ChatController chat(ui::ChatServices{});
  GameShortcuts shortcuts(hub, &chat);
  // Global is followed by local, so the loop checks both that the global channel opens and that it
  // closes again.
  for (const std::int32_t tab :
       {ui::kChatGroup, ui::kChatSystem, ui::kChatGlobal, ui::kChatLocal}) {
    shortcuts.SelectChatTab(tab);
    EXPECT_EQ(chat.CurrentTab(), tab);
    // The global tab opens the global channel; any other closes it.
    EXPECT_EQ(chat.GlobalOpen(), tab == ui::kChatGlobal) << tab;
  }
}

}  // namespace
}  // namespace app
