#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/graphics_service.h"
#include "core/hook.h"
#include "graphics/bank_graphics.h"
#include "graphics/blend_graphics.h"
#include "graphics/chest_graphics.h"
#include "graphics/crafter_graphics.h"
#include "graphics/effect_graphics.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/game_graphics.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "graphics/icon_graphics.h"
#include "graphics/interface_graphics.h"
#include "graphics/intro_graphics.h"
#include "graphics/item_graphics.h"
#include "graphics/mask_graphics.h"
#include "graphics/menu_graphics.h"
#include "graphics/module_cache_loader.h"
#include "graphics/npc_global_graphics.h"
#include "graphics/npc_graphics.h"
#include "graphics/object_graphics.h"
#include "graphics/player_name_graphics.h"
#include "graphics/shop_graphics.h"
#include "graphics/sprite_global_graphics.h"
#include "graphics/tile_graphics.h"
#include "graphics/top_graphics.h"
#include "graphics/trade_graphics.h"
#include "graphics/wall_graphics.h"
#include "platform/random_source.h"
#include "platform/surface.h"

namespace graphics {

// The owner of the graphics objects of the screens: it makes each when its
// screen needs it, knows which bitmaps of which graphics file it loads, and
// frees it again. An object exists exactly while its accessor gives it:
// every drawing asks first, so nothing draws from a freed object.
class GfxController final : public core::GfxControllerService {
 public:
  // A bitmap of a graphics file and the menu surface it is loaded into.
  struct MenuBitmap {
    int file;
    int resource;
    MenuGraphics::MenuSurface surface;
  };
  static constexpr int kIntroLogoFile = 1;
  static constexpr int kIntroLogo = 101;
  // With the soft keypad skipped, and with it shown.
  static constexpr std::array<MenuBitmap, 3> kSoftpadSkippedBitmaps = {{
      {1, 102, MenuGraphics::kPanel320x159},
      {1, 103, MenuGraphics::kKeypadToggle},
      {1, 104, MenuGraphics::kTitleSheet},
  }};
  static constexpr std::array<MenuBitmap, 3> kSoftpadBitmaps = {{
      {1, 200, MenuGraphics::kPanel320x159},
      {1, 201, MenuGraphics::kPanel320x259},
      {1, 202, MenuGraphics::kKeypadSheet},
  }};
  // Then these, in this order.
  static constexpr std::array<MenuBitmap, 12> kMenuBitmaps = {{
      {1, 111, MenuGraphics::kPanel276x123},
      {1, 112, MenuGraphics::kLabelSheet},
      {1, 113, MenuGraphics::kMainButtons},
      {1, 114, MenuGraphics::kScreenButtons},
      {1, 115, MenuGraphics::kBoxButtons},
      {1, 118, MenuGraphics::kMessageBox},
      {1, 140, MenuGraphics::kListBox},
      {1, 119, MenuGraphics::kProgressBar},
      {1, 122, MenuGraphics::kPromptIcons},
      {1, 124, MenuGraphics::kBackButton},
      {2, 133, MenuGraphics::kBusySheet},
      {2, 129, MenuGraphics::kListSheet},
  }};
  // The two prompt frames: the create-character prompt's and the
  // change-password prompt's.
  static constexpr std::array<MenuBitmap, 2> kPromptBitmaps = {{
      {1, 120, MenuGraphics::kPrompt},
      {1, 121, MenuGraphics::kPrompt},
  }};
  // The game screen's bitmaps: file 1's dialogs first, then file 2's
  // interface pictures in this order (the shade surface is filled after the
  // first three), then file 2's dialogs; the hotkey bar, the last, is the one
  // whose absence the menu warns of.
  static constexpr int kGameFile1 = 1;
  static constexpr int kGameFile2 = 2;
  static constexpr std::array<GameGraphics::DialogSurface, 3> kGameFile1Dialogs = {
      {GameGraphics::kButtonSheet, GameGraphics::kMessageBox, GameGraphics::kQuestionBox}};
  struct InterfaceBitmap {
    int resource;
    InterfaceGraphics::InterfaceSurface surface;
  };
  static constexpr std::size_t kShadeFilledAfter = 3;
  static constexpr std::array<InterfaceBitmap, 26> kInterfaceBitmaps = {{
      {101, InterfaceGraphics::kFrame},
      {120, InterfaceGraphics::kClockBox},
      {126, InterfaceGraphics::kStatusBox},
      {130, InterfaceGraphics::kChatLineBox},
      {132, InterfaceGraphics::kSmallIcons},
      {135, InterfaceGraphics::kChatTabStrip},
      {139, InterfaceGraphics::kLeaveButton},
      {122, InterfaceGraphics::kSettingsHelpButton},
      {123, InterfaceGraphics::kInventoryButtons},
      {131, InterfaceGraphics::kChatIndicators},
      {125, InterfaceGraphics::kPanelButtons},
      {168, InterfaceGraphics::kIconGrid},
      {124, InterfaceGraphics::kTileCursors},
      {127, InterfaceGraphics::kPartsSheet},
      {129, InterfaceGraphics::kScrollParts},
      {137, InterfaceGraphics::kLoadingIcon},
      {138, InterfaceGraphics::kEmoteStrip},
      {140, InterfaceGraphics::kWeaponFrames},
      {143, InterfaceGraphics::kPartyRowButtons},
      {145, InterfaceGraphics::kMinimapSheet},
      {146, InterfaceGraphics::kViewButtons},
      {155, InterfaceGraphics::kNotification},
      {158, InterfaceGraphics::kBarSheet},
      {170, InterfaceGraphics::kPopupSheet},
      {171, InterfaceGraphics::kBossBar},
      {134, InterfaceGraphics::kPanel},
  }};
  static constexpr std::array<GameGraphics::DialogSurface, 8> kGameFile2Dialogs = {
      {GameGraphics::kPopupMenu, GameGraphics::kPaperdollBackground, GameGraphics::kInputBox,
       GameGraphics::kFormPopup, GameGraphics::kCaptchaBackground,
       GameGraphics::kVisualDocBackground, GameGraphics::kBookBackground,
       GameGraphics::kHotkeyBar}};
  static constexpr const char* kMissingResourcesWarning =
      "Warning! Missing .qgf resources, errors may occure during gameplay. Please patch your "
      "client";
  // The bottom panel's pictures, one per tab; the spells and the skills
  // share one.
  static constexpr int kChatPanel = 128;
  static constexpr int kStatusPanel = 134;
  static constexpr int kPlayerListPanel = 136;
  static constexpr int kPartyPanel = 142;
  static constexpr int kInventoryPanel = 144;
  static constexpr int kSettingsPanel = 147;
  static constexpr int kNewsPanel = 148;
  static constexpr int kSpellsPanel = 162;
  static constexpr int kHelpPanel = 163;
  static constexpr std::array<int, 9> kPanelPictures = {
      kChatPanel,     kStatusPanel,   kPlayerListPanel, kPartyPanel, kInventoryPanel,
      kSettingsPanel, kNewsPanel,     kSpellsPanel,     kHelpPanel};

