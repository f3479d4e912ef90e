#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/balloon.h"
#include "graphics/character_drawing_service.h"
#include "graphics/player_resources.h"
#include "graphics/view_blitter.h"
#include "platform/geometry.h"

namespace graphics {
class PlayerNameGraphics;
}

namespace world {

// Looks and places come from the server; each is held within these bounds
// from the moment it enters a record, so that no reader of a record (sprite
// sheets by skin and gender, strips by direction, grids by cell) can index past
// its table. Hair is not an index but turns into a bitmap number: style 249 and
// above draw nothing, so holding the style at 249 keeps that, and the ten
// colours of a style end at 9.
inline constexpr std::int32_t kMaxDirection = 3;
inline constexpr std::int32_t kMaxGender = 1;
inline constexpr std::int32_t kMaxSkin = 11;
inline constexpr std::int32_t kMaxHairStyle = 249;
inline constexpr std::int32_t kMaxHairColour = 9;
inline constexpr std::int32_t kMaxMapCoordinate = 249;

// A value from outside held within 0 to its largest value.
constexpr std::int32_t Bound(std::int32_t value, std::int32_t largest) {
  return std::clamp(value, 0, largest);
}

// The flags that tell which poses of a character's strips are composed.
enum PoseFlag : std::size_t {
  kPoseStripsCleared,
  kPoseWalkFirstHalf,
  kPoseWalkSecondHalf,
  kPoseStanding,
  kPoseSitting,
  kPoseAttack,
  kPoseCasting,
  kPoseEmote,
  kPoseFlagCount
};

// What a record is used for; anything but a map character stays off the map
// view.
enum SelectionState : std::int32_t {
  kMapCharacter = 0,  // also an occupied selection slot
  kPreviewCharacter = 1,
  kEmptySelectionSlot = 2,
};

// The equipment numbers in the order the record keeps them; the other eight
// slots hold values that come with the character and are kept.
enum EquipmentSlot : std::size_t {
  kEquipmentBoots = 4,
  kEquipmentArmour = 7,
  kEquipmentHat = 10,
  kEquipmentShield = 11,
  kEquipmentWeapon = 12,
  kEquipmentCount = 13
};

// A walk, jump or casting animation: queued, then running frame by frame.
struct ActionState {
  bool pending = false;
  bool running = false;
  std::int32_t direction = 0;
  std::int32_t frame = 0;
};

struct AttackState : ActionState {
  bool soundSuppressedOnce = false;
};

struct EmoteState {
  bool pending = false;
  bool running = false;
  std::int32_t number = 0;
  std::int32_t frameBase = 0;
  std::int32_t tickCount = 0;
  std::int32_t frame = 0;
  std::int32_t lastFrame = 0;
};

struct SpellEffectState {
  bool start = false;
  std::int32_t queued = -1;  // -1: none
  bool running = false;
  std::int32_t number = 0;
  std::int32_t tickCount = 0;
  std::int32_t lastCount = 0;
  std::int32_t loopsLeft = 0;
  std::array<std::uint8_t, 3> layers{};
};

struct BarState {
  bool shown = false;
  bool start = false;
  std::uint8_t kind = 0;
  std::int32_t countdown = -1;
  std::array<std::uint8_t, 3> widths{};  // pixels, one per kind
};

struct DamageState {
  bool shown = false;
  bool start = false;
  std::int32_t digitCount = 0;
  std::int32_t countdown = -1;
  std::int32_t number = 0;
  std::uint8_t kind = 0;
};

// One character the client knows: another player or the own character on the
// current map, the preview character, or a character of the selection screen.
// Records live inside the character list, which hands out copies. The listed
// record owns its drawing objects; a copy shares them without owning them
// alone, so dropping a copy never frees what the listed record draws with.
class Player {
 public:
  Player() = default;
  Player(std::int32_t x, std::int32_t y, std::string name, std::int32_t gender, std::int32_t skin,
         std::int32_t hairStyle, std::int32_t hairColour, bool compose);

