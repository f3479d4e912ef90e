#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/character_drawing_service.h"
#include "world/world_services.h"

namespace world {

// Counts the drawing objects alive and what was asked of them.
struct DrawingLog {
  int liveResources = 0;
  int liveBalloons = 0;
  int resourcesMade = 0;
  struct Label {
    std::string text;
    std::int32_t colour;
  };
  std::vector<Label> labels;
  struct BalloonArgs {
    std::string speaker;
    std::string message;
    std::int32_t colour;
  };
  std::vector<BalloonArgs> balloons;
};

class FakePlayerResources : public graphics::PlayerResources {
 public:
  explicit FakePlayerResources(DrawingLog& log) : log_(log) { ++log_.liveResources; }
  ~FakePlayerResources() override { --log_.liveResources; }
  void RenderHeadLabel(const std::string& text, std::int32_t colour) override {
    log_.labels.push_back({text, colour});
  }

 private:
  DrawingLog& log_;
};

class FakeBalloon : public graphics::Balloon {
 public:
  explicit FakeBalloon(DrawingLog& log) : log_(log) { ++log_.liveBalloons; }
  ~FakeBalloon() override { --log_.liveBalloons; }
  std::int32_t Width() const override { return 0; }
  std::int32_t Height() const override { return 0; }
  void Draw(std::int32_t, std::int32_t) override {}

 private:
  DrawingLog& log_;
};

class FakeDrawing : public graphics::CharacterDrawingService {
 public:
  std::unique_ptr<graphics::PlayerResources> CreatePlayerResources() override {
    ++log.resourcesMade;
    return std::make_unique<FakePlayerResources>(log);
  }
  std::unique_ptr<graphics::Balloon> CreateBalloon(const std::string& speaker,
                                                   const std::string& message,
                                                   std::int32_t colour) override {
    log.balloons.push_back({speaker, message, colour});
    return std::make_unique<FakeBalloon>(log);
  }
  DrawingLog log;
};

class FakeGameController : public GameControllerService {
 public:
  bool IsPlayerMenuOpen() const override { return menuOpen; }
  std::int32_t PlayerMenuPlayerId() const override { return menuId; }
  void ClosePlayerMenu() override {
    menuOpen = false;
    menuId = -1;
    ++closes;
  }
  bool menuOpen = false;
  std::int32_t menuId = -1;
  int closes = 0;
};

}  // namespace world
