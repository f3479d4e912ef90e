#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/config.h"
#include "core/hook.h"
#include "core/service_ptr.h"
#include "graphics/character_drawing_service.h"
#include "graphics/character_view.h"
#include "graphics/magic_mapper.h"
#include "graphics/sound_mapper.h"
#include "platform/geometry.h"
#include "world/player.h"
#include "world/sprite_composer.h"
#include "world/world_services.h"

namespace world {

// What the character list calls outside the world model.
struct PlayersServices {
  // Either may be absent in a test of the list alone: records then get no
  // drawing objects, and no player menu is closed.
  core::ServicePtr<graphics::CharacterDrawingService> drawing{"world::PlayersServices::drawing"};
  core::ServicePtr<GameControllerService> gameController{"world::PlayersServices::gameController"};
  const core::Config& config;
  // Raises the main window's viewport-redraw flag.
  core::Hook<void()> raiseViewportRedraw{"world::PlayersServices::raiseViewportRedraw"};
  // The own character's id, given by the server when the connection starts.
  core::Hook<std::int32_t()> getOwnId{"world::PlayersServices::getOwnId"};
  // The main window has the input focus; lost strips are made anew only then.
  std::function<bool()> isActive = [] { return true; };
};

// What the character list's animation tick calls outside the world model.
// They are made after the list and handed over once they exist; a missing one
// leaves out what it would do.
struct PlayersTickServices {
  // Jump and death sounds, at the distance of the character's cell.
  core::ServicePtr<MapSoundService> sound{"world::PlayersTickServices::sound"};
  core::ServicePtr<const graphics::SoundMapper> sounds{"world::PlayersTickServices::sounds"};
  // The map: the own character's actions held for a moment, and the view's
  // pixel position.
  core::Hook<void()> lockActions{"world::PlayersTickServices::lockActions"};
  core::Hook<platform::Point()> viewPixel{"world::PlayersTickServices::viewPixel"};
  // Builds the one hover name tag (text, colour, element).
  core::Hook<void(const std::string&, std::int32_t, std::int32_t)> setNameLabel{
      "world::PlayersTickServices::setNameLabel"};
  core::ServicePtr<const SocialService> social{"world::PlayersTickServices::social"};
  // The view follows the own character (GameController::SyncOwnPosition).
  core::Hook<void(std::int32_t ownId)> syncOwnPosition{
      "world::PlayersTickServices::syncOwnPosition"};
};

// One character of the nearby-characters record, as the list adds it.
struct CharacterEntry {
  std::int32_t id = 0;
  std::string name;
  std::string secondText;
  std::int32_t infoNumber = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t facing = 0;
  std::int32_t recordValue = 0;
  std::string tag;
  std::int32_t gender = 0;
  std::int32_t hairStyle = 0;
  std::int32_t hairColour = 0;
  std::int32_t skin = 0;
  // In the order they arrive: four further values, boots, three further
  // values, armour, one further value, hat, shield, weapon.
  std::array<std::int32_t, kEquipmentCount> equipment{};
  std::int32_t sitting = 0;  // 1 on a chair, 2 on the floor
  std::int32_t hidden = 0;   // 1 hidden
  std::int32_t entryKind = 0;
};

// The one list of character records: the characters of the current map (the
// own one among them), the three characters of the selection screen and the
// preview character. Operations find a record by its id, which at most one
// record holds; records are handed out as copies. After each sort the list is
// in drawing order. A record gets its pictures when its poses are first
// composed for drawing, so characters that arrive by the thousand cost no
// picture until they are drawn.
class Players final : public graphics::CharacterViews {
 public:
  static constexpr std::int32_t kTemplateId = 999999;
  static constexpr std::array<std::int32_t, 3> kSelectionIds = {999991, 999992, 999993};
  // Ids above this one are never removed for being out of range.
  static constexpr std::int32_t kLastRangedId = 90000;

  // A pass composes poses of records until this many are done.
  static constexpr int kPosesPerPass = 4;

