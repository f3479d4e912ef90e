#pragma once

#include <gmock/gmock.h>

#include "core/sound_service.h"

namespace core {

class MockSfx : public SfxControllerService {
 public:
  MOCK_METHOD(void, PlayEffectFull, (std::int32_t), (override));
  MOCK_METHOD(void, PlayEffect, (std::int32_t, std::int32_t), (override));
  MOCK_METHOD(void, RequestMusic, (std::int32_t), (override));
  MOCK_METHOD(bool, TakeMusicRequest, (), (override));
  MOCK_METHOD(std::int32_t, GetRequestedTrack, (), (const, override));
  MOCK_METHOD(void, PlayMusic, (std::int32_t), (override));
  MOCK_METHOD(bool, IsMusicPlaying, (), (const, override));
  MOCK_METHOD(bool, IsMusicPauseOver, (), (const, override));
  MOCK_METHOD(void, StartMusicPause, (), (override));
  MOCK_METHOD(void, Tick240, (), (override));
};

}  // namespace core
