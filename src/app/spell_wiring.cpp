/*
 * Builds the spell book, the skills tab, the hotkey bar, the stats window and the learn window,
 * and later their input and drawing. CreateSpellBook sets spells_, skills_ and hotkeys_, which the
 * other methods dereference, so it must run first. AttachStatSkillDrawing needs stats_ and learn_
 * from CreateStatSkills. statGraphics_ and learnWindow_ are set only in AttachStatSkillDrawing,
 * yet hooks made in CreateStatSkills dereference them, so those hooks must not run before then.
 * The controllers are owned by the interface tabs or the hub's window table; this object keeps raw
 * pointers.
 */
#include "app/spell_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/item_wiring.h"
#include "app/panel_wiring.h"
#include "app/party_wiring.h"
#include "app/service_wiring.h"
#include "app/slices.h"
#include "core/main_form.h"
#include "themes/file_themes.h"
#include "ui/group_controller.h"
#include "ui/interface_controller.h"

namespace app {

namespace {

// The game's message box, as the spell book, the skills tab and the skill
// master open it.
std::function<void(std::int32_t, std::int32_t, const std::string&, const std::string&)> ShowMessage(
    ui::GameController& game) {
  // The game controller is captured by reference, so it must outlive every holder of the returned
  // function.
  return [&game](std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                 const std::string& text) {
    game.Popups().ShowMessage(buttons, purpose, caption, text);
  };
}

}  // namespace

void SpellWiring::CreateSpellBook(dispatch::DispatchServices& services) {
  core::TMainForm& form = *core_.form;
  ui::InterfaceController* ui = core_.ui;
  ui::GameController& game = slices_.frame->Game();
  // The spell report reads the skill values and can start a screen shake of n.
  services.spellReport.skills = core_.skillValues.get();
  services.spellReport.startShake = [ui](std::int32_t n) { ui->StartShake(n); };
  // The own id is asked of core_ on each call, through this, so the wiring must outlive the caster
  // link.
  ownCaster_ = std::make_unique<OwnCasterLink>(*core_.players, core_.npcs.get(),
                                               [this] { return core_.OwnId(); });
  const auto statusMessage = [ui](std::int32_t kind, const std::string& text) {
    ui->SetStatusMessage(kind, text);
  };
  const auto disableTyping = [edits = core_.edits.get()] { edits->SetInputEnabled(false); };
  ui::SpellControllerServices s;
  s.skills = core_.skillValues.get();
  s.layout = core_.layoutStore.get();
  s.sfx = core_.sfx.get();
  s.requests = &core_.Requests();
  s.caster = ownCaster_.get();
  s.status = &slices_.panels->Status();
  s.tooltipSources = &core_.tooltipSources;
  s.requestIcon = [gfx = core_.gfx.get()](std::int32_t icon) { gfx->Icons().IsLoaded(icon); };
  s.statusMessage = statusMessage;
  s.text = core_.TextSource();
  // With no group tab, the party size is 0.
  s.partySize = [ui] { return ui->Tabs().group ? ui->Tabs().group->MemberCount() : 0; };
  // Actions count as locked when either the map locks them or the hub's TimedFlag2 is set.
  s.actionsLocked = [map = core_.map.get(), hub = core_.hub.get()] {
    return map->ActionsLocked() || hub->TimedFlag2();
  };
  s.castSelf = [&game](std::int32_t spell) { game.CastSpell(spell); };
  s.showMessage = ShowMessage(game);
  s.disableTyping = disableTyping;
  s.raiseViewportRedraw = core_.RaiseViewportRedraw();
  s.setDragImage = [&form](bool on) { form.SetDragImage(on); };
  // The musician is made later, long before a spell opens it.
  s.openMusician = [this] { slices_.services->ServiceNpcs().Musician().Open(); };
  ui::Notification* note = &slices_.frame->Notification();
  // Both notices go out under the spell kind; the first also carries an outcome.
  s.notify = [note](std::int32_t id, std::int32_t outcome) {
    note->Show(ui::Notification::kSpell, id, outcome);
  };
  s.notifyPlain = [note](std::int32_t id) { note->ShowPlain(ui::Notification::kSpell, id); };
  auto spells = std::make_unique<ui::SpellController>(std::move(s));
  spells_ = spells.get();
  // Ownership moves to the interface tabs; spells_ stays valid while the tabs hold it.
  ui->Tabs().spells = std::move(spells);
  // Dispatch fills the book through this link to the same controller.
  spellTab_ = std::make_unique<SpellTabLink>(*spells_);
  services.spells = spellTab_.get();

  ui::SkillControllerServices k;
  k.skills = core_.skillValues.get();
  k.layout = core_.layoutStore.get();
  k.sfx = core_.sfx.get();
  k.requests = &core_.Requests();
  // Skill points are read from the status panel at each call.
  k.skillPoints = [status = &slices_.panels->Status()] { return status->SkillPoints(); };
  k.statusMessage = statusMessage;
  k.showMessage = ShowMessage(game);
  k.disableTyping = disableTyping;
  k.setDragImage = [&form](bool on) { form.SetDragImage(on); };
  auto skills = std::make_unique<ui::SkillController>(std::move(k));
  skills_ = skills.get();
  ui->Tabs().skills = std::move(skills);

  windows::InventoryController* inventory = &slices_.items->Inventory();
  windows::HotkeysServices h;
  h.items = core_.itemValues.get();
  h.skills = core_.skillValues.get();
  h.layout = core_.layoutStore.get();
  h.sfx = core_.sfx.get();
  h.tooltipSources = &core_.tooltipSources;
  h.shopGraphics = core_.shopGraphics.get();
  h.statusMessage = statusMessage;
  h.raiseViewportRedraw = core_.RaiseViewportRedraw();
  // The bar checks the inventory and the spell book live, at each use or drag test.
  h.inventoryContains = [inventory](std::int32_t item) { return inventory->Contains(item); };
  h.useItem = [inventory](std::int32_t item, std::int32_t kind) { inventory->UseItem(item, kind); };
  h.itemDragged = [inventory] { return inventory->GetHeld().holding; };
  h.hasSpell = [spells = spells_](std::int32_t spell) { return spells->HasSpell(spell); };
  h.useSpell = [spells = spells_](std::int32_t spell) { spells->UseSpell(spell); };
  h.spellDragged = [spells = spells_] { return spells->IsDragging(); };
  auto hotkeys = std::make_unique<windows::HotkeysController>(std::move(h));
  hotkeys_ = hotkeys.get();
  // The bar is registered as a user of the shared surfaces.
  core_.shopGraphics->AddUser(*hotkeys_);
  // Leaving the game hides the bar without closing it and puts it back at
  // its start.
  slices_.party->Leaving().OnHide(windows::kHotkeys, [bar = hotkeys_] { bar->Hide(); });
  slices_.party->Leaving().OnResetPosition(windows::kHotkeys,
                                           [bar = hotkeys_] { bar->ResetPosition(); });
  // After this move hotkeys_ is a raw pointer into the hub's table.
  core_.hub->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Hotkeys)] =
      std::move(hotkeys);
}

