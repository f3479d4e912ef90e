#include "sampledata/graphics_writer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "core/branding.h"
#include "graphics/game_graphics.h"
#include "graphics/gfx_controller.h"
#include "graphics/interface_graphics.h"
#include "graphics/intro_graphics.h"
#include "graphics/menu_graphics.h"
#include "input/menu_zones.h"
#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "platform/surface.h"
#include "sampledata/character_pictures.h"
#include "sampledata/effect_pictures.h"
#include "sampledata/map_pictures.h"
#include "sampledata/npc_pictures.h"
#include "sampledata/pixel_font.h"
#include "sampledata/table_writer.h"
#include "sampledata/text_box_picture.h"
#include "ui/group_graphics.h"
#include "ui/icon_grid_graphics.h"
#include "ui/playerlist_graphics.h"
#include "ui/settings_panel_graphics.h"
#include "ui/status_panel_graphics.h"
#include "windows/barber_controller.h"
#include "windows/barber_graphics.h"
#include "windows/captcha_controller.h"
#include "windows/dialog_graphics.h"
#include "windows/hotkeys_controller.h"
#include "windows/jukebox_graphics.h"
#include "windows/msg_board_controller.h"
#include "windows/msg_board_graphics.h"
#include "windows/musician_controller.h"
#include "windows/musician_graphics.h"
#include "windows/social_graphics.h"
#include "windows/stat_graphics.h"
#include "windows/visual_doc_graphics.h"

