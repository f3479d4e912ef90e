/*
 * Builds the two service-NPC screens and links them to the rest of the game. Each Create method
 * fills a Parts struct from core_ and from other slices (frame, panels, quests, party). It moves
 * that struct into a screen this object owns, then connects the screen to the dispatch messages,
 * the popup confirms and the leaving link. The Attach methods dereference serviceNpcScreen_ and
 * npcServiceScreen_, which only the Create methods set, so each Attach must run after its Create.
 * Many lambdas capture references or raw pointers into core_ and the slices, so those objects must
 * outlive the screens.
 */
#include "app/service_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/panel_wiring.h"
#include "app/party_wiring.h"
#include "app/quest_wiring.h"
#include "app/slices.h"
#include "core/main_form.h"
#include "core/string_container.h"
#include "themes/file_themes.h"

namespace app {

// The frame, panels, quests and party slices are all dereferenced here, so their wiring units must
// already be made.
void ServiceWiring::CreateServiceNpcs(dispatch::DispatchServices& services) {
  core::TMainForm& form = *core_.form;
  ui::GameController& game = slices_.frame->Game();
  ServiceNpcScreen::Parts parts{*core_.hub, *core_.players, *core_.client};
  parts.items = core_.itemValues.get();
  parts.status = &slices_.panels->Status();
  parts.popups = &game.Popups();
  parts.game = &game;
  parts.edits = core_.edits.get();
  parts.sfx = core_.sfx.get();
  parts.windows = &slices_.frame->WindowSet();
  parts.text = services.text;
  parts.pairedText = services.pairedText;
  // The colour is looked up in the form's themes each time the hook runs, not once here; the form
  // is captured by reference.
  parts.boxColour = [&form] {
    return form.GetThemes().GetColor(themes::ThemeColorSlot::PopupEdits);
  };
  // The board and the quest book share the board's picture: each opening
  // hides the other.
  QuestWiring* quests = slices_.quests;
  // QuestWiring is captured by raw pointer, so it must outlive the screen; the board asks it to
  // hide the book and to load or free the shared picture.
  parts.hideQuests = [quests] { quests->QuestBook().Hide(); };
  // The picture is made with the game screen's canvas.
  parts.loadBoardGraphics = [quests] { quests->BoardPicture().Load(); };
  parts.freeBoardGraphics = [quests] { quests->BoardPicture().Free(); };
  // The same redraw hook from core_ is handed to both screens.
  parts.raiseViewportRedraw = core_.RaiseViewportRedraw();
  // The Parts are moved in, so the local parts must not be read after this line.
  serviceNpcScreen_ = std::make_unique<ServiceNpcScreen>(std::move(parts));
  // Messages, confirms and leaving can only be connected once the screen exists, since each call
  // goes through serviceNpcScreen_.
  serviceNpcScreen_->ConnectMessages(services);
  serviceNpcScreen_->ConnectConfirms(core_.popupConfirms);
  serviceNpcScreen_->ConnectLeaving(slices_.party->Leaving());
}

void ServiceWiring::CreateNpcServices(dispatch::DispatchServices& services) {
  NpcServiceScreen::Parts parts{*core_.hub};
  parts.requests = &core_.Requests();
  parts.popups = &slices_.frame->Game().Popups();
  parts.sfx = core_.sfx.get();
  parts.measurer = &slices_.panels->ChatMeasurer();
  parts.shopGraphics = core_.shopGraphics.get();
  parts.exclusions = &core_.serviceWindows;
  parts.windows = &slices_.frame->WindowSet();
  parts.text = services.text;
  parts.raiseViewportRedraw = core_.RaiseViewportRedraw();
  // The ui pointer is copied into the lambda as it is now, so core_.ui must already be set when
  // this method runs.
  parts.showCenterMessage = [ui = core_.ui](const std::string& text, std::int32_t steps) {
    ui->ShowCenterMessage(text, steps);
  };
  // The three maxima are read from the status panel at each call, in the order HP, TP, SP.
  parts.maxima = [status = &slices_.panels->Status()] {
    return std::array<std::int32_t, 3>{status->MaxHP(), status->MaxTP(), status->MaxSP()};
  };
  npcServiceScreen_ = std::make_unique<NpcServiceScreen>(std::move(parts));
  npcServiceScreen_->ConnectMessages(services);
  npcServiceScreen_->ConnectConfirms(core_.popupConfirms);
  npcServiceScreen_->ConnectLeaving(slices_.party->Leaving());
}

// Needs serviceNpcScreen_ from CreateServiceNpcs; calling this first would dereference an empty
// pointer.
void ServiceWiring::AttachServiceNpcDrawing() {
  core::TMainForm& form = *core_.form;
  graphics::GfxController* gfx = core_.gfx.get();
  FrameWiring& frame = *slices_.frame;
  QuestWiring& quests = *slices_.quests;
  const windows::WindowGraphicsServices pictures =
      core_.WindowPictures(frame.Canvas(), quests.Loader());
  ServiceNpcScreen::Drawing drawing;
  // The sprite sheets are fetched through gfx on each call, not stored.
  drawing.sheets = [gfx]() -> const graphics::CharacterSheets* { return &gfx->Sprites(); };
  drawing.drawPreview = [gfx, players = core_.players.get()](int x, int y) {
    // With no template player, the preview draws nothing at the given position.
    if (players->Exists(world::Players::kTemplateId))
      gfx->Sprites().DrawPlayerInPanel(
          world::Players::ViewOf(players->GetById(world::Players::kTemplateId)), x, y);
  };
  // A song number n is shown as the form's common text n.
  drawing.songName = [&form](std::int32_t n) { return form.GetTexts().GetCommonText(n); };
  drawing.boardPicture = &quests.BoardPicture();
  drawing.boardEdits = [canvas = core_.editCanvas.get()] { canvas->DrawGroup(ui::kGroupBoard); };
  // Whatever ConnectDrawing returns is attached to core_.boardTexts.
  core_.boardTexts.Attach(
      serviceNpcScreen_->ConnectDrawing(pictures, std::move(drawing), frame.Windows()));
}

// Needs npcServiceScreen_ from CreateNpcServices.
void ServiceWiring::AttachNpcServiceDrawing() {
  npcServiceScreen_->ConnectDrawing(*core_.gfx, slices_.frame->Canvas(), core_.form->GetThemes(),
                                    slices_.frame->Windows());
}

}  // namespace app
