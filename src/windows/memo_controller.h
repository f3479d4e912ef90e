#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/tooltip.h"
#include "windows/labelled_list.h"
#include "windows/window_controller.h"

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
  const world::ItemValues* items = nullptr;
  const world::NpcValues* npcs = nullptr;
  // Measures the labels it wraps (face 1, 8 points).
  ui::ChatTextMeasurer* measurer = nullptr;
  // Composes an item's description lines.
  const ui::TooltipSources* tooltipSources = nullptr;
  // The shop's surfaces, shared with the other service windows.
  SharedGraphics* graphics = nullptr;
  // Clears the open bytes of the windows that its opening excludes.
  std::function<void()> excludeOthers;
  // The page's picture, made by the drawing: an item's inventory image, or
  // the standing frame of an NPC graphic.
  std::function<void(std::int32_t image)> itemPicture;
  std::function<void(std::int32_t graphic)> npcPicture;
  // A language text.
  std::function<std::string(std::int32_t)> text;
  std::function<void()> raiseViewportRedraw;
};

// The information window: one page of labelled lines with a right-hand
// value column. The chat line's lookups open an item's or an NPC's page
// with its picture from the client's own tables; the server adds to such a
// page, and sends whole pages of a character's details, of a character's
// belongings and of plain text. It sends nothing and never draws.
class MemoController final : public WindowController {
 public:
  enum PageKind : std::uint8_t { kTextPage = 0, kItemPage = 1, kNpcPage = 2 };
  static constexpr platform::Point kHome{49, 15};
  // Empty lines that leave room for the picture of an item or NPC page.
  static constexpr std::int32_t kPictureLines = 7;
  // The picture scrolls out with the first six lines.
  static constexpr std::int32_t kPictureRowsShown = 6;
  static constexpr std::size_t kShortestName = 3;
  // The 55 bytes of a character's details.
  static constexpr std::size_t kPlayerRecordSize = 55;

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
  // Leaving the game: hidden without closing, and put back where it starts.
  void Hide() { list_.frame.open = 0; }
  void ResetPosition() { list_.ResetPosition(kHome); }

  // WindowController.
  bool IsOpen() const override { return list_.frame.open != 0; }
  void Close() override;
  void Tick() override { list_.Tick(); }
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override { list_.MouseMove(x, y); }
  void MouseUp() override { list_.MouseUp(); }
  void ScrollUp() override { list_.ScrollUp(); }
  void ScrollDown() override { list_.ScrollDown(); }
  platform::Point Corner() const override { return {list_.frame.x, list_.frame.y}; }
  std::optional<platform::Rect> CloseZone() const override { return LabelledList::kCloseZone; }
  void DrawWindow() override { Draw(drawing_.window); }
  void DrawButtons() override { Draw(drawing_.buttons); }
  void DrawTexts() override { Draw(drawing_.texts); }
  struct Drawing {
    std::function<void()> window;
    std::function<void()> buttons;
    std::function<void()> texts;
  };
  void SetDrawing(Drawing drawing) { drawing_ = std::move(drawing); }

  // What the drawing and the server's answers read.
  PageKind GetPageKind() const { return pageKind_; }
  const std::string& Title() const { return title_; }
  const std::vector<std::string>& Labels() const { return list_.Labels(); }
  const std::vector<std::string>& Values() const { return list_.Values(); }
  std::int32_t LineCount() const { return list_.Count(); }
  std::int32_t HoverRow() const { return list_.hoverRow; }
  bool CloseHover() const { return list_.frame.closeHover != 0; }
  bool UpHover() const { return list_.upHover != 0; }
  bool DownHover() const { return list_.downHover != 0; }
  std::int32_t GetFirstLine() const { return list_.scroll.firstLine; }
  std::int32_t GetThumbPos() const { return list_.scroll.thumbPos; }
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
  static void Draw(const std::function<void()>& drawer) {
    if (drawer) drawer();
  }

  MemoServices s_;
  Drawing drawing_;
  LabelledList list_;
  PageKind pageKind_ = kTextPage;
  std::string title_;
  ui::Tooltip describer_;
};

}  // namespace windows
