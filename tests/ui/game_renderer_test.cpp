// The game renderer over a 10 x 10 map, drawing through a canvas that writes
// down every call: the order of the layers and lists, the anchors, the gate
// of the render pass, the status icons and the map-loading screen.
#include "ui/game_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/file_controller.h"
#include "graphics/effects.h"
#include "graphics/gfx_controller.h"
#include "graphics/magic_mapper.h"
#include "graphics/npc_graphics.h"
#include "graphics/sound_mapper.h"
#include "graphics/weapon_mapper.h"
#include "platform/random_source.h"
#include "sampledata/map_writer.h"
#include "support/colour_modules.h"
#include "support/recording_frame_canvas.h"
#include "support/temp_folder.h"
#include "ui/game_frame_canvas.h"
#include "ui/interface_controller.h"
#include "ui/menu_harness.h"
#include "ui/world_frame_npcs.h"
#include "world/item_values.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/map_items.h"
#include "world/npcs.h"

namespace ui {
namespace {

using graphics::InterfaceGraphics;
using platform::Rect;
using platform::Size;
using platform::Surface;

using test_support::At;
using test_support::RecordingCanvas;
using test_support::Str;

// Stands in for the frame's NPC list: tests fill npcs directly, and every draw is written into the
// canvas's own log, so NPC draws appear in their place among the blits.
class FakeNpcs final : public FrameNpcs {
 public:
  explicit FakeNpcs(std::vector<std::string>& log) : log_(log) {}
  std::int32_t Count() const override { return static_cast<std::int32_t>(npcs.size()); }
  NpcView At(std::int32_t i) const override { return npcs.at(static_cast<std::size_t>(i)); }
  platform::Point CellAt(std::int32_t i) const override {
    const NpcView& npc = npcs.at(static_cast<std::size_t>(i));
    return {npc.x, npc.y};
  }
  // Counts the redraws down, giving one true per pending request; the render-pass test sets 2 and
  // expects two frames from three passes.
  bool TakeRedraw() override {
    if (redraws == 0) return false;
    --redraws;
    return true;
  }
  // A dying NPC no longer occupies its cell.
  bool IsNpcAt(std::int32_t x, std::int32_t y) const override {
    return std::any_of(npcs.begin(), npcs.end(),
                       [&](const NpcView& n) { return n.x == x && n.y == y && !n.dying; });
  }
  // Setting loaded to false makes every picture look missing.
  bool RequestImage(std::int32_t) override { return loaded; }
  void Draw(const NpcView& npc, int x, int y, int shake, int alpha) override {
    log_.push_back("npc " + std::to_string(npc.graphic) + " " + test_support::At(x, y) + " alpha " +
                   std::to_string(alpha) + (shake != 0 ? " shake" : ""));
  }
  void AgeImages() override { log_.push_back("age npcs"); }

  std::vector<NpcView> npcs;
  int redraws = 0;
  bool loaded = true;

 private:
  std::vector<std::string>& log_;
};

// Stands in for the map-change state: each set request flag is handed out once, as map 7 and warp
// 300, and then cleared.
class FakeMapChange final : public MapChangeFlags {
 public:
  bool WarpPending() const override { return warp; }
  bool MapDownloading() const override { return downloading; }
  bool TakeMapRequest(std::int32_t& map, std::int32_t& warpId) override {
    if (!request) return false;
    request = false;
    map = 7;
    warpId = 300;
    return true;
  }
  bool warp = false;
  bool downloading = false;
  bool request = false;
};

constexpr int kGround = 1;
constexpr int kWater = 9;  // animated: a strip of four frames
constexpr int kWall = 3;
constexpr int kOwnId = 77;
// An NPC graphic, and one of those that flicker.
constexpr std::uint16_t kNpcRat = 5;
constexpr std::uint16_t kNpcGhost = 85;

class GameRendererTest : public ::testing::Test {
 protected:
  GameRendererTest() {
    // Writes the picture modules and the map before the caches are created and the map is loaded.
    WriteModules();
    config_.SetShowShadows(false);
    config_.SetShowGridCursor(false);
    WriteMap();
    gfx_.CreateGameGraphics();
    InterfaceGraphics& ui = *gfx_.Interface();
    // The recording canvas prints a surface by these names, so log lines read like "screen keyed
    // bars @55,0 ...".
    canvas_.names[&ui.Surface(InterfaceGraphics::kFrame)] = "frame";
    canvas_.names[&ui.Surface(InterfaceGraphics::kTileCursors)] = "cursors";
    canvas_.names[&ui.Surface(InterfaceGraphics::kViewButtons)] = "icons";
    canvas_.names[&ui.Surface(InterfaceGraphics::kWeaponFrames)] = "weapons";
    canvas_.names[&ui.Surface(InterfaceGraphics::kBarSheet)] = "bars";
    canvas_.names[&ui.Surface(InterfaceGraphics::kLoadingIcon)] = "loading";
    // With the view on tile 5,5 and no pixel offset, Sx and Sy below give each cell's anchor.
    map().SetViewTile(5, 5);
    map().SetViewPixel(0, 0);
  }

