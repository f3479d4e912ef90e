/*
 * Stat and skill messages' setters pass straight to the status controller, while spell-book
 * changes go to both the spell book and the skills tab. The skill master's learn check reads its
 * answers from the status, the spell book, the skills tab and the inventory. The link holds
 * references and pointers only and owns none of them, so each of these must outlive it. The skills
 * tab and the inventory may be null; every use checks them first and then does nothing, or answers
 * false or zero.
 */
#pragma once

#include <cstdint>

#include "dispatch/stat_skill_services.h"
#include "ui/skill_controller.h"
#include "ui/spell_controller.h"
#include "ui/status_controller.h"
#include "windows/inventory_controller.h"
#include "windows/learn_controller.h"

namespace app {

// The own values, the spell book, the skills tab and the inventory as the
// stat and skill messages change them and the skill master's learn check
// reads them. No message fills the skills tab, so in play no skill is known
// from it.
class StatSkillLink final : public dispatch::StatSkillValuesService,
                            public dispatch::KnownSkillsService,
                            public windows::LearnerService {
 public:
  // The status and the spell book are references and must exist; the skills tab and the inventory
  // pointers may be null.
  StatSkillLink(ui::StatusController& status, ui::SpellController& spells,
                ui::SkillController* skills, const windows::InventoryController* inventory)
      : status_(status), spells_(spells), skills_(skills), inventory_(inventory) {}

  // The own values.
  void SetHP(std::int32_t hp, bool showBar) override { status_.SetHP(hp, showBar); }
  void SetTP(std::int32_t tp, bool showBar) override { status_.SetTP(tp, showBar); }
  void SetMaxHP(std::int32_t value) override { status_.SetMaxHP(value); }
  void SetMaxTP(std::int32_t value) override { status_.SetMaxTP(value); }
  void SetMaxSP(std::int32_t value) override { status_.SetMaxSP(value); }
  void SetClassId(std::int32_t id) override { status_.SetClassId(id); }
  void SetStatPoints(std::int32_t points) override { status_.SetStatPoints(points); }
  void SetSkillPoints(std::int32_t points) override { status_.SetSkillPoints(points); }
  void SetBaseStatOfRow(std::int32_t row, std::int32_t value) override {
    status_.SetBaseStatOfRow(row, value);
  }
  void SetDerived(std::int32_t n, std::int32_t value) override { status_.SetDerived(n, value); }
  void SetMaxWeight(std::int32_t value) override { status_.SetMaxWeight(value); }
  void SetGold(std::int32_t amount) override { status_.SetGold(amount); }
  void Invalidate() override { status_.Invalidate(); }

  // The spell book and the skills tab.
  void PlaceSpell(std::int32_t id, std::int32_t level) override { spells_.PlaceSpell(id, level); }
  // The same id is removed from both the spell book and the skills tab, so removing id 12 takes it
  // out of whichever of the two holds it.
  void Remove(std::int32_t id) override {
    spells_.RemoveSpell(id);
    if (skills_) skills_->RemoveSkill(id);
  }
  // The level goes to both tabs under the same id; neither call is skipped when the other tab
  // lacks the id.
  void SetLevel(std::int32_t id, std::int32_t level) override {
    spells_.SetLevel(id, level);
    if (skills_) skills_->SetLevel(id, level);
  }
  // Clears the spell book and, when present, the skills tab together.
  void Reset() override {
    spells_.Reset();
    if (skills_) skills_->Reset();
  }
  void InvalidateTabs() override {
    spells_.Invalidate();
    if (skills_) skills_->Invalidate();
  }

  // The learner.
  std::int32_t ClassId() const override { return status_.ClassId(); }
  std::int32_t Level() const override { return status_.Level(); }
  // Rows are numbered 1 to 6 and the status controller's base stats from 0, so k=3 reads
  // BaseStat(2); k=0 or k=7 answers 0 without reading the controller.
  std::int32_t Statistic(std::int32_t k) const override {
    return k >= 1 && k <= 6 ? status_.BaseStat(static_cast<std::size_t>(k - 1)) : 0;
  }
  // Gold here is the inventory's amount of item kGold, not the status controller's gold value;
  // with no inventory the learner has 0.
  std::int32_t Gold() const override { return inventory_ ? inventory_->GetAmount(kGold) : 0; }
  // Without a skills tab no skill counts as known.
  bool KnowsSkill(std::int32_t id) const override { return skills_ && skills_->HasSkill(id); }
  bool KnowsSpell(std::int32_t id) const override { return spells_.HasSpell(id); }

 private:
  // The item id whose inventory amount Gold() reports.
  static constexpr std::int32_t kGold = 1;

  ui::StatusController& status_;
  ui::SpellController& spells_;
  ui::SkillController* skills_;
  const windows::InventoryController* inventory_;
};

}  // namespace app
