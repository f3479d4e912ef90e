/*
 * Handles the game screen's bottom panel: tab switches shared with the keyboard, presses and
 * pointer moves. The shown page is the hub's sub-state, which ShowTab and ShowHelpTab set and
 * Shown reads. A press goes first to the shown page, then to the panel buttons, then to the
 * friends and ignore buttons. Every service may be missing, and each step checks its own.
 */
#include "input/panel_input.h"

#include <algorithm>
#include <array>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/program_state.h"
#include "core/sound_service.h"
#include "input/input_services.h"
#include "protocol/client.h"
#include "protocol/packet_family.h"
#include "protocol/packet_operator.h"
#include "protocol/request_sink.h"
#include "ui/interface_controller.h"
#include "ui/panel_buttons.h"

namespace input {

namespace {

constexpr std::int32_t kClickSound = 2;
constexpr std::int32_t kCloseSound = 3;
// Zero marks a tab without a status text, and an empty line in kHelpReportLines.
constexpr std::int32_t kNoText = 0;
// Tab switches show their status text with kind 2.
constexpr std::int32_t kSwitchKind = 2;
// Sent in the Party family, carrying the group's member count.
constexpr protocol::PacketAction kPartyListRequest = 9;
constexpr const char* kHelpIndex = "index";
// The report window the help page opens: its title, then its lines (0: an
// empty line).
constexpr std::int32_t kHelpReportTitle = 376;
constexpr std::array<std::int32_t, 7> kHelpReportLines = {377, 0, 378, 0, 379, 380, 381};

// The pages whose own press handling comes first, in the order they are
// asked.
constexpr std::array<std::int32_t, 8> kPagePressOrder = {
    core::kTabStatus, core::kTabChat,      core::kTabSettings, core::kTabNews,
    core::kTabHelp,   core::kTabInventory, core::kTabSpells,   core::kTabSkills};

// Each page's background picture and status text.
struct TabSwitch {
  std::int32_t tab;
  std::int32_t panelBitmap;
  std::int32_t statusText;
};
// ShowHelpTab reads back(), so the help row must stay last.
constexpr std::array<TabSwitch, 9> kTabSwitches = {{
    {core::kTabChat, 128, 17},
    {core::kTabPlayerList, 136, kNoText},
    {core::kTabStatus, 134, 18},
    {core::kTabInventory, 144, kNoText},
    {core::kTabGroup, 142, kNoText},
    {core::kTabSpells, 162, kNoText},
    {core::kTabSkills, 162, kNoText},
    {core::kTabSettings, 147, kNoText},
    {core::kTabHelp, 163, 14},
}};

}  // namespace

std::int32_t PanelInput::Shown() const {
  return s_.hub ? s_.hub->GetSubState() : 0;
}

void PanelInput::PlaySound(std::int32_t n) const {
  if (s_.sfx) s_.sfx->PlayEffectFull(n);
}

void PanelInput::SetStatus(std::int32_t kind, const std::string& text) const {
  if (s_.ui) s_.ui->SetStatusMessage(kind, text);
}

// Help has its own path; a tab missing from kTabSwitches is ignored, and no sound plays for it.
void PanelInput::ShowTab(std::int32_t tab, bool sound) {
  if (tab == core::kTabHelp) {
    ShowHelpTab(sound);
    return;
  }
  const auto row = std::find_if(kTabSwitches.begin(), kTabSwitches.end(),
                                [tab](const TabSwitch& r) { return r.tab == tab; });
  if (row == kTabSwitches.end()) return;
  if (sound) PlaySound(kClickSound);
  // Runs on every press, even when the player list is already shown, so each press clears the
  // lists and asks again.
  if (tab == core::kTabPlayerList) {
    if (s_.ui && s_.ui->Tabs().playerList) s_.ui->Tabs().playerList->ClearLists();
    if (s_.requests) s_.requests->SendPlayerLookup1();
    if (s_.ui) s_.ui->DelayPanelEnable();
  }
  // Pressing the tab already shown stops here, after the sound, and reloads no picture.
  if (Shown() == tab) return;
  // Switching to chat syncs its global tab; any other tab closes it.
  if (ui::ChatController* chat = s_.ui ? s_.ui->Tabs().chat.get() : nullptr) {
    if (tab == core::kTabChat)
      chat->SyncGlobalTab();
    else
      chat->CloseGlobal();
  }
  if (s_.pictures) s_.pictures->LoadPanel(row->panelBitmap);
  if (s_.hub) s_.hub->SetSubState(tab);
  // Only the chat, status and help rows carry a status text.
  if (row->statusText != kNoText) SetStatus(kSwitchKind, Text(row->statusText));
  if (s_.ui) s_.ui->RequestPanelRepaint();
  MarkPage(tab);
  // The group page asks for its party list each time it is switched to, unless its cooldown is
  // still running.
  if (tab == core::kTabGroup) RefreshPartyList();
}

// The inventory is both marked changed and invalidated, then returns; the spell and skill books
// are marked changed as well as invalidated.
void PanelInput::MarkPage(std::int32_t tab) {
  if (s_.ui == nullptr) return;
  ui::PanelTabs& tabs = s_.ui->Tabs();
  if (tab == core::kTabInventory) {
    if (tabs.inventory) {
      tabs.inventory->MarkChanged();
      tabs.inventory->Invalidate();
    }
    return;
  }
  if (ui::PanelTab* page = s_.ui->Tab(tab)) page->Invalidate();
  ui::BookTab* book = tab == core::kTabSpells   ? tabs.spells.get()
                      : tab == core::kTabSkills ? tabs.skills.get()
                                                : nullptr;
  if (book) book->MarkChanged();
}

void PanelInput::RefreshPartyList() {
  ui::GroupTab* group = s_.ui ? s_.ui->Tabs().group.get() : nullptr;
  // The cooldown of kPartyRefreshSteps keeps repeated switches from sending a request each time.
  if (group == nullptr || group->IsRefreshCoolingDown()) return;
  group->StartRefreshCoolDown(kPartyRefreshSteps);
  if (s_.connection)
    s_.connection->Send(
        kPartyListRequest, protocol::PacketFamily::Party,
        protocol::Client::EncodeNumber(static_cast<std::uint32_t>(group->MemberCount()), 1));
}

// A second press while help is shown only reloads the index page; the first switch also closes
// global chat and opens the report window.
void PanelInput::ShowHelpTab(bool sound) {
  if (sound) PlaySound(kClickSound);
  ui::HelpTab* help = s_.ui ? s_.ui->Tabs().help.get() : nullptr;
  if (Shown() == core::kTabHelp) {
    if (help) {
      help->LoadPage(kHelpIndex);
      help->Invalidate();
    }
    return;
  }
  if (ui::ChatController* chat = s_.ui ? s_.ui->Tabs().chat.get() : nullptr) chat->CloseGlobal();
  if (s_.report) {
    s_.report->Open(Text(kHelpReportTitle));
    // A zero entry adds an empty line instead of a text.
    for (std::int32_t line : kHelpReportLines) s_.report->AddLine(line ? Text(line) : "", "");
  }
  const TabSwitch& row = kTabSwitches.back();
  if (s_.pictures) s_.pictures->LoadPanel(row.panelBitmap);
  if (s_.hub) s_.hub->SetSubState(core::kTabHelp);
  SetStatus(kSwitchKind, Text(row.statusText));
  if (s_.ui) s_.ui->RequestPanelRepaint();
  if (help) {
    help->LoadPage(kHelpIndex);
    help->Invalidate();
  }
}

// A disabled panel takes no press, for example while DelayPanelEnable holds it after the player
// list tab.
void PanelInput::MouseDown(platform::Point press, bool otherButton) {
  if (s_.ui == nullptr || !s_.ui->PanelEnabled()) return;
  PageMouseDown(press, otherButton);
  Buttons(press, otherButton);
  SocialButtons(press);
}

void PanelInput::MouseMove(platform::Point pointer) {
  if (s_.ui == nullptr) return;
  s_.ui->MouseMove(pointer);
  if (ui::PanelTab* page = s_.ui->Tab(Shown())) page->MouseMove(pointer.x, pointer.y);
}

// Only the page equal to Shown gets the press; the player list and group pages get theirs later,
// in Buttons.
void PanelInput::PageMouseDown(platform::Point press, bool otherButton) {
  for (std::int32_t tab : kPagePressOrder) {
    if (Shown() != tab) continue;
    if (ui::PanelTab* page = s_.ui->Tab(tab)) page->MouseDown(press.x, press.y, otherButton);
  }
}

void PanelInput::Buttons(platform::Point press, bool otherButton) {
  // While a drag is held, no panel button reacts, though the player list and group pages still get
  // the press.
  const bool free = !(s_.dragging && s_.dragging());
  auto pressed = [free, press](std::size_t button) {
    return free && ui::kPanelButtons[button].box.ContainsInclusive(press);
  };
  if (pressed(ui::kMinimapButton) && s_.minimap) s_.minimap->ToggleMinimap(true);
  if (pressed(ui::kInventoryButton)) ShowTab(core::kTabInventory, true);
  if (pressed(ui::kSpellsButton)) ShowTab(core::kTabSpells, true);
  if (pressed(ui::kSkillsButton)) ShowTab(core::kTabSkills, true);
  if (pressed(ui::kChatButton)) ShowTab(core::kTabChat, true);
  if (pressed(ui::kStatusButton)) ShowTab(core::kTabStatus, true);
  if (pressed(ui::kPaperdollButton)) PaperdollButton();
  if (pressed(ui::kHotkeysButton)) HotkeysButton();
  if (pressed(ui::kPlayerListButton)) ShowTab(core::kTabPlayerList, true);
  // Shown is read after the buttons above, so a press that has just switched to the player list
  // also reaches that page.
  if (Shown() == core::kTabPlayerList)
    if (ui::PanelTab* page = s_.ui->Tab(core::kTabPlayerList))
      page->MouseDown(press.x, press.y, otherButton);
  if (pressed(ui::kGroupButton)) ShowTab(core::kTabGroup, true);
  if (Shown() == core::kTabGroup)
    if (ui::PanelTab* page = s_.ui->Tab(core::kTabGroup))
      page->MouseDown(press.x, press.y, otherButton);
  if (pressed(ui::kSettingsButton)) ShowTab(core::kTabSettings, true);
}

// Toggles the paperdoll; opening it closes the hotkey bar, asks for the player's own paperdoll (id
// 0 without the hook) and, when the setting is on, switches to the inventory without a sound.
void PanelInput::PaperdollButton() {
  GameShortcutService* windows = s_.windows;
  if (windows && windows->IsOpen(GameElement::kPaperdoll)) {
    PlaySound(kCloseSound);
    windows->ClosePaperdoll();
    return;
  }
  PlaySound(kClickSound);
  if (windows) windows->CloseHotkeyBar();
  if (s_.requests) s_.requests->SendPaperdoll1(s_.ownId ? s_.ownId() : 0);
  if (s_.config && s_.config->GetAutoOpenInventory()) ShowTab(core::kTabInventory, false);
}

void PanelInput::HotkeysButton() {
  GameShortcutService* windows = s_.windows;
  if (windows && windows->IsOpen(GameElement::kHotkeyBar)) {
    PlaySound(kCloseSound);
    windows->CloseHotkeyBar();
    return;
  }
  // Opening the hotkey bar closes the paperdoll first.
  PlaySound(kClickSound);
  if (windows) {
    windows->ClosePaperdoll();
    windows->OpenHotkeyBar();
  }
}

void PanelInput::SocialButtons(platform::Point press) {
  // The presses start a pixel below the buttons' hover boxes.
  static constexpr platform::Rect kFriends{598, 311, 615, 330};
  static constexpr platform::Rect kIgnore{616, 311, 633, 330};
  struct SocialButton {
    platform::Rect box;
    std::int32_t list;
    std::int32_t name;
  };
  // List 0 is friends, with name text 151; list 1 is ignore, with name text 150.
  static constexpr std::array<SocialButton, 2> kButtons = {{{kFriends, 0, 151}, {kIgnore, 1, 150}}};
  for (const SocialButton& button : kButtons) {
    if (!button.box.ContainsInclusive(press)) continue;
    // A press does nothing while the social window is open.
    if (s_.social && s_.social->IsOpen()) continue;
    // The status and sound come even when no social controller exists.
    SetStatus(kSwitchKind, Text(button.name) + " " + Text(152));
    PlaySound(kClickSound);
    if (s_.social == nullptr) continue;
    const std::string owner = s_.ownName ? s_.ownName() : "";
    s_.social->OpenList(button.list, owner + "'s " + Text(button.name));
    // Only the friends list sends the lookup request.
    if (button.list == 0 && s_.requests) s_.requests->SendPlayerLookup18();
  }
}

}  // namespace input
