/*
 * Checks the generated sample data set from the client's side: each test reads files under the
 * set's root, through the client's own loaders where they exist, and compares them with the
 * generator's tables of texts, bitmaps, words, records and maps. The fixture supplies the root, a
 * reader that yields an empty string for missing files, and a FileController whose relative paths
 * the tests either join onto the root or resolve after switching the working directory to it.
 * Helpers turn picture regions into ink shapes so pictures can be read as words, and the last test
 * runs the generator program itself to check its argument handling and exit codes.
 */
#include "sampledata/sample_data_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/file_controller.h"
#include "core/string_container.h"
#include "graphics/icon_graphics.h"
#include "graphics/icon_resource.h"
#include "graphics/interface_graphics.h"
#include "graphics/menu_graphics.h"
#include "platform/file_lookup.h"
#include "platform/random_source.h"
#include "platform/resource_module.h"
#include "protocol/word_filter.h"
#include "sampledata/character_pictures.h"
#include "sampledata/data_file_writer.h"
#include "sampledata/effect_pictures.h"
#include "sampledata/english_texts.h"
#include "sampledata/graphics_writer.h"
#include "sampledata/map_pictures.h"
#include "sampledata/map_writer.h"
#include "sampledata/npc_pictures.h"
#include "sampledata/pixel_font.h"
#include "sampledata/sound_writer.h"
#include "sampledata/table_writer.h"
#include "sampledata/text_writer.h"
#include "support/build_paths.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"
#include "windows/barber_controller.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/map_controller.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/npc_values.h"
#include "world/skill_values.h"

namespace sampledata {
namespace {

namespace fs = std::filesystem;

// The set the generator wrote for the build's tests, which these tests only
// read.
class SampleDataSetTest : public ::testing::Test {
 protected:
  // A missing file reads as an empty string, so it fails the content checks that follow instead of
  // throwing.
  static std::string Read(const fs::path& relative) {
    return platform::ReadWholeFile(Root() / relative).value_or("");
  }
  // Every path a test reads is joined onto this root.
  static fs::path Root() { return QUARVEL_SAMPLE_SET; }

  // A fixed seed, so whatever the FileController draws from it is the same each run.
  platform::SeededRandom random_{7};
  core::FileController files_{random_};
};

// The words of a text separated by blanks.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  // Stream extraction splits on any whitespace, so a word list may span several adjacent literals.
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::uint32_t Le32(const std::string& bytes, std::size_t offset) {
  // Little-endian: bytes are taken from offset + 3 down to offset, each shifted in below the last,
  // so 24 00 00 00 reads as 36; at() throws when fewer than four bytes remain.
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + i));
  return value;
}

std::uint32_t Be32(const std::string& bytes, std::size_t offset) {
  // Big-endian: the first byte ends up highest, so 00 00 00 06 reads as 6.
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + i));
  return value;
}

TEST_F(SampleDataSetTest, PassesTheClientsPresenceCheck) {
  // The FileController's paths are relative (other tests join them onto Root()), so the check runs
  // from the set's root.
  test_support::WorkingDirectory inside(Root());
  EXPECT_TRUE(files_.Check()) << files_.ErrorText();
}

TEST_F(SampleDataSetTest, EveryLanguageHoldsDistinctTextsAndPairs) {
  test_support::WorkingDirectory inside(Root());
  core::StringContainer texts(files_, 0);
  // The numbered placeholders are distinct and never empty; the English
  // wording may repeat a word ("Buy" heads the shop's page and its question).
  std::set<std::string> seen;
  // Every placeholder is counted here and kept in seen; a set drops repeats, so seen.size() equals
  // served only when no two placeholders are alike.
  std::size_t served = 0;
  const auto placeholder = [&](const std::string& text) {
    seen.insert(text);
    ++served;
  };
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    texts.SetLanguage(language);
    for (int n = 1; n <= kTextCount; ++n) {
      const std::string text = texts.GetText(n);
      ASSERT_EQ(text, SampleText(language, n));
      // English numbers with real wording are exempt from the distinctness check; every other
      // text, in every other language, must be unique.
      if (language != 0 || EnglishText(n) == nullptr) placeholder(text);
    }
    for (int n = 1; n <= kPairCount; ++n) {
      const std::string caption = texts.GetPairedText(n, false);
      const std::string message = texts.GetPairedText(n, true);
      ASSERT_EQ(caption, SampleCaption(language, n));
      ASSERT_EQ(message, SampleMessage(language, n));
      if (language != 0 || EnglishPairOf(n) == nullptr) {
        placeholder(caption);
        placeholder(message);
      }
    }
    // One past the last number yields an empty string rather than failing.
    EXPECT_EQ(texts.GetText(kTextCount + 1), "");
    EXPECT_EQ(texts.GetPairedText(kPairCount + 1, false), "");
  }
  // Common texts don't depend on the language, so they are checked once, after the loop.
  for (int n = 1; n <= kCommonTextCount; ++n) {
    EXPECT_EQ(texts.GetCommonText(n), SampleCommonText(n));
    placeholder(texts.GetCommonText(n));
  }
  EXPECT_EQ(seen.size(), served);
  EXPECT_TRUE(
      std::none_of(seen.begin(), seen.end(), [](const std::string& s) { return s.empty(); }));
  // Swedish and Portuguese texts carry Windows-1252 letters, not UTF-8.
  texts.SetLanguage(2);
  EXPECT_NE(texts.GetPairedText(1, true).find('\xE4'), std::string::npos);
}

