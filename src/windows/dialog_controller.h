#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "windows/scroll_bar.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"
#include "windows/window_lines.h"

namespace core {
class SfxControllerService;
}
namespace protocol {
class PacketOperator;
}
namespace ui {
class ChatTextMeasurer;
}

namespace windows {

// What the NPC dialog reaches; any may be missing.
struct DialogServices {
  core::ServicePtr<core::SfxControllerService> sfx{"windows::DialogServices::sfx"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::DialogServices::requests"};
  // Measures the page texts it wraps (face 1, 8 points).
  core::ServicePtr<ui::ChatTextMeasurer> measurer{"windows::DialogServices::measurer"};
  core::Hook<void()> raiseViewportRedraw{"windows::DialogServices::raiseViewportRedraw"};
  // The window's picture, made and loaded on opening and freed on closing.
  core::Hook<void()> loadGraphics{"windows::DialogServices::loadGraphics"};
  core::Hook<void()> freeGraphics{"windows::DialogServices::freeGraphics"};
};

// The window in which a quest NPC talks: pages of text ending in reply
// links, turned with the two buttons, and the list of the NPC's quests.
// Every choice goes back to the server, which answers with the next
// conversation. The quest list and its ids survive between conversations.
class DialogController final : public WindowController {
 public:
  static constexpr platform::Point kHome{49, 115};
  static constexpr std::int32_t kWidth = 284;
  static constexpr std::int32_t kHeight = 190;
  // The window stops at x 346 and y 119.
  static constexpr std::int32_t kRightLimit = 345;
  static constexpr std::int32_t kBottomLimit = 118;
  // At most ten quests and ten reply links are kept.
  static constexpr std::size_t kSlots = 10;
  static constexpr std::int32_t kRows = 6;
  static constexpr std::int32_t kRowHeight = 16;
  static constexpr std::int32_t kFirstRowTop = 47;
  static constexpr std::int32_t kThumbTravel = 52;
  static constexpr std::int32_t kThumbTop = 58;
  // Steps between two quest requests.
  static constexpr std::int32_t kCooldown = 16;
  // Relative to the corner; the text area and the list button exclude their
  // edges, the other zones include them.
  static constexpr platform::Rect kTextZone{17, 43, 252, 143};
  static constexpr platform::Rect kListButtonZone{251, 13, 270, 29};
  static constexpr platform::Rect kThumbColumn{252, 58, 267, 129};
  static constexpr platform::Rect kUpArrow{252, 44, 267, 59};
  static constexpr platform::Rect kDownArrow{252, 128, 267, 143};
  static constexpr platform::Rect kLeftButton{89, 153, 169, 179};
  static constexpr platform::Rect kRightButton{183, 153, 273, 179};
  // Button labels: rows of the button sheet.
  static constexpr std::int32_t kCloseLabel = 1;
  static constexpr std::int32_t kAcceptLabel = 4;
  static constexpr std::int32_t kBackLabel = 5;
  static constexpr std::int32_t kNextLabel = 7;
  // Sound effects: a choice, a closing button, a page turn.
  static constexpr std::int32_t kChoiceSound = 2;
  static constexpr std::int32_t kCloseSound = 3;
  static constexpr std::int32_t kPageSound = 4;

  explicit DialogController(DialogServices services = {});

  // Opens on a new conversation: pages and links emptied, the page view,
  // the title stored. The quest list stays.
  void Open(const std::string& title);
  void AddPage(const std::string& text);
  void AddLink(std::int32_t id, const std::string& text);
  // The current page, its labels and, on the last page, the links.
  void ShowPage();
  void PreviousPage();
  void NextPage();
  // The quests of the NPC, replacing those kept; only the first ten.
  void SetEntries(const std::vector<std::string>& names, const std::vector<std::int32_t>& ids);
  // Whether the list button is drawn.
  void SetSeveralEntries(bool several) { hasSeveralEntries_ = several ? 1 : 0; }
  // The three numbers every reply echoes.
  void SetHead(std::int32_t questId, std::int32_t headValue1, std::int32_t headValue2);
  // The NPC a conversation is asked of, and the steps until the next request.
  void SetNpc(const std::string& name, std::int32_t index);
  std::int32_t Cooldown() const { return cooldown_; }
  void SetCooldown(std::int32_t steps) { cooldown_ = steps; }
  // Leaving the game: hidden without closing, and put back where it starts.
  void Hide() { frame_.open = 0; }
  void ResetPosition();

