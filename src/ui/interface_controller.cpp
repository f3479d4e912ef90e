/*
 * Holds the in-game interface's shared state, and the renderers and the tabs poll and take it.
 * SetStatusMessage sets the line and a ten-step countdown; Tick600 counts it down and then flags
 * the line for clearing. Tick advances the centred message and the shake each 120 ms and asks for
 * a viewport redraw. MouseMove turns pointer moves into hover flags and help messages. LeaveGame
 * runs the way back to the menu as an ordered series of steps over the links set by Connect, and
 * skips each link that is missing.
 */
#include "ui/interface_controller.h"

#include <utility>

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "core/sfx_controller.h"
#include "graphics/effects.h"
#include "graphics/gfx_controller.h"
#include "platform/random_source.h"
#include "platform/stream_socket.h"
#include "platform/trace.h"
#include "ui/game_controller.h"
#include "ui/menu_controller.h"
#include "ui/panel_buttons.h"
#include "world/map_items.h"
#include "world/npcs.h"
#include "world/players.h"

namespace ui {

namespace {

// Kinds 6, 9 and 10 have fixed labels; the other kinds from 1 to 8 read their label from
// kStatusLabelTexts.
constexpr std::int32_t kNpcKind = 6;
constexpr std::int32_t kHotkeyKind = 9;
constexpr std::int32_t kLockerKind = 10;
// Hover help shows with the label of kind 1.
constexpr std::int32_t kHelpKind = 1;
// Where the menu's boxes open after the game.
constexpr platform::Point kMenuMessageStart{175, 166};
constexpr platform::Point kMenuPromptStart{100, 112};

}  // namespace

InterfaceController::InterfaceController(InterfaceControllerServices services)
    : services_(std::move(services)) {}

void InterfaceController::SetStatusMessage(std::int32_t kind, const std::string& text) {
  // While the line is held a new message is dropped, not queued.
  if (statusHold_ >= 1) return;
  std::string label;
  if (kind == kHotkeyKind) {
    label = "Hotkey";
  } else if (kind == kLockerKind) {
    label = "Locker";
  } else if (kind == kNpcKind) {
    label = "Npc";
  } else if (kind > 0 && kind < static_cast<std::int32_t>(kStatusLabelTexts.size()) &&
             services_.text) {
    label = services_.text(kStatusLabelTexts[static_cast<std::size_t>(kind)]);
  }
  // Kinds 1 to 10 get a bracketed label, and kind 0 or above 10 shows bare text. For example, kind
  // 2 shows text 39 as "[ label ] text"; without a text hook the brackets stay and the label is
  // empty.
  const bool labelled = kind >= 1 && kind <= kLockerKind;
  statusText_ = labelled ? "[ " + label + " ] " + text : text;
  platform::Trace::Line("status", statusText_);
  statusChanged_ = 1;
  // A fresh message restarts the countdown, which Tick600 ends by setting the changed flag to 2.
  statusSteps_ = kStatusSteps;
}

std::int32_t InterfaceController::TakeStatusChanged() {
  const std::int32_t changed = statusChanged_;
  statusChanged_ = 0;
  return changed;
}

// Tick hides the message on the (steps + 1)th call: steps 3 counts 2, 1, 0 and then hides, and
// steps 0 hides on the next Tick.
void InterfaceController::ShowCenterMessage(const std::string& text, std::int32_t steps) {
  centerShown_ = 1;
  centerSteps_ = steps;
  centerText_ = text;
  RaiseViewportRedraw();
}

void InterfaceController::StartShake(std::int32_t n) {
  // For n = 2 the shake runs 16 steps with an amplitude of 18; each Tick draws the offset afresh
  // and flips its sign at random.
  shakeSteps_ = 3 * n + 10;
  shakeAmplitude_ = 4 * n + 10;
  shakeOffset_ = 0;
  shakeActive_ = 1;
}

void InterfaceController::RequestFullRepaint(int frames) {
  fullRepaint_ = 1;
  // Frames are kept in 8 bits.
  fullRepaintFrames_ = static_cast<std::uint8_t>(frames);
}

bool InterfaceController::TakeFullRepaint() {
  // With frames 2, the calls return true, true, true and then false: the count drops to 0 first
  // and only then clears the request.
  if (fullRepaint_ == 0) return false;
  if (fullRepaintFrames_ > 0)
    --fullRepaintFrames_;
  else
    fullRepaint_ = 0;
  return true;
}

void InterfaceController::ClearFullRepaint() {
  fullRepaint_ = 0;
  fullRepaintFrames_ = 0;
}

bool InterfaceController::TakePanelRepaint() {
  const bool requested = panelRepaint_ != 0;
  panelRepaint_ = 0;
  return requested;
}

void InterfaceController::Tick() {
  if (centerShown_ != 0) {
    if (centerSteps_ <= 0) {
      centerShown_ = 0;
      RaiseViewportRedraw();
    } else {
      --centerSteps_;
    }
  }
  if (shakeActive_ != 0) {
    --shakeSteps_;
    platform::RandomSource* random = services_.random;
    // Without a random source the offset stays 0, but the shake still counts down and redraws.
    shakeOffset_ = random ? random->Next(shakeAmplitude_) : 0;
    if (random && random->Next(2) == 1) shakeOffset_ = -shakeOffset_;
    if (shakeSteps_ <= 0) {
      shakeOffset_ = 0;
      shakeActive_ = 0;
    }
    RaiseViewportRedraw();
  }
}

PanelTab* InterfaceController::Tab(std::int32_t tab) const {
  switch (tab) {
    case core::kTabStatus:
      return tabs_.status.get();
    case core::kTabChat:
      return tabs_.chat.get();
    case core::kTabPlayerList:
      return tabs_.playerList.get();
    case core::kTabSpells:
      return tabs_.spells.get();
    case core::kTabSkills:
      return tabs_.skills.get();
    case core::kTabGroup:
      return tabs_.group.get();
    case core::kTabSettings:
      return tabs_.settings.get();
    case core::kTabNews:
      return tabs_.news.get();
    case core::kTabInventory:
      return tabs_.inventory.get();
    case core::kTabHelp:
      return tabs_.help.get();
    default:
      return nullptr;
  }
}

void InterfaceController::RefreshCurrentTab() {
  // Nothing happens without the hub. The inventory is marked changed, while other pages are
  // invalidated.
  if (links_.hub == nullptr) return;
  const std::int32_t tab = links_.hub->GetSubState();
  if (tab == core::kTabInventory) {
    if (tabs_.inventory) tabs_.inventory->MarkChanged();
  } else if (PanelTab* page = Tab(tab)) {
    page->Invalidate();
  }
}

bool InterfaceController::MouseMove(platform::Point position) {
  // The panel buttons are updated first, so when the leave button's help also appears its message
  // is set last. Only the leave button's change is returned; panel changes show through
  // hoverChanged_.
  UpdatePanelHover(position);
  return UpdateHelpHover(position);
}

bool InterfaceController::UpdatePanelHover(platform::Point position) {
  bool changed = false;
  for (std::size_t i = 0; i < kPanelButtons.size(); ++i) {
    const bool inside = kPanelButtons[i].box.ContainsInclusive(position);
    // Only a crossing of a button's edge counts: entering shows its help text, and leaving keeps
    // the status line.
    if (inside == (panelHover_[i] != 0)) continue;
    panelHover_[i] = inside ? 1 : 0;
    if (inside) SetStatusMessage(kHelpKind, Text(kPanelButtons[i].helpText));
    changed = true;
  }
  if (changed) hoverChanged_ = 1;
  return changed;
}

bool InterfaceController::UpdateHelpHover(platform::Point position) {
  const bool inside = kLeaveButton.box.ContainsInclusive(position);
  if (inside == (helpHover_ != 0)) return false;
  helpHover_ = inside ? 1 : 0;
  if (inside) SetStatusMessage(kHelpKind, Text(kLeaveButton.helpText));
  helpHoverChanged_ = 1;
  return true;
}

std::int16_t InterfaceController::GoldDropConfirmationStep() const {
  // The status page holds the level in 16 bits.
  return tabs_.status ? static_cast<std::int16_t>(tabs_.status->Level()) : 0;
}

void InterfaceController::DelayPanelEnable() {
  panelEnabled_ = 0;
  // Tick600 takes presses again when this count reaches 0, unless EnablePanel comes first.
  panelEnableCount_ = kPanelEnableSteps;
}

void InterfaceController::LeaveGame() {
  if (links_.minimap) links_.minimap->SetMinimapState(0);
  if (links_.pathWalk) links_.pathWalk->Cancel();
  if (links_.sfx) {
    links_.sfx->StopMusic();
    links_.sfx->FadeOutAmbient();
  }
  ReturnToMenuGraphics();
  if (links_.forgetChatIndicator) links_.forgetChatIndicator();
  // Closing runs the disconnect handling at once, which in the game opens
  // the lost-connection box and stops typing: both are undone below.
  if (links_.socket && links_.socket->IsActive()) links_.socket->Close();
  if (links_.menu) links_.menu->CloseBusyBox();
  EmptyWorld();
  EmptySpriteCaches();
  if (links_.windows) links_.windows->ClearEquipment();
  if (tabs_.status) tabs_.status->ResetExperience();
  // These run after the socket close, so they also shut the boxes its disconnect handling just
  // opened.
  CloseMenuBoxes();
  ClosePopups();
  if (links_.windows) {
    links_.windows->HideAll();
    links_.windows->ResetPositions();
  }
  if (links_.menu) {
    links_.menu->messageBoxX = kMenuMessageStart.x;
    links_.menu->messageBoxY = kMenuMessageStart.y;
    links_.menu->promptX = kMenuPromptStart.x;
    links_.menu->promptY = kMenuPromptStart.y;
  }
  if (links_.popups) links_.popups->ResetPositions();
  if (links_.game) links_.game->SetAltWalk(false);
  if (links_.hub) {
    links_.hub->SetState(core::kStateMenu);
    links_.hub->SetSubState(core::kScreenMain);
  }
  // Typing is turned back on after the disconnect handling turned it off.
  if (links_.edits) links_.edits->SetInputEnabled(true);
  if (links_.windows) links_.windows->SaveSocialLists();
}

void InterfaceController::ReturnToMenuGraphics() {
  graphics::GfxController* gfx = links_.graphics;
  if (gfx == nullptr) return;
  gfx->CreateMenuGraphics();
  gfx->FreePlayerNameGraphics();
  gfx->FreeGameGraphics();
  // The service windows' surfaces go whoever still counted as open.
  gfx->FreeServiceGraphics();
  // A missing SKIPSOFTPAD hook counts as true.
  gfx->LoadMenuGraphics(links_.skipSoftPad ? links_.skipSoftPad() : true);
  gfx->LoadMenuBackground(true);
}

void InterfaceController::EmptyWorld() {
  if (links_.edits) links_.edits->RemoveAll();
  if (links_.players) links_.players->Clear();
  if (links_.effects) links_.effects->Clear();
  if (links_.mapItems) links_.mapItems->Clear();
  if (links_.npcs) links_.npcs->Clear();
  if (tabs_.chat) tabs_.chat->Clear();
  if (tabs_.group) tabs_.group->Clear();
  if (tabs_.inventory) tabs_.inventory->Clear();
  if (tabs_.skills) tabs_.skills->Reset();
  if (tabs_.spells) tabs_.spells->Reset();
}

void InterfaceController::EmptySpriteCaches() {
  graphics::GfxController* gfx = links_.graphics;
  if (gfx == nullptr) return;
  gfx->Objects().Clear();
  gfx->Masks().Clear();
  gfx->Walls().Clear();
  gfx->Tiles().Clear();
  gfx->Tops().Clear();
  gfx->Blends().Clear();
  gfx->Items().ClearGroundImages();
  gfx->Items().ClearInventoryImages();
  gfx->Npcs().Clear();
}

void InterfaceController::CloseMenuBoxes() {
  if (links_.menu == nullptr) return;
  links_.menu->messageBoxOpen = false;
  links_.menu->ClosePrompt();
}

void InterfaceController::ClosePopups() {
  // The popups are reached through the hub's game controller, not through the game link.
  core::GameControllerService* popups = links_.hub ? links_.hub->Controllers().game.get() : nullptr;
  if (popups == nullptr) return;
  popups->CloseMessageBox();
  popups->CloseQuestion();
  popups->CloseInputBox();
  popups->CloseAmountBox();
  popups->CloseForm();
}

void InterfaceController::Tick600() {
  if (panelEnableCount_ > 0) {
    // EnablePanel sets the count to 0, so this decrement no longer fires after it.
    if (--panelEnableCount_ == 0) panelEnabled_ = 1;
  }
  if (screenshotBlock_ > 0) --screenshotBlock_;
  if (statusSteps_ > 0) {
    --statusSteps_;
    // The expiry sets the flag to 2 even over an unread 1.
    if (statusSteps_ <= 0) statusChanged_ = 2;
  }
  // HoldStatusLine's 2 lasts two calls.
  if (statusHold_ > 0) --statusHold_;
}

void InterfaceController::RaiseViewportRedraw() {
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

}  // namespace ui