  // Emotes that the list itself starts.
  static constexpr std::int32_t kDeathEmote = 13;
  static constexpr std::int32_t kWeaponEmote = 15;
  // Head labels, damage numbers and the death animation.
  static constexpr std::int32_t kDamageTicks = 8;
  static constexpr std::int32_t kFadeTicks = 9;
  static constexpr std::int32_t kLeaveTicks = 9;
  static constexpr std::int32_t kJumpSound = 32;
  static constexpr std::int32_t kLevelUpSound = 60;
  // The level-up shows as a short silent flash of the spell effects over the
  // character: one pass of six frames.
  static constexpr std::int32_t kLevelUpEffect = 8;
  static constexpr std::int32_t kDeathSound = 60;

  explicit Players(const PlayersServices& services);
  Players(const Players&) = delete;
  Players& operator=(const Players&) = delete;

  void ConnectTick(PlayersTickServices services) { tick_ = std::move(services); }
  // The game controller is made after the list.
  void ConnectGameController(GameControllerService* game) { services_.gameController = game; }

  void Clear();
  void OnMapChange() {}
  std::int32_t Count() const { return static_cast<std::int32_t>(records_.size()); }
  bool Exists(std::int32_t id) const { return Find(id) != nullptr; }

  // A listed id is left as it is.
  void Add(const CharacterEntry& entry) { Add(std::span(&entry, 1)); }
  // The characters of one record, each as Add takes it, sorted once for all
  // of them into the order that sorting after each would give.
  void Add(std::span<const CharacterEntry> entries);
  void AddTemplate(std::int32_t x, std::int32_t y);
  void AddSelectionCharacters();

  // Refused while the character's leave countdown runs.
  void Remove(std::int32_t id);
  void RemoveTemplate() { Remove(kTemplateId); }
  // Drops, around the view centre cell, the characters whose leave countdown
  // ran out and those found out of range on five calls in a row.
  void RemoveOutOfRange(std::int32_t viewX, std::int32_t viewY);
  static bool IsInRange(std::int32_t viewX, std::int32_t viewY, std::int32_t x, std::int32_t y);

  // A default record for an id that is not listed.
  Player GetById(std::int32_t id) const;
  // A default record for a position outside the list.
  Player GetAt(std::int32_t position) const;
  // The record itself, for a position below Count: what reads every record
  // of every frame takes no copy.
  const Player& RecordAt(std::int32_t position) const {
    return *records_[static_cast<std::size_t>(position)];
  }
  std::int32_t GetIdAt(std::int32_t x, std::int32_t y) const;
  // The top left of the character's hover and click box on the logical
  // screen, as the view at that pixel offset shows it, and whether a point
  // lies in the box.
  static platform::Point BoxCorner(const Player& p, platform::Point view);
  static bool IsUnderPoint(const Player& p, platform::Point view, std::int32_t px, std::int32_t py);
  bool IsVisibleAt(std::int32_t x, std::int32_t y) const;
  bool IsCharacterAt(std::int32_t x, std::int32_t y) const;
  std::string GetName(std::int32_t id) const;
  std::string GetNameByCharacterId(std::int32_t characterNumber) const;
  // The attenuation of a sound made by the character, by its distance in
  // cells from the own character.
  std::int32_t GetSoundVolume(std::int32_t id) const;

  std::int32_t GetX(std::int32_t id) const;
  std::int32_t GetY(std::int32_t id) const;
  std::int32_t GetDirection(std::int32_t id) const;
  std::int32_t GetGender(std::int32_t id) const;
  std::int32_t GetSkin(std::int32_t id) const;
  std::int32_t GetHairStyle(std::int32_t id) const;
  std::int32_t GetHairColour(std::int32_t id) const;
  std::int32_t GetBootsGraphic(std::int32_t id) const;
  std::int32_t GetArmourGraphic(std::int32_t id) const;
  std::int32_t GetShieldGraphic(std::int32_t id) const;
  std::int32_t GetWeaponGraphic(std::int32_t id) const;
  std::int32_t GetInfoValue(std::int32_t id) const;
  std::int32_t GetCharacterId(std::int32_t id) const;
  std::int32_t GetSelectLock(std::int32_t id) const;
  bool HasBalloon(std::int32_t id) const;

