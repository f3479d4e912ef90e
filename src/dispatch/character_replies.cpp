/*
 * Fills the character-selection screen from server replies: the account's character list, a
 * deletion confirm box, and the answers to a create request. The list is read through the
 * connection client's token reader, which keeps its read position between BeginRead and each
 * ReadToken; each entry is written into one of the three selection characters held by the players
 * store. The create answers go through two helpers that build a ReplySteps on the same services.
 * One refuses a name and keeps the prompt open, the other closes the prompt. A third helper opens
 * a new create prompt. Each service pointer is checked before use, so a missing service skips only
 * its own part of a step.
 */
#include "dispatch/character_replies.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/animation_controller.h"
#include "dispatch/reply_steps.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "themes/file_themes.h"
#include "world/players.h"

namespace dispatch {

namespace {

// Edit box id of the name field; the same id is used when the box is added, emptied after a
// refusal and focused.
constexpr std::int32_t kNameBox = 12;
// A selection character's id is this base plus its slot number 1 to 3, e.g. the second entry fills
// id 999992.
constexpr std::int32_t kSelectionIdBase = 999990;
// Lock value every selection id gets before the list is read; only an entry that is read sets its
// id back to 0.
constexpr std::int32_t kLocked = 2;
constexpr std::int32_t kCreatePrompt = 2;
constexpr std::int32_t kCharacterListSound = 6;
// An entry needs its look bytes; shorter ones leave the slot as it was.
constexpr std::size_t kShortestEntry = 9;

// A refused name keeps the prompt open: typing stops, the paired text is shown, and the name box
// is emptied and refocused for another try.
void RefuseCreation(const DispatchServices& services, std::int32_t pair) {
  ReplySteps steps(services);
  steps.TypingOff();
  steps.ShowPaired(1, pair);
  if (services.menu) services.menu->SetCreateConfirm(true);
  steps.EmptyBox(kNameBox);
  steps.FocusBox(kNameBox);
}

// Every box and the preview template are removed before the prompt closes, and the paired text is
// shown last.
void CloseCreation(const DispatchServices& services, std::int32_t pair) {
  ReplySteps steps(services);
  steps.RemoveAllBoxes();
  if (services.players) services.players->RemoveTemplate();
  if (services.menu) services.menu->ClosePrompt();
  steps.TypingOff();
  steps.ShowPaired(1, pair);
}

// In a create answer the list starts at byte 3; a message of fewer than 3 bytes carries none, and
// the list on screen is left as it was.
void ReadListAfter(const DispatchServices& services, const MessageFields& fields) {
  if (fields.Size() >= 3) CharacterReplies::ReadCharacterList(services, fields.From(3));
}

// The session id is set and the template placed first. The boxes are then rebuilt, because the
// name box must exist before it is focused and typing is turned on. The prompt opens last.
void OpenCreatePrompt(const DispatchServices& services, std::int32_t sessionId) {
  if (services.graphics) services.graphics->LoadMenuBox120();
  if (services.client) services.client->SetSessionId(sessionId);
  // Without a menu the prompt position is 0,0, so the positions below are the bare offsets, e.g.
  // the template lands at 385,94.
  const platform::Point prompt = services.menu ? services.menu->PromptPosition() : platform::Point{};
  if (services.players) {
    services.players->AddTemplate(0, 0);
    services.players->SetTemplatePosition(prompt.x + 385, prompt.y + 94);
  }
  ReplySteps steps(services);
  steps.RemoveAllBoxes();
  if (EditsService* edits = services.edits) {
    edits->Add(kNameBox, 2, prompt.x + 113, prompt.y + 38, 132, 20);
    if (services.theme)
      edits->SetColor(kNameBox, services.theme->GetColor(themes::ThemeColorSlot::PopupEdits));
    edits->SetFilter(kNameBox, 5);
    edits->SetCaseRule(kNameBox, 5);
    edits->SetAllowSpace(kNameBox, false);
    edits->SetOptionByte(kNameBox, 0);
    edits->SetDrawBackground(kNameBox, false);
    // Without a hub the name is limited to 12 characters.
    edits->SetMaxLength(kNameBox, services.hub ? services.hub->NameLengthLimit() : 12);
  }
  steps.FocusBox(kNameBox);
  if (services.menu) services.menu->SetCreateConfirm(true);
  steps.TypingOn();
  if (services.menu) services.menu->OpenPrompt(kCreatePrompt);
}

}  // namespace

// Every selection id is locked first, so a slot with a missing or short entry stays locked.
void CharacterReplies::ReadCharacterList(const DispatchServices& services,
                                         std::string_view record) {
  world::Players* players = services.players;
  if (players)
    for (const std::int32_t id : world::Players::kSelectionIds) players->SetSelectLock(id, kLocked);
  const MessageFields list(record);
  // The menu has three slots; the ids after them belong to other records
  // (the ninth would be the preview character), so later entries are skipped.
  const std::int32_t count = std::min<std::int32_t>(
      list.ByteNumber(1), static_cast<std::int32_t>(world::Players::kSelectionIds.size()));
  // Without a client nothing is read, but the locks set above remain.
  if (!services.client) return;
  ConnectionService& client = *services.client;
  client.BeginRead(record, protocol::TokenReader::kFieldDelimiter);
  // Skips the first token, which holds the count byte already read through MessageFields.
  client.ReadToken();
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::string name = client.ReadToken();
    const std::string entryText = client.ReadToken();
    // A short entry has still used up its two tokens, so the next name and entry pair stays
    // aligned.
    if (entryText.size() < kShortestEntry || !players) continue;
    const MessageFields entry(entryText);
    const std::int32_t id = kSelectionIdBase + i;
    players->SetSelectLock(id, 0);
    players->SetName(id, protocol::TextServices::Capitalize(name));
    players->SetCharacterId(id, entry.Number(1, 4));
    // Bytes 5 to 10 are taken as single bytes: an entry of exactly 9 bytes
    // ends the message at byte 10, with this character half set.
    players->SetListValue(id, entry.ByteNumber(5));
    players->SetGender(id, entry.ByteNumber(6));
    players->SetHairStyle(id, entry.ByteNumber(7));
    players->SetHairColour(id, entry.ByteNumber(8));
    players->SetSkin(id, entry.ByteNumber(9));
    players->SetMarkerLevel(id, entry.ByteNumber(10));
    players->SetBootsGraphic(id, entry.Number(11, 2));
    players->SetArmourGraphic(id, entry.Number(13, 2));
    players->SetHatGraphic(id, entry.Number(15, 2));
    players->SetShieldGraphic(id, entry.Number(17, 2));
    players->SetWeaponGraphic(id, entry.Number(19, 2));
    players->ResetSpriteState(id);
  }
}

