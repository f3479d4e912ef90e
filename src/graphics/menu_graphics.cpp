/*
 * Draws the login menus: bitmaps are loaded into sheet surfaces, pieces are composed once onto the
 * background sheet or blitted onto the offscreen surface each frame, and text goes through the
 * shared fonts. Every sheet is reached through Sheet, which makes a blank surface of the sheet's
 * size when it is empty and first performs any load queued by LoadWhenUsed, so loads land in the
 * order they were asked for. The picture sheet differs: LoadFrame takes the bitmap whole,
 * DrawFrameAt composes and frees it, and Sheet reloads it from the remembered source on its next
 * use. The hair preview strip and the scrolling email keep state between frames and are rebuilt
 * only when their inputs change.
 */
#include "graphics/menu_graphics.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace graphics {

namespace {

using platform::BltKey;
using platform::Point;
using platform::Rect;

// A piece of a sheet drawn onto the background.
struct Piece {
  MenuGraphics::MenuSurface sheet;
  Rect cell;
  Point at;
};

// Composed in this order by DrawAccountLabels; each cell is read from the label sheet and lands
// with its top-left corner at the point.
constexpr Piece kAccountLabels[] = {
    {MenuGraphics::kLabelSheet, {3, 93, 23, 113}, {580, 362}},
    {MenuGraphics::kLabelSheet, {0, 0, 110, 13}, {358, 50}},
    {MenuGraphics::kLabelSheet, {0, 14, 61, 27}, {360, 102}},
    {MenuGraphics::kLabelSheet, {0, 28, 124, 44}, {362, 153}},
    {MenuGraphics::kLabelSheet, {0, 44, 124, 59}, {362, 243}},
    {MenuGraphics::kLabelSheet, {0, 59, 124, 75}, {361, 293}},
    {MenuGraphics::kLabelSheet, {0, 75, 70, 89}, {361, 344}},
};

constexpr Rect kAccountLabel{0, 0, 110, 13};
constexpr Rect kCodeLabel{7, 13, 80, 27};
constexpr Rect kRecoverTitle{7, 1, 107, 13};
constexpr Rect kSeparator{0, 28, 243, 32};
constexpr Rect kStepMarker{234, 4, 240, 12};
// The translucent panels of the title sheet and their alpha.
constexpr Rect kTallPanel{1, 30, 242, 127};
constexpr Rect kSignupUpperPanel{1, 30, 242, 97};
constexpr Rect kSignupLowerPanel{1, 30, 242, 77};
// Used by AlphaBlt for the tall panel and both signup panels alike.
constexpr int kPanelAlpha = 94;

constexpr Point kBackButtonAt{589, 0};
constexpr Point kFirstStepButtonAt{358, 416};
constexpr Point kSecondStepButtonAt{480, 416};

// Prompt-icon sheet pieces.
constexpr Rect kCloseButton{76, 14, 87, 30};
constexpr Rect kCloseButtonHover{87, 14, 98, 30};
constexpr Rect kLockMark{72, 23, 76, 31};
constexpr Rect kMarker{66, 13, 70, 17};
constexpr Rect kFirstBadge{252, 39, 269, 55};
constexpr Rect kSecondBadge{233, 39, 250, 55};

// The screen number on which the softpad's left button takes box-button row 2 instead of 4.
constexpr int kScreenPrompt = 8;
// Box-button rows of the confirm and cancel buttons, shared by the prompt, the list box and the
// message box.
constexpr int kConfirmRow = 4;
constexpr int kCancelRow = 1;

}  // namespace

// The background number is fixed for the object's life: Next is given the count of numbers from
// kFirstBackground to kLastBackground inclusive, and its result is added to the first.
MenuGraphics::MenuGraphics(platform::Surface& offscreen, GfxTransfers& transfers, ExtBlts& blender,
                           Fonts& fonts, platform::RandomSource& random)
    : offscreen_(offscreen),
      transfers_(transfers),
      blender_(blender),
      fonts_(fonts),
      backgroundNumber_(kFirstBackground + random.Next(kLastBackground - kFirstBackground + 1)) {}

// Goes through Sheet, so a load queued earlier for the same sheet is done first and this one lands
// on top of it.
bool MenuGraphics::Load(MenuSurface surface, const platform::ResourceModule* module,
                        std::int64_t resource) {
  return transfers_.LoadInto(Sheet(surface), module, resource);
}

