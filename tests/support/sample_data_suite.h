#pragma once

#include <gtest/gtest.h>

#include "support/sample_data_copy.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace test_support {

// Tests over the sample data set, copied once per suite into a temporary
// folder; each test runs with that folder as its working folder, as the
// client reads its data files.
class SampleDataSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder();
    CopySampleDataSet(folder_->Path());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static inline TempFolder* folder_ = nullptr;
  WorkingDirectory inside_{folder_->Path()};
};

}  // namespace test_support
