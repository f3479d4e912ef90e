#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/service_ptr.h"
#include "ui/panel_list_scroll.h"
#include "ui/panel_rows.h"
#include "ui/panel_tabs.h"

namespace core {
class SfxControllerService;
}

namespace ui {

class ChatTextMeasurer;

// One display row of a help page.
struct HelpRow {
  std::string text;
  // The page the row leads to; empty for a row that is no link.
  std::string link;
  bool emphasised = false;
  bool icon = false;
};

struct HelpControllerServices {
  // The program's fonts (face 1, 8 points); without them no row is added.
  core::ServicePtr<ChatTextMeasurer> measurer{"ui::HelpControllerServices::measurer"};
  core::ServicePtr<core::SfxControllerService> sfx{"ui::HelpControllerServices::sfx"};
  // The folder of the pages.
  std::filesystem::path folder = "help";
};

// The help page of the bottom panel: a page of help read from the help
// folder (name + ".qhf"), one row or more per tagged line, seven rows shown
// with the scroll column of the panel lists; a press on a link row follows
// the link and remembers the row's text as the title. A line is read by its
// first tag: "bold" emphasises it, "link <page>" makes it a link, a value
// "noicon" takes its bullet away, "newline" is an empty row, "title" shows
// the title. Page names from the files are checked before they become paths.
// It never draws; the page's drawing reads its rows and takes its flags.
// Clicks and the wheel run on the main thread, the tick and the hover on the
// logic tick, under the world lock.
class HelpController final : public HelpTab, public PanelRows {
 public:
  static constexpr const char* kExtension = ".qhf";
  static constexpr std::size_t kLongestName = 64;
  static constexpr std::int32_t kLinkSound = 4;
  // The rows' area, which a press on a link row hits.
  static constexpr std::int32_t kRowsLeft = 124;
  static constexpr std::int32_t kRowsRight = 568;
  static constexpr std::int32_t kRowsTop = 350;
  static constexpr std::int32_t kRowsBottom = 447;
  static constexpr std::int32_t kRowHeight = 14;

  explicit HelpController(HelpControllerServices services = {}) : s_(std::move(services)) {}

  // A page name that may become a path: letters, digits, "_" and "-", at
  // most 64 of them.
  static bool IsPageName(std::string_view name);

  // The named page in place of the current one; a missing, unreadable or
  // misnamed page is an empty one.
  void LoadPage(const std::string& name) override;
  // Hovers, held arrows, first row and thumb, the page's lines and rows; the
  // title stays.
  void Reset();
  // One line's text wrapped into rows and appended.
  void AddLine(const std::string& text, const std::string& link, bool emphasised, bool noIcon);

  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseUp() override { scroll_.Release(); }
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void DragThumb(std::int32_t y) { scroll_.DragThumb(y, Count()); }
  void ScrollUp() override { scroll_.ScrollUp(Count()); }
  void ScrollDown() override { scroll_.ScrollDown(Count()); }
  // One 120 ms step: a held arrow's repeat.
  void Tick() { scroll_.Tick(Count()); }

  bool TakeRedraw() override { return scroll_.TakeRedraw(); }
  bool TakeButtonsRedraw() override { return scroll_.TakeButtonsRedraw(); }
  void Invalidate() override { scroll_.Invalidate(); }

  const std::vector<HelpRow>& Rows() const { return rows_; }
  const std::string& Title() const { return title_; }
  std::int32_t GetFirstLine() const { return scroll_.Position(); }
  std::int32_t GetThumbOffset() const { return scroll_.Thumb(); }
  bool UpHover() const { return scroll_.UpHover(); }
  bool DownHover() const { return scroll_.DownHover(); }

  // The page's drawing: rows with emphasis or a link are underlined.
  std::size_t RowCount() const override { return rows_.size(); }
  const std::string& RowText(std::size_t row) const override { return rows_.at(row).text; }
  bool RowBullet(std::size_t row) const override { return rows_.at(row).icon; }
  bool RowUnderlined(std::size_t row) const override {
    return rows_.at(row).emphasised || !rows_.at(row).link.empty();
  }
  std::int32_t FirstRow() const override { return GetFirstLine(); }
  std::int32_t Thumb() const override { return GetThumbOffset(); }
  bool UpArrowLit() const override { return UpHover(); }
  bool DownArrowLit() const override { return DownHover(); }

 private:
  std::int32_t Count() const { return static_cast<std::int32_t>(rows_.size()); }
  std::vector<std::string> ReadPage(const std::string& name) const;
  void ReadLine(const std::string& line);

  HelpControllerServices s_;
  std::vector<HelpRow> rows_;
  std::string title_;
  std::vector<std::string> rawLines_;
  PanelListScroll scroll_;
};

}  // namespace ui
