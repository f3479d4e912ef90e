#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/game_popups.h"
#include "ui/own_action_services.h"
#include "ui/own_emote_service.h"
#include "world/world_services.h"

namespace world {
class MapController;
class Players;
}  // namespace world

namespace ui {

// The game screen's controller: what the own character does (steps and
// turns, attacks, casting, emotes, seats, the cells it uses by walking into
// them), how the view follows it, the player right-click menu, and the idle,
// trap and push-through counts of its 120 ms tick.
class GameController final : public world::GameControllerService,
                             public world::OwnStepService,
                             public OwnEmoteService {
 public:
  // A step onto a cell of kind 29 shows this effect and plays this sound; a
  // step of the click walk along y plays the other one.
  static constexpr std::int32_t kCellEffect = 8;
  static constexpr std::int32_t kCellSound = 33;
  static constexpr std::int32_t kCellSoundAlongY = 42;
  // Attacks that may follow one another without a step.
  static constexpr std::int32_t kMostAttacksWithoutStep = 10001;
  static constexpr std::int32_t kTrapTicks = 130;
  static constexpr std::int32_t kIdleEmote = 8;

  GameController(world::Players& players, world::MapController& map)
      : players_(players), map_(map) {}

  void Connect(OwnActionServices services) { services_ = std::move(services); }

  // The view is centred on the own character's cell.
  void SyncOwnPosition(std::int32_t ownId);

  // One keyboard step or turn.
  void Walk(std::int32_t direction);
  // The click walk's steps.
  bool RefuseWarp(std::int32_t x, std::int32_t y) override;
  void TakePathStep(std::int32_t direction, std::int32_t x, std::int32_t y,
                    bool fromJumpCell) override;
  // A negative direction attacks the way the character faces. A local-only
  // attack (the musician window) plays without its sound and sends nothing.
  void AttackDir(bool localOnly, std::int32_t direction);
  void Attack(bool localOnly) { AttackDir(localOnly, -1); }
  void CastSpell(std::int32_t spell);
  // Also the drunk chat's emote.
  void Emote(std::int32_t emote) override;
  // True when the character stands up from the floor.
  bool ToggleSit();
  bool StandUp();
  bool UseChair(std::int32_t x, std::int32_t y);
  // A chest or a door opened with its key (none needed below 1): without it
  // in the inventory the status line, a notice and a sound name the missing
  // key. True when the request was sent.
  bool OpenChest(std::int32_t x, std::int32_t y, std::int32_t key);
  bool OpenDoor(std::int32_t x, std::int32_t y, std::int32_t key);
  // The server found the door locked: the same notice names its key.
  void ShowLockedDoor(std::int32_t key);
  void ResetIdle() { idleCount_ = 0; }
  // Privileged players walk through what blocks others.
  void ToggleAltWalk();
  void SetAltWalk(bool on) { altWalk_ = on; }
  bool AltWalk() const { return altWalk_; }
  // The own cell or a neighbour is a trap: the count-down starts.
  void CheckTrapTile(std::int32_t x, std::int32_t y);
  // The experience total a level needs; the largest 32-bit number from the
  // level where it would pass it.
  static std::int32_t ExperienceForLevel(std::int32_t level);
  // Every 120 ms in the game.
  void Tick();

  // The player right-click menu.
  void OpenPlayerMenu(std::int32_t x, std::int32_t y, std::int32_t playerId,
                      const std::string& name);
  void ClosePlayerMenu() override;
  // The entry under the pointer (-1 none) while the menu is open.
  void HoverPlayerMenu(std::int32_t x, std::int32_t y);
  bool IsPlayerMenuOpen() const override { return playerMenuOpen_; }
  std::int32_t PlayerMenuPlayerId() const override { return playerMenuId_; }
  platform::Point PlayerMenuCorner() const { return playerMenuCorner_; }
  const std::string& PlayerMenuName() const { return playerMenuName_; }
  std::int32_t PlayerMenuHovered() const { return playerMenuHovered_; }

  // The four values of the own character's record; the first is the
  // restricted map number (-1 until the record arrives), where the global
  // chat channel, item drops and trades are refused.
  void SetRuleValues(const std::array<std::int32_t, 4>& values) { ruleValues_ = values; }
  std::int32_t RestrictedMap() const { return ruleValues_[0]; }

  // The five in-game popups.
  GamePopups& Popups() { return popups_; }
  const GamePopups& Popups() const { return popups_; }

  // State the tests and the renderer read.
  std::int32_t IdleCount() const { return idleCount_; }
  std::int32_t AttackCount() const { return attackCount_; }
  std::int32_t TrapCountdown() const { return trapCountdown_; }
  std::int32_t BumpCount() const { return bumpCount_; }

 private:
  std::int32_t OwnId() const { return services_.ownId ? services_.ownId() : 0; }
  std::string Text(std::int32_t n) const { return services_.text ? services_.text(n) : ""; }
  void PlaySound(std::int32_t n) const;
  void SetStatus(std::int32_t kind, const std::string& text) const;
  void CancelCast() const;
  // The sit lock, the action lock, a view walk, or the own character busy.
  bool ActionRefused() const;
  bool SitLocked() const;
  bool CooldownA() const;
  bool CooldownB() const;
  // The own character casts, attacks or sits.
  bool OwnBusyInPlace() const;
  void TakeStep(std::int32_t direction, std::int32_t x, std::int32_t y, bool fromJumpCell);
  // A jump from or onto a jump cell, else a walk; the effect of a kind-29
  // cell with its sound.
  void StartStepAnimation(std::int32_t direction, std::int32_t x, std::int32_t y, bool fromJumpCell,
                          std::int32_t cellSound);
  void UseBlockedCell(std::int32_t x, std::int32_t y);
  bool UseDoorCell(std::int32_t x, std::int32_t y);
  // True when no key is needed or the inventory holds it; otherwise the
  // refusal with its texts is shown.
  bool HaveKey(std::int32_t key, std::int32_t textNumber, std::int32_t pair);
  void UseLockedCell(std::int32_t textNumber, std::int32_t pair, std::int32_t key);
  void TickIdle();
  void TickTrap();
  void TickPush();

  world::Players& players_;
  world::MapController& map_;
  OwnActionServices services_;
  GamePopups popups_;
  std::array<std::int32_t, 4> ruleValues_{-1, 0, 0, 0};

  bool playerMenuOpen_ = false;
  platform::Point playerMenuCorner_{100, 100};
  std::string playerMenuName_;
  std::int32_t playerMenuId_ = -1;
  std::int32_t playerMenuHovered_ = -1;
  std::int32_t idleCount_ = 0;
  std::int32_t attackCount_ = 0;
  bool altWalk_ = false;
  std::int32_t trapCountdown_ = 0;
  std::int32_t trapX_ = 0;
  std::int32_t trapY_ = 0;
  std::int32_t bumpedId_ = -1;
  std::int32_t previousBumpedId_ = -1;
  std::int32_t bumpCount_ = 0;
  std::int32_t bumpDirection_ = 0;
  std::int32_t bumpX_ = 0;
  std::int32_t bumpY_ = 0;
};

}  // namespace ui
