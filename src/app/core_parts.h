#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/board_texts_link.h"
#include "app/late_graphics.h"
#include "app/map_music.h"
#include "app/map_sound.h"
#include "core/animation_controller.h"
#include "core/f_file_log.h"
#include "core/sdl_devices.h"
#include "core/sfx_controller.h"
#include "core/win_register.h"
#include "graphics/character_drawing.h"
#include "graphics/effects.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_controller.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "graphics/magic_mapper.h"
#include "graphics/sound_mapper.h"
#include "graphics/weapon_mapper.h"
#include "input/key_board.h"
#include "input/login_keys.h"
#include "input/menu_keys.h"
#include "input/mouser.h"
#include "input/panel_drags.h"
#include "input/popup_confirms.h"
#include "platform/clock.h"
#include "platform/machine_identity.h"
#include "platform/random_source.h"
#include "platform/registry_store.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/sdl_midi_player.h"
#include "platform/sdl/sdl_sound_buffer.h"
#include "protocol/client.h"
#include "ui/edit_canvas.h"
#include "ui/edits.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/interface_controller.h"
#include "ui/tooltip.h"
#include "windows/service_windows.h"
#include "windows/shared_graphics.h"
#include "windows/window_actions.h"
#include "windows/window_graphics_services.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/map_controller.h"
#include "world/map_items.h"
#include "world/npc_values.h"
#include "world/npcs.h"
#include "world/players.h"
#include "world/skill_values.h"

namespace core {
class TMainForm;
}
namespace ui {
class CreditsController;
class InterfaceController;
class IntroController;
class MenuController;
}  // namespace ui

namespace app {

// The singletons the start-up sequence makes, each when it asks for it, and
// the places where the slices of the game meet (the popups' confirms, the
// panels' drags, the service windows' exclusions, the board's texts). Every
// slice reaches them; each slice owns what it makes.
class CoreParts {
 public:
  explicit CoreParts(const core::SdlDevices& devices);

  // Sound: the effect buffers, the music and the sound controller; released
  // once they have fallen silent.
  void CreateSound();
  void ReleaseSound();
  // The hub and the controllers it owns from the start.
  void CreateHub();
  // The character list and the drawing of characters.
  void CreateCharacters();
  // The map and its items, and the NPCs, once the characters and the tables
  // exist.
  void CreateMap();
  void CreateNpcs();
  // What the windows of several slices share: the tooltips' sources and the
  // shop's pictures.
  void CreateSharedWindowParts();

  // What every slice asks of the main window.
  std::string Text(std::int32_t n) const;
  std::string PairedText(std::int32_t n, bool second) const;
  std::function<std::string(std::int32_t)> TextSource() const;
  std::function<std::string(std::int32_t, bool)> PairedTextSource() const;
  std::function<void()> RaiseViewportRedraw() const;
  std::int32_t OwnId() const { return client ? client->GetOwnId() : 0; }
  protocol::PacketOperator& Requests() const { return client->GetPacketOperator(); }
  // What a window screen reaches of the interface: the status line, the
  // language's texts, the chat line's typing and the view's redraw.
  template <typename Parts>
  void ReachInterface(Parts& parts) const {
    parts.statusMessage = [ui = ui](std::int32_t kind, const std::string& text) {
      ui->SetStatusMessage(kind, text);
    };
    parts.text = TextSource();
    parts.pairedText = PairedTextSource();
    parts.disableTyping = [edits = edits.get()] { edits->SetInputEnabled(false); };
    parts.raiseViewportRedraw = RaiseViewportRedraw();
  }
  // What a window's drawing reads: the canvas, the theme, the loader of its
  // pictures, the interface's and the game screen's pictures and the texts.
  windows::WindowGraphicsServices WindowPictures(ui::FrameCanvas& canvas,
                                                 graphics::CacheLoader& loader) const;
  // A warp's own requests to the server (Warp 2 and 9): the map number and
  // the warp id the server gave.
  void SendWarp(std::uint8_t action, std::int32_t mapNumber, std::int32_t warp) const;

  const core::SdlDevices& devices;
  // Set by the first step of the start-up sequence.
  core::TMainForm* form = nullptr;
  platform::SystemClock clock;
  platform::SeededRandom random;
  std::unique_ptr<platform::RegistryStore> registryStore;
  std::unique_ptr<core::WinRegister> layoutStore;
  std::unique_ptr<core::FFileLog> chatLog;
  std::unique_ptr<platform::AudioOutput> audio;
  std::array<std::unique_ptr<platform::SdlSoundBuffer>, 7> soundBuffers;
  std::unique_ptr<platform::SdlMidiPlayer> midi;
  std::unique_ptr<core::SfxController> sfx;
  std::unique_ptr<graphics::Fonts> fonts;
  std::unique_ptr<graphics::GfxVault> moduleStore;
  std::unique_ptr<graphics::GfxTransfers> bitmapCopier;
  std::unique_ptr<core::AnimationController> hub;
  // Owned by the hub.
  ui::IntroController* intro = nullptr;
  ui::CreditsController* credits = nullptr;
  ui::MenuController* menu = nullptr;
  ui::InterfaceController* ui = nullptr;
  std::unique_ptr<graphics::ExtBlts> blender;
  std::unique_ptr<graphics::GfxController> gfx;
  LateGraphics lateGraphics{gfx};
  // The built-in tables of weapons, spell effects and their sounds.
  std::unique_ptr<graphics::SoundMapper> soundMapper;
  std::unique_ptr<graphics::MagicMapper> magicMapper;
  std::unique_ptr<graphics::WeaponMapper> weaponMapper;
  std::unique_ptr<graphics::CharacterDrawing> characterDrawing;
  std::unique_ptr<graphics::Effects> effects;
  std::unique_ptr<world::ItemValues> itemValues;
  std::unique_ptr<world::NpcValues> npcValues;
  std::unique_ptr<world::SkillValues> skillValues;
  std::unique_ptr<world::ClassValues> classValues;
  std::unique_ptr<input::KeyBoard> keyBoard;
  std::unique_ptr<input::Mouser> mouser;
  std::unique_ptr<input::MenuKeys> menuKeys;
  std::unique_ptr<input::LoginKeys> loginKeys;
  std::unique_ptr<ui::Edits> edits;
  std::unique_ptr<ui::EditCanvas> editCanvas;
  platform::SystemMachineIdentity machine;
  std::unique_ptr<protocol::Client> client;
  std::unique_ptr<world::Players> players;
  MapMusic mapMusic{sfx};
  MapSound mapSound{sfx};
  std::unique_ptr<world::MapController> map;
  std::unique_ptr<world::MapItems> mapItems;
  std::unique_ptr<world::Npcs> npcs;

  std::unique_ptr<ui::FontsChatMeasurer> tooltipMeasurer;
  ui::TooltipSources tooltipSources;
  std::unique_ptr<windows::SharedGraphics> shopGraphics;

  // What confirming each popup does; the windows and panels that open a
  // popup register its purposes here when they are made.
  input::PopupConfirms popupConfirms;
  // The inventory's and the spell book's drags, which they fill in when they
  // are made, before the game's mouse takes them.
  input::PanelDrags panelDrags;
  // The service windows: which openings clear which open bytes.
  windows::ServiceWindows serviceWindows;
  // The windows a warp to another map hides without running their Close.
  windows::WindowActions warpHides;
  // The board's texts, drawn in the text boxes' pass.
  BoardTextsLink boardTexts;
  // A trap closes the connection from the logic tick; the main thread's
  // next render tick closes it, where every disconnect is handled.
  bool socketCloseDue = false;
};

}  // namespace app