void MenuGraphics::LoadWhenUsed(MenuSurface surface, ModuleHandle module, std::int64_t resource) {
  const std::optional<BitmapSource>& waiting = waiting_[surface];
  // Queuing the load that already waits changes nothing and is not counted as a write.
  if (waiting && waiting->module == module && waiting->resource == resource) return;
  // Loads keep their order: a bitmap that cannot be had leaves the one before.
  Sheet(surface);
  waiting_[surface] = BitmapSource{std::move(module), resource};
  // The count makes Writes move as soon as a load is queued, before the surface is touched.
  ++loadsQueued_;
}

// Const because drawing reads sheets through it; the surfaces and waiting loads it changes must
// therefore be mutable.
platform::Surface& MenuGraphics::Sheet(MenuSurface which) const {
  platform::Surface& surface = surfaces_[which];
  // DrawFrameAt frees the picture after each use; here it is reloaded whole from the frame's
  // source before anything else touches it.
  if (which == kPicture && surface.IsEmpty() && frame_)
    transfers_.LoadAsSurface(surface, frame_->module.get(), frame_->resource);
  // A sheet never loaded, or a picture with no frame, becomes a blank surface of its fixed size so
  // blits always have a source.
  if (surface.IsEmpty())
    surface = platform::Surface(kSurfaceSizes[which].width, kSurfaceSizes[which].height);
  // exchange clears the waiting load before it runs, so it is done only once whether or not it
  // succeeds.
  if (std::optional<BitmapSource> waiting = std::exchange(waiting_[which], std::nullopt))
    transfers_.LoadInto(surface, waiting->module.get(), waiting->resource);
  return surface;
}

std::uint64_t MenuGraphics::Writes() const {
  // A queued load counts before it has run, so a caller comparing two results sees it at once;
  // each surface then adds its own generation.
  std::uint64_t writes = loadsQueued_;
  for (const platform::Surface& surface : surfaces_) writes += surface.Generation();
  return writes;
}

bool MenuGraphics::LoadBackground(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kBackground, module, resource);
}

bool MenuGraphics::LoadFrame(ModuleHandle module, std::int64_t resource) {
  // Only the bitmap's own area is ever drawn from the picture surface, so the
  // surface takes the bitmap whole rather than a copy of it.
  if (!transfers_.LoadAsSurface(surfaces_[kPicture], module.get(), resource)) return false;
  // The size is taken from the transfers right after the load; DrawFrameAt draws only this area.
  frameSize_ = {transfers_.Width(), transfers_.Height()};
  // Remembered so Sheet can reload the picture after DrawFrameAt frees it.
  frame_ = BitmapSource{std::move(module), resource};
  return true;
}

bool MenuGraphics::Load16x255(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kListSheet, module, resource);
}
bool MenuGraphics::LoadKeyed149x115(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kLabelSheet, module, resource);
}
bool MenuGraphics::Load320x259(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kPanel320x259, module, resource);
}
bool MenuGraphics::Load320x159(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kPanel320x159, module, resource);
}
bool MenuGraphics::Load276x123(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kPanel276x123, module, resource);
}
bool MenuGraphics::Load253x119(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kKeypadSheet, module, resource);
}
bool MenuGraphics::Load199x30(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kKeypadToggle, module, resource);
}
bool MenuGraphics::LoadKeyed243x136(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kTitleSheet, module, resource);
}
bool MenuGraphics::LoadKeyed360x160(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kMainButtons, module, resource);
}
bool MenuGraphics::LoadKeyed240x200(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kScreenButtons, module, resource);
}
bool MenuGraphics::LoadKeyed182x290(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kBoxButtons, module, resource);
}
bool MenuGraphics::LoadKeyed51x106(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kBackButton, module, resource);
}
bool MenuGraphics::LoadListBox(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kListBox, module, resource);
}
bool MenuGraphics::LoadMessageBox(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kMessageBox, module, resource);
}
bool MenuGraphics::LoadPrompt(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kPrompt, module, resource);
}
bool MenuGraphics::Load260x12(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kProgressBar, module, resource);
}
bool MenuGraphics::LoadKeyed460x57(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kPromptIcons, module, resource);
}
bool MenuGraphics::Load880x127(const platform::ResourceModule* module, std::int64_t resource) {
  return Load(kBusySheet, module, resource);
}