TEST_F(SampleDataSetTest, SettingsFileSetsEveryKeyOnce) {
  const std::vector<std::string> keys = Words(
      "HOST PORT BUILDVERSION AUTOACCOUNTNAME DDRAWHARDWARE FULLSCREEN LIGHTING SKIPINTRO "
      "SKIPSOFTPAD PAGEFLIPPING BLOCKTRANSFER FORCEBUFFER STAYONTOP FORCECLIENTSIZE SIZEABLE "
      "SCALE POSITION STATICSPRITES STATICOBJECTS STATICTILES LANGUAGE KEYBOARD WASDKEYS "
      "ALWAYSGHOST FILTER FILTERALL THEMEFILE SOUND MUSIC SOUNDBUFFERS SHOWBALOONS "
      "SHOWBALOONNAME AUTOOPENINVENTORY EXTENDEDTOOLTIP ELEMENTALICONS HOTKEYNOTIFICATIONS "
      "STATUSWIDGET AUTODROPGAMEBARSDAMAGE AUTODROPGAMEBARSRECOVER AUTODROPGAMEBARSEXP "
      "MINIMAPMODE RADARPOSITION RADARCOORDS MINIMAPICONS MINIMAPGRID SHOWSHADOWS HEARWHISPER "
      "INTERACTION IDLEDISCONNECT LOGCHAT LOGFILE DEFAULTCOLOR NPCCOLOR GROUPCOLOR DEBUG "
      "SHOWGRIDCURSOR");
  // Guards the literal itself: a dropped or doubled word would change the count.
  ASSERT_EQ(keys.size(), 56u);

  std::map<std::string, std::vector<std::string>> values;
  const std::string text = Read("config/setup.ini");
  std::size_t start = 0;
  while (start < text.size()) {
    // Lines end at a newline, the last may lack one, and a trailing carriage return is stripped so
    // CRLF files parse the same way.
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines, '#' comments and '[' section headers carry no key; every other line must
    // contain '='.
    if (line.empty() || line[0] == '#' || line[0] == '[') continue;
    const std::size_t equals = line.find('=');
    ASSERT_NE(equals, std::string::npos) << line;
    std::string key = line.substr(0, equals);
    // Keys are compared upper-cased and values collect per key, so a key set twice shows up as two
    // values.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    values[key].push_back(line.substr(equals + 1));
  }
  // Exactly 56 distinct keys, so the file sets nothing outside the list.
  EXPECT_EQ(values.size(), 56u);
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    ASSERT_EQ(values[key].size(), 1u);
    // Only the account name may be left empty.
    if (key != "AUTOACCOUNTNAME") {
      EXPECT_FALSE(values[key][0].empty());
    }
  }

  // The client's own reader takes every line; only the empty account name
  // sets nothing.
  const core::Config config(core::Config::Mode::Client, Root());
  EXPECT_TRUE(config.GetReadResult());
  EXPECT_EQ(config.GetCountedFound(), core::Config::kCountedKeys);
  EXPECT_EQ(config.GetOtherFound(), 5);
  EXPECT_EQ(config.GetHost(), "127.0.0.1");
  EXPECT_EQ(config.GetPort(), 8078);
  EXPECT_FALSE(config.GetDebug());
  EXPECT_EQ(config.GetAutoAccountName(), "");
  EXPECT_EQ(config.GetThemeFile(), values["THEMEFILE"][0]);

  // The theme it names is there with both its modules.
  const std::string theme = values["THEMEFILE"][0];
  ASSERT_TRUE(theme.ends_with("000.ini"));
  // Cutting the 7 characters of "000.ini" gives the theme's base, e.g. "harbour000.ini" gives
  // gfx/themes/harbour, whose 001 and 002 modules must exist too.
  const std::string base = "gfx/themes/" + theme.substr(0, theme.size() - 7);
  for (const char* ending : {"000.ini", "001.qgf", "002.qgf"})
    EXPECT_TRUE(fs::is_regular_file(Root() / (base + ending))) << base << ending;
}