  world::MapController& map() { return harness_.map; }
  world::Players& players() { return harness_.players; }

  void WriteModules() {
    using Bitmaps = std::vector<std::pair<std::int64_t, Size>>;
    // Each module is written to the temp folder as gfxN.qgf, and its path is registered under
    // number N.
    const auto write = [this](int file, const Bitmaps& bitmaps) {
      const std::string name = "gfx" + std::to_string(file) + ".qgf";
      folder_.Write(name, test_support::ColourModule(bitmaps));
      modules_.SetPath(file, (folder_.Path() / name).string());
    };
    // Tiles use bitmap 100 + graphic; the water bitmap is four 64-pixel frames side by side, 256
    // pixels in all.
    write(3, {{100 + kGround, {64, 32}}, {100 + kWater, {256, 32}}});
    write(6, {{100 + kWall, {64, 80}}});
    Bitmaps items;
    // Gold images 134 to 138 sit at bitmap 2k + 101 and are 20 to 24 pixels wide, so the width
    // tells each image apart: image 136 is 22 wide.
    for (int k = 134; k <= 138; ++k) items.push_back({2 * k + 101, {20 + k - 134, 10}});
    write(23, items);
    // Effect 3 has its third layer only: 8 frames of 40 pixels.
    write(24, {{3 * 3 + 103, {320, 40}}});
    // The NPC graphics of the list's NPCs: all their 18 pictures.
    Bitmaps npcs;
    for (const std::uint16_t g : {kNpcRat, kNpcGhost})
      for (std::int64_t n = 0; n < 18; ++n)
        npcs.push_back({graphics::NpcGraphics::FirstBitmap(g) + n, {12, 20}});
    // Only graphics 5 and 85 get pictures, so any other NPC graphic, such as the 9 in the last
    // test, stays unloaded.
    write(21, npcs);
  }

  void WriteMap() {
    sampledata::MapSketch sketch;
    sketch.width = 9;
    sketch.height = 9;
    sketch.fillTile = kGround;
    // Water sits at 2,2 in layer 0 and a wall at 4,5 in layer 2, with ground everywhere else.
    sketch.layers[0] = {{2, 2, kWater}};
    sketch.layers[2] = {{4, 5, kWall}};
    // The file is given the name MapFile looks for as map 1 under maps, so LoadMap(1) finds it.
    folder_.Write(std::filesystem::path("maps") /
                      world::MapFile::PathOf(folder_.Path() / "maps", 1).filename(),
                  sampledata::EncodeMapFile(sketch));
    map().LoadMap(1);
  }

  void AddCharacter(std::int32_t id, std::int32_t x, std::int32_t y) {
    world::CharacterEntry entry;
    entry.id = id;
    entry.x = x;
    entry.y = y;
    players().Add(entry);
  }

  // Draws frames until the caches hold everything the view asks for, then
  // the one that is written down.
  std::vector<std::string> Frame() { return Frame(renderer_); }
  std::vector<std::string> Frame(GameRenderer& renderer) {
    // Each pass draws once and then lets every cache load up to ten pictures, so the images a
    // frame asked for are present by the recorded fifth frame. Each call draws five frames, so two
    // calls give ten presents.
    for (int i = 0; i < 4; ++i) {
      canvas_.log.clear();
      renderer.DrawFrame();
      for (int n = 0; n < 10; ++n) {
        gfx_.Tiles().LoadNext();
        gfx_.Walls().LoadNext();
        gfx_.Items().LoadNext();
        gfx_.Effects().LoadNext();
        gfx_.Npcs().LoadNext();
      }
    }
    canvas_.log.clear();
    renderer.DrawFrame();
    // Ground tiles of one kind, and the cache ageing, are left out.
    std::vector<std::string> drawn;
    for (const std::string& line : canvas_.log)
      if (line.find("tile 1 ") == std::string::npos && line != "age npcs") drawn.push_back(line);
    return drawn;
  }

