#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "graphics/character_sheets.h"
#include "graphics/character_view.h"
#include "graphics/emote_buffer.h"
#include "graphics/fonts.h"
#include "graphics/game_graphics.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "platform/geometry.h"
#include "platform/resource_module.h"
#include "platform/surface.h"

namespace graphics {

// The character sheets (the body bitmaps of graphics file 8), the rules that
// cut cells out of them, the face-strip scratch buffer, and every drawing of
// a character's composed strips: on the map view, in a window and on the
// menu's character screens.
class SpriteGlobalGraphics final : public CharacterSheets {
 public:
  using Rect = platform::Rect;

  enum SheetNumber {
    kStandingSheet,
    kWalkingSheet,
    kMeleeSheet,
    kCastingSheet,
    kChairSheet,
    kFloorSheet,
    kRangedSheet,
    kFaceSheet,
    kScratch,  // translucent drawing; not loaded
    kSkinExtraSheet,
    kSheetCount
  };
  static constexpr std::array<platform::Size, kSheetCount> kSheetSizes = {{{72, 696},
                                                                           {416, 732},
                                                                           {192, 696},
                                                                           {72, 744},
                                                                           {96, 624},
                                                                           {96, 516},
                                                                           {100, 696},
                                                                           {143, 336},
                                                                           {68, 84},
                                                                           {96, 129}}};
  static constexpr int kSheetFile = 8;
  // Sheets 0 to 7 are bitmaps 101 to 108, sheet 9 is bitmap 109.
  static constexpr std::int64_t SheetBitmap(int sheet) {
    return sheet < kScratch ? 101 + sheet : 109;
  }
  // Map drawing is clipped to this part of the off-screen surface.
  static constexpr Rect kView{9, 8, 629, 308};
  static constexpr int kTranslucentAlpha = 100;
  // A 32-bit number has at most ten digits.
  static constexpr int kMaxDigits = 10;

  // Directions 0 and 3 take the front column, 1 and 2 the back one.
  static constexpr int Column(int direction) {
    return direction < 2 ? direction : (direction == 2 ? 1 : 0);
  }
  static constexpr Rect SheetCell18x58(int g, int d, int s) {
    return Rect::FromSize(36 * g + 18 * Column(d), 58 * std::min(s, 11), 18, 58);
  }
  static constexpr Rect SheetCell26x61(int g, int d, int s, int f) {
    return Rect::FromSize(208 * g + 104 * Column(d) + 26 * std::clamp(f, 0, 3), 61 * s, 26, 61);
  }
  static constexpr Rect SheetCell24x58(int g, int d, int s, int f) {
    return Rect::FromSize(96 * g + 48 * Column(d) + 24 * std::clamp(f, 0, 1), 58 * s, 24, 58);
  }
  static constexpr Rect SheetCell18x62(int g, int d, int s) {
    return Rect::FromSize(36 * g + 18 * Column(d), 62 * s, 18, 62);
  }
  static constexpr Rect SheetCell24x52(int g, int d, int s) {
    return Rect::FromSize(48 * g + 24 * Column(d), 52 * s, 24, 52);
  }
  static constexpr Rect SheetCell24x43(int g, int d, int s) {
    return Rect::FromSize(48 * g + 24 * Column(d), 43 * s, 24, 43);
  }
  static constexpr Rect SheetCell25x58(int g, int d, int s) {
    return Rect::FromSize(50 * g + 25 * Column(d), 58 * s, 25, 58);
  }
  static constexpr Rect SheetRow143x14(int g, int s) {
    return Rect::FromSize(0, 168 * g + 14 * s, 143, 14);
  }
  // k: 0 front, 1 back, 2 front attack pose, 3 back attack pose. The gender
  // is taken and not used.
  static constexpr Rect SheetCell24x43ByKind(int /*g*/, int k, int s) {
    const int row = s == 9 ? 1 : (s >= 11 ? 2 : 0);
    return Rect::FromSize(24 * k, 43 * row, 24, 43);
  }
  static constexpr Rect HeadCell(int g, int s) {
    return Rect::FromSize(36 * g, 58 * std::min(s, 11), 15, 16);
  }
  static constexpr Rect HeadCellTall(int g, int s) {
    return Rect::FromSize(36 * g, 58 * std::min(s, 11), 15, g == 0 ? 22 : 20);
  }

  // Which frame of which strip a character shows, where, and where its bar
  // and number hang; all in off-screen coordinates.
  enum class Pose { Standing, Ranged, Melee, Casting, Jump, Walk, FloorSit, ChairSit };
  struct Placement {
    Pose pose = Pose::Standing;
    PlayerResources::Strip strip = PlayerResources::kFront;
    int frame = 0;
    Rect body;
    bool face = false;
    Rect faceRect;  // where the face goes, when it does
    platform::Point bar;
    platform::Point number;  // x of digit 0 and the digits' top
  };
  // The anchor (sx, sy) is the character's cell on the off-screen surface.
  static Placement Place(const CharacterView& character, int sx, int sy);

  // Makes the one name tag from its measured size, colour kind, icon and name.
  using NameTagMaker = std::function<void(int width, int height, std::int32_t colourKind,
                                          std::int32_t icon, const std::string& name)>;