TEST_F(SampleDataSetTest, ThemeSetsItsHeaderBeforeItsColours) {
  const std::string ini = Read("gfx/themes/harbour000.ini");
  const char* headers[] = {"ThemeName=",        "ThemeDesc=",           "ThemeAuthor=",
                           "ThemeVersion=1.00", "TargetMajorVersion=0", "TargetMinorVersion=3"};
  // Each header key must appear before the first FontColor key.
  const std::size_t firstColour = ini.find("FontColor");
  for (const char* header : headers) {
    SCOPED_TRACE(header);
    const std::size_t at = ini.find(header);
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(at, firstColour);
  }
  const std::vector<std::string> slots = Words(
      "EDITS CHATEDIT POPUPEDITS MENU MENUVERSION TOPBAR BOTTOMBAR PANEL PANELLIST DIALOG "
      "DIALOGSOFT DIALOGCAPTION DIALOGLINKOVER DIALOGLINK POPUPCAPTION POPUP LOCKERITEM "
      "LOCKERITEMHIGHLIGHT CHATDEFAULT CHATPRIVATE CHATSYSTEM CHATWARNING CHATGLOBAL CHATADMIN "
      "CHATTAB CHATTABACTIVE CHATTABHIGHLIGHT");
  // The upper-cased copy makes key case irrelevant, and the leading newline in the search requires
  // each key to start its own line.
  std::string upper = ini;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  for (const std::string& slot : slots)
    EXPECT_NE(upper.find("\nFONTCOLOR" + slot + "="), std::string::npos) << slot;
}

TEST_F(SampleDataSetTest, WordFilterListLoadsItsWords) {
  // Data file 3 holds the word filter's list; its raw bytes must not show a listed word in plain
  // text.
  const std::string stored = Read(files_.DataFilePath(3));
  EXPECT_EQ(stored.find("blorf"), std::string::npos);  // stored scrambled
  protocol::WordFilter filter;
  filter.LoadWordFilter(Root() / files_.DataFilePath(3));
  EXPECT_EQ(filter.Words(), kSampleFilterWords);
  // "Snarkle" is masked though capitalised, because matching runs on the lower-cased text.
  EXPECT_EQ(filter.FilterWords("a Snarkle here", true, false), "a **** here");
}

TEST_F(SampleDataSetTest, GraphicsModulesHoldTheirPlaceholderBitmap) {
  std::vector<std::string> modules;
  // Numbered modules come first and the theme's two after them; fileOf relies on that order.
  for (int n = 1; n <= kGraphicsFileCount; ++n) modules.push_back(files_.GraphicsFilePath(n));
  modules.push_back("gfx/themes/harbour001.qgf");
  modules.push_back("gfx/themes/harbour002.qgf");
  // The theme's two modules stand in for files 1 and 2.
  const auto fileOf = [](std::size_t i) {
    // Numbered modules map index i to file i + 1; the two appended theme modules map by i − 25,
    // giving files 1 and 2 at indices 26 and 27.
    return i < kGraphicsFileCount ? static_cast<int>(i) + 1 : static_cast<int>(i) - 25;
  };
  for (std::size_t i = 0; i < modules.size(); ++i) {
    const std::string& path = modules[i];
    SCOPED_TRACE(path);
    const auto module = platform::ResourceModule::Load(Root() / path);
    ASSERT_NE(module, nullptr);
    // Every module, the theme's included, holds the placeholder bitmap.
    const std::optional<platform::Surface> picture = module->LoadBitmap(kPlaceholderBitmapId);
    ASSERT_TRUE(picture.has_value());
    for (const SampleBitmap& b : SampleBitmaps())
      if (b.file == fileOf(i) && b.resource == kPlaceholderBitmapId) {
        EXPECT_EQ(picture->Width(), b.width);
        EXPECT_EQ(picture->Height(), b.height);
      }
    // A character picture stands in for the placeholder of files 8 to 16,
    // the first ground tile for file 3's, NPC graphic 1's first frame for
    // file 21's, the first effect's strip for 24's.
    if (!CharacterPicture(fileOf(i), kPlaceholderBitmapId) &&
        !MapPicture(fileOf(i), kPlaceholderBitmapId) &&
        !NpcPicture(fileOf(i), kPlaceholderBitmapId) &&
        !EffectPicture(fileOf(i), kPlaceholderBitmapId)) {
      // Otherwise it is the generic placeholder: white at its corner, black one pixel in, and a
      // non-black fill further inside.
      EXPECT_EQ(picture->GetPixel(0, 0), 0xFFFFFFu);
      EXPECT_EQ(picture->GetPixel(1, 1), 0u);
      EXPECT_NE(picture->GetPixel(10, 10), 0u);
    }
    // Nothing but what the loaders ask for (file 3's 100 is the slot frame).
    const bool asked =
        std::any_of(SampleBitmaps().begin(), SampleBitmaps().end(), [&](const SampleBitmap& b) {
          return b.file == fileOf(i) && b.resource == kPlaceholderBitmapId - 1;
        });
    EXPECT_EQ(module->LoadBitmap(kPlaceholderBitmapId - 1).has_value(), asked);
  }
}

