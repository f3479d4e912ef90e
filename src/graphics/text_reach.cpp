#include "graphics/text_reach.h"

#include <algorithm>

namespace graphics {

int TextReach::Width(std::size_t from, std::size_t length) {
  for (const Piece& piece : kept_)
    if (piece.length == length && piece.from == from && length > 0) return piece.width;
  const int width = measure_(text_.substr(from, length));
  if (length > 0) {
    kept_[nextKept_] = {from, length, width, false};
    nextKept_ = (nextKept_ + 1) % kept_.size();
  }
  return width;
}

int TextReach::CharacterWidth(char c) {
  int& width = characterWidths_[static_cast<unsigned char>(c)];
  if (width < 0) width = std::max(measure_(std::string_view(&c, 1)), 0);
  return width;
}

double TextReach::Scale() {
  for (Piece& piece : kept_) {
    if (piece.length == 0 || piece.counted) continue;
    piece.counted = true;
    measuredWidth_ += piece.width;
    for (const char c : text_.substr(piece.from, piece.length)) summedWidth_ += CharacterWidth(c);
  }
  return summedWidth_ > 0 ? static_cast<double>(measuredWidth_) / summedWidth_ : 1.0;
}

std::size_t TextReach::Guess(std::size_t from, std::size_t anchor, int anchorWidth, int width) {
  const std::size_t rest = text_.size() - from;
  const double scale = Scale();
  double estimate = anchorWidth;
  std::size_t length = anchor;
  if (estimate > width) {
    while (length > 1) {
      const double shorter = estimate - scale * CharacterWidth(text_[from + length - 1]);
      if (shorter <= width) break;
      estimate = shorter;
      --length;
    }
    return length;
  }
  while (length < rest && estimate <= width) {
    estimate += scale * CharacterWidth(text_[from + length]);
    ++length;
  }
  return length;
}

std::size_t TextReach::FirstWider(std::size_t from, int width) {
  const std::size_t rest = from < text_.size() ? text_.size() - from : 0;
  // Pieces of `narrow` characters or fewer measure no more than the width,
  // pieces of `wide` or more measure more; the empty piece measures nothing,
  // and wide is past the rest while no wider piece is known.
  std::size_t narrow = 0;
  int narrowWidth = 0;
  std::size_t wide = rest + 1;
  bool measuredBefore = false;
  for (const Piece& piece : kept_) {
    if (piece.length == 0) continue;
    measuredBefore = true;
    if (piece.from != from || piece.length > rest) continue;
    if (piece.width > width) {
      wide = std::min(wide, piece.length);
    } else if (piece.length > narrow) {
      narrow = piece.length;
      narrowWidth = piece.width;
    }
  }
  // The last piece measured in this search, from which the next guess goes.
  std::size_t anchor = narrow;
  int anchorWidth = narrowWidth;
  for (int guesses = 0;;) {
    if (narrow >= rest) return kNever;
    // A measure that shrank as the piece grew leaves no order to search in.
    if (wide <= narrow + 1) return wide;
    std::size_t length = 0;
    if (!measuredBefore) {
      length = kFirstProbe;
      measuredBefore = true;
    } else if (guesses < kGuesses) {
      ++guesses;
      length = Guess(from, anchor, anchorWidth, width);
    } else if (wide > rest) {
      length = 2 * narrow;
    } else {
      length = narrow + (wide - narrow) / 2;
    }
    length = std::clamp(length, narrow + 1, std::min(wide - 1, rest));
    const int measured = Width(from, length);
    if (measured > width) {
      wide = length;
    } else {
      narrow = length;
    }
    anchor = length;
    anchorWidth = measured;
  }
}

}  // namespace graphics
