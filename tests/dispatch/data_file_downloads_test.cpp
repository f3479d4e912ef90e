// The data-file check after a character is chosen, the map and table
// downloads, and the busy box's step that asks for the next file or enters.

#include "dispatch/data_file_downloads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dispatch/data_table_adapter.h"
#include "dispatch/dispatch_fixture.h"
#include "platform/file_lookup.h"
#include "sampledata/map_writer.h"
#include "support/temp_folder.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/npc_values.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace dispatch::test {
namespace {

namespace fs = std::filesystem;
using world::fixtures::DataTableWriter;
using world::fixtures::NamedRecords;

// Family byte of the welcome messages; action 3 is the character-chosen reply, and actions 240 and
// up carry files.
constexpr std::uint8_t kWelcome = 5;
constexpr std::uint32_t kSession = 321;
constexpr std::uint32_t kEnterId = 5555;

// Two revision numbers and a size: a record count for tables, a byte count for the map.
struct TableValues {
  std::uint32_t revision1 = 1;
  std::uint32_t revision2 = 1;
  std::uint32_t count = 0;
};

// The fields of the character-chosen reply up to its own character record.
std::string ChosenFields(std::uint32_t mapId, TableValues map,
                         const std::array<TableValues, 4>& t) {
  // Layout: 1 (2 bytes), session (2), enter id (4), map id (2), map revisions (2 each), map size
  // (3), then revisions (2 each) and count (2) for items, NPCs, skills and classes in that order.
  std::string f = Num(1, 2) + Num(kSession, 2) + Num(kEnterId, 4) + Num(mapId, 2) +
                  Num(map.revision1, 2) + Num(map.revision2, 2) + Num(map.count, 3);
  for (const TableValues& v : t) f += Num(v.revision1, 2) + Num(v.revision2, 2) + Num(v.count, 2);
  return f;
}

std::string MapBytes(int revision1) {
  sampledata::MapSketch sketch;
  sketch.name = "Harbour";
  // The revision is written into the map bytes, so MapBytes(2) differs from the MapBytes(1) file
  // on disk.
  sketch.revision1 = revision1;
  sketch.width = 20;
  sketch.height = 20;
  return sampledata::EncodeMapFile(sketch);
}

// A client folder with map 1 (revision 1) and four current one-piece
// tables of two records, wired to a dispatcher with the real downloads.
struct DownloadFixture : DispatchFixture {
  DownloadFixture() {
    // Map 1 is stored under maps at the path MapFile::PathOf gives for id 1.
    root.Write("maps/" + world::MapFile::PathOf("", 1).string(), MapBytes(1));
    WriteTable<world::ItemValue>("dat", "qif");
    WriteTable<world::NpcValue>("dtn", "qnf");
    WriteTable<world::SkillValue>("dsl", "qsf");
    WriteTable<world::ClassValue>("dat", "qcf");
    Make();
  }
  template <class Record>
  void WriteTable(const std::string& prefix, const std::string& extension) {
    // Only piece 1 of a two-record table is written, named prefix + "001." + extension.
    root.Write("pub/" + prefix + "001." + extension,
               DataTableWriter::Pieces(NamedRecords<Record>(2), {})[0]);
  }
  void Make() {
    // Built after the files exist, since each table and the map harness read from the folder. The
    // adapters follow the order items, NPCs, skills, classes, the order ChosenFields sends.
    harness = std::make_unique<world::MapHarness>(root.Path() / "maps");
    items = std::make_unique<world::ItemValues>(root.Path() / "pub", false);
    npcs = std::make_unique<world::NpcValues>(root.Path() / "pub", false);
    skills = std::make_unique<world::SkillValues>(root.Path() / "pub", false);
    classes = std::make_unique<world::ClassValues>(root.Path() / "pub", false);
    adapters = {std::make_unique<DataTableAdapter<world::ItemValues>>(*items),
                std::make_unique<DataTableAdapter<world::NpcValues>>(*npcs),
                std::make_unique<DataTableAdapter<world::SkillValues>>(*skills),
                std::make_unique<DataTableAdapter<world::ClassValues>>(*classes)};
    downloads = std::make_unique<DataFileDownloads>(DataFileDownloadServices{
        client,
        menu,
        harness->map,
        {adapters[0].get(), adapters[1].get(), adapters[2].get(), adapters[3].get()},
        &hub,
        &requests});
    services.downloads = downloads.get();
    services.map = &harness->map;
  }
  // The server's values: map 1 and every table as on disk, unless changed.
  void Choose(TableValues map = {1, 1, 0}, std::array<TableValues, 4> tables = Current()) {
    // A zero map size becomes the size of the file on disk, so the default reply finds the map
    // current.
    if (map.count == 0) map.count = static_cast<std::uint32_t>(MapBytes(1).size());
    Dispatch(kWelcome, 3, ChosenFields(1, map, tables));
    // The session id is set after the reply; the expected file requests and the enter message
    // carry kSession.
    client.sessionId = static_cast<std::int32_t>(kSession);
    log.clear();
  }
  static std::array<TableValues, 4> Current() {
    return {TableValues{1, 1, 2}, TableValues{1, 1, 2}, TableValues{1, 1, 2}, TableValues{1, 1, 2}};
  }
  // One run of the busy box's step; what it sent.
  std::vector<std::string> Step() {
    log.clear();
    // Requests the next marked file or, with nothing left, enters; the returned log is only what
    // this step produced.
    downloads->RequestDataFilesOrEnter();
    return log;
  }
  std::string File(const std::string& relative) const {
    // An unreadable or absent file reads as "<missing>".
    return platform::ReadWholeFile(root.Path() / relative).value_or("<missing>");
  }

