/*
 * Keeps a local copy of the own character's values, fed through two interfaces, and gives them to
 * item use through Own() and the weight text. The StatusService setters first forward to the
 * optional status page set by ForwardTo and then store their values through the same fields the
 * OwnValuesService setters write. Some setters ignore their arguments (max SP, points, the second
 * statistics array), and gold and experience are kept but are not part of Own().
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "dispatch/game_services.h"
#include "dispatch/item_services.h"
#include "windows/item_use.h"

namespace app {

// The own character's status values as the own record and the item and
// equipment messages set them, and as the item use weighs them.
class OwnValues final : public dispatch::StatusService, public dispatch::OwnValuesService {
 public:
  // The status page keeps these values as well: what reaches this one is
  // passed on to it.
  void ForwardTo(dispatch::StatusService* status) { status_ = status; }

  // StatusService.
  void SetOwnStats(const dispatch::OwnStats& stats) override {
    // Forwarded before storing; while ForwardTo has not been called, status_ is null and
    // forwarding is skipped.
    if (status_) status_->SetOwnStats(stats);
    hp_ = stats.hp;
    maxHp_ = stats.maxHp;
    tp_ = stats.tp;
    maxTp_ = stats.maxTp;
    level_ = stats.level;
    classId_ = stats.classId;
    experience_ = stats.experience;
    baseStats_ = stats.baseStats;
  }
  void SetWeights(std::int32_t carried, std::int32_t maximum) override {
    if (status_) status_->SetWeights(carried, maximum);
    // Goes through this class's own setters, so both interfaces store the weights in the same
    // fields.
    SetCarriedWeight(carried);
    SetMaxWeight(maximum);
  }
  void SetGold(std::int32_t amount, bool seen) override {
    if (status_) status_->SetGold(amount, seen);
    SetGold(amount);
  }
  void SetTitle(const std::string& title) override {
    // The title is only forwarded, never stored here.
    if (status_) status_->SetTitle(title);
  }

  // OwnValuesService.
  std::int32_t HP() const override { return hp_; }
  std::int32_t TP() const override { return tp_; }
  std::int32_t Experience() const override { return experience_; }
  // Negative values clamp to 0, so -5 is stored as 0; the bool is ignored.
  void SetHP(std::int32_t hp, bool) override { hp_ = std::max(hp, 0); }
  void SetTP(std::int32_t tp, bool) override { tp_ = std::max(tp, 0); }
  void SetMaxHP(std::int32_t value) override { maxHp_ = value; }
  void SetMaxTP(std::int32_t value) override { maxTp_ = value; }
  // Max SP is accepted but not kept.
  void SetMaxSP(std::int32_t) override {}
  void SetExperience(std::int32_t value) override { experience_ = value; }
  void SetLevel(std::int32_t level) override { level_ = level; }
  void SetPoints(std::int32_t, std::int32_t) override {}
  // Only the six base values are kept; the five-value array is dropped.
  void SetStatistics(const std::array<std::int32_t, 6>& base,
                     const std::array<std::int32_t, 5>&) override {
    baseStats_ = base;
  }
  void SetClassId(std::int32_t classId) override { classId_ = classId; }
  void SetCarriedWeight(std::int32_t weight) override { carried_ = weight; }
  void SetMaxWeight(std::int32_t weight) override { maxWeight_ = weight; }
  using dispatch::StatusService::SetGold;
  void SetGold(std::int32_t amount) override { gold_ = amount; }
  // For example, hp 45 and maxHp 60 give 75.
  std::int32_t GetHPPercent() const override { return Percent(hp_, maxHp_); }
  std::int32_t GetTPPercent() const override { return Percent(tp_, maxTp_); }
  void Invalidate() override {}

  // What the item use weighs of them.
  windows::OwnCharacter Own() const {
    windows::OwnCharacter own;
    own.hp = hp_;
    own.maxHp = maxHp_;
    own.tp = tp_;
    own.maxTp = maxTp_;
    own.level = level_;
    own.classId = classId_;
    own.baseStats = baseStats_;
    return own;
  }
  std::int32_t ClassId() const { return classId_; }
  // For example, 120 carried out of 500 gives "120 / 500 carried.".
  std::string WeightText() const {
    return std::to_string(carried_) + " / " + std::to_string(maxWeight_) + " carried.";
  }

 private:
  // The product is taken in 64 bits, so value*100 cannot overflow. Examples: 45/60 gives 4500/60 =
  // 75; 130/100 gives 130, clamped to 100; a negative value clamps to 0; a maximum of 0 or below
  // returns 0 and avoids dividing by zero.
  static std::int32_t Percent(std::int32_t value, std::int32_t maximum) {
    return maximum > 0 ? static_cast<std::int32_t>(
                             std::clamp<std::int64_t>(std::int64_t{value} * 100 / maximum, 0, 100))
                       : 0;
  }

  std::int32_t hp_ = 0;
  std::int32_t maxHp_ = 0;
  std::int32_t tp_ = 0;
  std::int32_t maxTp_ = 0;
  std::int32_t level_ = 0;
  // Null until ForwardTo sets it.
  dispatch::StatusService* status_ = nullptr;
  std::int32_t classId_ = 0;
  std::int32_t experience_ = 0;
  std::array<std::int32_t, 6> baseStats_{};
  std::int32_t carried_ = 0;
  std::int32_t maxWeight_ = 0;
  std::int32_t gold_ = 0;
};

}  // namespace app
