/*
 * Checks GfxTransfers, which loads a bitmap resource from a module and draws it into a target
 * surface through BeginDraw, Draw or DrawAt, and EndDraw, with an optional clip and an optional
 * colour key. The config's block-transfer setting chooses between a canvas path and a
 * block-transfer path, and most checks run through both. The expected pixels are built
 * independently, pixel by pixel or by direct copies, and compared with what the transfers object
 * drew. One fixture owns the temp folder, the config and a single GfxTransfers, so anything a test
 * loads, keys or frees carries into its next step.
 */
#include "graphics/gfx_transfers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "support/temp_folder.h"
#include "support/test_pictures.h"
#include "support/toolchain_module.h"

namespace graphics {
namespace {

using modulekit::DibCoding;
using modulekit::DibFormat;
using platform::Pixel;
using platform::Surface;
using testpictures::Colours;
using testpictures::Picture;
using testpictures::SamePixels;

// One bitmap of every kind a graphics module can hold, by resource id.
struct Kind {
  // Resource id the encoded bitmap is stored under in both modules; the loop below loads by this
  // id.
  std::uint32_t id;
  const char* name;
  // The source pixels, which the encoded bitmap must decode back to exactly by both load paths.
  Surface picture;
  // From the initialisers in the list: bit depth, then the coding, the top-down flag and the
  // bitfield masks, with the trailing parts left to their defaults.
  DibFormat format;
};

// Built anew on each call. The same list is used first to write both modules and then to check
// every entry loaded from them.
std::vector<Kind> EveryKind() {
  return {
      {101, "1 bit", Picture(13, 5, Colours(2)), {1}},
      {102, "4 bits", Picture(7, 6, Colours(11)), {4}},
      {103, "8 bits", Picture(31, 17, Colours(200)), {8}},
      {104, "8 bits top-down", Picture(9, 4, Colours(60)), {8, DibCoding::Rgb, true}},
      {105, "16 bits 5-5-5", Picture(7, 5, Colours(30, 5, 5, 5)), {16}},
      {106,
       "16 bits 5-6-5",
       Picture(7, 5, Colours(30, 5, 6, 5)),
       {16, DibCoding::Bitfields, false, {0xF800, 0x07E0, 0x001F}}},
      {1107, "24 bits, odd width", Picture(7, 5, Colours(40)), {24}},
      {108, "32 bits", Picture(6, 3, Colours(40)), {32}},
      {109, "run-length 4 bits", Picture(27, 7, Colours(13)), {4, DibCoding::RunLength}},
      {110, "run-length 8 bits", Picture(29, 7, Colours(60)), {8, DibCoding::RunLength}},
  };
}

// A fresh fixture is constructed for each TEST_F, so the colour key and any loaded bitmap start
// anew in every test.
class GfxTransfersTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so folder_ exists before config_ reads its path,
  // and config_ exists before transfers_ is given it. The later tests change config_ through this
  // same object and expect transfers_ to see the change.
  GfxTransfersTest() : config_(core::Config::Mode::Client, folder_.Path()), transfers_(config_) {}

  // The load recipe: the bitmap into a surface of its size, drawn at 0, 0.
  Surface LoadIntoNewSurface(const platform::ResourceModule* module, std::int64_t id) {
    // Returned as it is, default-constructed, when the load fails, so the caller's pixel
    // comparison fails instead of passing on stale data.
    Surface surface;
    if (!transfers_.LoadBitmap(module, id)) return surface;
    // Sized from the just-loaded bitmap, so a Draw at 0, 0 covers the whole surface.
    transfers_.CreateSurface(surface, transfers_.Width(), transfers_.Height());
    // Draw and EndDraw run only when the surface opened. Draw's result is not checked here; a
    // failed draw shows up in the caller's pixel comparison.
    if (transfers_.BeginDraw(surface)) {
      transfers_.Draw(surface);
      transfers_.EndDraw(surface);
    }
    return surface;
  }

