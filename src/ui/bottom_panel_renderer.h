#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "ui/frame_canvas.h"
#include "ui/panel_hover_flags.h"
#include "ui/panel_tab_view.h"

namespace core {
class Config;
}
namespace graphics {
class GfxController;
}
namespace platform {
class Clock;
}
namespace world {
class Players;
}

namespace ui {

class Edits;
class InterfaceController;

// The own character's carried weight and its maximum.
struct CarriedWeight {
  std::int32_t carried = 0;
  std::int32_t maximum = 0;
};

struct BottomPanelServices {
  graphics::GfxController& gfx;
  InterfaceController& ui;
  FrameCanvas& canvas;
  const core::Config& config;
  // The clock of the status widget.
  const platform::Clock& clock;
  const world::Players& players;
  // The BOTTOMBAR colour of the theme.
  platform::Colour textColour = 0;
  // The bottom-panel tab: the program-state hub's sub-screen in the game.
  core::Hook<std::int32_t()> subState{"ui::BottomPanelServices::subState"};
  core::Hook<void()> raisePresent{"ui::BottomPanelServices::raisePresent"};
  // Where the widget's counter counts from (Unix seconds).
  core::Hook<std::int64_t()> counterStartTime{"ui::BottomPanelServices::counterStartTime"};
  // The buttons' hover state; without it they keep their plain look.
  core::ServicePtr<PanelHoverFlags> hover{"ui::BottomPanelServices::hover"};
  // The text boxes; the chat line is box 11.
  core::ServicePtr<Edits> edits{"ui::BottomPanelServices::edits"};
  // Draws the text boxes of a group.
  core::Hook<void(std::int32_t group)> drawEditGroup{"ui::BottomPanelServices::drawEditGroup"};
  // Draws the label left of the chat line.
  core::Hook<void()> drawEditLine{"ui::BottomPanelServices::drawEditLine"};
  // The status tab's weights.
  core::Hook<CarriedWeight()> weight{"ui::BottomPanelServices::weight"};
  core::Hook<std::int32_t()> ownId{"ui::BottomPanelServices::ownId"};
};

// The lower part of the game screen, once per game frame: the shown tab's
// content and buttons, the panel buttons' hover looks, the leave button,
// the status line, the status widget and the chat line. Each piece is drawn
// only when its flag asks for it, so an unchanged panel costs nothing.
class BottomPanelRenderer {
 public:
  // The bottom-panel tabs (the hub's sub-screens in the game).
  enum PanelTab : std::int32_t {
    kInventoryTab = 6,
    kSpellsTab = 8,
    kSkillsTab = 9,
    kStatusTab = 10,
    kChatTab = 11,
    kPlayerListTab = 12,
    kGroupTab = 13,
    kSettingsTab = 15,
    kHelpTab = 16,
    kNewsTab = 18,
  };
  // The tabs in the order they are tested.
  static constexpr std::array<std::int32_t, 10> kTabOrder = {
      kStatusTab,    kChatTab,  kPlayerListTab, kSpellsTab, kSkillsTab,
      kInventoryTab, kGroupTab, kSettingsTab,   kNewsTab,   kHelpTab};

  static constexpr platform::Point kPanelAt{102, 330};
  static constexpr platform::Point kStatusLineAt{99, 452};
  static constexpr platform::Point kStatusTextAt{99, 455};
  static constexpr platform::Point kWidgetAt{543, 452};
  static constexpr int kWidgetWidth = 86;
  static constexpr platform::Point kChatLineAt{98, 309};
  static constexpr platform::Point kLeaveButtonAt{590, 328};
  // Panel buttons 0 to 12: the left column, the right column, the two
  // social-list buttons.
  static constexpr std::array<platform::Point, PanelHoverFlags::kButtonCount> kHoverButtonsAt = {{
      {62, 330},
      {62, 350},
      {62, 370},
      {62, 390},
      {62, 410},
      {62, 430},
      {590, 350},
      {590, 370},
      {590, 390},
      {590, 410},
      {590, 430},
      {592, 311},
      {609, 311},
  }};
  static constexpr std::int32_t kChatLine = 11;
  // The group of the text boxes below the view.
  static constexpr std::int32_t kPanelEditGroup = 3;
  static constexpr std::uint8_t kTextFace = 0;
  static constexpr int kTextSize = 7;

  explicit BottomPanelRenderer(BottomPanelServices services) : s_(std::move(services)) {}

  // Puts a tab's drawing in place; null takes it out. A tab without one is
  // passed over.
  void Attach(std::int32_t tab, PanelTabView* view);
  // The tab's drawing; null for a tab without one or any other number.
  const PanelTabView* View(std::int32_t tab) const;

  // One pass (TMainForm::RenderGame_BottomPanel).
  void Render();
  // All thirteen panel buttons, each lit while hovered.
  void DrawHoverButtons();
  // The leave button in the panel corner, lit while hovered.
  void DrawLeaveButton();

  // The status widget's text by the STATUSWIDGET setting.
  std::string WidgetText() const;
  // The counter widget: seconds as "01h 02m 03s", without hours below one.
  static std::string CounterText(std::int64_t seconds);

 private:
  void DrawPanelBackground();
  void DrawTab();
  void DrawHoverAndStatusLine();
  void DrawWidget();
  void DrawChatLine();
  void Present();

  BottomPanelServices s_;
  std::array<PanelTabView*, kTabOrder.size()> tabs_{};
  std::string lastWidgetText_;
};

}  // namespace ui
