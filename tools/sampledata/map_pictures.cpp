#include "sampledata/map_pictures.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "graphics/blend_graphics.h"
#include "graphics/item_graphics.h"
#include "graphics/mask_graphics.h"
#include "graphics/object_graphics.h"
#include "graphics/tile_graphics.h"
#include "graphics/top_graphics.h"
#include "graphics/wall_graphics.h"
#include "sampledata/map_writer.h"
#include "sampledata/pixel_font.h"
#include "sampledata/table_writer.h"

namespace sampledata {
namespace {

using platform::Rect;

struct Sprite {
  graphics::CacheKind kind;
  int graphic;
  const char* name;
  int width;
  int height;
  // The width of one frame of a strip; 0 for one picture.
  int frameWidth = 0;
  // A ground tile's or a wall's colour, dark enough for the white names
  // over the characters and NPCs who stand on the tile or before the wall;
  // the others take their file's.
  platform::Pixel colour = 0;
};

// A strip's frames are a quarter of its width (a leftover column unused).
constexpr int kWaterWidth = 251;
constexpr int kFlagWidth = 121;

constexpr Sprite kSprites[] = {
    {graphics::TileGraphics::kKind, kGround, "Ground", 64, 32, 0, 0x3E7A3E},
    {graphics::TileGraphics::kKind, kPaving, "Paving", 64, 32, 0, 0x6A6A62},
    {graphics::TileGraphics::kKind, kCaveFloor, "Cave floor", 64, 32, 0, 0x6A5038},
    {graphics::TileGraphics::kKind, kWater, "Water", kWaterWidth, 32, kWaterWidth / 4, 0x3050C0},
    {graphics::TileGraphics::kKind, kPier, "Pier", 250, 32, 0, 0x8A5A2E},
    {graphics::WallGraphics::kKind, kWallAlongX, "Wall", 32, 80, 0, kWallColour},
    {graphics::WallGraphics::kKind, kWallAlongY, "Wall", 32, 80, 0, kWallColour},
    {graphics::WallGraphics::kKind, kDoorGraphic, "Door", 32, 80, 0, 0x5A3A22},
    {graphics::WallGraphics::kKind, kDoorGraphic + 1, "Open door", 32, 80, 0, 0x3A2A1A},
    {graphics::WallGraphics::kKind, kFlag, "Flag", kFlagWidth, 80, kFlagWidth / 4, 0x7A2A2A},
    {graphics::ObjectGraphics::kKind, kChestGraphic, "Chest", 48, 40},
    {graphics::ObjectGraphics::kKind, kChairGraphic, "Seat", 32, 48},
    {graphics::ObjectGraphics::kKind, kWarpGraphic, "Warp", 48, 32},
    {graphics::ObjectGraphics::kKind, kSignGraphic, "Sign", 40, 56},
    {graphics::ObjectGraphics::kKind, kLockerGraphic, "Locker", 40, 64},
    {graphics::ObjectGraphics::kKind, kBoardGraphic, "Board", 56, 56},
    {graphics::ObjectGraphics::kKind, kJukeboxGraphic, "Juke box", 40, 56},
    {graphics::MaskGraphics::kKind, kGlint, "Glow", 32, 32},
    {graphics::TopGraphics::kKind, kRoof, "Roof", 64, 64},
    {graphics::BlendGraphics::kKind, kShadow, "Shadow", 64, 32},
};

// The gold piles, smallest first: one piece, up to 99, 100 or more, 10,000
// or more and 100,000 or more.
constexpr const char* kGoldPiles[] = {"One coin", "Some coins", "Coin pile", "Coin heap",
                                      "Big hoard"};

constexpr platform::Size kGroundImage{48, 36};

std::uint32_t BitmapOf(const graphics::CacheKind& kind, int g) {
  return static_cast<std::uint32_t>(kind.bitmapFactor * g + kind.bitmapBase);
}

// An item image's picture: its name and number, the inventory picture as
// large as the item's cells on the grid (26 a cell, less a 3-pixel gap).
struct ItemImage {
  int k;
  std::string name;
  platform::Size inventory;
};

platform::Size InventorySize(int sizeCode) {
  const bool wide = sizeCode >= 4;
  const int rows = wide ? sizeCode - 3 : sizeCode + 1;
  return {wide ? 49 : 23, 26 * rows - 3};
}

std::vector<ItemImage> ItemImages() {
  std::vector<ItemImage> images;
  for (const world::ItemValue& item : SampleItems())
    images.push_back({item.graphic - 1, item.name, InventorySize(item.size)});
  for (int k = kFirstGoldImage; k <= kLastGoldImage; ++k)
    images.push_back({k, kGoldPiles[k - kFirstGoldImage], InventorySize(0)});
  return images;
}

// The words of a text separated by blanks.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t blank = std::min(text.find(' ', from), text.size());
    words.push_back(text.substr(from, blank - from));
    from = blank + 1;
  }
  return words;
}

