/*
 * Builds the character drawing objects from the real graphics: player resources over the transfers
 * and fonts, and balloons that get the fonts, the configuration's name setting and the game hook.
 * Sheet and emote buffer calls go through to the sprite graphics, with an out-of-range sheet
 * number read as the scratch sheet.
 */
#include "graphics/character_drawing.h"

#include <utility>

#include "graphics/chat_balloon.h"
#include "graphics/surface_player_resources.h"

namespace graphics {

CharacterDrawing::CharacterDrawing(SpriteGlobalGraphics& sprites, GfxVault& modules,
                                   GfxTransfers& transfers, Fonts& fonts,
                                   const core::Config& config, std::function<GameGraphics*()> game)
    : sprites_(sprites), modules_(modules), transfers_(transfers), fonts_(fonts), config_(config) {
  // The callback is moved into the hook, which every balloon made later receives.
  game_ = std::move(game);
}

std::unique_ptr<PlayerResources> CharacterDrawing::CreatePlayerResources() {
  return std::make_unique<SurfacePlayerResources>(transfers_, fonts_);
}

std::unique_ptr<Balloon> CharacterDrawing::CreateBalloon(const std::string& speaker,
                                                         const std::string& message,
                                                         std::int32_t colour) {
  // Whether the balloon shows its name is read from the configuration when the balloon is made.
  return std::make_unique<ChatBalloon>(speaker, message, colour, config_.GetShowBaloonName(),
                                       fonts_, game_);
}

const platform::Surface& CharacterDrawing::Sheet(int sheet) const {
  // A number outside the sheets reads the scratch, which no cell rule reaches.
  if (sheet < 0 || sheet >= SpriteGlobalGraphics::kSheetCount)
    return sprites_.Sheet(SpriteGlobalGraphics::kScratch);
  return sprites_.Sheet(sheet);
}

bool CharacterDrawing::CutIntoEmoteBuffer(int x, int y, const platform::ResourceModule* module,
                                          std::int64_t bitmap, bool pickedKey) {
  // pickedKey picks the keyed cut whose transparent colour is taken from the bitmap itself;
  // otherwise black is transparent.
  return pickedKey ? sprites_.CutIntoEmoteBufferPickedKey(x, y, module, bitmap)
                   : sprites_.CutIntoEmoteBuffer(x, y, module, bitmap);
}

const platform::Surface* CharacterDrawing::EmoteBuffer() const {
  const graphics::EmoteBuffer* buffer = sprites_.GetEmoteBuffer();
  return buffer ? &buffer->Surface() : nullptr;
}

}  // namespace graphics
