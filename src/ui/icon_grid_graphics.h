#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/colour.h"
#include "platform/geometry.h"

namespace graphics {
class GfxController;
}
namespace world {
class SkillValues;
}

namespace ui {

class BookTab;
class FrameCanvas;
class IconGrid;

struct IconGridSources {
  core::ServicePtr<const world::SkillValues> skills{"ui::IconGridSources::skills"};
  // The theme's PANEL colour.
  platform::Colour textColour = 0;
  core::Hook<std::int32_t()> skillPoints{"ui::IconGridSources::skillPoints"};
};

// The selected entry beside the grid, as its tab holds it.
struct IconGridSelection {
  std::int32_t lastColumn = -1;
  std::int32_t icon = -1;
  std::string name;
  std::int32_t level = 0;
};

// The drawing the spell book and the skills tab share: the thumb, the
// hovered cell's light, the selected entry's icon, name and level, the
// blinking training buttons, every entry's icon (lit while hovered) with its
// level bar, the skill points and the scroll arrows.
class IconGridGraphics {
 public:
  static constexpr int kFace = 1;
  static constexpr int kSize = 8;
  // A selected name is cut to this width, ".." marking the cut.
  static constexpr int kNameWidth = 68;
  static constexpr int kScrollX = 569;
  static constexpr int kUpArrowY = 332;
  static constexpr int kDownArrowY = 432;
  static constexpr int kThumbTop = 348;
  // The selected entry's level and the points to spend, written bare.
  static constexpr platform::Point kLevelAt{134, 408};
  static constexpr platform::Point kSkillPointsAt{134, 426};
  // The light of a hovered cell in its colour.
  using CellRect = platform::Rect (*)(int colour);

  IconGridGraphics(graphics::GfxController& gfx, FrameCanvas& canvas, IconGridSources sources,
                   CellRect cellRect)
      : gfx_(gfx), canvas_(canvas), sources_(std::move(sources)), cellRect_(cellRect) {}

  void DrawButtons(const IconGrid& grid);
  // The pictures; an icon still loading has the tab marked to be drawn again.
  // False when the interface graphics are not there to draw with.
  bool DrawGrid(const IconGrid& grid, const IconGridSelection& selection, BookTab& tab);
  // Inside a text block.
  void DrawTexts(const IconGridSelection& selection);

  // The name as the panel shows it: cut while wider than 68 pixels, and
  // then ended with "..".
  static std::string ShortName(const std::string& name,
                               const std::function<int(const std::string&)>& width);

 private:
  std::int32_t SkillPoints() const { return sources_.skillPoints ? sources_.skillPoints() : 0; }

  graphics::GfxController& gfx_;
  FrameCanvas& canvas_;
  IconGridSources sources_;
  CellRect cellRect_;
};

}  // namespace ui
