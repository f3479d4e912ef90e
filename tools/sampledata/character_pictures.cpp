#include "sampledata/character_pictures.h"

#include <algorithm>
#include <array>

#include "graphics/sprite_global_graphics.h"
#include "world/sprite_composer.h"

namespace sampledata {
namespace {

using graphics::SpriteGlobalGraphics;
using platform::Rect;
using platform::Surface;
using Composer = world::SpriteComposer;

constexpr std::uint32_t kOutline = 0x303030;
constexpr std::uint32_t kEye = 0x101060;
constexpr std::uint32_t kUnderwear = 0xE8E8E8;
constexpr std::uint32_t kHatKey = 0xFF00FF;
constexpr std::array<std::uint32_t, 12> kSkins = {0xF1C27D, 0xE0AC69, 0xC68642, 0x8D5524,
                                                  0xFFDBAC, 0x7FB2E6, 0x9ACD32, 0xB0B0B0,
                                                  0xD2691E, 0x9370DB, 0xF08080, 0x40E0D0};
constexpr std::array<std::uint32_t, 10> kHairColours = {0x2A2A2A, 0x6B3E26, 0xE8C872, 0xB5392B,
                                                        0xEEEEEE, 0x909090, 0x3A6FD8, 0x3C9D4B,
                                                        0x8E44AD, 0xF08CB4};
// Per sheet bitmap 101 to 109 (the scratch has none): cell size and how many
// frames each of the four gender-and-view columns holds.
struct SheetLayout {
  int cellWidth;
  int cellHeight;
  int frames;
};
constexpr SheetLayout kSheets[] = {{18, 58, 1}, {26, 61, 4}, {24, 58, 2}, {18, 62, 1},
                                   {24, 52, 1}, {24, 43, 1}, {25, 58, 1}};

constexpr int kHairWidth = 28;
constexpr int kHairHeight = 34;

// A filled box with a one-pixel outline.
void Box(Surface& s, int left, int top, int right, int bottom, std::uint32_t fill) {
  s.Fill({left, top, right, bottom}, kOutline);
  if (right - left > 2 && bottom - top > 2)
    s.Fill({left + 1, top + 1, right - 1, bottom - 1}, fill);
}

enum class Arms { Down, Out, Up };

// A figure in the cell: head, torso (with the underwear band) and two legs,
// each outlined; eyes when it faces the viewer; the right leg moved by the
// walk frame; gender 1 a little narrower.
void Figure(Surface& s, const Rect& cell, std::uint32_t skin, bool front, int gender, int step,
            Arms arms) {
  const int w = cell.Width();
  const int h = cell.Height();
  const int head = std::min(13, w - 3);
  const int headLeft = cell.left + (w - head) / 2;
  Box(s, headLeft, cell.top + 1, headLeft + head, cell.top + 1 + head, skin);
  if (front) {
    s.Fill(Rect::FromSize(headLeft + 3, cell.top + 6, 2, 2), kEye);
    s.Fill(Rect::FromSize(headLeft + head - 5, cell.top + 6, 2, 2), kEye);
  } else {
    s.Fill(Rect::FromSize(headLeft + 2, cell.top + 3, head - 4, 1), kOutline);
  }
  const int torsoTop = cell.top + head + 1;
  const int torsoBottom = torsoTop + (h - head) * 2 / 5;
  const int inset = gender == 1 ? 3 : 2;
  const int torsoLeft = cell.left + std::max(1, (w - head) / 2 - 1 + inset / 2);
  const int torsoRight = cell.left + w - std::max(1, (w - head) / 2 - 1 + inset / 2);
  Box(s, torsoLeft, torsoTop, torsoRight, torsoBottom, skin);
  s.Fill({torsoLeft + 1, torsoBottom - 4, torsoRight - 1, torsoBottom - 1}, kUnderwear);
  const int middle = (torsoLeft + torsoRight) / 2;
  const int legBottom = cell.bottom - 1;
  Box(s, torsoLeft + 1, torsoBottom, middle, legBottom, skin);
  const int shift = (step % 2 == 1 ? 2 : 0) - (step == 2 ? 2 : 0);
  Box(s, middle + shift, torsoBottom, torsoRight - 1 + shift, legBottom - std::abs(shift), skin);
  if (arms == Arms::Out) Box(s, torsoRight - 1, torsoTop + 3, cell.right, torsoTop + 6, skin);
  if (arms == Arms::Up) {
    Box(s, torsoLeft, cell.top, torsoLeft + 3, torsoTop + 2, skin);
    Box(s, torsoRight - 3, cell.top, torsoRight, torsoTop + 2, skin);
  }
}

Surface BodySheet(int sheet) {
  const platform::Size size = SpriteGlobalGraphics::kSheetSizes[sheet];
  Surface s(size.width, size.height);
  const SheetLayout layout = kSheets[sheet];
  const Arms arms =
      sheet == SpriteGlobalGraphics::kMeleeSheet || sheet == SpriteGlobalGraphics::kRangedSheet
          ? Arms::Out
          : (sheet == SpriteGlobalGraphics::kCastingSheet ? Arms::Up : Arms::Down);
  for (int skin = 0; skin * layout.cellHeight + layout.cellHeight <= size.height; ++skin)
    for (int column = 0; column < 4; ++column)
      for (int f = 0; f < layout.frames; ++f) {
        const int left = (column * layout.frames + f) * layout.cellWidth;
        Figure(s,
               Rect::FromSize(left, skin * layout.cellHeight, layout.cellWidth, layout.cellHeight),
               kSkins[static_cast<std::size_t>(skin % 12)], column % 2 == 0, column / 2,
               sheet == SpriteGlobalGraphics::kWalkingSheet ? f : 0, arms);
      }
  return s;
}

// Eleven faces per gender and skin: the skin with eyes and a mouth that
// changes from face to face.
Surface FaceSheet() {
  const platform::Size size = SpriteGlobalGraphics::kSheetSizes[SpriteGlobalGraphics::kFaceSheet];
  Surface s(size.width, size.height);
  for (int g = 0; g < 2; ++g)
    for (int skin = 0; skin < 12; ++skin)
      for (int n = 0; n < 11; ++n) {
        const int left = 13 * n;
        const int top = 168 * g + 14 * skin;
        Box(s, left, top, left + 13, top + 14, kSkins[static_cast<std::size_t>(skin)]);
        s.Fill(Rect::FromSize(left + 3, top + 4, 2, 2), kEye);
        s.Fill(Rect::FromSize(left + 8, top + 4, 2, 2), kEye);
        s.Fill(Rect::FromSize(left + 4, top + 9 + n % 3 - 1, 5, 1), kOutline);
      }
  return s;
}

// Wings behind the body of skins 8, 9 and 11, one colour per row; the attack
// columns spread them wider.
Surface SkinExtraSheet() {
  const platform::Size size =
      SpriteGlobalGraphics::kSheetSizes[SpriteGlobalGraphics::kSkinExtraSheet];
  Surface s(size.width, size.height);
  constexpr std::uint32_t kWings[] = {0xFFA040, 0xC0A0FF, 0x60FFE0};
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 4; ++k) {
      const int left = 24 * k;
      const int top = 43 * row;
      const int spread = k >= 2 ? 0 : 3;
      Box(s, left + spread, top + 4, left + 9, top + 26, kWings[row]);
      Box(s, left + 15, top + 4, left + 24 - spread, top + 26, kWings[row]);
    }
  return s;
}

// Hair of a style in a colour: the back layer behind the head (longer with
// the style), the front layer over its top; the back view's front layer
// covers the whole back of the head. One spike per style step on top.
Surface Hair(int style, int colour, int offset) {
  Surface s(kHairWidth, kHairHeight);
  const std::uint32_t c = SampleHairColour(colour);
  const bool back = offset % 2 == 0;
  const bool backView = offset >= 2;
  if (back) {
    Box(s, 5, 10, 23, 18 + 3 * (style % 5), c);
  } else if (backView) {
    Box(s, 6, 10, 22, 26, c);
  } else {
    Box(s, 6, 10, 22, 16, c);
    s.Fill({13, 11, 14, 15}, kOutline);  // the parting
  }
  for (int spike = 0; spike <= style % 4; ++spike) Box(s, 7 + 4 * spike, 7, 10 + 4 * spike, 11, c);
  return s;
}

// Boots on both feet; the walk frames move the right one.
Surface Boots(int boots, int offset) {
  Surface s(30, 22);
  const std::uint32_t c = boots == 1 ? 0x7A4A20 : 0x505868;
  Box(s, 10, 13, 17, 21, c);
  const int shift = offset >= 2 && offset <= 9 ? (offset % 2 == 0 ? 2 : -1) : 0;
  Box(s, 17 + shift, 13, 24 + shift, 21, c);
  return s;
}

// A breastplate with shoulders; the front one carries a cross.
Surface Armour(int armour, int offset) {
  Surface s(30, 56);
  const std::uint32_t c = armour == 1 ? 0x8B5A2B : 0x9AA7B8;
  Box(s, 9, 26, 24, 48, c);
  Box(s, 6, 26, 11, 31, c);
  Box(s, 22, 26, 27, 31, c);
  if (offset % 2 == 0) {
    s.Fill({16, 30, 18, 44}, 0xC03030);
    s.Fill({12, 35, 22, 37}, 0xC03030);
  }
  return s;
}

// Hats on a magenta ground (their key): a cap, a gold circlet (the hair
// shows over it) and a helm that hides the hair.
Surface Hat(int hat) {
  Surface s(kHairWidth, kHairHeight);
  s.Clear(kHatKey);
  if (hat == 1) {
    Box(s, 7, 8, 21, 16, 0x3050C0);
    Box(s, 4, 15, 24, 18, 0x3050C0);
  } else if (hat == 10) {
    Box(s, 7, 14, 21, 18, 0xE0B020);
    s.Fill({13, 11, 15, 14}, 0xE0B020);
  } else {
    Box(s, 5, 7, 23, 28, 0x8890A0);
    s.Fill({8, 19, 20, 21}, kOutline);  // the visor
  }
  return s;
}

// A sword beside the body, a harp or a bow; each pose holds it a little
// elsewhere.
Surface Weapon(int weapon, int offset) {
  Surface s(68, 84);
  const int dx = offset % 3;
  if (weapon == 5) {
    Box(s, 52 + dx, 24, 56 + dx, 58, 0xD0D8E0);
    Box(s, 49 + dx, 56, 59 + dx, 59, 0x8B5A2B);
    Box(s, 52 + dx, 59, 56 + dx, 66, 0x8B5A2B);
  } else if (weapon == 49) {
    // The harp's pillar, its neck along the top and its sound box at the
    // bottom, with strings between them.
    Box(s, 48 + dx, 28, 51 + dx, 62, 0xC89030);
    Box(s, 48 + dx, 26, 64 + dx, 29, 0xC89030);
    Box(s, 48 + dx, 60, 64 + dx, 64, 0x8B5A2B);
    for (int string = 0; string < 4; ++string)
      s.Fill({53 + 3 * string + dx, 29, 54 + 3 * string + dx, 60}, 0xF0F0F0);
  } else {
    Box(s, 54 + dx, 26, 57 + dx, 66, 0xA0702B);
    s.Fill({52 + dx, 27, 53 + dx, 65}, 0xF0F0F0);  // the string
  }
  return s;
}

// A round shield: carried in front (small), or on the back (larger, seen
// behind the body).
Surface Shield(int shield, int offset) {
  if (shield == 2) {
    Surface s(20, 24);
    Box(s, 1, 1, 15 + offset % 2, 21, 0xB03020);
    s.Fill({7, 5, 9, 17}, 0xE0C040);
    return s;
  }
  Surface s(40, 60);
  Box(s, 17, 26, 36, 52, 0x207040);
  s.Fill({25, 30, 28, 48}, 0xE0C040);
  return s;
}

constexpr int kHairOffsets = 4;
constexpr int kBootsOffsets = 16;
constexpr int kArmourOffsets = 22;
constexpr int kHatOffsets = 3;
constexpr int kWeaponOffsets = 19;
constexpr int kShieldOffsets = 16;

std::uint32_t HairId(int style, int colour) {
  return static_cast<std::uint32_t>(40 * style + 4 * colour + 61);
}

struct Part {
  int part;
  int number;
  int offsets;
  std::uint32_t base;
};

std::vector<Part> Parts() {
  std::vector<Part> parts;
  for (int style = 1; style <= kSampleHairStyles; ++style)
    for (int colour = 0; colour < kSampleHairColours; ++colour)
      parts.push_back(
          {Composer::kHairFile, style * 100 + colour, kHairOffsets, HairId(style, colour)});
  for (int b : kSampleBoots)
    parts.push_back(
        {Composer::kBootsFile, b, kBootsOffsets, static_cast<std::uint32_t>(40 * b + 61)});
  for (int a : kSampleArmours)
    parts.push_back(
        {Composer::kArmourFile, a, kArmourOffsets, static_cast<std::uint32_t>(50 * a + 51)});
  for (int t : kSampleHats)
    parts.push_back({Composer::kHatFile, t, kHatOffsets, static_cast<std::uint32_t>(10 * t + 91)});
  for (int w : kSampleWeapons)
    parts.push_back(
        {Composer::kWeaponFile, w, kWeaponOffsets, static_cast<std::uint32_t>(100 * w + 1)});
  for (int s : kSampleShields)
    parts.push_back(
        {Composer::kShieldFile, s, kShieldOffsets, static_cast<std::uint32_t>(50 * s + 51)});
  return parts;
}

Surface PartPicture(const Part& p, int offset) {
  switch (p.part) {
    case Composer::kHairFile:
      return Hair(p.number / 100, p.number % 100, offset);
    case Composer::kBootsFile:
      return Boots(p.number, offset);
    case Composer::kArmourFile:
      return Armour(p.number, offset);
    case Composer::kHatFile:
      return Hat(p.number);
    case Composer::kWeaponFile:
      return Weapon(p.number, offset);
    default:
      return Shield(p.number, offset);
  }
}

const std::vector<Part>& SampleParts() {
  static const std::vector<Part> parts = Parts();
  return parts;
}

const Part* FindPart(int file, std::uint32_t resource, int& offset) {
  for (const Part& p : SampleParts()) {
    if (file != Composer::PartFileNumber(p.part, 0) && file != Composer::PartFileNumber(p.part, 1))
      continue;
    if (resource >= p.base && resource < p.base + static_cast<std::uint32_t>(p.offsets)) {
      offset = static_cast<int>(resource - p.base);
      return &p;
    }
  }
  return nullptr;
}

}  // namespace

