#include "core/string_container.h"

#include <optional>
#include <string_view>

#include "platform/file_lookup.h"

namespace core {

namespace {

constexpr std::int32_t kCommonFile = 4;

// Lines end at CR LF, LF or a lone CR; a break at the very end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.emplace_back(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    start = end;
  }
  return lines;
}

}  // namespace

StringContainer::StringContainer(const FileController& files, std::int32_t language)
    : files_(files), language_(language) {}

void StringContainer::ReadList(TextList& list, std::int32_t dataFile) {
  // A file that has gone since the start-up check leaves the list empty.
  const std::optional<std::string> bytes = platform::ReadWholeFile(files_.DataFilePath(dataFile));
  list.lines = bytes ? SplitLines(*bytes) : std::vector<std::string>{};
  list.read = true;
}

const std::string& StringContainer::LineOf(TextList& list, std::int32_t dataFile,
                                           std::int64_t index) {
  static const std::string kEmpty;
  if (!list.read) ReadList(list, dataFile);
  if (index < 0 || index >= static_cast<std::int64_t>(list.lines.size())) return kEmpty;
  return list.lines[static_cast<std::size_t>(index)];
}

std::string StringContainer::GetPairedText(std::int32_t n, bool second) {
  const std::int64_t index = 2 * static_cast<std::int64_t>(n) - (second ? 1 : 2);
  return LineOf(paired_, PairedFile(), index);
}

std::string StringContainer::GetText(std::int32_t n) {
  return LineOf(texts_, TextFile(), static_cast<std::int64_t>(n) - 1);
}

std::string StringContainer::GetCommonText(std::int32_t n) {
  return LineOf(common_, kCommonFile, static_cast<std::int64_t>(n) - 1);
}

void StringContainer::SetLanguage(std::int32_t language) {
  language_ = language;
  if (paired_.read) ReadList(paired_, PairedFile());
  if (texts_.read) ReadList(texts_, TextFile());
}

}  // namespace core
