#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphics/balloon.h"
#include "graphics/gfx_vault.h"
#include "graphics/player_resources.h"
#include "platform/resource_module.h"
#include "platform/surface.h"

namespace graphics {

// Makes the drawing objects that the world's character records own, and
// gives the character composition what it draws from: the part files, the
// character sheets and the face-strip scratch buffer.
class CharacterDrawingService {
 public:
  virtual ~CharacterDrawingService() = default;

  virtual std::unique_ptr<PlayerResources> CreatePlayerResources() = 0;
  // An empty speaker makes a balloon without a name line.
  virtual std::unique_ptr<Balloon> CreateBalloon(const std::string& speaker,
                                                 const std::string& message,
                                                 std::int32_t colour) = 0;

  // The module of a graphics file, loaded when it is not; null when it
  // cannot be had.
  virtual ModuleHandle GetModule(int file) = 0;
  // Character sheet n (SpriteGlobalGraphics::SheetNumber).
  virtual const platform::Surface& Sheet(int sheet) const = 0;
  // The face-strip scratch buffer: attached, cut into, read, freed.
  virtual void AttachEmoteBuffer() = 0;
  virtual void FreeEmoteBuffer() = 0;
  // pickedKey: the bitmap's pixel (1, 32) is its transparent colour, else black.
  virtual bool CutIntoEmoteBuffer(int x, int y, const platform::ResourceModule* module,
                                  std::int64_t bitmap, bool pickedKey) = 0;
  // Null while no buffer is attached.
  virtual const platform::Surface* EmoteBuffer() const = 0;
};

}  // namespace graphics
