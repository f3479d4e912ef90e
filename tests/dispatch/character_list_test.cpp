// The character list record into the three selection characters, through
// each message that carries it, and the replies that open the prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dispatch_fixture.h"
#include "themes/file_themes.h"

namespace dispatch::test {
namespace {

// Two families, character replies and login replies; every message here uses action 3 except the
// deletion.
constexpr std::uint8_t kCharacter = 3, kLogin = 4;

// One character entry, in the order Entry writes it.
struct Look {
  std::uint32_t number, listValue, gender, hairStyle, hairColour, skin, marker;
  std::uint32_t boots, armour, hat, shield, weapon;
};

// Twenty bytes: the number in four, six looks in one byte each, then five equipment ids in two
// bytes each. Later tests cut this at 8 and 9 bytes.
std::string Entry(const Look& l) {
  return Num(l.number, 4) + Num(l.listValue, 1) + Num(l.gender, 1) + Num(l.hairStyle, 1) +
         Num(l.hairColour, 1) + Num(l.skin, 1) + Num(l.marker, 1) + Num(l.boots, 2) +
         Num(l.armour, 2) + Num(l.hat, 2) + Num(l.shield, 2) + Num(l.weapon, 2);
}

// The count byte, its token, then a name and an entry token per character.
std::string Record(std::uint32_t count, std::initializer_list<std::pair<std::string, std::string>> pairs) {
  // The count is written as given, so a test can promise more pairs than it appends.
  std::string record = Num(count, 1);
  for (const auto& [name, entry] : pairs) record += kSep + name + kSep + entry;
  return record;
}

const Look kAria{70001, 3, 1, 4, 2, 5, 1, 101, 202, 303, 404, 505};
const Look kBrom{70002, 9, 0, 7, 9, 3, 2, 11, 12, 13, 14, 15};

// Starts with the three selection characters. Login sends login action 3 with the two-byte lead
// value 3 before the record.
struct CharacterList : DispatchFixture, ::testing::Test {
  CharacterList() { players.AddSelectionCharacters(); }
  void Login(const std::string& record) { Dispatch(kLogin, 3, Num(3, 2) + record); }
};

TEST_F(CharacterList, TwoCharactersFillTheFirstTwoSlotsAndLockTheThird) {
  // Filled slots turn selectable (state 0), names are capitalised and compose is set. The third
  // slot, with no pair, is locked and blank.
  Login(Record(2, {{"aria", Entry(kAria)}, {"brom", Entry(kBrom)}}));
  const world::Player aria = Selection(0);
  EXPECT_EQ(aria.selectionState, 0);
  EXPECT_EQ(aria.name, "Aria");
  EXPECT_EQ(aria.characterNumber, 70001);
  EXPECT_EQ(aria.listValue, 3);
  EXPECT_EQ(aria.gender, 1);
  EXPECT_EQ(aria.hairStyle, 4);
  EXPECT_EQ(aria.hairColour, 2);
  EXPECT_EQ(aria.skin, 5);
  EXPECT_EQ(aria.markerLevel, 1);
  EXPECT_EQ(aria.equipment[world::kEquipmentBoots], 101);
  EXPECT_EQ(aria.equipment[world::kEquipmentArmour], 202);
  EXPECT_EQ(aria.equipment[world::kEquipmentHat], 303);
  EXPECT_EQ(aria.equipment[world::kEquipmentShield], 404);
  EXPECT_EQ(aria.equipment[world::kEquipmentWeapon], 505);
  EXPECT_TRUE(aria.compose);
  EXPECT_EQ(Selection(1).name, "Brom");
  EXPECT_EQ(Selection(1).characterNumber, 70002);
  EXPECT_EQ(Selection(2).selectionState, world::kEmptySelectionSlot);
  EXPECT_EQ(Selection(2).name, "");
}

TEST_F(CharacterList, CountZeroLocksAllThree) {
  Login(Record(2, {{"aria", Entry(kAria)}}));
  // Reply 6 with count 0 ignores the pair that follows it.
  Dispatch(kCharacter, 3, Num(6, 2) + Record(0, {{"brom", Entry(kBrom)}}));
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_EQ(Selection(slot).selectionState, world::kEmptySelectionSlot) << slot;
  // A locked slot keeps what it showed; only the lock changed.
  EXPECT_EQ(Selection(0).name, "Aria");
}

TEST_F(CharacterList, NamesAreCapitalisedFromTwoLettersOn) {
  // A one-letter name stays lower-case, two letters are capitalised, and an empty name still makes
  // a selectable slot.
  Login(Record(3, {{"a", Entry(kAria)}, {"bo", Entry(kBrom)}, {"", Entry(kBrom)}}));
  EXPECT_EQ(Selection(0).name, "a");
  EXPECT_EQ(Selection(1).name, "Bo");
  EXPECT_EQ(Selection(2).name, "");
  EXPECT_EQ(Selection(2).selectionState, 0);
}

TEST_F(CharacterList, LooksFromOutsideAreHeldToTheirTables) {
  Look wild = kAria;
  wild.gender = 7;
  wild.skin = 200;
  wild.hairColour = 60;
  Login(Record(1, {{"wild", Entry(wild)}}));
  // Out-of-range looks are brought down: gender 7 to 1, skin 200 to 11 and hair colour 60 to 9.
  EXPECT_EQ(Selection(0).gender, 1);
  EXPECT_EQ(Selection(0).skin, 11);
  EXPECT_EQ(Selection(0).hairColour, 9);
}

TEST_F(CharacterList, ShortEntriesLeaveTheirSlotLockedAndCutRecordsAreIgnored) {
  // Eight bytes: too short to be read. The count promises three pairs but
  // the record ends after two.
  Login(Record(3, {{"aria", Entry(kAria).substr(0, 8)}, {"brom", Entry(kBrom)}}));
  // The eight-byte entry leaves slot 0 locked and blank, yet the next pair is still read; the
  // missing third pair leaves slot 2 locked.
  EXPECT_EQ(Selection(0).selectionState, world::kEmptySelectionSlot);
  EXPECT_EQ(Selection(0).name, "");
  EXPECT_EQ(Selection(1).name, "Brom");
  EXPECT_EQ(Selection(2).selectionState, world::kEmptySelectionSlot);
}

TEST_F(CharacterList, ANineByteEntryEndsTheMessageAtItsMissingTenthByte) {
  Login(Record(3, {{"aria", Entry(kAria)}, {"brom", Entry(kBrom).substr(0, 9)},
                   {"cato", Entry(kAria)}}));
  // The first character is whole; the second is half set and selectable;
  // nothing after the cut is read.
  EXPECT_EQ(Selection(0).equipment[world::kEquipmentWeapon], 505);
  // The nine bytes hold the number and the looks up to skin, so skin is 3 while marker and boots
  // stay 0 and compose stays false.
  const world::Player brom = Selection(1);
  EXPECT_EQ(brom.selectionState, 0);
  EXPECT_EQ(brom.name, "Brom");
  EXPECT_EQ(brom.skin, 3);
  EXPECT_EQ(brom.markerLevel, 0);
  EXPECT_EQ(brom.equipment[world::kEquipmentBoots], 0);
  EXPECT_FALSE(brom.compose);
  EXPECT_EQ(Selection(2).selectionState, world::kEmptySelectionSlot);
  EXPECT_EQ(Selection(2).name, "");
  // The login itself went through before the list was read.
  EXPECT_EQ(hub.GetSubState(), 5);
}

TEST_F(CharacterList, MoreCharactersThanSlotsChangeOnlyTheThree) {
  Login(Record(5, {{"a1", Entry(kAria)}, {"a2", Entry(kAria)}, {"a3", Entry(kAria)},
                   {"a4", Entry(kBrom)}, {"a5", Entry(kBrom)}}));
  // Five pairs: the first three fill the slots and the rest add no characters.
  EXPECT_EQ(players.Count(), 3);
  EXPECT_EQ(Selection(2).name, "A3");
}

TEST_F(CharacterList, EntriesAfterTheThirdNeverReachThePreviewCharacter) {
  // A preview character at kTemplateId, checked below to be unchanged after nine entries.
  players.AddTemplate(0, 0);
  const world::Player before = players.GetById(world::Players::kTemplateId);
  const std::string nine =
      Record(9, {{"a1", Entry(kAria)}, {"a2", Entry(kAria)}, {"a3", Entry(kAria)},
                 {"a4", Entry(kBrom)}, {"a5", Entry(kBrom)}, {"a6", Entry(kBrom)},
                 {"a7", Entry(kBrom)}, {"a8", Entry(kBrom)}, {"a9", Entry(kBrom)}});
  Dispatch(kCharacter, 3, Num(6, 2) + nine);
  EXPECT_EQ(Selection(2).name, "A3");
  const world::Player preview = players.GetById(world::Players::kTemplateId);
  EXPECT_EQ(preview.name, before.name);
  EXPECT_EQ(preview.characterNumber, before.characterNumber);
  EXPECT_EQ(preview.selectionState, before.selectionState);
  EXPECT_EQ(preview.hairStyle, before.hairStyle);
  EXPECT_EQ(preview.equipment, before.equipment);
  // Three slots plus the preview.
  EXPECT_EQ(players.Count(), 4);
}

TEST_F(CharacterList, LoginClearsTheListAndAddsTheSelectionCharacters) {
  world::CharacterEntry stranger;
  stranger.id = 12;
  // A listed character that the login must clear.
  players.Add(stranger);
  Login(Record(1, {{"aria", Entry(kAria)}}));
  EXPECT_FALSE(players.Exists(12));
  EXPECT_EQ(players.Count(), 3);
  EXPECT_EQ(Selection(0).name, "Aria");
}

TEST_F(CharacterList, ALoginWhoseServerDidNotProveItselfChangesNothing) {
  // Refused: nothing is logged, the sub-state stays at 4 instead of the 5 a successful login
  // reaches, and slot 0 keeps its empty name.
  client.SetAnswerMatches(false);
  Login(Record(1, {{"aria", Entry(kAria)}}));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(hub.GetSubState(), 4);
  EXPECT_EQ(Selection(0).name, "");
}

TEST_F(CharacterList, CharacterRepliesFiveAndSixBringTheListToo) {
  Dispatch(kCharacter, 3, Num(5, 2) + Record(1, {{"aria", Entry(kAria)}}));
  EXPECT_EQ(Selection(0).name, "Aria");
  // Reply 6 overwrites the slots from the start, in record order.
  Dispatch(kCharacter, 3, Num(6, 2) + Record(2, {{"brom", Entry(kBrom)}, {"aria", Entry(kAria)}}));
  EXPECT_EQ(Selection(0).name, "Brom");
  EXPECT_EQ(Selection(1).name, "Aria");
}

TEST_F(CharacterList, DeletionNamesTheCharacterByItsServerNumber) {
  Login(Record(2, {{"aria", Entry(kAria)}, {"brom", Entry(kBrom)}}));
  log.clear();
  // Action 8: the two-byte lead value, kept as sessionId, then the four-byte number 70002, which
  // picks Brom by characterNumber.
  Dispatch(kCharacter, 8, Num(44, 2) + Num(70002, 4));
  EXPECT_EQ(log.back(), "message 3 'T30' 'Character 'Brom' M30'");
  EXPECT_EQ(client.sessionId, 44);
}

TEST_F(CharacterList, ThePromptOpensWithOnePreviewCharacterAndTheStoredNameLength) {
  // A theme read from a path that does not exist, used only for the edit colour the prompt sets.
  const themes::FileThemes theme("/nonexistent/quarvel-themes/", 0, 0);
  services.theme = &theme;
  hub.SetNameLengthLimit(14);
  // Replies 12 then 13: the session id ends at 13 and there is still one preview character, so
  // Count is 4.
  Dispatch(kCharacter, 3, Num(12, 2));
  Dispatch(kCharacter, 3, Num(13, 2));
  EXPECT_EQ(client.sessionId, 13);
  EXPECT_EQ(players.Count(), 4);
  const world::Player preview = players.GetById(world::Players::kTemplateId);
  // The preview stands at 485,144, and the log records the stored limit of 14 and the theme's
  // PopupEdits colour.
  EXPECT_EQ(preview.x, 485);
  EXPECT_EQ(preview.y, 144);
  EXPECT_NE(std::find(log.begin(), log.end(), "max 12 14"), log.end());
  const std::string colour =
      "colour 12 " + std::to_string(theme.GetColor(themes::ThemeColorSlot::PopupEdits));
  EXPECT_NE(std::find(log.begin(), log.end(), colour), log.end());
}

TEST_F(CharacterList, TheCreationAnswersTakeThePreviewCharacterAway) {
  Dispatch(kCharacter, 3, Num(12, 2));
  ASSERT_TRUE(players.Exists(world::Players::kTemplateId));
  // Reply 2 removes the preview character that reply 12 added.
  Dispatch(kCharacter, 3, Num(2, 2));
  EXPECT_FALSE(players.Exists(world::Players::kTemplateId));
}

}  // namespace
}  // namespace dispatch::test
