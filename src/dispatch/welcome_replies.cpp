/*
 * Handles the welcome replies that take the client from character selection into the game.
 * Welcome3 reads a two-byte reply code and hands it to one of three steps: CharacterChosen stores
 * the session and enter ids, checks data files, reads the own record and creates the game graphics
 * behind a busy box; EnterGame clears the selection screen, reads the enter record token by token
 * and builds the game state; Refused frees those graphics again. Welcome240 and WelcomePiece pass
 * a downloaded map file and table pieces to the downloads service. Services are checked for null
 * before each use.
 */
#include "dispatch/welcome_replies.h"

#include <string>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/program_state.h"
#include "dispatch/data_file_downloads.h"
#include "dispatch/nearby_lists.h"
#include "dispatch/own_stats_record.h"
#include "dispatch/reply_steps.h"
#include "platform/random_source.h"
#include "protocol/packet_operator.h"
#include "protocol/token_reader.h"
#include "themes/file_themes.h"
#include "ui/game_controller.h"
#include "windows/inventory_controller.h"
#include "world/map_controller.h"
#include "world/players.h"
#include "world/world_services.h"

namespace dispatch {

namespace {

// The own stats record is read from this offset onward, after the reply code, session id and enter
// id that CharacterChosen reads from the front of the same fields.
constexpr std::size_t kOwnRecordAt = 42;
// Eight news tokens are always read, even without a news service, so that the inventory, spell and
// nearby tokens after them stay in place.
constexpr std::int32_t kNewsCount = 8;
constexpr std::int32_t kNewsTab = 18;
constexpr std::int32_t kChatTab = 11;
constexpr std::int32_t kChatBox = 11;
constexpr std::int32_t kChatBoxLength = 128;
// An inventory entry is a 2-byte item id and a 4-byte amount; a spell entry is two 2-byte numbers.
constexpr std::size_t kInventoryEntrySize = 6;
constexpr std::size_t kSpellEntrySize = 4;

// Without a text service every lookup yields an empty string, so chat lines and boxes are still
// built, only without words.
std::string Text(const DispatchServices& services, std::int32_t n) {
  return services.text ? services.text(n) : std::string();
}

void CharacterChosen(const DispatchServices& services, const MessageFields& fields) {
  if (services.client) services.client->SetSessionId(fields.Number(3, 2));
  if (services.menu) services.menu->SetEnterId(fields.Number(5, 4));
  if (services.downloads) services.downloads->Check(fields);
  // The downloads check runs first; the own stats record follows it.
  OwnStatsRecord::Read(services, fields.From(kOwnRecordAt));
  if (services.hub) services.hub->ShowRequestProgress();
  // With no random source r is 0, so the busy box shows text 369.
  const int r = services.random ? services.random->Next(9) : 0;
  if (services.menu) services.menu->OpenBusyBox(Text(services, WelcomeReplies::HintText(r)));
  if (services.gameGraphics) {
    // The game graphics are made here, before entering; EnterGame loads its panel into them and
    // Refused frees them again.
    services.gameGraphics->CreateGameGraphics();
    services.gameGraphics->LoadGameGraphics();
  }
  if (services.interfaceController) services.interfaceController->ArmGoldDropWarning();
  if (services.characterStore) {
    services.characterStore->LoadIgnore();
    services.characterStore->LoadFriends();
  }
}

void AddChatBox(const DispatchServices& services) {
  EditsService* edits = services.edits;
  if (!edits) return;
  edits->Add(kChatBox, 3, 120, 309, 470, 20);
  if (services.theme)
    edits->SetColor(kChatBox, services.theme->GetColor(themes::ThemeColorSlot::ChatEdit));
  // The chat edit takes at most 128 characters and draws no background of its own.
  edits->SetMaxLength(kChatBox, kChatBoxLength);
  edits->SetOptionByte(kChatBox, 0);
  edits->SetDrawBackground(kChatBox, false);
}

void EnterGame(const DispatchServices& services, const MessageFields& fields) {
  ReplySteps steps(services);
  if (services.characterStore) {
    services.characterStore->BuildPaths();
    services.characterStore->LoadHotkeys();
  }
  if (services.hub) services.hub->HideRequestProgress();
  if (services.menu) services.menu->CloseBusyBox();
  steps.RemoveAllBoxes();
  if (services.players) services.players->Clear();
  if (services.effects) services.effects->Clear();
  if (services.mapItems) services.mapItems->Clear();
  // Without a connection the record cannot be read, so entering stops here, after the selection
  // screen was already cleared.
  if (!services.client) return;
  ConnectionService& client = *services.client;

  // The enter record is positional: an ignored first token, the welcome line, eight news tokens,
  // the inventory record, the spell record, and everything left as the nearby record; a read out
  // of this order shifts every later field.
  client.BeginRead(fields.Text(), protocol::TokenReader::kFieldDelimiter);
  client.ReadToken();
  const std::string welcome = client.ReadToken();
  if (services.news) services.news->Clear();
  for (std::int32_t i = 0; i < kNewsCount; ++i) {
    const std::string news = client.ReadToken();
    if (services.news) services.news->SetNews(news);
  }
  const bool hasNews = services.news && services.news->LineCount() > 0;
  if (services.gameGraphics) {
    if (hasNews)
      services.gameGraphics->LoadPanel148();
    else
      services.gameGraphics->LoadPanel128();
  }
  // With news the news tab (18) opens, otherwise the chat tab (11).
  if (services.hub) services.hub->SetSubState(hasNews ? kNewsTab : kChatTab);
  const std::string inventory = client.ReadToken();
  const std::string spells = client.ReadToken();
  const std::string nearby = client.ReadRest();
  WelcomeReplies::ReadInventory(services, inventory);
  WelcomeReplies::ReadSpellList(services, spells);
  // ReadInventory has only collected the received items; clearing the window and laying them out
  // must come after it.
  if (services.inventory) {
    services.inventory->Clear();
    services.inventory->LayoutReceivedItems();
  }
  if (services.spells) services.spells->SetSpellList();

  if (services.hub) services.hub->SetState(core::kStateGame);
  if (services.interfaceController) services.interfaceController->RequestFullRepaint(3);
  AddChatBox(services);
  if (services.gameGraphics) services.gameGraphics->FreeMenuGraphics();
  if (services.music) services.music->StopMusic();
  if (services.map) {
    // The map id is the one the controller already holds; the enter record carries none.
    services.map->LoadMap(services.map->MapId());
    if (services.map->MinimapDisabled() && services.gameGraphics)
      services.gameGraphics->ClearMinimapFlag();
  }
  // An empty nearby record fails at its count byte; that ends only its own
  // reading, and entering goes on.
  try {
    NearbyLists::Read(services, nearby);
  } catch (const MessageEnded&) {
  }
  if (services.gameController) services.gameController->SyncOwnPosition(client.GetOwnId());

  if (services.chat) {
    if (services.map && !services.map->MapName().empty())
      services.chat->AddSystemLine(3, 0, Text(services, 32) + " " + services.map->MapName());
    if (!welcome.empty()) services.chat->AddLocalLine(1, 2, Text(services, 119), welcome);
    services.chat->AddGlobalLine(1, 2, Text(services, 119), Text(services, 153), false);
    services.chat->AddGlobalLine(1, 2, Text(services, 119), Text(services, 154), false);
  }
  if (hasNews) {
    services.news->StartHighlight();
    if (services.interfaceController) services.interfaceController->RequestPanelRepaint();
    services.news->Invalidate();
  } else {
    if (services.interfaceController) services.interfaceController->RequestPanelRepaint();
    if (services.chat) services.chat->Invalidate();
  }
  if (services.interfaceController) {
    services.interfaceController->SetStatusMessage(3, steps.PairedText(47, true));
    if (services.interfaceController->EnteringNotice()) {
      if (services.game)
        services.game->ShowMessage(1, 0, steps.PairedText(62, false), steps.PairedText(62, true));
      services.interfaceController->SetEnteringNotice(false);
    }
  }
  // When whispers are turned off in the configuration, one toggle request is sent on entering.
  if (services.config && !services.config->GetHearWhisper() && services.requests)
    services.requests->SendToggle8();
}

// pair picks the paired refusal text: 19 for reply 3, 20 for reply 4.
void Refused(const DispatchServices& services, std::int32_t pair) {
  if (services.gameGraphics) services.gameGraphics->FreeGameGraphics();
  if (services.hub) services.hub->HideRequestProgress();
  if (services.menu) services.menu->CloseBusyBox();
  ReplySteps steps(services);
  steps.TypingOff();
  steps.ShowPaired(1, pair);
}

}  // namespace

// r from 0 to 6 gives texts 369 to 375, while 7 and 8 give 382 and 383. Example: r = 4 returns 369
// + 4 = 373.
std::int32_t WelcomeReplies::HintText(int r) {
  if (r == 7) return 382;
  if (r == 8) return 383;
  return 369 + r;
}

void WelcomeReplies::Welcome3(const DispatchServices& services, const Message& message) {
  // Reply codes other than 1 to 4 are ignored.
  switch (message.fields.Number(1, 2)) {
    case 1:
      CharacterChosen(services, message.fields);
      return;
    case 2:
      EnterGame(services, message.fields);
      return;
    case 3:
      Refused(services, 19);
      return;
    case 4:
      Refused(services, 20);
      return;
    default:
      return;
  }
}

void WelcomeReplies::Welcome240(const DispatchServices& services, const Message& message) {
  if (services.downloads) services.downloads->StoreMap(message.fields.Text());
}

void WelcomeReplies::WelcomePiece(const DispatchServices& services, const Message& message) {
  // Actions 241 to 244 carry the tables of busy reasons 2 to 5.
  const int reason = message.action - 239;
  const std::int32_t piece = message.fields.ByteNumber(1);
  if (services.downloads) services.downloads->StorePiece(reason, piece, message.fields.From(2));
}

void WelcomeReplies::ReadInventory(const DispatchServices& services, std::string_view record) {
  const MessageFields fields(record);
  // The first two bytes are one-byte weight numbers; the entries start after them.
  if (services.status) services.status->SetWeights(fields.Number(1, 1), fields.Number(2, 1));
  windows::InventoryController* inventory = services.inventory;
  if (inventory) inventory->ClearReceivedItems();
  bool gold = false;
  // A record of two bytes or fewer has no entries and leaves only the gold fallback below.
  const std::string_view entries = record.size() > 2 ? record.substr(2) : std::string_view();
  // Bytes that do not fill a whole six-byte entry are skipped: a 17-byte record has two weight
  // bytes, two entries and 3 dropped bytes.
  for (std::size_t at = 0; at + kInventoryEntrySize <= entries.size(); at += kInventoryEntrySize) {
    const MessageFields entry(entries.substr(at, kInventoryEntrySize));
    const std::int32_t id = entry.Number(1, 2);
    const std::int32_t amount = entry.Number(3, 4);
    if (id == windows::InventoryController::kGoldId) {
      gold = true;
      if (services.status) services.status->SetGold(amount, true);
    }
    if (inventory) inventory->AddReceivedItem(id, amount);
  }
  // Without a gold entry the gold shows 0 and a gold item of amount 0 is still added, so the
  // received items always include gold.
  if (gold) return;
  if (services.status) services.status->SetGold(0, false);
  if (inventory) inventory->AddReceivedItem(windows::InventoryController::kGoldId, 0);
}

void WelcomeReplies::ReadSpellList(const DispatchServices& services, std::string_view record) {
  // Without a spell service the received list is neither cleared nor filled.
  if (!services.spells) return;
  services.spells->ClearReceived();
  // A partial last entry is dropped: 10 bytes give two entries.
  for (std::size_t at = 0; at + kSpellEntrySize <= record.size(); at += kSpellEntrySize) {
    const MessageFields entry(record.substr(at, kSpellEntrySize));
    services.spells->AddSpell(entry.Number(1, 2), entry.Number(3, 2));
  }
}

}  // namespace dispatch
