#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/tooltip.h"
#include "windows/labelled_window.h"

namespace ui {
class ChatTextMeasurer;
}
namespace world {
class ItemValues;
class NpcValues;
struct NpcValue;
}  // namespace world

namespace windows {

class SharedGraphics;

// What the information window reaches; any may be missing.
struct MemoServices {
  core::ServicePtr<const world::ItemValues> items{"windows::MemoServices::items"};
  core::ServicePtr<const world::NpcValues> npcs{"windows::MemoServices::npcs"};
  // Measures the labels it wraps (face 1, 8 points).
  core::ServicePtr<ui::ChatTextMeasurer> measurer{"windows::MemoServices::measurer"};
  // Composes an item's description lines.
  core::ServicePtr<const ui::TooltipSources> tooltipSources{
      "windows::MemoServices::tooltipSources"};
  // The shop's surfaces, shared with the other service windows.
  core::ServicePtr<SharedGraphics> graphics{"windows::MemoServices::graphics"};
  // Clears the open bytes of the windows that its opening excludes.
  core::Hook<void()> excludeOthers{"windows::MemoServices::excludeOthers"};
  // The page's picture, made by the drawing: an item's inventory image, or
  // the standing frame of an NPC graphic.
  core::Hook<void(std::int32_t image)> itemPicture{"windows::MemoServices::itemPicture"};
  core::Hook<void(std::int32_t graphic)> npcPicture{"windows::MemoServices::npcPicture"};
  // A language text.
  core::Hook<std::string(std::int32_t)> text{"windows::MemoServices::text"};
  core::Hook<void()> raiseViewportRedraw{"windows::MemoServices::raiseViewportRedraw"};
};

// The information window: one page of labelled lines with a right-hand
// value column. The chat line's lookups open an item's or an NPC's page
// with its picture from the client's own tables; the server adds to such a
// page, and sends whole pages of a character's details, of a character's
// belongings and of plain text. It sends nothing and never draws.
class MemoController final : public LabelledWindow {
 public:
  enum PageKind : std::uint8_t { kTextPage = 0, kItemPage = 1, kNpcPage = 2 };
  static constexpr platform::Point kHome{49, 15};
  // Empty lines that leave room for the picture of an item or NPC page.
  static constexpr std::int32_t kPictureLines = 7;
  // The picture scrolls out with the first six lines.
  static constexpr std::int32_t kPictureRowsShown = 6;
  static constexpr std::size_t kShortestName = 3;

  explicit MemoController(MemoServices services = {});

  // A new page of text: the lines emptied, the title given.
  void OpenWithTitle(const std::string& title);
  // The item's or the NPC's page: nothing opens for an id that the table
  // lacks or a name shorter than three characters (the picture is made
  // all the same once there is a record).
  void ShowItem(std::int32_t itemId);
  void ShowNpc(std::int32_t npcId);
  // Appends the 28 lines of a character's details record.
  void ShowPlayer(std::string_view record);
  // Appends an item list of records of stride bytes (a 2-byte id, then an
  // amount of amountWidth bytes), sorted by name ignoring case.
  void ShowItemList(std::string_view list, std::size_t stride, std::size_t amountWidth);
  void AddLine(std::string_view label, const std::string& value) { list_.Add(label, value); }

  void Close() override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;

  // What the drawing and the server's answers read.
  PageKind GetPageKind() const { return pageKind_; }
  // Whether a shown row is lit when hovered: the picture's rows never are.
  bool RowHighlighted(std::int32_t row) const;
  // The item description lines composed for the item page.
  const ui::Tooltip& Describer() const { return describer_; }

  // The behaviour shown for an NPC type.
  static std::string BehaviourText(std::int32_t type);

 private:
  void Open();
  void AddEmptyLines(std::int32_t count);
  void AddNpcLines(const world::NpcValue& npc);
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }

  MemoServices s_;
  PageKind pageKind_ = kTextPage;
  ui::Tooltip describer_;
};

}  // namespace windows
