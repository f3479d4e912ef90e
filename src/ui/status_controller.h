#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/colour.h"
#include "ui/own_action_services.h"
#include "ui/own_values_service.h"
#include "ui/panel_tabs.h"
#include "ui/spell_controller.h"

namespace core {
class Config;
class SfxControllerService;
}  // namespace core
namespace platform {
class Clock;
}

namespace ui {

class GameBars;

struct StatusControllerServices {
  core::ServicePtr<GameBars> bars{"ui::StatusControllerServices::bars"};
  // AUTODROPGAMEBARSDAMAGE, AUTODROPGAMEBARSRECOVER and AUTODROPGAMEBARSEXP.
  core::ServicePtr<const core::Config> config{"ui::StatusControllerServices::config"};
  core::ServicePtr<core::SfxControllerService> sfx{"ui::StatusControllerServices::sfx"};
  core::ServicePtr<const platform::Clock> clock{"ui::StatusControllerServices::clock"};
  // The own character sits on the floor or is about to.
  core::Hook<bool()> ownSittingOnFloor{"ui::StatusControllerServices::ownSittingOnFloor"};
  // The program is in the game (state 3).
  core::Hook<bool()> inGame{"ui::StatusControllerServices::inGame"};
  core::Hook<void()> raiseViewportRedraw{"ui::StatusControllerServices::raiseViewportRedraw"};
  // The training request (StatSkill 7) for a status tab row.
  core::Hook<void(std::int32_t row)> sendTraining{"ui::StatusControllerServices::sendTraining"};
  // The message box, with typing into the text boxes switched off.
  core::Hook<void(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                  const std::string& text)>
      showMessage{"ui::StatusControllerServices::showMessage"};
};

// The own character's status: the values the status tab and the game bars
// show, the experience band and the gains since entering, the stamina the
// client regenerates by itself, the training buttons' press, blink and
// cool-down, the low-health warning and the coloured flash over the view.
// It never draws: the status tab, the bars' numbers and the view's tints read
// it. Values from the server are stored as they come; HP, TP and SP are kept
// at 0 or above, experience within 32 bits.
class StatusController final : public StatusTab,
                               public OwnStatusService,
                               public OwnValuesService,
                               public SpellStatusService {
 public:
  static constexpr std::int32_t kDropSteps = 14;
  static constexpr std::int32_t kTrainingCoolDown = 200;
  // Presses within the first steps after a training request are ignored.
  static constexpr std::int32_t kTrainingIgnoredFrom = 195;
  static constexpr std::int32_t kTrainingPurpose = 17;
  static constexpr std::int32_t kWarningSound = 61;
  static constexpr std::int32_t kWarningPercent = 18;
  static constexpr std::int32_t kFlashSteps = 12;
  static constexpr std::int32_t kLastBand = 252;
  // The tint of the low-health warning.
  static constexpr platform::Colour kWarningColour = platform::RgbColour(0xAA, 0x00, 0x00);
  // The status tab shows the server's base stats in this order: row r shows
  // stored value kStoredOfRow[r - 1].
  static constexpr std::array<std::size_t, 6> kStoredOfRow = {0, 2, 1, 3, 4, 5};

  explicit StatusController(StatusControllerServices services = {}) : s_(std::move(services)) {}
  void Connect(StatusControllerServices services) { s_ = std::move(services); }

  // Live changes (asked) drop the bar's numbers down by the settings.
  void SetHP(std::int32_t value, bool asked) override;
  void SetTP(std::int32_t value, bool asked) override;
  void SetSP(std::int32_t value, bool asked) override;
  void SetMaxHP(std::int32_t value) override;
  void SetMaxTP(std::int32_t value) override;
  void SetMaxSP(std::int32_t value) override;
  void SetExperience(std::int32_t value) override;
  void SetLevel(std::int32_t value) override;
  void ShowNotice(platform::Colour colour) override;
  void Invalidate() override { redraw_ = 1; }

  // Fields the server's messages write directly.
  void SetName(const std::string& name) { name_ = name; }
  void SetStatusText(const std::string& text) { statusText_ = text; }
  void SetGuild(const std::string& name, const std::string& rankName, const std::string& tag,
                std::int32_t rank);
  void SetClassId(std::int32_t id) override { classId_ = id; }
  void SetWeights(std::int32_t carried, std::int32_t maximum);
  void SetCarriedWeight(std::int32_t weight) override { weight_ = weight; }
  void SetMaxWeight(std::int32_t maximum) override { maxWeight_ = maximum; }
  void SetGold(std::int32_t amount) override { gold_ = amount; }
  void SetStatPoints(std::int32_t points) override { statPoints_ = points; }
  void SetSkillPoints(std::int32_t points) override { skillPoints_ = points; }
  void SetAlignment(std::int32_t value) override {
    alignment_ = static_cast<std::int16_t>(value);
  }
  void SetBaseStatOfRow(std::int32_t row, std::int32_t value) override;
  void SetDerived(std::int32_t n, std::int32_t value) override;
  // The record's minutes played before this entry; the entry time is now.
  void SetMinutesPlayed(std::int32_t minutes);
  void SetPingTime(std::int64_t milliseconds) { pingSent_ = milliseconds; }

  // Leaving the game: the gains since entering start again.
  void ResetExperience() override;

  // Getters.
  const std::string& Name() const { return name_; }
  const std::string& GuildTag() const { return guildTag_; }
  const std::string& GuildName() const { return guildName_; }
  const std::string& GuildRankName() const { return guildRankName_; }
  std::int32_t GuildRank() const { return guildRank_; }
  std::int32_t ClassId() const { return classId_; }
  std::int32_t Level() const override { return level_; }
  std::int32_t HP() const override { return hp_; }
  std::int32_t MaxHP() const { return maxHp_; }
  std::int32_t TP() const override { return tp_; }
  std::int32_t MaxTP() const { return maxTp_; }
  std::int32_t SP() const override { return sp_; }
  std::int32_t MaxSP() const { return maxSp_; }
  const std::string& StaminaText() const { return staminaText_; }
  const std::string& MaxStaminaText() const { return maxStaminaText_; }
  std::int32_t Experience() const override { return experience_; }
  std::int32_t ExperienceToNext() const { return toNext_; }
  std::int32_t BandSpan() const { return bandSpan_; }
  std::int32_t LastGain() const { return lastGain_; }
  std::int32_t LargestGain() const { return largestGain_; }
  std::int32_t GainSinceEntering() const { return gainSinceEntering_; }
  std::int32_t Weight() const { return weight_; }
  std::int32_t MaxWeight() const { return maxWeight_; }
  std::int32_t Gold() const { return gold_; }
  std::int32_t StatPoints() const { return statPoints_; }
  std::int32_t SkillPoints() const override { return skillPoints_; }
  std::int32_t Alignment() const { return alignment_; }
  std::int32_t BaseStat(std::size_t stored) const { return baseStats_.at(stored); }
  std::int32_t BaseStatOfRow(std::int32_t row) const;
  std::int32_t Derived(std::size_t n) const { return derived_.at(n - 1); }
  // Minutes played in all, up to now.
  std::int32_t PlayedMinutes() const;
  std::int64_t PingTime() const { return pingSent_; }
  std::int32_t GetHPPercent() const override { return Percent(hp_, maxHp_); }
  std::int32_t GetTPPercent() const override { return Percent(tp_, maxTp_); }
  std::string GetWeightText() const;
  bool HasGuildTag() const;
  bool IsWarningActive() const { return warningOn_ != 0; }
  std::int32_t GetWarningAlpha() const;
  std::int32_t GetNoticeAlpha() const { return flashCountdown_ * 4; }
  platform::Colour GetNoticeValue() const { return flashColour_; }
  std::int32_t GetTrainBlink() const { return blinkStep_; }
  std::int32_t TrainingCoolDown() const { return trainingCoolDown_; }
  std::int32_t TrainingRow() const { return trainingRow_; }
  bool TakeRedraw();

  // The own-action view: SP spent by steps.
  void SetSP(std::int32_t sp, std::int32_t flag) override { SetSP(sp, flag != 0); }

  // A press on the status tab: the six training buttons.
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t, std::int32_t) override {}
  // The player confirmed the training question: the stored row is trained.
  void ConfirmTraining();
  // One 120 ms step.
  void Tick();