// One word a line, small, from the top of the place down. Where a word is
// too wide for the place or the lines too many, the initials instead (a
// number whole): "WT" for a wooden token, whose name the tooltip spells out.
std::vector<SampleWord> Lines(const std::string& text, const Rect& place) {
  std::vector<std::string> lines = Words(text);
  const int height = PixelFont::TextHeight(1) + 1;
  bool fits = static_cast<int>(lines.size()) * height - 1 <= place.Height();
  for (const std::string& line : lines)
    fits = fits && PixelFont::TextWidth(line, 1) <= place.Width();
  if (!fits) {
    std::string initials;
    for (const std::string& word : lines)
      if (!word.empty())
        initials +=
            std::isdigit(static_cast<unsigned char>(word[0]))
                ? word
                : std::string(1,
                              static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
    lines = {initials};
  }
  std::vector<SampleWord> words;
  int top = place.top;
  for (const std::string& line : lines) {
    words.push_back(
        {{place.left, top, place.right, top + height}, line, SampleWord::kOnPicture, 1});
    top += height;
  }
  return words;
}

const Sprite* TileOf(int file, std::uint32_t resource) {
  for (const Sprite& sprite : kSprites)
    if (sprite.kind.file == file && sprite.kind.file == graphics::TileGraphics::kKind.file &&
        BitmapOf(sprite.kind, sprite.graphic) == resource)
      return &sprite;
  return nullptr;
}

// The outline of a cell in the rectangle: white edge, the colour inside.
void Diamond(platform::Surface& picture, const Rect& cell, platform::Pixel colour) {
  const int half = cell.Height() / 2;
  for (int row = 0; row < cell.Height(); ++row) {
    const int fromMiddle = row < half ? half - 1 - row : row - half;
    const int inset = fromMiddle * cell.Width() / cell.Height();
    const Rect line{cell.left + inset, cell.top + row, cell.right - inset, cell.top + row + 1};
    picture.Fill(line, 0xFFFFFF);
    const bool edge = row == 0 || row == cell.Height() - 1;
    if (!edge && line.Width() > 4)
      picture.Fill({line.left + 2, line.top, line.right - 2, line.bottom}, colour);
  }
}

void Centred(platform::Surface& picture, const Rect& place, const std::string& text,
             platform::Pixel colour) {
  // Large where it stays inside the diamond's middle half.
  const int scale = PixelFont::TextWidth(text, 2) <= place.Width() / 2 ? 2 : 1;
  PixelFont::DrawText(picture, place.left + (place.Width() - PixelFont::TextWidth(text, scale)) / 2,
                      place.top + (place.Height() - PixelFont::TextHeight(scale)) / 2, text, scale,
                      SampleInk(colour), place);
}

}  // namespace

std::optional<platform::Pixel> MapSpriteColour(int file, std::uint32_t resource) {
  for (const Sprite& sprite : kSprites)
    if (sprite.colour != 0 && sprite.kind.file == file &&
        BitmapOf(sprite.kind, sprite.graphic) == resource)
      return sprite.colour;
  return std::nullopt;
}

std::vector<SampleBitmap> MapBitmaps() {
  std::vector<SampleBitmap> bitmaps;
  // A strip's frames are alike but for their words: none is a lit look.
  for (const Sprite& sprite : kSprites)
    bitmaps.push_back({sprite.kind.file, BitmapOf(sprite.kind, sprite.graphic), sprite.width,
                       sprite.height, sprite.frameWidth, sprite.frameWidth ? sprite.height : 0,
                       false});
  for (const ItemImage& image : ItemImages()) {
    bitmaps.push_back({graphics::ItemGraphics::kGroundKind.file,
                       BitmapOf(graphics::ItemGraphics::kGroundKind, image.k), kGroundImage.width,
                       kGroundImage.height});
    bitmaps.push_back({graphics::ItemGraphics::kInventoryKind.file,
                       BitmapOf(graphics::ItemGraphics::kInventoryKind, image.k),
                       image.inventory.width, image.inventory.height});
  }
  return bitmaps;
}

std::vector<SampleBitmapWords> MapWords() {
  std::vector<SampleBitmapWords> table;
  for (const Sprite& sprite : kSprites) {
    if (TileOf(sprite.kind.file, BitmapOf(sprite.kind, sprite.graphic))) continue;
    const std::string name = std::string(sprite.name) + " " + std::to_string(sprite.graphic);
    std::vector<SampleWord> words;
    if (sprite.frameWidth == 0) {
      words = Lines(name, {2, 4, sprite.width - 2, sprite.height - 4});
    } else {
      // Each frame of a strip says which it is, so the animation shows.
      for (int frame = 0; frame < 4; ++frame) {
        const int left = frame * sprite.frameWidth;
        for (SampleWord& word :
             Lines(name + " " + std::to_string(frame + 1),
                   {left + 3, 4, left + sprite.frameWidth - 3, sprite.height - 4}))
          words.push_back(word);
      }
    }
    table.push_back({sprite.kind.file, BitmapOf(sprite.kind, sprite.graphic), words});
  }
  for (const ItemImage& image : ItemImages()) {
    table.push_back({graphics::ItemGraphics::kGroundKind.file,
                     BitmapOf(graphics::ItemGraphics::kGroundKind, image.k),
                     Lines(image.name, {2, 4, kGroundImage.width - 2, kGroundImage.height - 4})});
    table.push_back(
        {graphics::ItemGraphics::kInventoryKind.file,
         BitmapOf(graphics::ItemGraphics::kInventoryKind, image.k),
         Lines(image.name, {2, 2, image.inventory.width - 2, image.inventory.height - 2})});
  }
  return table;
}

std::optional<platform::Surface> MapPicture(int file, std::uint32_t resource) {
  const Sprite* tile = TileOf(file, resource);
  if (!tile) return std::nullopt;
  platform::Surface picture(tile->width, tile->height);
  const platform::Pixel colour = tile->colour;
  const std::string number = std::to_string(tile->graphic);
  if (tile->frameWidth == 0) {
    Diamond(picture, picture.Bounds(), colour);
    Centred(picture, picture.Bounds(), number, colour);
    return picture;
  }
  for (int frame = 0; frame < 4; ++frame) {
    const Rect cell = Rect::FromSize(frame * tile->frameWidth, 0, tile->frameWidth, tile->height);
    Diamond(picture, cell, colour);
    Centred(picture, cell, number + "." + std::to_string(frame + 1), colour);
  }
  return picture;
}

}  // namespace sampledata
