#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/graphics_service.h"
#include "graphics/blend_graphics.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "graphics/intro_graphics.h"
#include "graphics/item_graphics.h"
#include "graphics/mask_graphics.h"
#include "graphics/menu_graphics.h"
#include "graphics/module_cache_loader.h"
#include "graphics/object_graphics.h"
#include "graphics/player_name_graphics.h"
#include "graphics/sprite_global_graphics.h"
#include "graphics/tile_graphics.h"
#include "graphics/top_graphics.h"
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

  // The character sheets and drawings, from construction to destruction.
  SpriteGlobalGraphics& Sprites() { return *sprites_; }
  // Fills the character sheets from graphics file 8, when it can be had.
  void LoadGlobalSprites();

  // The surface caches of the map's sprites, from construction to destruction.
  ObjectGraphics& Objects() { return *objects_; }
  TileGraphics& Tiles() { return *tiles_; }
  WallGraphics& Walls() { return *walls_; }
  MaskGraphics& Masks() { return *masks_; }
  TopGraphics& Tops() { return *tops_; }
  BlendGraphics& Blends() { return *blends_; }
  ItemGraphics& Items() { return *items_; }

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
  void DrawScreenPicture(const platform::ResourceModule* module, int picture);

  platform::Surface& offscreen_;
  GfxVault& modules_;
  GfxTransfers& transfers_;
  ExtBlts& blender_;
  Fonts& fonts_;
  platform::RandomSource& random_;
  std::unique_ptr<IntroGraphics> intro_;
  std::unique_ptr<MenuGraphics> menu_;
  std::unique_ptr<SpriteGlobalGraphics> sprites_;
  ModuleCacheLoader cacheLoader_;
  std::unique_ptr<ObjectGraphics> objects_;
  std::unique_ptr<TileGraphics> tiles_;
  std::unique_ptr<WallGraphics> walls_;
  std::unique_ptr<MaskGraphics> masks_;
  std::unique_ptr<TopGraphics> tops_;
  std::unique_ptr<BlendGraphics> blends_;
  std::unique_ptr<ItemGraphics> items_;
  std::unique_ptr<PlayerNameGraphics> nameTag_;
  std::function<std::string(std::string_view)> capitalize_;
  const platform::Surface* smallGlyphs_ = nullptr;
  int screenPicture_ = MenuGraphics::kFirstScreenPicture;
};

}  // namespace graphics
