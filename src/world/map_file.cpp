#include "world/map_file.h"

#include <string>

#include "protocol/number_code.h"
#include "protocol/text_services.h"

namespace world {
namespace {

// Takes fields from the front of a map file. A field that reaches past the
// end marks the file cut; nothing is ever read outside the bytes.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  bool Cut() const { return cut_; }
  bool AtEnd() const { return rest_.empty(); }

  std::string_view Take(std::size_t count) {
    if (count > rest_.size()) {
      cut_ = true;
      rest_ = {};
      return {};
    }
    const std::string_view field = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return field;
  }
  std::int32_t Number(std::size_t width) { return protocol::NumberCode::DecodeNumber(Take(width)); }
  // A field that no whole file can hold ends the reading like a cut.
  void Reject() {
    cut_ = true;
    rest_ = {};
  }

 private:
  std::string_view rest_;
  bool cut_ = false;
};

// A record section: a count, then that many records.
template <typename ReadRecord>
bool ReadRecords(Cursor& cursor, ReadRecord readRecord) {
  const std::int32_t count = cursor.Number(1);
  for (std::int32_t i = 0; i < count && !cursor.Cut(); ++i) readRecord();
  return !cursor.Cut();
}

// A row section: a count of rows, then per row its y, its entry count and
// the entries, each beginning with its x.
template <typename ReadEntry>
bool ReadRows(Cursor& cursor, ReadEntry readEntry) {
  const std::int32_t rows = cursor.Number(1);
  for (std::int32_t row = 0; row < rows && !cursor.Cut(); ++row) {
    const std::int32_t y = cursor.Number(1);
    const std::int32_t entries = cursor.Number(1);
    for (std::int32_t i = 0; i < entries && !cursor.Cut(); ++i) {
      const std::int32_t x = cursor.Number(1);
      readEntry(x, y);
    }
  }
  return !cursor.Cut();
}

std::string PlainName(std::string_view stored) {
  std::string plain = protocol::TextServices::UnscrambleString(stored);
  plain.resize(std::min(plain.size(), MapFile::kNameLength));
  if (const auto end = plain.find(static_cast<char>(255)); end != std::string::npos)
    plain.resize(end);
  return plain;
}

bool ReadHeader(Cursor& cursor, MapFileData::Header& header) {
  cursor.Take(MapFile::kMagic.size());
  header.revision1 = cursor.Number(2);
  header.revision2 = cursor.Number(2);
  header.name = PlainName(cursor.Take(MapFile::kNameSize));
  header.type = cursor.Number(1);
  header.effect = cursor.Number(1);
  header.music = cursor.Number(1);
  header.musicControl = cursor.Number(1);
  header.ambientSound = cursor.Number(2);
  header.width = cursor.Number(1);
  header.height = cursor.Number(1);
  header.fillTile = cursor.Number(2);
  header.minimapFlag = cursor.Number(1);
  header.itemFlag = cursor.Number(1);
  cursor.Take(3);
  return !cursor.Cut();
}

bool ReadSections(Cursor& cursor, MapFileData& map) {
  // NPC spawns: only the NPC id at offset 2 of each 8-byte record is used.
  const bool spawnsRead = ReadRecords(cursor, [&] {
    cursor.Take(2);
    map.spawnNpcIds.push_back(cursor.Number(2));
    cursor.Take(4);
  });
  if (!spawnsRead) return false;
  const bool doorsRead = ReadRecords(cursor, [&] {
    const std::int32_t x = cursor.Number(1);
    const std::int32_t y = cursor.Number(1);
    map.doors.push_back({x, y, cursor.Number(2)});
  });
  if (!doorsRead) return false;
  const bool chestsRead = ReadRecords(cursor, [&] {
    const std::int32_t x = cursor.Number(1);
    const std::int32_t y = cursor.Number(1);
    map.chests.push_back({x, y, cursor.Number(2)});
    cursor.Take(8);
  });
  if (!chestsRead) return false;
  const bool specsRead = ReadRows(cursor, [&](std::int32_t x, std::int32_t y) {
    map.specs.push_back({x, y, cursor.Number(1)});
  });
  if (!specsRead) return false;
  const bool warpsRead = ReadRows(cursor, [&](std::int32_t x, std::int32_t y) {
    MapFileData::Warp warp{x, y, 0, 0, 0, 0, 0};
    warp.targetMap = cursor.Number(2);
    warp.targetX = cursor.Number(1);
    warp.targetY = cursor.Number(1);
    warp.level = cursor.Number(1);
    warp.door = cursor.Number(2);
    map.warps.push_back(warp);
  });
  if (!warpsRead) return false;
  for (int layer : MapFile::kFileLayerOrder) {
    auto& entries = map.layers[layer];
    const bool layerRead = ReadRows(cursor, [&](std::int32_t x, std::int32_t y) {
      // 1-byte numbers decode to -1 to 254, which an int16 holds.
      entries.push_back(
          {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), cursor.Number(2)});
    });
    if (!layerRead) return false;
  }
  // The sign section is there only when bytes remain after the last layer.
  if (cursor.AtEnd()) return true;
  return ReadRecords(cursor, [&] {
    const std::int32_t x = cursor.Number(1);
    const std::int32_t y = cursor.Number(1);
    const std::int32_t length = cursor.Number(2);
    // Only a stray 0 byte decodes to a negative length: no sign text has one.
    if (length < 0) return cursor.Reject();
    const std::string_view stored = cursor.Take(static_cast<std::size_t>(length));
    if (!cursor.Cut())
      map.signs.push_back({x, y, protocol::TextServices::UnscrambleString(stored)});
  });
}

}  // namespace

std::filesystem::path MapFile::PathOf(const std::filesystem::path& mapsFolder,
                                      std::int32_t mapNumber) {
  std::string number = std::to_string(mapNumber);
  if (number.size() < 5) number.insert(0, 5 - number.size(), '0');
  return mapsFolder / (number + ".qmf");
}

std::optional<MapFileData> MapFile::Read(std::string_view bytes) {
  if (!HasMagic(bytes)) return std::nullopt;
  MapFileData map;
  Cursor cursor(bytes);
  if (!ReadHeader(cursor, map.header) || !ReadSections(cursor, map)) return std::nullopt;
  return map;
}

std::optional<MapFile::Revisions> MapFile::ReadRevisions(std::string_view bytes) {
  if (bytes.size() < kMagic.size()) return std::nullopt;
  if (!HasMagic(bytes)) return Revisions{};
  // A header cut inside a revision field reads the digits that are there.
  const auto field = [&](std::size_t offset) {
    return static_cast<std::uint16_t>(
        protocol::NumberCode::DecodeNumber(bytes.substr(std::min(offset, bytes.size()), 2)));
  };
  return Revisions{field(3), field(5)};
}

}  // namespace world