  // The training row under a press; 0 for none.
  static std::int32_t TrainingRowAt(std::int32_t x, std::int32_t y);
  static std::int32_t Percent(std::int32_t current, std::int32_t maximum);

 private:
  void DropBar(int bar, std::int32_t value, std::int32_t current, bool asked) const;
  void RebuildStaminaTexts();
  void RaiseViewportRedraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }
  void SendTraining();

  StatusControllerServices s_;
  std::string name_;
  std::string statusText_;
  std::string guildRankName_;
  std::int32_t classId_ = 0;
  std::int32_t guildRank_ = 0;
  std::string guildTag_;
  std::string guildName_;
  std::int32_t weight_ = 0;
  std::int32_t maxWeight_ = 0;
  std::int16_t level_ = 0;
  std::int32_t toNext_ = 0;
  std::int32_t bandSpan_ = 0;
  std::uint8_t firstExperience_ = 1;
  std::int32_t lastGain_ = 0;
  std::int32_t largestGain_ = 0;
  std::int32_t gainSinceEntering_ = 0;
  std::int32_t hp_ = 0;
  std::int32_t maxHp_ = 0;
  std::int32_t tp_ = 0;
  std::int32_t maxTp_ = 0;
  std::int32_t sp_ = 20;
  std::int32_t maxSp_ = 20;
  std::string staminaText_ = "20";
  std::string maxStaminaText_ = "20";
  std::int32_t experience_ = 0;
  std::int32_t gold_ = 0;
  std::int32_t minutesPlayed_ = 0;
  std::int64_t entryTime_ = 0;
  std::int64_t pingSent_ = 0;
  std::int16_t alignment_ = 0;
  std::int32_t skillPoints_ = 0;
  std::int32_t statPoints_ = 0;
  std::int32_t trainingCoolDown_ = 0;
  std::int32_t trainingRow_ = 0;
  std::array<std::int32_t, 5> derived_{};
  std::array<std::int32_t, 6> baseStats_{};
  std::uint8_t warningOn_ = 0;
  std::uint8_t warningStep_ = 0;
  std::uint8_t flashCountdown_ = 0;
  platform::Colour flashColour_ = 0;
  std::uint8_t redraw_ = 0;
  std::int32_t regenerationStep_ = 0;
  std::int32_t blinkStep_ = 0;
};

}  // namespace ui
