/*
 * Builds a player with bounded appearance values, owns its drawing resources and speech balloon,
 * and places its overlays. Each Draw method projects the player's cell to a view pixel with the
 * isometric formula 32 * (x - y) across and 16 * (x + y) down, plus its own offsets. DrawOffset
 * then adds the walk or jump slide, the sitting shift and the attack lunge, so the overlays follow
 * the body.
 */
#include "world/player.h"

#include <limits>
#include <utility>

#include "graphics/player_name_graphics.h"
#include "graphics/weapon_mapper.h"

namespace world {

Player::Player(std::int32_t x, std::int32_t y, std::string name, std::int32_t gender,
               std::int32_t skin, std::int32_t hairStyle, std::int32_t hairColour, bool compose)
    : compose(compose),
      name(std::move(name)),
      x(x),
      y(y),
      skin(Bound(skin, kMaxSkin)),
      hairStyle(Bound(hairStyle, kMaxHairStyle)),
      hairColour(Bound(hairColour, kMaxHairColour)),
      gender(Bound(gender, kMaxGender)) {}

void Player::CreateResources(graphics::CharacterDrawingService* drawing) {
  // Without a drawing service, resources stays null and DrawHeadLabel draws nothing.
  resources = drawing ? drawing->CreatePlayerResources() : nullptr;
}

void Player::FreeResources() {
  resources.reset();
}

void Player::SetBalloon(graphics::CharacterDrawingService* drawing, const std::string& speaker,
                        const std::string& message, std::int32_t colour) {
  // The old balloon is freed first. With no drawing service, the balloon stays null, yet the
  // countdown and shown flag are still set.
  balloon.reset();
  if (drawing) balloon = drawing->CreateBalloon(speaker, message, colour);
  // The countdown is 16 bits wide; a very long message keeps its balloon for
  // the longest countdown rather than wrapping to a negative one.
  const std::size_t ticks = message.size() / 3 + 24;
  balloonCountdown = static_cast<std::int16_t>(
      std::min<std::size_t>(ticks, std::numeric_limits<std::int16_t>::max()));
  balloonShown = true;
  redraw = true;
}

void Player::FreeBalloon() {
  balloonShown = false;
  balloonCountdown = 0;
  balloon.reset();
  redraw = true;
}

void Player::EndBlinkingHeadLabel() {
  // Only a blinking label is ended; a steady one stays.
  if (headLabelShown && headLabelBlinks) headLabelShown = false;
}

namespace {

// Slides a sprite from the cell behind it (frame -1) onto its cell (frame 3).
platform::Point StepShift(std::int32_t direction, std::int32_t frame) {
  // Frame -1 gives 32 across and 16 down, a full cell back; frame 1 gives 16 and 8; frame 3 gives
  // 0 and 0.
  const std::int32_t across = 24 - 8 * frame;
  const std::int32_t down = 12 - 4 * frame;
  switch (direction) {
    case 0:
      return {across, -down};
    case 1:
      return {across, down};
    case 2:
      return {-across, down};
    default:
      return {-across, -down};
  }
}

}  // namespace

platform::Point Player::DrawOffset(platform::Point cell) const {
  platform::Point p = cell;
  const auto shift = [&p](platform::Point by) {
    p.x += by.x;
    p.y += by.y;
  };
  if (walk.running) shift(StepShift(walk.direction, walk.frame));
  if (jump.running) {
    shift(StepShift(jump.direction, jump.frame));
    // A jump lifts the sprite 14 pixels on frames 0 and 2 and 22 on frame 1.
    if (jump.frame == 0 || jump.frame == 2) p.y -= 14;
    if (jump.frame == 1) p.y -= 22;
  }
  // Facing 1 or 2 sits 2 pixels lower than facing 0 or 3.
  if (sittingOnChair) p.y += facing == 0 || facing == 3 ? 14 : 16;
  if (sittingOnFloor) {
    if (facing == 0 || facing == 3) {
      p.y += 19;
    } else {
      p.x += facing == 1 ? 3 : -3;
      p.y += 21;
    }
  }
  // The lunge applies on frames 1 to 3 only. A listed weapon shifts on frames 1 and 2 alone, by an
  // amount that grows with gender: with gender 1 and direction 3 it moves (3, 1).
  if (attack.running && attack.frame >= 1 && attack.frame <= 3) {
    const std::int32_t g = gender;
    const std::int32_t d = attack.direction;
    if (graphics::WeaponMapper::IsListedWeapon(equipment[kEquipmentWeapon])) {
      if (attack.frame <= 2) {
        if (d == 0) shift({-(g + 2), g});
        if (d == 1) shift({-3, 0});
        if (d == 2) shift({3, 0});
        if (d == 3) shift({g + 2, g});
      }
    } else {
      if (d == 0) shift({-7, 4});
      if (d == 1) shift({-(7 - g), 0});
      if (d == 2) shift({7 - g, 0});
      if (d == 3) shift({7, 4});
    }
  }
  return p;
}

}  // namespace world