namespace sampledata {

namespace {

// The documents' pictures.
constexpr int kDocumentFile = windows::VisualDocGraphics::kPictureFile;

// The friends and ignore window's picture.
constexpr platform::Size kSocialWindowSize{285, 291};
// The NPC dialog's picture, and the message board's two pages.
constexpr platform::Size kDialogWindowSize{285, 191};
constexpr platform::Size kMsgBoardSize{484, 580};

// The cells of the menu's button sheets, for their placeholders.
platform::Size MenuSheetCell(graphics::MenuGraphics::MenuSurface surface) {
  using M = graphics::MenuGraphics;
  switch (surface) {
    case M::kMainButtons:
      return {180, 40};
    case M::kScreenButtons:
      return {120, 40};
    case M::kBoxButtons:
      return {91, 29};
    case M::kBackButton:
      return {51, 53};
    case M::kKeypadToggle:
      return {199, 15};
    case M::kListSheet:
      return {16, 15};
    case M::kKeypadSheet:
      return {22, 20};
    case M::kBusySheet:
      return {220, 127};
    default:
      return {};
  }
}

// The cells of the interface's sheets, for their placeholders: the second
// column of a sheet of two is its lit or pressed look.
platform::Size InterfaceSheetCell(graphics::InterfaceGraphics::InterfaceSurface surface) {
  using I = graphics::InterfaceGraphics;
  switch (surface) {
    case I::kSmallIcons:
      return {13, 13};
    case I::kLeaveButton:
      return {39, 22};
    case I::kSettingsHelpButton:
      return {31, 16};
    case I::kChatIndicators:
      return {83, 21};
    case I::kInventoryButtons:
      return {23, 27};
    case I::kPartyRowButtons:
      return {56, 10};
    case I::kViewButtons:
      return {20, 20};
    case I::kPanelButtons:
      return {36, 19};
    case I::kIconGrid:
      return {15, 15};
    case I::kScrollParts:
      return {16, 15};
    case I::kTileCursors:
      return {64, 32};
    case I::kEmoteStrip:
      return {50, 50};
    case I::kWeaponFrames:
      return {58, 58};
    default:
      return {};
  }
}

std::vector<SampleBitmap> ListSampleBitmaps() {
  using graphics::GfxController;
  using graphics::MenuGraphics;
  std::vector<SampleBitmap> bitmaps;
  // A pair that two loaders ask for is listed once, as the first lists it
  // but as large as both ask: a loader copies what fits its surface (the
  // menu's list box takes the top of the scroll parts that the game's
  // windows take whole).
  const auto listed = [&bitmaps](int file, std::uint32_t resource) -> SampleBitmap* {
    for (SampleBitmap& b : bitmaps)
      if (b.file == file && b.resource == resource) return &b;
    return nullptr;
  };
  const auto add = [&bitmaps, &listed](const SampleBitmap& bitmap) {
    if (SampleBitmap* first = listed(bitmap.file, bitmap.resource)) {
      first->width = std::max(first->width, bitmap.width);
      first->height = std::max(first->height, bitmap.height);
    } else {
      bitmaps.push_back(bitmap);
    }
  };
  // The intro logo and the menu's bitmaps.
  add({GfxController::kIntroLogoFile, GfxController::kIntroLogo,
       graphics::IntroGraphics::kLogoRect.Width(), graphics::IntroGraphics::kLogoRect.Height()});
  const auto addLoads = [&add](const auto& loads) {
    for (const GfxController::MenuBitmap& load : loads) {
      const platform::Size size = MenuGraphics::kSurfaceSizes[load.surface];
      const platform::Size cell = MenuSheetCell(load.surface);
      add({load.file, static_cast<std::uint32_t>(load.resource), size.width, size.height,
           cell.width, cell.height, load.surface != MenuGraphics::kBusySheet});
    }
  };
  addLoads(GfxController::kSoftpadSkippedBitmaps);
  addLoads(GfxController::kSoftpadBitmaps);
  addLoads(GfxController::kMenuBitmaps);
  addLoads(GfxController::kPromptBitmaps);
  for (int n = MenuGraphics::kFirstBackground; n <= MenuGraphics::kLastBackground; ++n)
    add({1, static_cast<std::uint32_t>(n), 640, 480});
  // Frames drawn at (229, 70) and screen pictures at (42, 140): sizes that
  // stay on the screen.
  for (int n = 0; n < MenuGraphics::kFrameCount; ++n)
    add({1, static_cast<std::uint32_t>(MenuGraphics::kFirstFrame + n), 380, 380});
  for (int n = 0; n < MenuGraphics::kScreenPictureCount; ++n)
    add({1, static_cast<std::uint32_t>(MenuGraphics::kFirstScreenPicture + n), 280, 300});
  // The NPCs' frames.
  for (const SampleBitmap& b : NpcBitmaps()) add(b);
  // The character sheets and parts, ahead of the placeholders of their files.
  for (const SampleBitmap& b : CharacterBitmaps()) add(b);
  // The interface pictures of the game screen (file 2's 101 is its frame).
  for (const GfxController::InterfaceBitmap& load : GfxController::kInterfaceBitmaps) {
    const platform::Size size = graphics::InterfaceGraphics::kSurfaceSizes[load.surface];
    const platform::Size cell = InterfaceSheetCell(load.surface);
    add({GfxController::kGameFile2, static_cast<std::uint32_t>(load.resource), size.width,
         size.height, cell.width, cell.height});
  }
  // The bottom panel's picture of every tab.
  const platform::Size panel =
      graphics::InterfaceGraphics::kSurfaceSizes[graphics::InterfaceGraphics::kPanel];
  for (const int resource : GfxController::kPanelPictures)
    add({GfxController::kGameFile2, static_cast<std::uint32_t>(resource), panel.width,
         panel.height});
  // The friends and ignore window.
  add({windows::SocialGraphics::kFile, static_cast<std::uint32_t>(windows::SocialGraphics::kBitmap),
       kSocialWindowSize.width, kSocialWindowSize.height});
  // The NPC dialog and the message board, whose first page the quest book
  // shows.
  add({windows::DialogGraphics::kFile, static_cast<std::uint32_t>(windows::DialogGraphics::kBitmap),
       kDialogWindowSize.width, kDialogWindowSize.height});
  add({windows::MsgBoardGraphics::kFile,
       static_cast<std::uint32_t>(windows::MsgBoardGraphics::kBitmap), kMsgBoardSize.width,
       kMsgBoardSize.height});
  // The map's sprites and the items' images.
  for (const SampleBitmap& b : MapBitmaps()) add(b);
  // The spell effects' strips.
  for (const SampleBitmap& b : EffectBitmaps()) add(b);
  // The service windows' background and the slot frame under large items.
  add({GfxController::kShopBackgroundFile, GfxController::kShopBackground, 285, 291});
  // The stats window.
  add({windows::StatGraphics::kFile, static_cast<std::uint32_t>(windows::StatGraphics::kBitmap),
       285, 251});
  add({GfxController::kSlotFrameFile, GfxController::kSlotFrame, 44, 34});
  // The report window's background, the trade, chest and bank windows', and
  // the crafter's sheet.
  add({GfxController::kShopBackgroundFile, GfxController::kShopBackgroundAlt, 285, 291});
  add({GfxController::kShopBackgroundFile, GfxController::kTradeBackground, 540, 282});
  add({GfxController::kShopBackgroundFile, GfxController::kChestBackground, 271, 271});
  add({GfxController::kShopBackgroundFile, GfxController::kBankBackground, 271, 236});
  add({GfxController::kShopBackgroundFile, GfxController::kCrafterSheet, 367, 290});
  // The barber's window with its page arrows and no-hair icons in the
  // margin, the jukebox, and the musician's keyboard with its lit keys.
  add({windows::BarberGraphics::kFile, static_cast<std::uint32_t>(windows::BarberGraphics::kBitmap),
       442, 193});
  add({windows::JukeboxGraphics::kFile,
       static_cast<std::uint32_t>(windows::JukeboxGraphics::kBitmap), 271, 203});
  add({windows::MusicianGraphics::kFile,
       static_cast<std::uint32_t>(windows::MusicianGraphics::kPanelBitmap), 271, 126});
  add({windows::MusicianGraphics::kFile,
       static_cast<std::uint32_t>(windows::MusicianGraphics::kNotesBitmap), 240, 60});
  // The documents' pictures: one smaller than the viewer, one wider.
  add({kDocumentFile, 1, 300, 200});
  add({kDocumentFile, 2, 600, 216});
  // The spell icons: the plain and the lit state side by side.
  for (const world::SkillValue& spell : SampleSkills())
    add({graphics::IconGraphics::kFile,
         static_cast<std::uint32_t>(graphics::IconGraphics::kFirstBitmap + spell.icon),
         2 * graphics::IconResource::kStateWidth, graphics::IconResource::kStateHeight,
         graphics::IconResource::kStateWidth, graphics::IconResource::kStateHeight});
  // The module store and the bitmap copier read any bitmap; every file holds
  // one placeholder for them, or the picture listed at its number (file 1's
  // intro logo, file 2's interface frame, a character's or a map's picture).
  for (int file = 1; file <= kGraphicsFileCount; ++file)
    if (!listed(file, kPlaceholderBitmapId))
      bitmaps.push_back({file, kPlaceholderBitmapId, 64, 32});
  // The text boxes' graphic.
  add(TextBoxBitmap());
  // The game screen's dialog surfaces, each the size of its bitmap.
  for (const auto& dialog : graphics::GameGraphics::kDialogSurfaces)
    add({dialog.graphicsFile, static_cast<std::uint32_t>(dialog.resource), dialog.width,
         dialog.height});
  return bitmaps;
}

using platform::Rect;
using Word = SampleWord;

// The bottom panel's buttons: the left column, the right column and the two
// social-list buttons (friends and ignored), by what a press on each does.
constexpr const char* kPanelButtonWords[] = {"Map",   "Items", "Magic", "Skill", "Chat",
                                             "Stats", "Doll",  "Keys",  "Who",   "Group",
                                             "Setup", "F",     "I"};

// The word of every cell of a sheet, a row's word in each of its looks; a
// row without a word shows its number.
std::vector<Word> RowWords(graphics::MenuGraphics::MenuSurface sheet,
                           const std::vector<const char*>& rowWords) {
  const platform::Size size = graphics::MenuGraphics::kSurfaceSizes[sheet];
  const platform::Size cell = MenuSheetCell(sheet);
  std::vector<Word> words;
  for (int row = 0; (row + 1) * cell.height <= size.height; ++row) {
    const std::size_t r = static_cast<std::size_t>(row);
    const std::string text = r < rowWords.size() && rowWords[r] ? rowWords[r] : std::to_string(row);
    for (int left = 0; left + cell.width <= size.width; left += cell.width)
      words.push_back(
          {Rect::FromSize(left + 2, row * cell.height + 2, cell.width - 4, cell.height - 4), text});
  }
  return words;
}

// The chat line's labels, each naming the channel it stands for.
std::vector<Word> ChatLabelWords() {
  constexpr const char* kLabels[] = {"Chat",  "Say",    "Whisper", "Global", "Group",
                                     "Party", "Locked", "Guild",   "Command"};
  constexpr int kHeight = 21;
  std::vector<Word> words;
  int top = 0;
  for (const char* label : kLabels) {
    words.push_back({Rect::FromSize(2, top + 2, 79, kHeight - 4), label});
    top += kHeight;
  }
  return words;
}

// A word naming the whole picture, on its top line.
Word Name(std::string text, int largestScale = 2) {
  return {{}, std::move(text), Word::kOnPicture, largestScale};
}

// The field of a text box that the client draws without a background of its
// own: a frame around the box, its ground the picture's, on which the box's
// text and caret read.
Word Field(const Rect& box) {
  return {box, "", Word::kBlock};
}

// The scroll parts' cells, 16 × 15 each: the amount box's knob in 5 (6
// lit), and in each group of five from 0, 7, 12 and 17 (the panels', the
// windows' and the menu's list box's, the form's and the book's) a thumb, a
// down arrow and its lit look, an up arrow and its lit look.
std::vector<Word> ScrollPartWords() {
  const std::string thumb = "=";
  const std::string down(1, PixelFont::kDownArrow);
  const std::string up(1, PixelFont::kUpArrow);
  const std::vector<std::pair<std::string, bool>> group = {
      {thumb, false}, {down, false}, {down, true}, {up, false}, {up, true}};
  std::vector<std::pair<std::string, bool>> cells = group;
  cells.insert(cells.end(), {{"o", false}, {"o", true}});
  for (int more = 0; more < 3; ++more) cells.insert(cells.end(), group.begin(), group.end());
  std::vector<Word> words;
  int n = 0;
  for (const auto& [text, lit] : cells)
    words.push_back({graphics::InterfaceGraphics::IconCellRect(n++), text,
                     lit ? Word::kLitBlock : Word::kBlock});
  return words;
}

// The inventory tab's buttons, plain and pressed: drop (an arrow down) and
// junk (a cross) in rows 2 and 3, framed as the buttons are, the last one a
// pixel short of the sheet's cells; rows 0 and 1 are not used.
std::vector<Word> InventoryButtonWords() {
  using graphics::InterfaceGraphics;
  std::vector<Word> words;
  for (const int look : {0, 1}) {
    const Word::Look shown = look == 1 ? Word::kLitBlock : Word::kBlock;
    words.push_back({InterfaceGraphics::InventoryButtonRect(2, look),
                     std::string(1, PixelFont::kDownArrow), shown});
    words.push_back({InterfaceGraphics::InventoryButtonRect(3, look), "X", shown});
  }
  return words;
}

// The hotkey bar: its name, and a frame around each of its sixteen slots,
// which holds an item's picture or a spell's icon; the key labels, which the
// bar draws from the bar sheet, cover the frames' top left corners.
std::vector<Word> HotkeyBarWords() {
  using Bar = windows::HotkeysController;
  std::vector<Word> words = {Name("Hotkey bar", 1)};
  for (int row = 0; row < Bar::kRows; ++row)
    for (int column = 0; column < Bar::kColumns; ++column) {
      const platform::Point slot = Bar::SlotOffset(column, row);
      words.push_back(
          {{slot.x + 2, slot.y + 2, slot.x + Bar::kSlotWidth - 2, slot.y + Bar::kSlotHeight - 2},
           "",
           Word::kBlock});
    }
  return words;
}

// The hotkey bar's key labels on the bar sheet: F1 to F8 for the first row,
// and the same with Shift for the second.
std::vector<Word> HotkeyLabelWords() {
  std::vector<Word> words;
  for (int n = 0; n < 16; ++n)
    words.push_back({graphics::InterfaceGraphics::ArrowRect(n),
                     (n < 8 ? "F" : "sF") + std::to_string(n % 8 + 1), Word::kOnPicture, 1});
  return words;
}

// A spell icon's letters: the initials of a name of words, else its first
// two letters.
std::string Monogram(const std::string& name) {
  const std::size_t blank = name.find(' ');
  if (blank == std::string::npos || blank + 1 >= name.size()) return name.substr(0, 2);
  return {static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))),
          static_cast<char>(std::toupper(static_cast<unsigned char>(name[blank + 1])))};
}

// The bottom panel's pictures lie at (102, 330) on the screen.
constexpr platform::Point kPanelAt{102, 330};

