/*
 * Handlers for the guild membership messages: an invitation, the numbered replies to guild
 * requests, joining or founding a guild, a rank change and leaving a guild. Each handler reads
 * numbers and text from the message fields and reaches the guild window, popups, own guild record,
 * inventory and sound through DispatchServices, where any service may be absent. The helpers below
 * check each one and skip the step or give an empty string. Guild3 maps its reply code through
 * kReplies to one of several reply shapes.
 */
#include "dispatch/guild_membership_messages.h"

#include <string>

#include "core/sound_service.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "ui/game_popups.h"
#include "ui/own_values_service.h"
#include "windows/guild_controller.h"
#include "windows/guild_services.h"
#include "windows/inventory_controller.h"
#include "world/item_values.h"
#include "world/players.h"

namespace dispatch {

namespace {

using protocol::TextServices;

// Item id of gold: its name ends the cost texts, and Guild6 sets the inventory amount under it.
constexpr std::int32_t kGold = 1;
constexpr std::int32_t kGuildTitle = 178;
constexpr std::int32_t kFoundersText = 223;
constexpr std::int32_t kRanksCaption = 194;
constexpr std::int32_t kInvitePair = 77;
constexpr std::int32_t kJoinedPair = 90;
// The invitation's and the application's texts.
constexpr std::int32_t kGuildText = 206;
constexpr std::int32_t kRulesText = 208;
constexpr std::int32_t kAcceptText = 224;
constexpr std::int32_t kCostText = 226;
constexpr std::int32_t kPaidText = 227;

// An empty string when no text lookup is wired, so the joined texts below still build with blank
// parts.
std::string Text(const DispatchServices& s, std::int32_t n) {
  return s.text ? s.text(n) : std::string();
}

std::string Paired(const DispatchServices& s, std::int32_t n, bool second) {
  return s.pairedText ? s.pairedText(n, second) : std::string();
}

std::string GoldName(const DispatchServices& s) {
  return s.itemMessages.items ? s.itemMessages.items->GetName(kGold) : std::string();
}

void Sound(const DispatchServices& s, std::int32_t n) {
  if (s.sfx) s.sfx->PlayEffectFull(n);
}

bool QuestionOpen(const DispatchServices& s) {
  return s.guildMessages.popups && s.guildMessages.popups->QuestionOpen();
}

void Box(const DispatchServices& s, std::int32_t buttons, std::int32_t purpose,
         const std::string& caption, const std::string& text) {
  if (s.guildMessages.popups) s.guildMessages.popups->ShowMessage(buttons, purpose, caption, text);
}

// A box with buttons value 1 and purpose 0, with the pair's first text as caption and its second
// as body.
void Notice(const DispatchServices& s, std::int32_t pair) {
  Box(s, 1, 0, Paired(s, pair, false), Paired(s, pair, true));
}

// The ask sound plays even when no popups exist; the question has buttons value 3 and the pair's
// first text as caption.
void Ask(const DispatchServices& s, std::int32_t purpose, std::int32_t pair,
         const std::string& text) {
  Sound(s, GuildMembershipMessages::kAskSound);
  if (s.guildMessages.popups)
    s.guildMessages.popups->OpenQuestion(3, purpose, Paired(s, pair, false), text);
}

void AddLine(const DispatchServices& s, const std::string& text, bool emptyAfter) {
  if (s.guildMessages.window) s.guildMessages.window->AddLine(text, emptyAfter);
}

std::string KeptName(const DispatchServices& s) {
  return s.guildMessages.window ? s.guildMessages.window->PendingName() : std::string();
}

void KeepPlayer(const DispatchServices& s, std::int32_t id) {
  if (s.guildMessages.window) s.guildMessages.window->SetMemberValue(id);
}

void Invalidate(const DispatchServices& s) {
  if (s.guildMessages.member) s.guildMessages.member->Invalidate();
}

std::int32_t OwnId(const DispatchServices& s) {
  return s.client ? s.client->GetOwnId() : 0;
}

}  // namespace

void GuildMembershipMessages::Guild13(const DispatchServices& s, const Message& m) {
  if (s.guildMessages.window)
    s.guildMessages.window->Open(Text(s, kGuildTitle), m.fields.Number(1, 3));
}

void GuildMembershipMessages::Guild1(const DispatchServices& s, const Message& m) {
  // An open question is never replaced: the invitation is dropped and the inviter's id is not
  // kept.
  if (QuestionOpen(s)) return;
  const std::int32_t id = m.fields.Number(1, 2);
  const std::string name = TextServices::Capitalize(m.fields.From(3));
  // The inviter's id is kept before the checks below, so it is stored even when no question
  // follows.
  KeepPlayer(s, id);
  const bool inGuild = s.guildMessages.member && s.guildMessages.member->HasGuildTag();
  // No question is asked for an invitation from oneself or while one already carries a guild tag.
  if (id == OwnId(s) || inGuild) return;
  Ask(s, windows::GuildController::kInvitePurpose, kInvitePair,
      name + " " + Paired(s, kInvitePair, true) + " " + Text(s, kGuildText) + " " +
          Text(s, kRulesText) + " " + Text(s, kAcceptText));
}

void GuildMembershipMessages::Guild3(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  const std::int32_t code = f.Number(1, 2);
  // Codes outside 1 to the table's last index do nothing, so row 0 of kReplies is never read.
  if (code < 1 || code >= static_cast<std::int32_t>(kReplies.size())) return;
  const GuildReplyRow& row = kReplies[static_cast<std::size_t>(code)];
  windows::GuildController* window = s.guildMessages.window;
  ui::GamePopups* popups = s.guildMessages.popups;
  switch (row.reply) {
    case Reply::kNone:
      return;
    case Reply::kNotice:
      Notice(s, row.pair);
      return;
    // Starts a founders list in a cleared window with the heading and the own name; later kFounder
    // and kLastFounder replies each add one capitalized line.
    case Reply::kFounders: {
      if (popups) popups->CloseForm();
      if (window) window->ClearText();
      AddLine(s, Text(s, kFoundersText), true);
      const std::string own = s.players ? s.players->GetName(OwnId(s)) : std::string();
      AddLine(s, TextServices::Capitalize(own), false);
      return;
    }
    // The last founder ends the list, and a box with purpose kFoundPurpose follows, whose body is
    // the pair's second text then the gold name.
    case Reply::kLastFounder:
      AddLine(s, TextServices::Capitalize(f.From(3)), false);
      Sound(s, kAskSound);
      Box(s, 3, windows::GuildController::kFoundPurpose, Paired(s, row.pair, false),
          Paired(s, row.pair, true) + " " + GoldName(s));
      return;
    case Reply::kFounder:
      AddLine(s, TextServices::Capitalize(f.From(3)), false);
      return;
    // As in Guild1, an open question drops the application. The applicant's id is at field 3 and
    // the name runs from 5, left uncapitalized.
    case Reply::kApplicant: {
      if (QuestionOpen(s)) return;
      KeepPlayer(s, f.Number(3, 2));
      const std::string name(f.From(5));
      Ask(s, windows::GuildController::kApplicantPurpose, row.pair,
          name + " " + Paired(s, row.pair, true) + " " + Text(s, kCostText) + " " + GoldName(s) +
              ". " + Text(s, kPaidText) + " " + Text(s, kAcceptText));
      return;
    }
    // Caption and body come from two different pairs, row.pair and row.textPair.
    case Reply::kMixed:
      Box(s, 1, 0, Paired(s, row.pair, false), Paired(s, row.textPair, true));
      return;
    case Reply::kToOfficers:
      Notice(s, row.pair);
      if (window) {
        window->ClearText();
        window->SetPage(windows::GuildController::kOfficerPage);
      }
      return;
    case Reply::kCloseForm:
      if (popups) popups->CloseForm();
      Notice(s, row.pair);
      return;
    case Reply::kKeptName:
      // The body begins with the name the guild window kept from an earlier request.
      Box(s, 1, 0, Paired(s, row.pair, false), KeptName(s) + " " + Paired(s, row.pair, true));
      return;
    case Reply::kKeptNameRanks:
      Box(s, 1, 0, Text(s, kRanksCaption), KeptName(s) + " " + Paired(s, row.pair, true));
      return;
  }
}

void GuildMembershipMessages::Guild5(const DispatchServices& s, const Message& m) {
  if (!s.client) return;
  ConnectionService& client = *s.client;
  // The first token is read and discarded; tag, name and rank name follow in that order, so the
  // reads must keep that order.
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  client.ReadToken();
  const std::string tag = client.ReadToken();
  const std::string name = client.ReadToken();
  const std::string rankName = client.ReadToken();
  if (windows::OwnGuildService* member = s.guildMessages.member)
    member->SetGuild(tag, name, rankName, kNoGuildRank);
  Invalidate(s);
  Sound(s, kJoinedSound);
  Notice(s, kJoinedPair);
}

void GuildMembershipMessages::Guild6(const DispatchServices& s, const Message& m) {
  if (!s.client) return;
  ConnectionService& client = *s.client;
  const std::int32_t founder = m.fields.Number(1, 2);
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  client.ReadToken();
  const std::string tag = client.ReadToken();
  const std::string name = client.ReadToken();
  windows::OwnGuildService* member = s.guildMessages.member;
  // Only when one is the founder are a rank name and a gold amount read after the name; the amount
  // goes to both the inventory and the own values.
  if (founder == OwnId(s)) {
    const std::string rankName = client.ReadToken();
    const std::string goldToken = client.ReadToken();
    // Held below 2^31: a larger amount would turn negative.
    const std::int32_t gold = MessageFields(goldToken).HeldNumber(1, 4);
    if (member) member->SetGuild(tag, name, rankName, kFounderRank);
    if (windows::InventoryController* inventory = s.inventory) {
      inventory->SetAmount(kGold, gold);
      inventory->MarkChanged();
    }
    if (s.itemMessages.own) s.itemMessages.own->SetGold(gold);
  } else {
    // Another id founded the guild: the stored rank name is kept, the rank reset to kNoGuildRank,
    // and the joined notice shown.
    if (member) member->SetGuild(tag, name, member->GuildRankName(), kNoGuildRank);
    Notice(s, kJoinedPair);
  }
  Invalidate(s);
  Sound(s, kJoinedSound);
}

void GuildMembershipMessages::Guild2(const DispatchServices& s, const Message& m) {
  windows::OwnGuildService* member = s.guildMessages.member;
  if (member == nullptr) return;
  // Only the rank and its name change; tag and name are read back from the record. The rank is one
  // digit at 1 and the rank name runs from 2.
  member->SetGuild(member->GuildTag(), member->GuildName(), std::string(m.fields.From(2)),
                   m.fields.Number(1, 1));
  member->Invalidate();
}

void GuildMembershipMessages::Guild28(const DispatchServices& s, const Message&) {
  if (windows::OwnGuildService* member = s.guildMessages.member) {
    // Empties every guild field; no sound or notice follows.
    member->SetGuild("", "", "", kNoGuildRank);
    member->Invalidate();
  }
}

}  // namespace dispatch
