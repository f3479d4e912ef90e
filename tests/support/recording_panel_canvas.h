/*
 * A test double for ui::PanelCanvas that logs in the same style as RecordingCanvas, reusing its At
 * and Str helpers. The colour chosen by SetColour is carried into each following Text line. It
 * prints by the name in colours, or else as a decimal number.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "support/recording_frame_canvas.h"
#include "ui/panel_canvas.h"

namespace test_support {

// Writes every panel drawing down, naming the surfaces and colours it knows.
class RecordingPanelCanvas final : public ui::PanelCanvas {
 public:
  void Blit(int x, int y, const platform::Surface& s, const platform::Rect& r,
            bool keyed) override {
    // A keyed blit and a plain blit differ only in the first word of the line.
    log.push_back(std::string(keyed ? "keyed " : "blit ") + Name(s) + " " + At(x, y) + " " +
                  Str(r));
  }
  bool BeginText() override {
    // When textsBegin is false, nothing is logged and false is returned, while EndText logs
    // whenever it is called.
    if (textsBegin) log.push_back("begin texts");
    return textsBegin;
  }
  void SetFont(std::uint8_t face, int size) override {
    log.push_back("font " + std::to_string(face) + " " + std::to_string(size));
  }
  void SetColour(platform::Colour colour) override {
    const auto found = colours.find(colour);
    // A colour with no entry prints as its number, so 255 prints as "255".
    colour_ = found == colours.end() ? std::to_string(colour) : found->second;
  }
  void Text(int x, int y, const std::string& text) override {
    log.push_back("text " + colour_ + " " + At(x, y) + " " + text);
  }
  void SetUnderline(bool underline) override {
    // Only switching underline on is logged; switching it off leaves no line.
    if (underline) log.push_back("underline");
  }
  // Six pixels a character.
  int TextWidth(const std::string& text) override { return 6 * static_cast<int>(text.size()); }
  void EndText() override { log.push_back("end texts"); }

  std::string Name(const platform::Surface& s) const {
    const auto found = names.find(&s);
    return found == names.end() ? "?" : found->second;
  }

  std::map<const platform::Surface*, std::string> names;
  std::map<platform::Colour, std::string> colours;
  std::vector<std::string> log;
  bool textsBegin = true;

 private:
  // This stays empty until the first SetColour, so an earlier Text line has two blanks after
  // "text".
  std::string colour_;
};

}  // namespace test_support