  // Without a drawing service (a test of the records alone) the record has no
  // drawing objects.
  void CreateResources(graphics::CharacterDrawingService* drawing);
  void FreeResources();
  // Replaces any balloon; it lasts a third of the message's length plus 24
  // ticks.
  void SetBalloon(graphics::CharacterDrawingService* drawing, const std::string& speaker,
                  const std::string& message, std::int32_t colour);
  void FreeBalloon();
  // The end of a balloon's countdown.
  void HideBalloon() { FreeBalloon(); }
  // A blinking head label ends when the character moves or turns.
  void EndBlinkingHeadLabel();
  // The screen position of the character's cell shifted by its running
  // walk, jump, seat or attack, for what is drawn over its head.
  platform::Point DrawOffset(platform::Point cell) const;

  // What hangs over the head, drawn through the game view's blits at the
  // character's cell moved by DrawOffset: viewPixel is the map view's pixel
  // offset, shake the screen shake's x offset (0 when still).
  // The emote's 50x50 frame of the interface emote strip, fading out.
  void DrawEmote(graphics::ViewBlitter& view, const platform::Surface& emoteStrip,
                 platform::Point viewPixel, std::int32_t shake) const;
  void DrawBalloon(platform::Point viewPixel, std::int32_t shake) const;
  // The one hover name tag, when this character holds it.
  void DrawNameTag(graphics::ViewBlitter& view, const graphics::PlayerNameGraphics& tag,
                   platform::Point viewPixel, std::int32_t shake) const;
  void DrawHeadLabel(graphics::ViewBlitter& view, platform::Point viewPixel,
                     std::int32_t shake) const;

  bool outOfRange = false;
  std::int32_t outOfRangeCountdown = 0;
  bool compose = true;
  bool resourcesLost = false;
  std::array<bool, kPoseFlagCount> poses{};
  bool nameTagShown = false;
  std::string name;
  std::string secondText;
  bool headLabelShown = false;
  bool headLabelBlinks = false;
  std::int32_t headLabelCountdown = 0;
  std::string spareText1;
  std::string tag;
  std::string spareText2;
  bool leaving = false;
  std::int32_t leaveCountdown = 0;
  bool fadingOut = false;
  std::int32_t fadeOutCountdown = 0;
  bool fadingIn = false;
  std::uint8_t fadeInCountdown = 0;
  std::int32_t recordValue = 0;
  std::int32_t characterNumber = 0;
  std::int32_t listValue = 0;
  bool dying = false;
  // Raised by a level-up; taken once no action of the character runs.
  bool levelUpPending = false;
  std::int32_t id = 0;
  std::int32_t selectionState = kMapCharacter;
  bool redraw = false;
  EmoteState emote;
  ActionState walk;
  ActionState jump;
  AttackState attack;
  ActionState casting;
  SpellEffectState effect;
  bool sittingOnChair = false;
  std::int32_t chairDirection = 0;
  bool sittingOnFloor = false;
  std::int32_t floorDirection = 0;
  bool chairSitPending = false;
  bool floorSitPending = false;
  bool standUpPending = false;
  bool ownSitting = false;
  std::int32_t targetX = 0;
  std::int32_t targetY = 0;
  std::int32_t targetDirection = 0;
  std::int32_t queuedWalkDirection = 0;
  std::int32_t x = 0;  // map cell; a screen position for the preview and selection characters
  std::int32_t y = 0;
  std::int32_t infoNumber = 0;
  std::int32_t facing = 0;
  std::array<std::int32_t, kEquipmentCount> equipment{};
  std::int32_t skin = 0;
  std::int32_t hairStyle = 0;
  std::int32_t hairColour = 0;
  std::int32_t gender = 0;
  bool hidden = false;
  BarState bar;
  DamageState damage;
  std::int16_t markerLevel = 0;
  std::int16_t balloonCountdown = 0;
  bool balloonShown = false;
  std::shared_ptr<graphics::PlayerResources> resources;
  std::shared_ptr<graphics::Balloon> balloon;
};

}  // namespace world
