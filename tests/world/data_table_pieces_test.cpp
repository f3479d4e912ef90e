// The piece files of the tables on disk: names, reading, writing, deleting
// and the login flow's download marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_lookup.h"
#include "support/temp_folder.h"
#include "table_fixtures.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/npc_values.h"
#include "world/skill_values.h"

namespace world {
namespace {

namespace fs = std::filesystem;
using fixtures::DataTableWriter;
using fixtures::NamedRecords;
using fixtures::OnePiece;

// The names are sorted so that comparisons do not depend on the order the directory is listed in.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataTablePiecesTest, PieceFileNames) {
  const ItemValues items("pub", false);
  const NpcValues npcs("pub", false);
  const SkillValues skills("pub", false);
  const ClassValues classes("pub", false);
  struct Case {
    const DataTablePieces& pieces;
    int piece;
    const char* name;
  };
  // The number is written after a 0 and padded to two digits, so 9 gives 009 and 100 gives 0100.
  // The class table shares the items' "dat" prefix and differs only in its extension.
  const Case cases[] = {
      {items.Pieces(), 1, "dat001.qif"},  {items.Pieces(), 9, "dat009.qif"},
      {items.Pieces(), 10, "dat010.qif"}, {items.Pieces(), 12, "dat012.qif"},
      {items.Pieces(), 99, "dat099.qif"}, {items.Pieces(), 100, "dat0100.qif"},
      {items.Pieces(), 0, "dat000.qif"},  {npcs.Pieces(), 1, "dtn001.qnf"},
      {skills.Pieces(), 2, "dsl002.qsf"}, {classes.Pieces(), 1, "dat001.qcf"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.pieces.PieceFileName(c.piece), c.name);
}

TEST(DataTablePiecesTest, WrittenPiecesLoadByteForByte) {
  test_support::TempFolder folder;
  // With 900 records to a piece, 1000 NPCs make two pieces.
  const std::vector<std::string> pieces = DataTableWriter::Pieces(NamedRecords<NpcValue>(1000), {});
  NpcValues writer(folder.Path(), false);
  for (std::size_t i = 0; i < pieces.size(); ++i)
    ASSERT_TRUE(writer.WritePiece(static_cast<int>(i + 1), pieces[i]));
  EXPECT_EQ(platform::ReadWholeFile(folder.Path() / "dtn002.qnf"), pieces[1]);
  // Written through a temporary file and renamed: nothing else is left.
  EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"dtn001.qnf", "dtn002.qnf"}));

  NpcValues reader(folder.Path(), false);
  // Load reads the pieces from the folder given to the constructor.
  reader.Load();
  EXPECT_TRUE(reader.Pieces().Loaded());
  EXPECT_EQ(reader.Count(), 1000);
}

TEST(DataTablePiecesTest, WritesStopAtAByteZeroAndRefuseWhatIsNoPiece) {
  test_support::TempFolder folder;
  ItemValues table(folder.Path(), false);
  const std::string good = OnePiece(NamedRecords<ItemValue>(2), 2);
  ASSERT_TRUE(table.WritePiece(1, good));

  // Stored only up to the byte 0; the piece is then cut and does not load.
  const std::string zeroed = good.substr(0, 20) + '\0' + good.substr(21);
  ASSERT_TRUE(table.WritePiece(2, zeroed));
  EXPECT_EQ(platform::ReadWholeFile(folder.Path() / "dat002.qif"), good.substr(0, 20));

  // Contents that are no piece of this table replace nothing.
  for (const std::string& bad : {std::string("QIF\x02\x02"), "QNF" + good.substr(3),
                                 std::string("QIF\x02\x02\x02") + '\0' + "\x02\x02\x02\x02"}) {
    EXPECT_FALSE(table.WritePiece(1, bad));
    // After each refusal, piece 1 still holds the good contents.
    EXPECT_EQ(platform::ReadWholeFile(folder.Path() / "dat001.qif"), good);
  }
  // A piece numbered 0 is stored, and never read.
  ASSERT_TRUE(table.WritePiece(0, good));
  EXPECT_TRUE(fs::exists(folder.Path() / "dat000.qif"));
}

TEST(DataTablePiecesTest, CaseVariantsAreReadReplacedAndDeleted) {
  test_support::TempFolder folder;
  const std::string old = OnePiece(NamedRecords<ItemValue>(1), 1);
  // Two names for piece 1 that differ only in case.
  folder.Write("DAT001.QIF", old);
  folder.Write("Dat001.qif", old);

  // Read by a name that differs only in case.
  ItemValues table(folder.Path(), false);
  // ReadFirstHeader reads only the first piece's header; Load then reads the records.
  table.ReadFirstHeader();
  EXPECT_EQ(table.Pieces().FirstRecordCount(), 1);
  table.Load();
  EXPECT_TRUE(table.Pieces().Loaded());

  // A write replaces every case variant.
  const std::string fresh = OnePiece(NamedRecords<ItemValue>(2), 2);
  ASSERT_TRUE(table.WritePiece(1, fresh));
  EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"dat001.qif"});
  EXPECT_EQ(platform::ReadWholeFile(folder.Path() / "dat001.qif"), fresh);

  // A delete removes every variant of each number, up to the first gap.
  folder.Write("DAT002.QIF", fresh);
  folder.Write("dat002.qif", fresh);
  folder.Write("dat004.qif", fresh);
  folder.Write("dat001.qcf", fresh);
  // Pieces 1 and 2 are removed in every case variant; piece 3 is absent, so piece 4 stays, and the
  // .qcf file belongs to the class table.
  table.DeletePieces();
  EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"dat001.qcf", "dat004.qif"}));
}

