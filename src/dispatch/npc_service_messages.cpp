/*
 * Turns the priest, law office and inn server messages into message boxes, question popups, window
 * updates and changes of the own gold and values. Handlers read fixed-width numbers from the
 * fields and fetch language texts by number. Each service is checked before use, so a missing one
 * drops only its own part. Answer codes index fixed tables as code minus one, and codes outside a
 * table show nothing.
 */
#include "dispatch/npc_service_messages.h"

#include <array>
#include <string>

#include "core/sound_service.h"
#include "platform/setting_lines.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "ui/own_values_service.h"
#include "windows/inn_controller.h"
#include "windows/inventory_controller.h"
#include "windows/law_controller.h"
#include "windows/priest_controller.h"
#include "world/item_values.h"

namespace dispatch {

namespace {

// Item id of gold: the inventory amount SetGold writes and the item whose name GoldName fetches.
constexpr std::int32_t kGold = 1;
constexpr const char* kRestText = "zzzz ..";
// Language texts.
constexpr std::int32_t kAskPair = 112;
// A pair number yields a caption (first half) and a text (second half) through pairedText; the
// other numbers yield one text each through text.
constexpr std::int32_t kOfferPair = 114;
constexpr std::int32_t kOfferText = 320;
constexpr std::int32_t kNoGoldPair = 56;
constexpr std::int32_t kInnCaption = 385;
constexpr std::int32_t kAnswersFailedText = 396;
constexpr std::int32_t kAnswersText = 397;
constexpr std::int32_t kConfirmFailedText = 398;
constexpr std::int32_t kConfirmedText = 399;
constexpr std::int32_t kRestCaption = 400;
constexpr std::int32_t kPriceText = 402;

// A box of an answer code: its paired text, button type and purpose.
struct AnswerBox {
  std::int32_t pair;
  std::int32_t buttons;
  // Only code 6 differs from button type 1 and purpose 0.
  std::int32_t purpose;
};
// Priest answer codes 1 to 8.
constexpr std::array<AnswerBox, 8> kPriestAnswers = {{{110, 1, 0},
                                                      {111, 1, 0},
                                                      {114, 1, 0},
                                                      {113, 1, 0},
                                                      {115, 1, 0},
                                                      {116, 3, NpcServiceMessages::kSecondOfferPurpose},
                                                      {117, 1, 0},
                                                      {125, 1, 0}}};
// Law office answer codes 1 to 7; code 4 names the gold instead.
constexpr std::array<std::int32_t, 7> kLawAnswers = {119, 120, 121, kNoGoldPair, 122, 123, 124};
// Law code 3 also carries the new gold, 3 wide at field 3, which is written before its box opens.
constexpr std::int32_t kGoldAnswer = 3;
constexpr std::int32_t kNoGoldAnswer = 4;

// Without a pairedText hook both halves are empty and the box still opens, blank.
std::string Paired(const DispatchServices& s, std::int32_t n, bool second) {
  return s.pairedText ? s.pairedText(n, second) : "";
}
std::string Text(const DispatchServices& s, std::int32_t n) { return s.text ? s.text(n) : ""; }
std::string GoldName(const DispatchServices& s) {
  return s.itemMessages.items ? s.itemMessages.items->GetName(kGold) : "";
}

void Box(const DispatchServices& s, std::int32_t buttons, std::int32_t purpose,
         const std::string& caption, const std::string& text) {
  if (s.game) s.game->ShowMessage(buttons, purpose, caption, text);
}
// The box of a paired text; typing stays off while it is shown.
void PairedBox(const DispatchServices& s, std::int32_t buttons, std::int32_t purpose,
               std::int32_t pair) {
  Box(s, buttons, purpose, Paired(s, pair, false), Paired(s, pair, true));
}
void TypingOff(const DispatchServices& s) {
  if (s.edits) s.edits->SetInputEnabled(false);
}

// The gold the player holds now, in the inventory and on the status tab.
void SetGold(const DispatchServices& s, std::int32_t gold) {
  // Both the inventory and the status tab get the value and redraw; each is skipped when absent.
  if (windows::InventoryController* inventory = s.inventory) {
    inventory->SetAmount(kGold, gold);
    inventory->MarkChanged();
  }
  if (ui::OwnValuesService* own = s.itemMessages.own) {
    own->SetGold(gold);
    own->Invalidate();
  }
}

}  // namespace

// Code 3 picks kPriestAnswers[2]: pair 114, button type 1, purpose 0. Codes outside 1 to 8 return
// early and leave typing on.
void NpcServiceMessages::Priest3(const DispatchServices& s, const Message& m) {
  const std::int32_t code = m.fields.Number(1, 2);
  if (code < 1 || code > static_cast<std::int32_t>(kPriestAnswers.size())) return;
  const AnswerBox& box = kPriestAnswers[static_cast<std::size_t>(code - 1)];
  PairedBox(s, box.buttons, box.purpose, box.pair);
  TypingOff(s);
}

// The 4-wide priest number is stored first; without openQuestion no question shows.
void NpcServiceMessages::Priest13(const DispatchServices& s, const Message& m) {
  if (windows::PriestController* priest = s.npcServices.priest)
    priest->SetNpc(m.fields.Number(1, 4));
  if (s.npcServices.openQuestion)
    s.npcServices.openQuestion(3, kAskPurpose, Paired(s, kAskPair, false),
                               Paired(s, kAskPair, true));
}

// The priest number is 2 wide here; the capitalised name from field 3 runs straight into text
// kOfferText with no space.
void NpcServiceMessages::Priest1(const DispatchServices& s, const Message& m) {
  if (windows::PriestController* priest = s.npcServices.priest)
    priest->SetNpc(m.fields.Number(1, 2));
  const std::string name = protocol::TextServices::Capitalize(m.fields.From(3));
  Box(s, 3, kOfferPurpose, Paired(s, kOfferPair, false), name + Text(s, kOfferText));
  TypingOff(s);
}

// Code 4 reads kLawAnswers[3], which is kNoGoldPair, and appends a space and the lower-cased gold
// name to its second half.
void NpcServiceMessages::Law3(const DispatchServices& s, const Message& m) {
  const std::int32_t code = m.fields.Number(1, 2);
  if (code < 1 || code > static_cast<std::int32_t>(kLawAnswers.size())) return;
  if (code == kGoldAnswer) SetGold(s, m.fields.Number(3, 3));
  const std::int32_t pair = kLawAnswers[static_cast<std::size_t>(code - 1)];
  if (code == kNoGoldAnswer)
    Box(s, 1, 0, Paired(s, pair, false),
        Paired(s, pair, true) + " " + platform::LowerCaseAscii(GoldName(s)));
  else
    PairedBox(s, 1, 0, pair);
  TypingOff(s);
}

void NpcServiceMessages::Law13(const DispatchServices& s, const Message& m) {
  if (windows::LawController* law = s.npcServices.law) law->Open(m.fields.Number(1, 3));
}

void NpcServiceMessages::Inn1(const DispatchServices& s, const Message& m) {
  // Prices above what 31 bits hold are shown as the server sent them.
  const auto price = static_cast<std::uint32_t>(m.fields.Number(1, 4));
  // The text joins kPriceText and the price with no space, then a space and the gold name.
  Box(s, 3, kRestPurpose, Text(s, kRestCaption),
      Text(s, kPriceText) + std::to_string(price) + " " + GoldName(s));
}

// Gold, then HP, TP and SP set to the maxima, the sound, the inn closed and the centre text for 40
// steps, in that order. The values are filled only when both the own service and the maxima hook
// exist.
void NpcServiceMessages::Inn2(const DispatchServices& s, const Message& m) {
  SetGold(s, m.fields.HeldNumber(1, 4));
  if (ui::OwnValuesService* own = s.itemMessages.own; own && s.npcServices.maxima) {
    const std::array<std::int32_t, 3> maxima = s.npcServices.maxima();
    own->SetHP(maxima[0], false);
    own->SetTP(maxima[1], false);
    own->SetSP(maxima[2], false);
  }
  if (s.sfx) s.sfx->PlayEffectFull(kRestSound);
  if (windows::InnController* inn = s.npcServices.inn) inn->Close();
  if (s.npcServices.showCenterMessage) s.npcServices.showCenterMessage(kRestText, kRestSteps);
}

// Results other than 0 and 1 show nothing.
void NpcServiceMessages::Inn4(const DispatchServices& s, const Message& m) {
  const std::int32_t result = m.fields.Number(1, 1);
  if (result == 0)
    Box(s, 0, 0, Text(s, kInnCaption), Text(s, kConfirmFailedText));
  else if (result == 1)
    Box(s, 0, 0, Text(s, kInnCaption), Text(s, kConfirmedText));
}

// Results of 0 or below count as failure and also play kFailSound; a result of 2 shows "2 " before
// text 397.
void NpcServiceMessages::Inn3(const DispatchServices& s, const Message& m) {
  const std::int32_t result = m.fields.Number(1, 1);
  if (result <= 0) {
    Box(s, 0, 0, Text(s, kInnCaption), Text(s, kAnswersFailedText));
    if (s.sfx) s.sfx->PlayEffectFull(kFailSound);
  } else {
    Box(s, 0, 0, Text(s, kInnCaption), std::to_string(result) + " " + Text(s, kAnswersText));
  }
}

// The fields split at kFieldDelimiter into a head of numbers and kQuestionCount questions, which
// go to the inn by index. Without a client nothing opens.
void NpcServiceMessages::Inn13(const DispatchServices& s, const Message& m) {
  if (!s.client) return;
  ConnectionService& client = *s.client;
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::string head = client.ReadToken();
  const MessageFields first(head);
  windows::InnController* inn = s.npcServices.inn;
  for (std::int32_t n = 0; n < windows::InnController::kQuestionCount; ++n) {
    const std::string question = client.ReadToken();
    if (inn) inn->SetQuestion(n, question);
  }
  // The 2-wide session id from head field 5 is set before the inn opens.
  client.SetSessionId(first.Number(5, 2));
  if (inn) inn->Open(first.Number(1, 3), first.Number(4, 1));
}

}  // namespace dispatch
