// The surface caches in the render loop's schedule, over the sample data
// set's graphics modules: a map's graphics, asked for by each drawn frame,
// are all loaded within two seconds of render ticks.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_loops.h"
#include "graphics/cache_schedule.h"
#include "graphics/gfx_controller.h"
#include "sampledata/map_writer.h"
#include "support/graphics_stack.h"
#include "support/sample_data_suite.h"
#include "support/sample_map_graphics.h"

namespace graphics {
namespace {

class CacheLoopTest : public test_support::SampleDataSuite {
 protected:
  // Asks the graphic's cache for it, as a drawer does; true when it is loaded.
  bool Request(const test_support::CachedGraphic& g) {
    const auto n = static_cast<std::uint16_t>(g.graphic);
    switch (g.kind.file) {
      case TileGraphics::kKind.file:
        return gfx_.Tiles().Request(n) && gfx_.Tiles().Get(n);
      case ObjectGraphics::kKind.file:
        return gfx_.Objects().Request(n) && gfx_.Objects().Get(n);
      case MaskGraphics::kKind.file:
        return gfx_.Masks().Request(n) && gfx_.Masks().Get(n);
      case WallGraphics::kKind.file:
        return gfx_.Walls().Request(n) && gfx_.Walls().Get(n);
      case TopGraphics::kKind.file:
        return gfx_.Tops().Request(n) && gfx_.Tops().Get(n);
      case BlendGraphics::kKind.file:
        return gfx_.Blends().Request(n) && gfx_.Blends().Get(n);
      default:
        ADD_FAILURE() << "no cache for file " << g.kind.file;
        return false;
    }
  }

  // Runs render ticks whose frames draw the map's graphics and age the
  // caches; the graphics not loaded at the end.
  std::vector<int> NotLoadedAfter(int ticks, bool debug) {
    const std::vector<test_support::CachedGraphic> graphics =
        test_support::SampleMapGraphics(sampledata::SampleMaps().front().second);
    core::LoopWork work;
    CacheSchedule::AddTo(work, gfx_);
    work.moduleTick = [this] { stack_.modules.Tick(); };
    work.render = [&] {
      for (const test_support::CachedGraphic& g : graphics) Request(g);
      gfx_.Tiles().AgeEntries();
      gfx_.Walls().AgeEntries();
      gfx_.Objects().AgeEntries();
      gfx_.Masks().AgeEntries();
      gfx_.Tops().AgeEntries();
      gfx_.Blends().AgeEntries();
    };
    core::GameLoops loops(std::move(work), nullptr, nullptr, debug);
    for (int i = 0; i < ticks; ++i) loops.RenderTick();
    std::vector<int> missing;
    for (const test_support::CachedGraphic& g : graphics)
      if (!Request(g)) missing.push_back(g.kind.file * 1000 + g.graphic);
    return missing;
  }

  test_support::GraphicsStack stack_{"."};
  GfxController& gfx_ = stack_.gfx;
};

TEST_F(CacheLoopTest, EveryGraphicOfTheHarbourIsLoadedAfterTwoHundredRenderTicks) {
  EXPECT_EQ(NotLoadedAfter(200, false), std::vector<int>{});
  EXPECT_GT(gfx_.Walls().Entries().size(), 4u);
}

TEST_F(CacheLoopTest, WithDebugOnTheRenderLoopLoadsNothing) {
  const std::vector<int> missing = NotLoadedAfter(200, true);
  EXPECT_EQ(missing.size(),
            test_support::SampleMapGraphics(sampledata::SampleMaps().front().second).size());
}

}  // namespace
}  // namespace graphics
