/*
 * Loads the captcha's background and glyph pictures from its data file and draws the captcha
 * window from the controller's state. Create marks the holder usable, Load reads and paints both
 * pictures only after that, and Free drops them and clears the mark again. Each frame, DrawContent
 * takes exactly one NextFrame pick for the noise slice and the decoy, then draws every letter that
 * is not hidden at the shared sway plus that letter's own offset. DrawButtons and DrawTexts add
 * the confirm button, the captions and the reward line.
 */
#include "windows/captcha_graphics.h"

#include <algorithm>
#include <optional>
#include <span>
#include <system_error>

#include "graphics/captcha_data.h"
#include "graphics/game_graphics.h"
#include "platform/file_lookup.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/captcha_controller.h"

namespace windows {

using graphics::CaptchaData;
using graphics::GameGraphics;

namespace {

// Gives the bytes only when both the size on disk and the count actually read equal
// CaptchaData::kFileSize; any filesystem error also gives nullopt.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::error_code error;
  // The length is checked before a byte is read.
  if (std::filesystem::file_size(file, error) != CaptchaData::kFileSize || error)
    return std::nullopt;
  std::optional<std::string> bytes = platform::ReadWholeFile(file);
  // The length is checked again after reading, so a file whose size changed after the first check
  // is still refused.
  if (!bytes || bytes->size() != CaptchaData::kFileSize) return std::nullopt;
  return bytes;
}

// Grey bytes into a surface of that size, row by row through its pixels.
platform::Surface Paint(std::span<const std::uint8_t> grey, platform::Size size) {
  platform::Surface surface(size.width, size.height);
  platform::Pixel* pixels = surface.Pixels();
  for (std::size_t i = 0; i < grey.size(); ++i) {
    const platform::Pixel g = grey[i];
    // The grey byte is repeated at bits 16, 8 and 0, so grey 0x80 becomes 0x808080.
    pixels[i] = g << 16 | g << 8 | g;
  }
  return surface;
}

}  // namespace

// Clearing created_ makes any later Load fail until Create runs again.
void CaptchaGraphics::Free() {
  background_ = platform::Surface();
  glyphs_ = platform::Surface();
  created_ = false;
}

bool CaptchaGraphics::Load(const std::filesystem::path& file) {
  // Both pictures are emptied first, so any failed step below leaves GlyphsLoaded false rather
  // than keeping the old pictures.
  background_ = platform::Surface();
  glyphs_ = platform::Surface();
  if (!created_) return false;
  const std::optional<std::string> bytes = ReadWhole(file);
  if (!bytes) return false;
  const std::optional<CaptchaData> data = CaptchaData::Read(*bytes);
  if (!data) return false;
  background_ = Paint(data->Background(), CaptchaData::kBackgroundSize);
  glyphs_ = Paint(data->Glyphs(), CaptchaData::kGlyphsSize);
  return true;
}

platform::Rect CaptchaGraphics::GlyphRect(char letter) {
  // Cells are 34 apart but only 33 wide. For example, 'C' gives n 2 and a rect from x 68 to 101.
  // Any character outside A to Z uses cell 0.
  const int n = letter >= 'A' && letter <= 'Z' ? letter - 'A' : 0;
  return {CaptchaController::kLetterPitch * n, 0, CaptchaController::kLetterPitch * n + kGlyphWidth,
          CaptchaData::kGlyphsSize.height};
}

bool CaptchaGraphics::IsOpen() const { return captcha_.IsOpen(); }

void CaptchaGraphics::DrawWindow() {
  const GameGraphics* game = s_.gamePictures();
  // Without the game pictures, no background is drawn.
  if (game == nullptr) return;
  const platform::Point at = captcha_.Corner();
  s_.canvas.ScreenBlit(at.x, at.y, game->Dialog(GameGraphics::kCaptchaBackground),
                       GameGraphics::kCaptchaRect, false);
}

