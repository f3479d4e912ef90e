#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/character_sheets.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/random_source.h"
#include "platform/resource_module.h"
#include "platform/surface.h"

namespace graphics {

// The drawing surfaces of the menu before the game and every drawing of its
// screens, boxes and prompts. The graphics controller loads the bitmaps and
// composes the background when a screen opens; the menu renderer copies the
// background to the off-screen surface on every menu frame and then draws the
// current screen's pieces with the state it reads from the menu. The drawing
// decides nothing: it draws what it is told.
class MenuGraphics {
 public:
  using Rect = platform::Rect;

  enum MenuSurface {
    kBackground,
    kPicture,
    kMainButtons,
    kScreenButtons,
    kBoxButtons,
    kPanel320x159,
    kKeypadToggle,
    kTitleSheet,
    kPanel320x259,
    kKeypadSheet,
    kPanel276x123,
    kLabelSheet,
    kBackButton,
    kListSheet,
    kMessageBox,
    kPrompt,
    kListBox,
    kProgressBar,
    kPromptIcons,
    kBusySheet,
    kPreviewStrip,
    kPreviewCell,
    kSurfaceCount
  };
  static constexpr std::array<platform::Size, kSurfaceCount> kSurfaceSizes = {{
      {640, 480}, {640, 480}, {360, 160}, {240, 200}, {182, 290}, {320, 159},
      {199, 30},  {243, 136}, {320, 259}, {253, 119}, {276, 123}, {149, 115},
      {51, 106},  {16, 255},  {290, 157}, {465, 257}, {360, 240}, {260, 12},
      {460, 57},  {880, 127}, {252, 32},  {28, 54},
  }};

  // The rotating backgrounds, the frames of the main screen and the screen
  // pictures of the other screens (graphics file 1).
  static constexpr int kFirstBackground = 130;
  static constexpr int kLastBackground = 136;
  static constexpr int kFirstFrame = 141;
  static constexpr int kFrameCount = 4;
  static constexpr int kFirstScreenPicture = 161;
  static constexpr int kScreenPictureCount = 8;

  static constexpr Rect kScreenRect{0, 0, 640, 480};
  static constexpr Rect kMessageBoxRect{0, 0, 290, 157};
  static constexpr Rect kPromptRect{0, 0, 465, 257};
  static constexpr Rect kListBoxRect{0, 0, 360, 240};
  static constexpr Rect kProgressBarRect{0, 0, 260, 12};
  static constexpr Rect kPreviewStripRect{0, 0, 248, 32};
  static constexpr Rect kMessageIconRect{181, 41, 252, 99};
  static constexpr platform::Pixel kProgressFill = 0xDCDCB4;

  // Cells of the sheets, column s 1 for the hovered look; right and bottom
  // one short of the next cell, as the sheets were cut.
  static constexpr Rect MainButtonCell(int s, int n) {
    return {180 * s, 40 * n, 180 * s + 179, 40 * n + 39};
  }
  static constexpr Rect ScreenButtonCell(int s, int n) {
    return {120 * s, 40 * n, 120 * s + 119, 40 * n + 39};
  }
  static constexpr Rect BoxButtonCell(int s, int n) {
    return {91 * s, 29 * n, 91 * s + 90, 29 * n + 28};
  }
  static constexpr Rect BackButtonCell(int s) { return {0, 53 * s, 50, 53 * s + 53}; }
  static constexpr Rect KeypadToggleCell(int s) { return {0, 15 * s, 199, 15 * s + 14}; }
  static constexpr Rect ListSheetCell(int n) { return {0, 15 * n, 16, 15 * n + 15}; }
  static constexpr Rect KeypadKeyCell(int c, int r) {
    return {22 * c, 20 * r, 22 * c + 21, 20 * r + 19};
  }
  static constexpr Rect PromptArrowCell(int k) { return {8 * k + 65, 0, 8 * k + 72, 11}; }
  static constexpr Rect BusyPicture(int f) { return {220 * f, 0, 220 * f + 220, 127}; }

  // The keypad screen's buttons in the order of their hover flags: up, down,
  // left, right, space, type the selected key, backspace; their cell of the
  // keypad sheet and where it is drawn while hovered.
  struct KeypadButton {
    Rect cell;
    platform::Point at;
  };
  static constexpr std::array<KeypadButton, 7> kKeypadButtons = {{
      {{154, 0, 177, 20}, {464, 334}},
      {{154, 20, 177, 40}, {464, 354}},
      {{131, 20, 154, 40}, {441, 354}},
      {{177, 20, 200, 40}, {487, 354}},
      {{131, 41, 180, 61}, {514, 334}},
      {{131, 61, 180, 81}, {514, 354}},
      {{131, 81, 146, 96}, {548, 283}},
  }};