  // WindowController.
  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  void Tick() override;
  // The buttons are tested after the window's own zones, as the click chain
  // tests a window's buttons after its press.
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override;
  void ScrollUp() override;
  void ScrollDown() override;
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  void DrawWindow() override { Draw(drawing_.window); }
  void DrawButtons() override { Draw(drawing_.buttons); }
  void DrawTexts() override { Draw(drawing_.texts); }
  // The drawing, attached once the game's pictures are there.
  struct Drawing {
    core::Hook<void()> window{"windows::DialogController::Drawing::window"};
    core::Hook<void()> buttons{"windows::DialogController::Drawing::buttons"};
    core::Hook<void()> texts{"windows::DialogController::Drawing::texts"};
  };
  void SetDrawing(Drawing drawing) { drawing_ = std::move(drawing); }

  // What the drawing reads.
  bool ListView() const { return listView_ != 0; }
  bool HasSeveralEntries() const { return hasSeveralEntries_ != 0; }
  const std::vector<std::string>& Lines() const { return lines_.Lines(); }
  const std::vector<std::string>& Entries() const { return entries_; }
  const std::vector<std::string>& Pages() const { return pages_; }
  const std::vector<std::string>& Links() const { return links_; }
  std::int32_t LinkId(std::size_t slot) const { return linkIds_[slot]; }
  std::int32_t EntryId(std::size_t slot) const { return entryIds_[slot]; }
  std::int32_t LinkFirstLine(std::size_t slot) const { return linkFirstLines_[slot]; }
  const std::string& NpcName() const { return npcName_; }
  std::int32_t NpcIndex() const { return npcIndex_; }
  const std::string& QuestTitle() const { return questTitle_; }
  std::int32_t QuestId() const { return questId_; }
  std::int32_t HeadValue1() const { return headValue1_; }
  std::int32_t HeadValue2() const { return headValue2_; }
  std::int32_t CurrentPage() const { return currentPage_; }
  std::int32_t LeftLabel() const { return leftLabel_; }
  std::int32_t RightLabel() const { return rightLabel_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool LeftHover() const { return leftHover_ != 0; }
  bool RightHover() const { return rightHover_ != 0; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  std::int32_t GetFirstLine() const { return scroll_.firstLine; }
  std::int32_t GetThumbPos() const { return scroll_.thumbPos; }

 private:
  void ClearText();
  // Wraps a text into the lines; a text starting with "*" is a link whose
  // first line is remembered.
  void AddLine(const std::string& text);
  // The labels and, on the last page, the spacer and the link lines.
  void FinishPage();
  // The rows of the scrolled list: the lines or the quests.
  std::int32_t Count() const;
  bool InText(std::int32_t x, std::int32_t y) const;
  std::int32_t RowAt(std::int32_t y) const { return (y - frame_.y - kFirstRowTop) / kRowHeight; }
  void PressText(std::int32_t y);
  void PressButtons(std::int32_t x, std::int32_t y);
  void BackToPages();
  void Sound(std::int32_t effect) const;
  void Redraw() const;
  static void Draw(const std::function<void()>& drawer) {
    if (drawer) drawer();
  }

  DialogServices s_;
  Drawing drawing_;
  std::uint8_t leftHover_ = 0;
  std::uint8_t rightHover_ = 0;
  std::int32_t leftLabel_ = 0;
  std::int32_t rightLabel_ = 0;
  WindowFrame frame_{kHome.x, kHome.y};
  std::int32_t hoverRow_ = -1;
  std::int32_t cooldown_ = 0;
  std::string npcName_;
  std::string questTitle_;
  std::int32_t headValue2_ = 0;
  std::int32_t questId_ = 0;
  std::int32_t headValue1_ = 0;
  std::int32_t npcIndex_ = 0;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  std::uint8_t hasSeveralEntries_ = 0;
  std::uint8_t listView_ = 0;
  WindowLines lines_;
  std::int32_t currentPage_ = 0;
  std::vector<std::string> pages_;
  std::vector<std::string> entries_;
  std::array<std::int32_t, kSlots> entryIds_{};
  std::vector<std::string> links_;
  std::array<std::int32_t, kSlots> linkIds_{};
  std::array<std::int32_t, kSlots> linkFirstLines_{};
  ScrollBar scroll_{kRows, kThumbTravel};
};

}  // namespace windows
