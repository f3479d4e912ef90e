/*
 * Reads the fixed-width fields of one data-table piece through Take, which always moves the
 * position by the full width but returns only the bytes that exist. Names reads each length byte
 * before any text, and notes over-long names for TakeLongName.
 */
#include "world/piece_reader.h"

#include <algorithm>

#include "protocol/number_code.h"

namespace world {

std::string_view PieceReader::Take(std::size_t width) {
  const std::string_view taken =
      position_ < bytes_.size() ? bytes_.substr(position_, width) : std::string_view();
  position_ += width;
  return taken;
}

int PieceReader::ReadByte() {
  const std::string_view taken = Take(1);
  if (taken.empty()) return 0;
  const auto b = static_cast<unsigned char>(taken[0]);
  // Byte 1 reads 0 and byte 10 reads 9; bytes 0, 254 and 255 read 0.
  return b >= 1 && b <= 253 ? b - 1 : 0;
}

int PieceReader::ReadNumber(int width) {
  return protocol::NumberCode::DecodeNumber(Take(static_cast<std::size_t>(width)));
}

std::string PieceReader::ReadText(int length) {
  return std::string(Take(static_cast<std::size_t>(std::max(length, 0))));
}

int PieceReader::ReadNameLength() {
  const int length = ReadByte();
  if (length > kLongestName) longName_ = true;
  return length;
}

void PieceReader::Names(std::string& name) {
  name = ReadText(ReadNameLength());
}

void PieceReader::Names(std::string& name, std::string& second) {
  // Both lengths come before either text in the layout, so the lengths are read first.
  const int nameLength = ReadNameLength();
  const int secondLength = ReadNameLength();
  name = ReadText(nameLength);
  second = ReadText(secondLength);
}

bool PieceReader::TakeLongName() {
  const bool taken = longName_;
  longName_ = false;
  return taken;
}

}  // namespace world
