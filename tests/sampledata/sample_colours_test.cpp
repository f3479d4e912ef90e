// Readability of the sample data set: every text on its pictures stands out
// from what it is written on by a contrast ratio of 4.5:1 at least, the
// client's texts in the theme's colours on the interface's pictures (as
// colours, and as the client draws its letters) and the pictures' own words
// in their ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/fonts.h"
#include "graphics/gfx_controller.h"
#include "graphics/menu_graphics.h"
#include "graphics/npc_graphics.h"
#include "graphics/npc_metrics.h"
#include "graphics/tile_graphics.h"
#include "graphics/wall_graphics.h"
#include "platform/colour.h"
#include "platform/resource_module.h"
#include "sampledata/graphics_writer.h"
#include "sampledata/map_pictures.h"
#include "sampledata/npc_pictures.h"
#include "support/build_paths.h"
#include "support/pinned_fonts.h"
#include "themes/file_themes.h"
#include "ui/menu_renderer.h"
#include "windows/musician_graphics.h"

namespace sampledata {
namespace {

namespace fs = std::filesystem;

constexpr double kReadable = 4.5;

fs::path Root() {
  return QUARVEL_SAMPLE_SET;
}

// The menu's busy box, whose text the client writes on each frame of its
// animation.
bool BusyFrames(const SampleBitmap& b) {
  for (const graphics::GfxController::MenuBitmap& load : graphics::GfxController::kMenuBitmaps)
    if (load.surface == graphics::MenuGraphics::kBusySheet)
      return b.file == load.file && b.resource == static_cast<std::uint32_t>(load.resource);
  return false;
}

// What a placeholder picture is drawn on: the fill inside its frame, a
// sheet's first cell's, or every frame's of the busy box.
std::vector<platform::Pixel> Fills(const SampleBitmap& b, const platform::Surface& picture) {
  std::vector<platform::Pixel> fills = {picture.GetPixel(2, 2) & 0xFFFFFF};
  if (BusyFrames(b))
    for (int left = b.cellWidth; left + b.cellWidth <= b.width; left += b.cellWidth)
      fills.push_back(picture.GetPixel(left + 2, 2) & 0xFFFFFF);
  return fills;
}

// The sheets of lit looks that the client lays over its pictures, on which
// it writes nothing: the keypad's keys, the view's status buttons and the
// musician's keys.
bool LitSheet(const SampleBitmap& b) {
  return (b.file == 1 && b.resource == 202) || (b.file == 2 && b.resource == 146) ||
         (b.file == 2 && b.resource == windows::MusicianGraphics::kNotesBitmap);
}

bool MenuBackground(const SampleBitmap& b) {
  return b.file == 1 && b.resource >= graphics::MenuGraphics::kFirstBackground &&
         b.resource <= graphics::MenuGraphics::kLastBackground;
}

// The faces and sizes the client writes the interface's texts in: "MS Sans
// Serif" 8 and 10, "Arial" 7 (the menu's version line), 8 and 10.
struct Face {
  std::uint8_t face;
  std::int16_t points;
};
constexpr Face kInterfaceFaces[] = {{1, 8}, {1, 10}, {0, 7}, {0, 8}, {0, 10}};

// Letters drawn as the client draws text on its off-screen picture, with the
// pinned faces, measured by the pixel of each that stands out most from the
// ground: thin letters, whose strokes cover their pixels only in part, come
// out fainter than their colour.
class DrawnLetters {
 public:
  DrawnLetters() : fonts_(true, surface_) {}

  // The contrast of the letter's most standing-out pixel with the ground.
  double Contrast(char letter, Face face, platform::Colour colour, platform::Pixel ground) {
    surface_.Clear(ground);
    fonts_.BeginText(true);
    fonts_.SetFace(face.face);
    fonts_.SetSize(face.points);
    fonts_.SetColour(colour);
    fonts_.DrawText(8, 8, std::string(1, letter));
    fonts_.EndText();
    double most = 1;
    for (int y = 0; y < surface_.Height(); ++y)
      for (int x = 0; x < surface_.Width(); ++x)
        most = std::max(most, ContrastRatio(surface_.GetPixel(x, y) & 0xFFFFFF, ground));
    return most;
  }

  // The letter of the face that comes out faintest: white on black, the
  // one whose brightest pixel is darkest. Another colour on another ground
  // blends the same coverage.
  char Faintest(Face face) {
    constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!\"'(),-./:;?[]";
    char faintest = kLetters[0];
    double lowest = 21;
    for (const char letter : kLetters) {
      const double contrast = Contrast(letter, face, platform::RgbColour(255, 255, 255), 0);
      if (contrast < lowest) {
        lowest = contrast;
        faintest = letter;
      }
    }
    return faintest;
  }

