/*
 * Turns the chat line's text into local commands or outgoing messages. Handle reads the line, runs
 * the command count-down and every command check in turn, and falls back to local speech. A
 * leading channel character instead routes the line to one of the channel senders. Those senders
 * slur the text while drunk (all but the party line), keep a filtered copy for display, send the
 * unfiltered text through the packet operator, and add the filtered copy to chat tabs and the own
 * balloon. Every service is checked before use, so a missing one only drops its own effect.
 */
#include "input/chat_line.h"

#include <array>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/sound_service.h"
#include "platform/clock.h"
#include "protocol/client.h"
#include "protocol/packet_operator.h"
#include "protocol/text_services.h"
#include "ui/chat_controller.h"
#include "ui/edit.h"
#include "ui/edits.h"
#include "world/item_values.h"
#include "world/map_controller.h"
#include "world/name_search.h"
#include "world/npc_values.h"
#include "world/players.h"

namespace input {

namespace {

using protocol::TextServices;

// The command words and the fixed parts of what the commands show, kept out
// of plain sight in the program file.
constexpr auto kLabel = TextServices::StoredLiteral("Client");
constexpr auto kPlayTimeWord = TextServices::StoredLiteral("#played");
constexpr auto kPlayTimeLead = TextServices::StoredLiteral("Played ");
constexpr auto kPlayTimeMiddle = TextServices::StoredLiteral("h ");
constexpr auto kPlayTimeEnd = TextServices::StoredLiteral("min");
// Five characters and a blank, then the name looked up.
constexpr auto kLookupWord = TextServices::StoredLiteral("#find");
constexpr auto kLocationWord = TextServices::StoredLiteral("#where");
constexpr auto kLocationWord2 = TextServices::StoredLiteral("#loc");
constexpr auto kCaptchaWord = TextServices::StoredLiteral("#captcha");
constexpr auto kItemWord = TextServices::StoredLiteral("#item ");
constexpr auto kNpcWord = TextServices::StoredLiteral("#npc ");
constexpr auto kPingWord = TextServices::StoredLiteral("#ping");
constexpr auto kWalkWord = TextServices::StoredLiteral("#walk");
constexpr auto kVersionWord = TextServices::StoredLiteral("#version");
constexpr auto kVersionLead = TextServices::StoredLiteral("Client version: ");
constexpr auto kDrawingLead = TextServices::StoredLiteral("Drawing: ");
constexpr auto kBlockTransfers = TextServices::StoredLiteral("block transfers");
constexpr auto kFastBlits = TextServices::StoredLiteral("fast blits");

// Each call decodes the stored word again through TextServices, so every command check builds
// fresh strings.
template <std::size_t N>
std::string Word(const std::array<char, N>& stored) {
  return TextServices::UnscrambleString(stored);
}

// Icons and colours of the chat panel.
constexpr std::int32_t kNoIcon = -1;
constexpr std::int32_t kCommandIcon = 7;
constexpr std::int32_t kGlobalIcon = 4;
constexpr std::int32_t kPartyIcon = 11;
constexpr std::int32_t kGroupLineIcon = 12;
constexpr std::int32_t kGuildIcon = 19;
// A balloon without the speaker's name.
constexpr std::int32_t kPlainBalloon = -1;

// Sound effects of the first family.
constexpr std::int32_t kCommandSound = 5;
constexpr std::int32_t kQuickCommandSound = 4;
constexpr std::int32_t kGroupSound = 29;
constexpr std::int32_t kAnnouncementSound = 14;
constexpr std::int32_t kWhisperSound = 19;

// Used only on the whisper partner's name before it is sent.
std::string Lower(std::string_view text) { return world::NameSearch::Lower(text); }

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// "#item text" and "#npc text": found is given the first record whose name
// holds the text. The line counts as handled whether one was found or not.
template <class Table, class Found>
bool LookUpByName(const std::string& line, const std::string& word, const Table* table,
                  Found found) {
  // The line must have at least one character past the word. "#item " on its own is not handled
  // and can end up as local speech.
  if (line.size() <= word.size() || !StartsWith(line, word)) return false;
  // A missing table still counts the line as handled; it just finds nothing.
  if (const auto* record = table ? table->FindByName(line.substr(word.size())) : nullptr)
    found(record->id);
  return true;
}

// The six characters that choose a channel. A line starting with any other character is either a
// command or local speech.
bool IsChannelPrefix(char c) {
  return c == '!' || c == '~' || c == '@' || c == '+' || c == '&' || c == '\'';
}

}  // namespace

std::string ChatLine::CommandLabel() { return Word(kLabel); }

// Every step rereads the edit's text instead of keeping a copy, so when the count-down empties the
// line, every later step sees the empty line.
std::string ChatLine::LineText() const {
  return s_.edits ? s_.edits->GetText(ui::kEditChatLine) : std::string();
}

void ChatLine::Handle() {
  std::string line = LineText();
  if (line.empty()) return;
  // Example: "hello" has no channel character, so it goes through the count-down and the commands
  // and, matching none, is said locally.
  if (!IsChannelPrefix(line[0])) {
    CountDown();
    if (!RunCommands()) SayLocal(LineText());
    return;
  }
  // A channel character on its own, such as "!" or "~", sends nothing and shows nothing.
  if (line.size() >= 2) Channel(line);
}

void ChatLine::CountDown() {
  const std::string line = LineText();
  // Only lines of two or more characters that start with '$' are counted down, and '$v…' is
  // exempt: "$x" can be held back, "$v" never.
  if (line.size() < 2 || line[0] != '$' || line[1] == 'v' || !s_.hub) return;
  if (s_.hub->ServerCooldownActive()) {
    // Nothing is sent: the emptied line is reported as filtered out.
    if (s_.edits) s_.edits->SetText(ui::kEditChatLine, "");
  } else {
    // A line that gets through starts a new cooldown, so another '$' line typed within it is
    // emptied.
    s_.hub->RestartServerCooldown();
  }
}

bool ChatLine::RunCommands() {
  // Each check stands to the left of the ||, so every command runs its comparison even after an
  // earlier one matched. The captcha test's result never counts toward handled.
  bool handled = PlayTime();
  handled = Lookup() || handled;
  handled = Location() || handled;
  CaptchaTest();
  handled = ItemInfo() || handled;
  handled = NpcInfo() || handled;
  handled = Ping() || handled;
  handled = WalkMode() || handled;
  handled = Version() || handled;
  return handled;
}

bool ChatLine::PlayTime() {
  if (LineText() != Word(kPlayTimeWord)) return false;
  Play(kCommandSound);
  // Example: 135 minutes is shown as "Played 2h 15min".
  const std::int32_t minutes = s_.status ? s_.status->PlayedMinutes() : 0;
  CommandLine(Word(kPlayTimeLead) + std::to_string(minutes / 60) + Word(kPlayTimeMiddle) +
              std::to_string(minutes % 60) + Word(kPlayTimeEnd));
  return true;
}

bool ChatLine::Lookup() {
  const std::string line = LineText();
  const std::string word = Word(kLookupWord);
  // The character right after "#find" is skipped without being checked, so the line needs at least
  // seven characters before a name can follow.
  if (line.size() <= word.size() + 1 || !StartsWith(line, word)) return false;
  const std::string name = line.substr(word.size() + 1);
  // A name outside 4 to 16 characters is dropped without a message, yet the line still counts as
  // handled and is not said. Example: "#find abc" sends nothing.
  if (name.size() >= kShortestLookup && name.size() <= kLongestLookup && s_.requests)
    s_.requests->SendPlayerLookup2(name);
  return true;
}

bool ChatLine::Location() {
  const std::string line = LineText();
  // Both spellings give the same line: text 428, then the map id and the view's tile coordinates.
  if (line != Word(kLocationWord) && line != Word(kLocationWord2)) return false;
  Play(kCommandSound);
  // Without a map the sound still plays, but no line is added.
  if (s_.map)
    CommandLine(Text(kLocationText) + std::to_string(s_.map->MapId()) + "  x:" +
                std::to_string(s_.map->ViewTileX()) + "  y:" + std::to_string(s_.map->ViewTileY()));
  return true;
}

void ChatLine::CaptchaTest() {
  // Said as local chat as well.
  if (LineText() == Word(kCaptchaWord) && s_.captcha) s_.captcha->OpenLocal(1, 0);
}

bool ChatLine::ItemInfo() {
  // A found item opens its information page and also sends its id with SendInfo9. The NPC lookup
  // below does the same with SendInfo9_2.
  return LookUpByName(LineText(), Word(kItemWord), s_.items.get(), [this](std::int32_t id) {
    if (s_.infoPages) s_.infoPages->ShowItem(id);
    if (s_.requests) s_.requests->SendInfo9(id);
  });
}

bool ChatLine::NpcInfo() {
  return LookUpByName(LineText(), Word(kNpcWord), s_.npcs.get(), [this](std::int32_t id) {
    if (s_.infoPages) s_.infoPages->ShowNpc(id);
    if (s_.requests) s_.requests->SendInfo9_2(id);
  });
}

bool ChatLine::Ping() {
  if (LineText() != Word(kPingWord)) return false;
  Play(kQuickCommandSound);
  // The start is stored before the request goes out, so the server's answer can be timed against
  // it.
  if (s_.status && s_.clock) s_.status->SetPingTime(s_.clock->SteadyMilliseconds());
  if (s_.requests) s_.requests->SendCommand240();
  return true;
}

bool ChatLine::WalkMode() {
  if (LineText() != Word(kWalkWord)) return false;
  Play(kQuickCommandSound);
  // The line counts as handled even when the toggle does nothing, so it is never said aloud.
  if (s_.game) s_.game->ToggleAltWalk();
  return true;
}

bool ChatLine::Version() {
  if (LineText() != Word(kVersionWord)) return false;
  Play(kCommandSound);
  CommandLine(Word(kVersionLead) + s_.version);
  // Without a config the drawing line reports fast blits.
  const bool blocks = s_.config && s_.config->GetBlockTransfer();
  CommandLine(Word(kDrawingLead) + (blocks ? Word(kBlockTransfers) : Word(kFastBlits)));
  return true;
}

void ChatLine::Channel(const std::string& line) {
  // Handle calls this only with lines of two or more characters that start with an IsChannelPrefix
  // character, so the default branch is not reached from there.
  switch (line[0]) {
    case '+':
      SayToPartyLine(line);
      break;
    case '~':
      SayGlobal(line);
      break;
    case '@':
      Announce(line);
      break;
    case '&':
      SayToGuild(line);
      break;
    case '\'':
      SayToGroup(line);
      break;
    case '!':
      Whisper(line);
      break;
    default:
      break;
  }
}

void ChatLine::SayToPartyLine(const std::string& line) {
  // Below privilege level 1 the whole line, '+' included, is said locally instead.
  if (PrivilegeLevel() < 1) return SayLocal(line);
  // The text after '+' is sent as typed, without the drunk slurring that the other channels apply.
  const std::string rest = line.substr(1);
  const std::string shown = Filter(rest);
  // When the filter empties the text completely, nothing is sent and only the status message
  // appears.
  if (shown.empty()) return Status(kFilteredOutText);
  if (s_.requests) s_.requests->SendTalk17(rest);
  Play(kGroupSound);
  if (s_.chat) s_.chat->AddGroupLine(kGroupLineIcon, 5, OwnName(), shown, true);
}

void ChatLine::SayGlobal(const std::string& line) {
  // Without the slow-action limiter's permission the line is dropped with no message. Only
  // privilege level 0 uses up the allowance.
  if (!s_.hub || !s_.hub->AllowSlowAction()) return;
  if (PrivilegeLevel() == 0) s_.hub->UseSlowAction();
  const std::string rest = Drunk(line).substr(1);
  const std::string shown = Filter(rest);
  if (shown.empty()) return Status(kFilteredOutText);
  if (s_.requests) s_.requests->SendTalk15(rest);
  // Global lines show in the global tab only and get no balloon.
  if (s_.chat) s_.chat->AddGlobalLine(kNoIcon, 0, OwnName(), shown, true, false);
}

void ChatLine::Announce(const std::string& line) {
  // Below privilege level 2 the line is said locally, with its '@'.
  if (PrivilegeLevel() < 2) return SayLocal(line);
  const std::string rest = Drunk(line).substr(1);
  const std::string shown = Filter(rest);
  if (shown.empty()) return Status(kFilteredOutText);
  Play(kAnnouncementSound);
  if (s_.requests) s_.requests->SendTalk22(rest);
  // An announcement appears in the local, group and global tabs at once, all with the global icon.
  if (s_.chat) {
    const std::string name = OwnName();
    s_.chat->AddLocalLine(kGlobalIcon, 4, name, shown, true);
    s_.chat->AddGroupLine(kGlobalIcon, 4, name, shown, true);
    s_.chat->AddGlobalLine(kGlobalIcon, 4, name, shown, true, false);
  }
  OwnBalloon(shown, kPlainBalloon);
}

void ChatLine::SayToGuild(const std::string& line) {
  // Without a guild tag, or without the status service, the '&' line is said locally.
  if (!s_.status || !s_.status->HasGuildTag()) return SayLocal(line);
  const std::string rest = Drunk(line).substr(1);
  const std::string shown = Filter(rest);
  if (shown.empty()) return Status(kFilteredOutText);
  Play(kGroupSound);
  if (s_.requests) s_.requests->SendTalk1(rest);
  if (s_.chat) s_.chat->AddGroupLine(kGuildIcon, 0, OwnName(), shown, true);
}

void ChatLine::SayToGroup(const std::string& line) {
  // Without a group the line is dropped entirely; it is not said locally.
  if (!s_.group || s_.group->MemberCount() < 1) return;
  const std::string rest = Drunk(line).substr(1);
  const std::string shown = Filter(rest);
  if (shown.empty()) return Status(kFilteredOutText);
  if (s_.requests) s_.requests->SendTalk13(rest);
  // The balloon takes the configured group colour, or 0 when there is no config.
  OwnBalloon(shown, s_.config ? s_.config->GetGroupColor() : 0);
  if (s_.chat) {
    const std::string name = OwnName();
    s_.chat->AddGroupLine(kPartyIcon, 0, name, shown, true);
    s_.chat->AddLocalLine(kPartyIcon, 1, name, shown, true);
  }
}

void ChatLine::Whisper(const std::string& typed) {
  if (!s_.chat) return;
  const std::string line = Drunk(typed);
  std::string partner;
  std::string message;
  const std::int32_t tab = s_.chat->CurrentTab();
  // Outside the two private tabs the partner is typed. Example: "!abcd hi" has its blank at 5,
  // which gives partner "abcd" and message "hi".
  if (tab != ui::kChatPrivate1 && tab != ui::kChatPrivate2) {
    const std::size_t blank = line.find(' ');
    // The blank must stand at the third character or later.
    if (blank == std::string::npos || blank < 2) return Status(kNoRecipientText);
    partner = line.substr(1, blank - 1);
    message = line.substr(blank + 1);
    if (Filter(message).empty()) return Status(kFilteredOutText);
    // A partner shorter than 4 or longer than 13 characters, an empty message, or one's own name
    // (any case) ends the whisper without a message.
    if (partner.size() < kShortestName || partner.size() > kLongestName || message.empty() ||
        world::NameSearch::EqualIgnoringCase(partner, OwnName()))
      return;
  } else {
    // In a private tab the tab's partner is used and everything after '!' is the message, which
    // must be at least two characters long.
    partner = s_.chat->Partner(tab);
    message = line.substr(1);
    if (Filter(message).empty()) return Status(kFilteredOutText);
    if (message.size() < 2 || partner.empty()) return;
  }
  Play(kWhisperSound);
  // The partner is sent lower-cased and the message unfiltered; the own tab shows the filtered
  // text.
  if (s_.requests) s_.requests->SendTalk20(Lower(partner), message);
  // The tab is opened before its index is looked up. Only indices 0 and 1 get the echoed line.
  s_.chat->OpenPrivateTab(partner);
  const std::int32_t index = s_.chat->PrivateTabOf(partner);
  if (index == 0 || index == 1) s_.chat->AddPrivateLine(index, 1, OwnName(), Filter(message), true);
}

void ChatLine::SayLocal(const std::string& typed) {
  // While drunk, the slurred text is the one sent, and its filtered copy is the one shown.
  const std::string text = Drunk(typed);
  const std::string shown = Filter(text);
  if (shown.empty()) return Status(kFilteredOutText);
  if (s_.requests) s_.requests->SendTalk21(text);
  if (s_.chat) s_.chat->AddLocalLine(kNoIcon, 0, OwnName(), shown, true);
  OwnBalloon(shown, kPlainBalloon);
}

std::string ChatLine::Drunk(const std::string& text) const {
  // Slurs only when the chat controller, its drunk flag and the client are all present; otherwise
  // the text passes through unchanged.
  return s_.chat && s_.chat->IsDrunk() && s_.client ? s_.client->MakeDrunkText(text) : text;
}

std::string ChatLine::Filter(std::string_view text) const {
  // Without a client the text is shown unfiltered.
  return s_.client ? s_.client->FilterWords(text) : std::string(text);
}

std::string ChatLine::OwnName() const {
  // Empty when the players or the client are missing, so lines then carry an empty speaker name.
  if (!s_.players || !s_.client) return {};
  return TextServices::Capitalize(s_.players->GetName(s_.client->GetOwnId()));
}

std::int32_t ChatLine::PrivilegeLevel() const {
  return s_.client ? s_.client->GetPrivilegeLevel() : 0;
}

// The text number becomes words through the text hook and is shown as a status message of kind 3.
// An empty hook gives an empty message.
void ChatLine::Status(std::int32_t textNumber) const {
  if (!s_.hub) return;
  if (core::InterfaceControllerService* status = s_.hub->Controllers().interface.get())
    status->SetStatusMessage(kStatusKind, Text(textNumber));
}

void ChatLine::Play(std::int32_t effect) const {
  if (s_.sfx) s_.sfx->PlayEffectFull(effect);
}

// Command output goes to the local tab, under the command icon and with CommandLabel as the
// speaker.
void ChatLine::CommandLine(const std::string& text) const {
  if (s_.chat) s_.chat->AddLocalLine(kCommandIcon, 0, CommandLabel(), text, true);
}

void ChatLine::OwnBalloon(const std::string& text, std::int32_t colour) const {
  // The balloon is attached to the own character's id from the client.
  if (s_.players && s_.client) s_.players->ShowBalloon(s_.client->GetOwnId(), text, colour);
}

}  // namespace input
