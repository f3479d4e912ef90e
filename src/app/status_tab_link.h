/*
 * Every value the status page asks for is passed straight through to the status controller, with
 * nothing cached or computed here. TakeRedraw is the one non-const query, so it is the only call
 * through which reading the page can change the controller's state.
 */
#pragma once

#include <cstdint>
#include <string>

#include "ui/status_controller.h"
#include "ui/status_tab_values.h"

namespace app {

// The status controller's values as the status page shows them.
class StatusTabLink final : public ui::StatusTabValues {
 public:
  // Holds a reference only; the controller must outlive this link.
  explicit StatusTabLink(ui::StatusController& status) : status_(status) {}

  bool TakeRedraw() override { return status_.TakeRedraw(); }
  std::int32_t BaseStatOfRow(std::int32_t row) const override { return status_.BaseStatOfRow(row); }
  std::int32_t HP() const override { return status_.HP(); }
  std::int32_t MaxHP() const override { return status_.MaxHP(); }
  std::int32_t TP() const override { return status_.TP(); }
  std::int32_t MaxTP() const override { return status_.MaxTP(); }
  // The index is handed on unchanged, with no range check at this level, so the valid range of n
  // is whatever the controller's Derived accepts.
  std::int32_t Derived(std::int32_t n) const override {
    return status_.Derived(static_cast<std::size_t>(n));
  }
  std::string Name() const override { return status_.Name(); }
  std::string GuildName() const override { return status_.GuildName(); }
  std::int32_t Weight() const override { return status_.Weight(); }
  std::int32_t MaxWeight() const override { return status_.MaxWeight(); }
  std::int32_t StatPoints() const override { return status_.StatPoints(); }
  std::int32_t SkillPoints() const override { return status_.SkillPoints(); }
  std::int32_t Gold() const override { return status_.Gold(); }
  std::int32_t Experience() const override { return status_.Experience(); }
  std::int32_t ExperienceToNext() const override { return status_.ExperienceToNext(); }
  std::int32_t Alignment() const override { return status_.Alignment(); }
  std::int32_t Level() const override { return status_.Level(); }
  // Forwarded under the controller's GetTrainBlink name.
  std::int32_t TrainBlink() const override { return status_.GetTrainBlink(); }

 private:
  ui::StatusController& status_;
};

}  // namespace app