  // Looks take effect on screen after ResetSpriteState.
  void SetGender(std::int32_t id, std::int32_t gender);
  void SetSkin(std::int32_t id, std::int32_t skin);
  void SetHairStyle(std::int32_t id, std::int32_t hairStyle);
  void SetHairColour(std::int32_t id, std::int32_t hairColour);
  void SetBootsGraphic(std::int32_t id, std::int32_t graphic);
  void SetArmourGraphic(std::int32_t id, std::int32_t graphic);
  void SetHatGraphic(std::int32_t id, std::int32_t graphic);
  void SetShieldGraphic(std::int32_t id, std::int32_t graphic);
  void SetWeaponGraphic(std::int32_t id, std::int32_t graphic);
  void SetName(std::int32_t id, const std::string& name);
  void SetCharacterId(std::int32_t id, std::int32_t characterNumber);
  void SetListValue(std::int32_t id, std::int32_t value);
  void SetMarkerLevel(std::int32_t id, std::int32_t level);
  void SetSelectLock(std::int32_t id, std::int32_t state);
  // Also ends any sitting.
  void SetDirection(std::int32_t id, std::int32_t direction);
  void SetTemplatePosition(std::int32_t x, std::int32_t y);
  void SetTemplateGender(std::int32_t gender) { SetGender(kTemplateId, gender); }
  void SetTemplateSkin(std::int32_t skin) { SetSkin(kTemplateId, skin); }
  void SetTemplateHairStyle(std::int32_t hairStyle) { SetHairStyle(kTemplateId, hairStyle); }
  void SetTemplateHairColour(std::int32_t hairColour) { SetHairColour(kTemplateId, hairColour); }

  void SetHeadLabel(std::int32_t id, const std::string& text, std::int32_t colour, bool blinks,
                    std::int32_t ticks);
  void ClearHeadLabel(std::int32_t id);
  // A negative colour shows the balloon without the speaker's name.
  void ShowBalloon(std::int32_t id, const std::string& message, std::int32_t colour);
  // Has the character's poses composed again.
  void ResetSpriteState(std::int32_t id);
  // Clears every record's redraw flag; true when any was set.
  bool TakeRedrawFlags();
  void SetHover(std::int32_t x, std::int32_t y);
  // Ascending y, ties by ascending x; characters on the same cell keep their
  // order.
  void Sort();

  // Queue actions on the first record with the id; nothing for an absent
  // id. Directions are held within 0 to 3 and cells within the map's largest
  // grid as they enter.
  void StartWalk(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t direction);
  void StartJump(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t direction);
  void StartAttack(std::int32_t id, std::int32_t direction, bool suppressSound);
  // A negative direction keeps the facing.
  void StartCastingAnimation(std::int32_t id, std::int32_t direction);
  void StartSitOnChair(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t direction);
  void StartSitOnFloor(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t direction);
  void StartStandUp(std::int32_t id, std::int32_t x, std::int32_t y);
  void StartEmote(std::int32_t id, std::int32_t emote);
  void StartSpellEffect(std::int32_t id, std::int32_t effect);
  // The level-up's sound, once no walk, jump, attack or cast of the
  // character runs.
  void StartLevelUpEffect(std::int32_t id);
  void MarkDying(std::int32_t id);
  void StartFadeOut(std::int32_t id);
  void StartFadeIn(std::int32_t id);
  void StartLeave(std::int32_t id);
  // A negative number keeps the digit count of the last one.
  void ShowDamage(std::int32_t id, std::int32_t number, std::int32_t kind);
  void ShowHealthBar(std::int32_t id, std::int32_t percent, std::int32_t ticks);
  void ShowHealthBar2(std::int32_t id, std::int32_t percent, std::int32_t ticks);
  // Kinds 0 to 2; the bar is 36 pixels at 100 percent.
  void ShowBar(std::int32_t id, std::int32_t kind, std::int32_t percent, std::int32_t ticks);

