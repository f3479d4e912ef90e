#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "windows/scroll_bar.h"
#include "windows/window_frame.h"
#include "windows/window_lines.h"

namespace core {
class SfxControllerService;
}
namespace ui {
class ChatTextMeasurer;
}

namespace windows {

// What the inn and the law office reach alike. Any may be missing; what it
// serves is then left out.
struct ServicePagesServices {
  core::ServicePtr<core::SfxControllerService> sfx{"windows::ServicePagesServices::sfx"};
  // Measures the wrapped lines of the text pages.
  core::ServicePtr<ui::ChatTextMeasurer> measurer{"windows::ServicePagesServices::measurer"};
  core::Hook<std::string(std::int32_t)> text{"windows::ServicePagesServices::text"};
  core::Hook<void()> raiseViewportRedraw{"windows::ServicePagesServices::raiseViewportRedraw"};
  // The other service windows whose open flags the opening clears.
  core::Hook<void()> hideServiceWindows{"windows::ServicePagesServices::hideServiceWindows"};
  // The shared service-window surfaces: taken on opening, released on
  // closing.
  core::Hook<void()> takeGraphics{"windows::ServicePagesServices::takeGraphics"};
  core::Hook<void()> releaseGraphics{"windows::ServicePagesServices::releaseGraphics"};
};

// The dialog of an NPC service with two option pages and two text pages, as
// the inn and the law office have it: the first page's option rows, the
// second page's two rows, and the two text pages whose one marked line is a
// link. It keeps the pages, the wrapped lines, the scroll column, the hover
// and the window's drag; what a press on a row or on the link does is the
// service's own. It never draws: the drawing reads its fields.
class ServicePages {
 public:
  enum Page : std::int32_t { kFirst = 0, kChoices = 1, kQuestions = 6, kConfirm = 7 };
  static constexpr platform::Point kHome{49, 15};
  static constexpr std::int32_t kWidth = 284;
  static constexpr std::int32_t kHeight = 290;
  // The window stops at x 346 and y 19.
  static constexpr std::int32_t kRightLimit = 345;
  static constexpr std::int32_t kBottomLimit = 18;
  // Option rows of the two first pages; lines of the text pages.
  static constexpr std::int32_t kRowTop = 50;
  static constexpr std::int32_t kRowHeight = 37;
  static constexpr std::int32_t kLineTop = 48;
  // Presses and the hover count a line from one pixel above its text.
  static constexpr std::int32_t kLineHitTop = 47;
  static constexpr std::int32_t kLineHeight = 16;
  static constexpr std::int32_t kShownLines = 12;
  // The second page's rows.
  static constexpr std::int32_t kChoiceRows = 2;
  // Relative to the corner: the text area (all four edges outside); the
  // scroll column is the scroll bar's usual one.
  static constexpr platform::Rect kTextZone = ScrollBar::kListZone;
  // The buttons: close on the first page, close and back on the others.
  static constexpr platform::Rect kFirstCloseButton{92, 253, 182, 279};
  static constexpr platform::Rect kCloseButton{144, 253, 234, 279};
  static constexpr platform::Rect kBackButton{48, 253, 138, 279};
  static constexpr std::int32_t kButtonSound = 3;
  static constexpr std::int32_t kLinkSound = 4;

  // firstRows: the option rows of the first page.
  ServicePages(ServicePagesServices services, std::int32_t firstRows);
  virtual ~ServicePages() = default;

  bool IsOpen() const { return frame_.open != 0; }
  virtual void Close();
  // Leaving the game: hidden without closing, where it stands.
  void Hide() { frame_.open = 0; }
  virtual void Tick();
  // The name of the NPC whose press opened the window.
  void SetTitle(const std::string& title) { title_ = title; }

  // The text pages' lines: a text that starts with "*" is the link.
  void ClearText();
  void AddLine(const std::string& text, bool addBlank);

  // Logical coordinates; the button is not looked at.
  void MouseDown(std::int32_t x, std::int32_t y);
  void MouseMove(std::int32_t x, std::int32_t y);
  void MouseUp();
  // Only the text pages scroll.
  void ScrollUp();
  void ScrollDown();
  // The back button: the text pages back to the second, the second back to
  // the first.
  void Back();

  // What the drawing and the click chain read.
  platform::Point Corner() const { return {frame_.x, frame_.y}; }
  Page GetPage() const { return page_; }
  bool OnTextPage() const { return page_ == kQuestions || page_ == kConfirm; }
  const platform::Rect& CloseButton() const {
    return page_ == kFirst ? kFirstCloseButton : kCloseButton;
  }
  std::optional<platform::Rect> BackButton() const {
    if (page_ == kFirst) return std::nullopt;
    return kBackButton;
  }
  const std::string& Title() const { return title_; }
  const std::vector<std::string>& Lines() const { return lines_.Lines(); }
  std::int32_t LinkLine() const { return linkLine_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  bool BackHover() const { return backHover_ != 0; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  std::int32_t GetFirstLine() const { return bar_.firstLine; }
  std::int32_t GetThumbPos() const { return bar_.thumbPos; }

 protected:
  // A press in the text area, on the page shown when it came: the option
  // row on the two first pages, whether it hit the link on the text pages.
  virtual void PressRow(Page page, std::int32_t option, bool onLink) = 0;

  // The service's opening: other windows hidden, the surfaces taken, the
  // first page shown empty.
  void OpenPages();
  void SetPage(Page page) { page_ = page; }
  void Sound(std::int32_t n) const;
  void Redraw() const;
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : ""; }
  // Each text with a blank line after it, on a text page of its own.
  void ShowTexts(Page page, std::initializer_list<std::int32_t> texts);

 private:
  bool InText(std::int32_t x, std::int32_t y) const;
  // The lines the scroll column moves over: none on the option pages.
  std::int32_t Count() const { return OnTextPage() ? lines_.Count() : 0; }
  void HoverRowAt(std::int32_t x, std::int32_t y);

  ServicePagesServices s_;
  std::int32_t firstRows_;
  std::uint8_t backHover_ = 0;
  WindowFrame frame_{kHome.x, kHome.y};
  std::int32_t hoverRow_ = -1;
  std::string title_;
  Page page_ = kFirst;
  std::int32_t linkLine_ = 0;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  WindowLines lines_;
  ScrollBar bar_{kShownLines};
};

}  // namespace windows