// Blit and BlitKeyed draw onto the offscreen surface for the current frame; Compose draws onto the
// background sheet, where the piece stays for the frames after.
bool MenuGraphics::Blit(int x, int y, MenuSurface from, const Rect& rect) {
  return offscreen_.BltFast(x, y, Sheet(from), rect);
}

bool MenuGraphics::BlitKeyed(int x, int y, MenuSurface from, const Rect& rect) {
  return offscreen_.BltFast(x, y, Sheet(from), rect, BltKey::SourceColourKey);
}

bool MenuGraphics::Compose(int x, int y, MenuSurface from, const Rect& rect) {
  return Sheet(kBackground).BltFast(x, y, Sheet(from), rect, BltKey::SourceColourKey);
}

void MenuGraphics::DrawFrameAt(int x, int y) {
  Compose(x, y, kPicture, {0, 0, frameSize_.width, frameSize_.height});
  // Freeing the picture gives its memory back; the next Sheet(kPicture) reloads it from frame_.
  surfaces_[kPicture] = platform::Surface();
}

void MenuGraphics::DrawPanel320x259(int x, int y) {
  // The whole panel is copied without a colour key; the second Sheet call finds the surface made
  // and nothing waiting.
  Sheet(kBackground).BltFast(x, y, Sheet(kPanel320x259), Sheet(kPanel320x259).Bounds());
}

void MenuGraphics::DrawPanel320x159(int x, int y) {
  Sheet(kBackground).BltFast(x, y, Sheet(kPanel320x159), Sheet(kPanel320x159).Bounds());
}

void MenuGraphics::DrawPanel276x123(int x, int y) {
  Sheet(kBackground).BltFast(x, y, Sheet(kPanel276x123), Sheet(kPanel276x123).Bounds());
}

void MenuGraphics::DrawAccountLabels() {
  for (const Piece& piece : kAccountLabels)
    Compose(piece.at.x, piece.at.y, piece.sheet, piece.cell);
}

void MenuGraphics::DrawSignupCodeTitles(int step) {
  // Step 1 adds the code label under the form.
  if (step == 1) Compose(362, 303, kTitleSheet, kCodeLabel);
  Compose(362, 123, kLabelSheet, kAccountLabel);
  for (const int y : {140, 210, 220, 270}) Compose(357, y, kTitleSheet, kSeparator);
  platform::Surface& background = Sheet(kBackground);
  // Both translucent panels are blended over what was composed before them, the upper one 67 rows
  // tall and the lower 47.
  blender_.AlphaBlt(358, 143, background, Sheet(kTitleSheet), kSignupUpperPanel, kPanelAlpha);
  blender_.AlphaBlt(358, 224, background, Sheet(kTitleSheet), kSignupLowerPanel, kPanelAlpha);
}

void MenuGraphics::DrawRecoverTitles(int step) {
  // Step 1 shows the account label, step 2 the code label, step 3 two label-sheet cells also used
  // among the account labels; other steps show only the title, separators and panel.
  if (step == 1) {
    Compose(362, 283, kLabelSheet, kAccountLabel);
  } else if (step == 2) {
    Compose(362, 283, kTitleSheet, kCodeLabel);
  } else if (step == 3) {
    Compose(362, 283, kLabelSheet, {0, 14, 61, 27});
    Compose(360, 333, kLabelSheet, {0, 28, 124, 44});
  }
  Compose(362, 123, kTitleSheet, kRecoverTitle);
  for (const int y : {140, 240}) Compose(357, y, kTitleSheet, kSeparator);
  // The tall panel covers 97 rows from y 143.
  blender_.AlphaBlt(358, 143, Sheet(kBackground), Sheet(kTitleSheet), kTallPanel,
                    kPanelAlpha);
}

void MenuGraphics::DrawScreenBase(const std::array<bool, 4>& hover) {
  // The four main buttons stand 40 pixels apart from y 280, so the last sits at y 400.
  for (int n = 0; n < 4; ++n)
    BlitKeyed(25, 280 + 40 * n, kMainButtons, MainButtonCell(hover[n], n));
}

void MenuGraphics::DrawBackButton(bool hover) {
  BlitKeyed(kBackButtonAt.x, kBackButtonAt.y, kBackButton, BackButtonCell(hover));
}

