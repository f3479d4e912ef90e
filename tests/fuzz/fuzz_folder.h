#pragma once

#include "support/temp_folder.h"

namespace fuzz {

// The folder of the files a fuzz target has the client read, removed when
// the fuzzer exits; the working folder, where libFuzzer keeps what it
// finds, stays as it is.
inline const test_support::TempFolder& Folder() {
  static const test_support::TempFolder folder;
  return folder;
}

}  // namespace fuzz
