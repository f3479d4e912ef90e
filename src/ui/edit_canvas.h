#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "ui/edit.h"
#include "ui/edits.h"
#include "ui/msg_board_texts_service.h"

namespace ui {

// Draws the text boxes of one group onto the off-screen surface: the box
// background, the text (masked for passwords, cut or wrapped to fit), the
// caret, and for a password box with a strength meter the meter, the
// strength word and the length counter. It reads the boxes in place and
// writes what it learns of a multi-line box back through Edits.
class EditCanvas {
 public:
  static constexpr int kGraphicsFile = 2;
  static constexpr int kGraphic = 173;
  static constexpr platform::Size kGraphicSize{410, 20};
  // Pieces of the box graphic.
  static constexpr platform::Rect kEndPiece{297, 0, 300, 20};
  static constexpr platform::Rect kCaret{302, 2, 304, 12};
  static constexpr platform::Rect kMeterFrame{313, 0, 362, 19};
  static constexpr platform::Rect kMeterTrack{321, 1, 361, 2};
  static constexpr int kMeterBarX = 370;
  static constexpr int kMeterFrameAlpha = 25;
  static constexpr std::int16_t kFontSize = 8;
  static constexpr std::uint8_t kFontFace = 1;

  // boardTexts may be null while the message board's drawing does not exist.
  EditCanvas(Edits& edits, graphics::Fonts& fonts, platform::Surface& offscreen,
             graphics::ExtBlts& blender, graphics::GfxVault& modules,
             graphics::GfxTransfers& transfers, MsgBoardTextsService* boardTexts);

  // Copies the box graphic into the canvas's surface; a missing module or
  // bitmap leaves the surface black, and the boxes are drawn from it anyway.
  void LoadGraphics();
  // Draws the visible boxes of a group, or every visible box for 240.
  void DrawGroup(std::int32_t group);
  void DrawBackgrounds(std::int32_t group);
  void DrawTexts(std::int32_t group);
  void DrawCaret();

  const platform::Surface& Graphic() const { return surface_; }
  bool CaretShown() const { return caretShown_; }
  platform::Point CaretPosition() const { return {caretX_, caretY_}; }
  // The word under a strength meter.
  static std::string_view StrengthWord(std::int32_t strength);

 private:
  static bool InGroup(const Edit& box, std::int32_t group);
  // Draws the end of a single-line text that fits the box; gives the drawn part.
  std::string DrawSingleLine(const Edit& box, const std::string& shown, int limit);
  void DrawStrengthTexts(const Edit& box);
  // Wraps and draws a multi-line box; gives the last wrapped line and the
  // line offset of the caret.
  std::string DrawMultiLine(const Edit& box, const std::string& shown, int limit,
                            int& caretLineOffset);
  void WrapLines(std::string text, int limit);

  Edits& edits_;
  graphics::Fonts& fonts_;
  platform::Surface& offscreen_;
  graphics::ExtBlts& blender_;
  graphics::GfxVault& modules_;
  graphics::GfxTransfers& transfers_;
  MsgBoardTextsService* boardTexts_;
  platform::Surface surface_;
  bool caretShown_ = false;
  int caretX_ = 0;
  int caretY_ = 0;
  std::vector<std::string> lineList_;
};

}  // namespace ui
