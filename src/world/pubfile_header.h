#pragma once

#include <cstdint>
#include <string>

namespace world {

enum class PieceStatus : std::uint8_t {
  // The last record read ended exactly at the piece's last byte.
  Complete = 0,
  // Set when the piece is opened; stays when reading stopped at the piece's
  // 900 records or the table's count with bytes left over.
  Open = 2,
  // A name longer than 50 was read in this piece; never changed back.
  Damaged = 3,
};

// What a table kept of one piece read by its last Load.
struct PubfileHeader {
  std::string fileName;  // without the folder, for example dat001.qif
  // Pieces longer than 65535 bytes keep 65535 here.
  std::uint16_t length = 0;
  std::uint16_t revision1 = 0;
  std::uint16_t revision2 = 0;
  std::uint8_t furtherValue = 0;
  // The record count of the whole table; only piece 001's is used.
  std::uint16_t recordCount = 0;
  std::uint16_t recordsRead = 0;
  PieceStatus status = PieceStatus::Open;
};

}  // namespace world
