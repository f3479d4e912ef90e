#include "world/player.h"

#include <limits>
#include <utility>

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
  resources = drawing ? drawing->CreatePlayerResources() : nullptr;
}

void Player::FreeResources() {
  resources.reset();
}

void Player::SetBalloon(graphics::CharacterDrawingService* drawing, const std::string& speaker,
                        const std::string& message, std::int32_t colour) {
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
  if (headLabelShown && headLabelBlinks) headLabelShown = false;
}

}  // namespace world
