/*
 * Draws a BookController's state: the background, the icon, a bullet per shown line, the scroll
 * track with its arrows and thumb, the close button, the right-aligned detail texts and the shown
 * lines. Bullets and lines both go through ShownLines, so each bullet sits on the row of its text.
 * Window and buttons draw nothing while their picture sets are unavailable.
 */
#include "windows/book_graphics.h"

#include <algorithm>
#include <array>
#include <string>

#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/book_controller.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;

namespace {

struct IconRow {
  std::int32_t kind;
  int cell;
};
// Example: IconCell(9) gives 13; a kind not listed, such as 7, gives kOtherIcon.
constexpr std::array<IconRow, 5> kIcons = {{{4, 12}, {5, 14}, {6, 10}, {9, 13}, {10, 15}}};
constexpr int kOtherIcon = 9;

// Detail text (index into the window's seven) and the row it ends on.
struct DetailRow {
  std::size_t text;
  int y;
};
// Listed top to bottom rather than by index, so text 4 draws at y 83, just under text 0.
constexpr std::array<DetailRow, 7> kDetailRows = {
    {{0, 37}, {4, 83}, {3, 105}, {2, 127}, {1, 172}, {5, 194}, {6, 216}}};

}  // namespace

int BookGraphics::IconCell(std::int32_t iconKind) {
  for (const IconRow& row : kIcons)
    if (row.kind == iconKind) return row.cell;
  return kOtherIcon;
}

void BookGraphics::ShownLines(const std::function<void(int, const std::string&)>& draw) const {
  // Fourteen lines are looked at; the empty ones take no row.
  const auto& lines = book_.Lines();
  // If the first line is past the end, end is below first and the loop draws nothing.
  const auto first = static_cast<std::size_t>(book_.GetFirstLine());
  const std::size_t end =
      std::min(lines.size(), first + static_cast<std::size_t>(BookController::kVisibleLines));
  int row = 0;
  for (std::size_t i = first; i < end; ++i)
    if (!lines[i].empty()) draw(row++, lines[i]);
}

bool BookGraphics::IsOpen() const { return book_.IsOpen(); }

void BookGraphics::DrawWindow() {
  const GameGraphics* game = s_.gamePictures();
  const InterfaceGraphics* ui = s_.interfacePictures();
  if (game == nullptr || ui == nullptr) return;
  const platform::Point at = book_.Corner();
  ui::FrameCanvas& canvas = s_.canvas;
  canvas.ScreenBlit(at.x, at.y, game->Dialog(GameGraphics::kBookBackground),
                    GameGraphics::kBookRect, false);
  canvas.ScreenBlit(at.x + kIconAt.x, at.y + kIconAt.y, ui->Surface(InterfaceGraphics::kSmallIcons),
                    InterfaceGraphics::SmallIconRect(IconCell(book_.IconKind())), true);
  // The line's text is ignored here; only its row places the bullet.
  ShownLines([&](int row, const std::string&) {
    canvas.ScreenBlit(at.x + kBulletAt.x, at.y + kBulletAt.y + kLineHeight * row,
                      ui->Surface(InterfaceGraphics::kIconGrid),
                      InterfaceGraphics::IconGridRect(0, 0), true);
  });
  canvas.ScreenBlit(at.x + kTrackAt.x, at.y + kTrackAt.y,
                    ui->Surface(InterfaceGraphics::kPartsSheet), kTrackSource, false);
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kScrollParts);
  const platform::Rect up = BookController::kUpArrow;
  const platform::Rect down = BookController::kDownArrow;
  // The hovered look is the next cell: up uses 20 or 21, down 18 or 19.
  canvas.ScreenBlit(at.x + up.left, at.y + up.top, parts,
                    InterfaceGraphics::IconCellRect(kUpCell + (book_.UpHover() ? 1 : 0)), false);
  canvas.ScreenBlit(at.x + down.left, at.y + down.top, parts,
                    InterfaceGraphics::IconCellRect(kDownCell + (book_.DownHover() ? 1 : 0)),
                    false);
  // The thumb is drawn kThumbPos pixels below its zone at position 0, matching the zone MouseDown
  // tests.
  canvas.ScreenBlit(at.x + BookController::kThumb.left,
                    at.y + BookController::kThumb.top + book_.GetThumbPos(), parts,
                    InterfaceGraphics::IconCellRect(kThumbCell), false);
}

void BookGraphics::DrawButtons() {
  const GameGraphics* game = s_.gamePictures();
  if (game == nullptr) return;
  const platform::Point at = book_.Corner();
  // Drawn at (276, 253), one pixel left of and above the close zone's corner.
  s_.canvas.ScreenBlit(at.x + 276, at.y + 253, game->Dialog(GameGraphics::kButtonSheet),
                       GameGraphics::ButtonCell(kCloseButtonRow, book_.CloseHover() ? 1 : 0),
                       true);
}

void BookGraphics::DrawTexts() {
  const platform::Point at = book_.Corner();
  ui::FrameCanvas& canvas = s_.canvas;
  canvas.SetFont(kFace, kSize, s_.theme.GetColor(themes::ThemeColorSlot::Dialog));
  const auto& texts = book_.Texts();
  for (const DetailRow& row : kDetailRows) {
    const std::string& text = texts[row.text];
    // Right-aligned: each text ends at corner x + kTextRight, so x is that minus its width.
    canvas.Text(at.x + kTextRight - canvas.TextWidth(text), at.y + row.y, text);
  }
  ShownLines([&](int row, const std::string& line) {
    canvas.Text(at.x + kLineAt.x, at.y + kLineAt.y + kLineHeight * row, line);
  });
}

}  // namespace windows