// A small label in a panel picture, level with the letters of a text the
// client writes at a point of the screen: ending a blank's width left of it,
// so that the two read as two words, or starting there for a column's head.
Word PanelLabel(platform::Point text, const std::string& label, bool leftOfIt) {
  constexpr int kBlankWidth = 6;
  const int width = PixelFont::TextWidth(label, 1);
  const int left = (leftOfIt ? text.x - kBlankWidth - width : text.x) - kPanelAt.x;
  return {Rect::FromSize(left, text.y + 3 - kPanelAt.y, width, PixelFont::TextHeight(1)), label,
          Word::kOnPicture, 1};
}

// The words of the bottom panel's pictures, where the client writes
// nothing: the names of the status and settings values and of the spells'
// level and points, which the client writes bare, the heads of the player
// list's and the party's columns, and the names of the pages whose top row
// stays free. The chat and the inventory fill their pictures.
std::vector<Word> PanelWords(int resource) {
  using graphics::GfxController;
  // Labels down a column of values, a row apart.
  const auto column = [](platform::Point first, int row,
                         std::initializer_list<const char*> labels) {
    std::vector<Word> words;
    for (const char* label : labels) {
      words.push_back(PanelLabel(first, label, true));
      first.y += row;
    }
    return words;
  };
  // Heads over the columns, on the top row.
  const auto heads = [](std::initializer_list<std::pair<int, const char*>> columns) {
    constexpr int kTopRowY = 332;
    std::vector<Word> words;
    for (const auto& [x, label] : columns) words.push_back(PanelLabel({x, kTopRowY}, label, false));
    return words;
  };
  std::vector<Word> words;
  const auto add = [&words](const std::vector<Word>& more) {
    words.insert(words.end(), more.begin(), more.end());
  };
  switch (resource) {
    case GfxController::kStatusPanel: {
      using Status = ui::StatusPanelGraphics;
      const int top = Status::kFirstRowY;
      const int row = Status::kRowStep;
      add(column({Status::kStatsX, top}, row, {"STR", "INT", "WIS", "AGI", "CON", "CHA"}));
      // Short enough to clear the training buttons left of the column.
      add(column({Status::kCombatX, top}, row, {"HP", "TP", "Dmg", "Hit", "Def", "Eva"}));
      add(column({Status::kNamesX, top}, row,
                 {"Name", "Guild", "Weight", "Stat pts", "Skill pts"}));
      add(column({Status::kGoldX, top + 2 * row}, row, {"Gold", "Exp", "Next lvl", "Alignment"}));
      add(column({Status::kLevelX, top}, row, {"Level"}));
      break;
    }
    case GfxController::kSettingsPanel: {
      using Settings = ui::SettingsPanelGraphics;
      add(heads({{ui::PlayerlistGraphics::kNameX, "Settings"}}));
      add(column({Settings::kLeftTextX, Settings::kFirstTextY}, Settings::kRowStep,
                 {"Sound", "Music", "Keyboard", "Language", "Whispers"}));
      add(column({Settings::kRightTextX, Settings::kFirstTextY}, Settings::kRowStep,
                 {"Balloons", "Shadows", "Word filter", "Chat log", "Interaction"}));
      break;
    }
    case GfxController::kPlayerListPanel: {
      using List = ui::PlayerlistGraphics;
      add(heads({{List::kNameX, "Name"},
                 {List::kTitleX, "Title"},
                 {List::kGuildX, "Guild"},
                 {List::kClassX, "Class"}}));
      break;
    }
    case GfxController::kPartyPanel: {
      using Party = ui::GroupGraphics;
      add(heads(
          {{Party::kNameX, "Name"}, {Party::kLevelX, "Level"}, {Party::kBarLeft - 1, "Health"}}));
      break;
    }
    case GfxController::kSpellsPanel: {
      using Grid = ui::IconGridGraphics;
      add(column(Grid::kLevelAt, Grid::kSkillPointsAt.y - Grid::kLevelAt.y, {"Lvl", "Pts"}));
      break;
    }
    case GfxController::kNewsPanel:
      add(heads({{ui::PlayerlistGraphics::kNameX, "News"}}));
      break;
    case GfxController::kHelpPanel:
      add(heads({{ui::PlayerlistGraphics::kNameX, "Help"}}));
      break;
    default:
      words.push_back({{}, ""});
  }
  return words;
}

// The keypad screen draws the panel 320×259 here and its key (0, 0) there,
// the other keys and its buttons at their places on the screen: the panel
// shows them all where they will be.
constexpr platform::Point kKeypadPanelAt{266, 184};
constexpr platform::Point kKeypadKeysAt{294, 250};

std::vector<Word> KeypadWords(bool onPanel) {
  using M = graphics::MenuGraphics;
  std::vector<Word> words;
  const Word::Look look = onPanel ? Word::kBlock : Word::kLitBlock;
  // The keys as the keypad types them, row by row.
  constexpr std::string_view kKeys = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 6; ++column) {
      const Rect key = M::KeypadKeyCell(column, row);
      const platform::Point at =
          onPanel ? platform::Point{kKeypadKeysAt.x - kKeypadPanelAt.x + key.left,
                                    kKeypadKeysAt.y - kKeypadPanelAt.y + key.top}
                  : platform::Point{key.left, key.top};
      words.push_back({Rect::FromSize(at.x, at.y, key.Width(), key.Height()),
                       std::string(1, kKeys[static_cast<std::size_t>(6 * row + column)]), look});
    }
  constexpr const char* kButtons[] = {"^", "v", "<", ">", "Space", "Type", "<"};
  for (std::size_t i = 0; i < M::kKeypadButtons.size(); ++i) {
    const M::KeypadButton& button = M::kKeypadButtons[i];
    const platform::Point at =
        onPanel ? platform::Point{button.at.x - kKeypadPanelAt.x, button.at.y - kKeypadPanelAt.y}
                : platform::Point{button.cell.left, button.cell.top};
    words.push_back(
        {Rect::FromSize(at.x, at.y, button.cell.Width(), button.cell.Height()), kButtons[i], look});
  }
  return words;
}

// The musician's keyboard, each key with the note it plays: on the panel
// where the window lights it, on the sheet of lit keys at its cell.
std::vector<Word> MusicianKeyWords(bool onPanel) {
  using Musician = windows::MusicianController;
  std::vector<Word> words;
  if (onPanel) words.push_back({{4, 2, 266, 14}, "Musician", Word::kBlock});
  const platform::Point shift = onPanel ? windows::MusicianGraphics::kLitKeyAt : platform::Point{};
  for (int note = 0; note < Musician::kNotes; ++note) {
    const Rect key =
        windows::MusicianGraphics::NoteRect(note % Musician::kColumns, note / Musician::kColumns);
    words.push_back(
        {Rect::FromSize(key.left + shift.x, key.top + shift.y, key.Width(), key.Height()),
         std::to_string(note + 1), onPanel ? Word::kBlock : Word::kLitBlock, 1});
  }
  return words;
}

// The barber: its title; the styles' grid and the preview's place on a
// light ground, on which hair of every colour shows; the ten colour
// swatches below the grid, each in the colour of its hair pictures; and in
// the margin the arrow bar, the marks and the two no-hair icons.
std::vector<Word> BarberWords() {
  using Barber = windows::BarberController;
  constexpr platform::Pixel kLightGround = 0xB8C8D8;
  std::vector<Word> words = {{{4, 2, 420, 14}, "Barber", Word::kBlock},
                             {{26, 32, 274, 104}, "", Word::kBlock, 1, kLightGround},
                             {Barber::kPreview, "", Word::kBlock, 1, kLightGround},
                             {{6, 122, 45, 144}, "Colour", Word::kOnPicture, 1},
                             {{426, 0, 441, 91}, "", Word::kLitBlock},
                             {{426, 96, 436, 101}, "", Word::kLitBlock},
                             {{426, 103, 436, 119}, "X", Word::kBlock},
                             {{426, 120, 436, 136}, "X", Word::kLitBlock}};
  for (int i = 0; i < Barber::kColours; ++i) {
    // Inside the swatch's edges, where a press picks the colour.
    const Rect swatch = Barber::SwatchRect(i);
    words.push_back({{swatch.left + 1, swatch.top + 1, swatch.right, swatch.bottom},
                     "",
                     Word::kBlock,
                     1,
                     SampleHairColour(i)});
  }
  return words;
}