  static constexpr platform::Point kFrameAt{229, 70};
  static constexpr platform::Point kScreenPictureAt{42, 140};

  // Makes the intro graphics and the map's surface caches. mayListGraphics
  // tells the caches whether a miss may be listed (not while the window is
  // inactive with FULLSCREEN on); empty means always.
  GfxController(platform::Surface& offscreen, GfxVault& modules, GfxTransfers& transfers,
                ExtBlts& blender, Fonts& fonts, platform::RandomSource& random,
                std::function<bool()> mayListGraphics = {});
  ~GfxController() override;
  GfxController(const GfxController&) = delete;
  GfxController& operator=(const GfxController&) = delete;

  // The intro graphics until the intro is over; null after.
  IntroGraphics* Intro() { return intro_.get(); }
  void FreeIntroGraphics() override;

  // The menu graphics while they exist; null otherwise.
  MenuGraphics* Menu() { return menu_.get(); }
  void CreateMenuGraphics();
  void FreeMenuGraphics();
  // Loads the intro logo (while the intro graphics exist) and the menu's
  // bitmaps (while the menu graphics exist).
  void LoadMenuGraphics(bool skipSoftpad);
  void LoadMenuBox120();
  void LoadMenuBox121();

  // Compositions of the menu background; each does nothing while graphics
  // file 1 or the menu graphics are missing.
  void ReloadMenuBackground();
  // The next background of the rotation, with the frame drawn on it.
  void NextMenuBackground();
  // The background and the frame; newFrame picks one of the four at random.
  void LoadMenuBackground(bool newFrame) override;
  // Account creation: the labels and a new random screen picture.
  void LoadMenuScreen();
  // Sign-up code and recovery: the titles of a step and the screen picture,
  // a new random one when asked, else the one chosen last.
  void LoadMenuScreenA(int titleStep, bool newPicture);
  void LoadMenuScreenRandom(int titleStep, bool newPicture);
  // The frame with the tall panel (soft keypad) or the short one (login).
  void LoadMenuListScreen();
  void LoadMenuListScreen2();
  // Character selection: three panels and a random screen picture, which is
  // not remembered.
  void LoadMenuScreenTriple();

