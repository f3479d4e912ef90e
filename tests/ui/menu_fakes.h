#pragma once

// Recorders and scripted sources for the menu's tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/sound_service.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "ui/edits.h"
#include "ui/menu_screen_graphics.h"

namespace menu_test {

// Keeps the effects played, in order.
class SoundRecorder final : public core::SfxControllerService {
 public:
  void PlayEffectFull(std::int32_t effect) override { effects.push_back(effect); }
  void PlayEffect(std::int32_t effect, std::int32_t) override { effects.push_back(effect); }
  void RequestMusic(std::int32_t) override {}
  bool TakeMusicRequest() override { return false; }
  std::int32_t GetRequestedTrack() const override { return 0; }
  void PlayMusic(std::int32_t) override {}
  bool IsMusicPlaying() const override { return false; }
  bool IsMusicPauseOver() const override { return false; }
  void StartMusicPause() override {}
  void Tick240() override {}

  std::vector<std::int32_t> effects;
};

// Keeps the compositions asked for, one text each.
class GraphicsRecorder final : public ui::MenuScreenGraphics {
 public:
  void ReloadMenuBackground() override { calls.push_back("ReloadMenuBackground"); }
  void NextMenuBackground() override { calls.push_back("NextMenuBackground"); }
  void LoadMenuBackground(bool newFrame) override {
    calls.push_back(std::string("LoadMenuBackground ") + (newFrame ? "new" : "same"));
  }
  void LoadMenuScreen() override { calls.push_back("LoadMenuScreen"); }
  void LoadMenuScreenA(std::int32_t step, bool newPicture) override {
    calls.push_back("LoadMenuScreenA " + std::to_string(step) + (newPicture ? " new" : " same"));
  }
  void LoadMenuScreenRandom(std::int32_t step, bool newPicture) override {
    calls.push_back("LoadMenuScreenRandom " + std::to_string(step) +
                    (newPicture ? " new" : " same"));
  }
  void LoadMenuListScreen() override { calls.push_back("LoadMenuListScreen"); }
  void LoadMenuListScreen2() override { calls.push_back("LoadMenuListScreen2"); }
  void LoadMenuBox121() override { calls.push_back("LoadMenuBox121"); }

  std::vector<std::string> calls;
};

class ManualClock final : public platform::Clock {
 public:
  std::int64_t SteadyMilliseconds() const override { return steady; }
  std::int64_t UnixSeconds() const override { return 0; }
  std::int32_t CentisecondsOfDay() const override { return 0; }

  std::int64_t steady = 1000;
};

// Hands out the numbers given, then the last one again (0 when none).
class ScriptedRandom final : public platform::RandomSource {
 public:
  int Next(int bound) override {
    bounds.push_back(bound);
    if (values.empty()) return last % (bound > 0 ? bound : 1);
    last = values.front();
    values.pop_front();
    return last % (bound > 0 ? bound : 1);
  }

  std::deque<int> values;
  std::vector<int> bounds;
  int last = 0;
};

// The boxes of a text-box list, in list order.
inline std::vector<ui::Edit> Boxes(ui::Edits& edits) {
  std::vector<ui::Edit> boxes;
  for (edits.First(); !edits.AtEnd(); edits.Next()) boxes.push_back(edits.CopyCurrent());
  return boxes;
}

// The id of the focused box, 0 when none has the focus.
inline std::int32_t FocusedId(ui::Edits& edits) {
  for (const ui::Edit& box : Boxes(edits))
    if (box.focused) return box.id;
  return 0;
}

// How a text box of the menu is set up; every box is 20 high in group 2.
struct BoxSetUp {
  std::int32_t id;
  std::int32_t x, y, width;
  bool password;
  bool meter;
  bool blanks;
  std::int32_t filter;
  std::int32_t caseRule;
  std::int32_t maxLength;
};

inline void ExpectBoxes(ui::Edits& edits, const std::vector<BoxSetUp>& expected) {
  const std::vector<ui::Edit> boxes = Boxes(edits);
  ASSERT_EQ(boxes.size(), expected.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE("box " + std::to_string(expected[i].id));
    EXPECT_EQ(boxes[i].id, expected[i].id);
    EXPECT_EQ(boxes[i].group, "2");
    EXPECT_EQ(boxes[i].x, expected[i].x);
    EXPECT_EQ(boxes[i].y, expected[i].y);
    EXPECT_EQ(boxes[i].width, expected[i].width);
    EXPECT_EQ(boxes[i].height, 20);
    EXPECT_EQ(boxes[i].password, expected[i].password);
    EXPECT_EQ(boxes[i].strengthMeter, expected[i].meter);
    EXPECT_EQ(boxes[i].blanksAllowed, expected[i].blanks);
    EXPECT_EQ(boxes[i].filterLevel, expected[i].filter);
    EXPECT_EQ(boxes[i].caseRule, expected[i].caseRule);
    EXPECT_EQ(boxes[i].maxLength, expected[i].maxLength);
  }
}

}  // namespace menu_test
