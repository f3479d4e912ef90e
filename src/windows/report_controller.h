#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "windows/labelled_list.h"
#include "windows/window_controller.h"

namespace core {
class SfxControllerService;
}
namespace ui {
class ChatTextMeasurer;
class GamePopups;
}  // namespace ui

namespace windows {

class SharedGraphics;

// What the report window reaches; any may be missing.
struct ReportServices {
  core::SfxControllerService* sfx = nullptr;
  ui::ChatTextMeasurer* measurer = nullptr;
  // The form and the input box of the second and third link.
  ui::GamePopups* popups = nullptr;
  // The shop's surfaces: taken with the report window's own background.
  SharedGraphics* graphics = nullptr;
  std::function<void()> loadGraphics;
  std::function<void()> excludeOthers;
  // The first link: the project's web page in the system's browser.
  std::function<void()> openWebPage;
  std::function<void()> raiseViewportRedraw;
};

// The help tab's report window: a title and a few texts in a scrolled list.
// Up to three texts starting with "*" are links, live on their first line:
// the web page, the form that reports a player, and the input box that asks
// a question. It never draws and sends nothing itself: the popups' confirms
// send.
class ReportController final : public WindowController {
 public:
  static constexpr platform::Point kHome{269, 16};
  static constexpr std::size_t kLinks = 3;
  static constexpr std::int32_t kLinkSound = 4;
  static constexpr std::int32_t kReportPurpose = 5;
  static constexpr std::int32_t kQuestionPurpose = 10;
  static constexpr char kLinkMark = '*';

  explicit ReportController(ReportServices services = {});

  void Open(const std::string& title);
  // The text wrapped, with value on each line and an empty line after it
  // when blankAfter.
  void AddLine(const std::string& text, const std::string& value, bool blankAfter);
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

  // What the drawing reads.
  const std::string& Title() const { return title_; }
  const std::vector<std::string>& Labels() const { return list_.Labels(); }
  const std::vector<std::string>& Values() const { return list_.Values(); }
  std::int32_t LinkLine(std::size_t link) const { return linkLines_[link]; }
  std::int32_t HoverRow() const { return list_.hoverRow; }
  bool CloseHover() const { return list_.frame.closeHover != 0; }
  bool UpHover() const { return list_.upHover != 0; }
  bool DownHover() const { return list_.downHover != 0; }
  std::int32_t GetFirstLine() const { return list_.scroll.firstLine; }
  std::int32_t GetThumbPos() const { return list_.scroll.thumbPos; }

 private:
  // The link whose first line is the index, if any.
  std::optional<std::size_t> LinkAt(std::int32_t line) const;
  void OpenReportForm() const;
  void OpenQuestion() const;
  static void Draw(const std::function<void()>& drawer) {
    if (drawer) drawer();
  }

  ReportServices s_;
  Drawing drawing_;
  LabelledList list_;
  std::string title_;
  std::array<std::int32_t, kLinks> linkLines_{};
};

}  // namespace windows