  int ScreenPicture() const { return screenPicture_; }

  // The game screen's interface pictures and its blits, made together when
  // the game is entered and freed together when it is left; null while they
  // do not exist.
  InterfaceGraphics* Interface() { return interface_.get(); }
  GameGraphics* Game() { return game_.get(); }
  void CreateGameGraphics();
  void FreeGameGraphics();
  // Loads every bitmap of the game screen into the objects that exist.
  void LoadGameGraphics();
  // The bottom panel's picture of a tab, when graphics file 2 can be had
  // (the spells and the skills tab both load 162).
  void LoadPanel128() { LoadPanel(kChatPanel); }
  void LoadPanel134() { LoadPanel(kStatusPanel); }
  void LoadPanel136() { LoadPanel(kPlayerListPanel); }
  void LoadPanel142() { LoadPanel(kPartyPanel); }
  void LoadPanel144() { LoadPanel(kInventoryPanel); }
  void LoadPanel147() { LoadPanel(kSettingsPanel); }
  void LoadPanel148() { LoadPanel(kNewsPanel); }
  void LoadPanel162() { LoadPanel(kSpellsPanel); }
  void LoadPanel163() { LoadPanel(kHelpPanel); }
  // One of the panel pictures by its bitmap number; any other number loads
  // nothing.
  void LoadPanel(int bitmap);
  // Where a missing game bitmap is reported: the menu's warning text.
  void SetMenuWarning(std::function<void(const std::string&)> warn) { warn_ = std::move(warn); }
  // Asks the main window for another game frame (the game screen's blits
  // ask for one when a picture is not loaded yet).
  void SetRaiseViewportRedraw(std::function<void()> raise) { raiseViewportRedraw_ = std::move(raise); }

  // The character sheets and drawings, from construction to destruction.
  SpriteGlobalGraphics& Sprites() { return *sprites_; }
  // Fills the character sheets from graphics file 8, when it can be had, as
  // soon as they are first drawn from.
  void LoadGlobalSprites();

  // The surface caches of the map's sprites, from construction to destruction.
  NpcGraphics& Npcs() { return *npcs_; }
  // The NPC drawing, from construction to destruction.
  NpcGlobalGraphics& NpcDrawing() { return *npcDrawing_; }
  ObjectGraphics& Objects() { return *objects_; }
  TileGraphics& Tiles() { return *tiles_; }
  WallGraphics& Walls() { return *walls_; }
  MaskGraphics& Masks() { return *masks_; }
  TopGraphics& Tops() { return *tops_; }
  BlendGraphics& Blends() { return *blends_; }
  ItemGraphics& Items() { return *items_; }
  EffectGraphics& Effects() { return *effects_; }
  // The spell and skill icons, from construction to destruction.
  IconGraphics& Icons() { return *icons_; }

  // The surfaces of the service windows and the hotkey bar: made by the
  // first user's opening, loaded again by every opening, freed when no user
  // is open; null while they do not exist.
  static constexpr int kShopBackgroundFile = 2;
  static constexpr int kShopBackground = 152;
  static constexpr int kShopBackgroundAlt = 164;
  static constexpr int kSlotFrameFile = 3;
  static constexpr int kSlotFrame = 100;
  ShopGraphics* Shop() { return shop_.get(); }
  void CreateShopGraphics();
  void LoadShopGraphics() { LoadService(shop_.get(), kShopBackground); }
  // The report window's own background.
  void LoadShopGraphicsAlt();
  void FreeShopGraphics() { shop_.reset(); }
  // The holders of one window each: made and loaded by its opening, freed
  // by its closing; null while they do not exist.
  static constexpr int kTradeBackground = 150;
  static constexpr int kChestBackground = 151;
  static constexpr int kBankBackground = 153;
  static constexpr int kCrafterSheet = 174;
  TradeGraphics* Trade() { return trade_.get(); }
  void CreateTradeGraphics();
  void LoadTradeGraphics() { LoadService(trade_.get(), kTradeBackground); }
  void FreeTradeGraphics() { trade_.reset(); }
  ChestGraphics* Chest() { return chest_.get(); }
  void CreateChestGraphics();
  void LoadChestGraphics() { LoadService(chest_.get(), kChestBackground); }
  void FreeChestGraphics() { chest_.reset(); }
  BankGraphics* Bank() { return bank_.get(); }
  void CreateBankGraphics();
  void LoadBankGraphics();
  void FreeBankGraphics() { bank_.reset(); }
  CrafterGraphics* Crafter() { return crafter_.get(); }
  void CreateCrafterGraphics();
  void LoadCrafterGraphics();
  void FreeCrafterGraphics() { crafter_.reset(); }
  // Leaving the game: every service window's holder goes, whoever still
  // counted as open.
  void FreeServiceGraphics();
  // Counts a picture that could not be drawn (the main window switches to
  // block transfers after three in one render cycle).
  void SetCountDrawError(std::function<void()> count) { countDrawError_ = std::move(count); }

