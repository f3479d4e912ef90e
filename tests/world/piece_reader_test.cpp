/*
 * Checks the piece byte reader: 1-byte and wider numbers, where a 254 byte ends a number, and
 * reads past the end that yield 0 or empty text but still advance the position and set RanOver. It
 * also covers name fields whose length bytes all come before the text, and the long-name flag for
 * names over 50 characters, which TakeLongName hands out once.
 */
#include "world/piece_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace world {
namespace {

TEST(PieceReaderTest, NumbersOfEachWidth) {
  struct Case {
    std::string bytes;
    int width;
    int value;
  };
  const Case cases[] = {
      {"\x01", 1, 0},
      {"\xFD", 1, 252},
      // A 1-byte number reads 0 for the bytes that are no digit.
      {std::string(1, '\0'), 1, 0},
      {"\xFE", 1, 0},
      {"\xFF", 1, 0},
      {"\x06\x01", 2, 5},
      {"\xF2\x04", 2, 1000},
      {"\x03\x02", 2, 255},
      {"\xFD\xFD", 2, 64008},
      // A 254 ends the number: it and what follows add nothing.
      {"\x01\xFE", 2, 0},
      {"\xFE\x05", 2, 0},
      {"\x06\xFE", 2, 5},
      {"\x07\xFE\x09", 3, 6},
      {"\xFD\xFD\xFD", 3, 16194276},
      // Wider numbers count every other byte without a range check.
      {std::string("\x00\x01", 2), 2, -1},
      {"\xFF\x01", 2, 254},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes) + " width " + std::to_string(c.width));
    PieceReader reader(c.bytes);
    // Width 1 goes through ReadByte and every other width through ReadNumber; each case must use
    // up exactly its bytes.
    EXPECT_EQ(c.width == 1 ? reader.ReadByte() : reader.ReadNumber(c.width), c.value);
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(PieceReaderTest, ReadsPastTheEndCountOnlyTheBytesThatExistAndStillAdvance) {
  const std::string bytes = "\x03\x02";
  // The reader starts at position 1. A 3-byte read finds only one byte there yet moves to 4, and
  // the byte, 2-byte and 4-character reads after it add 1, 2 and 4, reaching 11.
  PieceReader reader(bytes, 1);
  EXPECT_EQ(reader.ReadNumber(3), 1);
  EXPECT_EQ(reader.Position(), 4u);
  EXPECT_TRUE(reader.RanOver());
  EXPECT_EQ(reader.ReadByte(), 0);
  EXPECT_EQ(reader.ReadNumber(2), 0);
  EXPECT_EQ(reader.ReadText(4), "");
  EXPECT_EQ(reader.Position(), 11u);

  // A length byte of 4 asks for three characters, but only two follow: the name keeps those two
  // and RanOver is set.
  PieceReader text(
      "\x04"
      "ab");
  std::string name;
  text.Names(name);
  EXPECT_EQ(name, "ab");
  EXPECT_TRUE(text.RanOver());
}

TEST(PieceReaderTest, TwoNamesReadBothLengthsFirst) {
  // Lengths 3 and 0, then "Zap", then the next field.
  PieceReader reader("\x04\x01Zap\x08");
  std::string name = "old";
  std::string shout = "old";
  // Both old values are replaced, and the empty length gives an empty shout.
  reader.Names(name, shout);
  EXPECT_EQ(name, "Zap");
  EXPECT_EQ(shout, "");
  EXPECT_EQ(reader.ReadByte(), 7);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(PieceReaderTest, NamesLongerThanFiftyAreFlaggedAndReadWhole) {
  // 50 characters are not flagged but 51 are. TakeLongName clears the flag, so the second call
  // returns false.
  for (const int length : {50, 51}) {
    SCOPED_TRACE(length);
    const std::string bytes =
        std::string(1, static_cast<char>(length + 1)) + std::string(length, 'n');
    PieceReader reader(bytes);
    std::string name;
    reader.Names(name);
    EXPECT_EQ(name.size(), static_cast<std::size_t>(length));
    EXPECT_EQ(reader.TakeLongName(), length > 50);
    EXPECT_FALSE(reader.TakeLongName());
  }
  // Only the second of two names is long.
  const std::string bytes = std::string("\x02\x34") + "a" + std::string(51, 's');
  PieceReader reader(bytes);
  std::string name;
  std::string shout;
  reader.Names(name, shout);
  EXPECT_TRUE(reader.TakeLongName());
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace world