platform::Pixel SampleHairColour(int colour) {
  return kHairColours[static_cast<std::size_t>(std::clamp(colour, 0, kSampleHairColours - 1))];
}

std::vector<SampleBitmap> CharacterBitmaps() {
  std::vector<SampleBitmap> bitmaps;
  for (int n = 0; n < SpriteGlobalGraphics::kSheetCount; ++n) {
    if (n == SpriteGlobalGraphics::kScratch) continue;
    const platform::Size size = SpriteGlobalGraphics::kSheetSizes[n];
    bitmaps.push_back({SpriteGlobalGraphics::kSheetFile,
                       static_cast<std::uint32_t>(SpriteGlobalGraphics::SheetBitmap(n)), size.width,
                       size.height});
  }
  for (const Part& p : SampleParts())
    for (int g = 0; g < 2; ++g)
      for (int offset = 0; offset < p.offsets; ++offset) {
        const Surface picture = PartPicture(p, offset);
        bitmaps.push_back({Composer::PartFileNumber(p.part, g),
                           p.base + static_cast<std::uint32_t>(offset), picture.Width(),
                           picture.Height()});
      }
  return bitmaps;
}

std::optional<Surface> CharacterPicture(int file, std::uint32_t resource) {
  if (file == SpriteGlobalGraphics::kSheetFile) {
    for (int n = 0; n < SpriteGlobalGraphics::kSheetCount; ++n) {
      if (n == SpriteGlobalGraphics::kScratch ||
          resource != static_cast<std::uint32_t>(SpriteGlobalGraphics::SheetBitmap(n)))
        continue;
      if (n == SpriteGlobalGraphics::kFaceSheet) return FaceSheet();
      if (n == SpriteGlobalGraphics::kSkinExtraSheet) return SkinExtraSheet();
      return BodySheet(n);
    }
    return std::nullopt;
  }
  int offset = 0;
  if (const Part* p = FindPart(file, resource, offset)) return PartPicture(*p, offset);
  return std::nullopt;
}

}  // namespace sampledata
