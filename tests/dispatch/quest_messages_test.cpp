// Quest 21, 34 and 18: an NPC's lines, the NPC dialog and the quest book,
// against recorders of the two windows, the NPC list and the chat.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/game_fakes.h"
#include "world/npc_values.h"
#include "world/table_fixtures.h"

namespace dispatch::test {
namespace {

// Family number under which all three quest messages are dispatched; the action byte (21, 34 or
// 18) chooses between them.
constexpr std::uint8_t kQuest = 50;

// The dialog keeps its quests as the window does; every other call is
// written down.
class RecordingDialog final : public DialogService {
 public:
  explicit RecordingDialog(Log& log) : log_(log) {}
  // Hands back the names stored by the last SetEntries, or those a test seeded, so a message that
  // lists no quests can reuse the previous dialog's quests.
  const std::vector<std::string>& Entries() const override { return entries; }
  void SetEntries(const std::vector<std::string>& names,
                  const std::vector<std::int32_t>& ids) override {
    // Stored before logging so that a later Entries() call in the same message sees the new list.
    entries = names;
    std::string line = "entries";
    // Pairs names and ids by position, so ids must hold at least as many values as names; names
    // {"A","B"} with ids {5,7} log "entries 5:A 7:B".
    for (std::size_t i = 0; i < names.size(); ++i)
      line += " " + std::to_string(ids[i]) + ":" + names[i];
    log_.push_back(line);
  }
  // The Quest34 cases expect this record even for empty fields, so it is the one call the dialog
  // always receives.
  void SetSeveralEntries(bool several) override { log_.push_back(several ? "several" : "one"); }
  void Open(const std::string& title) override { log_.push_back("open '" + title + "'"); }
  void AddPage(const std::string& text) override { log_.push_back("page '" + text + "'"); }
  void AddLink(std::int32_t id, const std::string& text) override {
    log_.push_back("link " + std::to_string(id) + " '" + text + "'");
  }
  // In the first Quest34 case, Header(1, 3, 5, 77, 9) ends up here as "head 5 3 9": quest id 5,
  // then 3 and 9.
  void SetHead(std::int32_t questId, std::int32_t headValue1, std::int32_t headValue2) override {
    log_.push_back("head " + std::to_string(questId) + " " + std::to_string(headValue1) + " " +
                   std::to_string(headValue2));
  }
  void ShowPage() override { log_.push_back("show"); }
  // Public so a test can preset the quests a previous dialog left behind.
  std::vector<std::string> entries;

 private:
  Log& log_;
};

class RecordingBook final : public QuestBookService {
 public:
  explicit RecordingBook(Log& log) : log_(log) {}
  // Reads the public flag, which a test sets directly to decide whether a history message is
  // accepted.
  bool IsOpen() const override { return open; }
  void Open() override {
    // Set before logging so that a later history message in the same fixture finds the book open.
    open = true;
    log_.push_back("book open");
  }
  void SetProgress(std::string_view text, char separator) override {
    log_.push_back("progress '" + Shown(text, separator) + "'");
  }
  void SetHistory(std::string_view text, char separator) override {
    log_.push_back("history '" + Shown(text, separator) + "'");
  }
  bool open = false;

 private:
  // Separators written as "|".
  static std::string Shown(std::string_view text, char separator) {
    std::string out(text);
    // Rewrites every separator, so expectations need not spell the real separator byte: "Done"
    // followed by kSep is recorded as "Done|".
    for (char& c : out)
      if (c == separator) c = '|';
    return out;
  }
  Log& log_;
};

// Builds an NPC record in which only the name is set and every other field keeps its default.
world::NpcValue Named(std::string name) {
  world::NpcValue v;
  v.name = std::move(name);
  return v;
}

struct QuestFixture : DispatchFixture {
  QuestFixture() {
    // The recorders and the game all write into the same log, because log comes from
    // DispatchFixture, which is built before these members.
    game.Connect(services);
    services.npcTable = &table;
    // Both windows are registered together so quest messages can reach either of them.
    services.quests = {&dialog, &book};
    // Index 7 is the Sage (record 1), 8 a nameless record (2), 9 a record
    // past the table.
    game.npcs.recordIds = {{7, 1}, {8, 2}, {9, 5}};
  }
  // Clears the log first, so a case compares only what this one message recorded and none of the
  // setup.
  void Send(std::uint8_t action, const std::string& fields) {
    log.clear();
    Dispatch(kQuest, action, fields);
  }