void MenuGraphics::DrawAccountScreen(bool backHover, bool firstHover, bool secondHover) {
  DrawBackButton(backHover);
  BlitKeyed(kFirstStepButtonAt.x, kFirstStepButtonAt.y, kScreenButtons,
            ScreenButtonCell(firstHover, 0));
  BlitKeyed(kSecondStepButtonAt.x, kSecondStepButtonAt.y, kScreenButtons,
            ScreenButtonCell(secondHover, 1));
}

namespace {

// One frame of a step marker's count: up by one, round again after 60.
void StepArrow(std::int32_t& arrow) {
  // Values run 1 to 60 and then 0, so arrow / 20 moves a marker 0 to 3 pixels right: 0 for 0 to
  // 19, 1 for 20 to 39, 2 for 40 to 59, and 3 at 60 alone.
  if (++arrow > 60) arrow = 0;
}

}  // namespace

void MenuGraphics::DrawRecoverScreen(std::int32_t& arrow, int recoveryStep, bool backHover,
                                     bool firstHover, bool secondHover) {
  StepArrow(arrow);
  // The marker steps down 14 pixels per recovery step: step 2 puts it at y 209.
  BlitKeyed(370 + arrow / 20, 181 + 14 * recoveryStep, kTitleSheet, kStepMarker);
  DrawBackButton(backHover);
  // Step 1 has no first button.
  if (recoveryStep != 1)
    BlitKeyed(kFirstStepButtonAt.x, kFirstStepButtonAt.y, kScreenButtons,
              ScreenButtonCell(firstHover, 4));
  BlitKeyed(kSecondStepButtonAt.x, kSecondStepButtonAt.y, kScreenButtons,
            ScreenButtonCell(secondHover, 1));
}

void MenuGraphics::DrawSignupCodeScreen(std::int32_t& arrow, int signupState, bool backHover,
                                        bool firstHover, bool secondHover) {
  StepArrow(arrow);
  // States 1 and 2 put the marker on rows 0 and 1; every other state keeps it on row 1.
  const int k = signupState == 1 || signupState == 2 ? signupState - 1 : 1;
  BlitKeyed(369 + arrow / 20, 235 + 14 * k, kTitleSheet, kStepMarker);
  DrawBackButton(backHover);
  if (signupState > 1)
    BlitKeyed(kFirstStepButtonAt.x, kFirstStepButtonAt.y, kScreenButtons,
              ScreenButtonCell(firstHover, 0));
  BlitKeyed(kSecondStepButtonAt.x, kSecondStepButtonAt.y, kScreenButtons,
            ScreenButtonCell(secondHover, 1));
}

void MenuGraphics::DrawSoftpad(bool skipSoftpad, int screen, const std::array<bool, 3>& hover) {
  // With the softpad skipped, two box buttons and the keypad toggle are drawn; hover[2] belongs to
  // the toggle and is not read otherwise.
  if (skipSoftpad) {
    BlitKeyed(360, 394, kBoxButtons, BoxButtonCell(hover[0], 0));
    BlitKeyed(452, 394, kBoxButtons, BoxButtonCell(hover[1], 1));
    Blit(344, 371, kKeypadToggle, KeypadToggleCell(hover[2]));
  } else {
    // On the prompt screen the left button takes row 2, on any other screen row 4.
    BlitKeyed(382, 391, kBoxButtons, BoxButtonCell(hover[0], screen == kScreenPrompt ? 2 : 4));
    BlitKeyed(474, 391, kBoxButtons, BoxButtonCell(hover[1], 1));
  }
}

void MenuGraphics::DrawSoftpadScreen(int blink, int column, int row,
                                     const std::array<bool, 7>& hover) {
  // The cursor's key is lit only while blink is above 4; the grid is 22 pixels per column and 20
  // per row, so column 2, row 1 lands at 338, 270.
  if (blink > 4) Blit(294 + 22 * column, 250 + 20 * row, kKeypadSheet, KeypadKeyCell(column, row));
  for (std::size_t i = 0; i < kKeypadButtons.size(); ++i)
    if (hover[i])
      Blit(kKeypadButtons[i].at.x, kKeypadButtons[i].at.y, kKeypadSheet, kKeypadButtons[i].cell);
}

