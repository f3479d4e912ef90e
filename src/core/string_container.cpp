#include "core/string_container.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/file_lookup.h"

namespace core {

namespace {

constexpr std::int32_t kCommonFile = 4;

// Lines end at CR LF, LF or a lone CR; a break at the very end adds no empty
// line. Counted first, so that the list of starts is made in its final size.
std::vector<std::size_t> LineStarts(std::string_view text) {
  const auto nextLine = [text](std::size_t start) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) return text.size();
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    return end + 1;
  };
  std::size_t count = 0;
  for (std::size_t start = 0; start < text.size(); start = nextLine(start)) ++count;
  std::vector<std::size_t> starts;
  starts.reserve(count);
  for (std::size_t start = 0; start < text.size(); start = nextLine(start)) starts.push_back(start);
  return starts;
}

}  // namespace

StringContainer::StringContainer(const FileController& files, std::int32_t language)
    : files_(files), language_(language) {}

void StringContainer::ReadList(TextList& list, std::int32_t dataFile) {
  // A file that has gone since the start-up check leaves the list empty.
  std::optional<std::string> bytes = platform::ReadWholeFile(files_.DataFilePath(dataFile));
  list.bytes = bytes ? std::move(*bytes) : std::string();
  list.lineStarts = LineStarts(list.bytes);
  list.read = true;
}

std::string_view StringContainer::LineOf(TextList& list, std::int32_t dataFile,
                                         std::int64_t index) {
  if (!list.read) ReadList(list, dataFile);
  if (index < 0 || index >= static_cast<std::int64_t>(list.lineStarts.size())) return {};
  const auto line = static_cast<std::size_t>(index);
  const std::size_t start = list.lineStarts[line];
  std::size_t end =
      line + 1 < list.lineStarts.size() ? list.lineStarts[line + 1] : list.bytes.size();
  // What ends a line is its break: a line itself holds no CR and no LF.
  if (end > start && list.bytes[end - 1] == '\n') --end;
  if (end > start && list.bytes[end - 1] == '\r') --end;
  return std::string_view(list.bytes).substr(start, end - start);
}

std::string StringContainer::GetPairedText(std::int32_t n, bool second) {
  const std::int64_t index = 2 * static_cast<std::int64_t>(n) - (second ? 1 : 2);
  return std::string(LineOf(paired_, PairedFile(), index));
}

std::string StringContainer::GetText(std::int32_t n) {
  return std::string(LineOf(texts_, TextFile(), static_cast<std::int64_t>(n) - 1));
}

std::string StringContainer::GetCommonText(std::int32_t n) {
  return std::string(LineOf(common_, kCommonFile, static_cast<std::int64_t>(n) - 1));
}

void StringContainer::SetLanguage(std::int32_t language) {
  language_ = language;
  if (paired_.read) ReadList(paired_, PairedFile());
  if (texts_.read) ReadList(texts_, TextFile());
}

}  // namespace core
