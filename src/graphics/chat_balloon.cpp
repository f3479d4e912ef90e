/*
 * Builds a chat balloon once and afterwards only blits it. The constructor measures with face 1 at
 * size 8, lets WrapText split the trimmed message into at most six lines under an optional name,
 * sizes both surfaces from the layout (widest + 16 by height + 13), then has Render paint them.
 * Draw blends the frame surface at kFrameAlpha and copies the text surface over it at the same
 * point.
 */
#include "graphics/chat_balloon.h"

#include <algorithm>
#include <array>
#include <utility>

#include "graphics/text_reach.h"
#include "platform/colour.h"
#include "platform/setting_lines.h"

namespace graphics {
namespace {

using platform::RgbColour;

constexpr platform::Colour kMeasureColour = RgbColour(8, 8, 8);
constexpr platform::Colour kInk = RgbColour(16, 16, 16);
constexpr platform::Colour kWhite = RgbColour(255, 255, 255);
// Speaker names by colour kind; another kind keeps the ink.
constexpr std::array<platform::Colour, 7> kNameColours = {
    RgbColour(97, 69, 33),  RgbColour(150, 16, 16),  RgbColour(16, 150, 16),
    RgbColour(16, 16, 150), RgbColour(120, 15, 170), RgbColour(30, 126, 120),
    RgbColour(255, 240, 70)};

}  // namespace

ChatBalloon::Layout ChatBalloon::WrapText(const std::string& speaker, const std::string& message,
                                          bool showName, const Measure& measure) {
  Layout layout;
  // Trimmed here and each line again below, so blanks at the message's ends and around breaks
  // never reach a drawn line.
  std::string rest = platform::TrimBlanks(message);
  if (showName && !speaker.empty()) {
    const platform::Size name = measure(speaker);
    layout.named = true;
    layout.widest = name.width;
    // The extra pixel is the same gap every line adds below itself.
    layout.height = name.height + 1;
  }
  // Widths come only from the caller's Measure, so wrapping needs no fonts and can be driven by
  // any width function.
  TextReach reach(rest, [&measure](std::string_view piece) { return measure(piece).width; });
  std::size_t from = 0;
  for (int line = 0; line < kMaxLines && from < rest.size(); ++line) {
    // The line ends after the first blank that closes a piece wider than
    // kBreakAtBlankWidth, or with "-" after the first piece wider than
    // kBreakWidth, whichever comes first, or at the end of the message.
    const std::size_t left = rest.size() - from;
    std::size_t taken = left;
    bool hyphen = false;
    // FirstWider gives a length counted from from; a result not below left means the rest never
    // passes that width, and the line keeps all of it.
    const std::size_t broken = reach.FirstWider(from, kBreakWidth);
    if (broken < left) {
      taken = broken;
      hyphen = true;
    }
    const std::size_t blankFrom = reach.FirstWider(from, kBreakAtBlankWidth);
    // At the same piece the blank wins over the hyphen.
    if (blankFrom <= taken) {
      // The search starts at the last character of the piece that passed 100 px. Example: with
      // that piece 20 characters long and the 150 px piece 30, a blank at from + 24 gives a
      // 25-character line without hyphen; if the next blank is at from + 35, the line keeps 30
      // characters and ends in "-".
      const std::size_t blank = rest.find(' ', from + blankFrom - 1);
      // The blank must lie within the current limit and leave text after it.
      if (blank != std::string::npos && blank - from + 1 <= taken && blank - from + 1 < left) {
        taken = blank - from + 1;
        hyphen = false;
      }
    }
    std::string text = platform::TrimBlanks(std::string_view(rest).substr(from, taken));
    if (hyphen) text += '-';
    from += taken;
    const platform::Size size = measure(text);
    layout.widest = std::max(layout.widest, size.width);
    layout.height += size.height + 1;
    layout.lines.push_back(std::move(text));
  }
  return layout;
}

ChatBalloon::ChatBalloon(const std::string& speaker, const std::string& message,
                         std::int32_t colourKind, bool showName, Fonts& fonts,
                         std::function<GameGraphics*()> game)
    : speaker_(speaker), colourKind_(colourKind), game_(std::move(game)) {
  fonts.SetColour(kMeasureColour);
  fonts.SetFace(1);
  fonts.SetSize(8);
  if (fonts.BeginText(false)) {
    layout_ = WrapText(speaker, message, showName, [&fonts](std::string_view text) {
      return platform::Size{fonts.TextWidth(text), fonts.TextHeight(text)};
    });
    fonts.EndText();
  }
  // If BeginText fails the layout stays empty and both surfaces are a bare 16 by 13.
  frame_ = platform::Surface(layout_.widest + 16, layout_.height + 13);
  text_ = platform::Surface(layout_.widest + 16, layout_.height + 13);
  Render(fonts);
}

void ChatBalloon::Render(Fonts& fonts) {
  const int cx = (layout_.widest + 15) / 2;
  const int h = layout_.height;
  // The outline stops four rows above the surface's bottom, leaving rows h + 9 to h + 12 for the
  // tail under cx.
  const platform::Rect outline{0, 0, layout_.widest + 15, h + 9};
  if (fonts.BeginTextOn(frame_)) {
    platform::Canvas& canvas = fonts.Canvas();
    canvas.SetBrush({kWhite, platform::BrushStyle::Solid});
    canvas.SetPen({kWhite, platform::PenStyle::Solid});
    canvas.RoundRect(outline, 10, 10);
    canvas.Polyline({{cx - 1, h + 8}, {cx + 2, h + 8}});
    canvas.Polyline({{cx - 1, h + 9}, {cx + 2, h + 9}});
    canvas.Polyline({{cx, h + 10}, {cx, h + 12}});
    fonts.EndText();
  }
  // A failed begin here leaves the text surface unpainted even though the frame may already be
  // drawn.
  if (!fonts.BeginTextOn(text_)) return;
  platform::Canvas& canvas = fonts.Canvas();
  canvas.SetBrush({kWhite, platform::BrushStyle::Clear});
  canvas.SetPen({kInk, platform::PenStyle::Solid});
  canvas.RoundRect(outline, 10, 10);
  canvas.SetPen({RgbColour(0, 0, 0), platform::PenStyle::Solid});
  canvas.Polyline({{cx - 2, h + 8}, {cx + 2, h + 8}});
  canvas.SetPen({kInk, platform::PenStyle::Solid});
  canvas.Polyline({{cx - 2, h + 8}, {cx - 1, h + 11}, {cx, h + 12}, {cx + 1, h + 11}, {cx + 2, h + 8}});
  fonts.SetFace(1);
  fonts.SetSize(8);
  int y = 5;
  if (layout_.named) {
    // A kind outside 0 to 6 sets nothing, so the name keeps the colour the fonts last held.
    if (colourKind_ >= 0 && colourKind_ < static_cast<std::int32_t>(kNameColours.size()))
      fonts.SetColour(kNameColours[static_cast<std::size_t>(colourKind_)]);
    fonts.DrawText(7, 5, speaker_);
    // The text starts 13 px below the name, the same step as between lines.
    y = 18;
  }
  fonts.SetColour(kInk);
  for (const std::string& line : layout_.lines) {
    // A line trimmed to nothing takes no row here, though its height still counts in the layout.
    if (line.empty()) continue;
    fonts.DrawText(7, y, line);
    y += 13;
  }
  fonts.EndText();
}

void ChatBalloon::Draw(std::int32_t x, std::int32_t y) {
  // Nothing is drawn without a hook or while it returns null.
  GameGraphics* game = game_ ? game_() : nullptr;
  if (game == nullptr) return;
  // Frame first, so the outline and text land on the blended white.
  game->AlphaBlit(x, y, frame_, frame_.Bounds(), kFrameAlpha);
  game->Blit(x, y, text_, text_.Bounds());
}

}  // namespace graphics