// The button sheet that the menu boxes, the game's windows and its popups
// share: 90x28 cells one pixel apart, a row per button, normal on the left
// and hovered on the right. The menu logs in with rows 0 and 2 and deletes
// with 3; everywhere row 1 cancels or closes, 4 confirms, 5 goes back and 6
// writes. The NPC dialog turns its pages with 7; the quest book goes to the
// finished quests with 8 and back to the current ones with 9.
std::vector<Word> ButtonSheetWords() {
  constexpr const char* kRows[] = {"Login", "Cancel", "Login", "Delete",   "OK",
                                   "Back",  "Add",    "Next",  "Finished", "Current"};
  std::vector<Word> words;
  for (int row = 0; row < 10; ++row)
    for (const int column : {0, 1})
      words.push_back({graphics::GameGraphics::ButtonCell(row, column), kRows[row],
                       column == 0 ? Word::kBlock : Word::kLitBlock});
  return words;
}

// The amount box's panel and the pictures of its purposes on the parts
// sheet, where the box takes them.
std::vector<Word> PartsSheetWords() {
  using G = graphics::GameGraphics;
  const Rect panel = G::kWindowPartRect;
  std::vector<Word> words = {// The knob's track and the place of the typed amount.
                             {{panel.left + 25, 100, panel.left + 148, 108}, "", Word::kBlock},
                             {{panel.left + 156, 92, panel.left + 232, 116}, "", Word::kBlock}};
  constexpr const char* kPurposes[] = {"Junk", "Give", "Trade", "Shop", "Bank"};
  for (std::size_t i = 0; i < G::kButtonRowRects.size(); ++i)
    words.push_back({G::kButtonRowRects[i], kPurposes[i], Word::kBlock, 1});
  return words;
}

// The player menu's sheet: the panel with its eight entries top to bottom,
// the lit row drawn over the hovered entry, and the shadow under the panel.
std::vector<Word> PlayerMenuWords() {
  using G = graphics::GameGraphics;
  constexpr const char* kEntries[] = {"Paperdoll", "Book",    "Invite", "Join",
                                      "Trade",     "Whisper", "Friend", "Ignore"};
  std::vector<Word> words = {{G::kPopupMenuShadowRect, "", Word::kBlock}};
  for (int entry = 0; entry < 8; ++entry) {
    const Rect row = G::RowCellRect(entry);
    // The panel's entry lies where the menu draws the lit row over it.
    words.push_back(
        {{13, row.top, 13 + row.Width(), row.bottom}, kEntries[entry], Word::kOnPicture, 1});
    words.push_back({row, kEntries[entry], Word::kLitBlock, 1});
  }
  return words;
}

// The game bar strip's sheet: its two buttons, the four frames, each bar's
// full fill (the fills are cut from its left), the numbers' backdrop and the
// hotkey bar's key labels.
// The bars' names stand in the frames between the fills, which the client
// draws over the frames, and on their top rows, clear of the numbers'
// backdrops that the client draws from the frames' eleventh row down.
std::vector<Word> BarSheetWords() {
  using I = graphics::InterfaceGraphics;
  std::vector<Word> words = {{I::kFirstBarButtonRect, "S", Word::kBlock, 1},
                             {I::kSecondBarButtonRect, "Q", Word::kBlock, 1},
                             {I::kBarFramesRect, "", Word::kBlock},
                             {I::kBarNumberBackdropRect, "", Word::kBlock}};
  constexpr const char* kBars[] = {"HP", "TP", "SP", "EXP"};
  int left = I::kBarFramesRect.left + 2;
  for (int bar = 0; bar < 4; ++bar) {
    const Rect fill = I::GameBarRect(bar, 20);
    const int top = I::kBarFramesRect.top + 2;
    words.push_back(
        {{left, top, fill.left, top + PixelFont::TextHeight(1)}, kBars[bar], Word::kOnPicture, 1});
    words.push_back({fill, "", Word::kLitBlock});
    left = fill.right;
  }
  const std::vector<Word> labels = HotkeyLabelWords();
  words.insert(words.end(), labels.begin(), labels.end());
  return words;
}

// The boss bars' sheet: the frame strip, the two looks of a grade mark and
// the health fills of the colour rows (0 healthy to 2 near death, 3 unknown).
std::vector<Word> BossSheetWords() {
  using I = graphics::InterfaceGraphics;
  std::vector<Word> words = {{I::BossBarStripRect(0), "", Word::kBlock},
                             {{207, 0, 216, 9}, "", Word::kBlock},
                             {{216, 0, 225, 9}, "", Word::kLitBlock}};
  for (int row = 0; row < 4; ++row)
    words.push_back({I::BossBarFillRect(100, row), "", row % 2 ? Word::kLitBlock : Word::kBlock});
  return words;
}

// The weakness pop-up's frame and its seven result glyphs.
std::vector<Word> PopupSheetWords() {
  using I = graphics::InterfaceGraphics;
  std::vector<Word> words = {{I::PopupFrameRect(), "", Word::kBlock}};
  for (int result = 0; result <= 6; ++result)
    words.push_back({I::PopupGlyphRect(result), std::to_string(result), Word::kBlock, 1});
  return words;
}

// The notification's background, under the icon it shows, its separator,
// and the marks of a use over the icon: the mark's ground, then a use that
// failed (a cross), had no effect (a dash) or lacked the technique points.
std::vector<Word> NoteSheetWords() {
  using I = graphics::InterfaceGraphics;
  std::vector<Word> words = {{I::kNotificationRect, "", Word::kBlock},
                             {{52, 49, 68, 50}, "", Word::kLitBlock}};
  constexpr const char* kMarks[] = {"", "X", "-", "TP"};
  for (int mark = 0; mark <= 3; ++mark)
    words.push_back({I::NotificationIconRect(mark), kMarks[mark],
                     mark == 0 ? Word::kLitBlock : Word::kBlock, 1});
  return words;
}

