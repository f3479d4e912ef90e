#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace world {

// The read cursor of one data-table piece. Every read advances the position by
// its full width, also past the end of the piece; bytes that do not exist are
// never touched: a number read there counts only the bytes that exist and a text
// keeps only those. RanOver() then tells that the piece ended inside a read.
class PieceReader {
 public:
  // Names longer than this mark the piece damaged (they are still read whole).
  static constexpr int kLongestName = 50;

  explicit PieceReader(std::string_view bytes, std::size_t position = 0)
      : bytes_(bytes), position_(position) {}

  // A 1-byte number: byte - 1 for bytes 1 to 253; bytes 0, 254 and 255 read 0.
  int ReadByte();
  // A 2- or 3-byte number in the number code; a 254 ends it early.
  int ReadNumber(int width);
  std::string ReadText(int length);

  // The field steps of the record layouts: a 1-byte field reads as ReadByte,
  // wider ones as ReadNumber; the value is stored in the record's own width.
  template <class Field>
  void Number(Field& field, int width) {
    field = static_cast<Field>(width == 1 ? ReadByte() : ReadNumber(width));
  }
  // Names: their 1-byte lengths come first, then their bytes.
  void Names(std::string& name);
  void Names(std::string& name, std::string& second);

  std::size_t Position() const { return position_; }
  // The last read ended exactly at the piece's last byte.
  bool AtEnd() const { return position_ == bytes_.size(); }
  bool RanOver() const { return position_ > bytes_.size(); }
  // True once since the last call when a name longer than kLongestName was read.
  bool TakeLongName();

 private:
  int ReadNameLength();
  std::string_view Take(std::size_t width);

  std::string_view bytes_;
  std::size_t position_;
  bool longName_ = false;
};

}  // namespace world
