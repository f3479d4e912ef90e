#pragma once

#include <functional>

#include "core/config.h"
#include "core/hook.h"
#include "graphics/character_drawing_service.h"
#include "graphics/fonts.h"
#include "graphics/game_graphics.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "graphics/sprite_global_graphics.h"

namespace graphics {

// The character drawing objects made from the real surfaces: composed strips
// through the bitmap copier, balloons drawn with the fonts, and the sheets
// and emote buffer of the sprite graphics.
class CharacterDrawing final : public CharacterDrawingService {
 public:
  // game gives the game screen's blits while they exist.
  CharacterDrawing(SpriteGlobalGraphics& sprites, GfxVault& modules, GfxTransfers& transfers,
                   Fonts& fonts, const core::Config& config, std::function<GameGraphics*()> game);

  std::unique_ptr<PlayerResources> CreatePlayerResources() override;
  std::unique_ptr<Balloon> CreateBalloon(const std::string& speaker, const std::string& message,
                                         std::int32_t colour) override;
  ModuleHandle GetModule(int file) override { return modules_.GetModule(file); }
  const platform::Surface& Sheet(int sheet) const override;
  void AttachEmoteBuffer() override { sprites_.AttachEmoteBuffer(); }
  void FreeEmoteBuffer() override { sprites_.FreeEmoteBuffer(); }
  bool CutIntoEmoteBuffer(int x, int y, const platform::ResourceModule* module,
                          std::int64_t bitmap, bool pickedKey) override;
  const platform::Surface* EmoteBuffer() const override;

 private:
  SpriteGlobalGraphics& sprites_;
  GfxVault& modules_;
  GfxTransfers& transfers_;
  Fonts& fonts_;
  const core::Config& config_;
  core::Hook<GameGraphics*()> game_{"graphics::CharacterDrawing::game_"};
};

}  // namespace graphics