TEST(DataTablePiecesTest, FirstHeaderOrZeroWhenThePiecesCannotBeUsed) {
  test_support::TempFolder folder;
  // Revision 1 = 5, revision 2 = 2, record count 1000.
  const std::string header = std::string("QIF") + "\x06\x01\x03\x01\xF2\x04\x01";
  const auto firstPiece = [](const ItemValues& t) {
    return std::vector<int>{t.Pieces().FirstRevision1(), t.Pieces().FirstRevision2(),
                            t.Pieces().FirstRecordCount()};
  };
  struct Case {
    const char* what;
    std::optional<std::string> piece;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"a header", header, {5, 2, 1000}},
      {"records may follow", header + "\x05more", {5, 2, 1000}},
      {"short", header.substr(0, 9), {0, 0, 0}},
      {"wrong magic", "QCF" + header.substr(3), {0, 0, 0}},
      {"missing", std::nullopt, {0, 0, 0}},
  };
  ItemValues table(folder.Path(), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Values of an earlier login never stay behind.
    folder.Write("dat001.qif", header);
    table.ReadFirstHeader();
    if (c.piece) {
      folder.Write("dat001.qif", *c.piece);
    } else {
      fs::remove(folder.Path() / "dat001.qif");
    }
    table.ReadFirstHeader();
    EXPECT_EQ(firstPiece(table), c.expected);
    // Only an absent file counts as missing; a short file or one with the wrong magic does not.
    EXPECT_EQ(table.Pieces().Missing(), !c.piece.has_value());
  }
}

TEST(DataTablePiecesTest, PiecesThatFailedToLoadAreDownloadedAgain) {
  test_support::TempFolder folder;
  const std::string piece = OnePiece(NamedRecords<SkillValue>(3), 3);
  // The piece is stored without its last byte, so its last record is cut.
  folder.Write("dsl001.qsf", piece.substr(0, piece.size() - 1));
  SkillValues table(folder.Path(), false);
  table.ReadFirstHeader();
  EXPECT_EQ(table.Pieces().FirstRecordCount(), 3);
  table.Load();
  EXPECT_FALSE(table.Pieces().Loaded());

  // The next login sees no usable first piece, so no server values match.
  table.ReadFirstHeader();
  EXPECT_EQ(table.Pieces().FirstRevision1(), 0);
  EXPECT_EQ(table.Pieces().FirstRecordCount(), 0);

  // Marking for download also deletes the stored piece.
  table.MarkForDownload(3);
  EXPECT_FALSE(fs::exists(folder.Path() / "dsl001.qsf"));
  // Three records fit in one piece, so the first piece stored is also the last one.
  EXPECT_EQ(table.StoreDownloadedPiece(1, piece), PieceOutcome::kLastStored);
  table.ReadFirstHeader();
  EXPECT_EQ(table.Pieces().FirstRecordCount(), 3);
  table.Load();
  EXPECT_TRUE(table.Pieces().Loaded());
  EXPECT_EQ(table.Count(), 3);
}

