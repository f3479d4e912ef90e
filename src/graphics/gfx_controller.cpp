/*
 * Owns the graphics of each screen and the map sprite caches, which all load through one shared
 * cache loader over the module vault. The screen Create calls make an object once and keep it on
 * later calls, while the name tag is rebuilt on each request; Free calls drop the object. Load
 * calls fetch a module by file number and skip their work when it, or the object to fill, is
 * missing. Game graphics must therefore exist before LoadGameGraphics and LoadPanel, and menu
 * graphics before the menu loads. Freeing game graphics frees the name tag too.
 */
#include "graphics/gfx_controller.h"

#include <algorithm>

namespace graphics {

GfxController::GfxController(platform::Surface& offscreen, GfxVault& modules,
                             GfxTransfers& transfers, ExtBlts& blender, Fonts& fonts,
                             platform::RandomSource& random,
                             std::function<bool()> mayListGraphics)
    : offscreen_(offscreen),
      modules_(modules),
      transfers_(transfers),
      blender_(blender),
      fonts_(fonts),
      random_(random),
      intro_(std::make_unique<IntroGraphics>(transfers)),
      sprites_(std::make_unique<SpriteGlobalGraphics>(
          offscreen, transfers, fonts,
          [this](int width, int height, std::int32_t colourKind, std::int32_t icon,
                 const std::string& name) {
            // The sprite graphics ask for a new name tag through this controller, which owns it.
            CreatePlayerNameGraphics(width, height, colourKind, icon, name);
          })),
      cacheLoader_(modules, transfers),
      npcs_(std::make_unique<NpcGraphics>(cacheLoader_, mayListGraphics,
                                          [this] {
                                            // Draw errors of the NPC and effect caches are counted
                                            // only when a counter is set.
                                            if (countDrawError_) countDrawError_();
                                          })),
      npcDrawing_(std::make_unique<NpcGlobalGraphics>(*npcs_)),
      objects_(std::make_unique<ObjectGraphics>(cacheLoader_, mayListGraphics)),
      tiles_(std::make_unique<TileGraphics>(cacheLoader_, mayListGraphics)),
      walls_(std::make_unique<WallGraphics>(cacheLoader_, mayListGraphics)),
      masks_(std::make_unique<MaskGraphics>(cacheLoader_, mayListGraphics)),
      tops_(std::make_unique<TopGraphics>(cacheLoader_, mayListGraphics)),
      blends_(std::make_unique<BlendGraphics>(cacheLoader_, mayListGraphics)),
      items_(std::make_unique<ItemGraphics>(cacheLoader_, mayListGraphics)),
      effects_(std::make_unique<EffectGraphics>(cacheLoader_, mayListGraphics, [this] {
        if (countDrawError_) countDrawError_();
      })),
      icons_(std::make_unique<IconGraphics>(cacheLoader_, mayListGraphics)) {}

// Screen objects go first, because the game graphics hold the item cache as their inventory
// pictures and the name tag draws from the bar sheet. The NPC drawing object is built over the NPC
// cache, so it is destroyed before that cache.
GfxController::~GfxController() {
  FreeMenuGraphics();
  FreePlayerNameGraphics();
  FreeGameGraphics();
  FreeIntroGraphics();
  npcDrawing_.reset();
  npcs_.reset();
  objects_.reset();
  walls_.reset();
  tiles_.reset();
  masks_.reset();
  tops_.reset();
  blends_.reset();
  items_.reset();
  effects_.reset();
}

void GfxController::CreatePlayerNameGraphics(int width, int height, std::int32_t colourKind,
                                             std::int32_t icon, const std::string& name) {
  // The old tag is destroyed before the new one is built, so the two never exist at once; the name
  // goes through capitalize_ when one is set.
  nameTag_.reset();
  nameTag_ = std::make_unique<PlayerNameGraphics>(width, height, colourKind, icon,
                                                  capitalize_ ? capitalize_(name) : name, fonts_,
                                                  smallGlyphs_);
}

void GfxController::LoadGlobalSprites() {
  ModuleHandle module = modules_.GetModule(SpriteGlobalGraphics::kSheetFile);
  // The handle moves into the sprite graphics, which load their sheets from it when first used.
  if (module) sprites_->LoadSheetsWhenUsed(std::move(module));
}

void GfxController::CreateGameGraphics() {
  // Already made: the existing objects, and what was loaded into them, stay.
  if (game_) return;
  interface_ = std::make_unique<InterfaceGraphics>(transfers_);
  game_ = std::make_unique<GameGraphics>(offscreen_, blender_, transfers_, *items_,
                                         raiseViewportRedraw_);
  // The interface's bar sheet goes to the sprite graphics along with the game graphics, and
  // becomes the small glyph source for name tags.
  const platform::Surface* barSheet = &interface_->Surface(InterfaceGraphics::kBarSheet);
  sprites_->UseGameGraphics(game_.get(), barSheet);
  SetSmallGlyphs(barSheet);
}

void GfxController::FreeGameGraphics() {
  if (!game_) return;
  // The sprite graphics let go of the game graphics before those are destroyed.
  sprites_->UseGameGraphics(nullptr, nullptr);
  // The name tag draws its glyphs from the bar sheet.
  FreePlayerNameGraphics();
  SetSmallGlyphs(nullptr);
  game_.reset();
  interface_.reset();
}

void GfxController::LoadGameGraphics() {
  // File 1's dialogs load only when both the module and the game graphics exist; their results are
  // not checked.
  if (const ModuleHandle module = modules_.GetModule(kGameFile1); module && game_)
    for (GameGraphics::DialogSurface dialog : kGameFile1Dialogs)
      game_->LoadInto(game_->Dialog(dialog), module.get(),
                      GameGraphics::kDialogSurfaces[dialog].resource);
  const ModuleHandle module = modules_.GetModule(kGameFile2);
  if (!module || !game_) return;
  for (std::size_t i = 0; i < kInterfaceBitmaps.size(); ++i) {
    // The shade surface is filled between the first kShadeFilledAfter bitmaps and the rest, and
    // only if that index lies within the table.
    if (i == kShadeFilledAfter) interface_->FillShadeSurface();
    interface_->Load(kInterfaceBitmaps[i].surface, module.get(), kInterfaceBitmaps[i].resource);
  }
  bool loaded = false;
  for (GameGraphics::DialogSurface dialog : kGameFile2Dialogs)
    loaded = game_->LoadInto(game_->Dialog(dialog), module.get(),
                             GameGraphics::kDialogSurfaces[dialog].resource);
  // loaded keeps only the last dialog's result, so the warning shows when that load fails, or when
  // the list is empty.
  if (!loaded && warn_) warn_(kMissingResourcesWarning);
}

void GfxController::LoadPanel(int bitmap) {
  // Numbers outside kPanelPictures are ignored without a load.
  if (std::find(kPanelPictures.begin(), kPanelPictures.end(), bitmap) == kPanelPictures.end())
    return;
  const ModuleHandle module = modules_.GetModule(kGameFile2);
  // Needs the interface graphics, which CreateGameGraphics makes.
  if (module && interface_) interface_->Load(InterfaceGraphics::kPanel, module.get(), bitmap);
}

void GfxController::CreateShopGraphics() {
  if (!shop_) shop_ = std::make_unique<ShopGraphics>(transfers_);
}

void GfxController::LoadService(ServiceGraphics* holder, int background) {
  // The background and the slot frame come from different files and load independently, so a
  // missing file skips only its own part.
  if (!holder) return;
  if (const ModuleHandle module = modules_.GetModule(kShopBackgroundFile))
    holder->LoadBackground(module.get(), background);
  if (const ModuleHandle module = modules_.GetModule(kSlotFrameFile))
    holder->LoadSlotFrame(module.get(), kSlotFrame);
}

void GfxController::LoadShopGraphicsAlt() {
  if (!shop_) return;
  if (const ModuleHandle module = modules_.GetModule(kShopBackgroundFile))
    shop_->LoadAltBackground(module.get(), kShopBackgroundAlt);
  if (const ModuleHandle module = modules_.GetModule(kSlotFrameFile))
    shop_->LoadSlotFrame(module.get(), kSlotFrame);
}

void GfxController::CreateTradeGraphics() {
  if (!trade_) trade_ = std::make_unique<TradeGraphics>(transfers_);
}

void GfxController::CreateChestGraphics() {
  if (!chest_) chest_ = std::make_unique<ChestGraphics>(transfers_);
}

void GfxController::CreateBankGraphics() {
  if (!bank_) bank_ = std::make_unique<BankGraphics>(transfers_);
}

void GfxController::LoadBankGraphics() {
  if (!bank_) return;
  if (const ModuleHandle module = modules_.GetModule(kShopBackgroundFile))
    bank_->LoadBackground(module.get(), kBankBackground);
}

void GfxController::CreateCrafterGraphics() {
  if (!crafter_) crafter_ = std::make_unique<CrafterGraphics>(transfers_);
}

void GfxController::LoadCrafterGraphics() {
  if (!crafter_) return;
  if (const ModuleHandle module = modules_.GetModule(kShopBackgroundFile))
    crafter_->LoadBackground(module.get(), kCrafterSheet);
  if (const ModuleHandle module = modules_.GetModule(kSlotFrameFile))
    crafter_->LoadParts(module.get(), kSlotFrame);
}

void GfxController::FreeServiceGraphics() {
  FreeShopGraphics();
  FreeTradeGraphics();
  FreeChestGraphics();
  FreeBankGraphics();
  FreeCrafterGraphics();
}

void GfxController::FreeIntroGraphics() {
  intro_.reset();
}

void GfxController::CreateMenuGraphics() {
  // Made once; it draws on the off-screen surface with the blender, fonts and random source it is
  // given.
  if (!menu_)
    menu_ = std::make_unique<MenuGraphics>(offscreen_, transfers_, blender_, fonts_, random_);
}

void GfxController::FreeMenuGraphics() {
  menu_.reset();
}

void GfxController::LoadMenuBitmap(const MenuBitmap& bitmap) {
  ModuleHandle module = modules_.GetModule(bitmap.file);
  // The handle moves into the menu graphics, which keep it to load the bitmap when the surface is
  // first used.
  if (module && menu_) menu_->LoadWhenUsed(bitmap.surface, std::move(module), bitmap.resource);
}

void GfxController::LoadMenuGraphics(bool skipSoftpad) {
  // The logo loads only while intro graphics exist; after FreeIntroGraphics nothing here makes
  // them again.
  if (modules_.GetModule(kIntroLogoFile) && intro_)
    intro_->LoadLogo(modules_.GetModule(kIntroLogoFile), kIntroLogo);
  // One of the two softpad lists, chosen by skipSoftpad, then the common menu bitmaps.
  for (const MenuBitmap& bitmap : skipSoftpad ? kSoftpadSkippedBitmaps : kSoftpadBitmaps)
    LoadMenuBitmap(bitmap);
  for (const MenuBitmap& bitmap : kMenuBitmaps) LoadMenuBitmap(bitmap);
}

void GfxController::LoadMenuBox120() {
  LoadMenuBitmap(kPromptBitmaps[0]);
}

void GfxController::LoadMenuBox121() {
  LoadMenuBitmap(kPromptBitmaps[1]);
}

ModuleHandle GfxController::MenuModule() {
  // Null when no menu graphics exist, which lets the callers below use menu_ once they hold a
  // module.
  if (!menu_) return nullptr;
  return modules_.GetModule(1);
}

void GfxController::ReloadMenuBackground() {
  if (const ModuleHandle module = MenuModule())
    menu_->LoadBackground(module.get(), menu_->BackgroundNumber());
}

void GfxController::NextMenuBackground() {
  const ModuleHandle module = MenuModule();
  if (!module) return;
  // Steps the background number, wrapping from past kLastBackground back to kFirstBackground, then
  // redraws the frame over the new background.
  const int next = menu_->BackgroundNumber() + 1;
  menu_->SetBackgroundNumber(next > MenuGraphics::kLastBackground ? MenuGraphics::kFirstBackground
                                                                  : next);
  menu_->LoadBackground(module.get(), menu_->BackgroundNumber());
  menu_->DrawFrameAt(kFrameAt.x, kFrameAt.y);
}

void GfxController::LoadMenuBackground(bool newFrame) {
  const ModuleHandle module = MenuModule();
  if (!module) return;
  menu_->LoadBackground(module.get(), menu_->BackgroundNumber());
  // Only a new frame draws a random number; otherwise the previous frame number is loaded again.
  if (newFrame)
    menu_->SetFrameNumber(MenuGraphics::kFirstFrame + random_.Next(MenuGraphics::kFrameCount));
  menu_->LoadFrame(module, menu_->FrameNumber());
  menu_->DrawFrameAt(kFrameAt.x, kFrameAt.y);
}

int GfxController::RandomScreenPicture() {
  return MenuGraphics::kFirstScreenPicture + random_.Next(MenuGraphics::kScreenPictureCount);
}

void GfxController::DrawScreenPicture(const ModuleHandle& module, int picture) {
  menu_->LoadFrame(module, picture);
  menu_->DrawFrameAt(kScreenPictureAt.x, kScreenPictureAt.y);
}

void GfxController::LoadMenuScreen() {
  const ModuleHandle module = MenuModule();
  if (!module) return;
  menu_->LoadBackground(module.get(), menu_->BackgroundNumber());
  menu_->DrawAccountLabels();
  // Always a new picture here; the two title screens below keep screenPicture_ unless newPicture
  // is set, so repeated title steps show the same picture.
  screenPicture_ = RandomScreenPicture();
  DrawScreenPicture(module, screenPicture_);
}

void GfxController::LoadMenuScreenA(int titleStep, bool newPicture) {
  const ModuleHandle module = MenuModule();
  if (!module) return;
  menu_->LoadBackground(module.get(), menu_->BackgroundNumber());
  menu_->DrawSignupCodeTitles(titleStep);
  if (newPicture) screenPicture_ = RandomScreenPicture();
  DrawScreenPicture(module, screenPicture_);
}

void GfxController::LoadMenuScreenRandom(int titleStep, bool newPicture) {
  const ModuleHandle module = MenuModule();
  if (!module) return;
  menu_->LoadBackground(module.get(), menu_->BackgroundNumber());
  menu_->DrawRecoverTitles(titleStep);
  if (newPicture) screenPicture_ = RandomScreenPicture();
  DrawScreenPicture(module, screenPicture_);
}

void GfxController::LoadMenuListScreen() {
  const ModuleHandle module = MenuModule();
  if (!module) return;
  menu_->LoadBackground(module.get(), menu_->BackgroundNumber());
  menu_->LoadFrame(module, menu_->FrameNumber());
  menu_->DrawFrameAt(kFrameAt.x, kFrameAt.y);
  // The two list screens differ only in their panel: 320x259 at 266, 184 here, or 320x159 at 266,
  // 284.
  menu_->DrawPanel320x259(266, 184);
}

void GfxController::LoadMenuListScreen2() {
  const ModuleHandle module = MenuModule();
  if (!module) return;
  menu_->LoadBackground(module.get(), menu_->BackgroundNumber());
  menu_->LoadFrame(module, menu_->FrameNumber());
  menu_->DrawFrameAt(kFrameAt.x, kFrameAt.y);
  menu_->DrawPanel320x159(266, 284);
}

void GfxController::LoadMenuScreenTriple() {
  const ModuleHandle module = MenuModule();
  if (!module) return;
  menu_->LoadBackground(module.get(), menu_->BackgroundNumber());
  // Three panels at x 334, 124 pixels apart; the random picture is not stored in screenPicture_.
  for (const int y : {36, 160, 284}) menu_->DrawPanel276x123(334, y);
  DrawScreenPicture(module, RandomScreenPicture());
}

}  // namespace graphics
