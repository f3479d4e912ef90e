#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/font_cache.h"
#include "platform/surface.h"

namespace platform {

// A small two-level menu the client draws itself over its picture: a column
// of submenu names, and beside the chosen one its entries with check marks.
// Driven by key numbers and by positions on the drawn picture.
class PopupMenu {
 public:
  struct Item {
    std::string caption;
    std::int32_t id = 0;  // 0 for a separator
    bool checked = false;
  };
  struct Submenu {
    std::string name;
    std::vector<Item> items;
  };

  // The fonts measure and draw the menu; they outlive it.
  void Open(std::vector<Submenu> submenus, Point at, FontCache& fonts);
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }

  // Arrows move, Return or Right opens or chooses, Left or Escape goes back
  // (Escape on the names closes). The chosen entry's id, once.
  std::optional<std::int32_t> KeyDown(std::uint8_t key);
  void Hover(Point position);
  // A click on an entry chooses it; a click outside the menu closes it.
  std::optional<std::int32_t> Click(Point position);

  // Everything the menu covers when drawn now.
  Rect Bounds() const;
  void Draw(Surface& surface) const;

 private:
  struct Layout {
    Rect names;
    Rect items;
  };
  Layout Measure() const;
  void MoveItem(int step);
  std::optional<std::int32_t> Choose();

  FontCache* fonts_ = nullptr;
  std::vector<Submenu> submenus_;
  Point at_;
  bool open_ = false;
  int submenu_ = 0;
  int item_ = -1;  // -1 while the names have the selection
};

}  // namespace platform