// The ink of a region, written on its most common colour, as rows of '#'
// and '.' cut to where the ink is; empty when there is none.
std::vector<std::string> InkShape(const platform::Surface& picture, const platform::Rect& region) {
  // The most common colour in the region counts as the ground, and the ink is whatever SampleInk
  // picks for that ground.
  std::map<platform::Pixel, int> counts;
  for (int y = region.top; y < region.bottom; ++y)
    for (int x = region.left; x < region.right; ++x) ++counts[picture.GetPixel(x, y)];
  const platform::Pixel ink =
      SampleInk(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                  return a.second < b.second;
                })->first);
  // Bounds start inverted, right and bottom at the region's left and top, so the first ink pixel
  // sets all four; with no ink they stay inverted and the loops below produce no rows.
  platform::Rect bounds{region.right, region.bottom, region.left, region.top};
  for (int y = region.top; y < region.bottom; ++y)
    for (int x = region.left; x < region.right; ++x)
      if (picture.GetPixel(x, y) == ink)
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                  std::max(bounds.bottom, y + 1)};
  std::vector<std::string> shape;
  // Rows cover only the ink's bounding box, so the shape doesn't depend on where the word sits
  // inside the region.
  for (int y = bounds.top; y < bounds.bottom; ++y) {
    shape.emplace_back();
    for (int x = bounds.left; x < bounds.right; ++x)
      shape.back() += picture.GetPixel(x, y) == ink ? '#' : '.';
  }
  return shape;
}

// True when the region shows the word, written in the sample font at one of its scales.
bool Reads(const platform::Surface& picture, const platform::Rect& region,
           const std::string& word) {
  // Both sides go through InkShape, so only shapes are compared, not colours or positions.
  const std::vector<std::string> shown = InkShape(picture, region);
  // Scales 1 to 3 are tried, and a match at any of them counts.
  for (int scale = 1; scale <= 3; ++scale) {
    platform::Surface written(PixelFont::TextWidth(word, scale), PixelFont::TextHeight(scale));
    PixelFont::DrawText(written, 0, 0, word, scale, SampleInk(0), written.Bounds());
    // An empty region never reads as a word, even as one that draws no ink.
    if (!shown.empty() && shown == InkShape(written, written.Bounds())) return true;
  }
  return false;
}

