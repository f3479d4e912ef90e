/*
 * Builds the item parts of the game screen in its constructor: the paperdoll controller, the item
 * use rules, the inventory's input services and the item drops, each from a services record filled
 * from the Parts. The hub's window table takes the paperdoll when a hub is given, and this object
 * keeps only a plain pointer to it. Later records capture that pointer and the item use object, so
 * their order of building matters. ConnectMessages points the item messages at the paperdoll and
 * the own status. ConnectDrawing makes the inventory and paperdoll graphics and attaches them to
 * the bottom panel and the game windows. The drag overrides reach the inventory graphics only for
 * the inventory panel.
 */
#include "app/item_screen.h"

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "graphics/gfx_controller.h"
#include "input/item_confirms.h"
#include "ui/bottom_panel_renderer.h"
#include "ui/game_controller.h"
#include "ui/game_windows.h"
#include "ui/interface_controller.h"
#include "ui/status_controller.h"
#include "ui/tooltip_drawing.h"
#include "world/map_controller.h"
#include "world/players.h"

namespace app {

// The paperdoll is built first, because the use rules and the inventory input capture paperdoll_,
// and the inventory input also needs use_, so use_ must be made before it.
ItemScreen::ItemScreen(Parts parts) : p_(std::move(parts)) {
  windows::PaperdollServices paperdoll;
  paperdoll.items = &p_.items;
  paperdoll.classes = p_.classes;
  paperdoll.inventory = &p_.inventory;
  paperdoll.sfx = p_.sfx;
  paperdoll.requests = p_.requests;
  paperdoll.popups = &p_.game.Popups();
  // Without a hub the inventory tab counts as not shown.
  paperdoll.inventoryTabShown = [hub = p_.hub] {
    return hub && hub->GetSubState() == core::kTabInventory;
  };
  // Without a status controller the own class reads as 0.
  paperdoll.ownClass = [status = p_.status] { return status ? status->ClassId() : 0; };
  // The gender is 0 when the players or the own id hook is missing; otherwise the own id is
  // fetched anew on each call.
  paperdoll.ownGender = [this] {
    return p_.players && p_.ownId ? p_.players->GetGender(p_.ownId()) : 0;
  };
  paperdoll.setStatus = [this](std::int32_t kind, const std::string& text) { Status(kind, text); };
  paperdoll.holdStatusLine = [ui = p_.ui] {
    if (ui) ui->HoldStatusLine();
  };
  paperdoll.text = p_.text;
  paperdoll.pairedText = p_.pairedText;
  paperdoll.weightText = [this] { return WeightText(); };
  paperdoll.raiseViewportRedraw = p_.raiseViewportRedraw;
  paperdoll.setDragImage = p_.setDragImage;
  paperdoll.tooltipSources = p_.tooltipSources;
  paperdoll.clearEditFocus = p_.disableTyping;
  auto window = std::make_unique<windows::PaperdollController>(std::move(paperdoll));
  paperdoll_ = window.get();
  // The hub's window table takes ownership at the Paperdoll slot, while paperdoll_ remains a
  // non-owning pointer to the same controller.
  if (p_.hub)
    p_.hub->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Paperdoll)] =
        std::move(window);

  windows::ItemUseServices use;
  use.items = &p_.items;
  use.classes = p_.classes;
  use.sfx = p_.sfx;
  use.requests = p_.requests;
  use.popups = &p_.game.Popups();
  // A fresh snapshot is built on each call; any field stays at its OwnCharacter default when
  // status or players are missing.
  use.own = [this] {
    windows::OwnCharacter own;
    if (const ui::StatusController* status = p_.status) {
      own.hp = status->HP();
      own.maxHp = status->MaxHP();
      own.tp = status->TP();
      own.maxTp = status->MaxTP();
      own.level = status->Level();
      own.classId = status->ClassId();
      // Status rows are numbered 1 to 6 and the array from 0, so row 1 fills baseStats[0] and row
      // 6 fills baseStats[5].
      for (std::int32_t row = 1; row <= 6; ++row)
        own.baseStats[static_cast<std::size_t>(row - 1)] = status->BaseStatOfRow(row);
    }
    if (p_.players && p_.ownId) {
      const std::int32_t id = p_.ownId();
      own.gender = p_.players->GetGender(id);
      own.skin = p_.players->GetSkin(id);
      own.hairStyle = p_.players->GetHairStyle(id);
      own.spellEffectRunning = p_.players->HasSpellEffect(id);
    }
    return own;
  };
  // The paperdoll pointer is copied by value, which works only because it was set above.
  use.equipped = [paperdoll = paperdoll_](std::int32_t slot) {
    return paperdoll->OwnEquipment(slot);
  };
  use.setStatus = [this](std::int32_t kind, const std::string& text) { Status(kind, text); };
  use.holdStatusLine = [ui = p_.ui] {
    if (ui) ui->HoldStatusLine();
  };
  use.text = p_.text;
  use.pairedText = p_.pairedText;
  // Teleporting counts as blocked when the map refuses type 4 items or its actions are locked;
  // with no map it is never blocked.
  use.teleportBlocked = [map = p_.map] {
    return map && (map->Type4ItemsRefused() || map->ActionsLocked());
  };
  use.emote = [game = &p_.game](std::int32_t emote) { game->Emote(emote); };
  use.openDocument = p_.openDocument;
  use.notify = p_.notify;
  use.hasSpell = p_.hasSpell;
  use.clearEditFocus = p_.disableTyping;
  use_ = std::make_unique<windows::ItemUse>(p_.inventory, std::move(use));

  windows::InventoryInputServices input;
  input.sfx = p_.sfx;
  input.requests = p_.requests;
  input.popups = &p_.game.Popups();
  // Uses started from the inventory's input go through the item use object made just above.
  input.user = use_.get();
  input.setStatus = [this](std::int32_t kind, const std::string& text) { Status(kind, text); };
  input.text = p_.text;
  input.pairedText = p_.pairedText;
  input.weightText = [this] { return WeightText(); };
  input.setDragImage = p_.setDragImage;
  input.raiseViewportRedraw = p_.raiseViewportRedraw;
  // True only when a map exists and its id equals the game's restricted map id.
  input.onRestrictedMap = [this] { return p_.map && p_.map->MapId() == p_.game.RestrictedMap(); };
  input.putBackOnPaperdoll = [paperdoll = paperdoll_](std::int32_t id, std::int32_t graphic) {
    paperdoll->PutBack(id, graphic);
  };
  // The inventory receives its input services here, after the paperdoll and use objects they point
  // at exist.
  p_.inventory.Connect(std::move(input));

  input::ItemDropServices drops;
  drops.inventory = &p_.inventory;
  drops.windows = p_.windows;
  drops.items = &p_.items;
  drops.map = p_.map;
  drops.mapItems = p_.mapItems;
  drops.requests = p_.requests;
  drops.popups = &p_.game.Popups();
  drops.setStatus = [this](std::int32_t kind, const std::string& text) { Status(kind, text); };
  drops.addSystemLine = p_.addSystemLine;
  drops.text = p_.text;
  drops.pairedText = p_.pairedText;
  drops.onRestrictedMap = [this] { return p_.map && p_.map->MapId() == p_.game.RestrictedMap(); };
  drops.disableInput = p_.disableTyping;
  // The drops reach the open windows, the map and its items through the pointers copied from
  // Parts.
  drops_ = std::make_unique<input::ItemDrops>(std::move(drops));
}