  // A cell's anchor.
  static int Sx(int x, int y) { return 32 * x - 32 * y + 278; }
  // For example, Sx(2,2) = 278 and Sy(2,2) = 198; one cell right moves the anchor 32 pixels right
  // and 16 down.
  static int Sy(int x, int y) { return 16 * x + 16 * y + 134; }

  // Names every loaded cache surface so that later frames log "tile 9", "wall 3", "item 136",
  // "effect 3.2" or "npc 5". It only finds pictures already loaded, which is why the tests draw a
  // frame before calling it.
  void NameCacheSurfaces() {
    for (const graphics::CacheEntry& e : gfx_.Tiles().Entries())
      if (e.resource) canvas_.names[&e.resource->Surface()] = "tile " + std::to_string(e.graphic);
    for (const graphics::CacheEntry& e : gfx_.Walls().Entries())
      if (e.resource) canvas_.names[&e.resource->Surface()] = "wall " + std::to_string(e.graphic);
    for (const graphics::CacheEntry& e : gfx_.Items().Ground().Entries())
      if (e.resource) canvas_.names[&e.resource->Surface()] = "item " + std::to_string(e.graphic);
    // An effect has three layer surfaces, named graphic.layer; the test effect has bitmaps for
    // layer 2 only.
    for (const graphics::CacheEntry& e : gfx_.Effects().Entries())
      if (e.resource)
        for (int layer = 0; layer < 3; ++layer)
          canvas_.names[&static_cast<const graphics::EffectResource&>(*e.resource).Layer(layer)] =
              "effect " + std::to_string(e.graphic) + "." + std::to_string(layer);
    for (const graphics::NpcWrapper& e : gfx_.Npcs().Entries())
      if (e.resource)
        canvas_.names[&e.resource->Surface(graphics::NpcResource::kFront)] =
            "npc " + std::to_string(e.graphic);
  }

  // Members are built in declaration order: the folder before the harness that reads maps from it,
  // and the renderer last, after every service it is handed.
  test_support::TempFolder folder_;
  world::MapHarness harness_{folder_.Path() / "maps"};
  core::Config& config_ = harness_.config;
  platform::SeededRandom random_{5};
  core::FileController files_{random_};
  graphics::GfxVault modules_{config_, files_};
  graphics::GfxTransfers transfers_{config_};
  Surface screen_{640, 480};
  graphics::ExtBlts blender_{screen_};
  graphics::Fonts fonts_{true, screen_};
  graphics::GfxController gfx_{screen_, modules_, transfers_, blender_, fonts_, random_};
  world::ItemValues items_{"unused", false};
  graphics::MagicMapper magic_;
  graphics::SoundMapper sounds_{{}, {}};
  graphics::WeaponMapper weapons_;
  int viewportRedraws_ = 0;
  graphics::Effects effects_{{magic_, sounds_, {}, [this] { ++viewportRedraws_; }}};
  world::MapItems mapItems_{{items_,
                             harness_.map,
                             [] { return false; },
                             [] { return false; },
                             [] { return false; },
                             {},
                             [] {}}};
  InterfaceController ui_{{[](std::int32_t) { return std::string(); }, &random_, [] {}}};
  RecordingCanvas canvas_;
  FakeNpcs npcs_{canvas_.log};
  FakeMapChange mapChange_;
  // The renderer reads these two flags through std::exchange, so each read also clears them.
  bool gameFrame_ = false;
  bool viewportRedraw_ = false;
  int presents_ = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> mapRequests_;
  std::int32_t privilege_ = 0;
  // The services are handed over in order: the own id is fixed at 77, and every map request is
  // recorded in mapRequests_.
  GameRendererServices Services(FrameCanvas& canvas) {
    return {harness_.map,
            harness_.players,
            items_,
            effects_,
            gfx_,
            ui_,
            config_,
            weapons_,
            random_,
            canvas,
            [] { return kOwnId; },
            [this] { return privilege_; },
            [this] { return std::exchange(gameFrame_, false); },
            [this] { return std::exchange(viewportRedraw_, false); },
            [this] { viewportRedraw_ = true; },
            [this] { ++presents_; },
            {},
            [this](std::int32_t m, std::int32_t w) { mapRequests_.emplace_back(m, w); },
            &mapItems_,
            &mapChange_,
            &npcs_,
            {}};
  }

