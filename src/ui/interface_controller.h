#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "core/ui_services.h"
#include "platform/geometry.h"
#include "protocol/gold_drop_confirmation.h"
#include "ui/chat_controller.h"
#include "ui/leave_game_services.h"
#include "ui/panel_hover_flags.h"
#include "ui/panel_tabs.h"

namespace core {
class AnimationController;
class SfxController;
}  // namespace core
namespace graphics {
class Effects;
class GfxController;
}  // namespace graphics
namespace platform {
class RandomSource;
class StreamSocket;
}  // namespace platform
namespace world {
class MapItems;
class Npcs;
class Players;
}  // namespace world

namespace ui {

class GameController;
class MenuController;

struct InterfaceControllerServices {
  // Language text by number: the labels of the status line.
  core::Hook<std::string(std::int32_t)> text{"ui::InterfaceControllerServices::text"};
  core::ServicePtr<platform::RandomSource> random{"ui::InterfaceControllerServices::random"};
  // Raises the main window's viewport-redraw flag.
  core::Hook<void()> raiseViewportRedraw{"ui::InterfaceControllerServices::raiseViewportRedraw"};
};

// The bottom panel's pages, made in this order and owned for the life of
// the process. The running client makes every one; a page a test does not
// make stays empty.
struct PanelTabs {
  std::unique_ptr<ChatController> chat;
  std::unique_ptr<StatusTab> status;
  std::unique_ptr<PlayerListTab> playerList;
  std::unique_ptr<GroupTab> group;
  std::unique_ptr<PanelTab> settings;
  std::unique_ptr<PanelTab> news;
  std::unique_ptr<HelpTab> help;
  std::unique_ptr<InventoryTab> inventory;
  std::unique_ptr<BookTab> spells;
  std::unique_ptr<BookTab> skills;
};

// What the interface reaches once it exists: the hub and everything leaving
// the game empties. Any may be missing; its step is then left out.
struct InterfaceLinks {
  core::ServicePtr<core::AnimationController> hub{"ui::InterfaceLinks::hub"};
  core::ServicePtr<MinimapStateService> minimap{"ui::InterfaceLinks::minimap"};
  core::ServicePtr<PathWalkService> pathWalk{"ui::InterfaceLinks::pathWalk"};
  core::ServicePtr<core::SfxController> sfx{"ui::InterfaceLinks::sfx"};
  core::ServicePtr<graphics::GfxController> graphics{"ui::InterfaceLinks::graphics"};
  // The menu's SKIPSOFTPAD setting, for the menu pictures loaded again.
  core::Hook<bool()> skipSoftPad{"ui::InterfaceLinks::skipSoftPad"};
  core::ServicePtr<platform::StreamSocket> socket{"ui::InterfaceLinks::socket"};
  core::ServicePtr<MenuController> menu{"ui::InterfaceLinks::menu"};
  core::ServicePtr<core::EditsService> edits{"ui::InterfaceLinks::edits"};
  core::ServicePtr<world::Players> players{"ui::InterfaceLinks::players"};
  core::ServicePtr<graphics::Effects> effects{"ui::InterfaceLinks::effects"};
  core::ServicePtr<world::MapItems> mapItems{"ui::InterfaceLinks::mapItems"};
  core::ServicePtr<world::Npcs> npcs{"ui::InterfaceLinks::npcs"};
  core::ServicePtr<LeftWindowsService> windows{"ui::InterfaceLinks::windows"};
  core::ServicePtr<PopupPlacementService> popups{"ui::InterfaceLinks::popups"};
  core::ServicePtr<GameController> game{"ui::InterfaceLinks::game"};
  // The chat-line label drawn last goes with the game's pictures.
  core::Hook<void()> forgetChatIndicator{"ui::InterfaceLinks::forgetChatIndicator"};
};

// The hub of the in-game interface: the owner of the bottom panel's pages,
// the status line, the view effects (a centred message in place of the
// view, a horizontal screen shake), the block that spaces screenshots
// apart, the panel buttons' hover help, the pause of the panel's presses,
// the one-shot repaint requests the renderers take, and the way back from
// the game to the menu. It never draws: the renderers read it and take its
// flags. It also holds the warning that a large gold drop asks for first.
// Its ticks run on the logic tick; everything is under the world lock.
class InterfaceController final : public core::InterfaceControllerService,
                                  public PanelHoverFlags,
                                  public protocol::GoldDropConfirmation {
 public:
  // Ten 600 ms steps a status message stays.
  static constexpr std::int32_t kStatusSteps = 10;
  // The number of the label text in front of a status message, by kind: 0
  // for the kinds with a fixed label or none.
  static constexpr std::array<std::int32_t, 11> kStatusLabelTexts = {0, 38,  39,  40, 41, 55,
                                                                     0, 298, 299, 0,  0};

  // The panel's presses pause for this many 600 ms steps while the player
  // list is asked for.
  static constexpr std::int32_t kPanelEnableSteps = 5;

  explicit InterfaceController(InterfaceControllerServices services);
  // What it reaches is made after it.
  void Connect(InterfaceLinks links) { links_ = std::move(links); }

  // The pages, filled as their controllers are made.
  PanelTabs& Tabs() { return tabs_; }
  // The page of a tab number that takes the pointer; null for the
  // inventory (its grid has no pointer handling yet), for a page not made
  // and for any other number.
  PanelTab* Tab(std::int32_t tab) const;