// A temporary ItemConfirms is built from the inventory, popups and requests and registers its
// handlers on the given confirms.
void ItemScreen::RegisterConfirms(input::PopupConfirms& confirms) const {
  input::ItemConfirmServices items;
  items.inventory = &p_.inventory;
  items.popups = &p_.game.Popups();
  items.requests = p_.requests;
  input::ItemConfirms(std::move(items)).Register(confirms);
}

// Status messages are dropped when no interface controller was given.
void ItemScreen::Status(std::int32_t kind, const std::string& text) const {
  if (p_.ui) p_.ui->SetStatusMessage(kind, text);
}

// Without a status controller the weight text is empty.
std::string ItemScreen::WeightText() const {
  return p_.status ? p_.status->GetWeightText() : std::string();
}

// The screen itself becomes the dispatch's paperdoll service, so equipment messages go through
// SetOwnEquipment to the paperdoll.
void ItemScreen::ConnectMessages(dispatch::DispatchServices& services) {
  services.paperdoll = this;
  dispatch::ItemMessageServices& m = services.itemMessages;
  m.items = &p_.items;
  m.classes = p_.classes;
  m.mapItems = p_.mapItems;
  m.own = p_.status;
  m.paperdoll = paperdoll_;
}

void ItemScreen::ConnectDrawing(graphics::GfxController& gfx, graphics::Fonts& fonts,
                                graphics::ExtBlts& blender, platform::Surface& offscreen,
                                platform::Colour textColour, ui::GameWindows& windows,
                                ui::BottomPanelRenderer& panel, ui::FrameCanvas& canvas) {
  windows::InventoryGraphicsServices services;
  services.interfaceGraphics = [g = &gfx] { return g->Interface(); };
  // The tooltip frame is skipped while the interface pictures are not loaded; the text lambda
  // below draws regardless. Both lambdas keep a reference to the canvas, which must outlive them.
  services.drawTooltipFrame = [&canvas, g = &gfx, inventory = &p_.inventory] {
    if (const graphics::InterfaceGraphics* sheets = g->Interface())
      ui::TooltipDrawing::DrawFrame(canvas, *sheets, inventory->GetTooltip());
  };
  services.drawTooltipText = [&canvas, inventory = &p_.inventory] {
    ui::TooltipDrawing::DrawText(canvas, inventory->GetTooltip());
  };
  services.ageImages = [g = &gfx] { g->Items().AgeInventoryImages(); };
  inventoryGraphics_ = std::make_unique<windows::InventoryGraphics>(
      p_.inventory, p_.items, gfx.Items(), blender, offscreen, std::move(services));
  // The inventory graphics become the drawer of the bottom panel's inventory tab.
  panel.Attach(ui::BottomPanelRenderer::kInventoryTab, inventoryGraphics_.get());
  paperdollGraphics_ =
      std::make_unique<windows::PaperdollGraphics>(gfx, fonts, offscreen, textColour);
  windows::PaperdollController::Drawing drawing;
  // The paperdoll graphics are owned here, and each drawing step passes the paperdoll controller
  // to them.
  drawing.window = [g = paperdollGraphics_.get()](const windows::PaperdollController& p) {
    g->DrawPaperdollWindow(p);
  };
  drawing.buttons = [g = paperdollGraphics_.get()](const windows::PaperdollController& p) {
    g->DrawPaperdollButtons(p);
  };
  drawing.texts = [g = paperdollGraphics_.get()](const windows::PaperdollController& p) {
    g->DrawPaperdollTexts(p);
  };
  drawing.tooltipFrame = [&canvas, g = &gfx, paperdoll = paperdoll_] {
    if (const graphics::InterfaceGraphics* sheets = g->Interface())
      ui::TooltipDrawing::DrawFrame(canvas, *sheets, paperdoll->GetTooltip());
  };
  drawing.tooltipText = [&canvas, paperdoll = paperdoll_] {
    ui::TooltipDrawing::DrawText(canvas, paperdoll->GetTooltip());
  };
  paperdoll_->SetDrawing(std::move(drawing));
  // The paperdoll is attached to the game windows only after its drawing is set, so it has its
  // drawing when the game windows take it.
  windows.Attach(ui::GameWindows::kPaperdoll, paperdoll_);
}

bool ItemScreen::TakeDragRedraw(Panel panel) {
  // False for any other panel or before ConnectDrawing has made the inventory graphics.
  return panel == Panel::Inventory && inventoryGraphics_ && inventoryGraphics_->TakeDragRedraw();
}

void ItemScreen::DrawDrag(Panel panel) {
  if (panel == Panel::Inventory && inventoryGraphics_) inventoryGraphics_->DrawDrag();
}

void ItemScreen::UndoDrag(Panel panel) {
  if (panel == Panel::Inventory && inventoryGraphics_) inventoryGraphics_->UndoDrag();
}

}  // namespace app
