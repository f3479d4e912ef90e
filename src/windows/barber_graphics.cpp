/*
 * Draws the barber window from a BarberController it only reads: the background picture with its
 * hover marks, a cached grid of hair styles, the preview character, the buy and close buttons and
 * the price line. DrawStyles renders one page of styles into the off-screen styles_ surface, each
 * as a back hair layer, the head from the character sheets, then a front layer. It remembers the
 * key it drew, so a repeat call returns the saved cell bits without drawing. FreeBackground drops
 * the picture and forgets that key, so the next DrawStyles renders again.
 */
#include "windows/barber_graphics.h"

#include <string>

#include "graphics/cache_loader.h"
#include "graphics/character_sheets.h"
#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/barber_controller.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using Barber = BarberController;

namespace {

// Same step as Barber::kCellPitchX; cells go across by this width and down by Barber::kCellPitchY.
constexpr int kCellWidth = 31;
constexpr int kHairLeft = 6;
// Where the head sits inside a cell, below and right of the hair layers.
constexpr int kHeadLeft = 12;
constexpr int kHeadTop = 7;
// The part of a hair picture that shows: a woman's hair is two pixels
// shorter, and sits two pixels lower.
constexpr platform::Rect kMaleHair{0, 5, 28, 34};
// Both parts start at y 5, so a woman's layer blitted 2 pixels lower ends at the same bottom as a
// man's.
constexpr platform::Rect kFemaleHair{0, 5, 28, 32};
// Alpha levels for ScreenAlphaBlit; a page mark brightens from kMarkLevel to kLitMarkLevel while
// its arrow is hovered.
constexpr int kHoverLevel = 12;
constexpr int kNoHairLevel = 180;
constexpr int kMarkLevel = 60;
constexpr int kLitMarkLevel = 120;

}  // namespace

// Either callable may be empty; DrawStyles and DrawBarberWindow test the hooks before calling
// them.
BarberGraphics::BarberGraphics(const BarberController& barber, WindowGraphicsServices services,
                               std::function<const graphics::CharacterSheets*()> sheets,
                               std::function<void(int x, int y)> drawPreview)
    : barber_(barber), s_(std::move(services)) {
  sheets_ = std::move(sheets);
  drawPreview_ = std::move(drawPreview);
}

platform::Size BarberGraphics::LoadBackground() {
  // The module handle is held only for this Load; the loaded size is passed back to the caller.
  const graphics::ModuleHandle module = s_.loader.GetModule(kFile);
  return s_.loader.Load(module.get(), kBitmap, background_);
}

void BarberGraphics::FreeBackground() {
  background_ = platform::Surface();
  shown_.reset();
}

// Gender 0 reads the male hair file and any other value the female one; the 2 * gender shift puts
// gender 1 two pixels lower.
bool BarberGraphics::DrawLayer(std::int64_t bitmap, int gender, platform::Point cell) {
  const graphics::ModuleHandle module =
      s_.loader.GetModule(gender == 0 ? kMaleHairFile : kFemaleHairFile);
  // A negative width means the layer could not be loaded; nothing is drawn and the caller treats
  // the style as missing.
  if (s_.loader.Load(module.get(), bitmap, hair_).width < 0) return false;
  styles_.BltFast(cell.x + kHairLeft, cell.y + 2 * gender, hair_,
                  gender == 0 ? kMaleHair : kFemaleHair, platform::BltKey::SourceColourKey);
  return true;
}

// Same gender, skin, colour and page as last time returns the saved bits. Example: page 1 with
// styleCount 20 draws styles 16 to 19 in cells 0 to 3, then breaks at cell 4; if all four load,
// the result is 0x000F.
std::uint16_t BarberGraphics::DrawStyles(const BarberStyleKey& key, std::int32_t styleCount) {
  if (shown_ == key) return shownCells_;
  styles_.Clear();
  std::uint16_t cells = 0;
  const graphics::CharacterSheets* sheets = sheets_ ? sheets_() : nullptr;
  for (int cell = 0; cell < Barber::kStylesPerPage; ++cell) {
    const int style = Barber::kStylesPerPage * key.page + cell;
    if (style >= styleCount) break;
    // Cell 9 is column 1, row 1, so it lands at (31, 36) in the styles surface.
    const platform::Point at{kCellWidth * (cell % Barber::kColumns),
                             Barber::kCellPitchY * (cell / Barber::kColumns)};
    // Front layer is back + 1. Example: style 2 in colour 3 gives back 40*2 + 4*3 + 101 = 193 and
    // front 194.
    const std::int64_t back = BackLayer(style, key.colour);
    bool drawn = DrawLayer(back, key.gender, at);
    // The head goes between the two layers, so back hair is behind it and front hair over it; with
    // no sheets the cell still shows both hair layers.
    if (drawn && sheets != nullptr)
      styles_.BltFast(at.x + kHeadLeft, at.y + 2 * key.gender + kHeadTop, sheets->FirstSheet(),
                      sheets->SheetCell15x16Tall(key.gender, key.skin),
                      platform::BltKey::SourceColourKey);
    // The front layer is tried only when the back one loaded.
    drawn = drawn && DrawLayer(back + 1, key.gender, at);
    if (drawn) {
      cells |= static_cast<std::uint16_t>(1u << cell);
    } else {
      // A style that cannot be had keeps its cell, empty.
      styles_.Fill({at.x, at.y, at.x + kCellWidth, at.y + Barber::kCellPitchY}, 0);
    }
  }
  // The key is stored even when the loop broke early, so a short last page is cached too.
  shown_ = key;
  shownCells_ = cells;
  return cells;
}

