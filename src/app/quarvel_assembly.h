#pragma once

#include <memory>

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/guild_wiring.h"
#include "app/info_wiring.h"
#include "app/item_wiring.h"
#include "app/menu_wiring.h"
#include "app/panel_wiring.h"
#include "app/party_wiring.h"
#include "app/quest_wiring.h"
#include "app/service_wiring.h"
#include "app/slices.h"
#include "app/spell_wiring.h"
#include "app/store_wiring.h"
#include "app/trade_wiring.h"
#include "core/client_assembly.h"
#include "core/sdl_devices.h"
#include "dispatch/client_adapter.h"
#include "dispatch/data_file_downloads.h"
#include "dispatch/data_table_adapter.h"
#include "dispatch/edits_adapter.h"
#include "dispatch/effects_adapter.h"
#include "dispatch/game_graphics_adapter.h"
#include "dispatch/interface_adapter.h"
#include "dispatch/map_items_adapter.h"
#include "dispatch/menu_adapter.h"
#include "dispatch/menu_graphics_adapter.h"
#include "dispatch/npcs_adapter.h"
#include "dispatch/packet_processor.h"
#include "dispatch/struck_characters_adapter.h"

namespace app {

// The client's composition root: it makes the start-up sequence's
// singletons when the sequence asks for them, then, with the connection, the
// slices of the game, each by its wiring unit, in one order of creation
// (Create, CreateDispatcher, CreateGameRenderer) and of release (Release).
class QuarvelAssembly final : public core::ClientAssembly {
 public:
  // The sound device the devices chose at start-up plays the sound.
  explicit QuarvelAssembly(const core::SdlDevices& devices) : core_(devices) {}
  ~QuarvelAssembly() override { Release(); }

  void Create(core::Singleton which, core::TMainForm& form) override;
  void UseThemeModules(const std::string& first, const std::string& second) override;
  core::AnimationController* Hub() override { return core_.hub.get(); }
  core::SfxControllerService* Sfx() override { return core_.sfx.get(); }
  core::MouserService* Mouser() override { return core_.mouser.get(); }
  core::EditsService* Edits() override { return core_.edits.get(); }
  core::KeyBoardService* KeyBoard() override { return core_.keyBoard.get(); }
  core::SocketEventService* SocketEvents() override { return core_.client.get(); }
  core::CoreRequestService* Requests() override {
    return core_.client ? &core_.Requests() : nullptr;
  }
  core::DragImageService* DragImages() override { return &spells_.DragImages(); }
  core::LoopWork BuildLoopWork(core::TMainForm& form) override;
  // The mixer's library loads and opens once the first frame is shown.
  void FirstFrameShown() override { core_.audio->StartMixer(); }
  void Release() override;

  // The client's fonts, so that a test of the whole client can count what
  // its texts hand to the font library.
  const graphics::Fonts* Fonts() const { return core_.fonts.get(); }
  // The game's popups, so that a test of the whole client can open them as
  // their openers do.
  ui::GamePopups& Popups() { return frame_.Game().Popups(); }

  // Every list the game's windows and the bottom panel's pages are put on,
  // so that a test of the whole client can check that each one is on all
  // of its lists.
  struct WindowLists {
    const windows::GameWindowSet& input;
    const ui::GameWindows& drawing;
    const ui::PanelTabs& pages;
    const ui::BottomPanelRenderer& pageDrawing;
    const LeavingWindowsLink& leaving;
    const windows::WindowActions& warpHides;
    const windows::ServiceWindows& exclusions;
    const windows::SharedGraphics& shopGraphics;
    const input::PopupConfirms& confirms;
  };
  WindowLists Lists() {
    return {frame_.WindowSet(),    frame_.Windows(),    core_.ui->Tabs(),
            panels_.BottomPanel(), party_.Leaving(),    core_.warpHides,
            core_.serviceWindows,  *core_.shopGraphics, core_.popupConfirms};
  }

 private:
  // The connection, the last of the start-up's singletons, and with it the
  // slices of the game.
  void CreateClient();
  // The dispatcher, with what each slice's messages reach.
  void CreateDispatcher();
  // The game state's renderer, once everything it reads exists, with the
  // drawing of each slice.
  void CreateGameRenderer();

  CoreParts core_;
  Slices slices_{&menu_,  &frame_, &panels_, &items_,  &spells_,      &stores_,
                 &trade_, &guild_, &party_,  &quests_, &serviceNpcs_, &info_};
  MenuWiring menu_{core_, slices_};
  FrameWiring frame_{core_, slices_};
  PanelWiring panels_{core_, slices_};
  ItemWiring items_{core_, slices_};
  SpellWiring spells_{core_, slices_};
  StoreWiring stores_{core_, slices_};
  TradeWiring trade_{core_, slices_};
  GuildWiring guild_{core_, slices_};
  PartyWiring party_{core_, slices_};
  QuestWiring quests_{core_, slices_};
  ServiceWiring serviceNpcs_{core_, slices_};
  InfoWiring info_{core_, slices_};
  // The dispatcher and its views of the objects below it.
  std::unique_ptr<dispatch::ClientAdapter> clientAdapter_;
  std::unique_ptr<dispatch::EditsAdapter> editsAdapter_;
  std::unique_ptr<dispatch::MenuAdapter> menuAdapter_;
  std::unique_ptr<dispatch::MenuGraphicsAdapter> menuGraphicsAdapter_;
  std::unique_ptr<dispatch::EffectsAdapter> effectsAdapter_;
  std::unique_ptr<dispatch::InterfaceAdapter> interfaceAdapter_;
  std::unique_ptr<dispatch::GameGraphicsAdapter> gameGraphicsAdapter_;
  std::unique_ptr<dispatch::MapItemsAdapter> mapItemsAdapter_;
  std::unique_ptr<dispatch::NpcsAdapter> npcsAdapter_;
  std::unique_ptr<dispatch::StruckCharactersAdapter> struckCharacters_;
  // Entering the game.
  std::unique_ptr<dispatch::DataTableAdapter<world::ItemValues>> itemTable_;
  std::unique_ptr<dispatch::DataTableAdapter<world::NpcValues>> npcTable_;
  std::unique_ptr<dispatch::DataTableAdapter<world::SkillValues>> skillTable_;
  std::unique_ptr<dispatch::DataTableAdapter<world::ClassValues>> classTable_;
  std::unique_ptr<dispatch::DataFileDownloads> downloads_;
  std::unique_ptr<dispatch::PacketProcessor> dispatcher_;
};

}  // namespace app