// The minimap sheet: a framed block at every cell the map overlay and the
// radar read, neighbours in turn plain and lit. The overlay's tiles, marks
// and icons share a grid of 27 × 16; the radar's dots and icons a grid of
// 7 × 7 at the lower right, drawn after the overlay's cells where the two
// meet, and its four arrows below them.
std::vector<Word> MinimapSheetWords() {
  using I = graphics::InterfaceGraphics;
  struct Cells {
    Rect (*rect)(int row, int column);
    int row;
    std::vector<int> columns;
  };
  const Cells cells[] = {
      {I::OverlayTileRect, 0, {0, 1, 2, 3}},
      {I::OverlayTileRect, 1, {0, 1}},
      {I::OverlayMarkRect, 0, {4, 5, 7, 8, 9}},
      {I::OverlayMarkRect, 1, {2, 3, 9, 10}},
      {I::OverlayMarkRect, 3, {0, 1, 2, 3, 4, 5, 6, 7}},
      {I::OverlayMarkRect, 4, {0, 1, 2, 3, 4, 5, 6, 7}},
      {I::OverlayIconRect, 1, {4, 5, 6, 7, 8}},
      {I::OverlayIconRect, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {I::OverlayIconRect, 3, {8}},
      {I::RadarDotRect, 0, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10}},
      {I::RadarDotRect, 1, {0, 1, 2, 3, 9, 10}},
      {I::RadarDotRect, 3, {0}},
      {I::RadarIconRect, 1, {4, 5, 6, 7, 8}},
      {I::RadarIconRect, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {I::RadarIconRect, 3, {1, 8}},
  };
  std::vector<Word> words;
  for (const Cells& row : cells)
    for (int column : row.columns)
      words.push_back(
          {row.rect(row.row, column), "", (row.row + column) % 2 ? Word::kLitBlock : Word::kBlock});
  for (int direction = 0; direction < 4; ++direction)
    words.push_back(
        {I::RadarArrowRect(direction), "", direction % 2 ? Word::kLitBlock : Word::kBlock});
  return words;
}

// The crafter's sheet: its body (the short one ends at 190, the tall one at
// 260 above the short one's bottom strip), the box frame, the two box
// lights and the signs that join the boxes, each where the window takes it.
// The boxes, the buttons and the texts fill the bodies below the title,
// whose top stands a blank's width below the sheet's name.
std::vector<Word> CrafterSheetWords() {
  using graphics::CrafterGraphics;
  const auto part = [](CrafterGraphics::Part p) { return CrafterGraphics::kParts[p]; };
  return {
      {{4, 1, 286, 11}, "Crafter", Word::kOnPicture, 1},
      {part(CrafterGraphics::kShortBottom), "", Word::kBlock, 1},
      {part(CrafterGraphics::kBoxFrame), "Box", Word::kBlock, 1},
      {CrafterGraphics::kHighlight, "", Word::kBlock, 1},
      {CrafterGraphics::kHighlightHovered, "", Word::kLitBlock, 1},
      {part(CrafterGraphics::kResultJoiner), "=", Word::kBlock, 1},
      {part(CrafterGraphics::kIngredientJoiner), "+", Word::kBlock, 1},
      {part(CrafterGraphics::kOneConnector), "->", Word::kBlock, 1},
      {part(CrafterGraphics::kLeftBranch), "\\", Word::kBlock, 1},
      {part(CrafterGraphics::kRightBranch), "/", Word::kBlock, 1},
      {part(CrafterGraphics::kLowerLink), "|", Word::kBlock, 1},
      {part(CrafterGraphics::kFourWayLink), "+", Word::kBlock, 1},
      {part(CrafterGraphics::kBlinkMark), "!", Word::kLitBlock, 1},
  };
}

// The change-password prompt: its name and the fields of its four boxes,
// right of where the prompt writes their labels.
std::vector<Word> ChangePasswordWords() {
  using namespace input::menu_zones;
  std::vector<Word> words = {Name("Change password")};
  for (const PromptBox& box : kChangePasswordBoxes)
    words.push_back(Field(Rect::FromSize(box.dx, box.dy, kChangePasswordBoxWidth, 20)));
  return words;
}

// The form popup: its body (the left 330 pixels of the top 240, cut shorter
// for fewer than five fields) with the five fields where its boxes stand,
// the scroll column that more than five fields bring in at its right, and
// below them the three bottom parts that close a shortened body.
std::vector<Word> FormWords() {
  constexpr int kBodyWidth = 330;
  constexpr int kBodyHeight = 240;
  constexpr int kBottomHeight = 60;
  std::vector<Word> words = {{{0, 0, kBodyWidth, kBodyHeight}, "", Word::kBlock},
                             Name("Form", 1),
                             {{kBodyWidth, 0, 385, kBodyHeight}, "", Word::kBlock}};
  for (int k = 0; k < 5; ++k) words.push_back(Field(Rect::FromSize(126, 70 + 23 * k, 170, 20)));
  // Each part's frame starts two rows above it, so that its top edge lies
  // under the body it closes.
  for (int d = 0; d < 3; ++d)
    words.push_back({{0, kBodyHeight + kBottomHeight * d - 2, kBodyWidth,
                      kBodyHeight + kBottomHeight * (d + 1)},
                     "",
                     Word::kBlock});
  return words;
}

// The message board's two pages, one above the other: the post list (which
// the quest book shows too) with its title bar, rows and scroll column; and
// the page of one post, read or written, with the labels of its author and
// subject, the subject's and the text's fields, and the text's scroll column.
std::vector<Word> MsgBoardWords() {
  using Board = windows::MsgBoardController;
  constexpr int kPage = windows::MsgBoardGraphics::kPageHeight;
  const Rect subject = Rect::FromSize(Board::kSubjectAt.x, Board::kSubjectAt.y + kPage,
                                      Board::kSubjectSize.width, Board::kSubjectSize.height);
  const Rect text = Rect::FromSize(Board::kTextAt.x, Board::kTextAt.y + kPage,
                                   Board::kTextSize.width, Board::kTextSize.height);
  return {{{4, 2, 480, 14}, "Message board and quests", Word::kBlock},
          {{17, 44, 448, 242}, "", Word::kBlock},
          {{449, 44, 464, 243}, "", Word::kBlock},
          {{4, kPage + 2, 480, kPage + 14}, "Board post", Word::kBlock},
          // Left of where the window writes the author, level with it.
          {{100, kPage + 15, 141, kPage + 28}, "From", Word::kOnPicture, 1},
          {{subject.left - 48, subject.top, subject.left - 4, subject.bottom},
           "Subject",
           Word::kOnPicture,
           1},
          Field(subject),
          Field(text),
          {{449, text.top, 464, text.bottom}, "", Word::kBlock}};
}

// The document viewer's frame, and right of it the edge arrows the viewer
// fades in (top, bottom, left, right), their dim looks 40 px lower.
std::vector<Word> DocumentFrameWords() {
  std::vector<Word> words = {{{0, 0, 405, 16}, "Document", Word::kOnPicture, 1}};
  for (const int drop : {0, windows::VisualDocGraphics::kDimDrop})
    for (Rect arrow : windows::VisualDocGraphics::kArrowSources) {
      arrow.top += drop;
      arrow.bottom += drop;
      words.push_back({arrow, "", drop == 0 ? Word::kLitBlock : Word::kBlock, 1});
    }
  return words;
}

// The words of the pictures, by graphics file and resource; what each shows
// follows from where the menu draws it and what a press there does.
std::vector<SampleBitmapWords> ListSampleWords() {
  using graphics::MenuGraphics;
  std::vector<SampleBitmapWords> table = {
      {1, 101, {Name(core::kProductName, 3)}},
      // Login screen (keypad skipped): the panel under the account and
      // password boxes, the lost-password link and the recovery titles.
      {1, 102, {Name("Login"), {{8, 24, 132, 44}, "Account"}, {{8, 55, 132, 75}, "Password"}}},
      {1,
       103,
       {{{116, 0, 199, 15}, "Lost password", Word::kBlock},
        {{116, 15, 199, 30}, "Lost password", Word::kLitBlock}}},
      {1,
       104,
       {{{7, 1, 107, 13}, "Recovery", Word::kBlock},
        {{7, 13, 80, 27}, "Code", Word::kBlock},
        {{0, 28, 243, 32}, "", Word::kLitBlock},
        {{234, 4, 240, 12}, ">"}}},
      {1, 111, {{{120, 4, 272, 18}, "Character slot"}}},
      // The account form's labels and the button that types an @.
      {1,
       112,
       {{{0, 0, 110, 13}, "Account name", Word::kBlock},
        {{0, 14, 61, 27}, "Password", Word::kBlock},
        {{0, 28, 124, 44}, "Retype password", Word::kBlock},
        {{0, 44, 124, 59}, "Real name", Word::kBlock},
        {{0, 59, 124, 75}, "Location", Word::kBlock},
        {{0, 75, 70, 89}, "Email", Word::kBlock},
        {{3, 93, 23, 113}, "@", Word::kBlock}}},
      // The main screen's buttons top to bottom. Screen buttons: 0 creates
      // (the account, the account after its sign-up code, a new character),
      // 1 cancels, 3 opens the change-password prompt, 4 is a recovery step's
      // OK. Box buttons: 0 logs in from the login screen, 2 from the keypad
      // screen and a character slot, 3 deletes a slot's character, 1 and 4
      // are every box's Cancel and OK, 6 adds a name to the friends or
      // ignore list (and opens the message board's writer).
      {1, 113, RowWords(MenuGraphics::kMainButtons, {"Create account", "Play", "Credits", "Exit"})},
      {1, 114,
       RowWords(MenuGraphics::kScreenButtons,
                {"Create", "Cancel", nullptr, "Change password", "OK"})},
      {1, 115, ButtonSheetWords()},
      {1, 118, {Name("Message", 1)}},
      {1, 119, {{{150, 0, 258, 12}, "Progress"}}},
      {1,
       120,
       {Name("Create character"),
        {{66, 38, 110, 58}, "Name"},
        Field(Rect::FromSize(113, 38, 132, 20)),
        {{2, 88, 39, 104}, "Skin"},
        {{2, 130, 33, 158}, "Hair"},
        {{2, 166, 62, 186}, "Colour"}}},
      {1, 121, ChangePasswordWords()},
      // Create-character prompt: genders, page arrows, close button, the
      // character list's badges.
      {1,
       122,
       {{{0, 0, 32, 32}, "F", Word::kBlock, 3},
        {{32, 0, 64, 32}, "M", Word::kBlock, 3},
        {{65, 0, 72, 11}, "<"},
        {{73, 0, 80, 11}, "<"},
        {{81, 0, 88, 11}, ">"},
        {{89, 0, 96, 11}, ">"},
        {{76, 14, 87, 30}, "x", Word::kBlock},
        {{87, 14, 98, 30}, "x", Word::kLitBlock},
        {{252, 39, 269, 55}, "1", Word::kBlock},
        {{233, 39, 250, 55}, "2", Word::kBlock}}},
      {1,
       124,
       {{{0, 0, 51, 53}, "Back", Word::kBlock}, {{0, 53, 51, 106}, "Back", Word::kLitBlock}}},
      {1, 140, {Name("List", 1)}},
      // Account login screen with the keypad: the panel under the account
      // box, the keypad screen's panel and its sheet of lit keys.
      {1, 200, {Name("Keypad login"), {{8, 69, 132, 89}, "Account"}}},
      {1,
       201,
       {Name("Keypad"), {{184, 62, 280, 75}, "Account"}, {{184, 104, 280, 117}, "Password"}}},
      {1, 202, {{{181, 41, 252, 99}, "?", Word::kBlock, 3}}},
      // The game screen's dialogs.
      {1, 123, {Name("Message box", 1)}},
      {1, 125, {Name("Question", 1)}},
      // The input box with the field of its box.
      {2, 154, {Name("Input box", 1), Field(Rect::FromSize(43, 73, 178, 20))}},
      {2, 157, FormWords()},
      {2, 141, PlayerMenuWords()},
      // The captcha's window, which writes its own caption, with the field of
      // the answer's box.
      {2,
       177,
       {Field(Rect::FromSize(windows::CaptchaController::kBoxOffset.x,
                             windows::CaptchaController::kBoxOffset.y,
                             windows::CaptchaController::kBoxSize.width,
                             windows::CaptchaController::kBoxSize.height))}},
      {2, 176, DocumentFrameWords()},
      {kDocumentFile, 1, {Name("Harbour chart"), {{100, 90, 200, 110}, "Document 1"}}},
      {kDocumentFile,
       2,
       {Name("Coastal map"),
        {{10, 100, 90, 116}, "West"},
        {{260, 100, 340, 116}, "Middle"},
        {{510, 100, 590, 116}, "East"}}},
      {2, 149, {{{4, 3, 401, 16}, "Paperdoll 1"}, {{4, 293, 401, 306}, "Paperdoll 2"}}},
      {2, 172, HotkeyBarWords()},
      {2, 169, {Name("Book", 1)}},
      // The picture the friends and ignore window shares with the shop's
      // (the shop, locker, guild, law office, skill master, information,
      // report and inn windows): its title bar, the list's rows (the skill
      // tutor's spell icons at their left) and the scroll column, where the
      // windows draw them. The bar names no window: each writes its own
      // title under it.
      {windows::SocialGraphics::kFile,
       windows::SocialGraphics::kBitmap,
       {{{4, 2, 280, 14}, "", Word::kBlock},
        {{10, 40, 251, 243}, "", Word::kBlock},
        {{252, 44, 267, 243}, "", Word::kBlock}}},
      // The stats window: its title bar and the rows' column.
      {windows::StatGraphics::kFile,
       windows::StatGraphics::kBitmap,
       {{{4, 2, 280, 14}, "Stats", Word::kBlock}, {{17, 44, 267, 178}, "", Word::kBlock}}},
      // The NPC dialog and the message board's pages: their title bars, the
      // rows and the scroll columns, where the windows draw them.
      {windows::DialogGraphics::kFile,
       windows::DialogGraphics::kBitmap,
       {{{4, 2, 246, 14}, "NPC dialog", Word::kBlock},
        {{17, 44, 251, 142}, "", Word::kBlock},
        {{252, 44, 267, 143}, "", Word::kBlock}}},
      {windows::MsgBoardGraphics::kFile, windows::MsgBoardGraphics::kBitmap, MsgBoardWords()},
      {3, 100, {Name("Slot", 1)}},
      {windows::BarberGraphics::kFile, windows::BarberGraphics::kBitmap, BarberWords()},
      {windows::JukeboxGraphics::kFile,
       windows::JukeboxGraphics::kBitmap,
       {{{4, 2, 266, 14}, "Jukebox", Word::kBlock}}},
      {windows::MusicianGraphics::kFile, windows::MusicianGraphics::kPanelBitmap,
       MusicianKeyWords(true)},
      {windows::MusicianGraphics::kFile, windows::MusicianGraphics::kNotesBitmap,
       MusicianKeyWords(false)},
      {2, 164, {Name("Report", 1)}},
      // The trade: both lists and their scroll columns, where the window
      // draws them.
      {2,
       150,
       {Name("Trade", 1),
        {{14, 44, 250, 243}, "", Word::kBlock},
        {{252, 44, 267, 243}, "", Word::kBlock},
        {{280, 44, 516, 243}, "", Word::kBlock},
        {{518, 44, 533, 243}, "", Word::kBlock}}},
      {2, 151, {Name("Chest", 1)}},
      {2, 153, {Name("Bank", 1)}},
      {2, 174, CrafterSheetWords()},
      // The interface frame around the view: the bottom panel's buttons
      // where the panel's clicks find them.
      {2,
       101,
       {{Rect::FromInclusive(62, 330, 98, 348), kPanelButtonWords[0], Word::kBlock, 1},
        {Rect::FromInclusive(62, 350, 98, 368), kPanelButtonWords[1], Word::kBlock, 1},
        {Rect::FromInclusive(62, 370, 98, 388), kPanelButtonWords[2], Word::kBlock, 1},
        {Rect::FromInclusive(62, 390, 98, 408), kPanelButtonWords[3], Word::kBlock, 1},
        {Rect::FromInclusive(62, 410, 98, 428), kPanelButtonWords[4], Word::kBlock, 1},
        {Rect::FromInclusive(62, 430, 98, 448), kPanelButtonWords[5], Word::kBlock, 1},
        {Rect::FromInclusive(590, 350, 633, 368), kPanelButtonWords[6], Word::kBlock, 1},
        {Rect::FromInclusive(590, 370, 633, 388), kPanelButtonWords[7], Word::kBlock, 1},
        {Rect::FromInclusive(590, 390, 633, 408), kPanelButtonWords[8], Word::kBlock, 1},
        {Rect::FromInclusive(590, 410, 633, 428), kPanelButtonWords[9], Word::kBlock, 1},
        {Rect::FromInclusive(590, 430, 633, 448), kPanelButtonWords[10], Word::kBlock, 1},
        {Rect::FromInclusive(598, 310, 615, 330), kPanelButtonWords[11], Word::kBlock, 1},
        {Rect::FromInclusive(616, 310, 633, 330), kPanelButtonWords[12], Word::kBlock, 1},
        {{4, 455, 96, 478}, "Frame"}}},
      // The backdrops of the clock and the status line stay plain, so that
      // the texts drawn on them read.
      {2, 120, {{{}, ""}}},
      {2, 126, {{{}, ""}}},
      // The chat line's box and the chat tabs' strip, which the typed line
      // and the tabs fill.
      {2, 130, {{{}, ""}}},
      {2, 137, {{{2, 2, 38, 38}, "Load"}}},
      {2, 135, {{{}, ""}}},
      {2, 131, ChatLabelWords()},
      {2, 127, PartsSheetWords()},
      {2, 145, MinimapSheetWords()},
      {2, 155, NoteSheetWords()},
      {2, 158, BarSheetWords()},
      {2, 123, InventoryButtonWords()},
      {2, 170, PopupSheetWords()},
      {2, 171, BossSheetWords()},
  };
  const auto wordsOf = [&table](int file, std::uint32_t resource) -> std::vector<Word>& {
    for (SampleBitmapWords& entry : table)
      if (entry.file == file && entry.resource == resource) return entry.words;
    table.push_back({file, resource, {}});
    return table.back().words;
  };
  const std::vector<Word> panelKeys = KeypadWords(true);
  std::vector<Word>& panel = wordsOf(1, 201);
  panel.insert(panel.end(), panelKeys.begin(), panelKeys.end());
  const std::vector<Word> sheetKeys = KeypadWords(false);
  std::vector<Word>& sheet = wordsOf(1, 202);
  sheet.insert(sheet.end(), sheetKeys.begin(), sheetKeys.end());
  for (int n = MenuGraphics::kFirstBackground; n <= MenuGraphics::kLastBackground; ++n)
    wordsOf(1, static_cast<std::uint32_t>(n))
        .push_back({{4, 4, 236, 26},
                    "Menu background " + std::to_string(n - MenuGraphics::kFirstBackground + 1)});
  for (int n = 0; n < MenuGraphics::kFrameCount; ++n)
    wordsOf(1, static_cast<std::uint32_t>(MenuGraphics::kFirstFrame + n))
        .push_back(Name("Frame " + std::to_string(n + 1)));
  for (int n = 0; n < MenuGraphics::kScreenPictureCount; ++n)
    wordsOf(1, static_cast<std::uint32_t>(MenuGraphics::kFirstScreenPicture + n))
        .push_back(Name("Picture " + std::to_string(n + 1)));
  wordsOf(2, 129) = ScrollPartWords();
  for (int f = 0; f < 4; ++f)
    wordsOf(2, 133).push_back({Rect::FromSize(MenuGraphics::BusyPicture(f).left + 130, 106, 86, 16),
                               "Busy " + std::to_string(f + 1), Word::kOnPicture, 1});
  for (SampleBitmapWords& entry : MapWords()) table.push_back(std::move(entry));
  for (int file = 2; file <= kGraphicsFileCount; ++file) {
    // Where a map picture takes the placeholder's number, it names itself.
    std::vector<Word>& words = wordsOf(file, kPlaceholderBitmapId);
    if (words.empty()) words.push_back(Name("File " + std::to_string(file)));
  }
  // The status icons in their up look, as the view shows them, and pressed.
  constexpr const char* kViewButtons[] = {"Wp", "Sh", "Sp", "PK", "Bs", "Fx"};
  for (int n = 0; n < 6; ++n)
    for (const bool pressed : {false, true})
      wordsOf(2, 146).push_back({graphics::InterfaceGraphics::ButtonStateRect(n, pressed),
                                 kViewButtons[n], pressed ? Word::kLitBlock : Word::kBlock, 1});
  for (const int resource : graphics::GfxController::kPanelPictures)
    wordsOf(2, static_cast<std::uint32_t>(resource)) = PanelWords(resource);
  // The button sheets in their plain and lit looks: the panel buttons, the
  // social-list buttons on the parts sheet, the leave button, the settings
  // tab's help button and its entries' buttons, and the party rows (plain,
  // off, lit).
  using graphics::InterfaceGraphics;
  for (int look = 0; look < 2; ++look) {
    const Word::Look shown = look == 1 ? Word::kLitBlock : Word::kBlock;
    // On the sheet's own cells, which show the lit look lighter.
    for (int row = 0; row < 11; ++row)
      wordsOf(2, 125).push_back({InterfaceGraphics::HoverButtonRect(row, look),
                                 kPanelButtonWords[row], Word::kOnPicture, 1});
    for (int column = 0; column < 2; ++column)
      wordsOf(2, 127).push_back({InterfaceGraphics::CornerButtonRect(look, column),
                                 kPanelButtonWords[11 + column], shown, 1});
    wordsOf(2, 139).push_back({InterfaceGraphics::LeaveButtonRect(look), "Leave", shown, 1});
    wordsOf(2, 122).push_back({InterfaceGraphics::SettingsHelpRect(look), "?", shown, 1});
    wordsOf(2, 127).push_back({InterfaceGraphics::SettingsButtonRect(look), "Set", shown, 1});
  }
  // Each spell icon with its spell's monogram, plain and lit.
  for (const world::SkillValue& spell : SampleSkills())
    for (const int state : {0, 1})
      wordsOf(graphics::IconGraphics::kFile,
              static_cast<std::uint32_t>(graphics::IconGraphics::kFirstBitmap + spell.icon))
          .push_back({graphics::IconResource::SourceRect(state), Monogram(spell.name),
                      state == 1 ? Word::kLitBlock : Word::kBlock});
  constexpr const char* kPartyRows[] = {"Party", "off", "Party"};
  for (int look = 0; look < 3; ++look)
    wordsOf(2, 143).push_back({InterfaceGraphics::GroupRowRect(look), kPartyRows[look],
                               look == 2 ? Word::kLitBlock : Word::kBlock, 1});
  return table;
}

// A framed block: white edge, a black line inside it, then the colour.
void DrawBlock(platform::Surface& picture, const Rect& block, std::uint32_t colour) {
  const int width = block.Width();
  const int height = block.Height();
  picture.Fill(block, 0xFFFFFF);
  if (width > 2 && height > 2)
    picture.Fill(Rect::FromSize(block.left + 1, block.top + 1, width - 2, height - 2), 0);
  if (width > 4 && height > 4)
    picture.Fill(Rect::FromSize(block.left + 2, block.top + 2, width - 4, height - 4), colour);
}

std::uint32_t Lighter(std::uint32_t colour) {
  return (colour >> 1 & 0x7F7F7F) + 0x808080;
}

// A word's lines and the scale they are drawn at.
struct WordLayout {
  std::vector<std::string> lines;
  int scale = 1;
};

// The lines are a scale apart.
int LinesHeight(std::size_t lines, int scale) {
  return static_cast<int>(lines) * (PixelFont::TextHeight(scale) + scale) - scale;
}

// The largest scale, up to the word's, at which it fits its place: on one
// line, or on two (broken at the blank nearest the middle) when that is larger.
WordLayout FitWord(const std::string& text, const Rect& place, int largest) {
  std::vector<std::vector<std::string>> choices = {{text}};
  const auto offMiddle = [&text](std::size_t i) {
    return std::abs(2 * static_cast<int>(i) - static_cast<int>(text.size()));
  };
  std::size_t blank = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == ' ' && (blank == std::string::npos || offMiddle(i) < offMiddle(blank)))
      blank = i;
  if (blank != std::string::npos)
    choices.push_back({text.substr(0, blank), text.substr(blank + 1)});
  for (int scale = largest; scale > 1; --scale)
    for (const std::vector<std::string>& lines : choices) {
      bool fits = LinesHeight(lines.size(), scale) <= place.Height();
      for (const std::string& line : lines)
        fits = fits && PixelFont::TextWidth(line, scale) <= place.Width();
      if (fits) return {lines, scale};
    }
  return {{text}, 1};
}