// Order matters: background first, then the highlight and margin parts over it, then the styles
// grid and the preview on top.
void BarberGraphics::DrawBarberWindow() {
  const platform::Point at = barber_.Corner();
  if (!background_.IsEmpty()) s_.canvas.ScreenBlit(at.x, at.y, background_, kBody, false);
  const InterfaceGraphics* ui = s_.interfacePictures ? s_.interfacePictures() : nullptr;
  // Highlight steps 31 across and 38 down from (31, 32). Example: column 2, row 1 lands at corner
  // + (93, 70).
  if (ui != nullptr && barber_.HoverColumn() >= 0)
    s_.canvas.ScreenAlphaBlit(
        at.x + 31 * barber_.HoverColumn() + 31, at.y + 38 * barber_.HoverRow() + 32,
        ui->Surface(InterfaceGraphics::kPartsSheet), kCellHighlight, kHoverLevel);
  // The arrows, marks and no-hair icon are cut from the background's margin, so none show until
  // LoadBackground has succeeded.
  if (!background_.IsEmpty()) {
    s_.canvas.ScreenAlphaBlit(at.x + 392, at.y + 29, background_,
                              barber_.NoHairHover() ? kNoHairLitIcon : kNoHairIcon, kNoHairLevel);
    if (barber_.LeftHover())
      s_.canvas.ScreenAlphaBlit(at.x + 16, at.y + 24, background_, kArrowBar, kHoverLevel);
    s_.canvas.ScreenAlphaBlit(at.x + 20, at.y + 65, background_, kPreviousMark,
                              barber_.LeftHover() ? kLitMarkLevel : kMarkLevel);
    if (barber_.RightHover())
      s_.canvas.ScreenAlphaBlit(at.x + 278, at.y + 24, background_, kArrowBar, kHoverLevel);
    s_.canvas.ScreenAlphaBlit(at.x + 284, at.y + 65, background_, kNextMark,
                              barber_.RightHover() ? kLitMarkLevel : kMarkLevel);
  }
  s_.canvas.ScreenBlit(at.x + 26, at.y + 32, styles_, kStylesRect, true);
  // The preview character stands at corner + (350, 50).
  if (drawPreview_) drawPreview_(at.x + 350, at.y + 50);
}

void BarberGraphics::DrawBarberButtons() {
  // Without the game pictures neither button is drawn; cell 1 of a button row is its hovered look.
  const GameGraphics* game = s_.gamePictures ? s_.gamePictures() : nullptr;
  if (game == nullptr) return;
  const platform::Point at = barber_.Corner();
  const platform::Surface& sheet = game->Dialog(GameGraphics::kButtonSheet);
  s_.canvas.ScreenBlit(at.x + 215, at.y + 151, sheet,
                       GameGraphics::ButtonCell(kBuyLabel, barber_.BuyHover() ? 1 : 0), true);
  s_.canvas.ScreenBlit(at.x + 308, at.y + 151, sheet,
                       GameGraphics::ButtonCell(kCloseLabel, barber_.CloseHover() ? 1 : 0), true);
}

void BarberGraphics::DrawBarberTexts() {
  const platform::Point at = barber_.Corner();
  s_.canvas.SetFont(kFace, kSize, s_.theme.GetColor(themes::ThemeColorSlot::Dialog));
  // With no text hook the line still starts with ": ".
  const std::string line = (s_.text ? s_.text(kPriceText) : std::string()) + ": " +
                           std::to_string(barber_.Price()) + " " + barber_.GoldName();
  // Centred on corner x + 117. Example: a 60-pixel line starts at x + 87.
  s_.canvas.Text(at.x + 117 - s_.canvas.TextWidth(line) / 2, at.y + 157, line);
}

}  // namespace windows
