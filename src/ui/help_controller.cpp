/*
 * Turns a help page file into display rows and follows links between pages. LoadPage clears the
 * scroll state and rows, reads the file's lines through ReadPage, and passes each line to
 * ReadLine. ReadLine picks out the line's first tag and hands the remaining text to AddLine, which
 * wraps it by pixel width. A press on the rows area follows a link row by loading its page;
 * presses elsewhere, drags, the wheel and Tick go to the shared PanelListScroll along with the
 * current row count.
 */
#include "ui/help_controller.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "core/sound_service.h"
#include "platform/file_lookup.h"
#include "ui/chat_text_measurer.h"
#include "ui/panel_line_cutter.h"

namespace ui {

namespace {

// Lines and texts shorter than this, such as a lone character, give no row.
constexpr std::size_t kShortest = 2;

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// The lines of a text file, whatever its line ends.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // A CR LF pair counts as one break, and a lone CR or LF counts as one break each; a break at
    // the very end of the text adds no empty last line.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace

bool HelpController::IsPageName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestName &&
         std::all_of(name.begin(), name.end(), IsNameCharacter);
}

void HelpController::Reset() {
  scroll_.ToTop();
  scroll_.ClearArrows();
  rawLines_.clear();
  rows_.clear();
}

std::vector<std::string> HelpController::ReadPage(const std::string& name) const {
  if (!IsPageName(name)) return {};
  const std::optional<std::filesystem::path> found =
      platform::FindFileCaseInsensitive(s_.folder / (name + kExtension));
  if (!found) return {};
  // A page that is a link to a file elsewhere is not read.
  std::error_code fileError;
  std::error_code folderError;
  const std::filesystem::path file = std::filesystem::weakly_canonical(*found, fileError);
  const std::filesystem::path folder = std::filesystem::weakly_canonical(s_.folder, folderError);
  // weakly_canonical resolves links and dot segments, so only a file lying directly in the
  // canonical help folder passes, not one in a subfolder or one reached through a link.
  if (fileError || folderError || file.parent_path() != folder) return {};
  const std::optional<std::string> text = platform::ReadWholeFile(file);
  return text ? SplitLines(*text) : std::vector<std::string>{};
}

void HelpController::LoadPage(const std::string& name) {
  Reset();
  rawLines_ = ReadPage(name);
  for (const std::string& line : rawLines_) ReadLine(line);
  // This redraws even when the page came out empty and AddLine never ran.
  scroll_.Invalidate();
}

void HelpController::ReadLine(const std::string& line) {
  if (line.size() < kShortest) return;
  const std::size_t open = line.find('<');
  const std::size_t close = line.find('>');
  // Only the first '<' and the first '>' count; a line without both, or with '>' first, gives no
  // row at all.
  if (open == std::string::npos || close == std::string::npos || close < open) return;
  const std::string tag = line.substr(open + 1, close - open - 1);
  std::string text = line.substr(0, open) + line.substr(close + 1);
  const bool emphasised = tag == "bold";
  const std::size_t blank = tag.find(' ');
  const std::string name = tag.substr(0, blank);
  const std::string value = blank == std::string::npos ? "" : tag.substr(blank + 1);
  // The link value is not checked here; ReadPage checks it as a page name when the link is
  // followed.
  std::string link = name == "link" ? value : "";
  const bool noIcon = value == "noicon";
  if (name == "newline") {
    rows_.push_back({});
    return;
  }
  if (name == "title") {
    AddLine(title_, "", true, noIcon);
    return;
  }
  // For "See <link combat> more" the text is "See  more", with both spaces kept, and the link is
  // "combat".
  AddLine(text, link, emphasised, noIcon);
}

void HelpController::AddLine(const std::string& text, const std::string& link, bool emphasised,
                             bool noIcon) {
  if (text.size() < kShortest) return;
  if (s_.measurer != nullptr && s_.measurer->BeginText()) {
    const std::vector<std::string> pieces = PanelLineCutter::Cut(
        text, [this](std::string_view piece) { return s_.measurer->TextWidth(piece); });
    // Every piece keeps the link and the emphasis, so a press on any wrapped row follows the link;
    // only the first piece of a non-link line gets a bullet.
    for (std::size_t i = 0; i < pieces.size(); ++i)
      rows_.push_back({pieces[i], link, emphasised, i == 0 && link.empty() && !noIcon});
    s_.measurer->EndText();
  }
  scroll_.Invalidate();
}

void HelpController::MouseDown(std::int32_t x, std::int32_t y, bool) {
  if (x >= kRowsLeft && x <= kRowsRight && y >= kRowsTop && y <= kRowsBottom) {
    const std::int32_t row = GetFirstLine() + (y - kRowsTop) / kRowHeight;
    if (row < Count() && !rows_[static_cast<std::size_t>(row)].link.empty()) {
      if (s_.sfx) s_.sfx->PlayEffectFull(kLinkSound);
      title_ = rows_[static_cast<std::size_t>(row)].text;
      // The row goes with the page it leads away from.
      const std::string target = rows_[static_cast<std::size_t>(row)].link;
      LoadPage(target);
    }
    return;
  }
  scroll_.Press(x, y, Count());
}

void HelpController::MouseMove(std::int32_t x, std::int32_t y) {
  DragThumb(y);
  scroll_.HoverArrows(x, y);
}

}  // namespace ui
