#pragma once

// Recorders and scripted sources for the menu's tests.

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

}  // namespace menu_test
