#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

namespace graphics {

// Where a text, measured from a position on, first grows wider than a width:
// what every word wrap asks. A text never gets narrower as characters are
// added to its end, so that place is found by measuring a few pieces about as
// long as the answer, and never the whole rest of the text: a wrap then costs
// about what the text holds, however long the text is. Each piece is guessed
// from the widths of its characters alone (each character measured once),
// scaled as the pieces measured so far went; the last pieces measured are
// kept, so that asking again from the same position (for another width)
// mostly measures nothing new.
class TextReach {
 public:
  using Measure = std::function<int(std::string_view)>;
  static constexpr std::size_t kNever = std::string_view::npos;

  TextReach(std::string_view text, Measure measure) : text_(text), measure_(std::move(measure)) {
    characterWidths_.fill(-1);
  }

  // The length of the shortest piece from `from` on (at least one
  // character) that measures more than `width`; kNever when the whole rest
  // measures no more than that.
  std::size_t FirstWider(std::size_t from, int width);
  // The same for a piece that measures `width` or more.
  std::size_t FirstReaching(std::size_t from, int width) { return FirstWider(from, width - 1); }
  // The measure of the piece of `length` characters from `from` on.
  int Width(std::size_t from, std::size_t length);

 private:
  struct Piece {
    std::size_t from = 0;
    std::size_t length = 0;  // 0: no piece kept here yet
    int width = 0;
    bool counted = false;  // in the scale yet
  };
  // The first probe of a text: one this short is measured whole, as a line
  // that fits needs anyway, and no character alone.
  static constexpr std::size_t kFirstProbe = 256;
  // Guessed probes per search before it falls back to halving (or doubling).
  static constexpr int kGuesses = 3;

  // The first length whose width, estimated from a measured piece (the
  // anchor) by the widths of the characters between, is more than width.
  std::size_t Guess(std::size_t from, std::size_t anchor, int anchorWidth, int width);
  int CharacterWidth(char c);
  // Measured widths against the sums of their characters' widths.
  double Scale();

  std::string_view text_;
  Measure measure_;
  std::array<Piece, 8> kept_{};
  std::size_t nextKept_ = 0;
  std::array<int, 256> characterWidths_{};  // -1: not measured yet
  long long measuredWidth_ = 0;
  long long summedWidth_ = 0;
};

}  // namespace graphics
