/*
 * Fills the player-list tab, the online names and the party from the server's lookup messages, and
 * writes the one-line answers about a player to the local chat. The two list readers share
 * ListTokens, which takes the entry count from the first field and then yields tokens while both
 * the count and the text last. Each service is optional: a missing one leaves out only its own
 * step, and the rest of the message is still read.
 */
#include "dispatch/player_lookups.h"

#include <string>

#include "core/animation_controller.h"
#include "core/sound_service.h"
#include "dispatch/nearby_lists.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "ui/group_controller.h"
#include "ui/playerlist_controller.h"
#include "windows/social_controller.h"
#include "world/class_values.h"
#include "world/players.h"

namespace dispatch {

namespace {

using protocol::TextServices;
using protocol::TokenReader;

// The name column of the one-line answers.
constexpr auto kAnswerName = TextServices::StoredLiteral("Lookup");

// The tokens of a list: its count's token passed over, then at most count
// entries of the given number of tokens each, while any are left.
class ListTokens {
 public:
  // The count is the first field's two-byte number; the token that holds it is read and dropped so
  // the next token is the first entry's.
  explicit ListTokens(const MessageFields& fields) : count_(fields.Number(1, 2)) {
    reader_.BeginRead(fields.Text(), TokenReader::kFieldDelimiter);
    reader_.ReadToken();
  }
  // Another entry is there.
  bool Next() { return read_++ < count_ && !reader_.AtEnd(); }
  std::string Token() { return reader_.ReadToken(); }

 private:
  TokenReader reader_;
  std::int32_t count_;
  std::int32_t read_ = 0;
};

}  // namespace

std::string PlayerLookups::GuildTagOf(std::string_view raw) {
  // Four raw forms mean no guild: empty, "0" alone, "0" with two spaces, and three spaces.
  if (raw.empty() || raw == "0  " || raw == "   " || raw == "0") return "-";
  return std::string(raw);
}

void PlayerLookups::ReadPlayerList(const DispatchServices& services, const Message& message) {
  ui::PlayerlistController* list = services.playerList;
  if (list) {
    list->ClearLists();
    list->SetFilter(ui::PlayerlistController::kAll);
  }
  ListTokens tokens(message.fields);
  while (tokens.Next()) {
    const std::string name = tokens.Token();
    const std::string title = tokens.Token();
    const std::string record = tokens.Token();
    const MessageFields values(record);
    // Each entry's third token holds one-byte numbers at 1 to 3, the third the class id counted
    // from 1, so class 1 is table row 0; the guild tag's three characters start at 4.
    const std::int32_t classId = values.Number(3, 1);
    const std::string className =
        services.classTable ? TextServices::Capitalize(services.classTable->GetAt(classId - 1).name)
                            : std::string();
    if (list)
      list->AddPlayer(std::to_string(values.Number(1, 1)), values.Number(2, 1), name, title,
                      GuildTagOf(values.Slice(4, 3)), className);
  }
  if (list) list->Refilter();
  if (services.gameGraphics) services.gameGraphics->LoadPanel136();
  if (services.hub) services.hub->SetSubState(kPlayerListTab);
  if (InterfaceService* ui = services.interfaceController) {
    ui->SetStatusMessage(2, services.text ? services.text(kListShownText) : std::string());
    ui->RequestPanelRepaint();
  }
  if (list) list->Invalidate();
  if (services.interfaceController) services.interfaceController->EnablePanel();
}

void PlayerLookups::ReadOnlineNames(const DispatchServices& services, const Message& message) {
  if (services.social) services.social->ClearOnline();
  ListTokens tokens(message.fields);
  while (tokens.Next()) {
    const std::string name = tokens.Token();
    if (services.social) services.social->AddOnline(name);
  }
  if (services.raiseViewportRedraw) services.raiseViewportRedraw();
}

void PlayerLookups::PlayerLookup4(const DispatchServices& services, const Message& message) {
  const std::int32_t id = message.fields.Number(1, 2);
  if (ui::GroupController* party = services.group) {
    party->RemoveMember(id);
    // With one member or none left, the whole party is cleared.
    if (party->MemberCount() <= 1) party->Clear();
  }
  if (services.players) services.players->Remove(id);
  if (services.raiseViewportRedraw) services.raiseViewportRedraw();
}

void PlayerLookups::PlayerLookup5(const DispatchServices& services, const Message& message) {
  NearbyLists::Read(services, message.fields.Text());
}

void PlayerLookups::Answer(const DispatchServices& services, const Message& message) {
  const std::string text =
      TextServices::Capitalize(message.fields.Text()) +
      (services.text ? services.text(AnswerText(message.action)) : std::string());
  if (services.sfx) services.sfx->PlayEffectFull(kAnswerSound);
  if (services.chat)
    services.chat->AddQuietLocalLine(kAnswerIcon, 0, TextServices::UnscrambleString(kAnswerName),
                                     text);
}

}  // namespace dispatch
