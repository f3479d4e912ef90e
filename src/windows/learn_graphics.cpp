/*
 * Draws the skill master's window from the state of LearnController onto the frame canvas, in the
 * passes ui::GameWindow calls separately: the window (background, row highlight, offer icons,
 * scroll column, menu icons), the buttons, the texts and the tooltip's frame and text. Each pass
 * reads the controller's mode, scroll top and hover state fresh and keeps none of its own. The
 * offer icons and offer texts walk the same slice of offers, from the clamped scroll top for at
 * most LC::kShownRows rows, so an icon and its name share a row. A missing shop, interface, skill
 * table or text hook drops only the part that needs it.
 */
#include "windows/learn_graphics.h"

#include <algorithm>

#include "graphics/gfx_controller.h"
#include "protocol/text_services.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "ui/tooltip_drawing.h"
#include "windows/learn_controller.h"
#include "windows/service_page_drawing.h"
#include "world/skill_values.h"

namespace windows {
namespace {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using themes::ThemeColorSlot;
using LC = LearnController;

// The menu page's texts: the offers with their count, the known skills
// with theirs, the information page's title and the line under it.
constexpr std::int32_t kOffersText = 335;
constexpr std::int32_t kOfferCountText = 336;
constexpr std::int32_t kKnownText = 337;
constexpr std::int32_t kKnownCountText = 338;
constexpr std::int32_t kInformationText = 348;
constexpr std::int32_t kInformationLineText = 353;
constexpr std::int32_t kLinkText = 339;

}  // namespace

bool LearnGraphics::IsOpen() const { return learn_.IsOpen(); }

void LearnGraphics::DrawWindow() {
  const platform::Point at = learn_.Corner();
  // The background is drawn only when shop graphics exist and their background surface is not
  // empty; the rest of the window still draws without it.
  if (const graphics::ShopGraphics* shop = gfx_.Shop(); shop && !shop->Background().IsEmpty())
    canvas_.ScreenBlit(at.x, at.y, shop->Background(), shop->BackgroundRect(), false);
  const InterfaceGraphics* ui = gfx_.Interface();
  // Without interface graphics the highlight, offer icons, scroll column and menu icons are all
  // skipped, not just the parts drawn from that sheet.
  if (ui == nullptr) return;
  const LC::Mode mode = learn_.GetMode();
  // The highlight flag is true only on the menu and offers pages; the requirements and information
  // pages pass false.
  ServicePageDrawing::DrawHighlight(canvas_, *ui, at, mode == LC::kMenu || mode == LC::kOffers,
                                    learn_.HoverRow());
  if (mode == LC::kOffers) DrawOfferIcons(at.x, at.y);
  ServicePageDrawing::DrawScrollColumn(canvas_, *ui, at, learn_.UpHover(), learn_.DownHover(),
                                       learn_.GetThumbOffset());
  if (mode == LC::kMenu) {
    const platform::Surface& icons = ui->Surface(InterfaceGraphics::kPartsSheet);
    // The three menu icons stand 37 px apart (50, 87, 124), the same step as the menu's first text
    // lines at 54, 91 and 128.
    canvas_.ScreenBlit(at.x + 22, at.y + 50, icons, GameGraphics::IconCell(kOffersIcon), false);
    canvas_.ScreenBlit(at.x + 22, at.y + 87, icons, GameGraphics::IconCell(kOtherIcon), false);
    canvas_.ScreenBlit(at.x + 22, at.y + 124, icons, GameGraphics::IconCell(kOtherIcon), false);
  }
}

void LearnGraphics::DrawOfferIcons(int x, int y) {
  // Without the skill table no offer icon is drawn, though the offer texts still draw through the
  // controller's skill names.
  if (!sources_.skills) return;
  const auto& offers = learn_.Offers();
  // A negative scroll top is clamped to 0 before the cast, so it cannot become a huge unsigned
  // start that skips every offer.
  const std::size_t first = static_cast<std::size_t>(std::max(learn_.GetScrollTop(), 0));
  graphics::IconGraphics& icons = gfx_.Icons();
  for (std::size_t i = first; i < offers.size() && i < first + LC::kShownRows; ++i) {
    const std::int32_t id = offers[i].skillId;
    // Skill ids are 1-based into the table: id 1 reads entry 0, while id 0 or an id above Count()
    // leaves its row without an icon.
    if (id < 1 || id > sources_.skills->Count()) continue;
    const int icon = sources_.skills->GetAt(id - 1).icon;
    // An icon not yet loaded leaves its row empty and asks for a viewport redraw, so a later frame
    // can draw it.
    if (!icons.IsLoaded(icon)) {
      RaiseViewportRedraw();
      continue;
    }
    // r is the row on screen: with scroll top 3, offer 5 goes to row 2, at y + 42 + 2 *
    // kRowHeight.
    const int r = static_cast<int>(i - first);
    if (const graphics::IconResource* resource = icons.Use(icon))
      canvas_.ScreenBlit(x + 13, y + 42 + LC::kRowHeight * r, resource->Surface(),
                         graphics::IconResource::SourceRect(0), true);
  }
}

void LearnGraphics::DrawButtons() {
  if (const GameGraphics* game = gfx_.Game())
    ServicePageDrawing::DrawButtons(canvas_, *game, learn_.Corner(), learn_.GetMode() == LC::kMenu,
                                    learn_.CloseHover(), learn_.BackHover());
}

void LearnGraphics::DrawTexts() {
  const platform::Point at = learn_.Corner();
  canvas_.SetFont(kFace, kSize, theme_.GetColor(ThemeColorSlot::Dialog));
  canvas_.Text(at.x + 22, at.y + 17, learn_.Title());
  // Called after the title, so the title keeps its colour and only the page texts after it are
  // dimmed while the tooltip shows.
  if (learn_.GetTooltip().IsVisible()) canvas_.HalveColour();
  switch (learn_.GetMode()) {
    case LC::kMenu:
      DrawMenuTexts(at.x, at.y);
      break;
    case LC::kOffers:
      DrawOfferTexts(at.x, at.y);
      break;
    case LC::kRequirements:
    case LC::kInformation:
      ServicePageDrawing::DrawLines(canvas_, theme_, learn_.Lines(), learn_.GetScrollTop(),
                                    learn_.HoverRow(), at);
      break;
  }
}

void LearnGraphics::DrawMenuTexts(int x, int y) {
  // A missing hook counts 0 known skills.
  const std::int32_t known = sources_.knownCount ? sources_.knownCount() : 0;
  canvas_.Text(x + 78, y + 54, Text(kOffersText));
  // The offer count is a number with a text appended: three offers give "3" followed by text
  // kOfferCountText.
  canvas_.Text(x + 78, y + 68, std::to_string(learn_.Offers().size()) + Text(kOfferCountText));
  canvas_.Text(x + 78, y + 91, Text(kKnownText));
  canvas_.Text(x + 78, y + 105, std::to_string(known) + Text(kKnownCountText));
  canvas_.Text(x + 78, y + 128, Text(kInformationText));
  canvas_.Text(x + 78, y + 142, Text(kInformationLineText));
}

void LearnGraphics::DrawOfferTexts(int x, int y) {
  const auto& offers = learn_.Offers();
  const std::size_t first = static_cast<std::size_t>(std::max(learn_.GetScrollTop(), 0));
  for (std::size_t i = first; i < offers.size() && i < first + LC::kShownRows; ++i) {
    const int top = y + LC::kRowHeight * static_cast<int>(i - first);
    canvas_.Text(x + 78, top + 54,
                 protocol::TextServices::Capitalize(learn_.SkillName(offers[i].skillId)));
    // Placed just before the link line so that line, not the skill name, is the underlined one.
    canvas_.UnderlineNext();
    canvas_.Text(x + 78, top + 68, Text(kLinkText));
  }
}

void LearnGraphics::DrawTooltipFrame() {
  if (const InterfaceGraphics* ui = gfx_.Interface())
    ui::TooltipDrawing::DrawFrame(canvas_, *ui, learn_.GetTooltip());
}

void LearnGraphics::DrawTooltipText() { ui::TooltipDrawing::DrawText(canvas_, learn_.GetTooltip()); }

}  // namespace windows