void CaptchaGraphics::DrawContent() {
  // The frame's picks are taken whether the pictures are there or not, so
  // the decoy keeps its beat.
  const CaptchaController::FramePicks picks = captcha_.NextFrame();
  const platform::Point at = captcha_.Corner();
  const platform::Point base{at.x + kBase.x, at.y + kBase.y};
  ui::FrameCanvas& canvas = s_.canvas;
  // A 191 by 37 slice is copied from the background at the picked corner. It is always drawn at
  // the same base point, so the noise appears to move underneath.
  if (!background_.IsEmpty())
    canvas.ScreenBlit(base.x, base.y, background_,
                      {picks.noise.x, picks.noise.y, picks.noise.x + kNoiseSlice.width,
                       picks.noise.y + kNoiseSlice.height},
                      true);
  if (glyphs_.IsEmpty()) return;
  const std::string& letters = captcha_.Challenge();
  // A challenge shorter than five letters draws fewer letters. A longer one draws only the first
  // five.
  const std::size_t shown = std::min(letters.size(), CaptchaController::kLetters);
  const int sway = captcha_.Sway();
  // Positions are 1-based to match LetterHidden and LetterOffset. For example, position 3 is drawn
  // at base.x + sway + 68 and base.y + LetterOffset(3) - 1.
  for (std::size_t i = 1; i <= shown; ++i) {
    if (captcha_.LetterHidden(i)) continue;
    canvas.ScreenBlit(base.x + sway + CaptchaController::kLetterPitch * static_cast<int>(i - 1),
                      base.y + captcha_.LetterOffset(i) - 1, glyphs_, GlyphRect(letters[i - 1]),
                      true);
  }
  // The decoy ignores the sway. Slot 1 puts it at base.x + 51, between letter 2 at 34 and letter 3
  // at 68, and it is blended at alpha 180.
  if (const auto& decoy = picks.decoy)
    canvas.ScreenAlphaBlit(base.x + CaptchaController::kLetterPitch * decoy->slot + 17,
                           base.y + 1 + decoy->drop, glyphs_, GlyphRect(decoy->letter),
                           kDecoyAlpha);
}

void CaptchaGraphics::DrawButtons() {
  const GameGraphics* game = s_.gamePictures();
  if (game == nullptr) return;
  const platform::Point at = captcha_.Corner();
  const platform::Rect button = CaptchaController::kConfirmButton;
  s_.canvas.ScreenBlit(at.x + button.left, at.y + button.top,
                       game->Dialog(GameGraphics::kButtonSheet),
                       GameGraphics::ButtonCell(kConfirmButtonRow, captcha_.ConfirmHover() ? 1 : 0),
                       true);
}

void CaptchaGraphics::DrawTexts() {
  const platform::Point at = captcha_.Corner();
  ui::FrameCanvas& canvas = s_.canvas;
  // Places the text so that its middle falls at x 112 from the corner.
  const auto centred = [&](int y, const std::string& text) {
    canvas.Text(at.x + kCentre - canvas.TextWidth(text) / 2, at.y + y, text);
  };
  canvas.SetFont(kFace, kSize, s_.theme.GetColor(themes::ThemeColorSlot::PopupCaption));
  canvas.Text(at.x + 20, at.y + 9, kCaption);
  const platform::Colour popup = s_.theme.GetColor(themes::ThemeColorSlot::Popup);
  canvas.SetFont(kFace, kSize, popup);
  centred(34, kInvitation);
  centred(48, "Reward: " + std::to_string(captcha_.Reward()) + " exp");
  canvas.Text(at.x + 22, at.y + 119, kAnswerLabel);
  // The notice is drawn last with the colour halved.
  if (captcha_.GlyphsMissing()) {
    canvas.HalveColour();
    canvas.Text(at.x + 32, at.y + 84, kMissingNotice);
  }
}

}  // namespace windows
