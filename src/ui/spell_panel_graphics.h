#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/colour.h"
#include "ui/panel_tab_view.h"

namespace graphics {
class GfxController;
}
namespace world {
class SkillValues;
}

namespace ui {

class FrameCanvas;
class SpellController;

struct SpellPanelSources {
  const world::SkillValues* skills = nullptr;
  // The theme's PANEL colour.
  platform::Colour textColour = 0;
  std::function<std::int32_t()> skillPoints;
};

// The spell book tab on the bottom panel: the thumb, the hovered cell's
// light, the selected spell's icon, name and level, the blinking training
// buttons, every spell's icon (lit while hovered) with its level bar, the
// tooltip, and the scroll arrows.
class SpellPanelGraphics final : public PanelTabView {
 public:
  static constexpr int kFace = 1;
  static constexpr int kSize = 8;
  // A selected name is cut to this width, ".." marking the cut.
  static constexpr int kNameWidth = 68;
  static constexpr int kScrollX = 569;
  static constexpr int kUpArrowY = 332;
  static constexpr int kDownArrowY = 432;
  static constexpr int kThumbTop = 348;

  SpellPanelGraphics(SpellController& spells, graphics::GfxController& gfx, FrameCanvas& canvas,
                     SpellPanelSources sources)
      : spells_(spells), gfx_(gfx), canvas_(canvas), sources_(std::move(sources)) {}

  bool TakeRedraw() override;
  // The icons and bars, then the texts in a text block of their own.
  void DrawPanel() override;
  bool TakeButtonsRedraw() override;
  void DrawButtons() override;

  // The name as the panel shows it: cut while wider than 68 pixels, and
  // then ended with "..".
  static std::string ShortName(const std::string& name, const std::function<int(const std::string&)>& width);

 private:
  void DrawTexts();
  std::int32_t SkillPoints() const { return sources_.skillPoints ? sources_.skillPoints() : 0; }

  SpellController& spells_;
  graphics::GfxController& gfx_;
  FrameCanvas& canvas_;
  SpellPanelSources sources_;
};

}  // namespace ui
