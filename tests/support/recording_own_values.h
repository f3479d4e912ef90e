/*
 * A test double for ui::OwnValuesService that writes each setter call as one line into a log owned
 * by the test. Only hp, tp, sp, their maxima for hp and tp, and experience are kept, so that the
 * getters and the percentages can read them back. The other setters only log.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/own_values_service.h"

namespace test_support {

// The own values as a message test sees them: every change is written into
// the test's log ("hp 40 shown", "max tp 90", "row 2 14", "tint 0000AA",
// "invalidate"); the getters read the public fields, which the test may set.
class RecordingOwnValues final : public ui::OwnValuesService {
 public:
  // The log is held by reference, so it must outlive this object.
  explicit RecordingOwnValues(std::vector<std::string>& log) : log_(log) {}

  std::int32_t HP() const override { return hp; }
  std::int32_t TP() const override { return tp; }
  std::int32_t SP() const override { return sp; }
  std::int32_t Experience() const override { return experience; }
  // The percentage is truncated by integer division, so hp 1 of maxHp 3 gives 33. A maximum of
  // zero or less gives 0 and never divides.
  std::int32_t GetHPPercent() const override { return maxHp > 0 ? 100 * hp / maxHp : 0; }
  std::int32_t GetTPPercent() const override { return maxTp > 0 ? 100 * tp / maxTp : 0; }
  // Negative values are clamped to 0 before they are stored and logged, so SetHP(-5, true) logs
  // "hp 0 shown".
  void SetHP(std::int32_t v, bool asked) override { Live("hp", hp = v < 0 ? 0 : v, asked); }
  void SetTP(std::int32_t v, bool asked) override { Live("tp", tp = v < 0 ? 0 : v, asked); }
  void SetSP(std::int32_t v, bool asked) override { Live("sp", sp = v < 0 ? 0 : v, asked); }
  void SetMaxHP(std::int32_t v) override { Add("max hp", maxHp = v); }
  void SetMaxTP(std::int32_t v) override { Add("max tp", maxTp = v); }
  // The maximum SP is logged but not stored.
  void SetMaxSP(std::int32_t v) override { Add("max sp", v); }
  void SetExperience(std::int32_t v) override { Add("experience", experience = v); }
  void SetLevel(std::int32_t v) override { Add("level", v); }
  void SetStatPoints(std::int32_t v) override { Add("stat points", v); }
  void SetSkillPoints(std::int32_t v) override { Add("skill points", v); }
  void SetClassId(std::int32_t v) override { Add("class", v); }
  void SetBaseStatOfRow(std::int32_t row, std::int32_t v) override {
    Add("row " + std::to_string(row), v);
  }
  void SetDerived(std::int32_t n, std::int32_t v) override {
    Add("derived " + std::to_string(n), v);
  }
  void SetCarriedWeight(std::int32_t v) override { Add("weight", v); }
  void SetMaxWeight(std::int32_t v) override { Add("max weight", v); }
  void SetGold(std::int32_t v) override { Add("gold", v); }
  void SetAlignment(std::int32_t v) override { Add("alignment", v); }
  void ShowNotice(platform::Colour colour) override {
    char text[16];
    // The colour as six hex digits, so 0xAA logs "tint 0000AA".
    std::snprintf(text, sizeof text, "%06X", colour);
    log_.push_back(std::string("tint ") + text);
  }
  void Invalidate() override { log_.push_back("invalidate"); }

  // With these defaults, GetHPPercent gives 50 and GetTPPercent gives 10 until the test changes
  // them.
  std::int32_t hp = 50;
  std::int32_t maxHp = 100;
  std::int32_t tp = 10;
  std::int32_t maxTp = 100;
  std::int32_t sp = 20;
  std::int32_t experience = 0;

 private:
  void Add(const std::string& what, std::int32_t v) {
    log_.push_back(what + " " + std::to_string(v));
  }
  void Live(const std::string& what, std::int32_t v, bool asked) {
    log_.push_back(what + " " + std::to_string(v) + (asked ? " shown" : ""));
  }

  std::vector<std::string>& log_;
};

}  // namespace test_support