  // Two records, "Sage" and a nameless one, loaded as a single piece of count 2; the index map in
  // the constructor points at them as records 1 and 2.
  world::NpcValues table = world::fixtures::LoadedFrom<world::NpcValues>(
      {world::fixtures::OnePiece(std::vector<world::NpcValue>{Named("Sage"), Named("")}, 2)});
  RecordingGame game{log};
  RecordingDialog dialog{log};
  RecordingBook book{log};
};

TEST(Quest21Test, LinesUpToTheFirstEmptyOne) {
  struct Case {
    const char* what;
    std::string fields;
    Log log;
  };
  // Each spoken line yields two records, the local chat line with the speaker's name and a balloon
  // over NPC index 7; reading stops at the first empty token.
  const Case cases[] = {
      {"a line, an empty token and a further line: only the first",
       Num(7, 2) + kSep + "Welcome" + kSep + kSep + "never read",
       {"local line 0 0 'Sage' 'Welcome'", "npc balloon 7 'Welcome'"}},
      {"two lines",
       Num(7, 2) + kSep + "One" + kSep + "Two",
       {"local line 0 0 'Sage' 'One'", "npc balloon 7 'One'", "local line 0 0 'Sage' 'Two'",
        "npc balloon 7 'Two'"}},
      {"a nameless record says nothing", Num(8, 2) + kSep + "Hm", {}},
      // The table's first record must not speak for them.
      {"an index not on the map", Num(3, 2) + kSep + "Hm", {}},
      {"a record past the table", Num(9, 2) + kSep + "Hm", {}},
      {"no fields", "", {}},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case keeps the windows and the log from carrying over between
    // cases.
    QuestFixture f;
    f.Send(21, c.fields);
    EXPECT_EQ(f.log, c.log) << c.what;
  }
}

// The header: count, third value, quest id, session id, first value.
std::string Header(int count, int value1, int questId, int session, int value2) {
  // The count takes one byte and each other field two; Header(1, 3, 5, 77, 9) lays them out in
  // that order, and the dialog records "session 77" and "head 5 3 9".
  return Num(count, 1) + Num(value1, 2) + Num(questId, 2) + Num(session, 2) + Num(value2, 2);
}
std::string QuestToken(int id, const std::string& name) {
  // A quest entry: separator, two-byte quest id, then the name.
  return kSep + Num(id, 2) + name;
}
std::string PageToken(const std::string& text) {
  // A page entry: separator, entry kind 1 in two bytes, then the page text.
  return kSep + Num(1, 2) + text;
}
std::string LinkToken(int id, const std::string& text) {
  // A link entry: separator, entry kind 2, a two-byte link id, then the link text.
  return kSep + Num(2, 2) + Num(id, 2) + text;
}

TEST(Quest34Test, QuestsPagesAndLinks) {
  struct Case {
    const char* what;
    std::vector<std::string> kept;
    std::string fields;
    Log log;
  };
  // The quest count in the header is spent on quest tokens even when one is too short to list, so
  // "x" uses up one of the three and only 5 and 7 are listed.
  const Case cases[] = {
      {"one quest, a page and a link",
       {},
       Header(1, 3, 5, 77, 9) + QuestToken(5, "Lost ring") + PageToken("Hello there") +
           LinkToken(4, "I will help"),
       {"entries 5:Lost ring", "one", "open 'Lost ring'", "session 77", "page 'Hello there'",
        "link 4 'I will help'", "head 5 3 9", "show"}},
      {"a short quest token is counted but skipped",
       {},
       Header(3, 0, 5, 1, 0) + QuestToken(5, "A") + kSep + "x" + QuestToken(7, "B") +
           PageToken("Text"),
       {"entries 5:A 7:B", "several", "open 'A'", "session 1", "page 'Text'", "head 5 0 0",
        "show"}},
      {"a page of two bytes is added and ends the list",
       {},
       Header(1, 0, 5, 1, 0) + QuestToken(5, "Q") + PageToken("ab") + LinkToken(4, "unread"),
       {"entries 5:Q", "one", "open 'Q'", "session 1", "page 'ab'", "head 5 0 0", "show"}},
      {"a link without text ends the list",
       {},
       Header(1, 0, 5, 1, 0) + QuestToken(5, "Q") + kSep + Num(2, 2) + Num(4, 2) +
           PageToken("unread"),
       {"entries 5:Q", "one", "open 'Q'", "session 1", "head 5 0 0", "show"}},
      {"other entry kinds add nothing and the list goes on",
       {},
       Header(1, 0, 5, 1, 0) + QuestToken(5, "Q") + kSep + Num(9, 2) + "odd" + PageToken("Then"),
       {"entries 5:Q", "one", "open 'Q'", "session 1", "page 'Then'", "head 5 0 0", "show"}},
      {"count 0 keeps the quests of the last dialog",
       {"Kept"},
       Header(0, 0, 6, 2, 0) + PageToken("More"),
       {"one", "open 'Kept'", "session 2", "page 'More'", "head 6 0 0", "show"}},
      // No title: nothing opens and the session id stays.
      {"count 0 and no kept quest", {}, Header(0, 0, 6, 2, 0) + PageToken("More"), {"one"}},
      {"only short quest tokens",
       {},
       Header(2, 0, 6, 2, 0) + kSep + "ab" + kSep + "" + PageToken("More"),
       {"entries", "several"}},
      {"no fields", {}, "", {"one"}},
  };
  for (const Case& c : cases) {
    QuestFixture f;
    // Seeds the quests a previous dialog would have left, which only the count-0 cases read.
    f.dialog.entries = c.kept;
    f.Send(34, c.fields);
    EXPECT_EQ(f.log, c.log) << c.what;
  }
}

TEST(Quest34Test, ElevenQuestsAndElevenLinksAreAllHandedOn) {
  // The window keeps ten of each; the message hands on what it lists.
  QuestFixture f;
  // The header announces eleven quests so that every one of the eleven quest tokens is read as a
  // quest.
  std::string fields = Header(11, 0, 1, 1, 0);
  for (int n = 1; n <= 11; ++n) fields += QuestToken(n, "Quest " + std::to_string(n));
  for (int n = 1; n <= 11; ++n) fields += LinkToken(n, "Link " + std::to_string(n));
  f.Send(34, fields);
  // All eleven reach SetEntries; the message applies no limit of ten.
  EXPECT_EQ(f.dialog.entries.size(), 11u);
  // Counts the links by their log prefix, since each AddLink record starts with "link ".
  EXPECT_EQ(std::count_if(f.log.begin(), f.log.end(),
                          [](const std::string& line) { return line.starts_with("link "); }),
            11);
}

TEST(Quest18Test, TheBookOpensOnProgressAndTakesHistoryWhileOpen) {
  // The text ends with a separator, so the book shows "Rats|Kill|abcdef|" with a trailing bar.
  const std::string progress = "Rats" + kSep + "Kill" + kSep + "abcdef" + kSep;
  struct Case {
    const char* what;
    bool open;
    std::string fields;
    Log log;
  };
  // Fields are a one-byte kind (1 for progress, 2 for history), two bytes the expectations never
  // see, then the text; only kinds 1 and 2 change anything.
  const Case cases[] = {
      {"progress",
       false,
       Num(1, 1) + "xx" + progress,
       {"book open", "progress 'Rats|Kill|abcdef|'"}},
      {"progress without text opens an empty book", false, Num(1, 1) + "xx", {"book open"}},
      {"history while open", true, Num(2, 1) + "xx" + "Done" + kSep, {"history 'Done|'"}},
      {"history while closed is dropped", false, Num(2, 1) + "xx" + "Done", {}},
      {"history without text", true, Num(2, 1) + "xx", {}},
      {"another kind", true, Num(3, 1) + "xx" + "Done", {}},
      {"empty fields are dropped", true, "", {}},
  };
  for (const Case& c : cases) {
    QuestFixture f;
    // Presets whether the book is open, which decides if a history message is taken or dropped.
    f.book.open = c.open;
    f.Send(18, c.fields);
    EXPECT_EQ(f.log, c.log) << c.what;
  }
}

}  // namespace
}  // namespace dispatch::test