  test_support::TempFolder folder_;
  core::Config config_;
  // Declared after config_, which it is constructed from.
  GfxTransfers transfers_;
};

TEST_F(GfxTransfersTest, EveryKindOfBitmapLoadsPixelForPixelByBothPaths) {
  modulekit::ResourceModuleWriter writer;
  std::vector<test_support::ToolchainBitmap> toolchainBitmaps;
  for (const Kind& k : EveryKind()) {
    // Our writer gets each picture encoded with modulekit's DIB encoder, while the same picture
    // and format go to the toolchain build below.
    writer.AddBitmap(k.id, modulekit::EncodeDib(k.picture, k.format));
    toolchainBitmaps.push_back({k.id, k.picture, k.format});
  }
  const std::filesystem::path linked = folder_.Path() / "linked.qgf";
  // The toolchain build reports an error as text, so an empty string means the linked module was
  // written.
  ASSERT_EQ(test_support::BuildToolchainModule(linked, toolchainBitmaps), "");
  const auto ours = platform::ResourceModule::FromBytes(writer.Build());
  const auto theirs = platform::ResourceModule::Load(linked);
  ASSERT_NE(ours, nullptr);
  ASSERT_NE(theirs, nullptr);

  // The setting is changed between loads; the block-transfer test further down shows it is read at
  // each BeginDraw.
  for (const bool block : {false, true}) {
    config_.SetBlockTransfer(block);
    for (const platform::ResourceModule* module : {ours.get(), theirs.get()}) {
      for (const Kind& k : EveryKind()) {
        SCOPED_TRACE(std::string(k.name) + (block ? ", block transfer" : ", canvas") +
                     (module == ours.get() ? ", our writer" : ", toolchain"));
        const Surface surface = LoadIntoNewSurface(module, k.id);
        // Width and Height still report the loaded bitmap's size after EndDraw.
        EXPECT_EQ(transfers_.Width(), k.picture.Width());
        EXPECT_EQ(transfers_.Height(), k.picture.Height());
        EXPECT_TRUE(SamePixels(k.picture, surface));
      }
    }
  }
}

// A target of 9x7 in one colour, and a 4x3 bitmap with two pixels of the
// colour 0x102030 that is made transparent.
constexpr Pixel kBackground = 0x445566;
// The colour key used below, as a Pixel with red in the high byte, so red is 0x10, green 0x20 and
// blue 0x30.
constexpr Pixel kTransparent = 0x102030;

// A 4x3 picture with two of its pixels, at 1,0 and 2,2, overwritten by kTransparent.
Surface CompositeBitmap() {
  Surface s = Picture(4, 3, Colours(12));
  s.SetPixel(1, 0, kTransparent);
  s.SetPixel(2, 2, kTransparent);
  return s;
}

// A module that holds the bitmap as resource 7, 24 bits a pixel.
std::unique_ptr<platform::ResourceModule> ModuleWith(const Surface& bitmap) {
  // Resource id 7 at 24 bits, the same id and depth every composite test loads.
  modulekit::ResourceModuleWriter writer;
  writer.AddBitmap(7, modulekit::EncodeDib(bitmap, {24}));
  return platform::ResourceModule::FromBytes(writer.Build());
}

// What a keyed draw at x, y must leave, worked out pixel by pixel.
Surface ExpectedComposite(const Surface& bitmap, int x, int y, bool keyed) {
  // Sized to match the 9x7 targets the tests draw into.
  Surface expected(9, 7);
  expected.Clear(kBackground);
  for (int row = 0; row < bitmap.Height(); ++row)
    for (int col = 0; col < bitmap.Width(); ++col) {
      const Pixel p = bitmap.GetPixel(col, row);
      // Unkeyed, every pixel is copied, the two 0x102030 ones included. Pixels falling off the 9x7
      // surface are passed to Surface::SetPixel as they are, and the expected picture depends on
      // it leaving them out.
      if (!keyed || p != kTransparent) expected.SetPixel(x + col, y + row, p);
    }
  return expected;
}

// For the 4x3 bitmap on the 9x7 target: 3,2 lies wholly inside; 5,4 fills cols 5 to 8 and rows 4
// to 6, exactly to the bottom-right corner; -2,-1 and 7,6 are cut by an edge; -4,0, 9,7 and 20,-30
// lie wholly off it. DrawAt is expected to report success for all of them.
TEST_F(GfxTransfersTest, DrawingAtAnOffsetClipsAndLeavesOutTheTransparentColour) {
  const Surface bitmap = CompositeBitmap();
  const auto module = ModuleWith(bitmap);
  const struct {
    int x, y;
  } offsets[] = {{0, 0}, {3, 2}, {5, 4}, {-2, -1}, {7, 6}, {-4, 0}, {9, 7}, {20, -30}};
  // keyed is the outermost loop with false first, so every unkeyed case runs before any colour key
  // has been set on the shared transfers_ object.
  for (const bool keyed : {false, true})
    for (const auto& o : offsets)
      for (const bool block : {false, true}) {
        SCOPED_TRACE(std::to_string(o.x) + "," + std::to_string(o.y) + (keyed ? " keyed" : "") +
                     (block ? " block" : " canvas"));
        // Set before BeginDraw, which is where the path is chosen.
        config_.SetBlockTransfer(block);
        Surface target(9, 7);
        target.Clear(kBackground);
        // Loaded afresh for every case.
        ASSERT_TRUE(transfers_.LoadBitmap(module.get(), 7));
        // SetTransparentColour takes the colour with red in the low byte, so 0x302010 here names
        // the same colour as kTransparent's 0x102030.
        if (keyed) transfers_.SetTransparentColour(0x302010);  // red in the low byte
        ASSERT_TRUE(transfers_.BeginDraw(target));
        EXPECT_TRUE(transfers_.DrawAt(target, o.x, o.y));
        transfers_.EndDraw(target);
        EXPECT_TRUE(SamePixels(ExpectedComposite(bitmap, o.x, o.y, keyed), target));
      }
}

// A clipped draw leaves inside the clip what the unclipped one leaves, and
// outside it nothing.
TEST_F(GfxTransfersTest, DrawingWithAClipDrawsOnlyInsideIt) {
  // Same module as ModuleWith builds, written inline.
  const Surface bitmap = CompositeBitmap();
  modulekit::ResourceModuleWriter writer;
  writer.AddBitmap(7, modulekit::EncodeDib(bitmap, {24}));
  const auto module = platform::ResourceModule::FromBytes(writer.Build());
  // Rects read left, top, right, bottom, as in the trace below. The cases are: part of the target;
  // exactly the target; wider than it on every side; and one whose left equals its right.
  const platform::Rect clips[] = {{2, 1, 6, 5}, {0, 0, 9, 7}, {-3, -3, 20, 20}, {4, 4, 4, 6}};
  for (const platform::Rect& clip : clips)
    for (const int x : {-2, 1, 4, 7}) {
      SCOPED_TRACE(std::to_string(clip.left) + "," + std::to_string(clip.top) + " to " +
                   std::to_string(clip.right) + "," + std::to_string(clip.bottom) + " at " +
                   std::to_string(x));
      Surface target(9, 7);
      target.Clear(kBackground);
      ASSERT_TRUE(transfers_.LoadBitmap(module.get(), 7));
      // The key is always set, so the reference below is the keyed composite.
      transfers_.SetTransparentColour(0x302010);
      ASSERT_TRUE(transfers_.BeginDraw(target));
      EXPECT_TRUE(transfers_.DrawAt(target, x, 2, clip));
      transfers_.EndDraw(target);
      // The unclipped result, against which only the pixels inside the clip are compared.
      const Surface whole = ExpectedComposite(bitmap, x, 2, true);
      // Every target pixel is checked, so a draw leaking outside the clip is caught. ASSERT stops
      // at the first wrong pixel and prints its coordinates.
      for (int py = 0; py < 7; ++py)
        for (int px = 0; px < 9; ++px)
          ASSERT_EQ(target.GetPixel(px, py),
                    clip.Contains({px, py}) ? whole.GetPixel(px, py) : kBackground)
              << px << "," << py;
    }
}

// Picking also sets the colour key: the draw below is expected to match the keyed composite.
TEST_F(GfxTransfersTest, PickTransparentColourReadsUpToTheBitmapsEdge) {
  const Surface bitmap = CompositeBitmap();
  const auto module = ModuleWith(bitmap);
  ASSERT_TRUE(transfers_.LoadBitmap(module.get(), 7));

  // 1,0 is one of the two kTransparent pixels, so its channels come out as 0x10, 0x20 and 0x30.
  transfers_.PickTransparentColour(1, 0);
  EXPECT_EQ(transfers_.PickedRed(), 0x10);
  EXPECT_EQ(transfers_.PickedGreen(), 0x20);
  EXPECT_EQ(transfers_.PickedBlue(), 0x30);
  Surface target(9, 7);
  target.Clear(kBackground);
  ASSERT_TRUE(transfers_.BeginDraw(target));
  // DrawAt's result is not checked here; the pixel comparison below covers it.
  transfers_.DrawAt(target, 2, 2);
  transfers_.EndDraw(target);
  EXPECT_TRUE(SamePixels(ExpectedComposite(bitmap, 2, 2, true), target));

  // Beyond the bitmap: nothing is picked.
  transfers_.PickTransparentColour(5, 0);
  // The bitmap is 4x3, so x 5 and y 4 both lie beyond it.
  transfers_.PickTransparentColour(0, 4);
  // Red still holds 0x10 from the pick at 1,0, so neither pick above changed the picked colour.
  EXPECT_EQ(transfers_.PickedRed(), 0x10);
  // Just past its edge the point is still read, and reads as the invalid
  // colour of the platform: white.
  transfers_.PickTransparentColour(4, 1);
  // x 4 equals the bitmap's width, one past its last column 3; y 1 is within its three rows.
  EXPECT_EQ(transfers_.PickedRed(), 0xFF);
  EXPECT_EQ(transfers_.PickedGreen(), 0xFF);
  EXPECT_EQ(transfers_.PickedBlue(), 0xFF);
}

// LoadInto and LoadAsSurface load, draw and release in one call, leaving the transfers object with
// no bitmap loaded.
TEST_F(GfxTransfersTest, LoadIntoAndLoadAsSurfacePutTheBitmapInTheSurfaceAndKeepNothingLoaded) {
  const Surface bitmap = CompositeBitmap();
  const int w = bitmap.Width();
  const int h = bitmap.Height();
  const auto module = ModuleWith(bitmap);
  // What a surface of that size holds after the load: the bitmap over its
  // top-left corner, the rest as it was.
  const auto expected = [&](int width, int height) {
    // The reference surface for a target of the given size.
    Surface s(width, height);
    s.Clear(kBackground);
    // Copies only the part that fits: for a 2x2 target, the top-left 2x2 of the 4x3 bitmap.
    s.BltFast(0, 0, bitmap, {0, 0, std::min(w, width), std::min(h, height)});
    return s;
  };
  // The sizes are: exact; 3 wider and 2 taller, leaving background on the right and at the bottom;
  // and 2 narrower and 1 shorter, cutting the bitmap to 2x2.
  for (const platform::Size size : {platform::Size{w, h}, {w + 3, h + 2}, {w - 2, h - 1}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Surface target(size.width, size.height);
    target.Clear(kBackground);
    // The generation must change, marking the surface as modified by the load.
    const std::uint64_t before = target.Generation();
    ASSERT_TRUE(transfers_.LoadInto(target, module.get(), 7));
    EXPECT_TRUE(SamePixels(expected(size.width, size.height), target));
    EXPECT_NE(target.Generation(), before);
    // The last bitmap's size stays readable even though nothing is loaded any more.
    EXPECT_EQ(transfers_.Width(), w);
    EXPECT_EQ(transfers_.Height(), h);
    EXPECT_FALSE(transfers_.IsLoaded());
    Surface other(w, h);
    // Opening fails since no bitmap remains loaded.
    EXPECT_FALSE(transfers_.BeginDraw(other));
  }
  // Surfaces loaded one after another each keep their own pixels.
  Surface first(w, h);
  Surface second(w, h);
  ASSERT_TRUE(transfers_.LoadInto(first, module.get(), 7));
  ASSERT_TRUE(transfers_.LoadInto(second, module.get(), 7));
  // Clearing the second surface after both loads must not touch the first, so they do not share
  // pixels.
  second.Clear(kBackground);
  EXPECT_TRUE(SamePixels(bitmap, first));
  // A bitmap that cannot be had leaves the surface as it was.
  EXPECT_FALSE(transfers_.LoadInto(first, module.get(), 70));
  EXPECT_TRUE(SamePixels(bitmap, first));

  // Taken whole, the surface gets the bitmap's size too.
  Surface whole(w + 5, h + 5);
  // whole starts 5 larger each way than the bitmap.
  ASSERT_TRUE(transfers_.LoadAsSurface(whole, module.get(), 7));
  EXPECT_TRUE(SamePixels(bitmap, whole));
  EXPECT_FALSE(transfers_.IsLoaded());
  // A failed whole load also leaves the surface's pixels as they were.
  EXPECT_FALSE(transfers_.LoadAsSurface(whole, module.get(), 70));
  EXPECT_TRUE(SamePixels(bitmap, whole));
}

// FreeBitmap drops the loaded bitmap; a later load of the same id must work just as the first one
// did.
TEST_F(GfxTransfersTest, AFreedBitmapIsNoLongerLoadedAndTheNextLoadDrawsAsBefore) {
  const Surface bitmap = CompositeBitmap();
  const auto module = ModuleWith(bitmap);
  ASSERT_TRUE(transfers_.LoadBitmap(module.get(), 7));
  // Frees the bitmap loaded on the line above.
  transfers_.FreeBitmap();
  EXPECT_FALSE(transfers_.IsLoaded());
  // The size of the bitmap, so Draw at 0, 0 covers all of it. No key is set in this fixture, so
  // the two 0x102030 pixels are drawn as they are.
  Surface target(bitmap.Width(), bitmap.Height());
  // Nothing is loaded, so the surface cannot be opened.
  EXPECT_FALSE(transfers_.BeginDraw(target));

  ASSERT_TRUE(transfers_.LoadBitmap(module.get(), 7));
  ASSERT_TRUE(transfers_.BeginDraw(target));
  EXPECT_TRUE(transfers_.Draw(target));
  transfers_.EndDraw(target);
  EXPECT_TRUE(SamePixels(bitmap, target));
}

// After every failed load the object reads as empty: nothing loaded, size -1 by -1, and no drawing
// can open.
TEST_F(GfxTransfersTest, FailedLoadsAndDrawsReportFailure) {
  modulekit::ResourceModuleWriter writer;
  writer.AddBitmap(7, modulekit::EncodeDib(CompositeBitmap(), {24}));
  writer.AddBitmap(8, {1, 2, 3});  // not a bitmap
  // A zero-sized picture, encoded as a valid 24-bit bitmap.
  writer.AddBitmap(9, modulekit::EncodeDib(Surface(0, 0), {24}));
  const auto module = platform::ResourceModule::FromBytes(writer.Build());
  Surface target(9, 7);
  target.Clear(kBackground);

  const struct {
    const char* name;
    const platform::ResourceModule* module;
    std::int64_t id;
  } failures[] = {{"no module", nullptr, 7},
                  {"no such bitmap", module.get(), 70},
                  {"not a bitmap", module.get(), 8},
                  {"id cut to 16 bits would be 7", module.get(), 65536 + 7}};
  for (const auto& f : failures) {
    SCOPED_TRACE(f.name);
    // Each case starts from a good load, so the checks below show that the failed load clears it.
    ASSERT_TRUE(transfers_.LoadBitmap(module.get(), 7));
    EXPECT_FALSE(transfers_.LoadBitmap(f.module, f.id));
    EXPECT_FALSE(transfers_.IsLoaded());
    EXPECT_EQ(transfers_.Width(), -1);
    EXPECT_EQ(transfers_.Height(), -1);
    EXPECT_FALSE(transfers_.BeginDraw(target));
    EXPECT_FALSE(transfers_.IsDrawing());
  }

  // A bitmap of width 0 loads, but draws nothing.
  ASSERT_TRUE(transfers_.LoadBitmap(module.get(), 9));
  EXPECT_EQ(transfers_.Width(), 0);
  Surface none;
  // A zero-sized surface is refused, leaving none unmade for the checks further down.
  EXPECT_FALSE(transfers_.CreateSurface(none, 0, 0));
  // The 9x7 target can still be opened, but Draw reports failure since there is nothing to draw.
  ASSERT_TRUE(transfers_.BeginDraw(target));
  EXPECT_FALSE(transfers_.Draw(target));
  transfers_.EndDraw(target);

  // A surface that was never made cannot be opened; drawing without an open
  // surface fails; closing what is not open does nothing.
  ASSERT_TRUE(transfers_.LoadBitmap(module.get(), 7));
  // none is still the default surface that CreateSurface refused to make.
  EXPECT_FALSE(transfers_.BeginDraw(none));
  EXPECT_FALSE(transfers_.IsDrawing());
  EXPECT_FALSE(transfers_.DrawAt(target, 0, 0));
  transfers_.EndDraw(target);
  // With no surface open, this pixel write must leave target alone as well.
  transfers_.SetPixel(0, 0, 1, 2, 3);
  Surface untouched(9, 7);
  untouched.Clear(kBackground);
  // target is still wholly background, so none of the calls above wrote to it.
  EXPECT_TRUE(SamePixels(untouched, target));
}

// DrawsByBlockTransfer reports the path of the drawing that is open, fixed when BeginDraw ran.
TEST_F(GfxTransfersTest, TheSettingChoosesThePathAtEachBeginDraw) {
  modulekit::ResourceModuleWriter writer;
  writer.AddBitmap(7, modulekit::EncodeDib(CompositeBitmap(), {24}));
  const auto module = platform::ResourceModule::FromBytes(writer.Build());
  Surface target(9, 7);
  ASSERT_TRUE(transfers_.LoadBitmap(module.get(), 7));
  ASSERT_TRUE(transfers_.BeginDraw(target));
  // The default config has block transfer off.
  EXPECT_FALSE(transfers_.DrawsByBlockTransfer());
  // Switched on while a drawing is open (after failed blits): that drawing
  // keeps its path, the next one takes the new one.
  config_.SetBlockTransfer(true);
  // The open drawing keeps the canvas path even though the setting just changed.
  EXPECT_FALSE(transfers_.DrawsByBlockTransfer());
  EXPECT_TRUE(transfers_.Draw(target));
  transfers_.EndDraw(target);
  // Loaded again before the second drawing.
  ASSERT_TRUE(transfers_.LoadBitmap(module.get(), 7));
  ASSERT_TRUE(transfers_.BeginDraw(target));
  EXPECT_TRUE(transfers_.DrawsByBlockTransfer());
  transfers_.EndDraw(target);
  // After EndDraw nothing is open, so it reads false again.
  EXPECT_FALSE(transfers_.DrawsByBlockTransfer());
}

// SetPixel writes into the surface opened by BeginDraw, on either path, and drops points outside
// it.
TEST_F(GfxTransfersTest, SetPixelPaintsTheOpenSurfaceByBothPaths) {
  modulekit::ResourceModuleWriter writer;
  writer.AddBitmap(7, modulekit::EncodeDib(CompositeBitmap(), {24}));
  const auto module = platform::ResourceModule::FromBytes(writer.Build());
  for (const bool block : {false, true}) {
    config_.SetBlockTransfer(block);
    // A new 3x2 target on each pass, so the first pass's pixels cannot carry over.
    Surface target(3, 2);
    ASSERT_TRUE(transfers_.LoadBitmap(module.get(), 7));
    ASSERT_TRUE(transfers_.BeginDraw(target));
    // The channels go in as red, green, blue and read back as the Pixel 0x123456.
    transfers_.SetPixel(2, 1, 0x12, 0x34, 0x56);
    // x 3 equals the width of 3, one past the last column.
    transfers_.SetPixel(3, 1, 0xFF, 0xFF, 0xFF);  // outside: clipped
    transfers_.EndDraw(target);
    EXPECT_EQ(target.GetPixel(2, 1), 0x123456u);
    // A pixel never written is expected to read 0.
    EXPECT_EQ(target.GetPixel(0, 0), 0u);
  }
}

}  // namespace
}  // namespace graphics