void MenuGraphics::DrawCharacterScreen(bool backHover, const std::array<bool, 8>& hover,
                                       const std::array<SelectionSlot, 3>& slots) {
  DrawBackButton(backHover);
  BlitKeyed(452, 416, kScreenButtons, ScreenButtonCell(hover[0], 3));
  BlitKeyed(332, 416, kScreenButtons, ScreenButtonCell(hover[1], 0));
  // hover holds the two screen buttons first, then three upper and three lower box buttons, one
  // pair per slot, 124 pixels apart.
  for (int i = 0; i < 3; ++i) {
    BlitKeyed(485, 93 + 124 * i, kBoxButtons, BoxButtonCell(hover[2 + i], 2));
    BlitKeyed(485, 121 + 124 * i, kBoxButtons, BoxButtonCell(hover[5 + i], 3));
  }
  for (const SelectionSlot& slot : slots) {
    // Empty slots and marker levels below 1 draw no badge; level 1 takes the first badge and any
    // higher level the second.
    if (!slot.occupied || slot.markerLevel < 1) continue;
    Blit(slot.position.x + 40, slot.position.y + 62, kPromptIcons,
         slot.markerLevel == 1 ? kFirstBadge : kSecondBadge);
  }
}

void MenuGraphics::DrawPrompt(const PromptLook& p, GfxVault& modules, CharacterSheets* sheets) {
  // Kind 2 is the creation prompt; every other kind draws only the confirm and cancel buttons, 139
  // pixels further right.
  const bool creating = p.kind == 2;
  if (creating) {
    // Gender picks a 32-pixel cell of the prompt icon sheet.
    BlitKeyed(p.x + 30, p.y + 28, kPromptIcons, {32 * p.gender, 0, 32 * p.gender + 32, 32});
    BlitKeyed(p.x + 429, p.y + 46, kPromptIcons, p.closeHover ? kCloseButtonHover : kCloseButton);
    // Twelve skin cells 22 pixels apart, read from the character sheets when there are any; cells
    // at or past skinCount get a lock mark.
    for (int i = 0; i < 12; ++i) {
      if (sheets)
        offscreen_.BltFast(p.x + 41 + 22 * i, p.y + 87, sheets->FirstSheet(),
                           sheets->SheetCell15x16Tall(p.gender, i), BltKey::SourceColourKey);
      if (i >= p.skinCount) BlitKeyed(p.x + 57 + 22 * i, p.y + 95, kPromptIcons, kLockMark);
    }
    // A chosen skin past the unlocked ones also puts a lock mark at x + 410.
    if (p.skin >= p.skinCount) BlitKeyed(p.x + 410, p.y + 90, kPromptIcons, kLockMark);
    BlitKeyed(p.x + 47 + 22 * p.skin, p.y + 87, kPromptIcons, kMarker);
    // Pages hold 8 styles: the previous arrow (cells 0 and 1) shows past page 0, the next arrow
    // (cells 2 and 3) while styles remain beyond this page, so with 20 styles pages 0 and 1 show
    // it and page 2 does not.
    if (p.hairPage > 0)
      BlitKeyed(p.x + 35, p.y + 137, kPromptIcons, PromptArrowCell(p.previousHover));
    if (p.hairPage * 8 + 8 < p.hairStyleCount)
      BlitKeyed(p.x + 297, p.y + 137, kPromptIcons, PromptArrowCell(2 + p.nextHover));
    // The strip is rebuilt only when its look has changed, then blitted whole.
    DrawHairPreviews(p.gender, p.skin, p.hairColour, p.hairPage, p.hairStyleCount, modules, sheets);
    BlitKeyed(p.x + 41, p.y + 127, kPreviewStrip, kPreviewStripRect);
    // hairStyle counts from 1, so page p holds styles 8p + 1 to 8p + 8; on page 1, style 16 gives
    // slot 8 and style 9 slot 1.
    if (p.hairStyle > p.hairPage * 8 && p.hairStyle <= p.hairPage * 8 + 8) {
      const int slot = p.hairStyle % 8 == 0 ? 8 : p.hairStyle % 8;
      BlitKeyed(p.x + 28 + 31 * slot, p.y + 126, kPromptIcons, kMarker);
    }
    BlitKeyed(p.x + 66 + 22 * p.hairColour, p.y + 165, kPromptIcons, kMarker);
  }
  BlitKeyed(p.x + (creating ? 79 : 218), p.y + 216, kBoxButtons,
            BoxButtonCell(p.confirmHover, kConfirmRow));
  BlitKeyed(p.x + (creating ? 172 : 311), p.y + 216, kBoxButtons,
            BoxButtonCell(p.cancelHover, kCancelRow));
}

