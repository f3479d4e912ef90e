#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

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
  core::AnimationController* hub = nullptr;
  ui::InterfaceController* ui = nullptr;
  core::SfxControllerService* sfx = nullptr;
  const core::Config* config = nullptr;
  protocol::PacketOperator* requests = nullptr;
  // For the party-list refresh, which has no builder.
  protocol::RequestSink* connection = nullptr;
  std::function<std::string(std::int32_t)> text;
  std::function<std::int32_t()> ownId;
  // The own character's name, capitalised.
  std::function<std::string()> ownName;
  PanelPictureService* pictures = nullptr;
  ReportWindowService* report = nullptr;
  SocialListsService* social = nullptr;
  // The paperdoll and the hotkey bar.
  GameShortcutService* windows = nullptr;
  MinimapToggleService* minimap = nullptr;
  // An inventory item, a spell or a skill held by the pointer.
  std::function<bool()> dragging;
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
