#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/file_controller.h"
#include "core/text_lines.h"

namespace core {

// The client's texts by number, in the language of the LANGUAGE setting
// (0 english, 1 dutch, 2 swedish, 3 portuguese). Each of the three lists is a
// plain text file of Windows-1252 lines, read on its first use:
//   paired entries  data file 2 × language + 5; entry n is line 2n − 1 (the
//                   caption) and line 2n (the message)
//   texts           data file 2 × language + 6; text n is line n
//   common texts    data file 4, the same in every language; text n is line n
// A number outside its list, or a list whose file is missing, gives an empty text.
class StringContainer {
 public:
  StringContainer(const FileController& files, std::int32_t language);

  // The caption of entry n, or its message when second is set.
  std::string GetPairedText(std::int32_t n, bool second);
  std::string GetText(std::int32_t n);
  std::string GetCommonText(std::int32_t n);

  // Lists already read are read again from the new language's files; the
  // common texts stay as they are.
  void SetLanguage(std::int32_t language);

 private:
  // A list holds its file's bytes once, with a small index of its lines: a
  // file of any size and any lines is held in about its own size.
  struct TextList {
    TextLines lines;
    bool read = false;
  };

  void ReadList(TextList& list, std::int32_t dataFile);
  // Line index (from 0) of list, read first when it has not been.
  std::string_view LineOf(TextList& list, std::int32_t dataFile, std::int64_t index);
  std::int32_t PairedFile() const { return 2 * language_ + 5; }
  std::int32_t TextFile() const { return 2 * language_ + 6; }

  const FileController& files_;
  TextList paired_;
  TextList texts_;
  TextList common_;
  std::int32_t language_;
};

}  // namespace core