void MenuGraphics::DrawHairPreviews(int gender, int skin, int hairColour, int page, int styleCount,
                                    GfxVault& modules, CharacterSheets* sheets) {
  // The cache key is these four values; when they match the last build, the strip is left as it
  // is.
  const PreviewLook look{gender, skin, hairColour, page};
  if (look == preview_) return;
  platform::Surface& strip = Sheet(kPreviewStrip);
  platform::Surface& cell = Sheet(kPreviewCell);
  // Cleared before the styles are laid out, so slots left unfilled stay blank.
  strip.Clear(0);
  // Through the vault, so the module is loaded on demand and its unload countdown is reset or put
  // off.
  const ModuleHandle module = modules.GetModule(gender == 0 ? 10 : 9);
  // Gender 0 copies 29 rows of each cell, other genders 27, both from row 5.
  const Rect hair = gender == 0 ? Rect{0, 5, 28, 34} : Rect{0, 5, 28, 32};
  int slot = 0;
  for (int style = page * 8; style < styleCount && slot < 8; ++style) {
    // Styles are 40 bitmap numbers apart and colours 4: style 2, colour 3 gives 101 + 80 + 12 =
    // 193 for the back layer and 194 for the front; 64-bit math keeps large styles from
    // overflowing.
    const std::int64_t back = 101 + 40 * std::int64_t{style} + 4 * std::int64_t{hairColour};
    cell.Clear(0);
    // A style whose pictures cannot be had gives up no place on the strip.
    if (!Load(kPreviewCell, module.get(), back)) continue;
    // Slots are 31 pixels apart; gender 1 is drawn two rows lower.
    const int x = 31 * slot + 6;
    strip.BltFast(x, 2 * gender, cell, hair, BltKey::SourceColourKey);
    // The head from the character sheets goes between the back and front hair layers, 6 pixels
    // right of and 7 below the hair.
    if (sheets)
      strip.BltFast(31 * slot + 12, 2 * gender + 7, sheets->FirstSheet(),
                    sheets->SheetCell15x16(gender, skin), BltKey::SourceColourKey);
    cell.Clear(0);
    // A failed front layer still keeps the slot, since the back has loaded.
    if (Load(kPreviewCell, module.get(), back + 1))
      strip.BltFast(x, 2 * gender, cell, hair, BltKey::SourceColourKey);
    ++slot;
  }
  // Set only after the whole strip is built.
  preview_ = look;
}

void MenuGraphics::DrawListBox(const ListBoxLook& list) {
  // The up arrow uses cells 10 and 11, the down arrow 8 and 9 (the higher when hovered), and the
  // thumb cell 7 moves down by thumb rows.
  Blit(list.x + 320, list.y + 66, kListSheet, ListSheetCell(list.upHover ? 11 : 10));
  Blit(list.x + 320, list.y + 170, kListSheet, ListSheetCell(list.downHover ? 9 : 8));
  Blit(list.x + 320, list.y + 82 + list.thumb, kListSheet, ListSheetCell(7));
  BlitKeyed(list.x + 137, list.y + 196, kBoxButtons, BoxButtonCell(list.buttonHover, kConfirmRow));
}

void MenuGraphics::DrawMessageBox(const MessageBoxLook& m) {
  // Types 2 and 3 make the right button cancel; type 3 adds confirm on the left, and type 2 shows
  // a progress bar.
  const bool twoKinds = m.type == 2 || m.type == 3;
  BlitKeyed(m.x + 181, m.y + 113, kBoxButtons,
            BoxButtonCell(m.rightHover, twoKinds ? kCancelRow : kConfirmRow));
  if (m.type == 3)
    BlitKeyed(m.x + 88, m.y + 113, kBoxButtons, BoxButtonCell(m.leftHover, kConfirmRow));
  if (m.type == 2) {
    Blit(m.x + 14, m.y + 91, kProgressBar, kProgressBarRect);
    // The fill is 16 pixels wide at progress 0 and grows one pixel per unit: progress 50 covers x
    // + 16 to x + 82.
    offscreen_.Fill({m.x + 16, m.y + 93, m.x + 32 + m.progress, m.y + 101}, kProgressFill);
  }
  if (m.icon) Blit(m.x + 16, m.y + 56, kKeypadSheet, kMessageIconRect);
}