  // A character-selection slot as the character list holds it.
  struct SelectionSlot {
    bool occupied = false;
    std::string name;
    std::int32_t listValue = 0;
    std::int32_t markerLevel = 0;
    platform::Point position;

    bool operator==(const SelectionSlot&) const = default;
  };

  // What the input prompt shows.
  struct PromptLook {
    int x = 0;
    int y = 0;
    int kind = 1;  // 1 change password, 2 create character
    int gender = 0;
    int skin = 0;
    int skinCount = 4;
    int hairStyle = 1;
    int hairStyleCount = 20;
    int hairColour = 0;
    int hairPage = 0;
    bool confirmHover = false;
    bool cancelHover = false;
    bool closeHover = false;
    bool previousHover = false;
    bool nextHover = false;
  };

  struct MessageBoxLook {
    int x = 0;
    int y = 0;
    int type = 1;
    bool icon = false;
    bool rightHover = false;
    bool leftHover = false;
    // The delayed account request's progress, 0 to 256 (type 2).
    int progress = 0;
  };

  struct ListBoxLook {
    int x = 0;
    int y = 0;
    int thumb = 0;
    bool upHover = false;
    bool downHover = false;
    bool buttonHover = false;
  };

  // The background number starts at a random one of the seven.
  MenuGraphics(platform::Surface& offscreen, GfxTransfers& transfers, ExtBlts& blender,
               Fonts& fonts, platform::RandomSource& random);

