/*
 * A test double for ui::FrameCanvas that turns each drawing call into one line of text in the
 * public log, so a test can compare a frame with a list of expected strings. Surfaces print by the
 * name the test stored for their address in names, and any other surface prints as "?". The text
 * calls share state: BeginText and SetFont set textSize, which each later Text line carries.
 * BeginWindowText and BeginTextOn return textsBegin and record in windowText whether EndText
 * should write "end texts".
 */
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "graphics/character_view.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "ui/frame_canvas.h"

namespace test_support {

using platform::Rect;
using platform::Surface;

// A rectangle as "left,top,right,bottom", so {1,2,30,40} gives "1,2,30,40".
inline std::string Str(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}
// A position as "@x,y", so At(5,-3) gives "@5,-3".
inline std::string At(int x, int y) {
  return "@" + std::to_string(x) + "," + std::to_string(y);
}

// Writes every call down, naming the surfaces it knows.
class RecordingCanvas final : public ui::FrameCanvas {
 public:
  void FillView() override { log.push_back("fill"); }
  void Blit(int x, int y, const Surface& s, const Rect& r) override {
    log.push_back("blit " + Name(s) + " " + At(x, y) + " " + Str(r));
  }
  void AlphaBlit(int x, int y, const Surface& s, const Rect& r, int alpha) override {
    log.push_back("alpha " + std::to_string(alpha) + " " + Name(s) + " " + At(x, y) + " " + Str(r));
  }
  void HalfBlit(int x, int y, const Surface& s, const Rect& r) override {
    log.push_back("half " + Name(s) + " " + At(x, y) + " " + Str(r));
  }
  void ScreenBlit(int x, int y, const Surface& s, const Rect& r, bool keyed) override {
    log.push_back(std::string(keyed ? "screen keyed " : "screen ") + Name(s) + " " + At(x, y) +
                  " " + Str(r));
  }
  void ScreenAlphaBlit(int x, int y, const Surface& s, const Rect& r, int alpha) override {
    log.push_back("screen alpha " + std::to_string(alpha) + " " + Name(s) + " " + At(x, y) + " " +
                  Str(r));
  }
  void ScreenHalfBlit(int x, int y, const Surface& s, const Rect& r) override {
    log.push_back("screen half " + Name(s) + " " + At(x, y) + " " + Str(r));
  }
  // Only the character's position is written; " translucent" and " shake n" are added only when
  // set, as in "player 10,20 shake 2".
  void DrawPlayer(const graphics::CharacterView& c, bool translucent, int shake) override {
    log.push_back("player " + std::to_string(c.x) + "," + std::to_string(c.y) +
                  (translucent ? " translucent" : "") +
                  (shake != 0 ? " shake " + std::to_string(shake) : ""));
  }
  bool BeginText(int size) override {
    textSize = size;
    return true;
  }
  // A fixed six pixels per byte, so "abc" measures 18 and each byte of a multi-byte character
  // counts on its own.
  int TextWidth(const std::string& text) override { return 6 * static_cast<int>(text.size()); }
  void Text(int x, int y, const std::string& text) override {
    log.push_back("text " + std::to_string(textSize) + " " + At(x, y) + " " + text);
  }
  // Window text blocks are written down with their ends; the loading
  // screen's texts are not.
  bool BeginWindowText() override {
    log.push_back("begin texts");
    // A test that sets textsBegin to false makes the code under test see the text block refused,
    // and the matching EndText then writes nothing.
    windowText = textsBegin;
    return textsBegin;
  }
  bool BeginTextOn(Surface& s) override {
    log.push_back("begin texts on " + Name(s));
    windowText = textsBegin;
    return textsBegin;
  }
  void SetFont(std::uint8_t face, int size, platform::Colour colour) override {
    textSize = size;
    char hex[8];
    // Only the low 24 bits are printed, as six upper-case hex digits, so 0x12ABCDEF shows as
    // "#ABCDEF".
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    log.push_back("font " + std::to_string(face) + " " + std::to_string(size) + " #" + hex);
  }
  void UnderlineNext() override { log.push_back("underline"); }
  void EndText() override {
    if (windowText) log.push_back("end texts");
    windowText = false;
  }

  // The lookup goes by address, so only the very object that was registered is named, not a copy
  // of it.
  std::string Name(const Surface& s) const {
    const auto found = names.find(&s);
    return found == names.end() ? "?" : found->second;
  }

  std::map<const Surface*, std::string> names;
  std::vector<std::string> log;
  int textSize = 0;
  bool textsBegin = true;
  bool windowText = false;
};

}  // namespace test_support