void MenuGraphics::DrawCharacterScreenTexts(platform::Colour colour,
                                            const std::array<SelectionSlot, 3>& slots) {
  // The fonts are shared, so each text method sets size, face and colour itself.
  fonts_.SetSize(8);
  fonts_.SetFace(1);
  fonts_.SetColour(colour);
  constexpr int kNameY[] = {66, 190, 313};
  constexpr int kValueY[] = {136, 260, 384};
  for (int i = 0; i < 3; ++i) {
    const SelectionSlot& slot = slots[i];
    if (!slot.occupied) continue;
    // Names are centred on x 529 by half their width.
    fonts_.DrawText(529 - fonts_.TextWidth(slot.name) / 2, kNameY[i], slot.name);
    fonts_.DrawText(356, kValueY[i], std::to_string(slot.listValue));
  }
}

void MenuGraphics::DrawRecoverScreenTexts(platform::Colour colour, int recoveryStep,
                                          const std::string& account) {
  fonts_.SetSize(8);
  fonts_.SetFace(1);
  fonts_.SetColour(colour);
  fonts_.DrawText(370, 152, "Password reset instructions:");
  // Until the account is given (step 0), the line asks for it.
  fonts_.DrawText(378, 178,
                  recoveryStep != 0 ? "1. Account: " + account : "1. Enter your accountname.");
  fonts_.DrawText(378, 192, "2. Receive an email with 7-digit code.");
  fonts_.DrawText(378, 206, "3. Enter the code in the next step.");
  fonts_.DrawText(378, 220, "4. Setup and confirm a new password.");
}

std::string MenuGraphics::ScrollEmail(const std::string& email) {
  constexpr int kStandingWidth = 176;
  constexpr int kShown = 26;
  // The state is rebuilt when the address changes; otherwise each call is one frame of the scroll.
  if (!emailTaken_ || email != email_) {
    email_ = email;
    emailTaken_ = true;
    // Only an address at least 176 pixels wide scrolls.
    emailScrolls_ = fonts_.TextWidth(email_) >= kStandingWidth;
    // One cycle lasts 10 frames per character plus 120: a 30-character address takes 420 frames.
    emailPeriod_ = static_cast<int>(email_.size()) * 10 + 120;
    emailCount_ = 0;
  }
  if (!emailScrolls_) return email_;
  if (++emailCount_ >= emailPeriod_) emailCount_ = 0;
  int start = 0;
  // The first 60 frames hold the start; then it moves one character per 10 frames up to size - 25
  // and holds: for 30 characters it is 1 at frame 60 and 5 from frame 100 to the cycle's end.
  if (emailCount_ >= 60)
    start = std::min((emailCount_ - 50) / 10, static_cast<int>(email_.size()) - 25);
  // A short address of wide letters scrolls too; it never starts before its first letter.
  start = std::max(start, 0);
  // substr stops at the end, so the shown piece may be shorter than 26 characters.
  return email_.substr(static_cast<std::size_t>(start), kShown);
}

void MenuGraphics::DrawSignupCodeScreenTexts(platform::Colour colour, const std::string& account,
                                             const std::string& email) {
  fonts_.SetSize(8);
  fonts_.SetFace(1);
  fonts_.SetColour(colour);
  fonts_.DrawText(370, 152, "A signup code has been send to your email.");
  fonts_.DrawText(370, 172, "account: " + account);
  fonts_.DrawText(370, 186, "email:");
  fonts_.DrawText(416, 186, ScrollEmail(email));
  fonts_.DrawText(378, 232, "1. Receive an email with 7-digit code.");
  fonts_.DrawText(378, 246, "2. Enter the code in the next step.");
}

void MenuGraphics::DrawSoftpadScreenTexts(platform::Colour colour, const std::string& account,
                                          const std::string& typed) {
  fonts_.SetSize(8);
  fonts_.SetFace(1);
  fonts_.SetColour(colour);
  fonts_.DrawText(450, 261, account);
  // Only the count of typed characters shows, as asterisks.
  if (!typed.empty()) fonts_.DrawText(450, 305, std::string(typed.size(), '*'));
}