// Dereferences spells_ and uses skills_, so CreateSpellBook must have run.
void SpellWiring::CreateStatSkills(dispatch::DispatchServices& services) {
  ui::StatusController& status = slices_.panels->Status();
  windows::InventoryController* inventory = &slices_.items->Inventory();
  statSkillLink_ = std::make_unique<StatSkillLink>(status, *spells_, skills_, inventory);
  dispatch::StatSkillServices& m = services.statSkill;
  m.own = statSkillLink_.get();
  m.known = statSkillLink_.get();
  m.setInventoryGold = [inventory](std::int32_t amount) {
    // The amount is written to item 1. The inventory is then marked changed, so its readers see
    // the change.
    inventory->SetAmount(1, amount);
    inventory->MarkChanged();
  };
  m.playEffect4 = [sfx = core_.sfx.get()](std::int32_t n) { sfx->PlayEffect4Full(n); };

  // The own record passes the stats window's figures on its way.
  statFigures_ = std::make_unique<StatFiguresLink>(status, *services.status, core_.clock);
  services.status = statFigures_.get();
  windows::StatServices stat;
  stat.figures = statFigures_.get();
  stat.clock = &core_.clock;
  // Their pictures are made with the game screen's canvas.
  stat.loadGraphics = [this] { statGraphics_->LoadBackground(); };
  stat.freeGraphics = [this] { statGraphics_->FreeBackground(); };
  stat.raiseViewportRedraw = core_.RaiseViewportRedraw();
  stats_ = std::make_unique<windows::StatController>(std::move(stat));

  ui::GameController& game = slices_.frame->Game();
  windows::LearnServices learn;
  learn.skills = core_.skillValues.get();
  learn.classes = core_.classValues.get();
  learn.items = core_.itemValues.get();
  learn.learner = statSkillLink_.get();
  learn.requests = &core_.Requests();
  learn.sfx = core_.sfx.get();
  // The measurer is owned here and must outlive learn_.
  learnMeasurer_ = std::make_unique<ui::FontsChatMeasurer>(*core_.fonts);
  learn.measurer = learnMeasurer_.get();
  learn.tooltipSources = &core_.tooltipSources;
  learn.text = core_.TextSource();
  learn.pairedText = core_.PairedTextSource();
  learn.statusMessage = [ui = core_.ui](std::int32_t kind, const std::string& text) {
    ui->SetStatusMessage(kind, text);
  };
  learn.showMessage = ShowMessage(game);
  learn.openInputBox = [&game](std::int32_t purpose, const std::string& caption,
                               std::int32_t filter, std::int32_t maxLength) {
    game.Popups().OpenInputBox(purpose, caption, filter, maxLength);
  };
  learn.disableTyping = [edits = core_.edits.get()] { edits->SetInputEnabled(false); };
  learn.raiseViewportRedraw = core_.RaiseViewportRedraw();
  learn.excludeOthers = [exclusions = &core_.serviceWindows] {
    exclusions->Exclude(windows::kLearn);
  };
  learn.takeGraphics = [shared = core_.shopGraphics.get()] { shared->Take(); };
  // learnWindow_ is set only in AttachStatSkillDrawing, so a release before that would dereference
  // null.
  learn.releaseGraphics = [this] { core_.shopGraphics->Release(*learnWindow_); };
  learn_ = std::make_unique<windows::LearnController>(std::move(learn));
  // Other service windows hide the learn window through this registration.
  core_.serviceWindows.Register(windows::kLearn, [learn = learn_.get()] { learn->Hide(); });
  m.learn = learn_.get();

  // Leaving hides the stats and learn windows but resets no position for them.
  slices_.party->Leaving().OnHide(windows::kStat, [stats = stats_.get()] { stats->Hide(); });
  slices_.party->Leaving().OnHide(windows::kLearn, [learn = learn_.get()] { learn->Hide(); });
  input::SkillConfirmsServices confirms;
  confirms.learn = learn_.get();
  confirms.trainSkill = [skills = skills_] { skills->ConfirmTraining(); };
  skillConfirms_ = std::make_unique<input::SkillConfirms>(std::move(confirms));
  // The skill confirms are registered with the popup confirms, covering the learn window and skill
  // training.
  skillConfirms_->Register(core_.popupConfirms);
}