TEST_F(SampleDataSetTest, PicturesShowTheWordsOfWhatTheyStandFor) {
  const auto menuModule = platform::ResourceModule::Load(Root() / files_.GraphicsFilePath(1));
  ASSERT_NE(menuModule, nullptr);
  const std::optional<platform::Surface> buttons = menuModule->LoadBitmap(113);
  ASSERT_TRUE(buttons.has_value());
  // The main screen's buttons top to bottom, each in its two looks.
  const char* const kMainWords[] = {"Create account", "Play", "Credits", "Exit"};
  for (int row = 0; row < 4; ++row)
    for (int look = 0; look < 2; ++look) {
      SCOPED_TRACE(kMainWords[row] + std::string(look ? " hovered" : ""));
      // The 2-pixel inset skips the button's frame.
      const platform::Rect cell = graphics::MenuGraphics::MainButtonCell(look, row);
      const platform::Rect inside{cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2};
      EXPECT_TRUE(Reads(*buttons, inside, kMainWords[row]));
      // The next row's word must not match, so a match means this word and not just any text.
      EXPECT_FALSE(Reads(*buttons, inside, kMainWords[(row + 1) % 4]));
      // The sheet is keyed on black: no black inside the button's frame.
      for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x) ASSERT_NE(buttons->GetPixel(x, y), 0u);
    }
  EXPECT_NE(buttons->GetPixel(5, 5), buttons->GetPixel(185, 5)) << "the hovered look is lighter";

  const auto gameModule = platform::ResourceModule::Load(Root() / files_.GraphicsFilePath(2));
  ASSERT_NE(gameModule, nullptr);
  const std::optional<platform::Surface> inputBox = gameModule->LoadBitmap(154);
  ASSERT_TRUE(inputBox.has_value());
  // The box's label sits in its top band, rows 2 to 19.
  EXPECT_TRUE(Reads(*inputBox, {2, 2, inputBox->Width() - 2, 20}, "Input box"));

  using graphics::InterfaceGraphics;
  const auto inside = [](const platform::Rect& cell) {
    return platform::Rect{cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2};
  };
  const std::string up(1, PixelFont::kUpArrow);
  const std::string down(1, PixelFont::kDownArrow);
  // The scroll arrows and thumbs of the panels, the windows and the book.
  const std::optional<platform::Surface> scrollParts = gameModule->LoadBitmap(129);
  ASSERT_TRUE(scrollParts.has_value());
  // Each pair names a cell of the scroll sheet and the glyph it must show; "=" marks the thumbs,
  // the arrows the arrow cells.
  for (const auto& [cell, word] : std::vector<std::pair<int, std::string>>{
           {0, "="}, {1, down}, {4, up}, {8, down}, {10, up}, {17, "="}, {18, down}, {21, up}})
    EXPECT_TRUE(Reads(*scrollParts, inside(InterfaceGraphics::IconCellRect(cell)), word))
        << "scroll part " << cell;
  // The inventory's drop and junk buttons, plain and pressed.
  const std::optional<platform::Surface> inventoryButtons = gameModule->LoadBitmap(123);
  ASSERT_TRUE(inventoryButtons.has_value());
  // In both looks, button 2 shows a down arrow and button 3 an X.
  for (const int look : {0, 1}) {
    EXPECT_TRUE(
        Reads(*inventoryButtons, inside(InterfaceGraphics::InventoryButtonRect(2, look)), down));
    EXPECT_TRUE(
        Reads(*inventoryButtons, inside(InterfaceGraphics::InventoryButtonRect(3, look)), "X"));
  }
  // The hotkey bar's key labels: F1 to F8, and with Shift below them. The
  // cells' last rows lie on the sheet's frame.
  const std::optional<platform::Surface> barSheet = gameModule->LoadBitmap(158);
  ASSERT_TRUE(barSheet.has_value());
  const auto label = [](int n) {
    const platform::Rect cell = InterfaceGraphics::ArrowRect(n);
    return platform::Rect{cell.left, cell.top, cell.right, cell.bottom - 2};
  };
  // Cell 0 is the first label, F1, and cell 15, the last, is the Shift row's F8.
  EXPECT_TRUE(Reads(*barSheet, label(0), "F1"));
  EXPECT_TRUE(Reads(*barSheet, label(15), "sF8"));
  // The message board's page of one post names what its fields hold.
  const std::optional<platform::Surface> board = gameModule->LoadBitmap(159);
  ASSERT_TRUE(board.has_value());
  EXPECT_TRUE(Reads(*board, {96, 290 + 15, 145, 290 + 28}, "From"));
  EXPECT_TRUE(Reads(*board, {96, 290 + 43, 144, 290 + 63}, "Subject"));

  // Every spell's icon, Fog's too, shows the spell's initials.
  const auto iconModule = platform::ResourceModule::Load(
      Root() / files_.GraphicsFilePath(graphics::IconGraphics::kFile));
  ASSERT_NE(iconModule, nullptr);
  const std::vector<world::SkillValue> spells = SampleSkills();
  // Each spell is found by name in the sample skills; its icon bitmap lies at the icon file's
  // first bitmap plus the skill's icon number.
  for (const auto& [name, initials] : std::vector<std::pair<std::string, std::string>>{
           {"Group mend", "GM"}, {"Squall", "Sq"}, {"Fog", "Fo"}}) {
    const auto spell = std::find_if(spells.begin(), spells.end(),
                                    [&](const auto& skill) { return skill.name == name; });
    ASSERT_NE(spell, spells.end()) << name;
    const std::optional<platform::Surface> icon = iconModule->LoadBitmap(
        static_cast<std::uint32_t>(graphics::IconGraphics::kFirstBitmap + spell->icon));
    ASSERT_TRUE(icon.has_value()) << name;
    // Source cell 0 of the icon, inset by 2 pixels, must read as the initials.
    EXPECT_TRUE(Reads(*icon, inside(graphics::IconResource::SourceRect(0)), initials)) << name;
  }
}

