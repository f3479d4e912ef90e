// The load loop shared by the four tables, over pieces held in memory.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "table_fixtures.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/npc_values.h"

namespace world {
namespace {

using fixtures::DataTableWriter;
using fixtures::LoadedFrom;
using fixtures::NamedRecords;
using fixtures::OnePiece;

// A piece source that also notes which pieces were asked for.
struct RecordingSource {
  explicit RecordingSource(std::vector<std::string> initial) : pieces(std::move(initial)) {}
  std::vector<std::string> pieces;
  std::vector<int> asked;
  PieceSource Source() {
    return [this](int piece) -> std::optional<std::string> {
      asked.push_back(piece);
      if (piece < 1 || piece > static_cast<int>(pieces.size())) return std::nullopt;
      return pieces[static_cast<std::size_t>(piece - 1)];
    };
  }
};

std::vector<std::string> Names(const ItemValues& table) {
  std::vector<std::string> names;
  for (int i = 0; i < table.Count(); ++i) names.push_back(table.GetAt(i).name);
  return names;
}

TEST(DataTableLoadTest, HeaderFieldsAreReadInOrder) {
  // Revision 1 = 5, revision 2 = 2, record count 1000 (241 + 3 x 253), further value 7.
  const std::string header = std::string("QIF") + "\x06\x01\x03\x01\xF2\x04\x08";
  ItemValues table("unused", false);
  table.LoadFrom([&](int) { return std::optional<std::string>(header); });
  ASSERT_EQ(table.Pieces().Headers().size(), 1u);
  const PubfileHeader& read = table.Pieces().Headers()[0];
  EXPECT_EQ(read.fileName, "dat001.qif");
  EXPECT_EQ(read.length, 10);
  EXPECT_EQ(read.revision1, 5);
  EXPECT_EQ(read.revision2, 2);
  EXPECT_EQ(read.recordCount, 1000);
  EXPECT_EQ(read.furtherValue, 7);
  // A thousand records were promised and the piece has none: it was cut.
  EXPECT_FALSE(table.Pieces().Loaded());
  EXPECT_EQ(table.Count(), 0);
}

TEST(DataTableLoadTest, RecordsNumberAcrossPiecesAndStopAtTheTableCount) {
  const auto records = NamedRecords<ItemValue>(1000);
  RecordingSource split(DataTableWriter::Pieces(records, {}));
  ASSERT_EQ(split.pieces.size(), 2u);
  ItemValues table("unused", false);
  table.LoadFrom(split.Source());
  ASSERT_TRUE(table.Pieces().Loaded());
  ASSERT_EQ(table.Count(), 1000);
  EXPECT_EQ(table.GetAt(899).name, "Record 900");
  EXPECT_EQ(table.GetAt(900).name, "Record 901");
  EXPECT_EQ(table.GetAt(900).id, 901);
  ASSERT_EQ(table.Pieces().Headers().size(), 2u);
  EXPECT_EQ(table.Pieces().Headers()[0].recordsRead, 900);
  EXPECT_EQ(table.Pieces().Headers()[1].recordsRead, 100);
  EXPECT_EQ(table.Pieces().Headers()[1].fileName, "dat002.qif");

  // 900 records fill piece 001: piece 002 is never opened.
  RecordingSource full(DataTableWriter::Pieces(NamedRecords<ItemValue>(900), {}));
  full.pieces.push_back(OnePiece(NamedRecords<ItemValue>(5), 900));
  ItemValues fullTable("unused", false);
  fullTable.LoadFrom(full.Source());
  EXPECT_TRUE(fullTable.Pieces().Loaded());
  EXPECT_EQ(fullTable.Count(), 900);
  EXPECT_EQ(full.asked, std::vector<int>{1});
}

TEST(DataTableLoadTest, APieceEndingAfterARecordHandsOverToTheNextPiece) {
  // Classes travel 250 to a piece; a piece that ends exactly after its last
  // record is complete even below 900 records.
  const auto classes = NamedRecords<ClassValue>(300);
  const ClassValues table = LoadedFrom<ClassValues>(DataTableWriter::Pieces(classes, {}));
  ASSERT_TRUE(table.Pieces().Loaded());
  ASSERT_EQ(table.Count(), 300);
  EXPECT_EQ(table.GetAt(250).name, "Record 251");
  EXPECT_EQ(table.Pieces().Headers()[0].status, PieceStatus::Complete);
  EXPECT_EQ(table.Pieces().Headers()[1].fileName, "dat002.qcf");
}

TEST(DataTableLoadTest, BareOrMismarkedFirstPieces) {
  const std::string bareHeader = DataTableWriter::Header("QIF", {}, 0);
  ASSERT_EQ(bareHeader.size(), 10u);
  struct Case {
    const char* what;
    std::optional<std::string> piece;
    bool loaded;
    bool missing;
  };
  const Case cases[] = {
      {"a bare header with count 0 is an empty table", bareHeader, true, false},
      {"count 0 ignores records that follow", OnePiece(NamedRecords<ItemValue>(2), 0), true, false},
      {"one byte short of a header", bareHeader.substr(0, 9), false, false},
      {"empty file", std::string(), false, false},
      {"another table's magic", "QNF" + bareHeader.substr(3), false, false},
      {"magic in lower case", "qif" + bareHeader.substr(3), false, false},
      {"no piece at all", std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemValues table("unused", false);
    table.LoadFrom([&](int piece) { return piece == 1 ? c.piece : std::nullopt; });
    EXPECT_EQ(table.Pieces().Loaded(), c.loaded);
    EXPECT_EQ(table.Pieces().Missing(), c.missing);
    EXPECT_EQ(table.Count(), 0);
  }
}

TEST(DataTableLoadTest, ACutPieceNeitherInventsNorRenumbersRecords) {
  const auto records = NamedRecords<ItemValue>(1000);
  const std::vector<std::string> pieces = DataTableWriter::Pieces(records, {});
  for (const std::size_t cut : {std::size_t{1}, std::size_t{30}, pieces[0].size() - 10}) {
    SCOPED_TRACE(cut);
    RecordingSource source({pieces[0].substr(0, pieces[0].size() - cut), pieces[1]});
    ItemValues table("unused", false);
    table.LoadFrom(source.Source());
    EXPECT_FALSE(table.Pieces().Loaded());
    // Only whole records before the cut stay, each with its own id; piece 002
    // is not read, so none of its records takes a wrong id.
    EXPECT_LT(table.Count(), 900);
    const std::vector<std::string> names = Names(table);
    for (int i = 0; i < table.Count(); ++i) EXPECT_EQ(names[i], records[i].name);
    EXPECT_EQ(source.asked, std::vector<int>{1});
  }
}

TEST(DataTableLoadTest, OversizedPieces) {
  // More records than the table's count: the rest is left over.
  const ItemValues spare = LoadedFrom<ItemValues>({OnePiece(NamedRecords<ItemValue>(3), 2)});
  EXPECT_TRUE(spare.Pieces().Loaded());
  EXPECT_EQ(spare.Count(), 2);
  EXPECT_EQ(spare.Pieces().Headers()[0].status, PieceStatus::Open);

  // More than 900 records in one piece: the 901st is looked for in piece 002.
  RecordingSource crowded({OnePiece(NamedRecords<ItemValue>(901), 901)});
  ItemValues crowdedTable("unused", false);
  crowdedTable.LoadFrom(crowded.Source());
  EXPECT_FALSE(crowdedTable.Pieces().Loaded());
  EXPECT_TRUE(crowdedTable.Pieces().Missing());
  EXPECT_EQ(crowdedTable.Count(), 900);
  EXPECT_EQ(crowded.asked, (std::vector<int>{1, 2}));
  EXPECT_EQ(crowdedTable.Pieces().Headers()[0].status, PieceStatus::Open);

  // A piece longer than 65535 bytes keeps 65535 as its length.
  std::vector<ItemValue> wordy = NamedRecords<ItemValue>(300);
  for (ItemValue& item : wordy) item.name.append(200, 'x');
  const ItemValues big = LoadedFrom<ItemValues>({OnePiece(wordy, 300)});
  EXPECT_TRUE(big.Pieces().Loaded());
  EXPECT_EQ(big.Pieces().Headers()[0].length, 65535);
  EXPECT_EQ(big.GetAt(299).name, wordy[299].name);
}

TEST(DataTableLoadTest, LongNamesMarkTheTableDamagedAndAreReadWhole) {
  std::vector<ItemValue> items = NamedRecords<ItemValue>(3);
  items[1].name.assign(51, 'L');
  const ItemValues table = LoadedFrom<ItemValues>({OnePiece(items, 3)});
  EXPECT_TRUE(table.Pieces().Loaded());
  EXPECT_TRUE(table.Pieces().Damaged());
  EXPECT_EQ(table.GetAt(1).name, std::string(51, 'L'));
  EXPECT_EQ(table.GetAt(2).name, "Record 3");
  // The piece ended exactly after its last record and still stays damaged.
  EXPECT_EQ(table.Pieces().Headers()[0].status, PieceStatus::Damaged);

  const ItemValues fine = LoadedFrom<ItemValues>({OnePiece(NamedRecords<ItemValue>(3), 3)});
  EXPECT_FALSE(fine.Pieces().Damaged());
}

TEST(DataTableLoadTest, AMissingPieceKeepsEarlierRecordsAndTheNextLoadStartsOver) {
  const std::vector<std::string> pieces = DataTableWriter::Pieces(NamedRecords<ItemValue>(950), {});
  RecordingSource source({pieces[0]});
  ItemValues table("unused", true);
  table.LoadFrom(source.Source());
  EXPECT_FALSE(table.Pieces().Loaded());
  EXPECT_TRUE(table.Pieces().Missing());
  EXPECT_EQ(table.Count(), 900);

  source.pieces.push_back(pieces[1]);
  table.LoadFrom(source.Source());
  EXPECT_TRUE(table.Pieces().Loaded());
  EXPECT_EQ(table.Count(), 950);
  EXPECT_EQ(table.GetAt(949).id, 950);
  // With keep-raw on, each piece's whole contents are kept as read.
  EXPECT_EQ(table.Pieces().RawTexts(), pieces);

  // A loaded table is left as it is.
  source.asked.clear();
  table.LoadFrom(source.Source());
  EXPECT_TRUE(source.asked.empty());
  EXPECT_EQ(table.Count(), 950);
}

}  // namespace
}  // namespace world