  // False for an absent id. A pending walk is not yet walking; the others
  // count pending and running alike.
  bool IsWalking(std::int32_t id) const;
  bool IsAttacking(std::int32_t id) const;
  bool IsCastingAnimation(std::int32_t id) const;
  bool IsSittingOnChair(std::int32_t id) const;
  bool IsSittingOnFloor(std::int32_t id) const;
  // Casts, attacks or sits: steps wait for it.
  bool IsBusyInPlace(std::int32_t id) const {
    return IsCastingAnimation(id) || IsAttacking(id) || IsSittingOnChair(id) ||
           IsSittingOnFloor(id);
  }
  bool IsEmoting(std::int32_t id) const;
  bool HasSpellEffect(std::int32_t id) const;

  // The 120 ms animation step of every record, then the hover name tag, the
  // re-sort and the view's following of the own character.
  void Tick();

  // Composes the pending poses of the records from the front, stopping after
  // the record at which four poses have been composed in this pass.
  void ComposeSprites();

  // What the character drawings read, in list order.
  std::int32_t CharacterCount() const override { return Count(); }
  graphics::CharacterView CharacterAt(std::int32_t position) const override;
  static graphics::CharacterView ViewOf(const Player& record);

  // The pointer is over some character (after each logic tick).
  bool HoverFound() const { return hoverFound_; }

 private:
  friend struct PlayersTestPeer;

  using Records = std::vector<std::unique_ptr<Player>>;

  Player* Find(std::int32_t id);
  const Player* Find(std::int32_t id) const;
  void Append(Player record);
  // Frees the record's drawing objects and takes it out of the index; the
  // caller erases it from the list.
  void Release(Player& record);
  // Sorts records appended from position `first` on into the list.
  void SortAppended(std::size_t first);
  // A field of the first record with the id, or the field's zero when absent.
  template <typename Get>
  auto Read(std::int32_t id, Get get) const {
    const Player* record = Find(id);
    return record ? get(*record) : decltype(get(*record)){};
  }
  // Changes the first record with the id; nothing when absent.
  template <typename Apply>
  void Change(std::int32_t id, Apply apply) {
    if (Player* record = Find(id)) apply(*record);
  }

  // One record's step of the tick.
  struct TickOutcome {
    bool positionsChanged = false;
    bool syncOwnPosition = false;
  };
  void TickRecord(Player& record, TickOutcome& outcome);
  void TickMovement(Player& record, TickOutcome& outcome);
  void TickSeating(Player& record, TickOutcome& outcome);
  void TickAttackAndCasting(Player& record);
  void TickCounters(Player& record);
  void TickDeath(Player& record);
  void TickLevelUp(Player& record);
  void SetUpSpellEffect(Player& record, std::int32_t effect) const;
  // The hover name tag goes to the character drawn last under the pointer.
  void HoverPass();
  std::string NameTagText(const Player& record) const;
  std::int32_t NameTagColour(const Player& record) const;
  void PlayEffectAt(std::int32_t n, const Player& record) const;

  // The poses of the record that are due and not yet composed, in order.
  std::vector<PoseFlag> DuePoses(const Player& record) const;

  PlayersServices services_;
  PlayersTickServices tick_;
  graphics::MagicMapper magic_;
  std::unique_ptr<SpriteComposer> composer_;
  bool hoverFound_ = false;
  // Owned one by one, so that sorting moves pointers and the index stays valid.
  Records records_;
  std::unordered_map<std::int32_t, Player*> index_;
  std::int32_t hoverX_ = 0;
  std::int32_t hoverY_ = 0;
};

}  // namespace world
