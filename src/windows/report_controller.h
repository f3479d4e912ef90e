#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "windows/labelled_window.h"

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
  core::ServicePtr<core::SfxControllerService> sfx{"windows::ReportServices::sfx"};
  core::ServicePtr<ui::ChatTextMeasurer> measurer{"windows::ReportServices::measurer"};
  // The form and the input box of the second and third link.
  core::ServicePtr<ui::GamePopups> popups{"windows::ReportServices::popups"};
  // The shop's surfaces: taken with the report window's own background.
  core::ServicePtr<SharedGraphics> graphics{"windows::ReportServices::graphics"};
  core::Hook<void()> loadGraphics{"windows::ReportServices::loadGraphics"};
  core::Hook<void()> excludeOthers{"windows::ReportServices::excludeOthers"};
  // The first link: the project's web page in the system's browser.
  core::Hook<void()> openWebPage{"windows::ReportServices::openWebPage"};
  core::Hook<void()> raiseViewportRedraw{"windows::ReportServices::raiseViewportRedraw"};
};

// The help tab's report window: a title and a few texts in a scrolled list.
// Up to three texts starting with "*" are links, live on their first line:
// the web page, the form that reports a player, and the input box that asks
// a question. It never draws and sends nothing itself: the popups' confirms
// send.
class ReportController final : public LabelledWindow {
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

  void Close() override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;

  // What the drawing reads.
  std::int32_t LinkLine(std::size_t link) const { return linkLines_[link]; }

 private:
  // The link whose first line is the index, if any.
  std::optional<std::size_t> LinkAt(std::int32_t line) const;
  void OpenReportForm() const;
  void OpenQuestion() const;

  ReportServices s_;
  std::array<std::int32_t, kLinks> linkLines_{};
};

}  // namespace windows