  // The status line: a message behind the label of its kind, shown for ten
  // 600 ms steps, unless the line is held.
  void SetStatusMessage(std::int32_t kind, const std::string& text) override;
  const std::string& StatusText() const { return statusText_; }
  // 1 the line changed, 2 it expired and is to be cleared, 0 nothing new;
  // cleared on reading.
  std::int32_t TakeStatusChanged();
  // The next two 600 ms steps ignore new status messages.
  void HoldStatusLine() { statusHold_ = 2; }

  bool ScreenshotBlocked() const { return screenshotBlock_ > 0; }
  // No screenshot for the next two 600 ms steps.
  void BlockScreenshots() { screenshotBlock_ = 2; }

  // A message the game renderer shows in place of the view for a number of
  // 120 ms steps.
  void ShowCenterMessage(const std::string& text, std::int32_t steps);
  bool CenterMessageShown() const { return centerShown_ != 0; }
  const std::string& CenterMessageText() const { return centerText_; }

  // Shakes the view sideways for 3n + 10 steps of 120 ms, by less than
  // 4n + 10 pixels either way.
  void StartShake(std::int32_t n);
  bool ShakeActive() const { return shakeActive_ != 0; }
  std::int32_t ShakeOffset() const { return shakeOffset_; }

  // Repaints: the whole interface for one frame and n more, the bottom panel.
  void RequestFullRepaint(int frames) override;
  // True while requested, counting the extra frames down.
  bool TakeFullRepaint();
  void ClearFullRepaint();
  void RequestPanelRepaint() override { panelRepaint_ = 1; }
  bool TakePanelRepaint();
  bool TakeHoverChanged() override { return Take(hoverChanged_); }
  bool TakeHelpHoverChanged() override { return Take(helpHoverChanged_); }
  // The page shown (the hub's sub-screen) is drawn again.
  void RefreshCurrentTab() override;

  // Hover help of the panel buttons and of the leave button; true when a
  // flag changed.
  bool MouseMove(platform::Point position);
  bool ButtonHovered(int button) const override {
    return panelHover_.at(static_cast<std::size_t>(button)) != 0;
  }
  bool LeaveButtonHovered() const override { return helpHover_ != 0; }

  // Presses on the panel are ignored for five 600 ms steps.
  void DelayPanelEnable();
  // The server's player list came: presses are taken again at once.
  void EnablePanel() {
    panelEnabled_ = 1;
    panelEnableCount_ = 0;
  }
  bool PanelEnabled() const { return panelEnabled_ != 0; }

  // The player whose trade request waits in the message box.
  void SetPendingRequester(std::int32_t id) { pendingRequester_ = id; }
  std::int32_t PendingRequester() const { return pendingRequester_; }

  // Back to the main menu screen: the game's lists, pages, windows and
  // popups emptied and closed, the connection closed.
  void LeaveGame() override;

  // Entering the game: the next large gold drop asks first, and a notice
  // waits for the message box.
  void ArmGoldDropWarning() { goldDropWarning_ = 1; }
  // The drop request's look at the warning: armed, disarmed once it asked,
  // and the step of its threshold, the own level on the status page.
  bool IsDropConfirmationOn() const override { return goldDropWarning_ != 0; }
  void ClearDropConfirmation() override { goldDropWarning_ = 0; }
  std::int16_t GoldDropConfirmationStep() const override;
  void SetEnteringNotice(bool on) { pendingNotice_ = on ? 1 : 0; }
  bool EnteringNotice() const { return pendingNotice_ != 0; }

  // Every 120 ms: the centred message and the shake.
  void Tick() override;
  // Every 600 ms: the panel's pause, the screenshot block and the status
  // line.
  void Tick600() override;

 private:
  void RaiseViewportRedraw();
  bool UpdatePanelHover(platform::Point position);
  bool UpdateHelpHover(platform::Point position);
  std::string Text(std::int32_t n) const { return services_.text ? services_.text(n) : ""; }
  // The steps of leaving the game that reach other objects.
  void ReturnToMenuGraphics();
  void EmptyWorld();
  void EmptySpriteCaches();
  void CloseMenuBoxes();
  void ClosePopups();
  static bool Take(std::uint8_t& flag) {
    const bool was = flag != 0;
    flag = 0;
    return was;
  }

  InterfaceControllerServices services_;
  InterfaceLinks links_;
  std::array<std::uint8_t, 13> panelHover_{};
  std::uint8_t helpHover_ = 0;
  std::uint8_t goldDropWarning_ = 1;
  std::uint8_t pendingNotice_ = 0;
  std::uint8_t panelEnabled_ = 1;
  PanelTabs tabs_;
  std::uint8_t shakeActive_ = 0;
  std::int32_t shakeOffset_ = 0;
  std::uint8_t centerShown_ = 0;
  std::int32_t centerSteps_ = 0;
  std::string centerText_;
  std::int32_t shakeSteps_ = 0;
  std::int32_t shakeAmplitude_ = 0;
  std::int32_t pendingRequester_ = 0;
  std::uint8_t fullRepaint_ = 0;
  std::uint8_t fullRepaintFrames_ = 0;
  std::uint8_t hoverChanged_ = 0;
  std::uint8_t helpHoverChanged_ = 0;
  std::uint8_t panelRepaint_ = 0;
  std::string statusText_;
  std::int32_t statusSteps_ = 0;
  std::int32_t statusChanged_ = 0;
  std::int32_t screenshotBlock_ = 0;
  std::int32_t panelEnableCount_ = 0;
  std::int32_t statusHold_ = 0;
};

}  // namespace ui