// Where a word stands: its place, or a name's on the picture's top line.
Rect WordPlace(const Word& word, platform::Size picture) {
  if (!word.place.IsEmpty()) return word.place;
  return {4, 3, picture.width - 4, 3 + PixelFont::TextHeight(word.largestScale) + 2};
}

// Whether a text fits a place on one line of the smallest scale.
bool Fits(const std::string& text, const Rect& place) {
  return PixelFont::TextWidth(text, 1) <= place.Width() &&
         PixelFont::TextHeight(1) <= place.Height();
}

// Where a word's letters go: inside its place, inside the frame of a block;
// over the frame of a block too small to hold them inside it.
Rect TextPlace(const Word& word, platform::Size picture) {
  const Rect place = WordPlace(word, picture);
  if (word.look == Word::kOnPicture) return place;
  const Rect inside{place.left + 2, place.top + 2, place.right - 2, place.bottom - 2};
  return Fits(word.text, inside) || !Fits(word.text, place) ? inside : place;
}

// The word's lines, centred in its place.
std::vector<WrittenLine> LayOut(const Word& word, platform::Size picture) {
  const Rect place = TextPlace(word, picture);
  if (word.text.empty() || place.IsEmpty()) return {};
  const WordLayout layout = FitWord(word.text, place, word.largestScale);
  std::vector<WrittenLine> lines;
  int y = place.top + (place.Height() - LinesHeight(layout.lines.size(), layout.scale)) / 2;
  for (const std::string& line : layout.lines) {
    const int width = PixelFont::TextWidth(line, layout.scale);
    lines.push_back({line,
                     Rect::FromSize(place.left + (place.Width() - width) / 2, y, width,
                                    PixelFont::TextHeight(layout.scale)),
                     place, layout.scale});
    y += PixelFont::TextHeight(layout.scale) + layout.scale;
  }
  return lines;
}

