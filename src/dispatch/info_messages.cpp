/*
 * Handles the Info family. Info2 reads fixed-width fields through Sections and adds lookup results
 * to the information window, but only while it is open on the page of the same kind. The other
 * handlers read delimited tokens from the connection, in order. Info3 adds help requests and
 * reports to the group tab. Info20 and Info18 open the window titled with a name and play time.
 * Info4 and Info5 fade a character out or in with a spell effect.
 */
#include "dispatch/info_messages.h"

#include <string>
#include <string_view>

#include "dispatch/packet_processor.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "windows/memo_controller.h"
#include "world/item_values.h"
#include "world/npc_values.h"
#include "world/players.h"

namespace dispatch {

namespace {

using windows::MemoController;

// Info 2's fields read front to back. A number past the end reads as 0 and
// a text as empty; every section stops at the end of the fields, whatever
// count it gave.
class Sections {
 public:
  // The reader keeps only a view, so the text it was given must outlive it.
  explicit Sections(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  // A number takes a fixed width of characters and decodes them with DecodeNumber.
  std::int32_t Number(std::size_t width) {
    const std::string_view field = Take(width);
    return PacketProcessor::DecodeNumber(field);
  }
  // A text field is a one-character length followed by that many characters. A negative length
  // reads as 0. For length 5, the next five characters are returned.
  std::string Text() { return std::string(Take(static_cast<std::size_t>(std::max(Number(1), 0)))); }

 private:
  // The substring's start is clamped to the end, so reading past the end yields an empty field
  // instead of throwing. The cursor still moves on by the full width, so AtEnd holds from then on.
  std::string_view Take(std::size_t width) {
    const std::string_view field = text_.substr(std::min(at_, text_.size()), width);
    at_ += width;
    return field;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// Minutes are split into hours and minutes: 125 gives "Name - 2h.5m.".
std::string Title(const std::string& name, std::int32_t minutes) {
  return protocol::TextServices::Capitalize(name) + " - " + std::to_string(minutes / 60) + "h." +
         std::to_string(minutes % 60) + "m.";
}

// Field layout: a drop count (1 character) with NPC (2) and rate (2) pairs, then three lists of
// count and texts, then spots (2) and chests (2). The head lambda adds one blank line, and only
// once, before the first non-empty section.
void ItemAnswer(const DispatchServices& s, MemoController& memo, Sections& f) {
  bool header = false;
  const auto head = [&memo, &header] {
    if (!header) memo.AddLine("", "");
    header = true;
  };
  std::int32_t count = f.Number(1);
  if (count > 0) head();
  for (std::int32_t i = 0; i < count && !f.AtEnd(); ++i) {
    const std::int32_t npc = f.Number(2);
    const std::int32_t rate = f.Number(2);
    // Id 0 would name the table's first NPC.
    const world::NpcValue* record = s.npcTable && npc >= 1 ? s.npcTable->GetAt(npc - 1) : nullptr;
    if (record) memo.AddLine("Drop " + PacketProcessor::PercentText(rate), record->name);
  }
  for (const char* label : {"Craftable ", "Sold By ", "Quest Reward "}) {
    count = f.Number(1);
    if (count > 0) head();
    for (std::int32_t i = 0; i < count && !f.AtEnd(); ++i) memo.AddLine(label, f.Text());
  }
  const std::int32_t spots = f.Number(2);
  const std::int32_t chests = f.Number(2);
  if (spots > 0 || chests > 0) head();
  if (spots > 0) memo.AddLine("Gatherable ", std::to_string(spots) + " spots");
  if (chests > 0) memo.AddLine("Chest-spawn ", std::to_string(chests) + " chests");
}

// Field layout: an item drop count (1 character) with item (2) and rate (2) pairs, then maps (2)
// and spots (2). Each of the two groups gets its own blank line when it has anything to show.
void NpcAnswer(const DispatchServices& s, MemoController& memo, Sections& f) {
  const std::int32_t count = f.Number(1);
  if (count > 0) memo.AddLine("", "");
  for (std::int32_t i = 0; i < count && !f.AtEnd(); ++i) {
    const std::int32_t item = f.Number(2);
    const std::int32_t rate = f.Number(2);
    memo.AddLine("Drop " + PacketProcessor::PercentText(rate),
                 s.itemMessages.items ? s.itemMessages.items->GetName(item) : std::string());
  }
  const std::int32_t maps = f.Number(2);
  const std::int32_t spots = f.Number(2);
  if (maps > 0 || spots > 0) memo.AddLine("", "");
  if (maps > 0) memo.AddLine("Spawn Maps ", std::to_string(maps) + " maps");
  if (spots > 0) memo.AddLine("Spawns ", std::to_string(spots) + " spots");
}

// The whole field text is decoded as one character id. An unknown id is ignored, while a known one
// gets both the fade and effect 24.
void Fade(const DispatchServices& s, const Message& m, bool out) {
  world::Players* players = s.players;
  const std::int32_t id = PacketProcessor::DecodeNumber(m.fields.Text());
  if (!players || !players->Exists(id)) return;
  out ? players->StartFadeOut(id) : players->StartFadeIn(id);
  players->StartSpellEffect(id, InfoMessages::kFadeEffect);
}

}  // namespace

// The mode is the first character. An answer is dropped unless the window is open and its page
// kind equals the mode, so a lookup whose page has since changed is discarded.
void InfoMessages::Info2(const DispatchServices& s, const Message& m) {
  MemoController* memo = s.infoMessages.memo;
  Sections f(m.fields.Text());
  const std::int32_t mode = f.Number(1);
  if (!memo || !memo->IsOpen() || (mode != kItemLookup && mode != kNpcLookup) ||
      memo->GetPageKind() != mode)
    return;
  mode == kItemLookup ? ItemAnswer(s, *memo, f) : NpcAnswer(s, *memo, f);
}

// Tokens: kind, sender name, text (word-filtered), reported name. An ignored sender gets neither
// sound nor line. A kind other than 1 or 2 plays the sound but adds no line.
void InfoMessages::Info3(const DispatchServices& s, const Message& m) {
  if (!s.client) return;
  ConnectionService& client = *s.client;
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::int32_t kind = PacketProcessor::DecodeNumber(client.ReadToken());
  const std::string name = protocol::TextServices::Capitalize(client.ReadToken());
  const std::string text = client.FilterWords(client.ReadToken());
  const std::string reported = client.ReadToken();
  if (s.ignoreList && s.ignoreList->IsIgnored(name)) return;
  if (s.infoMessages.playEffect4) s.infoMessages.playEffect4(kRequestSound);
  if (!s.chat) return;
  if (kind == kHelpRequest)
    s.chat->AddGroupLine(kRequestIcon, kRequestColour, name, "needs help: " + text);
  else if (kind == kReport)
    s.chat->AddGroupLine(kRequestIcon, kRequestColour, name,
                         "reports: " + reported + ", " + text);
}

// Tokens: name, minutes, one token read only to step past it, then the record for ShowPlayer.
void InfoMessages::Info20(const DispatchServices& s, const Message& m) {
  if (!s.client) return;
  ConnectionService& client = *s.client;
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::string name = client.ReadToken();
  const std::int32_t minutes = PacketProcessor::DecodeNumber(client.ReadToken());
  client.ReadToken();
  const std::string record = client.ReadToken();
  MemoController* memo = s.infoMessages.memo;
  if (!memo) return;
  memo->OpenWithTitle(Title(name, minutes));
  memo->ShowPlayer(record);
}

// Tokens: name, minutes, bank, carried items, stored items. The bank is shown unsigned, so a
// decoded -1 would show as 4294967295.
void InfoMessages::Info18(const DispatchServices& s, const Message& m) {
  if (!s.client) return;
  ConnectionService& client = *s.client;
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::string name = client.ReadToken();
  const std::int32_t minutes = PacketProcessor::DecodeNumber(client.ReadToken());
  // Amounts pass what 31 bits hold.
  const auto bank = static_cast<std::uint32_t>(PacketProcessor::DecodeNumber(client.ReadToken()));
  const std::string carried = client.ReadToken();
  const std::string stored = client.ReadToken();
  MemoController* memo = s.infoMessages.memo;
  if (!memo) return;
  memo->OpenWithTitle(Title(name, minutes));
  memo->ShowItemList(carried, 6, 4);
  memo->AddLine(" ", "");
  memo->ShowItemList(stored, 5, 3);
  // The blank line after the stored list is added only when that list's text is longer than one
  // character.
  if (stored.size() > 1) memo->AddLine(" ", "");
  memo->AddLine("Bank account", std::to_string(bank));
  memo->AddLine(" ", "");
}

// Info4 fades the character out and Info5 fades it back in.
void InfoMessages::Info4(const DispatchServices& s, const Message& m) { Fade(s, m, true); }

void InfoMessages::Info5(const DispatchServices& s, const Message& m) { Fade(s, m, false); }

}  // namespace dispatch
