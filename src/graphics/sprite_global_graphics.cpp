/*
 * Draws a character's composed strip frame, face, bar and number onto the offscreen surface. Place
 * derives every rectangle from the character's action state and screen anchor. Frames are clipped
 * to the view and mirrored for directions above 1; ClipToView stores the cut in cut_, which
 * ClippedSource and BlendScratch read afterwards. Translucent characters go through the scratch
 * sheet and are alpha-blended last. Sheets are drawn from their module lazily, on the next
 * MadeSheet call.
 */
#include "graphics/sprite_global_graphics.h"

#include <utility>

#include "graphics/interface_graphics.h"
#include "graphics/weapon_mapper.h"

namespace graphics {
namespace {

using platform::Point;
using Rect = platform::Rect;
using Strip = PlayerResources::Strip;

constexpr int kFrameWidth = PlayerResources::kFrameWidth;
constexpr int kFrameHeight = PlayerResources::kFrameHeight;
// The pixel whose colour becomes transparent for hat-style bitmaps, as CopyHat also uses.
constexpr Point kHatKeyPixel{1, 32};

// Uses the front strip when Column gives 0, and the back strip otherwise.
Strip StripOf(int direction) {
  return SpriteGlobalGraphics::Column(direction) == 0 ? PlayerResources::kFront
                                                      : PlayerResources::kBack;
}

// A 68x84 body at left, top, moved 18 px right when the direction is above 1.
Rect Body(int left, int top, int direction) {
  // The 18 px shift goes with the mirrored drawing that DrawPlayer uses for directions 2 and 3.
  return Rect::FromSize(left + (direction > 1 ? 18 : 0), top, kFrameWidth, kFrameHeight);
}

// The step of a walk or jump frame k in direction d, from the anchor.
Point StepOrigin(int d, int k, int sx, int sy) {
  // Each step moves 8 px across and 4 px vertically from a fixed offset. For example, direction 1,
  // k 2 and anchor (300, 200) give (300-16-10, 200-8-7) = (274, 185). Any direction other than 1
  // to 3 takes the default case.
  switch (d) {
    case 1:
      return {sx - 8 * k - 10, sy - 4 * k - 7};
    case 2:
      return {sx + 8 * k - 58, sy - 4 * k - 7};
    case 3:
      return {sx + 8 * k - 58, sy + 4 * k - 31};
    default:
      return {sx - 8 * k - 10, sy + 4 * k - 31};
  }
}

// At k 3 every direction gives (sx, sy). At k 0 the anchor is 24 px across and 12 px vertically
// away; for example, direction 0 gives (sx+24, sy-12).
Point StepAnchor(int d, int k, int sx, int sy) {
  return {d < 2 ? sx + 24 - 8 * k : sx + 8 * k - 24,
          d == 1 || d == 2 ? sy + 12 - 4 * k : sy + 4 * k - 12};
}

// The lift per jump frame is 14, 22, 14, then 0 at k 3.
int JumpLift(int k) { return k == 1 ? 22 : (k == 0 || k == 2 ? 14 : 0); }

using Placement = SpriteGlobalGraphics::Placement;
using Pose = SpriteGlobalGraphics::Pose;

// Leaves face, faceRect, bar and number at their defaults, and Place fills them in afterwards.
Placement Frame(Pose pose, Strip strip, int frame, const Rect& body) {
  Placement p;
  p.pose = pose;
  p.strip = strip;
  p.frame = frame;
  p.body = body;
  return p;
}

}  // namespace

// Picks the pose in priority order: attack, casting, jump or walk, floor sit, chair sit, then
// standing. The anchor is the point the bar and number hang from, and it moves with a step or an
// attack.
SpriteGlobalGraphics::Placement SpriteGlobalGraphics::Place(const CharacterView& c, int sx,
                                                            int sy) {
  Placement p;
  Point anchor{sx, sy};
  // Clamped because it picks the strip and the body shift.
  const int d = std::clamp(c.direction, 0, 3);
  const CharacterView::Action& attack = c.attack;
  bool drawn = false;
  if (attack.running) {
    // Clamped because it indexes the four-entry offset tables.
    const int ad = std::clamp(attack.direction, 0, 3);
    // Listed weapons use ranged frame 10 only on attack frames 1 and 2. Other frames leave p unset
    // and so fall to the standing frame below.
    if (WeaponMapper::IsListedWeapon(c.weapon)) {
      if (attack.frame == 1 || attack.frame == 2) {
        static constexpr Point kOffsets[4] = {{-40, -17}, {-38, -18}, {-12, -18}, {-10, -17}};
        p = Frame(Pose::Ranged, StripOf(ad), 10,
             Rect::FromSize(sx + kOffsets[ad].x, sy + kOffsets[ad].y, kFrameWidth, kFrameHeight));
        // Moves the anchor 2 px toward the facing side, and 1 px down for directions 0 and 3.
        anchor = {sx + (ad > 1 ? 2 : -2), sy + (ad == 0 || ad == 3 ? 1 : 0)};
      }
    } else if (attack.frame == 0) {
      p = Frame(Pose::Melee, StripOf(ad), 5, Body(sx - 34, sy - 18, ad));
    } else if (attack.frame >= 1 && attack.frame <= 3) {
      static constexpr Point kOffsets[4] = {{-40, -17}, {-40, -19}, {-10, -19}, {-10, -17}};
      p = Frame(Pose::Melee, StripOf(ad), 6,
           Rect::FromSize(sx + kOffsets[ad].x, sy + kOffsets[ad].y, kFrameWidth, kFrameHeight));
      // Moves the anchor 6 px sideways, then 1 px up for directions 1 and 2 or 3 px down
      // otherwise.
      anchor = {sx + (ad > 1 ? 6 : -6), sy + (ad == 1 || ad == 2 ? -1 : 3)};
    }
    // Set even when no frame was chosen, so a running attack does not fall through to walking or
    // sitting.
    drawn = true;
  } else if (c.casting.running) {
    if (c.casting.frame >= 0 && c.casting.frame <= 2)
      p = Frame(Pose::Casting, StripOf(c.casting.direction), 7,
           Body(sx - 34, sy - 18, c.casting.direction));
    drawn = true;
  } else if (c.jump.running || c.walk.running) {
    const bool jump = c.jump.running;
    const CharacterView::Action& step = jump ? c.jump : c.walk;
    // Walk frame k shows strip frame k + 1 (1 to 4), while a jump shows frame 1 at every k. The
    // offsets follow step.direction, but the strip follows d.
    const int k = std::clamp(step.frame, 0, 3);
    const int lift = jump ? JumpLift(k) : 0;
    const Point origin = StepOrigin(step.direction, k, sx, sy);
    p = Frame(jump ? Pose::Jump : Pose::Walk, StripOf(d), jump ? 1 : k + 1,
         Body(origin.x, origin.y - lift, d));
    anchor = StepAnchor(step.direction, k, sx, sy);
    // The anchor rises with the lift, so the bar and number follow the jump.
    anchor.y -= lift;
    drawn = true;
  } else if (c.sittingOnFloor) {
    // The body sits 3 px lower for directions 1 and 2, and on a chair 2 px lower.
    p = Frame(Pose::FloorSit, StripOf(d), 9, Body(sx - 34, d == 1 || d == 2 ? sy - 2 : sy - 5, d));
    drawn = true;
  } else if (c.sittingOnChair) {
    p = Frame(Pose::ChairSit, StripOf(d), 8, Body(sx - 34, d == 1 || d == 2 ? sy - 8 : sy - 10, d));
    drawn = true;
  }
  // A state past its frames shows the standing frame.
  if (!drawn || p.body.IsEmpty()) {
    // Standing also resets the anchor, dropping any step or attack shift.
    p = Frame(Pose::Standing, StripOf(d), 0, Body(sx - 34, sy - 18, d));
    anchor = {sx, sy};
  }

  const bool seated = p.pose == Pose::FloorSit || p.pose == Pose::ChairSit;
  if ((seated || p.pose == Pose::Standing) && c.emoteRunning && (d == 0 || d == 3) &&
      c.emoteFace >= 1 && c.emoteFace <= PlayerResources::kFrameCount) {
    const int top = p.pose == Pose::FloorSit ? 22 : (p.pose == Pose::ChairSit ? 17 : 3);
    p.face = true;
    // d / 3 adds 1 px for direction 3. For example, direction 3, standing, lift 0 at (300, 200)
    // gives a 13x14 face at (303, 203).
    p.faceRect = Rect::FromSize(sx + d / 3 + 2, sy - c.lift + top, PlayerResources::kFaceWidth,
                                PlayerResources::kFaceHeight);
  }
  // Seated bars hang from sx and sy; other poses hang theirs from the anchor.
  if (p.pose == Pose::FloorSit)
    p.bar = {sx - 18, sy - 7};
  else if (p.pose == Pose::ChairSit)
    p.bar = {sx - 18, sy - 12};
  else
    p.bar = {anchor.x - 18, anchor.y - 25};
  // Raises the number 35, 39 or 52 px above the anchor, depending on pose.
  const int k = p.pose == Pose::FloorSit ? 35 : (p.pose == Pose::ChairSit ? 39 : 52);
  // Shifts left 4 px per digit plus 5, and moves 2 px per unit of rise and of lift. For example, 3
  // digits, anchor (300, 200), standing, rise 0 and lift 0 give (283, 148).
  p.number = {anchor.x - 4 * std::clamp(c.digitCount, 0, kMaxDigits) - 5, anchor.y + 2 * c.numberRise - 2 * c.lift - k};
  return p;
}

SpriteGlobalGraphics::SpriteGlobalGraphics(platform::Surface& offscreen, GfxTransfers& transfers,
                                           Fonts& fonts, NameTagMaker makeNameTag)
    : offscreen_(offscreen),
      transfers_(transfers),
      fonts_(fonts),
      makeNameTag_(std::move(makeNameTag)) {}

// True only when the bitmap loads, drawing begins and Draw succeeds; EndDraw follows any draw that
// has begun.
bool SpriteGlobalGraphics::TransferBitmap(platform::Surface& surface,
                                          const platform::ResourceModule* module,
                                          std::int64_t bitmap) const {
  if (!transfers_.LoadBitmap(module, bitmap) || !transfers_.BeginDraw(surface)) return false;
  const bool drawn = transfers_.Draw(surface);
  transfers_.EndDraw(surface);
  return drawn;
}

// Only records the module, and the sheets are drawn on the next MadeSheet call. A second call
// before then replaces the waiting module.
void SpriteGlobalGraphics::LoadSheetsWhenUsed(ModuleHandle module) {
  waitingSheets_ = std::move(module);
  ++loadsAsked_;
}

platform::Surface& SpriteGlobalGraphics::MadeSheet(int sheet) const {
  // exchange clears the waiting module before the loop, so the recursive MadeSheet(n) calls inside
  // it do not load again. The scratch is never drawn from a bitmap.
  if (const ModuleHandle module = std::exchange(waitingSheets_, nullptr)) {
    // Every sheet is drawn keyed with black, so a sheet whose bitmap failed
    // keeps its first content and still has its key.
    for (int n = 0; n < kSheetCount; ++n)
      if (n != kScratch) TransferBitmap(MadeSheet(n), module.get(), SheetBitmap(n));
  }
  platform::Surface& surface = sheets_[sheet];
  // A sheet is created at its listed size the first time it is asked for.
  if (surface.IsEmpty())
    surface = platform::Surface(kSheetSizes[sheet].width, kSheetSizes[sheet].height);
  return surface;
}

void SpriteGlobalGraphics::SetNameLabel(const std::string& name, std::int32_t colourKind,
                                        std::int32_t element) {
  // With no callback, or when the callback returns false, the element becomes 0, which shows no
  // icon.
  if (!elementalIcons_ || !elementalIcons_()) element = 0;
  int width = 0;
  int height = 0;
  fonts_.SetFace(1);
  fonts_.SetSize(8);
  // A measurement that cannot be made gives an empty tag.
  if (fonts_.BeginText(false)) {
    width = fonts_.TextWidth(name);
    // The height is 20 whatever the name.
    height = 20;
    fonts_.EndText();
  }
  // When measuring fails, the maker gets width 0 and height 0.
  if (makeNameTag_) makeNameTag_(width, height, colourKind, element, name);
}

// DrawPlayer draws bars and numbers only when both of these are set, and BlendScratch needs game.
void SpriteGlobalGraphics::UseGameGraphics(GameGraphics* game, const platform::Surface* barSheet) {
  game_ = game;
  barSheet_ = barSheet;
}

// Replaces any existing buffer with a fresh one.
void SpriteGlobalGraphics::AttachEmoteBuffer() { emoteBuffer_ = std::make_unique<EmoteBuffer>(); }

void SpriteGlobalGraphics::FreeEmoteBuffer() { emoteBuffer_.reset(); }

bool SpriteGlobalGraphics::CutIntoEmoteBuffer(int x, int y, const platform::ResourceModule* module,
                                              std::int64_t bitmap, bool pickedKey) {
  // Fails when no buffer is attached or the bitmap does not load.
  if (!emoteBuffer_ || !transfers_.LoadBitmap(module, bitmap)) return false;
  if (pickedKey)
    transfers_.PickTransparentColour(kHatKeyPixel.x, kHatKeyPixel.y);
  else
    transfers_.SetTransparentColour(0);
  platform::Surface& buffer = emoteBuffer_->Surface();
  if (!transfers_.BeginDraw(buffer)) return false;
  // Drawing at (-x, -y) puts the bitmap's pixel (x, y) at the buffer's origin.
  transfers_.DrawAt(buffer, -x, -y);
  transfers_.EndDraw(buffer);
  return true;
}

bool SpriteGlobalGraphics::CutIntoEmoteBuffer(int x, int y, const platform::ResourceModule* module,
                                              std::int64_t bitmap) {
  return CutIntoEmoteBuffer(x, y, module, bitmap, false);
}

bool SpriteGlobalGraphics::CutIntoEmoteBufferPickedKey(int x, int y,
                                                       const platform::ResourceModule* module,
                                                       std::int64_t bitmap) {
  return CutIntoEmoteBuffer(x, y, module, bitmap, true);
}

// cut_ records how many pixels d passes each view edge, and ClippedSource and BlendScratch must
// follow this call to trim by the same amounts. If kView.left were 0, a left of -10 would give
// cut_.left 10.
Rect SpriteGlobalGraphics::ClipToView(const Rect& d) {
  cut_ = {std::max(0, kView.left - d.left), std::max(0, kView.top - d.top),
          std::max(0, d.right - kView.right), std::max(0, d.bottom - kView.bottom)};
  return {d.left + cut_.left, d.top + cut_.top, d.right - cut_.right, d.bottom - cut_.bottom};
}

Rect SpriteGlobalGraphics::ClippedSource(const Rect& s) const {
  // Mirrored, the destination's left edge shows the source's right edge.
  const int left = mirrored_ ? cut_.right : cut_.left;
  const int right = mirrored_ ? cut_.left : cut_.right;
  // Trims the source on the same sides as the destination, swapped left for right when mirrored.
  return {s.left + left, s.top + cut_.top, s.right - right, s.bottom - cut_.bottom};
}

void SpriteGlobalGraphics::BlitStripFrame(const Rect& destination, const platform::Surface& source,
                                          const Rect& sourceRect, bool clipped) {
  const auto blit = [this](platform::Surface& to, int x, int y, const platform::Surface& from,
                           const Rect& rect, platform::BltKey key) {
    if (mirrored_)
      to.BltMirrored(x, y, from, rect, key);
    else
      to.BltFast(x, y, from, rect, key);
  };
  // This path is used for panel drawing: keyed, with no view clip.
  if (!clipped) {
    blit(offscreen_, destination.left, destination.top, source, sourceRect,
         platform::BltKey::SourceColourKey);
    return;
  }
  const Rect inView = ClipToView(destination);
  if (inView.IsEmpty()) return;
  if (!translucent_) {
    blit(offscreen_, inView.left, inView.top, source, ClippedSource(sourceRect),
         platform::BltKey::SourceColourKey);
    return;
  }
  // Translucent: the whole frame goes into the scratch, unkeyed, and is
  // blended from there.
  platform::Surface& scratch = MadeSheet(kScratch);
  if (!faceNext_) {
    blit(scratch, 0, 0, source, sourceRect, platform::BltKey::None);
    return;
  }
  const int d = faceDirection_;
  // Places the face where it sits relative to the body in the direct path. For example, direction
  // 0, standing, lift 0 gives (36, 21), and direction 3 gives (19, 21).
  const int left = d / 3 + (d > 1 ? 18 : 36);
  const int top = 21 - faceLift_ + (seatedFace_ ? 6 : 0);
  blit(scratch, left, top, source, sourceRect, platform::BltKey::None);
}

void SpriteGlobalGraphics::DrawKeyedFrame(const Rect& destination,
                                          const platform::KeyedSprite& frame) {
  const Rect inView = ClipToView(destination);
  if (inView.IsEmpty()) return;
  // The keyed sprite's own size gives the source, trimmed by the cut.
  frame.Draw(offscreen_, inView.left, inView.top,
             ClippedSource({0, 0, frame.Width(), frame.Height()}), mirrored_);
}

// When the body is cut at its top or left, the source is the frame's bottom-right w by h corner;
// otherwise it is the top-left corner. The destination is given relative to kView's corner.
void SpriteGlobalGraphics::BlendScratch(const Rect& body) {
  if (game_ == nullptr) return;
  const Rect inView = ClipToView(body);
  if (inView.IsEmpty()) return;
  const int w = inView.Width();
  const int h = inView.Height();
  const bool cutTopOrLeft = cut_.left > 0 || cut_.top > 0;
  const Rect source = cutTopOrLeft ? Rect{kFrameWidth - w, kFrameHeight - h, kFrameWidth,
                                          kFrameHeight}
                                   : Rect{0, 0, w, h};
  game_->AlphaBlit(inView.left - kView.left, inView.top - kView.top, MadeSheet(kScratch), source,
                   kTranslucentAlpha);
}

void SpriteGlobalGraphics::BlitFace(const CharacterView& c, const Placement& p) {
  // These fields tell the translucent path where to put the face in the scratch. faceNext_ is
  // cleared afterwards so that later blits use (0, 0).
  faceNext_ = true;
  faceDirection_ = c.direction;
  faceLift_ = c.lift;
  seatedFace_ = p.pose == Pose::FloorSit || p.pose == Pose::ChairSit;
  BlitStripFrame(p.faceRect, c.resources->FaceStrip(), PlayerResources::FaceFrameRect(c.emoteFace - 1),
                 true);
  faceNext_ = false;
}

void SpriteGlobalGraphics::DrawCharacterBar(int x, int y, const CharacterView& c) {
  const int top = y - 2 * c.lift;
  // The caller has checked that game_ and barSheet_ are set. The background and frame are drawn
  // even when barKind matches no case.
  game_->HalfBlit(x, top, *barSheet_, InterfaceGraphics::kSmallBarBackgroundRect);
  game_->Blit(x, top, *barSheet_, InterfaceGraphics::kSmallBarFrameRect);
  int row = -1;
  int length = 0;
  switch (c.barKind) {
    case 0:
      length = c.barValues[0];
      // Kind 0 picks row 0 above 12, row 1 from 6 to 12, and row 2 below 6; for example, length 8
      // gives row 1.
      row = length > 12 ? 0 : (length >= 6 ? 1 : 2);
      break;
    case 1:
      length = c.barValues[1];
      row = 4;
      break;
    case 2:
      length = c.barValues[2];
      row = 5;
      break;
    default:
      return;
  }
  // Bar widths are bytes.
  length = std::clamp(length, 0, 255);
  game_->Blit(x + 2, top + 2, *barSheet_, InterfaceGraphics::BarRect(row, length));
}

void SpriteGlobalGraphics::DrawNumber(const CharacterView& c, const Placement& p) {
  if (c.numberValue <= 0 && c.numberColourRow == 0) {
    // A value of 0 or less with colour row 0 draws one wide glyph. Its x undoes Place's digit
    // shift back to the anchor, less 13.
    game_->Blit(p.number.x + 4 * std::clamp(c.digitCount, 0, kMaxDigits) + 5 - 13, p.number.y, *barSheet_,
                InterfaceGraphics::WideGlyphRect(0));
    return;
  }
  // The digits of the value, the last n of them when the count is short.
  std::int64_t value = c.numberValue < 0 ? -std::int64_t{c.numberValue} : c.numberValue;
  const int n = std::clamp(c.digitCount, 0, kMaxDigits);
  // Fills the digits from the right, starting at slot n. For example, 1234 with n 3 draws 4, 3 and
  // 2 at x+24, x+16 and x+8, dropping the 1; 7 with n 3 draws 0, 0, 7.
  for (int j = n; j >= 1; --j) {
    game_->Blit(p.number.x + 8 * j, p.number.y, *barSheet_,
                InterfaceGraphics::GlyphRect(static_cast<int>(value % 10), c.numberColourRow));
    value /= 10;
  }
}

// Resets the per-draw flags first; only slot 0 characters that have resources are drawn on the
// map.
void SpriteGlobalGraphics::DrawPlayer(const CharacterView& c, bool translucent, int shake) {
  translucent_ = translucent;
  faceNext_ = false;
  seatedFace_ = false;
  if (c.slot != 0 || c.resources == nullptr) return;
  mirrored_ = c.direction > 1;
  const Point view = viewPixel_ ? viewPixel_() : Point{};
  // Each tile step moves 32 px across and 16 down. For example, tile (3, 1) with view (0, 0) and
  // shake 0 gives (374, 166).
  const int sx = view.x + 32 * c.x - 32 * c.y + 310 + shake;
  const int sy = view.y + 16 * c.x + 16 * c.y + 102;
  const Placement p = Place(c, sx, sy);
  // The translucent path copies raw strip pixels into the scratch; the other path draws the cached
  // keyed sprite.
  if (translucent_)
    BlitStripFrame(p.body, c.resources->StripSurface(p.strip),
                   PlayerResources::StripFrameRect(p.frame), true);
  else
    DrawKeyedFrame(p.body, c.resources->KeyedStripFrame(p.strip, p.frame));
  if (p.face) BlitFace(c, p);
  if (game_ && barSheet_) {
    if (c.barShown) DrawCharacterBar(p.bar.x, p.bar.y, c);
    if (c.numberShown) DrawNumber(c, p);
  }
  // The scratch, holding the body and face, is blended after the bar and number are drawn.
  if (translucent_) BlendScratch(p.body);
}

// Draws the standing frame 0, keyed and unclipped, at panel pixel (x, y).
void SpriteGlobalGraphics::DrawPlayerInPanel(const CharacterView& c, int x, int y) {
  if (c.resources == nullptr) return;
  mirrored_ = c.direction > 1;
  BlitStripFrame(Body(x - 34, y - 18, c.direction), c.resources->StripSurface(StripOf(c.direction)),
                 PlayerResources::StripFrameRect(0), false);
}

// Draws every character whose slot matches, taking its x and y as panel pixels.
void SpriteGlobalGraphics::DrawPlayerPreview(int slot) {
  if (characters_ == nullptr) return;
  const std::int32_t count = characters_->CharacterCount();
  for (std::int32_t i = 0; i < count; ++i) {
    const CharacterView c = characters_->CharacterAt(i);
    if (c.slot == slot) DrawPlayerInPanel(c, c.x, c.y);
  }
}

}  // namespace graphics
