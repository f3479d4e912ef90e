#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphics/balloon.h"
#include "graphics/player_resources.h"

namespace graphics {

// Makes the drawing objects that the world's character records own.
class CharacterDrawingService {
 public:
  virtual ~CharacterDrawingService() = default;

  virtual std::unique_ptr<PlayerResources> CreatePlayerResources() = 0;
  // An empty speaker makes a balloon without a name line.
  virtual std::unique_ptr<Balloon> CreateBalloon(const std::string& speaker,
                                                 const std::string& message,
                                                 std::int32_t colour) = 0;
};

}  // namespace graphics
