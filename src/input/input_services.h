#pragma once

#include <cstdint>

namespace input {

class KeyBoard;

// One keyboard stage that another part of the input handling provides: the
// menu keys, the chat line's Enter, or the in-game shortcuts. It reads this
// tick's key state and the shared keyboard record through the KeyBoard.
// True lets the next stage run in this tick; false stops the chain.
class KeyStage {
 public:
  virtual ~KeyStage() = default;
  virtual bool Run(KeyBoard& keys) = 0;
};

// The mouse handler's mini-map switch, which Tab works with a single text box.
class MinimapToggleService {
 public:
  virtual ~MinimapToggleService() = default;
  virtual void ToggleMinimap(bool sound) = 0;
};

// Walking by keys: the action throttle, the click walk to stop, and the step.
class KeyWalkService {
 public:
  virtual ~KeyWalkService() = default;
  virtual bool CanAct() = 0;
  virtual void CancelPath() = 0;
  virtual void Walk(std::int32_t direction) = 0;
};

// The popups and windows of the game screen that keep the in-game shortcuts
// from acting, in the order they are asked.
enum class GameElement {
  kMessageBox,
  kQuestion,
  kInputBox,
  kFormPopup,
  kCaptcha,
  kVisualDocument,
  kHotkeyBar,
  kPaperdoll,
  kBook,
  kTrade,
  kLocker,
  kSkillMaster,
  kCrafter,
  kShop,
  kStats,
  kGuild,
  kMemo,
  kNpcDialog,
  kReport,
  kLaw,
  kInn,
  kBank,
  kJukebox,
  kMusician,
  kBarber,
  kChest,
  kFriendsAndIgnore,
  kMessageBoard,
  kQuests,
  kAmountBox,
};
inline constexpr int kGameElementCount = 30;

// The bottom panel's tabs that Alt shortcuts switch to.
enum class BottomTab {
  kInventory,
  kPlayerList,
  kSpells,
  kSkills,
  kChat,
  kStatus,
  kGroup,
  kSettings
};

// What the in-game shortcuts open, switch and use on the game screen. An
// element the screen does not hold (in a test of the keys) answers as closed
// and does nothing.
class GameShortcutService {
 public:
  virtual ~GameShortcutService() = default;
  virtual bool IsOpen(GameElement element) const = 0;
  // The tab shown without its click sound (the player list also asks the
  // server for who is online).
  virtual void ShowTab(BottomTab tab) = 0;
  // Chat tabs 3 local, 4 global (told to the server), 5 group, 6 system.
  virtual void SelectChatTab(std::int32_t tab) = 0;
  // The numbers of all four game bars for a while.
  virtual void ShowAllGameBars() = 0;
  // The quest request of the game bars, without its click sound.
  virtual void RequestQuests() = 0;
  virtual void OpenHotkeyBar() = 0;
  virtual void CloseHotkeyBar() = 0;
  virtual void ClosePaperdoll() = 0;
  // Hotkey slot 0 to 7 of row 0 or 1.
  virtual void UseHotkey(std::int32_t slot, std::int32_t row) = 0;
  virtual void SaveScreenshot() = 0;
};

}  // namespace input
