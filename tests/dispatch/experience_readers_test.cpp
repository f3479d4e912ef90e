// Every message that carries the own experience in four bytes, read into the
// real status controller: a figure of 2^31 or more is held at the largest
// 32-bit number, and the status panel's gains and band stay whole. Without
// the hold such a figure turned negative and the next experience message
// overflowed the band's arithmetic (the sanitizer build stops on that).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/own_stats_record.h"
#include "ui/game_controller.h"
#include "ui/status_controller.h"

namespace dispatch::test {
namespace {

constexpr std::int32_t kHeld = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kOwnId = 5;
constexpr std::int32_t kBefore = 1000;

// The own record reaches the status panel through the record's figures, as
// the client's status link hands them on.
class StatusPanelRecord final : public StatusService {
 public:
  explicit StatusPanelRecord(ui::StatusController& status) : status_(status) {}
  void SetOwnStats(const OwnStats& stats) override { status_.SetExperience(stats.experience); }
  void SetWeights(std::int32_t, std::int32_t) override {}
  void SetGold(std::int32_t, bool) override {}
  void SetTitle(const std::string&) override {}

 private:
  ui::StatusController& status_;
};

struct ExperienceFixture : DispatchFixture {
  ExperienceFixture() {
    client.ownId = kOwnId;
    services.status = &record;
    services.fights.status = &status;
    services.itemMessages.own = &status;
  }
  ui::StatusController status;
  StatusPanelRecord record{status};
};

std::string OwnRecord(std::uint32_t experience) {
  std::string numbers(98, static_cast<char>(1));
  numbers.replace(6, 4, Num(experience, 4));
  return "aria" + kSep + "the Bold" + kSep + kSep + kSep + numbers;
}

struct Reader {
  const char* name;
  // Hands the reader a message whose experience field holds the value.
  std::function<void(ExperienceFixture&, std::uint32_t)> read;
};

const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"own character record",
       [](ExperienceFixture& f, std::uint32_t v) {
         OwnStatsRecord::Read(f.services, OwnRecord(v));
       }},
      {"status event 3",
       [](ExperienceFixture& f, std::uint32_t v) { f.Dispatch(42, 3, Num(v, 4) + Num(500, 2)); }},
      {"weapon kill",
       [](ExperienceFixture& f, std::uint32_t v) {
         f.Dispatch(26, 16,
                    Num(kOwnId, 2) + Num(2, 1) + Num(40, 2) + Num(0, 10) + Num(77, 3) + Num(v, 4));
       }},
      {"spell kill",
       [](ExperienceFixture& f, std::uint32_t v) {
         f.Dispatch(44, 16,
                    Num(0, 2) + Num(kOwnId, 2) + Num(2, 1) + Num(40, 2) + Num(0, 10) + Num(77, 3) +
                        Num(0, 2) + Num(v, 4));
       }},
      {"experience item",
       [](ExperienceFixture& f, std::uint32_t v) {
         f.Dispatch(14, 3,
                    Num(6, 1) + Num(30, 2) + Num(0, 4) + Num(5, 1) + Num(50, 1) + Num(v, 4) +
                        Num(0, 1) + Num(0, 10));
       }},
      {"captcha solved",
       [](ExperienceFixture& f, std::uint32_t v) { f.Dispatch(249, 14, Num(v, 4)); }},
      // The party's record carries a gain, added to the experience held.
      {"party gain",
       [](ExperienceFixture& f, std::uint32_t v) {
         f.Dispatch(24, 33, Num(kOwnId, 2) + Num(v, 4) + Num(0, 1));
       }},
  };
  return readers;
}

TEST(ExperienceReadersTest, FiguresPastWhat32BitsHoldAreHeldThereByEveryReader) {
  // 2^31 - 1 fits; 2^31 is the first figure that does not; the four bytes'
  // largest figure (every digit 252, 253^4 - 1) is as close as the field
  // comes to 2^32 - 1, which would need a fifth byte.
  constexpr std::uint32_t kFourByteLargest = 253u * 253u * 253u * 253u - 1u;
  const std::int32_t lastBandStart = ui::GameController::ExperienceForLevel(252);
  for (const Reader& reader : Readers()) {
    for (const std::uint32_t value : {2'147'483'647u, 2'147'483'648u, kFourByteLargest}) {
      SCOPED_TRACE(std::string(reader.name) + " " + std::to_string(value));
      ExperienceFixture f;
      f.status.SetExperience(kBefore);
      reader.read(f, value);
      EXPECT_EQ(f.status.Experience(), kHeld);
      EXPECT_EQ(f.status.LastGain(), kHeld - kBefore);
      EXPECT_EQ(f.status.ExperienceToNext(), 0);
      EXPECT_EQ(f.status.BandSpan(), kHeld - lastBandStart);
      // Another message of the same kind: the band's figures stay whole and
      // the gain since entering is held too.
      reader.read(f, value);
      EXPECT_EQ(f.status.Experience(), kHeld);
      EXPECT_EQ(f.status.GainSinceEntering(), kHeld - kBefore);
    }
  }
}

}  // namespace
}  // namespace dispatch::test
