/*
 * Builds and tears down the program's shared parts in stages: sound, the animation hub with its
 * intro, credits, menu and interface controllers, the characters, the map and its items, and the
 * NPCs. Each part is handed callbacks that reach the others through CoreParts' members. Callbacks
 * that capture this read those members only when called, so a part may be made before the parts
 * they reach; the null checks in the sound and map-item callbacks answer while those parts are
 * still missing. Callbacks that capture a raw pointer instead need its part made first. Text
 * lookups and viewport redraws all go through the form.
 */
#include "app/core_parts.h"

#include <chrono>
#include <thread>

#include "core/config.h"
#include "core/file_controller.h"
#include "core/main_form.h"
#include "core/string_container.h"
#include "protocol/text_services.h"
#include "themes/file_themes.h"
#include "ui/credits_controller.h"
#include "ui/interface_controller.h"
#include "ui/intro_controller.h"
#include "ui/menu_controller.h"

namespace app {

namespace {
constexpr const char* kMapFolder = "maps";
}  // namespace

// The cast keeps only the low 32 bits of the steady clock's tick count as the seed.
CoreParts::CoreParts(const core::SdlDevices& devices)
    : devices(devices),
      random(
          static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
}

std::string CoreParts::Text(std::int32_t n) const {
  return form->GetTexts().GetText(n);
}

std::string CoreParts::PairedText(std::int32_t n, bool second) const {
  return form->GetTexts().GetPairedText(n, second);
}

std::function<std::string(std::int32_t)> CoreParts::TextSource() const {
  // The lambda captures a copy of form, not this, so the returned function can be stored in other
  // parts; the form must still exist whenever it is called.
  return [form = form](std::int32_t n) { return form->GetTexts().GetText(n); };
}

std::function<std::string(std::int32_t, bool)> CoreParts::PairedTextSource() const {
  return [form = form](std::int32_t n, bool second) {
    return form->GetTexts().GetPairedText(n, second);
  };
}

std::function<void()> CoreParts::RaiseViewportRedraw() const {
  return [form = form] { form->RaiseViewportRedraw(); };
}

void CoreParts::SendWarp(std::uint8_t action, std::int32_t mapNumber, std::int32_t warp) const {
  // The packet body is the map number and then the warp, each encoded in two bytes.
  client->Send(
      action, protocol::PacketFamily::Warp,
      protocol::Client::EncodeNumber(mapNumber, 2) + protocol::Client::EncodeNumber(warp, 2));
}

void CoreParts::CreateSharedWindowParts() {
  tooltipMeasurer = std::make_unique<ui::FontsChatMeasurer>(*fonts);
  // tooltipMeasurer is made first because its pointer goes into tooltipSources.
  tooltipSources = {itemValues.get(),   skillValues.get(),     classValues.get(),
                    &form->GetConfig(), tooltipMeasurer.get(), RaiseViewportRedraw()};
  windows::SharedGraphics::Operations shop;
  // The shop operations hold gfx's raw pointer, so gfx must outlive shopGraphics.
  shop.create = [gfx = gfx.get()] { gfx->CreateShopGraphics(); };
  shop.load = [gfx = gfx.get()] { gfx->LoadShopGraphics(); };
  shop.free = [gfx = gfx.get()] { gfx->FreeShopGraphics(); };
  shopGraphics = std::make_unique<windows::SharedGraphics>(std::move(shop));
}

windows::WindowGraphicsServices CoreParts::WindowPictures(ui::FrameCanvas& canvas,
                                                          graphics::CacheLoader& loader) const {
  windows::WindowGraphicsServices pictures{
      .canvas = canvas, .theme = form->GetThemes(), .loader = loader, .text = TextSource()};
  // These hooks ask gfx at every call, so a window sees whichever interface and game graphics
  // exist when it draws.
  pictures.interfacePictures = [gfx = gfx.get()]() -> const graphics::InterfaceGraphics* {
    return gfx->Interface();
  };
  pictures.gamePictures = [gfx = gfx.get()]() -> const graphics::GameGraphics* {
    return gfx->Game();
  };
  return pictures;
}

void CoreParts::CreateSound() {
  core::Config& config = form->GetConfig();
  audio = std::make_unique<platform::AudioOutput>(devices.SoundDeviceName(),
                                                  platform::AudioOutput::MixerStart::WhenStarted);
  // Effects need the mixer open; music opens it by itself when it plays.
  // Sound still on means the device was found to open among the devices.
  if (config.GetSound() > 0) audio->Open(platform::AudioOutput::DeviceCheck::AlreadyMade);
  std::array<platform::SoundBuffer*, 7> buffers{};
  for (std::size_t i = 0; i < soundBuffers.size(); ++i) {
    // The buffers stay owned by soundBuffers; the array below only lends their raw pointers to the
    // sound controller.
    soundBuffers[i] = std::make_unique<platform::SdlSoundBuffer>(*audio, static_cast<int>(i));
    buffers[i] = soundBuffers[i].get();
  }
  midi = std::make_unique<platform::SdlMidiPlayer>(*audio);
  core::SfxServices services{config, form->GetFiles(), buffers, *midi};
  services.isMinimized = [form = form] { return form->IsMinimized(); };
  // The sound controller is made before the characters, the map and the hub.
  services.getOwnPosition = [this] {
    // Before the characters exist, the own position is a default-built point.
    if (!players) return platform::Point{};
    const std::int32_t id = OwnId();
    return platform::Point{players->GetX(id), players->GetY(id)};
  };
  services.clearMapMusic = [this] {
    if (map) map->ClearMusic();
  };
  // Until the hub exists, the state is reported as the menu.
  services.getState = [this] { return hub ? hub->GetState() : core::kStateMenu; };
  sfx = std::make_unique<core::SfxController>(std::move(services), config.GetSound(),
                                              config.GetMusic());
}

void CoreParts::ReleaseSound() {
  // Stop every buffer, then wait (at most about a second in all) for them to
  // fall silent before they are released.
  for (auto& buffer : soundBuffers)
    if (buffer) buffer->Stop();
  // The budget of 1000 one-millisecond polls is shared by all buffers. If the first buffer uses
  // 800 of them, the rest get 200 between them, and a buffer still playing when the budget runs
  // out is released anyway.
  int polls = 1000;
  for (auto& buffer : soundBuffers) {
    while (buffer && buffer->IsPlaying() && polls-- > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The sound controller goes first because it holds raw pointers to the buffers. MIDI and the
  // audio output go last because the buffers and the MIDI player were built on *audio.
  sfx.reset();
  for (auto& buffer : soundBuffers) {
    if (buffer) buffer->Release();
    buffer.reset();
  }
  midi.reset();
  audio.reset();
}

void CoreParts::CreateHub() {
  core::HubServices services;
  services.clock = &clock;
  // sfx.get() is read now, so CreateSound must run before CreateHub for the hub to get the sound
  // controller.
  services.sfx = sfx.get();
  services.text = TextSource();
  services.raiseViewportRedraw = RaiseViewportRedraw();
  services.graphics = &lateGraphics;
  core::HubControllers controllers;
  auto introController = std::make_unique<ui::IntroController>();
  // Each controller's raw pointer is kept before ownership moves into controllers and then into
  // the hub.
  intro = introController.get();
  controllers.intro = std::move(introController);
  auto creditsController = std::make_unique<ui::CreditsController>(&form->GetThemes());
  credits = creditsController.get();
  controllers.credits = std::move(creditsController);
  auto menuController = std::make_unique<ui::MenuController>();
  menu = menuController.get();
  controllers.menu = std::move(menuController);
  ui::InterfaceControllerServices panels;
  panels.text = services.text;
  panels.random = &random;
  panels.raiseViewportRedraw = services.raiseViewportRedraw;
  auto interfaceController = std::make_unique<ui::InterfaceController>(std::move(panels));
  ui = interfaceController.get();
  controllers.interface = std::move(interfaceController);
  hub = std::make_unique<core::AnimationController>(form->GetConfig().GetSkipIntro(),
                                                    std::move(controllers), services);
}

void CoreParts::CreateCharacters() {
  core::TMainForm& window = *form;
  // The drawing is built from gfx, moduleStore, bitmapCopier and fonts, so all of them must exist
  // before CreateCharacters.
  characterDrawing = std::make_unique<graphics::CharacterDrawing>(
      gfx->Sprites(), *moduleStore, *bitmapCopier, *fonts, window.GetConfig(),
      // Balloons wait for the game screen's blits.
      [gfx = gfx.get()] { return gfx->Game(); });
  world::PlayersServices services{.config = window.GetConfig()};
  services.drawing = characterDrawing.get();
  services.raiseViewportRedraw = RaiseViewportRedraw();
  services.getOwnId = [this] { return OwnId(); };
  services.isActive = [&window] { return window.isActive(); };
  players = std::make_unique<world::Players>(services);
  // The sprites keep a raw pointer to players, so players must outlive gfx's use of it.
  gfx->Sprites().SetCharacters(players.get());
  gfx->Sprites().SetElementalIcons(
      [&config = window.GetConfig()] { return config.GetElementalIcons(); });
  gfx->SetNameCapitalizer(&protocol::TextServices::Capitalize);
}

void CoreParts::CreateMap() {
  // The map reads the character list and the NPC table, and the map items
  // the map and the item table, so they are made once all exist (they start
  // empty either way).
  constexpr protocol::PacketAction kWarpAccept = 2;
  // *players and *npcValues are dereferenced here, so CreateCharacters and the NPC table must come
  // before CreateMap.
  world::MapServices onMap{
      .music = mapMusic, .players = *players, .npcs = *npcValues, .mapsFolder = kMapFolder};
  onMap.getOwnId = [this] { return OwnId(); };
  onMap.sound = &mapSound;
  onMap.raiseViewportRedraw = RaiseViewportRedraw();
  onMap.preloadWall = [this](std::int32_t graphic) {
    gfx->Walls().Preload(static_cast<std::uint16_t>(graphic));
  };
  onMap.acceptWarp = [this](std::int32_t mapNumber, std::int32_t warp) {
    SendWarp(kWarpAccept, mapNumber, warp);
  };
  // edits is read only when typing is to be disabled, not when the map is made.
  onMap.disableTyping = [this] { edits->SetInputEnabled(false); };
  map = std::make_unique<world::MapController>(std::move(onMap));
  // The map items hold *map, so they are made only after the map.
  world::MapItemsServices items{.items = *itemValues, .map = *map};
  items.characterHovered = [this] { return players->HoverFound(); };
  // The NPCs are made after the map items, so until then this check answers false.
  items.npcHovered = [this] { return npcs && npcs->Hovered(); };
  items.warpInProgress = [this] { return map->WarpInProgress(); };
  items.setNameLabel = [this](const std::string& text, std::int32_t kind, std::int32_t icon) {
    gfx->Sprites().SetNameLabel(text, kind, icon);
  };
  items.raiseViewportRedraw = RaiseViewportRedraw();
  mapItems = std::make_unique<world::MapItems>(std::move(items));
}

void CoreParts::CreateNpcs() {
  world::NpcsServices services;
  const core::Config& config = form->GetConfig();
  services.showBalloons = [&config] { return config.GetShowBaloons(); };
  services.npcColour = [&config] { return config.GetNpcColor(); };
  services.table = npcValues.get();
  services.magic = magicMapper.get();
  // viewPixel, viewTile and mapLargest capture map.get() now, so CreateMap must run before
  // CreateNpcs.
  services.viewPixel = [map = map.get()] {
    return platform::Point{map->ViewPixelX(), map->ViewPixelY()};
  };
  services.viewTile = [map = map.get()] {
    return platform::Point{map->ViewTileX(), map->ViewTileY()};
  };
  services.characterHovered = [players = players.get()] { return players->HoverFound(); };
  services.mapLargest = [map = map.get()] { return platform::Point{map->Width(), map->Height()}; };
  services.raiseViewportRedraw = RaiseViewportRedraw();
  services.spriteSize = [gfx = gfx.get()](std::int32_t g) { return gfx->Npcs().FrameSize(g); };
  services.setNameLabel = [gfx = gfx.get()](const std::string& name, std::int32_t colour,
                                            std::int32_t element) {
    gfx->Sprites().SetNameLabel(name, colour, element);
  };
  services.playEffectSoundAt = [this](std::int32_t effect, std::int32_t x, std::int32_t y) {
    // The attenuation for the effect's position comes from sfx, and the sound is then played
    // through soundMapper. Both are read through this at call time.
    soundMapper->EffectSound(effect, sfx->DistanceAttenuation(x, y));
  };
  // Unlike the line above, this captures sfx's pointer when the NPCs are made, so sfx must already
  // exist and outlive them.
  services.playEffectFull = [sfx = sfx.get()](std::int32_t sound) { sfx->PlayEffectFull(sound); };
  services.makeBalloon = [drawing = characterDrawing.get()](
                             const std::string& speaker, const std::string& text,
                             std::int32_t colour) -> std::unique_ptr<graphics::Balloon> {
    return drawing->CreateBalloon(speaker, text, colour);
  };
  npcs = std::make_unique<world::Npcs>(std::move(services));
}

}  // namespace app
