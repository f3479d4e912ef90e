/*
 * Builds the inventory tab and the item screen and wires them to the rest of the client.
 * CreateInventory must run before Create, whose Parts bind a reference to *inventory_. The
 * inventory's equipped-items hook reaches the paperdoll through itemScreen_, so it works only once
 * Create has run. Create also links the paperdoll with the equipment frame and the
 * leaving-the-game link and fills the item messages' hooks for hotkeys, spells, drunkenness,
 * level-up effects and warps. ConnectDrags then hooks the panel drags and popup confirms, and
 * AttachDrawing the drawing.
 */
#include "app/item_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/info_wiring.h"
#include "app/panel_wiring.h"
#include "app/party_wiring.h"
#include "app/slices.h"
#include "app/spell_wiring.h"
#include "core/main_form.h"
#include "graphics/game_graphics.h"
#include "themes/file_themes.h"
#include "ui/interface_controller.h"

namespace app {

void ItemWiring::CreateInventory(dispatch::DispatchServices& services) {
  windows::InventoryServices tab;
  tab.items = core_.itemValues.get();
  tab.layout = core_.layoutStore.get();
  tab.images = &core_.gfx->Items();
  // The gold amount goes straight to the status panel's display.
  tab.showGold = [status = &slices_.panels->Status()](std::int32_t amount) {
    status->SetGold(amount);
  };
  // The paperdoll is made with the item screen, long before a weight counts.
  tab.equippedItems = [this] { return itemScreen_->Paperdoll()->OwnEquipmentIds(); };
  tab.tooltipSources = &core_.tooltipSources;
  auto inventory = std::make_unique<windows::InventoryController>(std::move(tab));
  inventory_ = inventory.get();
  // The interface's tabs take ownership; inventory_ stays a plain pointer that the dispatch
  // services also receive.
  core_.ui->Tabs().inventory = std::move(inventory);
  services.inventory = inventory_;
}

void ItemWiring::Create(dispatch::DispatchServices& services) {
  core::TMainForm& form = *core_.form;
  FrameWiring& frame = *slices_.frame;
  ui::SpellController& spellBook = slices_.spells->Spells();
  // The three reference members can only be bound here, so the inventory must already exist.
  ItemScreen::Parts parts{
      .items = *core_.itemValues, .inventory = *inventory_, .game = frame.Game()};
  parts.classes = core_.classValues.get();
  parts.hub = core_.hub.get();
  parts.ui = core_.ui;
  parts.players = core_.players.get();
  parts.map = core_.map.get();
  parts.mapItems = core_.mapItems.get();
  parts.requests = &core_.Requests();
  parts.sfx = core_.sfx.get();
  // The own id is read from the core parts on each call, not captured once.
  parts.ownId = [this] { return core_.OwnId(); };
  parts.text = services.text;
  parts.pairedText = services.pairedText;
  parts.raiseViewportRedraw = core_.RaiseViewportRedraw();
  parts.setDragImage = [&form](bool on) { form.SetDragImage(on); };
  // System lines from the item rules go to the chat panel with the given icon and colour.
  parts.addSystemLine = [chat = &slices_.panels->Chat()](std::int32_t icon, std::int32_t colour,
                                                         const std::string& text) {
    chat->AddSystemLine(icon, colour, text, true);
  };
  parts.windows = &frame.WindowSet();
  parts.status = &slices_.panels->Status();
  // The book and the document viewer are made later, long before an item is
  // used.
  parts.openDocument = [this](std::int32_t document) {
    slices_.info->Book().OpenDocument(document);
  };
  parts.tooltipSources = &core_.tooltipSources;
  // Item use notifications are shown with the item kind and pass on the id and mode.
  parts.notify = [note = &frame.Notification()](std::int32_t id, std::int32_t mode) {
    note->Show(ui::Notification::kItem, id, mode);
  };
  parts.hasSpell = [spells = &spellBook](std::int32_t spell) { return spells->HasSpell(spell); };
  // Typing is turned off by disabling input on the edit boxes.
  parts.disableTyping = [edits = core_.edits.get()] { edits->SetInputEnabled(false); };
  itemScreen_ = std::make_unique<ItemScreen>(std::move(parts));
  itemScreen_->ConnectMessages(services);
  windows::PaperdollController* paperdoll = itemScreen_->Paperdoll();
  // The equipment frame reaches the same paperdoll the hub owns.
  frame.Equipment().SetPaperdoll(paperdoll);
  // Leaving the game forgets the own equipment, hides the paperdoll without
  // closing it and puts it back at its corner.
  LeavingWindowsLink& leaving = slices_.party->Leaving();
  leaving.OnClearEquipment(windows::kPaperdoll, [paperdoll] { paperdoll->ClearOwnEquipment(); });
  leaving.OnHide(windows::kPaperdoll, [paperdoll] { paperdoll->Hide(); });
  leaving.OnResetPosition(windows::kPaperdoll, [paperdoll] { paperdoll->ResetPosition(); });
  dispatch::ItemMessageServices& m = services.itemMessages;
  m.closeHotkeys = [hub = core_.hub.get()] {
    constexpr auto kBar = static_cast<std::size_t>(core::GameWindow::Hotkeys);
    // Nothing happens when the hub's window table holds no hotkey bar.
    if (const auto& bar = hub->Controllers().windows[kBar]) bar->Close();
  };
  m.playEffect4 = [sfx = core_.sfx.get()](std::int32_t n) { sfx->PlayEffect4Full(n); };
  m.cancelPath = [map = core_.map.get()] { map->GetPathFinder().Cancel(); };
  // Placing a spell marks both the spell and the skill views invalid, since both show the placed
  // spell.
  m.placeSpell = [spells = &spellBook, skills = &slices_.spells->Skills()](std::int32_t id,
                                                                           std::int32_t level) {
    spells->PlaceSpell(id, level);
    spells->Invalidate();
    skills->Invalidate();
  };
  m.setDrunk = [chat = &slices_.panels->Chat()](std::int32_t strength) {
    chat->SetDrunk(strength);
  };
  m.startLevelUpEffect = [players = core_.players.get()](std::int32_t id) {
    players->StartLevelUpEffect(id);
  };
  world::MapController* map = core_.map.get();
  // The warp request's bytes are moved into the map controller, which later applies them through
  // applyWarpRequest.
  m.storeWarpRequest = [map](std::string bytes) { map->SetTransferBytes(std::move(bytes)); };
  m.startRedrawCountdown = [map] { map->StartWarpCountdown(); };
  m.mapBusy = [map] { return map->IsBusy(); };
  m.applyWarpRequest = [map] { map->ApplyWarpRequest(); };
}

void ItemWiring::ConnectDrags() {
  slices_.frame->WindowSet().Attach(windows::kPaperdoll, itemScreen_->Paperdoll());
  windows::InventoryController* inventory = inventory_;
  input::ItemDrops* drops = &itemScreen_->Drops();
  input::PanelDrags& drags = core_.panelDrags;
  // The drags ask the inventory whether an item is held at the moment of each call.
  drags.itemHeld = [inventory] { return inventory->GetHeld().holding; };
  drags.dropItem = [drops](std::int32_t x, std::int32_t y, bool otherButton) {
    drops->DropItem(x, y, otherButton);
  };
  // A drag let go over the view lands on the open windows or the ground; one
  // begun on the paperdoll goes back to the inventory by its own release.
  drags.releaseItem = [inventory, drops](platform::Point at) {
    const windows::InventoryController::Held held = inventory->GetHeld();
    if (!held.dragActive || held.fromPaperdoll) return;
    constexpr platform::Rect kView = graphics::GameGraphics::kViewPlacement;
    // The bounds are strict, so a release exactly on an edge of the view, such as at.x equal to
    // kView.left, counts as outside and drops nothing.
    if (at.x <= kView.left || at.x >= kView.right || at.y <= kView.top || at.y >= kView.bottom)
      return;
    // The open windows get the first try; only if none takes the item does it land on the ground.
    if (!drops->DropOnWindows(held.id, at.x, at.y)) drops->DropOnGround(held.id);
  };
  drags.inventoryMouseUp = [inventory] { inventory->MouseUp(); };
  drags.inventoryTooltipWheel = [inventory](bool up) { return inventory->ScrollTooltip(up); };
  // Registered here, after Create has made the item screen whose inventory, popups and requests
  // the confirms use.
  itemScreen_->RegisterConfirms(core_.popupConfirms);
}

void ItemWiring::AttachDrawing() {
  core::TMainForm& form = *core_.form;
  // The Dialog theme colour is read once here and passed as the paperdoll's text colour.
  itemScreen_->ConnectDrawing(*core_.gfx, *core_.fonts, *core_.blender, form.OffscreenSurface(),
                              form.GetThemes().GetColor(themes::ThemeColorSlot::Dialog),
                              slices_.frame->Windows(), slices_.panels->BottomPanel(),
                              slices_.frame->Canvas());
}

}  // namespace app
