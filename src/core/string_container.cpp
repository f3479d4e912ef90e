#include "core/string_container.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/file_lookup.h"

namespace core {

namespace {

constexpr std::int32_t kCommonFile = 4;

// Calls take with where each line of text begins. Lines end at CR LF, LF or
// a lone CR; a break at the very end adds no empty line.
template <class Take>
void ForEachLineStart(std::string_view text, Take take) {
  if (!text.empty()) take(std::size_t{0});
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (i + 1 < text.size()) take(i + 1);
  }
}

// Counted first, so that the list is made in its final size.
std::vector<std::size_t> LineStarts(std::string_view text) {
  std::size_t count = 0;
  ForEachLineStart(text, [&count](std::size_t) { ++count; });
  std::vector<std::size_t> starts;
  starts.reserve(count);
  ForEachLineStart(text, [&starts](std::size_t start) { starts.push_back(start); });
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
