// The character sheets' cell rules, where a character's frame is drawn in
// each state, and the drawing of the composed strips on the map view and the
// menu.
#include "graphics/sprite_global_graphics.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/config.h"
#include "graphics/fonts.h"
#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "support/temp_folder.h"

namespace graphics {
namespace {

using platform::Pixel;
using platform::Point;
using platform::Rect;
using platform::Surface;
using S = SpriteGlobalGraphics;

// Each value traces as a column and a row times the cell size: standing skin 12 at y 638 is row 11
// of 58-pixel rows. Walking skin 12 at y 732 is row 12 of 61, and casting skin 12 at y 744 is row
// 12 of 62. So only the standing sheet puts skin 12 one row up.
TEST(SheetCellsTest, RulesFoldDirectionsAndClampOnlyWhereTheyShould) {
  struct Case {
    const char* name;
    Rect cell;
    Rect expected;
  };
  // With g 1 the front column is index 2 (x 36) and the back column index 3 (x 54). Walking frame
  // 7 lands on column 15 (390 / 26), and a melee frame of -1 still lands in column 0. Skin-extra
  // skins 8, 9 and 12 sit on rows 0, 1 and 2 of 43-pixel rows. Both g1 head cells start at 36,
  // 638, whatever the skin past the clamp.
  const Case cases[] = {
      // Skin 12: row 11 of the standing sheet, row 12 of the walking one.
      {"standing skin 12", S::SheetCell18x58(0, 0, 12), Rect::FromSize(0, 638, 18, 58)},
      {"walking skin 12", S::SheetCell26x61(0, 0, 12, 0), Rect::FromSize(0, 732, 26, 61)},
      // Directions 0 and 3 take the front column, 1 and 2 the back one.
      {"standing g1 d1", S::SheetCell18x58(1, 1, 0), Rect::FromSize(54, 0, 18, 58)},
      {"standing g1 d2", S::SheetCell18x58(1, 2, 0), Rect::FromSize(54, 0, 18, 58)},
      {"standing g1 d3", S::SheetCell18x58(1, 3, 0), Rect::FromSize(36, 0, 18, 58)},
      {"walking g1 d2 frame 7", S::SheetCell26x61(1, 2, 1, 7), Rect::FromSize(390, 61, 26, 61)},
      {"melee g0 d3 frame -1", S::SheetCell24x58(0, 3, 2, -1), Rect::FromSize(0, 116, 24, 58)},
      {"casting skin 12", S::SheetCell18x62(0, 1, 12), Rect::FromSize(18, 744, 18, 62)},
      {"ranged g1 d1", S::SheetCell25x58(1, 1, 3), Rect::FromSize(75, 174, 25, 58)},
      {"face row g1 skin 2", S::SheetRow143x14(1, 2), Rect::FromSize(0, 196, 143, 14)},
      {"skin extra skin 9", S::SheetCell24x43ByKind(1, 3, 9), Rect::FromSize(72, 43, 24, 43)},
      {"skin extra skin 12", S::SheetCell24x43ByKind(0, 0, 12), Rect::FromSize(0, 86, 24, 43)},
      {"skin extra skin 8", S::SheetCell24x43ByKind(0, 2, 8), Rect::FromSize(48, 0, 24, 43)},
      // Both head rules clamp the skin.
      {"head g1 skin 14", S::HeadCell(1, 14), Rect::FromSize(36, 638, 15, 16)},
      {"tall head g0", S::HeadCellTall(0, 3), Rect::FromSize(0, 174, 15, 22)},
      {"tall head g1 skin 40", S::HeadCellTall(1, 40), Rect::FromSize(36, 638, 15, 20)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.cell, c.expected) << c.name;
}

// Only the direction is set; every state flag keeps its default, which Place reads as standing.
CharacterView Standing(int direction) {
  CharacterView c;
  c.direction = direction;
  return c;
}

// Every case anchors at 300, 150. A standing body's top-left is 34 left and 18 up of the anchor
// (266, 132). Directions 2 and 3 move it 18 further right (284), and so does direction 9, which is
// held to 3.
TEST(CharacterPlacementTest, StatesTakeTheirFrameOrFallBackToStanding) {
  constexpr int sx = 300;
  constexpr int sy = 150;
  // Copies a standing view in the given direction and lets the lambda set its state fields.
  const auto with = [](int direction, auto change) {
    CharacterView c = Standing(direction);
    change(c);
    return c;
  };
  // Sets the weapon and passes the character's direction again as the attack's second value. In
  // the cases below, weapon 5 gives melee frames and weapons 74 and 43 give ranged ones.
  const auto attack = [&](int direction, int weapon, int frame) {
    return with(direction, [=](CharacterView& c) {
      c.weapon = weapon;
      c.attack = {true, direction, frame};
    });
  };
  struct Case {
    const char* name;
    CharacterView character;
    S::Pose pose;
    PlayerResources::Strip strip;
    int frame;
    Point at;
  };
  const auto kFront = PlayerResources::kFront;
  const auto kBack = PlayerResources::kBack;
  // Expected frames: standing 0, jump 1, walk frame 2 gives 3, melee 5 for its frame 0 and 6 for
  // its frame 2, cast 7, chair 8, floor 9, ranged 10. Attack and cast frames outside those fall
  // back to standing at the standing body position.
  const Case cases[] = {
      {"standing", Standing(0), S::Pose::Standing, kFront, 0, {266, 132}},
      {"standing, mirrored back", Standing(2), S::Pose::Standing, kBack, 0, {284, 132}},
      {"melee frame 0", attack(0, 5, 0), S::Pose::Melee, kFront, 5, {266, 132}},
      {"melee frame 2", attack(1, 5, 2), S::Pose::Melee, kBack, 6, {260, 131}},
      {"melee frame 4 stands", attack(1, 5, 4), S::Pose::Standing, kBack, 0, {266, 132}},
      {"ranged frame 1", attack(2, 74, 1), S::Pose::Ranged, kBack, 10, {288, 132}},
      {"ranged frame 0 stands", attack(0, 74, 0), S::Pose::Standing, kFront, 0, {266, 132}},
      {"ranged frame 3 stands", attack(3, 43, 3), S::Pose::Standing, kFront, 0, {284, 132}},
      {"cast frame 1", with(3, [](CharacterView& c) { c.casting = {true, 3, 1}; }),
       S::Pose::Casting, kFront, 7, {284, 132}},
      {"cast frame 3 stands", with(0, [](CharacterView& c) { c.casting = {true, 0, 3}; }),
       S::Pose::Standing, kFront, 0, {266, 132}},
      // A jump is lifted 22 px at its frame 1; its strip follows the facing.
      {"jump frame 1", with(0, [](CharacterView& c) { c.jump = {true, 1, 1}; }), S::Pose::Jump,
       kFront, 1, {282, 117}},
      {"jump frame 2", with(1, [](CharacterView& c) { c.jump = {true, 0, 2}; }), S::Pose::Jump,
       kBack, 1, {274, 113}},
      {"walk frame 2", with(3, [](CharacterView& c) { c.walk = {true, 3, 2}; }), S::Pose::Walk,
       kFront, 3, {276, 127}},
      {"attack before walking", with(0, [](CharacterView& c) {
         // Walk and attack are both set; the expected melee pose shows that the attack is checked
         // first.
         c.walk = {true, 0, 1};
         c.attack = {true, 0, 0};
       }),
       S::Pose::Melee, kFront, 5, {266, 132}},
      {"floor", with(1, [](CharacterView& c) { c.sittingOnFloor = true; }), S::Pose::FloorSit,
       kBack, 9, {266, 148}},
      {"chair", with(0, [](CharacterView& c) { c.sittingOnChair = true; }), S::Pose::ChairSit,
       kFront, 8, {266, 140}},
      // A direction from outside is held to 0..3.
      {"direction 9", Standing(9), S::Pose::Standing, kFront, 0, {284, 132}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const S::Placement p = S::Place(c.character, sx, sy);
    EXPECT_EQ(p.pose, c.pose);
    EXPECT_EQ(p.strip, c.strip);
    EXPECT_EQ(p.frame, c.frame);
    EXPECT_EQ((Point{p.body.left, p.body.top}), c.at);
    // Every pose keeps the 68 by 84 body, so only its origin moves.
    EXPECT_EQ(p.body.Width(), 68);
    EXPECT_EQ(p.body.Height(), 84);
  }
}

// With the anchor at 300, 150 the standing bar sits at 282, 125, which is 18 left and 25 up;
// sitting on the floor lowers it 18 rows to 143.
TEST(CharacterPlacementTest, BarsHangAboveTheAnchorOfTheState) {
  CharacterView c = Standing(0);
  EXPECT_EQ(S::Place(c, 300, 150).bar, (Point{282, 125}));
  c.sittingOnFloor = true;
  EXPECT_EQ(S::Place(c, 300, 150).bar, (Point{282, 143}));
  c = Standing(2);
  c.walk = {true, 2, 1};
  // The walk anchor: 8k - 24 right, 12 - 4k down for direction 2.
  EXPECT_EQ(S::Place(c, 300, 150).bar, (Point{266, 133}));
  // An attack with values 3 and 2 on a direction-0 character puts the bar at 288, 128, which is 6
  // right and 3 down of the standing bar.
  c = Standing(0);
  c.weapon = 5;
  c.attack = {true, 3, 2};
  EXPECT_EQ(S::Place(c, 300, 150).bar, (Point{288, 128}));
}

// A face shows only for emote faces 1 to 11 while facing 0 or 3. Its rectangle is 13 by 14 at 302
// + direction / 3, 153, which gives x 302 for direction 0 and 303 for direction 3.
TEST(CharacterPlacementTest, FacesOnlyForFacesOneToElevenFacingTheViewer) {
  struct Case {
    int direction;
    int face;
    bool shown;
  };
  const Case cases[] = {{0, 5, true},   {3, 11, true}, {0, 12, false}, {0, 13, false},
                        {3, 15, false}, {1, 5, false}, {0, 0, false},  {0, INT_MAX, false}};
  for (const Case& c : cases) {
    CharacterView character = Standing(c.direction);
    character.emoteRunning = true;
    character.emoteFace = c.face;
    const S::Placement p = S::Place(character, 300, 150);
    EXPECT_EQ(p.face, c.shown) << c.direction << " " << c.face;
    if (c.shown) {
      EXPECT_EQ(p.faceRect, Rect::FromSize(302 + c.direction / 3, 153, 13, 14));
    }
  }
}

// Strips whose standing frame is green in its left half and blue in its
// right half.
class TwoColourStrips : public PlayerResources {
 public:
  static constexpr Pixel kLeft = 0x00FF00;
  static constexpr Pixel kRight = 0x0000FF;
  // Fills only frame 0 of each strip (Rect is left, top, right, bottom): columns 0 to 33 green and
  // 34 to 67 blue, over 84 rows.
  TwoColourStrips() {
    for (Surface& strip : strips_) {
      strip = Surface(PlayerResources::kStripSize.width, PlayerResources::kStripSize.height);
      strip.Fill({0, 0, 34, 84}, kLeft);
      strip.Fill({34, 0, 68, 84}, kRight);
    }
  }
  // The overrides below build nothing: part and hat copies return an empty size and body blits
  // report success, so drawing reads only the strips painted here.
  void ClearStrips() override {}
  platform::Size CopyPart(Strip, int, int, int, const platform::ResourceModule*,
                          std::int64_t) override {
    return {};
  }
  platform::Size CopyHat(Strip, int, int, int, const platform::ResourceModule*,
                         std::int64_t) override {
    return {};
  }
  bool BlitBody(Strip, int, int, int, const Surface&, const Rect&) override { return true; }
  void ComposeFaces(const Surface&, const Rect&, const Surface&) override {}
  void RenderHeadLabel(const std::string&, std::int32_t) override {}
  // Indexes strips_ directly, so the Strip value must be 0 or 1.
  const Surface& StripSurface(Strip strip) const override { return strips_[strip]; }
  const Surface& FaceStrip() const override { return faces_; }
  // The head label shares faces_ and has an empty rectangle.
  const Surface& HeadLabel() const override { return faces_; }
  Rect HeadLabelRect() const override { return {}; }

  // Both strips' standing frames painted anew, pixel by pixel.
  template <typename Colour>
  void Paint(Colour colour) {
    // Overwrites frame 0 of both strips with colour(x, y) over kFrameWidth by kFrameHeight.
    for (Surface& strip : strips_)
      for (int y = 0; y < PlayerResources::kFrameHeight; ++y)
        for (int x = 0; x < PlayerResources::kFrameWidth; ++x) strip.SetPixel(x, y, colour(x, y));
  }

 private:
  Surface strips_[2];
  Surface faces_{143, 14};
};

// A list-backed view source for previews; CharacterAt expects an index below CharacterCount.
class Characters : public CharacterViews {
 public:
  std::int32_t CharacterCount() const override { return static_cast<std::int32_t>(list.size()); }
  CharacterView CharacterAt(std::int32_t i) const override { return list[static_cast<std::size_t>(i)]; }
  std::vector<CharacterView> list;
};

class SpriteDrawingTest : public ::testing::Test {
 protected:
  static constexpr Pixel kGround = 0x101010;
  // The screen starts as kGround so that Changed can count drawn pixels; the game graphics and a
  // bar sheet are handed over before any drawing.
  SpriteDrawingTest() {
    screen_.Clear(kGround);
    sprites_.UseGameGraphics(&game_, &barSheet_);
  }
  // A character standing at cell 0, 0 whose anchor is at sx, sy.
  CharacterView At(int sx, int sy) {
    // The callback returns sx - 310, sy - 102. Default view fields draw the unmirrored front strip
    // with the body's left edge at sx - 34.
    sprites_.SetViewPixel([sx, sy] { return Point{sx - 310, sy - 102}; });
    CharacterView c;
    c.resources = &strips_;
    return c;
  }
  // How many pixels of a row differ from the ground, in x from left to right.
  int Changed(int y, int left, int right) const {
    // Counts the pixels in [left, right) of row y that differ from kGround.
    int n = 0;
    for (int x = left; x < right; ++x) n += screen_.GetPixel(x, y) != kGround;
    return n;
  }

  // Members are built in declaration order. config_ needs folder_, transfers_ needs config_, and
  // the blender, fonts, game_ and sprites_ need the screen, so reordering them would pass unbuilt
  // objects.
  test_support::TempFolder folder_;
  core::Config config_{core::Config::Mode::Client, folder_.Path()};
  GfxTransfers transfers_{config_};
  Surface screen_{640, 480};
  ExtBlts blender_{screen_};
  Fonts fonts_{true, screen_};
  struct NoItems : InventoryImages {
    // No inventory image is ever available to the game graphics.
    bool RequestInventoryImage(int) override { return false; }
    SurfaceImage GetInventoryImage(int) override { return {}; }
  } items_;
  GameGraphics game_{screen_, blender_, transfers_, items_, [] {}};
  Surface barSheet_{200, 100};
  S sprites_{screen_, transfers_, fonts_, {}};
  TwoColourStrips strips_;
};

// Every sheet except the scratch one gets its own mark, kMark + n at 5, 7, so reading that pixel
// shows which bitmap filled which sheet.
TEST_F(SpriteDrawingTest, TheSheetsAreReadOnlyWhenFirstDrawnFrom) {
  constexpr Pixel kMark = 0x336699;
  modulekit::ResourceModuleWriter writer;
  for (int n = 0; n < S::kSheetCount; ++n) {
    if (n == S::kScratch) continue;
    Surface sheet(S::kSheetSizes[n].width, S::kSheetSizes[n].height);
    sheet.SetPixel(5, 7, kMark + n);
    writer.AddBitmap(S::SheetBitmap(n), modulekit::EncodeDib(sheet, {24}));
  }
  const std::uint64_t asked = sprites_.LoadsAsked();
  // Handing over the module counts one load request but loads nothing yet.
  sprites_.LoadSheetsWhenUsed(platform::ResourceModule::FromBytes(writer.Build()));
  EXPECT_EQ(sprites_.LoadsAsked(), asked + 1);
  EXPECT_FALSE(transfers_.IsLoaded());

  // The first sheet drawn from brings every sheet, once.
  EXPECT_EQ(sprites_.FirstSheet().GetPixel(5, 7), kMark);
  EXPECT_TRUE(transfers_.IsLoaded());
  for (int n = 0; n < S::kSheetCount; ++n) {
    if (n == S::kScratch) continue;
    EXPECT_EQ(sprites_.Sheet(n).GetPixel(5, 7), kMark + n) << n;
  }
  // Reading every sheet afterwards asks for no further load.
  EXPECT_EQ(sprites_.LoadsAsked(), asked + 1);
}

TEST_F(SpriteDrawingTest, ACharacterHalfOutsideTheLeftEdgeShowsItsRightHalf) {
  // The body's left edge at -25: its right 34 columns lie in the view from x 9.
  const CharacterView c = At(9, 100);
  sprites_.DrawPlayer(c, false, 0);
  EXPECT_EQ(screen_.GetPixel(9, 120), TwoColourStrips::kRight);
  EXPECT_EQ(screen_.GetPixel(42, 120), TwoColourStrips::kRight);
  EXPECT_EQ(Changed(120, 0, 9), 0);
  // Row 120 lies inside the body (rows 82 to 165), so these counts prove that nothing outside
  // columns 9 to 42 was drawn.
  EXPECT_EQ(Changed(120, 43, 640), 0);
}

// A character cut by any edge of the view, facing either way: the view shows
// the part of its frame inside it, key pixels leaving the ground, and nothing
// outside the view changes.
TEST_F(SpriteDrawingTest, ACharacterCutByAnEdgeOfTheViewShowsThePartInside) {
  // Every row a different span, key pixels inside, rows all key.
  strips_.Paint([](int x, int y) -> Pixel {
    if (y % 9 == 4 || x < y % 7 || x > 60 + y % 5 || (x * 3 + y) % 11 == 0) return 0;
    // The + 1 keeps each painted colour non-zero. Because the colour varies with both x and y, a
    // shifted or wrongly mirrored copy would not match.
    return static_cast<Pixel>(0x20000 * y + 0x300 * x + 1);
  });
  const Rect view = S::kView;
  // The anchors sit near each edge and two corners; the last is at the view's right - 1 and
  // bottom, which leaves most of the body outside.
  const platform::Point anchors[] = {{view.left + 10, 150},         {view.right - 20, 150},
                                     {300, view.top + 4},           {300, view.bottom - 9},
                                     {view.left + 5, view.top + 2}, {view.right - 1, view.bottom}};
  for (const int direction : {0, 2})
    for (const platform::Point at : anchors) {
      SCOPED_TRACE("direction " + std::to_string(direction) + " at " + std::to_string(at.x) + "," +
                   std::to_string(at.y));
      screen_.Clear(kGround);
      CharacterView c = At(at.x, at.y);
      c.direction = direction;
      sprites_.DrawPlayer(c, false, 0);
      // The whole frame drawn where the body lies, on a canvas with room
      // around the screen.
      constexpr int kMargin = 100;
      Surface whole(640 + 2 * kMargin, 480 + 2 * kMargin);
      whole.Clear(kGround);
      // These are the offsets Place uses for a standing body: 34 left, 18 back right when facing
      // 2, and 18 up, plus the margin.
      const int left = at.x - 34 + (direction > 1 ? 18 : 0) + kMargin;
      const int top = at.y - 18 + kMargin;
      const Rect frame = PlayerResources::StripFrameRect(0);
      const Surface& strip =
          strips_.StripSurface(direction > 1 ? PlayerResources::kBack : PlayerResources::kFront);
      // The expected picture comes from the same key blit, mirrored for the back strip, so only
      // clipping can make the screen differ from it.
      ASSERT_TRUE(
          direction > 1
              ? whole.BltMirrored(left, top, strip, frame, platform::BltKey::SourceColourKey)
              : whole.BltFast(left, top, strip, frame, platform::BltKey::SourceColourKey));
      for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
          // Inside the view the screen must match the unclipped drawing; outside the view it must
          // still be ground.
          const Pixel expected =
              view.Contains({x, y}) ? whole.GetPixel(x + kMargin, y + kMargin) : kGround;
          ASSERT_EQ(screen_.GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(SpriteDrawingTest, ATranslucentCharacterBlendsOnlyItsVisiblePart) {
  const CharacterView c = At(9, 100);
  sprites_.DrawPlayer(c, true, 0);
  EXPECT_EQ(Changed(120, 0, 9), 0);
  EXPECT_EQ(Changed(120, 43, 640), 0);
  // The ground is 0x101010, so a blended blue pixel has blue strictly between 0x10 and 0xFF and
  // green no higher than 0x10, meaning no green from the left half got in.
  for (int x = 9; x < 43; ++x) {
    const Pixel p = screen_.GetPixel(x, 120);
    SCOPED_TRACE(x);
    // Blue blended over the ground, never the green half.
    EXPECT_GT(p & 0xFF, 0x10u);
    EXPECT_LT(p & 0xFF, 0xFFu);
    EXPECT_LE(p >> 8 & 0xFF, 0x10u);
  }
}

TEST_F(SpriteDrawingTest, TheMapViewLeavesOutMenuCharacters) {
  CharacterView c = At(300, 150);
  // DrawPlayer draws nothing for slot 1, so row 170, which lies inside the body, is unchanged.
  c.slot = 1;
  sprites_.DrawPlayer(c, false, 0);
  EXPECT_EQ(Changed(170, 0, 640), 0);
}

TEST_F(SpriteDrawingTest, APreviewDrawsTheCharactersOfItsSlotAtTheirPoints) {
  Characters characters;
  CharacterView first;
  first.x = 100;
  first.y = 100;
  first.resources = &strips_;
  CharacterView second = first;
  second.x = 400;
  second.slot = 1;
  // Facing 2: mirrored, so the blue half comes first.
  second.direction = 2;
  // The slot-1 character at x 400 facing 2 has its left edge at 400 - 34 + 18 = 384 and its right
  // edge at 451. The slot-0 character at x 100 must not appear.
  characters.list = {first, second};
  sprites_.SetCharacters(&characters);
  sprites_.DrawPlayerPreview(1);
  EXPECT_EQ(Changed(120, 0, 300), 0);
  EXPECT_EQ(screen_.GetPixel(384, 120), TwoColourStrips::kRight);
  EXPECT_EQ(screen_.GetPixel(451, 120), TwoColourStrips::kLeft);
  EXPECT_EQ(Changed(120, 384, 452), 68);
}

TEST_F(SpriteDrawingTest, HostileNumbersDrawWithinTheirSheets) {
  CharacterView c = At(300, 150);
  c.barShown = true;
  c.barKind = 0;
  c.barValues = {INT_MAX, INT_MIN, -1};
  c.numberShown = true;
  c.digitCount = INT_MAX;
  c.numberValue = INT_MIN;
  c.numberColourRow = 250;
  c.emoteRunning = true;
  c.emoteFace = INT_MIN;
  c.walk = {true, INT_MAX, INT_MIN};
  c.attack = {true, INT_MIN, INT_MAX};
  // Every direction, both inside and far outside 0..3, is drawn both blended and opaque.
  for (const int direction : {INT_MIN, -1, 4, INT_MAX}) {
    c.direction = direction;
    sprites_.DrawPlayer(c, true, 0);
    sprites_.DrawPlayer(c, false, 0);
  }
  // Whatever was drawn stayed in the view.
  for (int y = 0; y < 480; ++y) {
    // Rows 8 to 307 are the only ones allowed to change; every other row must still be ground
    // across all 640 columns.
    if (y >= 8 && y < 308) continue;
    EXPECT_EQ(Changed(y, 0, 640), 0) << y;
  }
}

}  // namespace
}  // namespace graphics