void DrawWord(platform::Surface& picture, const Word& word, std::uint32_t colour) {
  const platform::Size size{picture.Width(), picture.Height()};
  if (word.look != Word::kOnPicture)
    DrawBlock(picture, WordPlace(word, size),
              word.fill != 0                 ? word.fill
              : word.look == Word::kLitBlock ? Lighter(colour)
                                             : colour);
  const Rect place = TextPlace(word, size);
  const platform::Pixel under =
      picture.GetPixel(std::clamp(place.left + place.Width() / 2, 0, picture.Width() - 1),
                       std::clamp(place.top + place.Height() / 2, 0, picture.Height() - 1));
  for (const WrittenLine& line : LayOut(word, size))
    PixelFont::DrawText(picture, line.letters.left, line.letters.top, line.text, line.scale,
                        SampleInk(under), place);
}

// The file's colour for its placeholder bitmap; another hue of it for every
// other bitmap, so that pictures drawn over each other stay apart.
std::uint32_t BitmapColour(std::uint32_t colour, std::uint32_t resource) {
  if (resource == kPlaceholderBitmapId) return colour;
  const std::uint32_t step = resource * 53;
  const std::uint32_t red = ((colour >> 16 & 0xFF) + step % 97) % 200 + 40;
  const std::uint32_t green = ((colour >> 8 & 0xFF) + step * 3 % 89) % 200 + 40;
  const std::uint32_t blue = ((colour & 0xFF) + step * 7 % 83) % 200 + 40;
  return red << 16 | green << 8 | blue;
}

