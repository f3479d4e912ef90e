/*
 * Turns each client request into an ordered field list and hands it to the request sink through
 * Send, together with its family and action. Every field's width is the one that request uses on
 * the wire; changing a width shifts every later field. Some requests read shared state at the
 * moment of sending: the session id from the sink, the time of day from the clock, the machine's
 * name and volume serial, or the throttle's action stamp. The throttle is committed before its
 * stamp is read. A large gold drop can be held back entirely by the drop warning.
 */
#include "protocol/packet_operator.h"

#include <string>

#include "core/sound_service.h"
#include "core/string_container.h"
#include "core/ui_services.h"
#include "protocol/data_file_steps.h"
#include "protocol/gold_drop_confirmation.h"
#include "protocol/request_fields.h"
#include "protocol/text_services.h"

namespace protocol {

using F = PacketFamily;

// Stores the four collaborators it is given. Every request below goes out through the sink, and
// the others supply values that some requests carry.
PacketOperator::PacketOperator(RequestSink& sink, ActionThrottle& throttle,
                               const platform::Clock& clock,
                               const platform::MachineIdentity& machine)
    : sink_(sink), throttle_(throttle), clock_(clock), machine_(machine) {}

// The sink takes the action before the family, the reverse of this method's parameters. Swapping
// them here would send every request under the wrong family.
void PacketOperator::Send(PacketFamily family, PacketAction action, const RequestFields& fields) {
  sink_.Send(action, family, fields.View());
}

// This is the shared path for one-number requests. For example, SendFace8(3) sends a single field
// holding 3 at width 1.
void PacketOperator::SendNumber(PacketFamily family, PacketAction action, std::int32_t value,
                                int width) {
  RequestFields fields;
  fields.Number(value, width);
  Send(family, action, fields);
}

void PacketOperator::SendText(PacketFamily family, PacketAction action, std::string_view text) {
  RequestFields fields;
  fields.Text(text);
  Send(family, action, fields);
}

void PacketOperator::SendTextIfAny(PacketFamily family, PacketAction action,
                                   std::string_view text) {
  // A text that strips to nothing sends no request at all. SendText, by contrast, sends even a
  // blank text.
  if (RequestFields::StrippedLength(text) == 0) return;
  SendText(family, action, text);
}

void PacketOperator::SendTwoNumbers(PacketFamily family, PacketAction action, std::int32_t first,
                                    int firstWidth, std::int32_t second, int secondWidth) {
  RequestFields fields;
  // The first number comes before the second, each with its own width. Many requests below reuse
  // this to pass a fixed selector ahead of an id.
  fields.Number(first, firstWidth).Number(second, secondWidth);
  Send(family, action, fields);
}

void PacketOperator::SendNumberAndText(PacketFamily family, PacketAction action, std::int32_t value,
                                       int width, std::string_view text) {
  RequestFields fields;
  // No separator comes between the number and the text.
  fields.Number(value, width).Text(text);
  Send(family, action, fields);
}

// --- Connection, Account, Character, Login, Welcome --------------------------

void PacketOperator::SendConnection240() {
  SendText(F::Connection, 240, "k");
}

void PacketOperator::SendAccount1(std::string_view accountName) {
  SendTextIfAny(F::Account, 1, accountName);
}

void PacketOperator::SendAccount2(const std::string& first, const std::string& second) {
  const std::int32_t session = sink_.GetSessionId();
  // With a session id of 0 the request is dropped silently. The Character, Inn and Quest requests
  // that carry the session id send it without this check.
  if (session == 0) return;
  RequestFields fields;
  fields.Number(session, 2).Separator().Text(first).Separator().Text(second);
  Send(F::Account, 2, fields);
}

void PacketOperator::SendAccount5(std::string_view first, std::string_view second,
                                  std::string_view third) {
  RequestFields fields;
  // Each of the three texts is closed by a separator, the last one included. Login5 is built the
  // same way.
  fields.Text(first).Separator().Text(second).Separator().Text(third).Separator();
  Send(F::Account, 5, fields);
}

void PacketOperator::SendAccount6(const std::array<std::string, 5>& accountTexts,
                                  std::string_view code) {
  const std::int32_t session = sink_.GetSessionId();
  if (session == 0) return;
  RequestFields fields;
  fields.Number(session, 2);
  // After the session number come five separator-and-text pairs, one for each account text, in
  // array order.
  for (const std::string& text : accountTexts) fields.Separator().Text(text);
  // The computer name and the volume serial are cut to their limits before sending. The serial
  // travels as its decimal digits from std::to_string.
  const std::string computerName = machine_.ComputerName().substr(0, kComputerNameMaxLength);
  const std::string machineId =
      std::to_string(machine_.VolumeSerial()).substr(0, kMachineIdMaxLength);
  fields.Separator().Text(computerName).Separator().Text(machineId).Separator();
  // The code, with its own closing separator, is added only when its stripped length is exactly
  // kAccountCodeLength. Any other code is left out, and the request still goes.
  if (RequestFields::StrippedLength(code) == kAccountCodeLength) fields.Text(code).Separator();
  Send(F::Account, 6, fields);
}

void PacketOperator::SendAccount6Basic(const std::array<std::string, 5>& accountTexts) {
  // This is the same request with an empty code.
  SendAccount6(accountTexts, {});
}

void PacketOperator::SendCharacter1() {
  RequestFields fields;
  // The field list is the fixed text "NEW" followed by a separator.
  fields.Text("NEW").Separator();
  Send(F::Character, 1, fields);
}

void PacketOperator::SendCharacter4(std::int32_t characterId) {
  // The session id goes out as it stands, even 0, ahead of the character id; both use width 2.
  SendTwoNumbers(F::Character, 4, sink_.GetSessionId(), 2, characterId, 2);
}

void PacketOperator::SendCharacter6(std::int32_t look1, std::int32_t look2, std::int32_t look3,
                                    std::int32_t look4, std::string_view name) {
  RequestFields fields;
  fields.Number(sink_.GetSessionId(), 2);
  // The four appearance numbers follow the session id, each at width 2. The name then stands
  // between separators.
  fields.Number(look1, 2).Number(look2, 2).Number(look3, 2).Number(look4, 2);
  fields.Separator().Text(name).Separator();
  Send(F::Character, 6, fields);
}

void PacketOperator::SendCharacter9(std::int32_t characterId) {
  // Here the character id travels alone at width 4, unlike the width 2 used in Character4.
  SendNumber(F::Character, 9, characterId, 4);
}

void PacketOperator::SendLogin1(std::string_view accountName, std::string_view password) {
  RequestFields fields;
  // The account name and the password are each closed by a separator.
  fields.Text(accountName).Separator().Text(password).Separator();
  Send(F::Login, 1, fields);
}

void PacketOperator::SendLogin2(std::string_view code) {
  SendText(F::Login, 2, code);
}

void PacketOperator::SendLogin5(std::string_view first, std::string_view second,
                                std::string_view third) {
  RequestFields fields;
  fields.Text(first).Separator().Text(second).Separator().Text(third).Separator();
  Send(F::Login, 5, fields);
}

void PacketOperator::SendLogin6(std::string_view text) {
  SendText(F::Login, 6, text);
}

void PacketOperator::SendWelcome1(std::int32_t characterId) {
  // The character id uses width 4 here as well.
  SendNumber(F::Welcome, 1, characterId, 4);
}

void PacketOperator::RequestDataFilesOrEnter(DataFileSteps& steps) {
  // At most one file is requested per call. The first busy reason from kFirstReason to kLastReason
  // wins: its request goes out, FileRequested is called, and the method returns.
  for (int reason = DataFileSteps::kFirstReason; reason <= DataFileSteps::kLastReason; ++reason) {
    if (!steps.BusyReason(reason)) continue;
    RequestFields fields;
    // Every file request starts with the reason (width 1) and the session id (width 2). The map
    // reason adds the current map id (width 2); any other reason adds its next piece number (width
    // 1).
    fields.Number(reason, 1).Number(steps.SessionId(), 2);
    if (reason == DataFileSteps::kMap)
      fields.Number(steps.CurrentMapId(), 2);
    else
      fields.Number(steps.NextPiece(reason), 1);
    Send(F::Welcome, 5, fields);
    steps.FileRequested();
    return;
  }
  // The enter request is sent only when no reason is busy and LoadTables returns true. A false
  // result sends nothing this call.
  if (!steps.LoadTables()) return;
  // The session id goes in three bytes here, unlike in the file requests.
  SendTwoNumbers(F::Welcome, 15, steps.SessionId(), 3, steps.EnterId(), 4);
}

// --- Walk, Face, Chair, Emote, Attack, Spell ----------------------------------

void PacketOperator::SendWalk(PacketAction action, std::int32_t direction, std::int32_t x,
                              std::int32_t y) {
  // The stamp sent is the one the throttle has just accepted.
  throttle_.CommitAction();
  RequestFields fields;
  // Field order is direction (1), action stamp (3), x (1), y (1). The stamp must be read after
  // CommitAction, above, for it to be the new one.
  fields.Number(direction, 1).Number(throttle_.LastActionStamp(), 3).Number(x, 1).Number(y, 1);
  Send(F::Walk, action, fields);
}

// The three walk requests differ only in the action byte: 8, 16 or 17.
void PacketOperator::SendWalk8(std::int32_t direction, std::int32_t x, std::int32_t y) {
  SendWalk(8, direction, x, y);
}

void PacketOperator::SendWalk16(std::int32_t direction, std::int32_t x, std::int32_t y) {
  SendWalk(16, direction, x, y);
}

void PacketOperator::SendWalk17(std::int32_t direction, std::int32_t x, std::int32_t y) {
  SendWalk(17, direction, x, y);
}

void PacketOperator::SendFace8(std::int32_t direction) {
  SendNumber(F::Face, 8, direction, 1);
}

void PacketOperator::SendChair1(std::int32_t x, std::int32_t y) {
  RequestFields fields;
  // A leading 1 comes before the cell. SendChair1_2 sends the number 2 alone under the same
  // action.
  fields.Number(1, 1).Number(x, 1).Number(y, 1);
  Send(F::Chair, 1, fields);
}

void PacketOperator::SendChair1_2() {
  SendNumber(F::Chair, 1, 2, 1);
}

void PacketOperator::SendEmote21(std::int32_t emote) {
  SendNumber(F::Emote, 21, emote, 1);
}

void PacketOperator::SendAttack10(std::int32_t direction) {
  // Commit comes first so that the stamp read in the same statement is the one just accepted.
  throttle_.CommitAction();
  SendTwoNumbers(F::Attack, 10, direction, 1, throttle_.LastActionStamp(), 3);
}

void PacketOperator::SendSpell1(std::int32_t spellId) {
  // The clock is read before the throttle is committed. Only the time of day goes out here, not
  // the throttle's stamp.
  const std::int32_t time = clock_.CentisecondsOfDay();
  throttle_.CommitAction();
  SendTwoNumbers(F::Spell, 1, spellId, 2, time, 3);
}

void PacketOperator::SendSpell30(std::int32_t targetKind, std::int32_t targetId) {
  // This request reads the time but commits nothing to the throttle; Spell33 does the same.
  const std::int32_t time = clock_.CentisecondsOfDay();
  RequestFields fields;
  fields.Number(targetKind, 1).Number(targetId, 2).Number(time, 3);
  Send(F::Spell, 30, fields);
}

void PacketOperator::SendSpellCast(std::int32_t kind, std::int32_t spellId, std::int32_t target) {
  const std::int32_t time = clock_.CentisecondsOfDay();
  throttle_.CommitAction();
  RequestFields fields;
  // Field order is kind, stamp, target, spell id, time. The target comes before the spell, even
  // though callers pass the spell first.
  fields.Number(kind, 1).Number(throttle_.LastActionStamp(), 3);
  fields.Number(target, 2).Number(spellId, 2).Number(time, 3);
  Send(F::Spell, 31, fields);
}

void PacketOperator::SendSpell31(std::int32_t spellId, std::int32_t playerId) {
  // Kind 1 goes with a player id; SendSpell31_2 uses kind 2 with an NPC index.
  SendSpellCast(1, spellId, playerId);
}

void PacketOperator::SendSpell31_2(std::int32_t spellId, std::int32_t npcIndex) {
  SendSpellCast(2, spellId, npcIndex);
}

void PacketOperator::SendSpell33(std::int32_t spellId) {
  SendTwoNumbers(F::Spell, 33, spellId, 2, clock_.CentisecondsOfDay(), 3);
}

// --- Shop, Item, StatSkill, Toggle --------------------------------------------

void PacketOperator::SendShop6(std::int32_t itemId, std::int32_t shopNumber) {
  // The item id uses width 2 and the shop number width 4. Shop11 and Shop12 add an amount of width
  // 4 between them.
  SendTwoNumbers(F::Shop, 6, itemId, 2, shopNumber, 4);
}

void PacketOperator::SendShop11(std::int32_t itemId, std::int32_t amount, std::int32_t shopNumber) {
  RequestFields fields;
  fields.Number(itemId, 2).Number(amount, 4).Number(shopNumber, 4);
  // Shop11 and Shop12 share this layout and differ only in the action byte.
  Send(F::Shop, 11, fields);
}

void PacketOperator::SendShop12(std::int32_t itemId, std::int32_t amount, std::int32_t shopNumber) {
  RequestFields fields;
  fields.Number(itemId, 2).Number(amount, 4).Number(shopNumber, 4);
  Send(F::Shop, 12, fields);
}

void PacketOperator::SendShop13(std::int32_t npcIndex) {
  SendNumber(F::Shop, 13, npcIndex, 2);
}

void PacketOperator::SendItem10(std::int32_t itemId) {
  SendNumber(F::Item, 10, itemId, 2);
}

void PacketOperator::SendItem21(std::int32_t itemId, std::string_view text) {
  // A blank text sends nothing. Otherwise the item id and the text are split by one separator.
  if (RequestFields::StrippedLength(text) == 0) return;
  RequestFields fields;
  fields.Number(itemId, 2).Separator().Text(text);
  Send(F::Item, 21, fields);
}

bool PacketOperator::HoldLargeGoldDrop(std::int32_t itemId, std::int32_t amount) {
  GoldDropConfirmation* confirmation = dropWarning_.confirmation;
  // Only the gold item can be held, and only while a confirmation object is attached and switched
  // on. In any other case the drop goes ahead.
  if (itemId != kGoldItemId || !confirmation || !confirmation->IsDropConfirmationOn()) return false;
  // The threshold is 1000 per step plus 1000, computed in 64 bits so that a large step cannot
  // overflow. With step 4 the threshold is 5000, so an amount of 5000 is held and 4999 is sent.
  const std::int64_t threshold =
      std::int64_t{1000} * confirmation->GoldDropConfirmationStep() + 1000;
  if (amount < threshold) return false;
  // The sound and the message each need their own services set. Either can be missing without
  // stopping the hold.
  if (dropWarning_.sfx) dropWarning_.sfx->PlayEffectFull(kDropWarningSound);
  if (dropWarning_.game && dropWarning_.texts)
    dropWarning_.game->ShowMessage(1, 0,
                                   dropWarning_.texts->GetPairedText(kDropWarningTextPair, false),
                                   dropWarning_.texts->GetPairedText(kDropWarningTextPair, true));
  // The confirmation is cleared before returning true, and the caller then sends nothing for this
  // drop.
  confirmation->ClearDropConfirmation();
  return true;
}

void PacketOperator::SendItem24(std::int32_t itemId, std::int32_t amount, std::int32_t x,
                                std::int32_t y) {
  // A held gold drop ends the request here, with nothing sent.
  if (HoldLargeGoldDrop(itemId, amount)) return;
  RequestFields fields;
  // The item id uses width 2 and the amount width 3; the target cell follows.
  fields.Number(itemId, 2).Number(amount, 3);
  // Without a target cell (x or y negative) two separators stand in its place.
  if (x < 0 || y < 0)
    fields.Separator().Separator();
  else
    fields.Number(x, 1).Number(y, 1);
  Send(F::Item, 24, fields);
}

void PacketOperator::SendItem25(std::int32_t itemId, std::int32_t amount) {
  // Item25 takes the same item and amount widths as Item24 but carries no target cell.
  SendTwoNumbers(F::Item, 25, itemId, 2, amount, 3);
}

void PacketOperator::SendItem27(std::int32_t mapUid) {
  SendNumber(F::Item, 27, mapUid, 2);
}

void PacketOperator::SendStatSkill4(std::int32_t masterNumber, std::int32_t skillId) {
  // StatSkill4 and StatSkill9 share this layout: a master number of width 4, then a skill id of
  // width 2.
  SendTwoNumbers(F::StatSkill, 4, masterNumber, 4, skillId, 2);
}

void PacketOperator::SendStatSkill7(std::int32_t stat) {
  // A selector of 1 comes before a stat. SendStatSkill7_2 uses the same action with 2 before a
  // skill id.
  SendTwoNumbers(F::StatSkill, 7, 1, 1, stat, 2);
}

void PacketOperator::SendStatSkill7_2(std::int32_t skillId) {
  SendTwoNumbers(F::StatSkill, 7, 2, 1, skillId, 2);
}

void PacketOperator::SendStatSkill9(std::int32_t masterNumber, std::int32_t skillId) {
  SendTwoNumbers(F::StatSkill, 9, masterNumber, 4, skillId, 2);
}

void PacketOperator::SendStatSkill13(std::int32_t npcIndex) {
  SendNumber(F::StatSkill, 13, npcIndex, 2);
}

void PacketOperator::SendStatSkill25(std::int32_t masterNumber) {
  SendNumber(F::StatSkill, 25, masterNumber, 4);
}

void PacketOperator::SendToggle4() {
  // Each toggle request is a fixed one-letter text: 4 and 14 send "n", 8 and 13 send "y".
  SendText(F::Toggle, 4, "n");
}
void PacketOperator::SendToggle8() {
  SendText(F::Toggle, 8, "y");
}
void PacketOperator::SendToggle13() {
  SendText(F::Toggle, 13, "y");
}
void PacketOperator::SendToggle14() {
  SendText(F::Toggle, 14, "n");
}

// --- Talk, Jukebox, PlayerLookup, Party, Refresh, Paperdoll --------------------

void PacketOperator::SendTalk1(std::string_view text) {
  // Talk1 and Talk21 skip blank text. Talk13, 15, 17 and 22 send whatever they are given, blank
  // included.
  SendTextIfAny(F::Talk, 1, text);
}
void PacketOperator::SendTalk13(std::string_view text) {
  SendText(F::Talk, 13, text);
}
void PacketOperator::SendTalk15(std::string_view text) {
  SendText(F::Talk, 15, text);
}
void PacketOperator::SendTalk17(std::string_view text) {
  SendText(F::Talk, 17, text);
}

void PacketOperator::SendTalk20(std::string_view recipient, std::string_view text) {
  RequestFields fields;
  // The recipient and the text are split by one separator, and nothing closes the text. Neither
  // part is checked for blanks.
  fields.Text(recipient).Separator().Text(text);
  Send(F::Talk, 20, fields);
}

void PacketOperator::SendTalk21(std::string_view text) {
  SendTextIfAny(F::Talk, 21, text);
}
void PacketOperator::SendTalk22(std::string_view text) {
  SendText(F::Talk, 22, text);
}

void PacketOperator::SendJukebox10(std::int32_t instrument, std::int32_t note) {
  // The instrument and the note are both width 1. Jukebox13 sends a cell with the same layout.
  SendTwoNumbers(F::Jukebox, 10, instrument, 1, note, 1);
}

void PacketOperator::SendJukebox13(std::int32_t x, std::int32_t y) {
  SendTwoNumbers(F::Jukebox, 13, x, 1, y, 1);
}

void PacketOperator::SendJukebox15(std::int32_t first, std::int32_t second, std::int32_t song) {
  RequestFields fields;
  // Two numbers of width 1 are followed by the song number at width 2.
  fields.Number(first, 1).Number(second, 1).Number(song, 2);
  Send(F::Jukebox, 15, fields);
}

void PacketOperator::SendPlayerLookup1() {
  RequestFields fields;
  // The whole field list is a single separator. PlayerLookup18 and Refresh1 send the same.
  fields.Separator();
  Send(F::PlayerLookup, 1, fields);
}

void PacketOperator::SendPlayerLookup2(std::string_view name) {
  SendTextIfAny(F::PlayerLookup, 2, name);
}

void PacketOperator::SendPlayerLookup18() {
  RequestFields fields;
  fields.Separator();
  Send(F::PlayerLookup, 18, fields);
}

void PacketOperator::SendParty1(std::int32_t playerId) {
  // Party1 and Party2 lead with selector 0, and their _2 variants with 1, before the player id.
  SendTwoNumbers(F::Party, 1, 0, 1, playerId, 2);
}

void PacketOperator::SendParty1_2(std::int32_t playerId) {
  SendTwoNumbers(F::Party, 1, 1, 1, playerId, 2);
}

void PacketOperator::SendParty2(std::int32_t playerId) {
  SendTwoNumbers(F::Party, 2, 0, 1, playerId, 2);
}

void PacketOperator::SendParty2_2(std::int32_t playerId) {
  SendTwoNumbers(F::Party, 2, 1, 1, playerId, 2);
}

void PacketOperator::SendRefresh1() {
  RequestFields fields;
  fields.Separator();
  Send(F::Refresh, 1, fields);
}

void PacketOperator::SendPaperdoll1(std::int32_t playerId) {
  SendNumber(F::Paperdoll, 1, playerId, 2);
}

void PacketOperator::SendPaperdoll4(std::int32_t itemId, std::int32_t subSlot) {
  // Paperdoll4 and Paperdoll7 share the layout of an item id at width 2 and a sub-slot at width 1.
  SendTwoNumbers(F::Paperdoll, 4, itemId, 2, subSlot, 1);
}

void PacketOperator::SendPaperdoll7(std::int32_t itemId, std::int32_t subSlot) {
  SendTwoNumbers(F::Paperdoll, 7, itemId, 2, subSlot, 1);
}

// --- Trade, Chest, Door, Command, Bank, Locker, Barber -------------------------

void PacketOperator::SendTrade1(std::int32_t playerId) {
  // Trade1 leads with the fixed number 138 and Trade2 with 0, each before the player id.
  SendTwoNumbers(F::Trade, 1, 138, 1, playerId, 2);
}

void PacketOperator::SendTrade2(std::int32_t playerId) {
  SendTwoNumbers(F::Trade, 2, 0, 1, playerId, 2);
}

void PacketOperator::SendTrade4(std::int32_t itemId) {
  SendNumber(F::Trade, 4, itemId, 2);
}
void PacketOperator::SendTrade5() {
  // Trade5 sends 1 and Trade5_2 sends 0 under the same action.
  SendNumber(F::Trade, 5, 1, 1);
}
void PacketOperator::SendTrade5_2() {
  SendNumber(F::Trade, 5, 0, 1);
}

void PacketOperator::SendTrade7(std::int32_t itemId, std::int32_t amount) {
  // The item id uses width 2 and the amount width 4, wider than the width-3 amounts of the item,
  // chest and locker requests.
  SendTwoNumbers(F::Trade, 7, itemId, 2, amount, 4);
}

void PacketOperator::SendTrade14() {
  SendNumber(F::Trade, 14, 0, 1);
}

void PacketOperator::SendChest7(std::int32_t x, std::int32_t y, std::int32_t itemId,
                                std::int32_t amount) {
  RequestFields fields;
  // Chest7 and Locker7 share this layout: cell, item id (2), amount (3). Their 9 variants drop the
  // amount.
  fields.Number(x, 1).Number(y, 1).Number(itemId, 2).Number(amount, 3);
  Send(F::Chest, 7, fields);
}

void PacketOperator::SendChest9(std::int32_t x, std::int32_t y, std::int32_t itemId) {
  RequestFields fields;
  fields.Number(x, 1).Number(y, 1).Number(itemId, 2);
  Send(F::Chest, 9, fields);
}

void PacketOperator::SendChest13(std::int32_t x, std::int32_t y) {
  SendTwoNumbers(F::Chest, 13, x, 1, y, 1);
}

void PacketOperator::SendDoor13(std::int32_t x, std::int32_t y) {
  SendTwoNumbers(F::Door, 13, x, 1, y, 1);
}

void PacketOperator::SendCommand240() {
  // The number 2 goes out at width 2.
  SendNumber(F::Command, 240, 2, 2);
}

void PacketOperator::SendBank7(std::int32_t amount, std::int32_t bankNumber) {
  // Bank7 and Bank9 share this layout: the amount at width 4, then the bank number at width 3.
  SendTwoNumbers(F::Bank, 7, amount, 4, bankNumber, 3);
}

void PacketOperator::SendBank9(std::int32_t amount, std::int32_t bankNumber) {
  SendTwoNumbers(F::Bank, 9, amount, 4, bankNumber, 3);
}

void PacketOperator::SendBank13(std::int32_t npcIndex) {
  SendNumber(F::Bank, 13, npcIndex, 2);
}

void PacketOperator::SendLocker7(std::int32_t x, std::int32_t y, std::int32_t itemId,
                                 std::int32_t amount) {
  RequestFields fields;
  fields.Number(x, 1).Number(y, 1).Number(itemId, 2).Number(amount, 3);
  Send(F::Locker, 7, fields);
}

void PacketOperator::SendLocker9(std::int32_t x, std::int32_t y, std::int32_t itemId) {
  RequestFields fields;
  fields.Number(x, 1).Number(y, 1).Number(itemId, 2);
  Send(F::Locker, 9, fields);
}

void PacketOperator::SendLocker11() {
  // The number 1 goes out alone at width 1.
  SendNumber(F::Locker, 11, 1, 1);
}

void PacketOperator::SendLocker13(std::int32_t x, std::int32_t y) {
  SendTwoNumbers(F::Locker, 13, x, 1, y, 1);
}

void PacketOperator::SendBarber11(std::int32_t first, std::int32_t second,
                                  std::int32_t barberNumber) {
  RequestFields fields;
  // Two numbers of width 1 are followed by the barber number at width 4.
  fields.Number(first, 1).Number(second, 1).Number(barberNumber, 4);
  Send(F::Barber, 11, fields);
}

void PacketOperator::SendBarber13(std::int32_t npcIndex) {
  SendNumber(F::Barber, 13, npcIndex, 2);
}

// --- Guild ----------------------------------------------------------------------

void PacketOperator::SendGuild1(std::int32_t guildNumber, std::string_view first,
                                std::string_view second) {
  RequestFields fields;
  // The guild number is followed by two separator-led texts and a closing separator. Guild8 is
  // identical apart from its action.
  fields.Number(guildNumber, 4).Separator().Text(first).Separator().Text(second).Separator();
  Send(F::Guild, 1, fields);
}

void PacketOperator::SendGuild2(std::int32_t number) {
  // The fixed number 20202 at width 4 comes before the given number.
  SendTwoNumbers(F::Guild, 2, 20202, 4, number, 2);
}

void PacketOperator::SendGuild4(std::int32_t guildNumber, std::string_view text) {
  SendNumberAndText(F::Guild, 4, guildNumber, 4, text);
}

void PacketOperator::SendGuild5(std::int32_t guildNumber,
                                const std::array<std::string, 9>& formTexts) {
  RequestFields fields;
  // Sub-kind 2 comes first, then the nine form texts in order, each closed by a separator.
  // SendGuild5_2 sends sub-kind 1 and a single text with no separator.
  fields.Number(guildNumber, 4).Number(2, 2);
  for (const std::string& text : formTexts) fields.Text(text).Separator();
  Send(F::Guild, 5, fields);
}

void PacketOperator::SendGuild5_2(std::int32_t guildNumber, std::string_view text) {
  RequestFields fields;
  fields.Number(guildNumber, 4).Number(1, 2).Text(text);
  Send(F::Guild, 5, fields);
}

void PacketOperator::SendGuild6(std::int32_t guildNumber, std::string_view first,
                                std::string_view second, std::string_view third) {
  // Stripped first, so that a leading reserved byte cannot hide the letter.
  const std::string capitalized = TextServices::Capitalize(RequestFields::Stripped(second));
  RequestFields fields;
  // After the guild number come the three texts, each preceded by a separator, and a closing
  // separator after the third.
  fields.Number(guildNumber, 4).Separator().Text(first).Separator().Text(capitalized);
  fields.Separator().Text(third).Separator();
  Send(F::Guild, 6, fields);
}

void PacketOperator::SendGuild8(std::int32_t guildNumber, std::string_view first,
                                std::string_view second) {
  RequestFields fields;
  fields.Number(guildNumber, 4).Separator().Text(first).Separator().Text(second).Separator();
  Send(F::Guild, 8, fields);
}

void PacketOperator::SendGuild9(std::int32_t guildNumber, std::string_view text) {
  RequestFields fields;
  // Guild9 has three forms, told apart by the width-2 number after the guild number: 1 with a
  // text, 3 alone (Guild9_2) and 2 with a text (Guild9_3).
  fields.Number(guildNumber, 4).Number(1, 2).Text(text);
  Send(F::Guild, 9, fields);
}

void PacketOperator::SendGuild9_2(std::int32_t guildNumber) {
  SendTwoNumbers(F::Guild, 9, guildNumber, 4, 3, 2);
}

void PacketOperator::SendGuild9_3(std::int32_t guildNumber, std::string_view text) {
  RequestFields fields;
  fields.Number(guildNumber, 4).Number(2, 2).Text(text);
  Send(F::Guild, 9, fields);
}

void PacketOperator::SendGuild10(std::int32_t number) {
  SendNumber(F::Guild, 10, number, 2);
}

void PacketOperator::SendGuild11(std::int32_t guildNumber, std::int32_t amount) {
  // Both the guild number and the amount use width 4.
  SendTwoNumbers(F::Guild, 11, guildNumber, 4, amount, 4);
}

void PacketOperator::SendGuild13(std::int32_t npcIndex) {
  SendNumber(F::Guild, 13, npcIndex, 2);
}

void PacketOperator::SendGuild20(std::int32_t guildNumber, std::string_view text) {
  // Guild20, Guild21 and Guild28 send the guild number with the text directly after it.
  SendNumberAndText(F::Guild, 20, guildNumber, 4, text);
}

void PacketOperator::SendGuild21(std::int32_t guildNumber, std::string_view text) {
  SendNumberAndText(F::Guild, 21, guildNumber, 4, text);
}

void PacketOperator::SendGuild25(std::int32_t guildNumber) {
  SendNumber(F::Guild, 25, guildNumber, 4);
}

void PacketOperator::SendGuild28(std::int32_t guildNumber, std::string_view text) {
  SendNumberAndText(F::Guild, 28, guildNumber, 4, text);
}

void PacketOperator::SendGuild29(std::int32_t guildNumber, std::int32_t number,
                                 std::string_view text) {
  RequestFields fields;
  // The middle number is width 1, and the text follows with no separator.
  fields.Number(guildNumber, 4).Number(number, 1).Text(text);
  Send(F::Guild, 29, fields);
}

// --- Sit, Board, Priest, Law, Info ------------------------------------------------

void PacketOperator::SendSit1(std::int32_t x, std::int32_t y) {
  RequestFields fields;
  // This follows the same pattern as Chair1: a leading 1 with the cell. Sit1_2 sends 2 alone.
  fields.Number(1, 1).Number(x, 1).Number(y, 1);
  Send(F::Sit, 1, fields);
}

void PacketOperator::SendSit1_2() {
  SendNumber(F::Sit, 1, 2, 1);
}

void PacketOperator::SendBoard4(std::int32_t first, std::int32_t second) {
  // Board4 and Board9 send two width-2 numbers.
  SendTwoNumbers(F::Board, 4, first, 2, second, 2);
}

void PacketOperator::SendBoard6(std::int32_t board, std::string_view subject,
                                std::string_view text) {
  RequestFields fields;
  // The board number is followed by the subject and the text, each preceded by a separator, and a
  // closing separator.
  fields.Number(board, 2).Separator().Text(subject).Separator().Text(text).Separator();
  Send(F::Board, 6, fields);
}

void PacketOperator::SendBoard9(std::int32_t first, std::int32_t second) {
  SendTwoNumbers(F::Board, 9, first, 2, second, 2);
}

void PacketOperator::SendBoard13(std::int32_t board) {
  SendNumber(F::Board, 13, board, 2);
}

void PacketOperator::SendPriest1(std::int32_t priestNumber, std::string_view text) {
  RequestFields fields;
  // A separator comes between the priest number and the text.
  fields.Number(priestNumber, 4).Separator().Text(text);
  Send(F::Priest, 1, fields);
}

void PacketOperator::SendPriest2(std::int32_t priestNumber) {
  // The priest number travels at width 2 here but at width 4 in Priest1 and Priest10.
  SendNumber(F::Priest, 2, priestNumber, 2);
}

void PacketOperator::SendPriest10(std::int32_t priestNumber) {
  SendNumber(F::Priest, 10, priestNumber, 4);
}

void PacketOperator::SendPriest13(std::int32_t npcIndex) {
  SendNumber(F::Priest, 13, npcIndex, 2);
}

void PacketOperator::SendLaw1(std::int32_t lawNumber, std::string_view text) {
  RequestFields fields;
  // Law1 leads with selector 1 and Law1_2 with 2, ahead of the law number at width 4.
  fields.Number(1, 1).Number(lawNumber, 4).Separator().Text(text);
  Send(F::Law, 1, fields);
}

void PacketOperator::SendLaw1_2(std::int32_t lawNumber, std::string_view text) {
  RequestFields fields;
  fields.Number(2, 1).Number(lawNumber, 4).Separator().Text(text);
  Send(F::Law, 1, fields);
}

void PacketOperator::SendLaw13(std::int32_t npcIndex) {
  SendNumber(F::Law, 13, npcIndex, 2);
}

void PacketOperator::SendInfo9(std::int32_t itemId) {
  // Selector 1 goes with an item id; SendInfo9_2 uses 2 with an NPC id.
  SendTwoNumbers(F::Info, 9, 1, 1, itemId, 2);
}

void PacketOperator::SendInfo9_2(std::int32_t npcId) {
  SendTwoNumbers(F::Info, 9, 2, 1, npcId, 2);
}

void PacketOperator::SendInfo20(std::string_view text) {
  SendTextIfAny(F::Info, 20, text);
}

void PacketOperator::SendInfo21(std::string_view first, std::string_view second) {
  // Both texts must be non-blank, or nothing is sent.
  if (RequestFields::StrippedLength(first) == 0 || RequestFields::StrippedLength(second) == 0)
    return;
  RequestFields fields;
  fields.Text(first).Separator().Text(second);
  Send(F::Info, 21, fields);
}

// --- Inn, Quest, Book, Captcha ------------------------------------------------------

void PacketOperator::SendInn1(std::int32_t number) {
  // Inn1 and Inn2 put the session id first, unchecked, at width 2.
  SendTwoNumbers(F::Inn, 1, sink_.GetSessionId(), 2, number, 2);
}

void PacketOperator::SendInn2(std::int32_t innNumber) {
  SendTwoNumbers(F::Inn, 2, sink_.GetSessionId(), 2, innNumber, 2);
}

void PacketOperator::SendInn3(std::int32_t innNumber, std::string_view first,
                              std::string_view second, std::string_view third) {
  RequestFields fields;
  // Unlike the other Inn requests, a separator follows each of the two numbers, and the last text
  // has none.
  fields.Number(sink_.GetSessionId(), 2).Separator().Number(innNumber, 2).Separator();
  fields.Text(first).Separator().Text(second).Separator().Text(third);
  Send(F::Inn, 3, fields);
}

void PacketOperator::SendInn4(std::int32_t number) {
  SendNumber(F::Inn, 4, number, 2);
}
void PacketOperator::SendInn13(std::int32_t npcIndex) {
  SendNumber(F::Inn, 13, npcIndex, 2);
}

void PacketOperator::SendQuest2(std::int32_t first, std::int32_t second, std::int32_t third) {
  RequestFields fields;
  // The session id and three numbers come first, then the fixed pair 1, 0. Quest2_2 ends with 2
  // and the reply instead.
  fields.Number(sink_.GetSessionId(), 2).Number(first, 2).Number(second, 2).Number(third, 2);
  fields.Number(1, 1).Number(0, 1);
  Send(F::Quest, 2, fields);
}

void PacketOperator::SendQuest2_2(std::int32_t first, std::int32_t second, std::int32_t third,
                                  std::int32_t reply) {
  RequestFields fields;
  fields.Number(sink_.GetSessionId(), 2).Number(first, 2).Number(second, 2).Number(third, 2);
  fields.Number(2, 1).Number(reply, 1);
  Send(F::Quest, 2, fields);
}

void PacketOperator::SendQuest10(std::int32_t npcIndex, std::int32_t second) {
  SendTwoNumbers(F::Quest, 10, npcIndex, 2, second, 2);
}

void PacketOperator::SendQuest18() {
  // Quest18 sends 1 and Quest18_2 sends 2 under the same action.
  SendNumber(F::Quest, 18, 1, 1);
}
void PacketOperator::SendQuest18_2() {
  SendNumber(F::Quest, 18, 2, 1);
}

void PacketOperator::SendBook1(std::int32_t playerId) {
  SendNumber(F::Book, 1, playerId, 2);
}

void PacketOperator::SendCaptcha1(std::int32_t number) {
  // The number goes out alone at width 2.
  SendNumber(F::Captcha, 1, number, 2);
}

void PacketOperator::SendCaptcha3(std::string_view answer) {
  // The fixed number 2 at width 2 comes directly before the answer text.
  SendNumberAndText(F::Captcha, 3, 2, 2, answer);
}

}  // namespace protocol
