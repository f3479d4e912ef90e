#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"

namespace core {
class AnimationController;
class Config;
class SfxControllerService;
}  // namespace core
namespace protocol {
class PacketOperator;
class RequestSink;
}  // namespace protocol
namespace ui {
class InterfaceController;
}

namespace input {

class GameShortcutService;
class MinimapToggleService;

// The bottom panel's background picture of a page (graphics file 2).
class PanelPictureService {
 public:
  virtual ~PanelPictureService() = default;
  virtual void LoadPanel(std::int32_t bitmap) = 0;
};

// The report window, which the help page opens with its first steps.
class ReportWindowService {
 public:
  virtual ~ReportWindowService() = default;
  virtual void Open(const std::string& title) = 0;
  virtual void AddLine(const std::string& text, const std::string& second) = 0;
};

// The friends and ignore window.
class SocialListsService {
 public:
  virtual ~SocialListsService() = default;
  virtual bool IsOpen() const = 0;
  // Shows list 0 (friends) or 1 (ignored) under the title, its online
  // marks cleared.
  virtual void OpenList(std::int32_t list, const std::string& title) = 0;
};

// What the bottom panel's presses and tab switches reach. Any may be
// missing; what it would do is then left out.
struct PanelInputServices {
  core::ServicePtr<core::AnimationController> hub{"input::PanelInputServices::hub"};
  core::ServicePtr<ui::InterfaceController> ui{"input::PanelInputServices::ui"};
  core::ServicePtr<core::SfxControllerService> sfx{"input::PanelInputServices::sfx"};
  core::ServicePtr<const core::Config> config{"input::PanelInputServices::config"};
  core::ServicePtr<protocol::PacketOperator> requests{"input::PanelInputServices::requests"};
  // For the party-list refresh, which has no builder.
  core::ServicePtr<protocol::RequestSink> connection{"input::PanelInputServices::connection"};
  core::Hook<std::string(std::int32_t)> text{"input::PanelInputServices::text"};
  core::Hook<std::int32_t()> ownId{"input::PanelInputServices::ownId"};
  // The own character's name, capitalised.
  core::Hook<std::string()> ownName{"input::PanelInputServices::ownName"};
  core::ServicePtr<PanelPictureService> pictures{"input::PanelInputServices::pictures"};
  core::ServicePtr<ReportWindowService> report{"input::PanelInputServices::report"};
  core::ServicePtr<SocialListsService> social{"input::PanelInputServices::social"};
  // The paperdoll and the hotkey bar.
  core::ServicePtr<GameShortcutService> windows{"input::PanelInputServices::windows"};
  core::ServicePtr<MinimapToggleService> minimap{"input::PanelInputServices::minimap"};
  // An inventory item, a spell or a skill held by the pointer.
  core::Hook<bool()> dragging{"input::PanelInputServices::dragging"};
};

// The bottom panel in the game: the tab switches the mouse and the keyboard
// share, a press on the panel (the page shown, the tab buttons, the
// social-list buttons) while the panel takes presses, and the pointer's
// hover over the panel buttons and the page shown.
class PanelInput {
 public:
  // The party list is asked for again after this many of its page's steps.
  static constexpr std::int32_t kPartyRefreshSteps = 50;

  explicit PanelInput(PanelInputServices services = {}) : s_(std::move(services)) {}
  void Connect(PanelInputServices services) { s_ = std::move(services); }

  // Shows a page (a core::PanelTab number), with the click sound when asked.
  // The player list asks the server for who is online on every call.
  void ShowTab(std::int32_t tab, bool sound);
  void MouseDown(platform::Point press, bool otherButton);
  void MouseMove(platform::Point pointer);

 private:
  void ShowHelpTab(bool sound);
  void MarkPage(std::int32_t tab);
  void RefreshPartyList();
  void PageMouseDown(platform::Point press, bool otherButton);
  void Buttons(platform::Point press, bool otherButton);
  void PaperdollButton();
  void HotkeysButton();
  void SocialButtons(platform::Point press);
  void PlaySound(std::int32_t n) const;
  void SetStatus(std::int32_t kind, const std::string& text) const;
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : ""; }
  std::int32_t Shown() const;

  PanelInputServices s_;
};

}  // namespace input
