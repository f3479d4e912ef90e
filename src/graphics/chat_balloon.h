#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hook.h"
#include "graphics/balloon.h"
#include "graphics/fonts.h"
#include "graphics/game_graphics.h"
#include "platform/surface.h"

namespace graphics {

// A chat balloon made of two surfaces: the white rounded frame with its tail,
// blended half-transparent, and the outline and text drawn over it.
class ChatBalloon final : public Balloon {
 public:
  static constexpr int kMaxLines = 6;
  static constexpr int kBreakAtBlankWidth = 100;
  static constexpr int kBreakWidth = 150;
  static constexpr int kFrameAlpha = 160;

  // The text laid out: its lines, its widest line (or name) and its height.
  struct Layout {
    std::vector<std::string> lines;
    int widest = 0;
    int height = 0;
    bool named = false;
  };
  using Measure = std::function<platform::Size(std::string_view)>;
  // The name counts when it is shown and not empty. A line is broken after a
  // blank once it is wider than 100 px, and with "-" once it is wider than
  // 150 px; what does not fit in six lines is lost.
  static Layout WrapText(const std::string& speaker, const std::string& message, bool showName,
                         const Measure& measure);

  // game gives the game screen's blits while they exist.
  ChatBalloon(const std::string& speaker, const std::string& message, std::int32_t colourKind,
              bool showName, Fonts& fonts, std::function<GameGraphics*()> game);

  std::int32_t Width() const override { return frame_.Width(); }
  std::int32_t Height() const override { return frame_.Height(); }
  void Draw(std::int32_t x, std::int32_t y) override;

  const platform::Surface& FrameSurface() const { return frame_; }
  const platform::Surface& TextSurface() const { return text_; }
  const Layout& GetLayout() const { return layout_; }

 private:
  void Render(Fonts& fonts);

  std::string speaker_;
  std::int32_t colourKind_;
  Layout layout_;
  core::Hook<GameGraphics*()> game_{"graphics::ChatBalloon::game_"};
  platform::Surface frame_;
  platform::Surface text_;
};

}  // namespace graphics