  // The one hover name tag, replaced by each Create; null while there is none.
  PlayerNameGraphics* NameTag() { return nameTag_.get(); }
  void CreatePlayerNameGraphics(int width, int height, std::int32_t colourKind, std::int32_t icon,
                                const std::string& name);
  void FreePlayerNameGraphics() { nameTag_.reset(); }
  // How a name is shown on its tag (its first letter upper-cased); the name
  // as it is until set.
  void SetNameCapitalizer(std::function<std::string(std::string_view)> capitalize) {
    capitalize_ = std::move(capitalize);
  }
  // The small glyphs of name tags come from the interface's bar sheet while
  // it exists.
  void SetSmallGlyphs(const platform::Surface* glyphs) { smallGlyphs_ = glyphs; }

 private:
  // Graphics file 1 when it and the menu graphics are there.
  ModuleHandle MenuModule();
  void LoadMenuBitmap(const MenuBitmap& bitmap);
  int RandomScreenPicture();
  void DrawScreenPicture(const ModuleHandle& module, int picture);
  // The background and the slot frame of a holder, each only when its
  // graphics file can be had (a missing one keeps what the surface held).
  void LoadService(ServiceGraphics* holder, int background);

  platform::Surface& offscreen_;
  GfxVault& modules_;
  GfxTransfers& transfers_;
  ExtBlts& blender_;
  Fonts& fonts_;
  platform::RandomSource& random_;
  std::unique_ptr<IntroGraphics> intro_;
  std::unique_ptr<MenuGraphics> menu_;
  std::unique_ptr<InterfaceGraphics> interface_;
  std::unique_ptr<GameGraphics> game_;
  core::Hook<void(const std::string&)> warn_{"graphics::GfxController::warn_"};
  core::Hook<void()> raiseViewportRedraw_{"graphics::GfxController::raiseViewportRedraw_"};
  std::unique_ptr<SpriteGlobalGraphics> sprites_;
  ModuleCacheLoader cacheLoader_;
  std::unique_ptr<NpcGraphics> npcs_;
  std::unique_ptr<NpcGlobalGraphics> npcDrawing_;
  std::unique_ptr<ObjectGraphics> objects_;
  std::unique_ptr<TileGraphics> tiles_;
  std::unique_ptr<WallGraphics> walls_;
  std::unique_ptr<MaskGraphics> masks_;
  std::unique_ptr<TopGraphics> tops_;
  std::unique_ptr<BlendGraphics> blends_;
  std::unique_ptr<ItemGraphics> items_;
  std::unique_ptr<EffectGraphics> effects_;
  std::unique_ptr<IconGraphics> icons_;
  std::unique_ptr<ShopGraphics> shop_;
  std::unique_ptr<TradeGraphics> trade_;
  std::unique_ptr<ChestGraphics> chest_;
  std::unique_ptr<BankGraphics> bank_;
  std::unique_ptr<CrafterGraphics> crafter_;
  core::Hook<void()> countDrawError_{"graphics::GfxController::countDrawError_"};
  std::unique_ptr<PlayerNameGraphics> nameTag_;
  core::Hook<std::string(std::string_view)> capitalize_{"graphics::GfxController::capitalize_"};
  const platform::Surface* smallGlyphs_ = nullptr;
  int screenPicture_ = MenuGraphics::kFirstScreenPicture;
};

}  // namespace graphics