  SpriteGlobalGraphics(platform::Surface& offscreen, GfxTransfers& transfers, Fonts& fonts,
                       NameTagMaker makeNameTag);

  // Where the map view's pixel offset is read, once the map exists.
  void SetViewPixel(std::function<platform::Point()> viewPixel) {
    viewPixel_ = std::move(viewPixel);
  }

  // Fills the sheets from the module of file 8 when a sheet is first drawn
  // from, not before: the menu's idle screens draw no character. Every sheet
  // gets the black key whether or not its bitmap loaded.
  void LoadSheetsWhenUsed(ModuleHandle module);
  bool TransferBitmap(platform::Surface& surface, const platform::ResourceModule* module,
                      std::int64_t bitmap) const;
  const platform::Surface& Sheet(int sheet) const { return MadeSheet(sheet); }

  // Whether name tags show their element icon (the setting ELEMENTALICONS).
  void SetElementalIcons(std::function<bool()> on) { elementalIcons_ = std::move(on); }
  // The hover name tag of a character, NPC or item: the name measured, then
  // made into the one name tag; element 0 without element icons.
  void SetNameLabel(const std::string& name, std::int32_t colourKind, std::int32_t element);

  // The characters the previews are drawn from.
  void SetCharacters(const CharacterViews* characters) { characters_ = characters; }
  // The game screen's blits and the bar sheet of the interface graphics, while
  // they exist; without them bars, numbers and translucent characters are left out.
  void UseGameGraphics(GameGraphics* game, const platform::Surface* barSheet);

  // The emote buffer exists between Attach and Free, within one composition.
  void AttachEmoteBuffer();
  void FreeEmoteBuffer();
  const EmoteBuffer* GetEmoteBuffer() const { return emoteBuffer_.get(); }
  // Draws the bitmap at (-x, -y) onto the buffer, black transparent; false
  // without a buffer or bitmap.
  bool CutIntoEmoteBuffer(int x, int y, const platform::ResourceModule* module,
                          std::int64_t bitmap);
  // The same with the bitmap's pixel (1, 32) as transparent colour.
  bool CutIntoEmoteBufferPickedKey(int x, int y, const platform::ResourceModule* module,
                                   std::int64_t bitmap);

  // One character on the map view, clipped to it.
  void DrawPlayer(const CharacterView& character, bool translucent, int shake);
  // The standing frame at a screen point, not clipped.
  void DrawPlayerInPanel(const CharacterView& character, int x, int y);

  // CharacterSheets.
  const platform::Surface& FirstSheet() const override { return MadeSheet(kStandingSheet); }
  std::uint64_t LoadsAsked() const override { return loadsAsked_; }
  Rect SheetCell15x16(int gender, int skin) const override { return HeadCell(gender, skin); }
  Rect SheetCell15x16Tall(int gender, int skin) const override {
    return HeadCellTall(gender, skin);
  }
  // Every listed character in the slot, standing at its own point.
  void DrawPlayerPreview(int slot) override;

 private:
  bool CutIntoEmoteBuffer(int x, int y, const platform::ResourceModule* module, std::int64_t bitmap,
                          bool pickedKey);
  // The sheet, made and the waiting load done first.
  platform::Surface& MadeSheet(int sheet) const;
  void BlitStripFrame(const Rect& destination, const platform::Surface& source,
                      const Rect& sourceRect, bool clipped);
  // A character's frame, keyed and clipped to the view, onto the offscreen.
  void DrawKeyedFrame(const Rect& destination, const platform::KeyedSprite& frame);
  void BlitFace(const CharacterView& character, const Placement& placement);
  void BlendScratch(const Rect& body);
  // The part of the destination inside the view; the cut amounts are kept.
  Rect ClipToView(const Rect& destination);
  Rect ClippedSource(const Rect& source) const;
  void DrawCharacterBar(int x, int y, const CharacterView& character);
  void DrawNumber(const CharacterView& character, const Placement& placement);

  platform::Surface& offscreen_;
  GfxTransfers& transfers_;
  Fonts& fonts_;
  NameTagMaker makeNameTag_;
  core::Hook<bool()> elementalIcons_{"graphics::SpriteGlobalGraphics::elementalIcons_"};
  core::Hook<platform::Point()> viewPixel_{"graphics::SpriteGlobalGraphics::viewPixel_"};
  // Made and filled on first use (MadeSheet), hence mutable.
  mutable std::array<platform::Surface, kSheetCount> sheets_;
  mutable ModuleHandle waitingSheets_;
  std::uint64_t loadsAsked_ = 0;
  std::unique_ptr<EmoteBuffer> emoteBuffer_;
  core::ServicePtr<const CharacterViews> characters_{"graphics::SpriteGlobalGraphics::characters_"};
  GameGraphics* game_ = nullptr;
  const platform::Surface* barSheet_ = nullptr;
  // The drawing in progress.
  bool mirrored_ = false;
  bool translucent_ = false;
  bool faceNext_ = false;
  bool seatedFace_ = false;
  int faceDirection_ = 0;
  int faceLift_ = 0;
  Rect cut_;  // left, top, right, bottom amounts of the last clip
};

}  // namespace graphics
