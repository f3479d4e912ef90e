/*
 * Lays out, draws and drives a two-level menu of submenu names and the chosen submenu's entries.
 * Every Draw, Hover, Click and Bounds call runs Measure again from the font sizes, so no layout is
 * kept between calls. submenu_ picks the open submenu, and item_ is an entry index in it, or -1
 * while the names column has the selection. Open must come first: it sets the fonts pointer that
 * Measure dereferences.
 */
#include "platform/sdl/popup_menu.h"

#include <algorithm>

#include "platform/colour.h"
#include "platform/key_codes.h"

namespace platform {

namespace {

constexpr const char* kFace = "MS Sans Serif";
constexpr int kPoints = 8;
constexpr int kRowHeight = 18;
constexpr int kSeparatorHeight = 7;
constexpr int kTextLeft = 20;  // room for the check mark
constexpr int kTextRight = 16;
constexpr Pixel kBackground = 0xD4D0C8;
constexpr Pixel kFrame = 0x404040;
constexpr Pixel kSelected = 0x0A246A;
constexpr Pixel kText = 0x000000;
constexpr Pixel kSelectedText = 0xFFFFFF;

// An id of 0 marks a separator, which gets a 7-pixel row instead of 18.
int RowHeight(const PopupMenu::Item& item) { return item.id == 0 ? kSeparatorHeight : kRowHeight; }

// Clips the rectangle to the surface, fills it with the frame colour, then fills it again one
// pixel in with the background, leaving a one-pixel frame along each clipped edge.
void FillFrame(Surface& surface, const Rect& rect) {
  const Rect inside = {std::max(rect.left, 0), std::max(rect.top, 0),
                       std::min(rect.right, surface.Width()), std::min(rect.bottom, surface.Height())};
  if (inside.IsEmpty()) return;
  surface.Fill(inside, kFrame);
  const Rect fill = {inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1};
  if (!fill.IsEmpty()) surface.Fill(fill, kBackground);
}

void FillClipped(Surface& surface, Rect rect, Pixel colour) {
  rect = {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, surface.Width()),
          std::min(rect.bottom, surface.Height())};
  if (!rect.IsEmpty()) surface.Fill(rect, colour);
}

}  // namespace

void PopupMenu::Open(std::vector<Submenu> submenus, Point at, FontCache& fonts) {
  fonts_ = &fonts;
  submenus_ = std::move(submenus);
  at_ = at;
  // An empty list never opens, so every call that checks open_ first can index submenus_[submenu_]
  // and take count modulo a non-zero size.
  open_ = !submenus_.empty();
  submenu_ = 0;
  item_ = -1;
}

PopupMenu::Layout PopupMenu::Measure() const {
  FontCache& fonts = *fonts_;
  Layout layout;
  int namesWidth = 0;
  for (const Submenu& submenu : submenus_)
    namesWidth = std::max(namesWidth, fonts.MeasureText(kFace, kPoints, submenu.name).width);
  // Each row is 18 pixels tall, plus one frame pixel at the top and one at the bottom. Three
  // submenus give a height of 56, and the width is the widest name plus 20 on the left and 16 on
  // the right.
  layout.names = Rect::FromSize(at_.x, at_.y, namesWidth + kTextLeft + kTextRight,
                                static_cast<int>(submenus_.size()) * kRowHeight + 2);
  if (!submenus_.empty()) {
    const Submenu& open = submenus_[submenu_];
    int itemsWidth = 0;
    int itemsHeight = 2;
    for (const Item& item : open.items) {
      itemsWidth = std::max(itemsWidth, fonts.MeasureText(kFace, kPoints, item.caption).width);
      itemsHeight += RowHeight(item);
    }
    // The entries column overlaps the names' right frame by one pixel and lines up with the chosen
    // row. With at_.y at 100 and submenu_ at 2, its top is 137.
    layout.items = Rect::FromSize(layout.names.right - 1, at_.y + 1 + submenu_ * kRowHeight,
                                  itemsWidth + kTextLeft + kTextRight, itemsHeight);
  }
  return layout;
}

Rect PopupMenu::Bounds() const {
  const Layout layout = Measure();
  return {std::min(layout.names.left, layout.items.left), std::min(layout.names.top, layout.items.top),
          std::max(layout.names.right, layout.items.right),
          std::max(layout.names.bottom, layout.items.bottom)};
}