// A map sprite of a colour of its own takes it. The interface's pictures
// (graphics files 1 and 2, and the theme's modules that stand in for them)
// are what the client writes its texts on, in the theme's light colours:
// they are dark forms of their hues. The menu's
// backgrounds are darker still, for the credits' grey names that scroll
// over them.
std::uint32_t FillColour(const SampleBitmap& b, std::uint32_t fileColour) {
  if (const std::optional<platform::Pixel> own = MapSpriteColour(b.file, b.resource)) return *own;
  const std::uint32_t colour = BitmapColour(fileColour, b.resource);
  if (b.file != 1 && b.file != 2) return colour;
  const bool menuBackground = b.file == 1 &&
                              b.resource >= graphics::MenuGraphics::kFirstBackground &&
                              b.resource <= graphics::MenuGraphics::kLastBackground;
  const std::uint32_t tenths = menuBackground ? 1 : 3;
  std::uint32_t dark = 0;
  for (int shift = 0; shift < 24; shift += 8)
    dark |= (colour >> shift & 0xFF) * tenths / 10 << shift;
  return dark;
}

// The tile cursors are drawn keyed over the ground: each a diamond's
// outline on black, with its word.
// The cells of a sheet, left to right and top to bottom.
std::vector<Rect> Cells(const SampleBitmap& b) {
  std::vector<Rect> cells;
  for (int top = 0; top + b.cellHeight <= b.height; top += b.cellHeight)
    for (int left = 0; left + b.cellWidth <= b.width; left += b.cellWidth)
      cells.push_back(Rect::FromSize(left, top, b.cellWidth, b.cellHeight));
  return cells;
}

bool IsSheet(const SampleBitmap& b) {
  return b.cellWidth > 0 && b.cellHeight > 0;
}

// The words a placeholder shows: its own, or else its file and resource
// numbers, a sheet's its cells' numbers.
std::vector<Word> PictureWords(const SampleBitmap& b) {
  for (const SampleBitmapWords& entry : SampleWords())
    if (entry.file == b.file && entry.resource == b.resource) return entry.words;
  if (!IsSheet(b)) return {Name(std::to_string(b.file) + ":" + std::to_string(b.resource))};
  std::vector<Word> numbers;
  for (const Rect& cell : Cells(b)) {
    const Rect inside{cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2};
    // Past 9, a cell too narrow for two digits counts on in letters.
    constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::size_t n = numbers.size();
    std::string number = std::to_string(n);
    if (!Fits(number, inside) && n < kDigits.size()) number = std::string(1, kDigits[n]);
    numbers.push_back({inside, number});
  }
  return numbers;
}

// A diamond's outline, two pixels thick, in the cell's rectangle.
void DiamondOutline(platform::Surface& picture, const Rect& cell, platform::Pixel colour) {
  const int half = cell.Width() / 2;
  const int height = cell.Height();
  for (int x = 0; x < cell.Width(); ++x) {
    const int rise = x < half ? (half - 1 - x) / 2 : (x - half) / 2;
    for (const int y : {rise, rise + 1, height - 1 - rise, height - 2 - rise})
      picture.SetPixel(cell.left + x, cell.top + std::clamp(y, 0, height - 1), colour);
  }
}

// The tile cursors lie over the ground, keyed on black, so they carry no
// word: each a diamond's outline, told apart by colour and mark. The free
// cell's is white, the blocked cell's red with a cross, an item's gold and
// the path target's two looks blue, each with a smaller diamond inside.
platform::Surface TileCursorPicture(const SampleBitmap& b) {
  enum Mark { kNone, kCross, kInner };
  constexpr std::pair<platform::Pixel, Mark> kLooks[] = {{0xF0F0F0, kNone},
                                                         {0xE04040, kCross},
                                                         {0xF0C040, kInner},
                                                         {0x40C8F0, kInner},
                                                         {0xA0E0F8, kInner}};
  platform::Surface picture(b.width, b.height);
  int n = 0;
  for (const auto& [colour, mark] : kLooks) {
    const Rect cell = graphics::InterfaceGraphics::TileCellRect(n++);
    DiamondOutline(picture, cell, colour);
    const platform::Point middle{cell.left + cell.Width() / 2, cell.top + cell.Height() / 2};
    if (mark == kInner)
      DiamondOutline(picture, {middle.x - 16, middle.y - 8, middle.x + 16, middle.y + 8}, colour);
    if (mark == kCross)
      for (int step = -6; step <= 6; ++step)
        for (const int dx : {0, 1}) {
          picture.SetPixel(middle.x + 2 * step + dx, middle.y + step, colour);
          picture.SetPixel(middle.x + 2 * step + dx, middle.y - step, colour);
        }
  }
  return picture;
}

platform::Surface PlaceholderPicture(const SampleBitmap& b, std::uint32_t fileColour) {
  if (DrawnOnKey(b.file, b.resource)) return TileCursorPicture(b);
  const std::uint32_t colour = FillColour(b, fileColour);
  platform::Surface picture(b.width, b.height);
  if (!IsSheet(b)) {
    DrawBlock(picture, picture.Bounds(), colour);
  } else {
    // The hovered looks, one lighter.
    const int columns = b.width / b.cellWidth;
    int cell = 0;
    for (const Rect& block : Cells(b))
      DrawBlock(picture, block,
                cell++ % columns % 2 == 1 && b.hoverColumn ? Lighter(colour) : colour);
  }
  for (const Word& word : PictureWords(b)) DrawWord(picture, word, colour);
  return picture;
}

// A picture the sample set draws as what it shows rather than as a
// placeholder: a character's, an NPC's, a ground tile's, an effect's or the
// text boxes'.
std::optional<platform::Surface> DrawnPicture(int file, std::uint32_t resource) {
  std::optional<platform::Surface> drawn = CharacterPicture(file, resource);
  if (!drawn) drawn = NpcPicture(file, resource);
  if (!drawn) drawn = MapPicture(file, resource);
  if (!drawn) drawn = EffectPicture(file, resource);
  if (!drawn) drawn = TextBoxPicture(file, resource);
  return drawn;
}

}  // namespace

const std::vector<SampleBitmap>& SampleBitmaps() {
  static const std::vector<SampleBitmap> bitmaps = ListSampleBitmaps();
  return bitmaps;
}

const std::vector<SampleBitmapWords>& SampleWords() {
  static const std::vector<SampleBitmapWords> words = ListSampleWords();
  return words;
}

bool DrawnOnKey(int file, std::uint32_t resource) {
  return file == 2 && resource == 124;
}

std::vector<WrittenLine> WrittenLines(const SampleBitmap& b) {
  if (DrawnPicture(b.file, b.resource) || DrawnOnKey(b.file, b.resource)) return {};
  std::vector<WrittenLine> lines;
  for (const Word& word : PictureWords(b))
    for (const WrittenLine& line : LayOut(word, {b.width, b.height})) lines.push_back(line);
  return lines;
}

platform::Pixel SampleInk(platform::Pixel under) {
  return ContrastRatio(kDarkInk, under) > ContrastRatio(kLightInk, under) ? kDarkInk : kLightInk;
}

double RelativeLuminance(platform::Pixel pixel) {
  const auto linear = [](std::uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel >> 16 & 0xFF) + 0.7152 * linear(pixel >> 8 & 0xFF) +
         0.0722 * linear(pixel & 0xFF);
}

double ContrastRatio(platform::Pixel a, platform::Pixel b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string PlaceholderModule(int fileNumber, std::uint32_t colour) {
  // A few colours (white, black, the colour, its lighter form and the ink):
  // any of the stored forms holds them.
  const modulekit::DibFormat formats[] = {
      {8}, {8, modulekit::DibCoding::RunLength}, {24}, {4, modulekit::DibCoding::RunLength}};
  const modulekit::DibFormat& format = formats[fileNumber % 4];
  modulekit::ResourceModuleWriter module;
  for (const SampleBitmap& b : SampleBitmaps()) {
    if (b.file != fileNumber) continue;
    const std::optional<platform::Surface> drawn = DrawnPicture(b.file, b.resource);
    module.AddBitmap(b.resource,
                     modulekit::EncodeDib(drawn ? *drawn : PlaceholderPicture(b, colour), format));
  }
  const std::vector<std::uint8_t> bytes = module.Build();
  return {bytes.begin(), bytes.end()};
}

void WriteGraphics(const SampleFolder& folder, const core::FileController& files) {
  for (int n = 1; n <= kGraphicsFileCount; ++n) {
    // A hue per file, so that a picture from the wrong file stands out.
    const auto step = static_cast<std::uint32_t>(n * 37);
    const std::uint32_t colour =
        ((40 + step % 180) << 16) | ((60 + step * 3 % 150) << 8) | (80 + step * 7 % 140);
    folder.Write(files.GraphicsFilePath(n), PlaceholderModule(n, colour));
  }
}

}  // namespace sampledata
