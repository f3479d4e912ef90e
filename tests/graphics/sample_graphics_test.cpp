// The graphics loaders over the sample data set: every bitmap a loader asks
// for must be there, through the module store and the bitmap copier, from
// the client's own graphics files and from the sample theme's.
#include <gtest/gtest.h>

#include <string>

#include "core/config.h"
#include "core/file_controller.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "platform/random_source.h"
#include "sampledata/character_pictures.h"
#include "sampledata/graphics_writer.h"
#include "sampledata/sample_data_set.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"
#include "themes/file_themes.h"

namespace graphics {
namespace {

class SampleGraphicsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new test_support::TempFolder();
    sampledata::WriteSampleDataSet(folder_->Path());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  // Loads every sample bitmap by the load recipe; the pairs that failed.
  std::string MissingPairs(GfxVault& vault, GfxTransfers& transfers) {
    std::string missing;
    for (const sampledata::SampleBitmap& b : sampledata::SampleBitmaps()) {
      const ModuleHandle module = vault.GetModule(b.file);
      platform::Surface surface;
      bool loaded = transfers.LoadBitmap(module.get(), b.resource) &&
                    transfers.CreateSurface(surface, transfers.Width(), transfers.Height()) &&
                    transfers.BeginDraw(surface);
      if (loaded) {
        loaded = transfers.Draw(surface);
        transfers.EndDraw(surface);
      }
      // A placeholder's corner is white; a character picture's and a
      // tile cursor's are the key.
      const bool blankCorner = surface.GetPixel(0, 0) == 0 &&
                               !sampledata::CharacterPicture(b.file, b.resource) &&
                               !sampledata::DrawnOnKey(b.file, b.resource);
      if (!loaded || surface.Width() != b.width || surface.Height() != b.height || blankCorner)
        missing += " (" + std::to_string(b.file) + ", " + std::to_string(b.resource) + ")";
    }
    return missing;
  }

  static test_support::TempFolder* folder_;
  test_support::WorkingDirectory inside_{folder_->Path()};
  platform::SeededRandom random_{1};
  core::FileController files_{random_};
  core::Config config_{core::Config::Mode::Client, "."};
};

test_support::TempFolder* SampleGraphicsTest::folder_ = nullptr;

TEST_F(SampleGraphicsTest, EveryBitmapTheLoadersAskForIsInTheSampleSet) {
  for (const bool block : {false, true}) {
    SCOPED_TRACE(block ? "block transfer" : "canvas");
    config_.SetBlockTransfer(block);
    GfxVault vault(config_, files_);
    GfxTransfers transfers(config_);
    EXPECT_EQ(MissingPairs(vault, transfers), "");

    // As start-up does: the settings' theme replaces files 1 and 2.
    themes::FileThemes theme("./gfx/themes/", 0, 3);
    ASSERT_TRUE(theme.Load(config_.GetThemeFile())) << theme.GetErrorText();
    vault.SetPath(1, theme.GetModule1Path());
    vault.SetPath(2, theme.GetModule2Path());
    vault.UnloadAll();
    EXPECT_EQ(vault.ModulePath(1), theme.GetModule1Path());
    EXPECT_EQ(MissingPairs(vault, transfers), "");
  }
}

}  // namespace
}  // namespace graphics