void PopupMenu::Draw(Surface& surface) const {
  if (!open_) return;
  FontCache& fonts = *fonts_;
  const Layout layout = Measure();
  FillFrame(surface, layout.names);
  for (std::size_t i = 0; i < submenus_.size(); ++i) {
    const int top = layout.names.top + 1 + static_cast<int>(i) * kRowHeight;
    const bool selected = static_cast<int>(i) == submenu_;
    if (selected)
      FillClipped(surface, {layout.names.left + 1, top, layout.names.right - 1, top + kRowHeight},
                  kSelected);
    fonts.DrawText(surface, layout.names.left + kTextLeft, top + 2, kFace, kPoints, false,
                   selected ? kSelectedText : kText, submenus_[i].name, TextRendering::Solid);
    // The arrow that marks a submenu.
    const int ax = layout.names.right - 10;
    // Columns d = 0 to 3 run from top+5+d to top+13-d, with heights 8, 6, 4 and 2, which draws a
    // triangle pointing right.
    for (int d = 0; d < 4; ++d)
      FillClipped(surface, {ax + d, top + 5 + d, ax + d + 1, top + 13 - d},
                  selected ? kSelectedText : kText);
  }
  FillFrame(surface, layout.items);
  int top = layout.items.top + 1;
  const Submenu& open = submenus_[submenu_];
  for (std::size_t i = 0; i < open.items.size(); ++i) {
    const Item& item = open.items[i];
    if (item.id == 0) {
      // A one-pixel line three pixels into the separator's 7-pixel row.
      FillClipped(surface, {layout.items.left + 3, top + 3, layout.items.right - 3, top + 4}, kFrame);
    } else {
      const bool selected = static_cast<int>(i) == item_;
      if (selected)
        FillClipped(surface, {layout.items.left + 1, top, layout.items.right - 1, top + kRowHeight},
                    kSelected);
      const Pixel ink = selected ? kSelectedText : kText;
      if (item.checked)
        FillClipped(surface, {layout.items.left + 7, top + 6, layout.items.left + 13, top + 12}, ink);
      fonts.DrawText(surface, layout.items.left + kTextLeft, top + 2, kFace, kPoints, false, ink,
                     item.caption, TextRendering::Solid);
    }
    top += RowHeight(item);
  }
}

void PopupMenu::MoveItem(int step) {
  const auto& items = submenus_[submenu_].items;
  if (items.empty()) return;
  int index = item_;
  for (std::size_t tries = 0; tries < items.size(); ++tries) {
    // Adding the size keeps the dividend from going negative, so the step wraps. Stepping down
    // from -1 reaches 0. Separators are skipped, and after one full lap over a list of only
    // separators item_ stays as it was.
    index = (index + step + static_cast<int>(items.size())) % static_cast<int>(items.size());
    if (items[index].id != 0) {
      item_ = index;
      return;
    }
  }
}

std::optional<std::int32_t> PopupMenu::Choose() {
  const auto& items = submenus_[submenu_].items;
  // Nothing is chosen, and the menu stays open, unless a real entry is selected.
  if (item_ < 0 || item_ >= static_cast<int>(items.size()) || items[item_].id == 0) return {};
  open_ = false;
  return items[item_].id;
}

std::optional<std::int32_t> PopupMenu::KeyDown(std::uint8_t key) {
  if (!open_) return {};
  const int count = static_cast<int>(submenus_.size());
  const bool onNames = item_ < 0;
  switch (key) {
    case DIK_UP:
    case DIK_DOWN: {
      const int step = key == DIK_UP ? -1 : 1;
      if (onNames)
        submenu_ = (submenu_ + step + count) % count;
      else
        MoveItem(step);
      return {};
    }
    case DIK_RIGHT:
      // Right on the names moves into the entries by selecting the first one that is not a
      // separator.
      if (onNames) MoveItem(1);
      return {};
    case DIK_RETURN:
    case DIK_NUMPADENTER:
      if (onNames) {
        MoveItem(1);
        return {};
      }
      return Choose();
    case DIK_LEFT:
      item_ = -1;
      return {};
    case DIK_ESCAPE:
      if (onNames)
        open_ = false;
      else
        item_ = -1;
      return {};
    default:
      return {};
  }
}

void PopupMenu::Hover(Point position) {
  if (!open_) return;
  const Layout layout = Measure();
  if (layout.names.Contains(position)) {
    // This counts rows from below the top frame pixel. The range check drops any row that falls
    // outside the list.
    const int row = (position.y - layout.names.top - 1) / kRowHeight;
    // Moving to another submenu sends the selection back to the names.
    if (row >= 0 && row < static_cast<int>(submenus_.size()) && row != submenu_) {
      submenu_ = row;
      item_ = -1;
    }
    return;
  }
  if (!layout.items.Contains(position)) return;
  int top = layout.items.top + 1;
  const auto& items = submenus_[submenu_].items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int height = RowHeight(items[i]);
    if (position.y >= top && position.y < top + height) {
      // A separator under the pointer leaves the selection unchanged.
      if (items[i].id != 0) item_ = static_cast<int>(i);
      return;
    }
    top += height;
  }
}

std::optional<std::int32_t> PopupMenu::Click(Point position) {
  if (!open_) return {};
  const Layout layout = Measure();
  if (layout.names.Contains(position)) {
    Hover(position);
    return {};
  }
  if (layout.items.Contains(position)) {
    // Clearing the selection first means a click on a separator finds no entry, instead of
    // choosing the one that was hovered before.
    item_ = -1;
    Hover(position);
    return Choose();
  }
  // A click outside both columns closes the menu without a choice.
  open_ = false;
  return {};
}

}  // namespace platform
