/*
 * Fills the guild window's information pages from server messages. Each handler except Guild11
 * first checks through OpenWindow that the window is open, then picks a page, clears its text and
 * adds lines. Handlers with token lists start a read on the connection and take tokens strictly in
 * order, so each page's layout is fixed by the order of the ReadToken calls. Guild12 stores the
 * bank balance on the window, and Guild11 reads it back for its deposit box. A missing service
 * skips only the steps that need it.
 */
#include "dispatch/guild_page_messages.h"

#include <string>

#include "core/sound_service.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "ui/game_popups.h"
#include "ui/own_values_service.h"
#include "windows/guild_controller.h"
#include "windows/inventory_controller.h"
#include "world/item_values.h"

namespace dispatch {

namespace {

using protocol::TextServices;
using windows::GuildController;

// Item 1 is gold, both as the inventory's slot and as the item name shown in the deposit box.
constexpr std::int32_t kGold = 1;
// Language texts.
constexpr std::int32_t kBalanceText = 245;
// Texts 246 to 248 inclusive are the three lines under the balance on the bank page.
constexpr std::int32_t kFirstBankText = 246;
constexpr std::int32_t kLastBankText = 248;
// The head and foot lines frame the description text sent by the server.
constexpr std::int32_t kDescriptionHead = 235;
constexpr std::int32_t kDescriptionFoot = 236;
constexpr std::int32_t kRanksCaption = 194;
constexpr std::int32_t kRanksText = 237;
constexpr std::int32_t kRankLabel = 253;
constexpr std::int32_t kFirstValueText = 229;
constexpr std::int32_t kSecondValueText = 230;
constexpr std::int32_t kRankNamesText = 231;
constexpr std::int32_t kListedText = 232;
constexpr std::int32_t kSecondRankText = 233;
// The paired text's first half is the deposit box's caption and its second half leads the box's
// text.
constexpr std::int32_t kBookedPair = 98;
// The rank names' form fields.
constexpr std::int32_t kRankFilter = 3;
// Rank names in the form are limited to 16 characters, with filter 3 applied to each field.
constexpr std::int32_t kRankLength = 16;
// A shown rank name is longer than this.
constexpr std::size_t kShortRankName = 3;
// Guild21 reads its listed members only when the count token is exactly two characters long, so a
// missing or longer token skips that whole section.
constexpr std::size_t kCountTokenSize = 2;

// Without a text service every language text is empty, and the lines built from it keep only their
// variable parts.
std::string Text(const DispatchServices& s, std::int32_t n) {
  return s.text ? s.text(n) : std::string();
}

// The window while it is open; null otherwise.
GuildController* OpenWindow(const DispatchServices& s) {
  GuildController* window = s.guildMessages.window;
  return window && window->IsOpen() ? window : nullptr;
}

// A token's number, decoded as the number code does: at most 4 bytes.
std::int32_t TokenNumber(const std::string& token) {
  return MessageFields(token).Number(1, 4);
}

// Without the redraw hook the viewport is left alone.
void Redraw(const DispatchServices& s) {
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

}  // namespace

// The balance is stored before the page is built, so a later Guild11 can quote it. For balance 500
// the first line reads text 245, a blank, then "500", followed by texts 246 to 248.
void GuildPageMessages::Guild12(const DispatchServices& s, const Message& m) {
  GuildController* window = OpenWindow(s);
  if (window == nullptr) return;
  // Held below 2^31: a larger balance would show negative.
  const std::int32_t balance = m.fields.HeldNumber(1, 4);
  window->SetBalance(balance);
  window->SetPage(GuildController::kBankPage);
  window->ClearText();
  window->AddLine(Text(s, kBalanceText) + " " + std::to_string(balance), true);
  for (std::int32_t n = kFirstBankText; n <= kLastBankText; ++n) window->AddLine(Text(s, n), true);
}

// This runs even while the window is closed. It leaves the bank page for page 0 only when that
// page is showing. The same gold figure goes to the inventory and to the own values, so the two
// stay in step. The box quotes the balance stored by the last Guild12 (0 without a window): for
// 500 the text is the pair's second half, then "500" and gold's name.
void GuildPageMessages::Guild11(const DispatchServices& s, const Message& m) {
  GuildController* window = s.guildMessages.window;
  if (window && window->IsOpen() && window->Page() == GuildController::kBankPage)
    window->SetPage(0);
  if (s.sfx) s.sfx->PlayEffectFull(kDepositSound);
  const std::int32_t gold = m.fields.HeldNumber(1, 4);
  if (windows::InventoryController* inventory = s.inventory) {
    inventory->SetAmount(kGold, gold);
    inventory->MarkChanged();
  }
  if (ui::OwnValuesService* own = s.itemMessages.own) {
    own->SetGold(gold);
    own->Invalidate();
  }
  const std::string balance = std::to_string(window ? window->Balance() : 0);
  const std::string goldName = s.itemMessages.items ? s.itemMessages.items->GetName(kGold) : "";
  const auto paired = [&s](bool second) {
    return s.pairedText ? s.pairedText(kBookedPair, second) : std::string();
  };
  if (s.guildMessages.popups)
    s.guildMessages.popups->ShowMessage(1, 0, paired(false),
                                        paired(true) + " " + balance + " " + goldName);
  Redraw(s);
}

// The description goes on page 8, between the head and foot texts, and only it is added with the
// flag set.
void GuildPageMessages::Guild9(const DispatchServices& s, const Message& m) {
  GuildController* window = OpenWindow(s);
  if (window == nullptr) return;
  window->SetPage(8);
  window->ClearText();
  window->AddLine(Text(s, kDescriptionHead), false);
  window->AddLine(std::string(m.fields.Text()), true);
  window->AddLine(Text(s, kDescriptionFoot), false);
}

// All three of window, popups and client are needed. The form is opened first, then one token is
// read per field: field n is labelled with text 253 and n, and it is prefilled with the n-th
// token.
void GuildPageMessages::Guild29(const DispatchServices& s, const Message& m) {
  ui::GamePopups* popups = s.guildMessages.popups;
  if (OpenWindow(s) == nullptr || popups == nullptr || s.client == nullptr) return;
  popups->OpenForm(GuildController::kRankNamesFormPurpose, kRankCount, kRankFilter, kRankLength,
                   Text(s, kRanksCaption), Text(s, kRanksText));
  s.client->BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  for (std::int32_t n = 1; n <= kRankCount; ++n)
    popups->AddFormField(Text(s, kRankLabel) + " " + std::to_string(n), s.client->ReadToken(),
                         kRankFilter, kRankLength, 0, false);
}

// The first token is the member count, capped at 100. Each member then takes three tokens: rank,
// name and rank name. For count 2 the loop reads six tokens and adds entries such as "3  Name",
// with names and rank names capitalised.
void GuildPageMessages::Guild20(const DispatchServices& s, const Message& m) {
  GuildController* window = OpenWindow(s);
  if (window == nullptr || s.client == nullptr) return;
  ConnectionService& client = *s.client;
  window->SetPage(GuildController::kMemberPage);
  window->ClearText();
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::int32_t count = TokenNumber(client.ReadToken());
  for (std::int32_t i = 0; i < count && i < kMostMembers; ++i) {
    const std::int32_t rank = TokenNumber(client.ReadToken());
    const std::string name = TextServices::Capitalize(client.ReadToken());
    const std::string rankName = TextServices::Capitalize(client.ReadToken());
    window->AddMember(std::to_string(rank) + "  " + name, rankName);
  }
  Redraw(s);
}

// Tokens come in this order: name, tag (shown in brackets), three values under texts 229, 230 and
// 245, the nine rank names, a count, then rank and member pairs.
void GuildPageMessages::Guild21(const DispatchServices& s, const Message& m) {
  GuildController* window = OpenWindow(s);
  if (window == nullptr || s.client == nullptr) return;
  ConnectionService& client = *s.client;
  window->SetPage(7);
  window->ClearText();
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::string name = client.ReadToken();
  window->AddLine(name + " [" + client.ReadToken() + "]", true);
  for (const std::int32_t heading : {kFirstValueText, kSecondValueText, kBalanceText}) {
    window->AddLine(Text(s, heading), false);
    window->AddLine(client.ReadToken(), true);
  }
  window->AddLine(Text(s, kRankNamesText), false);
  std::int32_t shown = 0;
  // All nine tokens are consumed, but only names longer than three characters are shown, numbered
  // without gaps. For "Leader", "-", "Member" the lines are "1  Leader" and "2  Member".
  for (std::int32_t n = 0; n < kRankCount; ++n) {
    const std::string rankName = client.ReadToken();
    if (rankName.size() > kShortRankName)
      window->AddLine(std::to_string(++shown) + "  " + rankName, false);
  }
  window->AddLine("", false);
  const std::string countToken = client.ReadToken();
  if (countToken.size() == kCountTokenSize) {
    const std::int32_t count = TokenNumber(countToken);
    if (count > 0) window->AddLine(Text(s, kListedText), false);
    bool secondRankShown = false;
    // At most 20 pairs are read. Text 233 appears once, before the first member whose rank is 2.
    // An empty member name still uses up its token but adds no line.
    for (std::int32_t i = 0; i < count && i < kMostListed; ++i) {
      const std::int32_t rank = TokenNumber(client.ReadToken());
      const std::string member = client.ReadToken();
      if (rank == 2 && !secondRankShown) {
        window->AddLine("", false);
        window->AddLine(Text(s, kSecondRankText), false);
        secondRankShown = true;
      }
      if (!member.empty()) window->AddLine(TextServices::Capitalize(member), false);
    }
    window->AddLine("", false);
  }
  Redraw(s);
}

}  // namespace dispatch