TEST_F(SampleDataSetTest, EveryWordBelongsToAListedBitmapAndStandsInsideIt) {
  // Each entry must name a listed bitmap, hold at least one word, and place every word within that
  // bitmap's width and height.
  for (const SampleBitmapWords& entry : SampleWords()) {
    SCOPED_TRACE(std::to_string(entry.file) + ":" + std::to_string(entry.resource));
    const auto listed = std::find_if(SampleBitmaps().begin(), SampleBitmaps().end(),
                                     [&entry](const SampleBitmap& b) {
                                       return b.file == entry.file && b.resource == entry.resource;
                                     });
    ASSERT_NE(listed, SampleBitmaps().end());
    EXPECT_FALSE(entry.words.empty());
    for (const SampleWord& word : entry.words)
      EXPECT_TRUE(word.place.Within({0, 0, listed->width, listed->height})) << word.text;
  }
}

// A word too long for its place would be drawn cut ("oode oke" for a
// wooden token): every line of every picture is written whole.
TEST_F(SampleDataSetTest, EveryWordIsWrittenWholeInsideItsPlace) {
  // WrittenLines gives each line's place and the box its letters actually cover; the letters must
  // fit inside the place.
  for (const SampleBitmap& b : SampleBitmaps())
    for (const WrittenLine& line : WrittenLines(b))
      EXPECT_TRUE(line.letters.Within(line.place))
          << b.file << ":" << b.resource << " \"" << line.text << "\"";
}

// The barber's ten swatches (where a press picks a colour) each show the
// colour that the hair pictures of that colour are drawn in, and no two
// alike.
TEST_F(SampleDataSetTest, TheBarbersSwatchesShowTheColoursOfTheirHair) {
  const auto module = platform::ResourceModule::Load(Root() / files_.GraphicsFilePath(2));
  const auto hairModule = platform::ResourceModule::Load(Root() / files_.GraphicsFilePath(10));
  ASSERT_NE(module, nullptr);
  ASSERT_NE(hairModule, nullptr);
  const std::optional<platform::Surface> barber = module->LoadBitmap(156);
  ASSERT_TRUE(barber.has_value());
  std::set<platform::Pixel> shown;
  for (int colour = 0; colour < kSampleHairColours; ++colour) {
    // Hair bitmaps come four per colour, so colour n's front layer of style 1 is 4n + 102; colour
    // 2 gives 110.
    SCOPED_TRACE("colour " + std::to_string(colour));
    // The front layer of style 1, whose fringe is filled at (9, 12).
    const std::optional<platform::Surface> hair =
        hairModule->LoadBitmap(static_cast<std::uint32_t>(4 * colour + 102));
    ASSERT_TRUE(hair.has_value());
    const platform::Rect swatch = windows::BarberController::SwatchRect(colour);
    // Three points per swatch, 3 pixels in from the top left, the centre, and 3 in from the bottom
    // right, so a swatch must be filled throughout, not at one spot only.
    for (const platform::Point inside :
         {platform::Point{swatch.left + 3, swatch.top + 3},
          platform::Point{(swatch.left + swatch.right) / 2, (swatch.top + swatch.bottom) / 2},
          platform::Point{swatch.right - 3, swatch.bottom - 3}})
      EXPECT_EQ(barber->GetPixel(inside.x, inside.y) & 0xFFFFFF, hair->GetPixel(9, 12) & 0xFFFFFF);
    shown.insert(hair->GetPixel(9, 12) & 0xFFFFFF);
  }
  // As many distinct hair colours as there are swatches means no two colours repeat.
  EXPECT_EQ(shown.size(), static_cast<std::size_t>(kSampleHairColours));
}