TEST(DataTablePiecesTest, DownloadWaitsForOnePiecePerFullPieceAndOneMore) {
  struct Case {
    int records;
    int itemPieces;   // also NPCs and skills: 900 to a piece
    int classPieces;  // 250 to a piece
  };
  // The count is the number of full pieces plus one: for 1800 records, items need 1800 / 900 + 1 =
  // 3 pieces and classes need 1800 / 250 + 1 = 8; for 899, classes need 3 + 1 = 4.
  const Case cases[] = {{0, 1, 1},   {249, 1, 1}, {250, 1, 2}, {899, 1, 4},
                        {900, 2, 4}, {901, 2, 4}, {1800, 3, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    ItemValues items("unused-folder", false);
    NpcValues npcs("unused-folder", false);
    SkillValues skills("unused-folder", false);
    ClassValues classes("unused-folder", false);
    items.MarkForDownload(c.records);
    npcs.MarkForDownload(c.records);
    skills.MarkForDownload(c.records);
    classes.MarkForDownload(c.records);
    EXPECT_EQ(items.Pieces().PiecesExpected(), c.itemPieces);
    EXPECT_EQ(npcs.Pieces().PiecesExpected(), c.itemPieces);
    EXPECT_EQ(skills.Pieces().PiecesExpected(), c.itemPieces);
    EXPECT_EQ(classes.Pieces().PiecesExpected(), c.classPieces);
    EXPECT_TRUE(items.Pieces().DownloadPending());
    // Every download starts with piece 1.
    EXPECT_EQ(items.Pieces().NextPiece(), 1);
  }
}

TEST(DataTablePiecesTest, DownloadedPiecesAreStoredOnlyWhileAwaited) {
  test_support::TempFolder folder;
  const std::vector<std::string> pieces = DataTableWriter::Pieces(NamedRecords<ItemValue>(900), {});
  // A bare header stands in for piece 2: 900 records fill piece 1, and the count rule then awaits
  // one more piece.
  const std::string extra = DataTableWriter::Header("QIF", {}, 900);
  folder.Write("dat001.qif", "QIF old piece");

  ItemValues table(folder.Path(), false);
  // Not marked for download: a piece from the server changes nothing.
  EXPECT_EQ(table.StoreDownloadedPiece(1, pieces[0]), PieceOutcome::kIgnored);
  EXPECT_EQ(platform::ReadWholeFile(folder.Path() / "dat001.qif"), "QIF old piece");

  table.MarkForDownload(900);
  // kStored means more pieces are still awaited; the awaited number moves on to 2.
  EXPECT_EQ(table.StoreDownloadedPiece(1, pieces[0]), PieceOutcome::kStored);
  EXPECT_EQ(table.Pieces().NextPiece(), 2);
  // A duplicate, or a piece ahead of the awaited one, neither counts nor
  // replaces anything.
  EXPECT_EQ(table.StoreDownloadedPiece(1, extra), PieceOutcome::kIgnored);
  EXPECT_EQ(table.StoreDownloadedPiece(3, extra), PieceOutcome::kIgnored);
  EXPECT_EQ(table.Pieces().NextPiece(), 2);
  // The last awaited piece ends the download.
  EXPECT_EQ(table.StoreDownloadedPiece(2, extra), PieceOutcome::kLastStored);
  EXPECT_FALSE(table.Pieces().DownloadPending());
  // Once the download has ended, pieces are ignored whatever their number.
  EXPECT_EQ(table.StoreDownloadedPiece(3, pieces[0]), PieceOutcome::kIgnored);
  EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"dat001.qif", "dat002.qif"}));

  table.Load();
  EXPECT_TRUE(table.Pieces().Loaded());
  EXPECT_EQ(table.Count(), 900);
}

TEST(DataTablePiecesTest, AnAwaitedPieceThatCannotBeStoredEndsTheDownload) {
  test_support::TempFolder folder;
  ItemValues table(folder.Path(), false);
  table.MarkForDownload(10);
  // The wrong magic is refused, which ends the download and leaves the folder empty.
  EXPECT_EQ(table.StoreDownloadedPiece(1, "QNF wrongly marked piece"), PieceOutcome::kRefused);
  EXPECT_FALSE(table.Pieces().DownloadPending());
  EXPECT_TRUE(FileNames(folder.Path()).empty());
}

TEST(DataTablePiecesTest, DeletingReachesThePiecesOfTheLargestCount) {
  test_support::TempFolder folder;
  ClassValues classes(folder.Path(), false);
  ItemValues items(folder.Path(), false);
  // Both values follow the full-pieces-plus-one rule applied to kLargestCount.
  ASSERT_EQ(classes.Pieces().HighestDownloadPiece(), 259);
  ASSERT_EQ(items.Pieces().HighestDownloadPiece(), 72);
  // Every piece that the largest count can have had stored, beyond number
  // 100 too; the next number is none a download ever stores.
  const std::string piece = DataTableWriter::Header("QCF", {}, 0);
  // Writes pieces 1 to 260, one more than the class table's highest download piece.
  for (int n = 1; n <= 260; ++n) folder.Write(classes.Pieces().PieceFileName(n), piece);
  // Marking deletes every piece up to the highest download piece, so only piece 260 remains.
  classes.MarkForDownload(DataTablePieces::kLargestCount);
  EXPECT_EQ(classes.Pieces().PiecesExpected(), 259);
  EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"dat0260.qcf"});
}

TEST(DataTablePiecesTest, MarkingForDownloadEmptiesTheTable) {
  test_support::TempFolder folder;
  ClassValues table(folder.Path(), false);
  ASSERT_TRUE(table.WritePiece(1, OnePiece(NamedRecords<ClassValue>(2), 2)));
  table.Load();
  ASSERT_EQ(table.Count(), 2);
  // Marking empties the loaded records, clears Loaded and deletes the stored piece.
  table.MarkForDownload(2);
  EXPECT_EQ(table.Count(), 0);
  EXPECT_FALSE(table.Pieces().Loaded());
  EXPECT_TRUE(FileNames(folder.Path()).empty());
}

}  // namespace
}  // namespace world
