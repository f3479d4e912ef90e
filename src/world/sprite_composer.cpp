/*
 * Builds, for each pose, a drawing-ordered list of layers from constant spot tables, then draws
 * that list into a player's front and back strips. Each layer carries need bits. ComposePose works
 * out which bits the player's hat, shield, skin and weapon satisfy, and skips any layer that needs
 * a bit not met. Body and skin-extra layers copy cells from the shared character sheets; the other
 * parts copy from the current gender's part files at the part's base id plus the layer offset.
 * LoadGenderFiles and then SelectGenderFiles must run first, or every part layer is skipped for
 * lack of a module handle. The emote pose instead cuts armour, hair and hat into a temporary emote
 * buffer and composes the face strip from it.
 */
#include "world/sprite_composer.h"

#include <algorithm>
#include <initializer_list>

#include "graphics/sprite_global_graphics.h"
#include "graphics/weapon_mapper.h"

namespace world {
namespace {

using graphics::PlayerResources;
using graphics::SpriteGlobalGraphics;
using Layer = SpriteComposer::Layer;
using Source = SpriteComposer::Source;
constexpr auto kFront = PlayerResources::kFront;
constexpr auto kBack = PlayerResources::kBack;

// Where a layer goes: id offset (or skin-extra column), x + xg * g, y + yg * g.
struct Spot {
  int offset;
  int x;
  // Added once per unit of g, where g is 0 for gender 0 and 1 for any other gender, so x 30 with
  // xg -1 gives 30 or 29.
  int xg;
  int y;
  int yg;
};
// The spot in the front strip and the one in the back strip; AddOne picks one of the two, AddBoth
// uses both.
struct Pair {
  Spot front;
  Spot back;
};
// The front and back spot of each layer of a pose; a missing layer has none.
struct PoseSpots {
  Pair skinExtra;
  Pair shieldBehind;
  Pair weapon;
  Pair hairBack;
  Pair body;
  Pair boots;
  Pair armour;
  Pair hairFront;
  Pair hat;
  Pair shieldFront;
  bool hasWeapon = true;
  bool hasFrontShield = true;
};

// Fields follow PoseSpots order: skinExtra, shieldBehind, weapon, hairBack, body, boots, armour,
// hairFront, hat, shieldFront. Back hair takes offsets 0 (front strip) and 2 (back strip), front
// hair takes 1 and 3. The body offset is not read, because the body cell comes from CellOf.
constexpr PoseSpots kStanding{{{0, 39, 0, 17, -1}, {1, 39, 0, 17, -1}},
                              {{0, 18, 0, 0, 0}, {1, 18, 0, 0, 0}},
                              {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
                              {{0, 28, 0, 7, 0}, {2, 28, 0, 7, 0}},
                              {{0, 34, 0, 19, 1}, {0, 34, 0, 19, 1}},
                              {{0, 26, 0, 56, 0}, {1, 26, 0, 56, 0}},
                              {{0, 26, 0, 7, 0}, {1, 26, 0, 7, 0}},
                              {{1, 28, 0, 7, 0}, {3, 28, 0, 7, 0}},
                              {{0, 28, 0, 4, 0}, {2, 28, 0, 4, 0}},
                              {{0, 19, 0, 34, 0}, {1, 19, 0, 34, 0}}};

// Spots of walking frame j, 1 to 4. Weapon, boots, armour and front shield take offset j + 1 in
// the front strip and j + 5 in the back, so j = 3 uses 4 and 8. The skin extra sits at y 18
// instead of 17 in frames 3 and 4.
constexpr PoseSpots Walk(int j) {
  const int extraY = j <= 2 ? 17 : 18;
  return {{{0, 39, 0, extraY, -1}, {1, 39, 0, extraY, -1}},
          {{0, 18, 0, 1, 0}, {1, 18, 0, 1, 0}},
          {{j + 1, 0, 0, 0, 0}, {j + 5, 0, 0, 0, 0}},
          {{0, 28, 0, 8, 0}, {2, 28, 0, 8, 0}},
          {{0, 30, -1, 19, 1}, {0, 30, 0, 19, 1}},
          {{j + 1, 26, 0, 56, 0}, {j + 5, 26, 0, 56, 0}},
          {{j + 1, 26, 0, 7, 0}, {j + 5, 26, 0, 7, 0}},
          {{1, 28, 0, 8, 0}, {3, 28, 0, 8, 0}},
          {{0, 28, 0, 5, 0}, {2, 28, 0, 5, 0}},
          {{j + 1, 19, 0, 34, 0}, {j + 5, 19, 0, 34, 0}}};
}

// Like standing, but weapon, armour and front shield use the casting frames at offsets 10 (front)
// and 11 (back), and the body sits at y 15 instead of 19.
constexpr PoseSpots kCasting{{{0, 39, 0, 17, -1}, {1, 39, 0, 17, -1}},
                             {{0, 18, 0, 0, 0}, {1, 18, 0, 0, 0}},
                             {{10, 0, 0, 0, 0}, {11, 0, 0, 0, 0}},
                             {{0, 28, 0, 7, 0}, {2, 28, 0, 7, 0}},
                             {{0, 34, 0, 15, 1}, {0, 34, 0, 15, 1}},
                             {{0, 26, 0, 56, 0}, {1, 26, 0, 56, 0}},
                             {{10, 26, 0, 7, 0}, {11, 26, 0, 7, 0}},
                             {{1, 28, 0, 7, 0}, {3, 28, 0, 7, 0}},
                             {{0, 28, 0, 4, 0}, {2, 28, 0, 4, 0}},
                             {{10, 19, 0, 34, 0}, {11, 19, 0, 34, 0}}};

// First melee frame: weapon, armour and front shield take offsets 12 and 14, and the skin extra
// and shield-behind take 2 and 3.
constexpr PoseSpots kAttack{{{2, 40, 0, 18, -1}, {3, 40, 0, 17, -1}},
                            {{2, 18, 0, 0, 0}, {3, 18, 0, 0, 0}},
                            {{12, 0, 0, 0, 0}, {14, 0, 0, 0, 0}},
                            {{0, 28, 0, 7, 0}, {2, 28, 0, 7, 0}},
                            {{0, 30, -1, 19, 1}, {0, 30, -1, 19, 1}},
                            {{0, 26, 0, 56, 0}, {1, 26, 0, 56, 0}},
                            {{12, 26, 0, 7, 0}, {14, 26, 0, 7, 0}},
                            {{1, 28, 0, 7, 0}, {3, 28, 0, 7, 0}},
                            {{0, 28, 0, 4, 0}, {2, 28, 0, 4, 0}},
                            {{12, 19, 0, 34, 0}, {14, 19, 0, 34, 0}}};

// Second melee frame, drawn only for an unlisted weapon because slot 6 carries kNeedOtherWeapon.
// It uses offsets 13 and 15, and its back-strip hair and hat shift x by 2 per gender.
constexpr PoseSpots kAttackSecond{{{0, 41, 0, 18, -1}, {1, 41, 0, 17, -1}},
                                  {{2, 18, 0, 0, 0}, {3, 18, 0, 0, 0}},
                                  {{13, 0, 0, 0, 0}, {15, 0, 0, 0, 0}},
                                  {{0, 26, 0, 12, -1}, {2, 26, 2, 8, 0}},
                                  {{0, 32, 1, 19, 1}, {0, 32, 1, 19, 1}},
                                  {{10, 26, 0, 56, 0}, {11, 26, 0, 56, 0}},
                                  {{13, 26, 0, 7, 0}, {15, 26, 0, 7, 0}},
                                  {{1, 26, 0, 12, -1}, {3, 26, 2, 8, 0}},
                                  {{0, 26, 0, 9, -1}, {2, 26, 2, 5, 0}},
                                  {{13, 19, 0, 34, 0}, {15, 19, 0, 34, 0}}};

// Seated on a chair: the empty weapon and front-shield pairs are never read, since AddPose skips
// both when seated.
constexpr PoseSpots kChair{{{0, 39, 0, 23, -1}, {1, 39, 0, 23, -1}},
                           {{0, 18, 0, 6, 0}, {1, 18, 0, 6, 0}},
                           {},
                           {{0, 28, 0, 13, 0}, {2, 28, 0, 13, 0}},
                           {{0, 29, -1, 27, -1}, {0, 28, 0, 27, -1}},
                           {{12, 26, 0, 55, 0}, {13, 26, 0, 48, 0}},
                           {{16, 26, 0, 7, 0}, {17, 26, 0, 7, 0}},
                           {{1, 28, 0, 13, 0}, {3, 28, 0, 13, 0}},
                           {{0, 28, 0, 10, 0}, {2, 28, 0, 10, 0}},
                           {},
                           false,
                           false};

// Seated on the floor; unlike the chair, several back-strip spots differ from the front ones, such
// as the shield behind at x 21 instead of 18.
constexpr PoseSpots kFloor{{{0, 39, 0, 24, -1}, {1, 39, 0, 24, -1}},
                           {{0, 18, 0, 6, 0}, {1, 21, 0, 6, 0}},
                           {},
                           {{0, 28, 0, 13, 0}, {2, 30, 1, 13, 0}},
                           {{0, 29, -1, 27, -1}, {0, 29, 0, 27, -1}},
                           {{14, 25, 1, 48, 1}, {15, 27, 0, 41, 0}},
                           {{18, 25, 1, 7, 0}, {19, 27, 0, 7, 0}},
                           {{1, 28, 0, 13, 0}, {3, 30, 1, 13, 0}},
                           {{0, 28, 0, 10, 0}, {2, 30, 1, 10, 0}},
                           {},
                           false,
                           false};

// Copies a spot into a layer with the need bits as given; ComposePose draws the layer only when
// all of those bits are met.
Layer At(Source source, graphics::PlayerResources::Strip strip, int slot, const Spot& s,
         std::uint8_t needs = 0) {
  return {source, strip, slot, s.offset, s.x, s.xg, s.y, s.yg, needs};
}

// A slot of a pose and what its layers need besides their own needs.
struct SlotSpots {
  int slot;
  const PoseSpots* spots;
  // Slot 6 of the attack pose passes kNeedOtherWeapon here, so its whole frame drops out for a
  // listed weapon.
  std::uint8_t needs;
};
using Slots = std::initializer_list<SlotSpots>;

// Each layer into every slot in turn, front then back.
void AddBoth(std::vector<Layer>& layers, Source source, Slots slots, Pair PoseSpots::*member,
             std::uint8_t needs) {
  // For each slot the front layer is pushed before the back one, so the strips interleave slot by
  // slot within one call.
  for (const SlotSpots& s : slots) {
    const Pair& pair = s.spots->*member;
    layers.push_back(At(source, kFront, s.slot, pair.front, needs | s.needs));
    layers.push_back(At(source, kBack, s.slot, pair.back, needs | s.needs));
  }
}

// One strip of a layer into every slot in turn; skin extras go into every
// slot whatever the weapon.
void AddOne(std::vector<Layer>& layers, Source source, graphics::PlayerResources::Strip strip,
            Slots slots, Pair PoseSpots::*member, std::uint8_t needs) {
  for (const SlotSpots& s : slots) {
    const Pair& pair = s.spots->*member;
    // Skin extras drop the slot's needs, so the slot-6 attack frame still gets its skin extra when
    // the weapon is listed.
    const std::uint8_t slotNeeds = source == Source::SkinExtra ? 0 : s.needs;
    layers.push_back(At(source, strip, s.slot, strip == kFront ? pair.front : pair.back,
                        needs | slotNeeds));
  }
}

// The layer order of the two-strip poses. Seated poses have no weapon and no
// front shield, and draw the back skin extra last whatever the shield.
void AddPose(std::vector<Layer>& layers, Slots slots, bool seated) {
  using C = SpriteComposer;
  // Front strip: the skin extra and a back-carried shield are pushed first, under everything else.
  AddOne(layers, Source::SkinExtra, kFront, slots, &PoseSpots::skinExtra, C::kNeedSkinExtra);
  AddOne(layers, Source::Shield, kFront, slots, &PoseSpots::shieldBehind, C::kNeedShieldOnBack);
  if (!seated) AddBoth(layers, Source::Weapon, slots, &PoseSpots::weapon, 0);
  // The back hair is skipped when the hat hides the hair.
  AddBoth(layers, Source::Hair, slots, &PoseSpots::hairBack, C::kNeedHairShown);
  AddBoth(layers, Source::Body, slots, &PoseSpots::body, 0);
  AddBoth(layers, Source::Boots, slots, &PoseSpots::boots, 0);
  AddBoth(layers, Source::Armour, slots, &PoseSpots::armour, 0);
  // The front hair is pushed twice, around the hat. Satisfied sets exactly one of
  // kNeedHairUnderHat and kNeedHairOverHat, so at most one copy is drawn, either under the hat or
  // over it. The over-hat copy does not need kNeedHairShown.
  AddBoth(layers, Source::Hair, slots, &PoseSpots::hairFront,
          C::kNeedHairShown | C::kNeedHairUnderHat);
  AddBoth(layers, Source::Hat, slots, &PoseSpots::hat, 0);
  AddBoth(layers, Source::Hair, slots, &PoseSpots::hairFront, C::kNeedHairOverHat);
  // Seated: the back-strip shield behind and then the skin extra go on top of everything else, and
  // there is no front shield.
  if (seated) {
    AddOne(layers, Source::Shield, kBack, slots, &PoseSpots::shieldBehind, C::kNeedShieldOnBack);
    AddOne(layers, Source::SkinExtra, kBack, slots, &PoseSpots::skinExtra, C::kNeedSkinExtra);
    return;
  }
  // Exactly one of the two back skin-extra pushes below passes, since Satisfied sets exactly one
  // shield bit. With the shield carried in front, the extra lies under the front shield; with it
  // on the back, the extra lies over the back-carried shield.
  AddOne(layers, Source::SkinExtra, kBack, slots, &PoseSpots::skinExtra,
         C::kNeedSkinExtra | C::kNeedShieldInFront);
  AddBoth(layers, Source::Shield, slots, &PoseSpots::shieldFront, C::kNeedShieldInFront);
  AddOne(layers, Source::Shield, kBack, slots, &PoseSpots::shieldBehind, C::kNeedShieldOnBack);
  AddOne(layers, Source::SkinExtra, kBack, slots, &PoseSpots::skinExtra,
         C::kNeedSkinExtra | C::kNeedShieldOnBack);
}

// The ranged attack frame of a listed weapon, in its own order.
void AddRangedSlot(std::vector<Layer>& layers) {
  using C = SpriteComposer;
  // Slot 10 maps to the ranged sheet in CellOf, and every layer here also needs a listed weapon.
  constexpr int kSlot = 10;
  constexpr std::uint8_t kListed = C::kNeedListedWeapon;
  const auto both = [&layers](Source source, const Spot& front, const Spot& back,
                              std::uint8_t needs) {
    layers.push_back(At(source, kFront, kSlot, front, needs | kListed));
    layers.push_back(At(source, kBack, kSlot, back, needs | kListed));
  };
  // All shield layers of this frame need kNeedShieldOnBack, so a shield carried in front is not
  // drawn here. A back-carried shield lies under everything in the front strip and over everything
  // in the back strip.
  layers.push_back(At(Source::Shield, kFront, kSlot, {2, 21, 0, 0, 0}, C::kNeedShieldOnBack | kListed));
  both(Source::Hair, {0, 33, -2, 6, 1}, {2, 31, -2, 7, 0}, C::kNeedHairShown);
  both(Source::Weapon, {17, 0, 0, 0, 0}, {18, 0, 0, 0, 0}, 0);
  both(Source::Body, {0, 30, -1, 19, 1}, {0, 30, -1, 19, 1}, 0);
  both(Source::Boots, {10, 27, -1, 56, 0}, {11, 27, -4, 56, 0}, 0);
  both(Source::Armour, {20, 26, 0, 7, 0}, {21, 26, 0, 7, 0}, 0);
  both(Source::Hair, {1, 33, -2, 6, 1}, {3, 31, -2, 7, 0}, C::kNeedHairShown | C::kNeedHairUnderHat);
  both(Source::Hat, {0, 33, -2, 3, 1}, {2, 31, -2, 4, 0}, 0);
  both(Source::Hair, {1, 33, -2, 6, 1}, {3, 31, -2, 7, 0}, C::kNeedHairOverHat);
  layers.push_back(At(Source::Shield, kBack, kSlot, {3, 21, -2, 1, 0}, C::kNeedShieldOnBack | kListed));
  // Only the back skin extra is added here, because PoseLayers pushes the front one for slot 10
  // ahead of the attack layers.
  layers.push_back(At(Source::SkinExtra, kBack, kSlot, {3, 42, -2, 17, -1}, C::kNeedSkinExtra | kListed));
}

// The sheet and cell of the body in a strip slot.
struct BodyCell {
  int sheet;
  graphics::PlayerResources::Strip strip;
  platform::Rect cell;
};
// Maps a slot to its body sheet and cell: 0 standing, 1 to 4 walking frames 0 to 3, 5 and 6 melee
// frames 0 and 1, 7 casting, 8 chair, 9 floor, and any other slot the ranged sheet. Row v is 0 for
// the front strip and 1 for the back.
BodyCell CellOf(int slot, graphics::PlayerResources::Strip strip, int g, int k) {
  using S = SpriteGlobalGraphics;
  const int v = strip == kFront ? 0 : 1;
  switch (slot) {
    case 0:
      return {S::kStandingSheet, strip, S::SheetCell18x58(g, v, k)};
    case 1:
    case 2:
    case 3:
    case 4:
      return {S::kWalkingSheet, strip, S::SheetCell26x61(g, v, k, slot - 1)};
    case 5:
    case 6:
      return {S::kMeleeSheet, strip, S::SheetCell24x58(g, v, k, slot - 5)};
    case 7:
      return {S::kCastingSheet, strip, S::SheetCell18x62(g, v, k)};
    case 8:
      return {S::kChairSheet, strip, S::SheetCell24x52(g, v, k)};
    case 9:
      return {S::kFloorSheet, strip, S::SheetCell24x43(g, v, k)};
    default:
      return {S::kRangedSheet, strip, S::SheetCell25x58(g, v, k)};
  }
}

bool IsAnyOf(std::int32_t value, std::initializer_list<std::int32_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Inclusive at both ends, so InRange(16, 16, 21) and InRange(21, 16, 21) both hold.
bool InRange(std::int32_t value, std::int32_t first, std::int32_t last) {
  return value >= first && value <= last;
}

}  // namespace

// The list is built afresh on every call; the emote pose and any unknown pose give an empty list.
std::vector<Layer> SpriteComposer::PoseLayers(PoseFlag pose) {
  // The four walking frames are built once; the first half draws slots 1 and 2, the second half
  // slots 3 and 4.
  static constexpr PoseSpots kWalk[4] = {Walk(1), Walk(2), Walk(3), Walk(4)};
  std::vector<Layer> layers;
  switch (pose) {
    case kPoseStanding:
      AddPose(layers, {{0, &kStanding, 0}}, false);
      break;
    case kPoseWalkFirstHalf:
      AddPose(layers, {{1, &kWalk[0], 0}}, false);
      AddPose(layers, {{2, &kWalk[1], 0}}, false);
      break;
    case kPoseWalkSecondHalf:
      AddPose(layers, {{3, &kWalk[2], 0}}, false);
      AddPose(layers, {{4, &kWalk[3], 0}}, false);
      break;
    case kPoseCasting:
      AddPose(layers, {{7, &kCasting, 0}}, false);
      break;
    case kPoseSitting:
      AddPose(layers, {{8, &kChair, 0}}, true);
      AddPose(layers, {{9, &kFloor, 0}}, true);
      break;
    case kPoseAttack:
      // Pushed first and without a weapon need, so the ranged frame's front skin extra is drawn
      // whatever the weapon.
      layers.push_back(At(Source::SkinExtra, kFront, 10, {2, 43, 0, 16, -1}, kNeedSkinExtra));
      // Slot 5 is always drawn. Slot 6 and the extra weapon layer at offset 16 are drawn only for
      // an unlisted weapon, and slot 10 only for a listed one.
      AddPose(layers, {{5, &kAttack, 0}, {6, &kAttackSecond, kNeedOtherWeapon}}, false);
      layers.push_back(At(Source::Weapon, kFront, 6, {16, 0, 0, 0, 0}, kNeedOtherWeapon));
      AddRangedSlot(layers);
      break;
    default:
      break;
  }
  return layers;
}

// A hat within 16 to 21 or 34 to 38, or in the list, makes Satisfied leave out kNeedHairShown.
bool SpriteComposer::HatHidesHair(std::int32_t hat) {
  return InRange(hat, 16, 21) || InRange(hat, 34, 38) ||
         IsAnyOf(hat, {25, 26, 28, 30, 31, 40, 41, 44, 46, 47});
}

// Chooses between the two front-hair layers: true draws the hair over the hat, false draws it
// under.
bool SpriteComposer::HairOverHat(std::int32_t hat) {
  return InRange(hat, 7, 15) || IsAnyOf(hat, {32, 33, 48, 50});
}

// Any shield not in the list, 0 included, counts as carried in front; shield 0 still draws
// nothing, since its base id 51 is absent.
bool SpriteComposer::ShieldOnBack(std::int32_t shield) {
  return IsAnyOf(shield, {10, 11, 14, 15, 16, 18, 19});
}

bool SpriteComposer::SkinHasExtra(std::int32_t skin) { return IsAnyOf(skin, {8, 9, 11}); }

// Fills only the row of the given gender, leaving the other row and current_ as they were.
void SpriteComposer::LoadGenderFiles(std::int32_t gender) {
  // File numbers come from PartFileNumber: hair is file 10 for gender 0 and 9 for any other
  // gender, and the shield (part 5) is 20 or 19.
  const int g = gender == 0 ? 0 : 1;
  for (int part = 0; part < kPartFileCount; ++part)
    loaded_[g][part] = drawing_.GetModule(PartFileNumber(part, g));
}

// Any non-zero gender selects row 1. A row not yet loaded holds default handles, and ComposePose
// then skips every part layer.
void SpriteComposer::SelectGenderFiles(std::int32_t gender) { current_ = loaded_[gender == 0 ? 0 : 1]; }

namespace {

// The base ids of a character's parts; 0 for an absent part.
struct PartIds {
  // Indexed by PartFile and zero-initialised, so an unset part reads as absent.
  std::array<std::int64_t, SpriteComposer::kPartFileCount> base{};
};

// Example: weapon 0 gives 100 * 0 + 1 = 1, outside 101 to 10000, so it is absent; weapon 1 gives
// 101, so it is present.
std::int64_t Present(std::int64_t id) {
  return id >= SpriteComposer::kFirstPartId && id <= SpriteComposer::kLastPartId ? id : 0;
}

PartIds IdsOf(const Player& r) {
  PartIds ids;
  const auto& e = r.equipment;
  // Products are taken in 64 bits, so large values cannot overflow before the range check; hair
  // style 2 with colour 1 gives 40 * 2 + 4 + 61 = 145.
  ids.base[SpriteComposer::kHairFile] = Present(40 * std::int64_t{r.hairStyle} + 4 * std::int64_t{r.hairColour} + 61);
  ids.base[SpriteComposer::kBootsFile] = Present(40 * std::int64_t{e[kEquipmentBoots]} + 61);
  ids.base[SpriteComposer::kArmourFile] = Present(50 * std::int64_t{e[kEquipmentArmour]} + 51);
  ids.base[SpriteComposer::kHatFile] = Present(10 * std::int64_t{e[kEquipmentHat]} + 91);
  ids.base[SpriteComposer::kWeaponFile] = Present(100 * std::int64_t{e[kEquipmentWeapon]} + 1);
  ids.base[SpriteComposer::kShieldFile] = Present(50 * std::int64_t{e[kEquipmentShield]} + 51);
  return ids;
}

// Exactly one bit is set from each pair (shield back or front, hair over or under, listed or other
// weapon), so a layer needing both bits of a pair is never drawn. The skin-extra and hair-shown
// bits may both be absent.
std::uint8_t Satisfied(const Player& r) {
  using C = SpriteComposer;
  const std::int32_t hat = r.equipment[kEquipmentHat];
  std::uint8_t met = 0;
  if (C::SkinHasExtra(r.skin)) met |= C::kNeedSkinExtra;
  met |= C::ShieldOnBack(r.equipment[kEquipmentShield]) ? C::kNeedShieldOnBack
                                                         : C::kNeedShieldInFront;
  if (!C::HatHidesHair(hat)) met |= C::kNeedHairShown;
  met |= C::HairOverHat(hat) ? C::kNeedHairOverHat : C::kNeedHairUnderHat;
  met |= graphics::WeaponMapper::IsListedWeapon(r.equipment[kEquipmentWeapon])
             ? C::kNeedListedWeapon
             : C::kNeedOtherWeapon;
  return met;
}

// Body and skin extra never reach here, since ComposePose handles them first; any other unnamed
// source maps to the shield file.
int PartOf(Source source) {
  switch (source) {
    case Source::Hair:
      return SpriteComposer::kHairFile;
    case Source::Boots:
      return SpriteComposer::kBootsFile;
    case Source::Armour:
      return SpriteComposer::kArmourFile;
    case Source::Hat:
      return SpriteComposer::kHatFile;
    case Source::Weapon:
      return SpriteComposer::kWeaponFile;
    default:
      return SpriteComposer::kShieldFile;
  }
}

}  // namespace

void SpriteComposer::ComposePose(Player& record, PoseFlag pose) {
  // ComposeFaces is only reached past this check, and it reads the resources without checking them
  // again.
  if (!record.resources) return;
  if (pose == kPoseEmote) {
    ComposeFaces(record);
    return;
  }
  PlayerResources& strips = *record.resources;
  const int g = record.gender == 0 ? 0 : 1;
  const PartIds ids = IdsOf(record);
  const std::uint8_t met = Satisfied(record);
  bool bodyFailed = false;
  for (const Layer& layer : PoseLayers(pose)) {
    // A layer is skipped if any of its need bits is missing from met: needs 8 | 16 against a met
    // set lacking 16 leave 16, which is not 0.
    if ((layer.needs & ~met) != 0) continue;
    const int x = layer.x + layer.xg * g;
    const int y = layer.y + layer.yg * g;
    switch (layer.source) {
      case Source::SkinExtra:
        strips.BlitBody(layer.strip, layer.slot, x, y, drawing_.Sheet(SpriteGlobalGraphics::kSkinExtraSheet),
                        SpriteGlobalGraphics::SheetCell24x43ByKind(g, layer.offset, record.skin));
        break;
      case Source::Body: {
        // A standing body that cannot be copied means the strips were lost;
        // the back one is then not tried.
        if (bodyFailed) break;
        // The layer offset is not used for the body; the cell comes from the slot, strip, gender
        // and skin.
        const BodyCell body = CellOf(layer.slot, layer.strip, g, record.skin);
        const bool copied =
            strips.BlitBody(layer.strip, layer.slot, x, y, drawing_.Sheet(body.sheet), body.cell);
        // Only the standing pose marks the loss; in other poses a failed body copy is ignored and
        // later body layers still run.
        if (!copied && pose == kPoseStanding) {
          record.resourcesLost = true;
          bodyFailed = true;
        }
        break;
      }
      default: {
        const int part = PartOf(layer.source);
        const std::int64_t base = ids.base[part];
        const graphics::ModuleHandle& module = current_[part];
        // An absent part (base 0) or an unloaded part file draws nothing for this layer.
        if (base == 0 || !module) break;
        // Hats go through CopyHat and all other parts through CopyPart, both at base id plus
        // offset: armour 2 has base 151, so offset 16 reads id 167.
        if (layer.source == Source::Hat)
          strips.CopyHat(layer.strip, layer.slot, x, y, module.get(), base + layer.offset);
        else
          strips.CopyPart(layer.strip, layer.slot, x, y, module.get(), base + layer.offset);
        break;
      }
    }
  }
}

void SpriteComposer::ComposeFaces(Player& record) {
  const int g = record.gender == 0 ? 0 : 1;
  const PartIds ids = IdsOf(record);
  const std::uint8_t met = Satisfied(record);
  const auto cut = [this, &ids](int part, int x, int y, std::int64_t offset, bool pickedKey) {
    const graphics::ModuleHandle& module = current_[part];
    if (ids.base[part] != 0 && module)
      drawing_.CutIntoEmoteBuffer(x, y, module.get(), ids.base[part] + offset, pickedKey);
  };
  // The buffer is attached before the cuts and freed at the end, whether or not EmoteBuffer
  // returns one.
  drawing_.AttachEmoteBuffer();
  // The cut order sets the overlap: armour, then hair under the hat, then the hat, then hair over
  // it. Each cut is skipped for an absent part or an unloaded file.
  cut(kArmourFile, 10, 14 - g, 0, false);
  if ((met & kNeedHairShown) && (met & kNeedHairUnderHat)) cut(kHairFile, 8, 14 - g, 1, false);
  // The hat is the only cut made with pickedKey set.
  cut(kHatFile, 8, 17 - g, 0, true);
  // Unlike the under-hat cut, this cut does not need kNeedHairShown.
  if (met & kNeedHairOverHat) cut(kHairFile, 8, 14 - g, 1, false);
  // The faces are composed only when a buffer exists, with the face row chosen by gender and skin.
  if (const platform::Surface* buffer = drawing_.EmoteBuffer())
    record.resources->ComposeFaces(drawing_.Sheet(SpriteGlobalGraphics::kFaceSheet),
                                   SpriteGlobalGraphics::SheetRow143x14(g, record.skin), *buffer);
  drawing_.FreeEmoteBuffer();
}

}  // namespace world