TEST_F(SampleDataSetTest, DataTablesLoadWithEveryKindOfRecord) {
  const fs::path pub = Root() / "pub";
  world::ItemValues items(pub, false);
  world::NpcValues npcs(pub, false);
  world::SkillValues skills(pub, false);
  world::ClassValues classes(pub, false);
  // All four tables load from the same pub folder.
  items.Load();
  npcs.Load();
  skills.Load();
  classes.Load();
  ASSERT_TRUE(items.Pieces().Loaded());
  ASSERT_TRUE(npcs.Pieces().Loaded());
  ASSERT_TRUE(skills.Pieces().Loaded());
  ASSERT_TRUE(classes.Pieces().Loaded());
  EXPECT_FALSE(items.Pieces().Damaged() || npcs.Pieces().Damaged() || skills.Pieces().Damaged() ||
               classes.Pieces().Damaged());
  // Each table holds exactly as many records as the generator's own list.
  EXPECT_EQ(items.Count(), static_cast<int>(SampleItems().size()));
  EXPECT_EQ(npcs.Count(), static_cast<int>(SampleNpcs().size()));
  EXPECT_EQ(skills.Count(), static_cast<int>(SampleSkills().size()));
  EXPECT_EQ(classes.Count(), static_cast<int>(SampleClasses().size()));

  std::set<int> itemTypes, npcTypes, skillKinds;
  // Items are looked up by id from 1, NPCs and skills by index from 0.
  for (int id = 1; id <= items.Count(); ++id) itemTypes.insert(items.GetType(id));
  for (int i = 0; i < npcs.Count(); ++i) npcTypes.insert(npcs.GetAt(i)->type);
  for (int i = 0; i < skills.Count(); ++i) skillKinds.insert(skills.GetAt(i).kind);
  // Every item type from 0 to 29 appears at least once.
  for (int type = 0; type <= 29; ++type) EXPECT_TRUE(itemTypes.count(type)) << "item type " << type;
  for (const int type : {1, 2, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15})
    EXPECT_TRUE(npcTypes.count(type)) << "NPC type " << type;
  // Exactly skill kinds 0 to 3 appear, and no others.
  EXPECT_EQ(skillKinds, (std::set<int>{0, 1, 2, 3}));
  // The skill book teaches a skill of the table, the key opens lock 1, and
  // the classes form a tree.
  const world::ItemValue* book = items.FindByName("primer");
  ASSERT_NE(book, nullptr);
  // The book's specValue is a skill number counted from 1, hence the − 1 for GetAt.
  EXPECT_FALSE(skills.GetAt(book->specValue - 1).name.empty());
  // Another teaches the discovery that is aimed at a clicked target.
  const world::ItemValue* tides = items.FindByName("tide primer");
  ASSERT_NE(tides, nullptr);
  EXPECT_EQ(tides->specValue, kTideSense);
  const world::SkillValue& discovery = skills.GetAt(kTideSense - 1);
  EXPECT_EQ(discovery.type, 3);
  EXPECT_EQ(discovery.targetType, 0);
  EXPECT_FALSE(items.GetKeyName(1).empty());
  // Class 4 is derived from class 2, class 5 is not.
  EXPECT_TRUE(classes.IsSameOrDerived(4, 2));
  EXPECT_FALSE(classes.IsSameOrDerived(5, 2));
}

TEST_F(SampleDataSetTest, MapsLoadWithTheirSpecialCells) {
  world::NpcValues npcs(Root() / "pub", false);
  npcs.Load();
  world::MapHarness model(Root() / "maps", std::move(npcs));
  world::MapController& map = model.map;

  for (const auto& [number, sketch] : SampleMaps()) {
    SCOPED_TRACE(number);
    // The raw map file must parse on its own before the controller loads it.
    ASSERT_TRUE(world::MapFile::Read(Read(world::MapFile::PathOf("maps", number))));
    map.LoadMap(number);
    EXPECT_EQ(map.MapName(), sketch.name);
    EXPECT_EQ(map.Width(), sketch.width);
    // (1, 1) holds the fill tile because the corner (0, 0) is a wall.
    EXPECT_EQ(map.Layer(0).At(1, 1), sketch.fillTile);
    EXPECT_TRUE(map.IsBlocked(0, 0)) << "a wall in the corner";
    EXPECT_FALSE(map.Warps().empty());
    EXPECT_FALSE(map.Signs().empty());
    EXPECT_FALSE(map.Specs().empty());
    // Every warp leads to a map of the set.
    for (const world::MapWarp& warp : map.Warps())
      EXPECT_TRUE(fs::exists(world::MapFile::PathOf(Root() / "maps", warp.targetMap)));
    // Graphics stand on several layers besides the ground.
    int layersUsed = 0;
    for (int layer = 1; layer < 9; ++layer) {
      const auto cells = map.Layer(layer).Cells();
      // The bool adds 1 for each of layers 1 to 8 that holds any non-zero graphic.
      layersUsed += std::any_of(cells.begin(), cells.end(), [](auto g) { return g != 0; });
    }
    EXPECT_GE(layersUsed, 2);
  }
  // Across the loads the harness recorded music requests 1 and then 2.
  EXPECT_EQ(model.music.requests, (std::vector<std::int32_t>{1, 2}));

  // The harbour: a locked door, a chest, seats, a board, a jukebox, a void
  // corner, a warp for level 20; the cave has a boss and a warp that asks for
  // a level.
  map.LoadMap(1);
  // The loop leaves its last map loaded, so each map is loaded again before its own cells are
  // checked.
  EXPECT_EQ(map.DoorKeyAt(1, 7), 1);
  EXPECT_EQ(map.DoorKeyAt(15, 3), 0);
  EXPECT_EQ(map.WarpLevelAt(13, 7), 20);
  EXPECT_EQ(map.ObjectValueAt(3, 3), 0);
  EXPECT_EQ(map.SpecAt(10, 4), 1);
  EXPECT_EQ(map.SpecAt(11, 4), 6);
  EXPECT_EQ(map.SpecAt(8, 10), 19);
  EXPECT_EQ(map.SpecAt(9, 10), 27);
  EXPECT_EQ(map.EdgeGrid(world::MapController::kEdgeXPlus).At(14, 14), 1);
  EXPECT_FALSE(map.HasSpecialNpc());
  map.LoadMap(2);
  EXPECT_TRUE(map.HasSpecialNpc());
  EXPECT_TRUE(map.MinimapDisabled());
  EXPECT_EQ(map.WarpLevelAt(2, 2), 5);
}