void SpellWiring::ConnectInput() {
  // Needs spells_ and hotkeys_ from CreateSpellBook.
  spellInput_ = std::make_unique<input::SpellBookInput>(*spells_, hotkeys_);
  spellInput_->ConnectDrags(core_.panelDrags);
  spellInput_->ConnectConfirms(core_.popupConfirms);
  slices_.frame->WindowSet().Attach(windows::kHotkeys, hotkeys_);
  // The party's name lists get the bar so they can reach it.
  slices_.party->NameLists().SetHotkeys(hotkeys_);
}

void SpellWiring::AttachSpellDrawing() {
  core::TMainForm& form = *core_.form;
  graphics::GfxController& gfx = *core_.gfx;
  ui::GameFrameCanvas& canvas = slices_.frame->Canvas();
  windows::HotkeyBarSources sources;
  sources.items = core_.itemValues.get();
  sources.skills = core_.skillValues.get();
  sources.itemDragged = [inventory = &slices_.items->Inventory()] {
    return inventory->GetHeld().holding;
  };
  sources.spellDragged = [spells = spells_] { return spells->IsDragging(); };
  sources.raiseViewportRedraw = core_.RaiseViewportRedraw();
  // The bar's drawing reads drag state from the inventory and the book at each call.
  hotkeyDrawing_ =
      std::make_unique<windows::HotkeyBarGraphics>(*hotkeys_, gfx, canvas, std::move(sources));
  slices_.frame->Windows().Attach(ui::GameWindows::kHotkeys, hotkeyDrawing_.get());
  ui::IconGridSources icons;
  icons.skills = core_.skillValues.get();
  // The panel colour is read once here, so a later theme change does not reach these icons.
  icons.textColour = form.GetThemes().GetColor(themes::ThemeColorSlot::Panel);
  icons.skillPoints = [status = &slices_.panels->Status()] { return status->SkillPoints(); };
  ui::BottomPanelRenderer& panel = slices_.panels->BottomPanel();
  spellDrawing_ = std::make_unique<ui::SpellPanelGraphics>(*spells_, gfx, canvas, icons);
  panel.Attach(ui::BottomPanelRenderer::kSpellsTab, spellDrawing_.get());
  skillDrawing_ = std::make_unique<ui::SkillPanelGraphics>(*skills_, gfx, canvas, icons);
  panel.Attach(ui::BottomPanelRenderer::kSkillsTab, skillDrawing_.get());
  // Both drag images draw onto the form's offscreen surface through the shared blender.
  spellDragImage_ = std::make_unique<ui::IconDragImage>(spells_->Grid(), gfx,
                                                        form.OffscreenSurface(), *core_.blender);
  skillDragImage_ = std::make_unique<ui::IconDragImage>(skills_->Grid(), gfx,
                                                        form.OffscreenSurface(), *core_.blender);
  dragImages_ = std::make_unique<PanelDragImages>(slices_.items->Screen(), *spells_,
                                                  *spellDragImage_, *skills_, *skillDragImage_);
  slices_.panels->Shortcuts().SetHotkeys(hotkeys_);
  // The frame asks whether a spell is armed at each call.
  slices_.frame->Parts().spellSelected = [spells = spells_] { return spells->IsArmed(); };
}

