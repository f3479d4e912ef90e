#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/character_drawing_service.h"
#include "graphics/player_resources.h"
#include "world/player.h"

namespace world {

// Composes a character's poses into its strips: the body from the character
// sheets, then hair, boots, armour, hat, weapon and shield from the part
// files of the character's gender, in a fixed order of layers that the hat,
// the shield and the skin can change.
class SpriteComposer {
 public:
  // The part files, in the order of their file numbers: gender 1 reads the
  // odd file, gender 0 the even one after it.
  enum PartFile { kHairFile, kBootsFile, kArmourFile, kHatFile, kWeaponFile, kShieldFile, kPartFileCount };
  static constexpr int kFirstPartFile = 9;
  static constexpr int PartFileNumber(int part, int gender) {
    return kFirstPartFile + 2 * part + (gender == 0 ? 1 : 0);
  }
  // A part whose base id lies outside these is absent.
  static constexpr std::int64_t kFirstPartId = 101;
  static constexpr std::int64_t kLastPartId = 10000;

  // What a layer needs of the character to be drawn (all of the bits).
  enum Need : std::uint8_t {
    kNeedSkinExtra = 1,
    kNeedShieldOnBack = 2,
    kNeedShieldInFront = 4,
    kNeedHairShown = 8,      // the hat does not hide the hair
    kNeedHairUnderHat = 16,  // nor does the hair go over it
    kNeedHairOverHat = 32,
    kNeedOtherWeapon = 64,  // the weapon is not a listed one
    kNeedListedWeapon = 128,
  };
  enum class Source : std::uint8_t { SkinExtra, Body, Hair, Boots, Armour, Hat, Weapon, Shield };
  // One layer: what is drawn into which strip frame where; offset is added to
  // the part's base id, or is the skin-extra column. x and y grow by xg and
  // yg per gender.
  struct Layer {
    Source source;
    graphics::PlayerResources::Strip strip;
    int slot;
    int offset;
    int x;
    int xg;
    int y;
    int yg;
    std::uint8_t needs = 0;
  };

  // The layers of a pose, in drawing order.
  static std::vector<Layer> PoseLayers(PoseFlag pose);

  explicit SpriteComposer(graphics::CharacterDrawingService& drawing) : drawing_(drawing) {}

  // Fetches the six part files of the gender (keeping them loaded) and makes
  // them the current set.
  void LoadGenderFiles(std::int32_t gender);
  void SelectGenderFiles(std::int32_t gender);

  // Draws one pose of the record into its strips (or its face strip). In the
  // standing pose a failed body copy marks the record's resources lost.
  void ComposePose(Player& record, PoseFlag pose);

  static bool HatHidesHair(std::int32_t hat);
  static bool HairOverHat(std::int32_t hat);
  static bool ShieldOnBack(std::int32_t shield);
  static bool SkinHasExtra(std::int32_t skin);

 private:
  void ComposeFaces(Player& record);

  graphics::CharacterDrawingService& drawing_;
  std::array<std::array<graphics::ModuleHandle, kPartFileCount>, 2> loaded_{};
  std::array<graphics::ModuleHandle, kPartFileCount> current_{};
};

}  // namespace world