TEST_F(SampleDataSetTest, SoundsAreWavAndMusicIsStandardMidi) {
  test_support::WorkingDirectory inside(Root());
  const std::vector<std::string> sounds = SoundPaths(files_);
  // Every family the sound controller plays from, the ambient loops and the instruments.
  for (const std::string& kept :
       {files_.EffectPath(61), files_.EffectPath2Variant(7, 4), files_.EffectPath3(1),
        files_.EffectPath4(28), files_.AmbientPath(1), files_.InstrumentPath(50)})
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), kept), sounds.end()) << kept;
  for (const std::string& sound : sounds) {
    SCOPED_TRACE(sound);
    const std::string bytes = Read(sound);
    // A canonical 44-byte WAV header: the RIFF size at 4 is the file size minus 8, the fmt chunk
    // is fixed so "data" sits at 36, and its length at 40 covers the rest; a 1044-byte file gives
    // 1036 and 1000.
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(Le32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(Le32(bytes, 40), bytes.size() - 44);
    // Each sound holds at least one byte of samples.
    EXPECT_GT(Le32(bytes, 40), 0u);
  }
  std::vector<std::string> music;
  // 41 tracks in one family and 20 in the other.
  for (int n = 1; n <= 41; ++n) music.push_back(files_.MusicPath(n));
  for (int n = 1; n <= 20; ++n) music.push_back(files_.MusicPath2(n));
  for (const std::string& track : music) {
    SCOPED_TRACE(track);
    const std::string bytes = Read(track);
    // A header chunk of length 6 ends at byte 14, where the track chunk starts; its length at 18
    // must cover the rest of the file, so there is exactly one track, ending in the end-of-track
    // event FF 2F 00.
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(bytes.substr(0, 4), "MThd");
    EXPECT_EQ(Be32(bytes, 4), 6u);
    EXPECT_EQ(bytes.substr(14, 4), "MTrk");
    EXPECT_EQ(Be32(bytes, 18), bytes.size() - 22);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), std::string("\xFF\x2F\x00", 3));
  }
}

// The generator program's exit code for the arguments, run in folder.
std::optional<int> RunGenerator(const fs::path& folder, std::vector<std::string> arguments) {
  // Runs the generator from the build folder with the given arguments and working folder; the
  // result is empty when WaitFor yields no exit code.
  test_support::ChildProcess generator(QUARVEL_BINARY_DIR "/tools/sampledata/sampledata",
                                       std::move(arguments), {}, folder);
  return generator.WaitFor();
}

// The program wrote the set the tests share into its one argument (the
// build's fixture that these tests require); anything else it refuses
// before it writes.
TEST(SampleDataProgramTest, WritesTheSetIntoItsOneArgument) {
  EXPECT_TRUE(fs::is_regular_file(fs::path(QUARVEL_SAMPLE_SET) / "config/setup.ini"));

  test_support::TempFolder folder;
  // Exit code 2 for a wrong argument count, and nothing is written: no folder "a" appears.
  EXPECT_EQ(RunGenerator(folder.Path(), {}), 2);
  EXPECT_EQ(RunGenerator(folder.Path(), {"a", "b"}), 2);
  EXPECT_FALSE(fs::exists(folder.Path() / "a"));
  // A folder that cannot be made: a file stands in its way.
  folder.Write("blocked", "x");
  // Exit code 1 when the target folder can't be made.
  EXPECT_EQ(RunGenerator(folder.Path(), {"blocked"}), 1);
}

}  // namespace
}  // namespace sampledata
