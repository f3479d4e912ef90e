// The sample set's NPC pictures through the client's own NPC image cache:
// every sample NPC's graphic loads in three calls at its frame size, and its
// mirrored strips hold its frames flipped.
#include <gtest/gtest.h>

#include "graphics/npc_graphics.h"
#include "graphics/npc_metrics.h"
#include "sampledata/npc_pictures.h"
#include "sampledata/table_writer.h"
#include "support/graphics_stack.h"
#include "support/sample_data_suite.h"

namespace graphics {
namespace {

class SampleNpcGraphicsTest : public test_support::SampleDataSuite {
 protected:
  test_support::GraphicsStack stack_{"."};
  NpcGraphics& cache_ = stack_.gfx.Npcs();
};

TEST_F(SampleNpcGraphicsTest, EverySampleNpcLoadsInThreeCalls) {
  for (const world::NpcValue& npc : sampledata::SampleNpcs()) {
    cache_.Request(npc.graphic);
    for (int call = 0; call < 3; ++call) cache_.LoadNext();
    const NpcWrapper* entry = cache_.Get(npc.graphic);
    ASSERT_NE(entry, nullptr) << npc.name;
    const platform::Size size = sampledata::NpcFrameSize(npc.graphic);
    EXPECT_EQ(cache_.FrameSize(npc.graphic).width, size.width) << npc.name;
    EXPECT_EQ(cache_.FrameSize(npc.graphic).height, size.height) << npc.name;
    const NpcResource& r = *entry->resource;
    // The white mark on the front frames' left edge is on the right when mirrored.
    const int y = size.height / 4 + 1;
    for (int n = 0; n < NpcResource::kFrames; ++n) {
      if (n == 1 && !NpcMetrics::HasSecondStanding(npc.graphic)) continue;
      const int left = n * size.width;
      EXPECT_EQ(r.Surface(NpcResource::kFront).GetPixel(left, y), 0xFFFFFFu) << npc.name << n;
      EXPECT_EQ(r.Surface(NpcResource::kFrontMirrored).GetPixel(left + size.width - 1, y),
                0xFFFFFFu)
          << npc.name << n;
      EXPECT_EQ(r.Surface(NpcResource::kFrontMirrored).GetPixel(left, y), 0u) << npc.name << n;
    }
  }
  EXPECT_EQ(cache_.Pending(), 0);
}

}  // namespace
}  // namespace graphics
