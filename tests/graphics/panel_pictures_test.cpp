// The bottom panel's picture of each tab, loaded over the sample data set
// into the interface's panel surface.
#include <gtest/gtest.h>

#include <string>

#include "graphics/gfx_controller.h"
#include "support/graphics_stack.h"
#include "support/sample_data_suite.h"

namespace graphics {
namespace {

// gfx_ refers to the controller inside stack_, so it must be declared after it.
class PanelPicturesTest : public test_support::SampleDataSuite {
 protected:
  test_support::GraphicsStack stack_{"."};
  GfxController& gfx_ = stack_.gfx;
};

// Each LoadPanelN must leave the panel surface byte for byte equal to resource N of the second
// game file loaded on its own. It must also differ from what the previous load left, so a load
// that changes nothing fails.
TEST_F(PanelPicturesTest, EachLoadPutsItsPictureIntoThePanel) {
  struct Load {
    void (*load)(GfxController&);
    int resource;
  };
  const Load loads[] = {
      {[](GfxController& g) { g.LoadPanel128(); }, 128},
      {[](GfxController& g) { g.LoadPanel134(); }, 134},
      {[](GfxController& g) { g.LoadPanel136(); }, 136},
      {[](GfxController& g) { g.LoadPanel142(); }, 142},
      {[](GfxController& g) { g.LoadPanel144(); }, 144},
      {[](GfxController& g) { g.LoadPanel147(); }, 147},
      {[](GfxController& g) { g.LoadPanel148(); }, 148},
      {[](GfxController& g) { g.LoadPanel162(); }, 162},
      {[](GfxController& g) { g.LoadPanel163(); }, 163},
  };
  // Without the game screen's objects nothing is loaded, and nothing breaks.
  gfx_.LoadPanel136();
  // Creates the interface whose panel surface the loads write into; the LoadPanel136 call above
  // ran before it existed.
  gfx_.CreateGameGraphics();
  const platform::Surface& panel = gfx_.Interface()->Surface(InterfaceGraphics::kPanel);
  const ModuleHandle module = stack_.modules.GetModule(GfxController::kGameFile2);
  ASSERT_TRUE(module);
  // Starts empty, so the first load only has to produce a non-empty picture.
  std::string previous;
  for (const Load& load : loads) {
    SCOPED_TRACE(load.resource);
    load.load(gfx_);
    platform::Surface expected(panel.Width(), panel.Height());
    ASSERT_TRUE(stack_.transfers.LoadInto(expected, module.get(), load.resource));
    EXPECT_EQ(panel.BmpBytes(), expected.BmpBytes());
    EXPECT_NE(panel.BmpBytes(), previous);
    previous = panel.BmpBytes();
  }
}

}  // namespace
}  // namespace graphics