  test_support::TempFolder root;
  std::unique_ptr<world::MapHarness> harness;
  std::unique_ptr<world::ItemValues> items;
  std::unique_ptr<world::NpcValues> npcs;
  std::unique_ptr<world::SkillValues> skills;
  std::unique_ptr<world::ClassValues> classes;
  std::array<std::unique_ptr<DataTableService>, 4> adapters;
  std::unique_ptr<DataFileDownloads> downloads;
};

std::string FileRequest(std::uint32_t kind, std::uint32_t value, int width) {
  // Kind 1 is the map, with its id in 2 bytes; the tests use kinds 2 and 4 for the item and skill
  // tables, with the piece number in 1 byte.
  return "send 5 5 '" + Num(kind, 1) + Num(kSession, 2) + Num(value, width) + "'";
}
// The enter message carries the session in 3 bytes, then the enter id in 4.
const std::string kEnter = "send 5 15 '" + Num(kSession, 3) + Num(kEnterId, 4) + "'";

TEST(DataFileCheckTest, MarksWhatDiffersWithItsPieceCount) {
  struct Case {
    const char* name;
    std::array<TableValues, 4> tables;
    // Index 0 is unused; 1 is the map, and 2 to 5 are items, NPCs, skills and classes.
    std::array<bool, 6> reasons;  // 1 to 5
    int itemPieces;
    int classPieces;
  };
  // Item pieces change between 899 and 900 records, class pieces between 249 and 250; a revision
  // change in either field marks a table without changing its piece count.
  const Case cases[] = {
      {"all current", DownloadFixture::Current(), {}, 0, 0},
      {"899 items: one piece",
       {{{1, 1, 899}, {1, 1, 2}, {1, 1, 2}, {1, 1, 2}}},
       {false, false, true},
       1,
       0},
      {"900 items: two pieces",
       {{{1, 1, 900}, {1, 1, 2}, {1, 1, 2}, {1, 1, 2}}},
       {false, false, true},
       2,
       0},
      {"249 classes: one piece",
       {{{1, 1, 2}, {1, 1, 2}, {1, 1, 2}, {1, 1, 249}}},
       {false, false, false, false, false, true},
       0,
       1},
      {"250 classes: two pieces",
       {{{1, 1, 2}, {1, 1, 2}, {1, 1, 2}, {1, 1, 250}}},
       {false, false, false, false, false, true},
       0,
       2},
      {"a revision of NPCs and skills",
       {{{1, 1, 2}, {1, 2, 2}, {2, 1, 2}, {1, 1, 2}}},
       {false, false, false, true, true},
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadFixture f;
    f.Choose({1, 1, 0}, c.tables);
    EXPECT_EQ(f.menu.reasons, c.reasons);
    EXPECT_EQ(f.items->Pieces().PiecesExpected(), c.itemPieces);
    EXPECT_EQ(f.classes->Pieces().PiecesExpected(), c.classPieces);
    // A table to download has lost its pieces; the others are untouched.
    EXPECT_EQ(fs::exists(f.root.Path() / "pub/dat001.qif"), !c.reasons[2]);
  }
  // The map: a revision or the size differs, or the file is missing.
  for (const TableValues map : {TableValues{2, 1, 0}, TableValues{1, 1, 5}}) {
    DownloadFixture f;
    f.Choose(map);
    EXPECT_TRUE(f.menu.reasons[1]);
    EXPECT_EQ(f.harness->map.MapId(), 1);
  }
}

TEST(DataFileDownloadTest, MapAndTwoItemPiecesThenEnter) {
  DownloadFixture f;
  const std::string newMap = MapBytes(2);
  // 900 records fill one piece; the server's second piece is a bare header.
  const std::vector<std::string> pieces = {
      DataTableWriter::Pieces(NamedRecords<world::ItemValue>(900), {3, 1})[0],
      DataTableWriter::Header("QIF", {3, 1}, 900)};
  const std::string npcsBefore = f.File("pub/dtn001.qnf");
  f.Choose(
      {2, 1, static_cast<std::uint32_t>(newMap.size())},
      {TableValues{3, 1, 900}, TableValues{1, 1, 2}, TableValues{1, 1, 2}, TableValues{1, 1, 2}});

  // The map is asked for first; once it is stored its reason goes off, and the next step asks for
  // item piece 1.
  EXPECT_EQ(f.Step(), (std::vector<std::string>{FileRequest(1, 1, 2), "await file"}));
  f.log.clear();
  f.Dispatch(kWelcome, 240, newMap);
  EXPECT_EQ(f.log, (std::vector<std::string>{"busy reason 1 off", "busy flag"}));
  EXPECT_EQ(f.Step(), (std::vector<std::string>{FileRequest(2, 1, 1), "await file"}));
  // Piece 1 comes twice: the second neither counts nor raises the flag.
  f.log.clear();
  f.Dispatch(kWelcome, 241, Num(1, 1) + pieces[0]);
  f.Dispatch(kWelcome, 241, Num(1, 1) + pieces[0]);
  EXPECT_EQ(f.log, (std::vector<std::string>{"busy flag"}));
  EXPECT_EQ(f.Step(), (std::vector<std::string>{FileRequest(2, 2, 1), "await file"}));
  // The same piece as an init code's pseudo message.
  f.log.clear();
  // Piece 2 comes through DispatchInitData with code 6 instead of a family message and is handled
  // the same way.
  PacketProcessor(f.services).DispatchInitData(6, Num(2, 1) + pieces[1]);
  EXPECT_EQ(f.log, (std::vector<std::string>{"busy reason 2 off", "busy flag"}));
  // With every reason off the step sends only the enter message.
  EXPECT_EQ(f.Step(), (std::vector<std::string>{kEnter}));

  EXPECT_EQ(f.File("maps/" + world::MapFile::PathOf("", 1).string()), newMap);
  EXPECT_EQ(f.File("pub/dat001.qif"), pieces[0]);
  EXPECT_EQ(f.File("pub/dat002.qif"), pieces[1]);
  EXPECT_EQ(f.File("pub/dtn001.qnf"), npcsBefore);
  // 900 items are read from the stored pieces, and the untouched class table is still loaded.
  EXPECT_EQ(f.items->Count(), 900);
  EXPECT_TRUE(f.classes->Pieces().Loaded());
}

TEST(DataFileDownloadTest, ADroppedPieceIsAskedForAgain) {
  DownloadFixture f;
  // Only the skill table's revision changes, so the first step asks for kind 4, piece 1.
  f.Choose({1, 1, 0}, {TableValues{1, 1, 2}, TableValues{1, 1, 2}, TableValues{7, 1, 2},
                       TableValues{1, 1, 2}});
  EXPECT_EQ(f.Step(), (std::vector<std::string>{FileRequest(4, 1, 1), "await file"}));
  // No piece number: the message is dropped and nothing advances.
  f.log.clear();
  f.Dispatch(kWelcome, 243, "");
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(f.Step(), (std::vector<std::string>{FileRequest(4, 1, 1), "await file"}));
}

TEST(DataFileDownloadTest, RefusedFilesEndTheDownloadAndNameTheFile) {
  struct Case {
    const char* name;
    std::uint8_t action;
    std::string fields;
    std::string file;
  };
  const std::string map = MapBytes(2);
  // An NPC header sent as the item piece, a map one byte short, and a map whose last byte is 0 are
  // each refused.
  const Case cases[] = {
      {"a wrongly marked piece", 241, Num(1, 1) + DataTableWriter::Header("QNF", {}, 2),
       "pub/dat001.qif"},
      {"a cut map", 240, map.substr(0, map.size() - 1),
       "maps/" + world::MapFile::PathOf("", 1).string()},
      {"a map with a byte 0", 240, std::string(map).replace(map.size() - 1, 1, 1, '\0'),
       "maps/" + world::MapFile::PathOf("", 1).string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadFixture f;
    const std::string oldMap = f.File("maps/" + world::MapFile::PathOf("", 1).string());
    f.Choose(
        {2, 1, static_cast<std::uint32_t>(map.size())},
        {TableValues{3, 1, 2}, TableValues{1, 1, 2}, TableValues{1, 1, 2}, TableValues{1, 1, 2}});
    // Progress is shown so the test can check that the busy wait count drops back to 0 after the
    // refusal.
    f.hub.ShowRequestProgress();
    f.Dispatch(kWelcome, c.action, c.fields);
    ASSERT_FALSE(f.log.empty());
    EXPECT_EQ(f.log.front(), "close busy box");
    EXPECT_EQ(f.log.back(),
              "message 1 'Data file error' 'The file " + (f.root.Path() / c.file).generic_string() +
                  " could not be stored. Choose the character again to download it.'");
    EXPECT_EQ(f.hub.BusyWaitCount(), 0);
    // A refusal clears every reason, keeps the old map and leaves the removed item file absent.
    EXPECT_EQ(f.menu.reasons, (std::array<bool, 6>{}));
    EXPECT_EQ(f.File("maps/" + world::MapFile::PathOf("", 1).string()), oldMap);
    EXPECT_FALSE(fs::exists(f.root.Path() / "pub/dat001.qif"));
    // The next step finds no reason left but the item table unreadable: it
    // says so again and does not enter.
    const std::vector<std::string> step = f.Step();
    EXPECT_EQ(std::count(step.begin(), step.end(), kEnter), 0);
  }
}

TEST(DataFileDownloadTest, UnaskedFilesReplaceNothing) {
  DownloadFixture f;
  f.Choose();
  const std::string oldMap = f.File("maps/" + world::MapFile::PathOf("", 1).string());
  const std::string oldItems = f.File("pub/dat001.qif");
  // With everything current nothing was asked for, so these files are ignored without a log entry
  // and the step still enters.
  f.Dispatch(kWelcome, 240, MapBytes(5));
  f.Dispatch(kWelcome, 241, Num(1, 1) + DataTableWriter::Header("QIF", {9, 9}, 0));
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(f.File("maps/" + world::MapFile::PathOf("", 1).string()), oldMap);
  EXPECT_EQ(f.File("pub/dat001.qif"), oldItems);
  EXPECT_EQ(f.Step(), (std::vector<std::string>{kEnter}));
}

TEST(DataFileDownloadTest, AnUnwritableTableFolderEndsTheDownload) {
  DownloadFixture f;
  // The table folder cannot take files: it is a file itself.
  fs::remove_all(f.root.Path() / "pub");
  f.root.Write("pub", "not a folder");
  f.Choose();
  ASSERT_TRUE(f.menu.reasons[2]);
  f.Step();
  f.log.clear();
  f.Dispatch(kWelcome, 241,
             Num(1, 1) + DataTableWriter::Pieces(NamedRecords<world::ItemValue>(2), {})[0]);
  ASSERT_FALSE(f.log.empty());
  EXPECT_EQ(f.log.front(), "close busy box");
  EXPECT_NE(f.log.back().find("pub/dat001.qif could not be stored"), std::string::npos);
}

TEST(DataFileDownloadTest, ATableThatCannotBeReadIsNotEntered) {
  DownloadFixture f;
  f.Choose();
  // The NPC table's piece is cut after the check found it current.
  const std::string piece = f.File("pub/dtn001.qnf");
  // The NPC file is cut by two bytes after the check found it current, so the step reports it
  // unreadable and does not enter.
  f.root.Write("pub/dtn001.qnf", piece.substr(0, piece.size() - 2));
  const std::vector<std::string> step = f.Step();
  ASSERT_FALSE(step.empty());
  EXPECT_EQ(step.front(), "close busy box");
  EXPECT_NE(step.back().find("pub/dtn001.qnf could not be read"), std::string::npos);
  EXPECT_EQ(std::count(step.begin(), step.end(), kEnter), 0);
  // The next choice downloads it.
  f.Choose();
  EXPECT_TRUE(f.menu.reasons[3]);
}

}  // namespace
}  // namespace dispatch::test