namespace world {

namespace {

// Frame n of the interface emote strip.
constexpr platform::Rect FrameRect50(std::int32_t n) {
  return {50 * n, 0, 50 * n + 50, 50};
}
constexpr std::int32_t kEmoteFrames = 60;

// The emote fades over its last ticks: its alpha by tick count, 0 when gone.
constexpr int EmoteAlpha(std::int32_t tickCount) {
  // Alpha is 170 up to tick count 1, then 150 and 130, and 0 afterwards, which DrawEmote treats as
  // gone.
  if (tickCount < 2) return 170;
  if (tickCount == 2) return 150;
  return tickCount == 3 ? 130 : 0;
}

}  // namespace

void Player::DrawEmote(graphics::ViewBlitter& view, const platform::Surface& emoteStrip,
                       platform::Point viewPixel, std::int32_t shake) const {
  const int alpha = EmoteAlpha(emote.tickCount);
  // Frames are 1-based from frameBase: base 10 and frame 1 give strip frame 10, the rectangle from
  // x 500 to 550. Frames outside 0 to 59 are skipped.
  const std::int32_t frame = emote.frameBase + emote.frame - 1;
  if (alpha == 0 || frame < 0 || frame >= kEmoteFrames) return;
  const platform::Point at =
      DrawOffset({viewPixel.x + 32 * x - 32 * y + 284 + shake, viewPixel.y + 16 * x + 16 * y + 42});
  view.AlphaBlit(at.x, at.y, emoteStrip, FrameRect50(frame), alpha);
}

void Player::DrawBalloon(platform::Point viewPixel, std::int32_t shake) const {
  if (!balloon) return;
  // The balloon is centred on its own width and raised by its height; each step of gender raises
  // it 2 more pixels.
  const platform::Point at =
      DrawOffset({viewPixel.x + 32 * x - 32 * y + 302 - balloon->Width() / 2 + shake,
                  viewPixel.y + 16 * x + 16 * y - balloon->Height() - 2 * gender + 76});
  balloon->Draw(at.x, at.y);
}

void Player::DrawNameTag(graphics::ViewBlitter& view, const graphics::PlayerNameGraphics& tag,
                         platform::Point viewPixel, std::int32_t shake) const {
  const platform::Point at = DrawOffset(
      {viewPixel.x + 32 * x - 32 * y + 306 - (tag.TextWidth() - 4) / 2 + shake + tag.HeldFrom(),
       viewPixel.y + 16 * x + 16 * y - tag.TextHeight() - 2 * gender + 90});
  view.Blit(at.x, at.y, tag.Surface(), tag.TagRect());
}

void Player::DrawHeadLabel(graphics::ViewBlitter& view, platform::Point viewPixel,
                           std::int32_t shake) const {
  // Without resources, there is no head label to draw.
  if (!resources) return;
  const platform::Rect label = resources->HeadLabelRect();
  const platform::Point at =
      DrawOffset({viewPixel.x + 32 * x - 32 * y + 308 - (label.Width() - 4) / 2 + shake,
                  viewPixel.y + 16 * x + 16 * y - label.Height() - 2 * gender + 84});
  view.Blit(at.x, at.y, resources->HeadLabel(), label);
}

}  // namespace world