  // Loaders: each copies one bitmap into one surface; a bitmap that cannot
  // be had leaves the surface as it was. False then.
  bool Load(MenuSurface surface, const platform::ResourceModule* module, std::int64_t resource);
  // The same, done when the surface is first drawn or read: most sheets
  // belong to screens the first picture does not show, and copying them all
  // in would keep that picture waiting.
  void LoadWhenUsed(MenuSurface surface, ModuleHandle module, std::int64_t resource);
  bool LoadBackground(const platform::ResourceModule* module, std::int64_t resource);
  // The picture surface becomes the bitmap, at its size, which DrawFrameAt
  // draws.
  bool LoadFrame(ModuleHandle module, std::int64_t resource);
  bool Load16x255(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadKeyed149x115(const platform::ResourceModule* module, std::int64_t resource);
  bool Load320x259(const platform::ResourceModule* module, std::int64_t resource);
  bool Load320x159(const platform::ResourceModule* module, std::int64_t resource);
  bool Load276x123(const platform::ResourceModule* module, std::int64_t resource);
  bool Load253x119(const platform::ResourceModule* module, std::int64_t resource);
  bool Load199x30(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadKeyed243x136(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadKeyed360x160(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadKeyed240x200(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadKeyed182x290(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadKeyed51x106(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadListBox(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadMessageBox(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadPrompt(const platform::ResourceModule* module, std::int64_t resource);
  bool Load260x12(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadKeyed460x57(const platform::ResourceModule* module, std::int64_t resource);
  bool Load880x127(const platform::ResourceModule* module, std::int64_t resource);

  const platform::Surface& Get(MenuSurface which) const { return Sheet(which); }
  platform::Surface& Get(MenuSurface which) { return Sheet(which); }
  // Changes whenever a surface is written or a load is queued for one, so
  // that the renderer knows to draw again; loads nothing.
  std::uint64_t Writes() const;
  platform::Size FrameSize() const { return frameSize_; }
  int BackgroundNumber() const { return backgroundNumber_; }
  void SetBackgroundNumber(int n) { backgroundNumber_ = n; }
  int FrameNumber() const { return frameNumber_; }
  void SetFrameNumber(int n) { frameNumber_ = n; }

  // Composing the background, all onto the background surface.
  // The picture is drawn only into the background, and seldom again before
  // the next is loaded: its pixels go once drawn, and come back from the
  // bitmap last loaded when it is drawn or read again.
  void DrawFrameAt(int x, int y);
  void DrawPanel320x259(int x, int y);
  void DrawPanel320x159(int x, int y);
  void DrawPanel276x123(int x, int y);
  void DrawAccountLabels();
  void DrawSignupCodeTitles(int step);
  void DrawRecoverTitles(int step);

  // Per-frame drawing onto the off-screen surface.
  void DrawScreenBase(const std::array<bool, 4>& hover);
  void DrawAccountScreen(bool backHover, bool firstHover, bool secondHover);
  // The step marker's count goes round 0 to 60, one a frame.
  void DrawRecoverScreen(std::int32_t& arrow, int recoveryStep, bool backHover, bool firstHover,
                         bool secondHover);
  void DrawSignupCodeScreen(std::int32_t& arrow, int signupState, bool backHover, bool firstHover,
                            bool secondHover);
  // The keypad area of the login screens: two buttons and the toggle.
  void DrawSoftpad(bool skipSoftpad, int screen, const std::array<bool, 3>& hover);
  void DrawSoftpadScreen(int blink, int column, int row, const std::array<bool, 7>& hover);
  // hover: the two lower buttons, then the six slot buttons.
  void DrawCharacterScreen(bool backHover, const std::array<bool, 8>& hover,
                           const std::array<SelectionSlot, 3>& slots);
  void DrawPrompt(const PromptLook& prompt, GfxVault& modules, CharacterSheets* sheets);
  // Composes the eight hair-style previews of a page into the preview strip,
  // unless the same look was composed last.
  void DrawHairPreviews(int gender, int skin, int hairColour, int page, int styleCount,
                        GfxVault& modules, CharacterSheets* sheets);
  void DrawListBox(const ListBoxLook& list);
  void DrawMessageBox(const MessageBoxLook& message);

  // Texts, inside the renderer's text block.
  void DrawCharacterScreenTexts(platform::Colour colour, const std::array<SelectionSlot, 3>& slots);
  void DrawRecoverScreenTexts(platform::Colour colour, int recoveryStep,
                              const std::string& account);
  void DrawSignupCodeScreenTexts(platform::Colour colour, const std::string& account,
                                 const std::string& email);
  void DrawSoftpadScreenTexts(platform::Colour colour, const std::string& account,
                              const std::string& typed);
  // Begins and ends its own text block; draws for the change-password prompt only.
  void DrawChangePasswordTexts(platform::Colour colour, int kind, int x, int y);
  void DrawListBoxTexts(platform::Colour colour, int x, int y,
                        const std::vector<std::string>& lines, int topLine);
  // Wraps a message wider than the box into its two lines (written back),
  // then draws the title and the lines.
  void DrawMessageBoxTexts(platform::Colour captionColour, platform::Colour textColour, int x,
                           int y, bool icon, const std::string& title, std::string& line1,
                           std::string& line2);

  // The e-mail line's part shown on this frame (the scroll is one step a
  // frame while the address is too wide to stand).
  std::string ScrollEmail(const std::string& email);

 private:
  // The surface, made black at its size on first use (most belong to screens
  // a session may never open), with the load waiting for it done first; the
  // picture read again from its bitmap once its pixels went.
  platform::Surface& Sheet(MenuSurface which) const;
  bool Blit(int x, int y, MenuSurface from, const Rect& rect);
  bool BlitKeyed(int x, int y, MenuSurface from, const Rect& rect);
  bool Compose(int x, int y, MenuSurface from, const Rect& rect);
  void DrawBackButton(bool hover);

  platform::Surface& offscreen_;
  GfxTransfers& transfers_;
  ExtBlts& blender_;
  Fonts& fonts_;
  // Made and filled on first use (Sheet), hence mutable.
  mutable std::array<platform::Surface, kSurfaceCount> surfaces_;
  struct BitmapSource {
    ModuleHandle module;
    std::int64_t resource = 0;
  };
  mutable std::array<std::optional<BitmapSource>, kSurfaceCount> waiting_;
  // The bitmap the picture surface last became.
  std::optional<BitmapSource> frame_;
  std::uint64_t loadsQueued_ = 0;
  platform::Size frameSize_;
  int backgroundNumber_;
  int frameNumber_ = kFirstFrame;

  // The look the preview strip holds; none at first.
  struct PreviewLook {
    int gender = -1;
    int skin = -1;
    int hairColour = -1;
    int page = -1;
    friend bool operator==(const PreviewLook&, const PreviewLook&) = default;
  };
  PreviewLook preview_;

  // The e-mail scroller.
  std::string email_;
  bool emailTaken_ = false;
  bool emailScrolls_ = false;
  int emailPeriod_ = 0;
  int emailCount_ = 0;
};

}  // namespace graphics