void MenuGraphics::DrawChangePasswordTexts(platform::Colour colour, int kind, int x, int y) {
  // Only kind 1 has these labels; unlike the other text methods, this one draws between
  // BeginTextOnScreen and EndText, and draws nothing when the begin fails.
  if (kind != 1) return;
  if (!fonts_.BeginTextOnScreen()) return;
  fonts_.SetSize(8);
  fonts_.SetFace(1);
  fonts_.SetColour(colour);
  fonts_.DrawText(x + 40, y + 40, "Account name");
  fonts_.DrawText(x + 40, y + 78, "Current password");
  fonts_.DrawText(x + 40, y + 130, "New password");
  fonts_.DrawText(x + 40, y + 168, "Retype password");
  fonts_.EndText();
}

void MenuGraphics::DrawListBoxTexts(platform::Colour colour, int x, int y,
                                    const std::vector<std::string>& lines, int topLine) {
  fonts_.SetSize(8);
  fonts_.SetFace(1);
  fonts_.SetColour(colour);
  for (int k = 0; k < 7; ++k) {
    // Widened to 64 bits so topLine + 6 cannot overflow; the seven rows sit 16 pixels apart, and
    // lines outside the list or empty are skipped.
    const std::int64_t line = std::int64_t{topLine} + k;
    if (line < 0 || line >= static_cast<std::int64_t>(lines.size())) continue;
    const std::string& text = lines[static_cast<std::size_t>(line)];
    if (!text.empty()) fonts_.DrawText(x + 30, y + 70 + 16 * k, text);
  }
}

namespace {

// Where the first line of a message ends: after the last blank before the
// text reaches the width; the whole text when it is narrower. A first word
// that is wider by itself has no such blank and makes a line of its own
// (with the blank that ends it).
template <typename Measure>
std::size_t MessageBreak(const std::string& text, int width, Measure measure) {
  // run becomes the count of leading characters whose width stays under the limit, and the
  // backward scan starts at text[run] itself: for "hello world", if "hello w" fits but "hello wo"
  // does not, run is 7, the scan finds the blank at 5 and the line is "hello ".
  std::size_t run = 0;
  while (run < text.size() && measure(std::string_view(text).substr(0, run + 1)) < width) ++run;
  if (run >= text.size()) return text.size();
  // text[run] is the character that makes the run reach the width.
  for (std::size_t i = run + 1; i-- > 0;)
    if (text[i] == ' ') return i + 1;
  // With no blank up to run, the line ends after the first blank beyond it, or takes the whole
  // text when there is none.
  const std::size_t blank = text.find(' ', run);
  return blank == std::string::npos ? text.size() : blank + 1;
}

}  // namespace

void MenuGraphics::DrawMessageBoxTexts(platform::Colour captionColour, platform::Colour textColour,
                                       int x, int y, bool icon, const std::string& title,
                                       std::string& line1, std::string& line2) {
  // With an icon the text starts 80 pixels further right and may be 170 pixels wide instead of
  // 250.
  const int width = icon ? 170 : 250;
  const int textX = icon ? 100 : 20;
  // Size and face are set before any measuring, since the widths depend on them.
  fonts_.SetSize(10);
  fonts_.SetFace(1);
  const auto measure = [this](std::string_view part) { return fonts_.TextWidth(part); };
  // The lines are changed in place: line2 is replaced by the first piece of the rest, anything
  // beyond is dropped, and once line1 fits, later calls leave both as they are.
  if (measure(line1) > width) {
    const std::size_t first = MessageBreak(line1, width, measure);
    // A line that cannot be broken stays as it is, and so does the line under it.
    if (first < line1.size()) {
      std::string rest = line1.substr(first);
      // One blank at the front of the rest is dropped; line1 keeps its trailing blank.
      if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
      line2 = rest.substr(0, MessageBreak(rest, width, measure));
      line1.resize(first);
    }
  }
  fonts_.SetColour(captionColour);
  // The title goes in the caption colour at x + 60; the two lines follow 16 pixels apart.
  fonts_.DrawText(x + 60, y + 26, title);
  fonts_.SetColour(textColour);
  fonts_.DrawText(x + textX, y + 61, line1);
  fonts_.DrawText(x + textX, y + 77, line2);
}

}  // namespace graphics