  // The scene of the draw-list test: two characters, four gold piles, an
  // NPC and a map effect on the 10 x 10 map.
  void FillScene() {
    // Sets the own id, so the character at 5,5 is the one drawn again, translucent, at the end of
    // the frame.
    harness_.ownId = kOwnId;
    AddCharacter(kOwnId, 5, 5);
    AddCharacter(12, 3, 7);
    // Gold piles of 1, 99, 100 and 100000 at 1,1, 8,1, 2,3 and 4,4: one for each gold image except
    // 137.
    mapItems_.AddFromPacket(1, 1, 1, 1, 1);
    mapItems_.AddFromPacket(2, 1, 8, 1, 99);
    mapItems_.AddFromPacket(3, 1, 2, 3, 100);
    mapItems_.AddFromPacket(4, 1, 4, 4, 100'000);
    NpcView npc;
    npc.graphic = 5;
    npc.x = 7;
    npc.y = 3;
    npcs_.npcs = {npc};
    // Effect 3 at cell 6,4.
    effects_.Add(6, 4, 3);
    effects_.Tick();  // frame 1
  }

  GameRenderer renderer_{Services(canvas_)};
};

TEST_F(GameRendererTest, TheFrameDrawsTheCellsInLayerOrderWithTheListsMergedIn) {
  FillScene();
  // The first Frame loads the pictures, which naming needs; the second Frame is recorded with the
  // names.
  Frame();
  NameCacheSurfaces();
  const std::vector<std::string> named = Frame();
  // Gold images are centred on their cell: image 134 at 1,1 is 20 wide, so its blit lands at 278 +
  // 32 - 10 = 300, 166 + 11 = 177.
  const auto item = [](int k, int x, int y) {
    const int w = 20 + k - 134;
    return "blit item " + std::to_string(k) + " " + At(Sx(x, y) + 32 - w / 2, Sy(x, y) + 16 - 5) +
           " 0,0," + std::to_string(w) + ",10";
  };
  // The ground layer comes first, with the water at 2,2 before any item. The later layers then go
  // row by row, with the items, the NPC, the effect and the characters merged in at their rows,
  // and the own character is repeated at the end.
  const std::vector<std::string> expected = {
      "fill",
      // The animated tile shows frame 0 of its strip.
      "blit tile 9 " + At(Sx(2, 2), Sy(2, 2)) + " 0,0,64,32",
      item(134, 1, 1),
      item(135, 8, 1),
      item(136, 2, 3),
      "npc 5 " + At(32 * 7 - 32 * 3 + 309, 16 * 7 + 16 * 3 + 174) + " alpha 255",
      item(138, 4, 4),
      // A map effect's third layer, frame 1, centred on its 40 pixel frame.
      "blit effect 3.2 " + At(32 * 6 - 32 * 4 + 309 - 20, 16 * 6 + 16 * 4 + 120 - 20) +
          " 40,0,80,40",
      "blit wall 3 " + At(Sx(4, 5), Sy(4, 5) + 31 - 80) + " 0,0,64,80",
      "player 5,5",
      "player 3,7",
      "player 5,5 translucent",
  };
  EXPECT_EQ(named, expected);
  // Every frame is presented.
  EXPECT_EQ(presents_, 10);
}

TEST_F(GameRendererTest, GoldPilesByAmount) {
  // The image steps up at amounts 2, 100, 10000 and 100000; 0 shares the smallest pile with 1, and
  // any amount from 100000 up takes the largest.
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {1, 134},      {2, 135},      {99, 135},      {100, 136}, {9'999, 136},
      {10'000, 137}, {99'999, 137}, {100'000, 138}, {0, 134},   {2'000'000, 138}};
  for (const auto& [amount, image] : cases)
    EXPECT_EQ(GameRenderer::GoldImage(amount), image) << amount;
}

TEST_F(GameRendererTest, ElementsOutsideTheWindowDoNotHoldTheirCursors) {
  // The view reaches 28 cells: x from 32 on the map's right lies outside it
  // on the first rows, and everything after it in the list still shows.
  sampledata::MapSketch wide;
  wide.width = 60;
  wide.height = 9;
  folder_.Write(
      std::filesystem::path("maps") / world::MapFile::PathOf(folder_.Path() / "maps", 2).filename(),
      sampledata::EncodeMapFile(wide));
  map().LoadMap(2);
  // With the view at 2,5, the character at 40,1, the NPC at 45,2, the gold at 50,0 and the effect
  // at 44,2 lie outside the window, and each is listed before an element that lies inside it.
  map().SetViewTile(2, 5);
  AddCharacter(20, 40, 1);  // outside, first in the list
  AddCharacter(21, 3, 4);
  AddCharacter(22, 5, 6);
  NpcView far;
  far.graphic = 4;
  far.x = 45;
  far.y = 2;
  NpcView near = far;
  near.graphic = 6;
  near.x = 4;
  near.y = 4;
  npcs_.npcs = {far, near};
  mapItems_.AddFromPacket(1, 1, 50, 0, 1);
  mapItems_.AddFromPacket(2, 1, 1, 3, 1);
  effects_.Add(44, 2, 3);
  effects_.Add(2, 5, 3);
  Frame();
  NameCacheSurfaces();
  const std::vector<std::string> drawn = Frame();
  const auto count = [&drawn](const std::string& prefix) {
    return std::count_if(drawn.begin(), drawn.end(),
                         [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  };
  // Each element inside the window is drawn once, and none of those outside it.
  EXPECT_EQ(count("player 3,4"), 1);
  EXPECT_EQ(count("player 5,6"), 1);
  EXPECT_EQ(count("player 40,1"), 0);
  EXPECT_EQ(count("npc 6 "), 1);
  EXPECT_EQ(count("npc 4 "), 0);
  EXPECT_EQ(count("blit item 134 " + At(Sx(1, 3) + 32 - 10, Sy(1, 3) + 11)), 1);
  EXPECT_EQ(count("blit item"), 1);
  EXPECT_EQ(count("blit effect 3.2"), 1);
}

TEST_F(GameRendererTest, RowsPastTheLayersReachShowOnlyWhatTheListsHoldThere) {
  // A map far longer than the view reaches, walls on every row, and the
  // lists' elements far below: they are drawn in their rows' order.
  constexpr int kRows = 200;
  sampledata::MapSketch tall;
  tall.width = 9;
  tall.height = kRows - 1;
  // A wall on every row keeps the layers busy, while the list elements on rows 100 to 199 lie far
  // past the rows the view's layers reach.
  for (int y = 0; y < kRows; ++y) tall.layers[2].push_back({4, y, kWall});
  folder_.Write(
      std::filesystem::path("maps") / world::MapFile::PathOf(folder_.Path() / "maps", 5).filename(),
      sampledata::EncodeMapFile(tall));
  map().LoadMap(5);
  map().SetViewTile(5, 5);
  harness_.ownId = kOwnId;
  AddCharacter(21, 3, 4);
  AddCharacter(kOwnId, 5, 120);
  AddCharacter(23, 2, 190);
  NpcView npc;
  npc.graphic = kNpcRat;
  npc.x = 1;
  npc.y = 100;
  NpcView last = npc;
  last.x = 8;
  last.y = kRows - 1;
  npcs_.npcs = {npc, last};
  // Effect 3 at cell 4,130.
  effects_.Add(4, 130, 3);
  Frame();
  NameCacheSurfaces();
  const std::vector<std::string> drawn = Frame();
  // Only the list entries are kept, cut before the '@' of their anchor, so the order is compared
  // without positions.
  std::vector<std::string> lists;
  for (const std::string& line : drawn)
    if (line.rfind("player", 0) == 0 || line.rfind("npc", 0) == 0 ||
        line.rfind("blit effect", 0) == 0)
      lists.push_back(line.substr(0, line.find('@')));
  const std::vector<std::string> expected = {
      "player 3,4",
      "npc 5 ",
      "player 5,120",
      "blit effect 3.2 ",
      "player 2,190",
      "npc 5 ",
      // The own character found far below is drawn again over everything.
      "player 5,120 translucent",
  };
  EXPECT_EQ(lists, expected);
}

TEST_F(GameRendererTest, RowMinusOneDrawsOnlyTheWallsOfRowZero) {
  // A wall in layer 3 of row 0 hangs from row -1; the view stands at the top.
  sampledata::MapSketch top;
  top.width = 9;
  top.height = 9;
  // Walls in layer 3 at 4,0 and 4,3; with the view on tile 4,2, the row-0 wall comes from row -1
  // and is drawn before the row-3 wall.
  top.layers[3] = {{4, 0, kWall}, {4, 3, kWall}};
  folder_.Write(
      std::filesystem::path("maps") / world::MapFile::PathOf(folder_.Path() / "maps", 3).filename(),
      sampledata::EncodeMapFile(top));
  map().LoadMap(3);
  map().SetViewTile(4, 2);
  NameCacheSurfaces();
  Frame();
  NameCacheSurfaces();
  const std::vector<std::string> drawn = Frame();
  const std::vector<std::string> expected = {
      "fill",
      "blit wall 3 " + At(32 * 4 + 32 + 278, 16 * 4 - 16 + 134 + 47 - 80) + " 0,0,64,80",
      "blit wall 3 " + At(32 * 4 - 64 + 278, 16 * 4 + 32 + 134 + 47 - 80) + " 0,0,64,80",
  };
  EXPECT_EQ(drawn, expected);
}

TEST_F(GameRendererTest, ARenderPassDrawsOnlyOnAGameFrameWithAChange) {
  AddCharacter(kOwnId, 5, 5);
  Frame();  // every picture loaded: no frame misses one
  canvas_.log.clear();
  viewportRedraw_ = false;
  // Clears the changes left pending by setup, so the passes below react only to what the test
  // sets.
  players().TakeRedrawFlags();
  map().TakeMouseTileChanged();
  const auto frames = [this] {
    return std::count(canvas_.log.begin(), canvas_.log.end(), std::string("fill"));
  };
  // Without a game frame nothing is drawn, and the redraw flag is left set for a later pass.
  viewportRedraw_ = true;
  renderer_.Render();  // no game frame
  EXPECT_EQ(frames(), 0);
  EXPECT_TRUE(viewportRedraw_);
  gameFrame_ = true;
  renderer_.Render();
  EXPECT_EQ(frames(), 1);
  gameFrame_ = true;
  renderer_.Render();  // nothing changed
  EXPECT_EQ(frames(), 1);
  // Two NPCs asking: one frame each.
  npcs_.redraws = 2;
  // Three passes with two NPC requests draw two frames: the third pass finds nothing left to
  // redraw.
  for (int i = 0; i < 3; ++i) {
    gameFrame_ = true;
    renderer_.Render();
  }
  EXPECT_EQ(frames(), 3);
  EXPECT_EQ(npcs_.redraws, 0);
}

TEST_F(GameRendererTest, AFullRepaintDrawsTheInterfaceFrameFirst) {
  // A full repaint draws even without a game frame: the interface frame is blitted whole first,
  // the view is marked for redraw, one present follows, and the request is taken.
  ui_.RequestFullRepaint(0);
  renderer_.Render();
  ASSERT_FALSE(canvas_.log.empty());
  EXPECT_EQ(canvas_.log.front(), "screen frame @0,0 0,0,640,480");
  EXPECT_TRUE(viewportRedraw_);
  EXPECT_EQ(presents_, 1);
  EXPECT_FALSE(ui_.TakeFullRepaint());
}

TEST_F(GameRendererTest, StatusIconsFromTheirRow) {
  struct Case {
    const char* name;
    bool boss;
    int type;
    int effect;
    bool shield;
    bool weapon;
    bool radar;
    std::vector<std::string> icons;
  };
  // Icons are blitted at alpha 140 from the icons sheet at y 282; n picks the button's rectangle.
  const auto icon = [](int n, int x) {
    return "screen alpha 140 icons " + At(x, 282) + " " +
           Str(InterfaceGraphics::ButtonStateRect(n, false));
  };
  // The weapon alone sits at 18, and the shield and weapon together at 28 and 45. Two map icons
  // push them to 64 and 81, and with the radar on they move to 155 and 172.
  const Case cases[] = {
      {"nothing", false, 0, 0, false, false, false, {}},
      {"weapon alone", false, 0, 0, false, true, false, {icon(0, 18)}},
      {"shield and weapon", false, 0, 0, true, true, false, {icon(1, 28), icon(0, 45)}},
      {"map type and effect",
       false,
       3,
       1,
       true,
       true,
       false,
       {icon(3, 18), icon(5, 36), icon(1, 64), icon(0, 81)}},
      {"two map icons beside the radar",
       false,
       3,
       2,
       true,
       true,
       true,
       {icon(3, 18), icon(5, 36), icon(1, 155), icon(0, 172)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sampledata::MapSketch sketch;
    sketch.width = 9;
    sketch.height = 9;
    sketch.type = c.type;
    sketch.effect = c.effect;
    folder_.Write(std::filesystem::path("maps") /
                      world::MapFile::PathOf(folder_.Path() / "maps", 4).filename(),
                  sampledata::EncodeMapFile(sketch));
    // Map 4 is rewritten and reloaded for every case, and the player list is rebuilt, so no case
    // carries over another's state.
    map().LoadMap(4);
    players().Clear();
    world::CharacterEntry own;
    own.id = kOwnId;
    own.x = 5;
    own.y = 5;
    // Cases with a zero slot show no icon for it; the non-zero values fill the slots.
    own.equipment[world::kEquipmentShield] = c.shield ? 2 : 0;
    own.equipment[world::kEquipmentWeapon] = c.weapon ? 3 : 0;
    players().Add(own);
    gfx_.Interface()->SetMinimap(c.radar ? InterfaceGraphics::kMinimapRadar
                                         : InterfaceGraphics::kMinimapOff);
    canvas_.log.clear();
    // DrawFrame is called directly, bypassing the render pass's gate.
    renderer_.DrawFrame();
    std::vector<std::string> icons;
    for (const std::string& line : canvas_.log)
      if (line.rfind("screen alpha 140 icons", 0) == 0) icons.push_back(line);
    EXPECT_EQ(icons, c.icons);
  }
}

TEST_F(GameRendererTest, TheLoadingScreenShowsTheMapsSizeAndAsksForItOncePerFlag) {
  // The size shown is bytes / 1024 + 1 Kb: 1023 gives 1, 1024 gives 2, and 0 gives 1.
  for (const auto& [size, shown] :
       std::vector<std::pair<int, std::string>>{{1023, "Loading world data [1 Kb]"},
                                                {1024, "Loading world data [2 Kb]"},
                                                {0, "Loading world data [1 Kb]"}}) {
    map().SetExpectedSize(size);
    // With the map downloading and a request pending, each pass draws the loading screen and
    // forwards one request.
    mapChange_.downloading = true;
    mapChange_.request = true;
    canvas_.log.clear();
    gameFrame_ = true;
    renderer_.Render();
    // While the map downloads, only the background fill, the bar pieces, the loading icon and the
    // two texts are drawn.
    const std::vector<std::string> expected = {
        "fill",
        "screen keyed bars @55,0 " + Str(InterfaceGraphics::kFirstBarButtonRect),
        "screen keyed bars @77,0 " + Str(InterfaceGraphics::kSecondBarButtonRect),
        "screen keyed bars @101,0 " + Str(InterfaceGraphics::kBarFramesRect),
        "screen loading @230,138 0,0,40,40",
        "text 7 @280,146 " + shown,
        "text 7 @310,164 Please wait",
    };
    EXPECT_EQ(canvas_.log, expected);
  }
  // Three passes made three requests, each for map 7 and warp 300.
  EXPECT_EQ(mapRequests_, (std::vector<std::pair<std::int32_t, std::int32_t>>(3, {7, 300})));
  // The flag taken, frames go on without another request.
  gameFrame_ = true;
  renderer_.Render();
  EXPECT_EQ(mapRequests_.size(), 3u);
}

TEST_F(GameRendererTest, TheCentreMessageTakesThePlaceOfTheView) {
  // The message is drawn in font 10 around x 320, with "Frozen" starting at 302, in place of the
  // view.
  ui_.ShowCenterMessage("Frozen", 3);
  gameFrame_ = true;
  viewportRedraw_ = true;
  renderer_.Render();
  ASSERT_FALSE(canvas_.log.empty());
  EXPECT_EQ(canvas_.log.back(), "text 10 @" + std::to_string(320 - 18) + ",156 Frozen");
  // The view's change stays for the frame after the message.
  EXPECT_TRUE(viewportRedraw_);
}

// The same scene drawn with the client's canvas, and the loading screen's
// texts in the pinned fonts.
TEST_F(GameRendererTest, GoldenPicturesOfTheFrameAndTheLoadingScreen) {
  // The test stops unless the pinned font files are available.
  ASSERT_TRUE(PinFonts().Available()) << "the pinned font files are missing";
  FillScene();
  Frame();
  // The real canvas draws into screen_, which is cleared to one colour before each picture, so the
  // comparison sees only what the renderer drew.
  GameFrameCanvas canvas(gfx_, screen_, blender_, fonts_);
  GameRenderer renderer(Services(canvas));
  screen_.Clear(0x203040);
  renderer.DrawFrame();
  EXPECT_TRUE(Goldens::Matches("game_frame", screen_));

  screen_.Clear(0x203040);
  // A 20000-byte map is downloading while a centre message is set.
  map().SetExpectedSize(20'000);
  mapChange_.downloading = true;
  ui_.ShowCenterMessage("The tide comes in", 5);
  gameFrame_ = true;
  renderer.Render();
  EXPECT_TRUE(Goldens::Matches("game_loading", screen_));
}

// The map's NPC list drawn through the frame's NPC adapter: the pictures
// come from the NPC cache, the blits reach the frame's canvas.
class WorldNpcsTest : public GameRendererTest {
 protected:
  // The real NPC list reads the view's tile and the map's size from the shared map; the view's
  // pixel offset stays at zero.
  world::Npcs npcs_{[this] {
    world::NpcsServices s;
    s.viewPixel = [] { return platform::Point{}; };
    s.viewTile = [this] { return platform::Point{map().ViewTileX(), map().ViewTileY()}; };
    s.mapLargest = [this] { return platform::Point{map().Width(), map().Height()}; };
    return s;
  }()};
  // Adapts the list for the renderer, drawing through the same recording canvas.
  WorldFrameNpcs frameNpcs_{npcs_, gfx_, canvas_};
  // Hides the base fixture's renderer behind one that uses the adapter, so Frame(renderer_) here
  // draws with the real list; npcs_ likewise hides the fake list.
  GameRenderer renderer_{WithWorldNpcs()};

  GameRendererServices WithWorldNpcs() {
    GameRendererServices s = Services(canvas_);
    s.npcs = &frameNpcs_;
    return s;
  }
  // The NPC blits of a frame.
  std::vector<std::string> NpcBlits() {
    Frame(renderer_);
    NameCacheSurfaces();
    std::vector<std::string> blits;
    for (const std::string& line : Frame(renderer_))
      if (line.find(" npc ") != std::string::npos) blits.push_back(line.substr(0, line.find('@')));
    return blits;
  }
};

TEST_F(WorldNpcsTest, NpcsOfTheListAreDrawnInTheirCellsWithTheirTranslucency) {
  // The rat at 7,3 and the ghost at 4,4.
  npcs_.AddOrUpdate(1, 501, kNpcRat, "Rat", 7, 3, 0);
  npcs_.AddOrUpdate(2, 502, kNpcGhost, "Ghost", 4, 4, 0);
  EXPECT_TRUE(frameNpcs_.IsNpcAt(7, 3));
  EXPECT_FALSE(frameNpcs_.IsNpcAt(7, 4));
  std::vector<std::string> blits = NpcBlits();
  ASSERT_EQ(blits.size(), 2u);
  // Row 3 before row 4; the ghost flickers between 24 and 63.
  EXPECT_EQ(blits[0], "blit npc 5 ");
  // The ghost's line starts with "alpha ", so the number that follows is its alpha.
  const int ghostAlpha = std::stoi(blits[1].substr(std::string("alpha ").size()));
  EXPECT_GE(ghostAlpha, 24);
  EXPECT_LE(ghostAlpha, 63);
  EXPECT_TRUE(blits[1].ends_with(" npc 85 "));

  // Dying, the rat fades with its count-down, 25 a step, down to 10.
  npcs_.Kill(1, 0);
  EXPECT_EQ(NpcBlits()[0], "alpha 225 npc 5 ");
  npcs_.Tick();
  EXPECT_EQ(NpcBlits()[0], "alpha 200 npc 5 ");
  for (int step = 0; step < 7; ++step) npcs_.Tick();
  EXPECT_EQ(NpcBlits()[0], "alpha 10 npc 5 ");
  // A dying NPC no longer counts as standing in its cell.
  EXPECT_FALSE(frameNpcs_.IsNpcAt(7, 3));
}

TEST_F(WorldNpcsTest, AnNpcWithItsPicturesMissingAsksForAnotherFrame) {
  // Graphic 9 has no pictures in the NPC module, so it never loads.
  npcs_.AddOrUpdate(1, 501, 9, "Unknown", 7, 3, 0);
  viewportRedraw_ = false;
  Frame(renderer_);
  // The missing picture asks for another frame through the viewport-redraw callback.
  EXPECT_TRUE(viewportRedraw_);
  EXPECT_FALSE(frameNpcs_.RequestImage(9));
}

}  // namespace
}  // namespace ui