void SpellWiring::AttachStatSkillDrawing() {
  core::TMainForm& form = *core_.form;
  graphics::GfxController* gfx = core_.gfx.get();
  FrameWiring& frame = *slices_.frame;
  // The loader is owned here and must outlive statGraphics_.
  statLoader_ =
      std::make_unique<graphics::ModuleCacheLoader>(*core_.moduleStore, *core_.bitmapCopier);
  windows::StatGraphicsServices pictures{frame.Canvas(), form.GetThemes(), *statLoader_};
  // The interface and game pictures are fetched through gfx at each call, since gfx may return
  // different objects over time.
  pictures.interfacePictures = [gfx]() -> const graphics::InterfaceGraphics* {
    return gfx->Interface();
  };
  pictures.gamePictures = [gfx]() -> const graphics::GameGraphics* { return gfx->Game(); };
  pictures.text = core_.TextSource();
  statGraphics_ = std::make_unique<windows::StatGraphics>(*stats_, std::move(pictures));
  auto statWindow = std::make_unique<windows::StatWindow>(*stats_, *statGraphics_);
  // The window is attached by raw pointer before the move; moving the unique_ptr leaves the
  // object's address unchanged.
  frame.Windows().Attach(ui::GameWindows::kStat, statWindow.get());
  frame.WindowSet().Attach(windows::kStat, statWindow.get());
  core_.hub->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Stat)] =
      std::move(statWindow);

  windows::LearnGraphicsSources learnSources;
  learnSources.skills = core_.skillValues.get();
  learnSources.text = core_.TextSource();
  // The known count is the size of the spell book at the time of the call, narrowed to 32 bits.
  learnSources.knownCount = [spells = spells_] {
    return static_cast<std::int32_t>(spells->Book().size());
  };
  learnSources.raiseViewportRedraw = core_.RaiseViewportRedraw();
  learnGraphics_ = std::make_unique<windows::LearnGraphics>(
      *learn_, *gfx, frame.Canvas(), form.GetThemes(), std::move(learnSources));
  auto learnWindow = std::make_unique<windows::LearnWindow>(*learn_, *learnGraphics_);
  learnWindow_ = learnWindow.get();
  // The learn window joins the shared surfaces' users, which learn.releaseGraphics relies on.
  core_.shopGraphics->AddUser(*learnWindow_);
  frame.Windows().Attach(ui::GameWindows::kLearn, learnWindow_);
  frame.WindowSet().Attach(windows::kLearn, learnWindow_);
  core_.hub->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Learn)] =
      std::move(learnWindow);
}

}  // namespace app