 private:
  platform::Surface surface_{40, 40};
  graphics::Fonts fonts_;
};

TEST(SampleColoursTest, ContrastRatiosAreTheReadabilityMeasure) {
  EXPECT_DOUBLE_EQ(ContrastRatio(0xFFFFFF, 0x000000), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(0x777777, 0x777777), 1.0);
  EXPECT_NEAR(ContrastRatio(0x767676, 0xFFFFFF), 4.54, 0.01);
  EXPECT_DOUBLE_EQ(ContrastRatio(0x123456, 0xFEDCBA), ContrastRatio(0xFEDCBA, 0x123456));
}

// Calls visit(module path, bitmap, fill) for each fill of each interface
// picture the client writes its texts on: those of graphics files 1 and 2
// and the theme's modules in their place.
template <class Visit>
void ForEachInterfaceFill(Visit visit) {
  const std::pair<int, const char*> modules[] = {{1, "gfx/gfx001.qgf"},
                                                 {2, "gfx/gfx002.qgf"},
                                                 {1, "gfx/themes/harbour001.qgf"},
                                                 {2, "gfx/themes/harbour002.qgf"}};
  for (const auto& [file, path] : modules) {
    const auto module = platform::ResourceModule::Load(Root() / path);
    ASSERT_NE(module, nullptr) << path;
    for (const SampleBitmap& b : SampleBitmaps()) {
      if (b.file != file || DrawnOnKey(b.file, b.resource) || LitSheet(b)) continue;
      const std::optional<platform::Surface> picture = module->LoadBitmap(b.resource);
      ASSERT_TRUE(picture.has_value()) << path << " " << b.resource;
      for (const platform::Pixel fill : Fills(b, *picture)) visit(path, b, fill);
    }
  }
}

// The client writes its texts on the pictures of graphics files 1 and 2,
// the theme's modules in their place, in the theme's text colours: each
// colour reads on each of them (whichever window or panel it is drawn in).
// The credits' names scroll over the menu's backgrounds in the client's own
// grey.
TEST(SampleColoursTest, EveryThemeColourReadsOnEveryInterfacePicture) {
  themes::FileThemes theme(Root().string() + "/gfx/themes/", 0, 3);
  ASSERT_TRUE(theme.Load("harbour000.ini")) << theme.GetErrorText();
  ForEachInterfaceFill([&](const char* path, const SampleBitmap& b, platform::Pixel fill) {
    for (std::size_t slot = 0; slot < themes::FileThemes::kColorCount; ++slot) {
      const platform::Pixel text =
          platform::ColourToPixel(theme.GetColor(static_cast<themes::ThemeColorSlot>(slot)));
      EXPECT_GE(ContrastRatio(text, fill), kReadable)
          << path << " bitmap " << b.resource << ", colour " << slot;
    }
    if (MenuBackground(b)) {
      EXPECT_GE(ContrastRatio(ui::MenuRenderer::kCreditLightName, fill), kReadable)
          << path << " bitmap " << b.resource;
    }
  });
}

// The same as the client draws it: the faintest letter of each face the
// interface's texts are written in, in every colour of the theme, on every
// interface picture (and the credits' grey names, "Arial" 10, on the menu's
// backgrounds).
TEST(SampleColoursTest, EveryThemeColourReadsOnEveryInterfacePictureAsDrawn) {
  ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  themes::FileThemes theme(Root().string() + "/gfx/themes/", 0, 3);
  ASSERT_TRUE(theme.Load("harbour000.ini")) << theme.GetErrorText();
  DrawnLetters drawn;
  std::vector<char> faintest;
  for (const Face& face : kInterfaceFaces) faintest.push_back(drawn.Faintest(face));
  constexpr Face kCredits{0, 10};
  const char faintestCredit = drawn.Faintest(kCredits);
  ForEachInterfaceFill([&](const char* path, const SampleBitmap& b, platform::Pixel fill) {
    for (std::size_t slot = 0; slot < themes::FileThemes::kColorCount; ++slot)
      for (std::size_t f = 0; f < std::size(kInterfaceFaces); ++f) {
        const platform::Colour colour = theme.GetColor(static_cast<themes::ThemeColorSlot>(slot));
        EXPECT_GE(drawn.Contrast(faintest[f], kInterfaceFaces[f], colour, fill), kReadable)
            << path << " bitmap " << b.resource << ", colour " << slot << ", face "
            << int{kInterfaceFaces[f].face} << " " << kInterfaceFaces[f].points << " '"
            << faintest[f] << "'";
      }
    if (MenuBackground(b)) {
      EXPECT_GE(drawn.Contrast(faintestCredit, kCredits, ui::MenuRenderer::kCreditLightName, fill),
                kReadable)
          << path << " bitmap " << b.resource;
    }
  });
}

// The names over the characters and the NPCs are white, but a friend's or
// an ignored player's; they stand on the map's floors and before its walls.
TEST(SampleColoursTest, AWhiteNameReadsOverEveryFloorAndWall) {
  constexpr int kFloors = graphics::TileGraphics::kKind.file;
  constexpr int kWalls = graphics::WallGraphics::kKind.file;
  for (const int file : {kFloors, kWalls}) {
    const auto module =
        platform::ResourceModule::Load(Root() / ("gfx/gfx00" + std::to_string(file) + ".qgf"));
    ASSERT_NE(module, nullptr) << file;
    for (const SampleBitmap& b : MapBitmaps()) {
      if (b.file != file) continue;
      const std::optional<platform::Surface> picture = module->LoadBitmap(b.resource);
      ASSERT_TRUE(picture.has_value()) << file << ":" << b.resource;
      // In every frame of a strip: inside a tile's outline, left of its
      // number; inside a wall's frame, below its words.
      const int frameWidth = b.cellWidth > 0 ? b.cellWidth : b.width;
      for (int left = 0; left + frameWidth <= b.width; left += frameWidth) {
        const platform::Point inside = file == kFloors ? platform::Point{left + 4, b.height / 2}
                                                       : platform::Point{left + 3, b.height - 6};
        const platform::Pixel fill = picture->GetPixel(inside.x, inside.y) & 0xFFFFFF;
        EXPECT_GE(ContrastRatio(kLightInk, fill), kReadable)
            << file << ":" << b.resource << " at " << inside.x;
      }
    }
  }
}

// The name tag that the pointer brings up over an NPC hangs over the upper
// part of its picture: in every frame, front and back, the body shows its
// colour alone there (and a blank's width below), dark enough for the white
// name.
TEST(SampleColoursTest, AWhiteNameReadsOverEveryNpcWhereItsTagHangs) {
  using graphics::NpcGraphics;
  const auto module = platform::ResourceModule::Load(
      Root() / ("gfx/gfx0" + std::to_string(NpcGraphics::kKind.file) + ".qgf"));
  ASSERT_NE(module, nullptr);
  // The tag hangs the head height above the NPC's feet, 39 pixels higher
  // than the frame's place reckons from the same cell.
  constexpr int kTagAboveFrame = 39;
  constexpr int kBlankWidth = 4;
  for (const SampleBitmap& b : NpcBitmaps()) {
    const std::optional<platform::Surface> npc = module->LoadBitmap(b.resource);
    ASSERT_TRUE(npc.has_value()) << b.resource;
    const int graphic = static_cast<int>(b.resource - NpcGraphics::FirstBitmap(0)) /
                        NpcGraphics::kKind.bitmapFactor;
    const graphics::NpcMetrics::Row& m = graphics::NpcMetrics::For(graphic);
    const int tagBottom = b.height + m.drawY - kTagAboveFrame - m.headHeight;
    // Inside the body's edge, from its top down.
    const platform::Rect under{b.width / 6 + 1, 3, b.width - b.width / 6 - 1,
                               std::min(tagBottom + kBlankWidth, b.height - 3)};
    ASSERT_GT(under.bottom, under.top) << "NPC bitmap " << b.resource;
    const platform::Pixel body = npc->GetPixel(under.left, under.top) & 0xFFFFFF;
    EXPECT_GE(ContrastRatio(kLightInk, body), kReadable) << "NPC bitmap " << b.resource;
    for (int y = under.top; y < under.bottom; ++y)
      for (int x = under.left; x < under.right; ++x)
        ASSERT_EQ(npc->GetPixel(x, y) & 0xFFFFFF, body)
            << "NPC bitmap " << b.resource << " at " << x << "," << y;
  }
}

// The pictures' own words (a button's, a panel's name) are written in the
// ink that stands out more from the colour under them: on any colour it
// reads.
TEST(SampleColoursTest, TheWordsInkReadsOnAnyColour) {
  for (platform::Pixel red = 0; red <= 255; red += 5)
    for (platform::Pixel green = 0; green <= 255; green += 5)
      for (platform::Pixel blue = 0; blue <= 255; blue += 5) {
        const platform::Pixel under = red << 16 | green << 8 | blue;
        ASSERT_GE(ContrastRatio(SampleInk(under), under), kReadable) << std::hex << under;
      }
}

}  // namespace
}  // namespace sampledata