// The session id comes from bytes 1 to 2 and the character number from a 4-byte number at byte 3.
// The number is stored on the menu as the character awaiting deletion. The confirm text quotes the
// name found under that character id, which is empty without a players store.
void CharacterReplies::Character8(const DispatchServices& services, const Message& message) {
  const MessageFields& fields = message.fields;
  if (fields.Size() < 4) return;
  const std::int32_t characterNumber = fields.Number(3, 4);
  if (services.client) services.client->SetSessionId(fields.Number(1, 2));
  if (services.menu) {
    services.menu->ClosePrompt();
    services.menu->SetCharacterAwaitingDeletion(characterNumber);
  }
  ReplySteps steps(services);
  steps.TypingOff();
  const std::string name =
      services.players ? services.players->GetNameByCharacterId(characterNumber) : std::string();
  steps.Show(3, steps.PairedText(30, false),
             "Character '" + name + "' " + steps.PairedText(30, true));
}

// Codes 1 and 4 refuse the name, with paired texts 31 and 33. Codes 2 and 3 close the prompt with
// text 32. Code 5 closes with text 34 and rereads the list. Code 6 only plays the list sound and
// rereads it. Codes up to 9 otherwise do nothing. A code of 10 or more is taken as the new session
// id, e.g. code 12 opens the prompt with session id 12.
void CharacterReplies::Character3(const DispatchServices& services, const Message& message) {
  const std::int32_t code = message.fields.Number(1, 2);
  switch (code) {
    case 1:
      RefuseCreation(services, 31);
      return;
    case 2:
    case 3:
      CloseCreation(services, 32);
      return;
    case 4:
      RefuseCreation(services, 33);
      return;
    case 5:
      CloseCreation(services, 34);
      ReadListAfter(services, message.fields);
      return;
    case 6:
      ReplySteps(services).PlayEffect(kCharacterListSound);
      ReadListAfter(services, message.fields);
      return;
    default:
      if (code < 10) return;
      // A failure while the prompt opens keeps the steps already done and
      // ends only the opening.
      try {
        OpenCreatePrompt(services, code);
      } catch (const std::exception&) {
      }
      return;
  }
}

}  // namespace dispatch
