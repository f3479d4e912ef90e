/*
 * Serves numbered text lines from three data files, each read on first use into a TextList that
 * pairs a TextLines index with a read flag. The public getters turn their 1-based number into a
 * 0-based line index and go through LineOf, which reads the list first when needed. SetLanguage
 * rereads only the language-dependent lists that have already been read.
 */
#include "core/string_container.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/file_lookup.h"

namespace core {

namespace {

constexpr std::int32_t kCommonFile = 4;

}  // namespace

StringContainer::StringContainer(const FileController& files, std::int32_t language)
    : files_(files), language_(language) {}

void StringContainer::ReadList(TextList& list, std::int32_t dataFile) {
  // A file that has gone since the start-up check leaves the list empty.
  std::optional<std::string> bytes = platform::ReadWholeFile(files_.DataFilePath(dataFile));
  // A missing file still marks the list as read, so it is not looked up again on every call.
  list.lines = TextLines(bytes ? std::move(*bytes) : std::string());
  list.read = true;
}

std::string_view StringContainer::LineOf(TextList& list, std::int32_t dataFile,
                                         std::int64_t index) {
  if (!list.read) ReadList(list, dataFile);
  // An index below zero comes from n of 0 or less (a paired caption with n 0 gives -2), and it
  // yields an empty text.
  if (index < 0) return {};
  return list.lines.Line(static_cast<std::size_t>(index));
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
  // A list not read yet stays unread; its first use then reads the new language's file through
  // PairedFile or TextFile.
  if (paired_.read) ReadList(paired_, PairedFile());
  if (texts_.read) ReadList(texts_, TextFile());
}

}  // namespace core
