#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "windows/scroll_bar.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"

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

// What the quest book reaches; any may be missing.
struct QuestServices {
  core::ServicePtr<core::SfxControllerService> sfx{"windows::QuestServices::sfx"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::QuestServices::requests"};
  // Measures the quest names it wraps (face 1, 8 points).
  core::ServicePtr<ui::ChatTextMeasurer> measurer{"windows::QuestServices::measurer"};
  core::Hook<void()> raiseViewportRedraw{"windows::QuestServices::raiseViewportRedraw"};
  core::Hook<std::string(std::int32_t)> text{"windows::QuestServices::text"};
  // The own character's name, capitalised.
  core::Hook<std::string()> ownName{"windows::QuestServices::ownName"};
  // The message board's picture, which the book shares: made and loaded on
  // opening, freed on closing.
  core::Hook<void()> loadGraphics{"windows::QuestServices::loadGraphics"};
  core::Hook<void()> freeGraphics{"windows::QuestServices::freeGraphics"};
  // Hides the message board, which shares the picture, and takes its text
  // boxes away.
  core::Hook<void()> excludeBoard{"windows::QuestServices::excludeBoard"};
};

// The quest book: the own quests in progress (name, step, a step-kind icon
// and a count), sorted and wrapped, and on its second page the quests done,
// asked of the server once per opening. Twelve rows show at a time; its
// held arrows do not repeat.
class QuestController final : public WindowController {
 public:
  static constexpr platform::Point kHome{77, 16};
  static constexpr std::int32_t kWidth = 484;
  static constexpr std::int32_t kHeight = 290;
  // The window stops at x 146 and y 19.
  static constexpr std::int32_t kRightLimit = 145;
  static constexpr std::int32_t kBottomLimit = 18;
  static constexpr std::int32_t kRows = 12;
  static constexpr std::int32_t kRowHeight = 16;
  static constexpr std::int32_t kFirstRowTop = 47;
  static constexpr std::int32_t kThumbTop = 58;
  static constexpr std::int32_t kWrapWidth = 200;
  // Relative to the corner; the row zone excludes its edges, the others
  // include them.
  static constexpr platform::Rect kRowZone{10, 43, 449, 243};
  static constexpr platform::Rect kThumbColumn{449, 58, 464, 229};
  static constexpr platform::Rect kUpArrow{449, 44, 464, 59};
  static constexpr platform::Rect kDownArrow{449, 228, 464, 243};
  static constexpr platform::Rect kPageButton{288, 253, 378, 279};
  static constexpr platform::Rect kCloseButton{380, 253, 470, 279};
  static constexpr std::int32_t kButtonSound = 3;
  // Language texts of the two page titles.
  static constexpr std::int32_t kProgressTitle = 406;
  static constexpr std::int32_t kHistoryTitle = 408;
  enum Page : std::int32_t { kProgress = 0, kHistory = 1 };

  // What every line of a quest's wrapped name shows beside it, held once per
  // quest: a long name wraps to many lines, and a step as long as the
  // message held on each of them would cost the message's size per line.
  struct Quest {
    std::int32_t icon = 0;
    std::string step;
    std::string progress;
  };

  // A progress record's info: a step kind, a count and a total.
  struct Info {
    std::int32_t kind = 0;
    std::int32_t count = 0;
    std::int32_t total = 0;
  };
  // Six number-coded bytes; a shorter info counts as nothing done of
  // nothing.
  static Info DecodeInfo(std::string_view info);
  // The icon a step kind shows: 1, 2, 3, or 0 for none.
  static std::int32_t IconOf(std::int32_t kind);
  // "c / t", or "n/a" when both are 0.
  static std::string ProgressText(const Info& info);

  explicit QuestController(QuestServices services = {});

  // Opens on the progress page with every list emptied.
  void Open();
  // Replaces the progress rows by the records of the text.
  void SetProgress(std::string_view text, char separator);
  // Appends every piece of the text to the history page.
  void SetHistory(std::string_view text, char separator);
  // Leaving the game: hidden without closing.
  void Hide() { frame_.open = 0; }

  // WindowController.
  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override;
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  std::optional<platform::Rect> CloseZone() const override { return kCloseButton; }
  void DrawWindow() override { Draw(drawing_.window); }
  void DrawButtons() override { Draw(drawing_.buttons); }
  void DrawTexts() override { Draw(drawing_.texts); }
  // The drawing, attached once the game's pictures are there.
  struct Drawing {
    core::Hook<void()> window{"windows::QuestController::Drawing::window"};
    core::Hook<void()> buttons{"windows::QuestController::Drawing::buttons"};
    core::Hook<void()> texts{"windows::QuestController::Drawing::texts"};
  };
  void SetDrawing(Drawing drawing) { drawing_ = std::move(drawing); }

  // What the drawing reads.
  Page ShownPage() const { return page_; }
  const std::string& Title() const { return title_; }
  // One name line per row of the progress page, each with its quest.
  const std::vector<std::string>& Names() const { return names_; }
  const Quest& QuestOfLine(std::size_t line) const { return quests_[lineQuests_[line]]; }
  const std::vector<std::string>& Records() const { return records_; }
  const std::vector<std::string>& History() const { return history_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  bool PageHover() const { return pageHover_ != 0; }
  bool CloseHover() const { return closeHover_ != 0; }
  std::int32_t GetFirstLine() const { return scroll_.firstLine; }
  std::int32_t GetThumbPos() const { return scroll_.thumbPos; }

 private:
  void AddLine(std::int32_t icon, std::string_view name, std::string step, std::string progress);
  void ResetScroll();
  void PressPageButton();
  std::string TitleOf(std::int32_t text) const;
  // The rows of the shown page.
  std::int32_t Count() const;
  std::int32_t RowAt(std::int32_t y) const { return (y - frame_.y - kFirstRowTop) / kRowHeight; }
  void Sound() const;
  void Redraw() const;
  static void Draw(const std::function<void()>& drawer) {
    if (drawer) drawer();
  }

  QuestServices s_;
  Drawing drawing_;
  std::uint8_t closeHover_ = 0;
  std::uint8_t pageHover_ = 0;
  Page page_ = kProgress;
  std::uint8_t historyRequested_ = 0;
  WindowFrame frame_{kHome.x, kHome.y};
  std::int32_t hoverRow_ = -1;
  std::string title_;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  std::vector<std::string> names_;
  std::vector<std::size_t> lineQuests_;  // the quest of each name line
  std::vector<Quest> quests_;
  std::vector<std::string> records_;
  std::vector<std::string> history_;
  ScrollBar scroll_{kRows};
};

}  // namespace windows
