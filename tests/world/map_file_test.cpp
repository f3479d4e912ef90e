/*
 * Checks MapFile, which turns a map file's bytes into MapFileData and builds the five-digit path
 * for a map number. Every file under test comes from sampledata::EncodeMapFile over a MapSketch,
 * so each test describes a map, encodes it and reads it back. A file is a header of kHeaderSize
 * bytes, then counted sections ending with nine layers, then an optional sign section. Read yields
 * nothing unless the magic matches and every section up to the last layer is whole. ReadRevisions
 * reads only the two revision numbers and still answers for short or foreign input that is at
 * least as long as the magic.
 */
#include "world/map_file.h"

#include <gtest/gtest.h>

#include <string>

#include "sampledata/map_writer.h"

namespace world {
namespace {

using sampledata::EncodeMapFile;
using sampledata::MapSketch;

// One entry in every section, each layer with its own graphic.
MapSketch EverySection() {
  MapSketch map;
  map.name = "Quay";
  map.revision1 = 300;
  map.revision2 = 64008;
  map.type = 3;
  map.effect = 2;
  map.music = 12;
  map.musicControl = 4;
  map.ambientSound = 700;
  map.width = 20;
  map.height = 30;
  map.fillTile = 1000;
  map.minimapFlag = 0;
  map.itemFlag = 1;
  map.spawnNpcIds = {4, 9};
  map.doors = {{1, 2, 5}};
  map.chests = {{3, 4, 0}};
  // Two specs, so the read test can check the second entry and not just the first.
  map.specs = {{5, 6, 8}, {7, 6, 18}};
  map.warps = {{8, 9, 300, 10, 11, 12, 3}};
  for (int layer = 0; layer < 9; ++layer) map.layers[layer] = {{layer, 2, 100 + layer}};
  map.signs = {{2, 3, "Dock", "No swimming"}};
  return map;
}

TEST(MapFileTest, PathPadsTheNumberToFiveDigits) {
  const struct {
    std::int32_t number;
    const char* name;
  } cases[] = {{7, "00007.qmf"}, {0, "00000.qmf"}, {12345, "12345.qmf"}, {123456, "123456.qmf"}};
  // A number with more than five digits keeps all of them; padding only adds zeros in front.
  for (const auto& c : cases)
    EXPECT_EQ(MapFile::PathOf("./maps", c.number), std::filesystem::path("./maps") / c.name);
}

TEST(MapFileTest, ReadsEverySection) {
  const std::string bytes = EncodeMapFile(EverySection());
  // Read takes the whole file as one byte string and yields either a complete map or nothing.
  const std::optional<MapFileData> map = MapFile::Read(bytes);
  ASSERT_TRUE(map);
  const MapFileData::Header& h = map->header;
  EXPECT_EQ(h.name, "Quay");
  EXPECT_EQ(h.revision1, 300);
  EXPECT_EQ(h.revision2, 64008);
  EXPECT_EQ(h.type, 3);
  EXPECT_EQ(h.effect, 2);
  EXPECT_EQ(h.music, 12);
  EXPECT_EQ(h.musicControl, 4);
  EXPECT_EQ(h.ambientSound, 700);
  EXPECT_EQ(h.width, 20);
  EXPECT_EQ(h.height, 30);
  EXPECT_EQ(h.fillTile, 1000);
  EXPECT_EQ(h.minimapFlag, 0);
  EXPECT_EQ(h.itemFlag, 1);

  // Spawn NPC ids come back in the order they were written.
  EXPECT_EQ(map->spawnNpcIds, (std::vector<std::int32_t>{4, 9}));
  ASSERT_EQ(map->doors.size(), 1u);
  EXPECT_EQ(map->doors[0].x, 1);
  EXPECT_EQ(map->doors[0].y, 2);
  EXPECT_EQ(map->doors[0].key, 5);
  ASSERT_EQ(map->chests.size(), 1u);
  EXPECT_EQ(map->chests[0].x, 3);
  EXPECT_EQ(map->chests[0].key, 0);
  ASSERT_EQ(map->specs.size(), 2u);
  EXPECT_EQ(map->specs[1].x, 7);
  EXPECT_EQ(map->specs[1].y, 6);
  EXPECT_EQ(map->specs[1].d, 18);
  ASSERT_EQ(map->warps.size(), 1u);
  const MapFileData::Warp& w = map->warps[0];
  EXPECT_EQ(w.x, 8);
  EXPECT_EQ(w.y, 9);
  EXPECT_EQ(w.targetMap, 300);
  EXPECT_EQ(w.targetX, 10);
  EXPECT_EQ(w.targetY, 11);
  EXPECT_EQ(w.level, 12);
  EXPECT_EQ(w.door, 3);
  for (int layer = 0; layer < 9; ++layer) {
    SCOPED_TRACE(layer);
    ASSERT_EQ(map->layers[layer].size(), 1u);
    EXPECT_EQ(map->layers[layer][0].x, layer);
    EXPECT_EQ(map->layers[layer][0].graphic, 100 + layer);
  }
  ASSERT_EQ(map->signs.size(), 1u);
  EXPECT_EQ(map->signs[0].x, 2);
  EXPECT_EQ(map->signs[0].y, 3);
  // The plain text: the title's length as a 1-byte number, title, message.
  EXPECT_EQ(map->signs[0].text,
            "\x05"
            "DockNo swimming");
}

TEST(MapFileTest, HeaderFieldsLieAtTheirOffsets) {
  MapSketch sketch;
  sketch.width = 9;
  sketch.height = 8;
  const std::string bytes = EncodeMapFile(sketch);
  // A header of 46 bytes, then fourteen empty sections of one count each.
  ASSERT_EQ(bytes.size(), MapFile::kHeaderSize + 14);
  // One-byte size fields are stored one above their value: width 9 lies at offset 37 as 10, and
  // height 8 at 38 as 9. The same shift makes each empty section's count byte 1 rather than 0.
  EXPECT_EQ(bytes[37], 10);
  EXPECT_EQ(bytes[38], 9);
  for (std::size_t i = MapFile::kHeaderSize; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 1);
}

// Text past 23 characters is dropped, and a 255 byte ends the name early even when more text
// follows it.
TEST(MapFileTest, NameIsCutAt23CharactersOrAtByte255) {
  const struct {
    std::string stored;
    std::string plain;
  } cases[] = {
      {"Lantern row", "Lantern row"},
      {"Long\xFF"
       "after",
       "Long"},
      {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVW"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    MapSketch sketch;
    sketch.name = c.stored;
    const auto map = MapFile::Read(EncodeMapFile(sketch));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->header.name, c.plain);
  }
}

TEST(MapFileTest, SignSectionIsThereOnlyWhenBytesRemain) {
  MapSketch sketch = EverySection();
  sketch.signs.clear();
  // Encoding a sketch with no signs writes no sign section at all, and Read accepts that as an
  // empty sign list.
  const auto withoutSigns = MapFile::Read(EncodeMapFile(sketch));
  ASSERT_TRUE(withoutSigns);
  EXPECT_TRUE(withoutSigns->signs.empty());

  // Bytes after the signs are not read.
  const auto trailing = MapFile::Read(EncodeMapFile(EverySection()) + "\x05\x06\x07");
  ASSERT_TRUE(trailing);
  EXPECT_EQ(trailing->signs.size(), 1u);
}

// A file cut anywhere is no map at all, never one with records made of the
// missing bytes; the only whole prefix is the one that ends with the last
// layer, where the optional sign section begins.
TEST(MapFileTest, CutFileReadsAsNothing) {
  const std::string whole = EncodeMapFile(EverySection());
  MapSketch withoutSigns = EverySection();
  withoutSigns.signs.clear();
  const std::size_t lastLayerEnd = EncodeMapFile(withoutSigns).size();
  // Every prefix from 0 bytes up to one short of the whole file is tried. Only the one ending at
  // the last layer reads, as a map without signs.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    SCOPED_TRACE(size);
    EXPECT_EQ(MapFile::Read(whole.substr(0, size)).has_value(), size == lastLayerEnd);
  }
}

TEST(MapFileTest, ForeignOrDamagedBytesReadAsNothing) {
  std::string otherMagic = EncodeMapFile(EverySection());
  // Changing one byte of the magic is enough for the file to be refused.
  otherMagic[2] = 'X';
  EXPECT_FALSE(MapFile::Read(otherMagic));
  EXPECT_FALSE(MapFile::Read(""));
  EXPECT_FALSE(MapFile::Read("qmf"));

  // A sign length with a 0 byte decodes negative; no file holds one.
  std::string negativeLength = EncodeMapFile(EverySection());
  MapSketch withoutSigns = EverySection();
  withoutSigns.signs.clear();
  // The sign section starts where the signless encoding ends; the length field tested here begins
  // three bytes into it.
  const std::size_t signLength = EncodeMapFile(withoutSigns).size() + 3;
  negativeLength[signLength] = '\0';
  negativeLength[signLength + 1] = static_cast<char>(254);
  EXPECT_FALSE(MapFile::Read(negativeLength));
}

TEST(MapFileTest, RevisionsOfAHeader) {
  const std::string header = EncodeMapFile(EverySection()).substr(0, MapFile::kHeaderSize);
  const struct {
    const char* name;
    std::string bytes;
    // A header cut inside the second revision still reads: the first revision is whole, and the
    // second is built from the bytes present. A foreign magic, or the magic alone, gives zeros,
    // and only input shorter than the magic gives no answer.
    std::optional<std::pair<int, int>> revisions;
  } cases[] = {
      {"whole header", header, std::pair{300, 64008}},
      {"cut in the second revision", header.substr(0, 6), std::pair{300, 252}},
      {"magic only", "QMF", std::pair{0, 0}},
      {"another magic", "XMF" + header.substr(3), std::pair{0, 0}},
      {"shorter than the magic", "QM", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto revisions = MapFile::ReadRevisions(c.bytes);
    ASSERT_EQ(revisions.has_value(), c.revisions.has_value());
    if (!revisions) continue;
    EXPECT_EQ(revisions->first, c.revisions->first);
    EXPECT_EQ(revisions->second, c.revisions->second);
  }
}

}  // namespace
}  // namespace world
