// The chat page's drawing and the chat-line label through a canvas that
// writes every call down: the empty tab, a scrolled tab, the partners' tabs,
// the colours of tab labels and lines, and which label the chat line shows.
#include "ui/chat_graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/config.h"
#include "graphics/gfx_transfers.h"
#include "graphics/interface_graphics.h"
#include "support/chat_test_support.h"
#include "support/recording_panel_canvas.h"
#include "support/temp_folder.h"
#include "support/words_left_clear.h"
#include "themes/file_themes.h"
#include "ui/chat_controller.h"
#include "ui/chat_line_indicator.h"
#include "ui/edit.h"
#include "ui/edits.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/interface_controller.h"
#include "ui/menu_harness.h"
#include "ui/offscreen_panel_canvas.h"

namespace ui {
namespace {

using graphics::InterfaceGraphics;
using Slot = themes::ThemeColorSlot;

// Ties a theme colour slot to the key that follows "FontColor" in the ini and to the word the
// recording canvas logs for that colour, so expected log lines name colours rather than numbers.
struct NamedSlot {
  Slot slot;
  const char* key;
  const char* name;
};
// Each chat colour of the test theme is told apart by its name.
constexpr NamedSlot kChatSlots[] = {
    {Slot::ChatDefault, "CHATDEFAULT", "default"},
    {Slot::ChatPrivate, "CHATPRIVATE", "private"},
    {Slot::ChatSystem, "CHATSYSTEM", "system"},
    {Slot::ChatWarning, "CHATWARNING", "warning"},
    {Slot::ChatGlobal, "CHATGLOBAL", "global"},
    {Slot::ChatAdmin, "CHATADMIN", "admin"},
    {Slot::ChatTab, "CHATTAB", "tab"},
    {Slot::ChatTabActive, "CHATTABACTIVE", "active"},
    {Slot::ChatTabHighlight, "CHATTABHIGHLIGHT", "marked"},
};

// A theme whose chat colours are 1, 2, 3, ... in the order above.
std::string ThemeFile() {
  // The header's target version 0.3 matches the 0, 3 that theme_ is built with below.
  std::string ini =
      "ThemeName=Plain\nThemeDesc=Chat Colours\nThemeAuthor=Tests\nThemeVersion=1.00\n"
      "TargetMajorVersion=0\nTargetMinorVersion=3\n";
  // Numbering from 1 gives each slot a colour of its own, from 0,0,1 for ChatDefault to 0,0,9 for
  // ChatTabHighlight; two equal colours would collide as keys of the colours map filled in the
  // constructor, leaving one name for both.
  int value = 1;
  for (const NamedSlot& s : kChatSlots)
    ini += std::string("FontColor") + s.key + "=0,0," + std::to_string(value++) + "\n";
  return ini;
}

class ChatGraphicsTest : public ::testing::Test {
 protected:
  // The body runs after every member is built, so theme_ reads the ini only once it has been
  // written; the two maps then turn colours and surfaces in the canvas log into the words the
  // tests expect, such as "text default" or "blit tabs".
  ChatGraphicsTest() {
    folder_.Write("plain000.ini", ThemeFile());
    theme_.ReadIni("plain000.ini");
    for (const NamedSlot& s : kChatSlots) canvas_.colours[theme_.GetColor(s.slot)] = s.name;
    canvas_.names[&ui_.Surface(InterfaceGraphics::kScrollParts)] = "scroll";
    canvas_.names[&ui_.Surface(InterfaceGraphics::kChatTabStrip)] = "tabs";
    canvas_.names[&ui_.Surface(InterfaceGraphics::kSmallIcons)] = "icons";
    canvas_.names[&ui_.Surface(InterfaceGraphics::kChatIndicators)] = "labels";
  }

  // The log is cleared first so the returned entries belong to this one pass; texts picks the text
  // pass, otherwise the panel pass is drawn.
  std::vector<std::string> Drawn(bool texts) {
    canvas_.log.clear();
    if (texts)
      graphics_.DrawChatTexts();
    else
      graphics_.DrawChatPanel();
    return canvas_.log;
  }

  test_support::TempFolder folder_;
  // theme_ reads folder_'s path, declared above it; in the same way transfers_ needs config_, ui_
  // needs transfers_, and graphics_, declared last, holds chat_, theme_ and canvas_.
  themes::FileThemes theme_{folder_.Path().string() + "/", 0, 3};
  core::Config config_{core::Config::Mode::Client, "/nonexistent/quarvel-chat-graphics"};
  graphics::GfxTransfers transfers_{config_};
  InterfaceGraphics ui_{transfers_};
  test_support::ChatRig rig_;
  ChatController& chat_ = rig_.Make();
  test_support::RecordingPanelCanvas canvas_;
  // graphics_ reads shown_ through its lambda on every draw, so a test that sets it to null
  // changes what each later draw sees.
  const InterfaceGraphics* shown_ = &ui_;
  ChatGraphics graphics_{chat_, theme_, canvas_, [this] { return shown_; }};
};

// With only the local tab and no lines, the panel pass draws the scroll thumb, the tab strip, four
// tab buttons 44 px apart from 391 to 523 and a last piece at 568; the first button takes the part
// at 307 while the other three share the part at 264, as it belongs to the current tab.
TEST_F(ChatGraphicsTest, AnEmptyTabShowsTheThumbAndTheTabButtonsOnly) {
  EXPECT_EQ(Drawn(false), (std::vector<std::string>{
                              "blit scroll @569,398 0,0,16,15",
                              "blit tabs @122,433 0,0,441,15",
                              "blit tabs @391,433 307,16,350,31",
                              "blit tabs @435,433 264,16,307,31",
                              "blit tabs @479,433 264,16,307,31",
                              "blit tabs @523,433 264,16,307,31",
                              "blit tabs @568,433 440,16,458,31",
                          }));
  // Each tab label sits 15 px right of and 1 px below its button, e.g. 391 + 15 = 406; the current
  // tab's label takes the active colour, the others the tab colour.
  EXPECT_EQ(Drawn(true), (std::vector<std::string>{
                             "begin texts",
                             "font 1 8",
                             "text active @406,434 scr",
                             "text tab @450,434 glb",
                             "text tab @494,434 grp",
                             "text tab @538,434 sys",
                             "end texts",
                         }));
}

TEST_F(ChatGraphicsTest, TwentyLinesShowTheSevenFromTheScrollPosition) {
  for (int i = 0; i < 20; ++i)
    chat_.AddLocalLine(i % 3, i == 19 ? 4 : 0, "ann", "line " + std::to_string(i), false);
  ASSERT_EQ(chat_.GetScroll(), 13);
  std::vector<std::string> icons;
  for (const std::string& line : Drawn(false))
    if (line.starts_with("keyed icons")) icons.push_back(line);
  std::vector<std::string> expectedIcons;
  for (int i = 13; i < 20; ++i)
    expectedIcons.push_back("keyed icons @108," + std::to_string(332 + 14 * (i - 13)) + " 0," +
                            std::to_string(13 * (i % 3)) + ",13," +
                            std::to_string(13 * (i % 3) + 13));
  EXPECT_EQ(icons, expectedIcons);

  std::vector<std::string> lines;
  for (const std::string& line : Drawn(true))
    if (line.find(" line ") != std::string::npos) lines.push_back(line);
  ASSERT_EQ(lines.size(), 7u);
  // Texts start at x 124, 16 px right of the icons, with two blanks between speaker and text.
  EXPECT_EQ(lines.front(), "text default @124,332 ann  line 13");
  EXPECT_EQ(lines.back(), "text global @124,416 ann  line 19");
}

TEST_F(ChatGraphicsTest, ContinuationPiecesAreIndentedAndCarryNoIcon) {
  // 45 characters of 10 px: the second piece starts after "Ann  ".
  chat_.AddLocalLine(2, 0, "ann", std::string(45, 'x'), false);
  // The 45 characters do not fit one piece, so the line splits into exactly two.
  ASSERT_EQ(chat_.Lines(kChatLocal).size(), 2u);
  std::vector<std::string> panel = Drawn(false);
  EXPECT_EQ(std::count_if(panel.begin(), panel.end(),
                          [](const std::string& l) { return l.starts_with("keyed icons"); }),
            1);
  // The second piece lies one 14 px step below the first, 332 + 14 = 346, and 50 px in, 124 + 50 =
  // 174.
  const std::vector<std::string> texts = Drawn(true);
  EXPECT_NE(
      std::find_if(texts.begin(), texts.end(),
                   [](const std::string& l) { return l.starts_with("text default @174,346 x"); }),
      texts.end());
}

// An empty private slot draws neither button nor label, and a tab that got a line while another
// tab was current is drawn marked.
TEST_F(ChatGraphicsTest, PrivateTabsShowOnlyTheirPartnersAndMarkTheFirstPieces) {
  // No first partner: the second slot stays taken after the first is closed.
  chat_.OpenPrivateTab("bob");
  chat_.OpenPrivateTab("cid");
  chat_.ClosePrivateTab(1);
  chat_.SelectLocalTab();
  ASSERT_TRUE(chat_.Partner(1).empty());
  chat_.AddPrivateLine(1, 1, "cid", "hi there", false);
  chat_.AddGroupLine(2, 3, "dan", "later", false);
  ASSERT_TRUE(chat_.Marked(kChatPrivate2));
  ASSERT_TRUE(chat_.Marked(kChatGroup));

  std::vector<std::string> panel = Drawn(false);
  // Nothing is drawn at the first private slot's place, 125,433, nor at its label's place 141,434,
  // since that slot has no partner.
  for (const std::string& line : panel) EXPECT_EQ(line.find("@125,433"), std::string::npos) << line;
  // The second private button at 258,433 takes the 132 px part at 0 in row 16; its label "Cid"
  // sits 15 px in, at 273, in the marked colour, and the group tab's label at 494 is marked as
  // well.
  EXPECT_NE(std::find(panel.begin(), panel.end(), "blit tabs @258,433 0,16,132,31"), panel.end());
  std::vector<std::string> texts = Drawn(true);
  for (const std::string& line : texts) EXPECT_EQ(line.find("@141,434"), std::string::npos) << line;
  EXPECT_NE(std::find(texts.begin(), texts.end(), "text marked @273,434 Cid"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "text marked @494,434 grp"), texts.end());

  // The current private tab: its own button and the active colour, though marked.
  chat_.MouseDown(300, 440, false);
  ASSERT_EQ(chat_.CurrentTab(), kChatPrivate2);
  chat_.AddPrivateLine(1, 1, "cid", "again", false);
  panel = Drawn(false);
  // As the current tab, its button switches to the part at 132, and its first line, code 1, is
  // drawn in the private colour with icon row 13.
  EXPECT_NE(std::find(panel.begin(), panel.end(), "blit tabs @258,433 132,16,264,31"), panel.end());
  EXPECT_NE(std::find(panel.begin(), panel.end(), "keyed icons @108,332 0,13,13,26"), panel.end());
  texts = Drawn(true);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "text active @273,434 Cid"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "text private @124,332 cid  hi there"),
            texts.end());
}

// Codes 0 to 5 take the six line colours in kChatSlots order; code 6 has none of its own and is
// drawn in the default colour. Each line's text is its expected colour name, so one list serves
// for both.
TEST_F(ChatGraphicsTest, LinesTakeTheThemeColourOfTheirCode) {
  chat_.SelectSystemTab();
  const char* const kNames[] = {"default", "private", "system", "warning",
                                "global",  "admin",   "default"};
  for (std::int32_t code = 0; code < 7; ++code) chat_.AddSystemLine(0, code, kNames[code], false);
  std::vector<std::string> expected;
  for (int k = 0; k < 7; ++k)
    expected.push_back(std::string("text ") + kNames[k] + " @124," + std::to_string(332 + 14 * k) +
                       " " + kNames[k]);
  std::vector<std::string> lines;
  for (const std::string& line : Drawn(true))
    if (line.find("@124,") != std::string::npos) lines.push_back(line);
  EXPECT_EQ(lines, expected);
}

// At 575,340 the pointer is over the up arrow at 569,332, at 575,420 over the down arrow at
// 569,414; each arrow is drawn from one of two rows of the scroll picture, the lit one being rows
// 60-75 for up and 30-45 for down.
TEST_F(ChatGraphicsTest, ArrowsLightUnderThePointer) {
  chat_.MouseMove(575, 340);
  canvas_.log.clear();
  graphics_.DrawChatButtons();
  EXPECT_EQ(canvas_.log, (std::vector<std::string>{"blit scroll @569,332 0,60,16,75",
                                                   "blit scroll @569,414 0,15,16,30"}));
  chat_.MouseMove(575, 420);
  canvas_.log.clear();
  graphics_.DrawChatButtons();
  EXPECT_EQ(canvas_.log, (std::vector<std::string>{"blit scroll @569,332 0,45,16,60",
                                                   "blit scroll @569,414 0,30,16,45"}));
}

// With no interface pictures, each of the four draw methods returns without a single canvas call,
// even with a line to show.
TEST_F(ChatGraphicsTest, NothingIsDrawnWithoutTheInterfacePictures) {
  chat_.AddLocalLine(0, 0, "ann", "hello", false);
  shown_ = nullptr;
  EXPECT_TRUE(Drawn(false).empty());
  EXPECT_TRUE(Drawn(true).empty());
  graphics_.DrawChatButtons();
  graphics_.DrawEditLine(1, false);
  EXPECT_TRUE(canvas_.log.empty());
}

TEST_F(ChatGraphicsTest, TextsAreSkippedWhenTextCannotBeDrawn) {
  chat_.AddLocalLine(0, 0, "ann", "hello", false);
  // The canvas refuses to start a text pass, so the text pass leaves the log empty.
  canvas_.textsBegin = false;
  EXPECT_TRUE(Drawn(true).empty());
}

// The chat-line label: chosen from the line, drawn on a change.
class ChatLineLabelTest : public ChatGraphicsTest {
 protected:
  // Each service lambda reads a fixture field, so a test can change privilege, guild tag, map,
  // restriction or the limiter between calls to Label.
  ChatLineLabelTest() {
    edits_.Add(kEditChatLine, kGroupPanel, 98, 309, 491, 18);
    services_.edits = &edits_;
    services_.interfaceController = &interface_;
    services_.privilegeLevel = [this] { return privilege_; };
    services_.hasGuildTag = [this] { return guildTag_; };
    services_.mapId = [this] { return map_; };
    services_.restrictedMap = [this] { return restricted_; };
    services_.allowSlowAction = [this] { return slowAllowed_; };
    // Texts come back as "text n", so a status message can be checked by its number.
    services_.text = [](std::int32_t n) { return "text " + std::to_string(n); };
  }

  // The label drawn for a line, or -1 when none was drawn.
  int Label(const std::string& line) {
    edits_.SetText(kEditChatLine, line);
    // A fresh indicator chooses from the current line on each call; only graphics_ keeps the last
    // label drawn between calls.
    ChatLineIndicator indicator(services_);
    canvas_.log.clear();
    graphics_.DrawEditLine(indicator.Choose(), indicator.Locked());
    if (canvas_.log.empty()) return -1;
    EXPECT_EQ(canvas_.log.size(), 1u);
    const std::string& blit = canvas_.log.front();
    EXPECT_TRUE(blit.starts_with("blit labels @16,309 0,")) << blit;
    // The last number of the blit's source is the bottom of a 21 px row, so label n ends at 21 *
    // (n + 1): a bottom of 63 gives 63 / 21 - 1 = 2.
    return std::stoi(blit.substr(blit.rfind(',') + 1)) / 21 - 1;
  }

  Edits edits_{0};
  InterfaceController interface_{
      {[](std::int32_t n) { return "text " + std::to_string(n); }, nullptr, [] {}}};
  ChatLineIndicatorServices services_;
  std::int32_t privilege_ = 0;
  bool guildTag_ = false;
  // With restricted_ at -1 no map is restricted until a test sets it to map_'s 5.
  std::int32_t map_ = 5;
  std::int32_t restricted_ = -1;
  bool slowAllowed_ = true;
};

TEST_F(ChatLineLabelTest, TheFirstCharacterChoosesTheLabel) {
  struct Case {
    const char* line;
    std::int32_t privilege;
    bool guildTag;
    int label;
  };
  // Some signs need a privilege or the guild tag and fall back to the plain label 1 without it:
  // "$" and "@" need level 2, "+" level 1, "&" the tag. "~" gives label 3, the same as "@" at
  // level 2, and "#" has no label of its own.
  const Case cases[] = {
      {"", 0, false, 0},    {"hello", 0, false, 1}, {"!bob hi", 0, false, 2}, {"\"hi", 0, false, 4},
      {"'hi", 0, false, 4}, {"$abc", 2, false, 8},  {"$abc", 1, false, 1},    {"@hi", 2, false, 3},
      {"@hi", 1, false, 1}, {"+hi", 1, false, 5},   {"+hi", 0, false, 1},     {"&hi", 0, true, 7},
      {"&hi", 0, false, 1}, {"~hi", 0, false, 3},   {"#item", 0, false, 1},
  };
  for (const Case& c : cases) {
    privilege_ = c.privilege;
    guildTag_ = c.guildTag;
    // Another label first, so that each case is a change.
    Label(c.label == 0 ? "x" : "");
    EXPECT_EQ(Label(c.line), c.label) << c.line << " at level " << c.privilege;
    // Choosing the label leaves the line's text as typed.
    EXPECT_EQ(edits_.GetText(kEditChatLine), c.line);
  }
}

// "he" keeps label 1, so nothing is drawn; ForgetIndicator drops the remembered label, so the
// unchanged line is drawn again.
TEST_F(ChatLineLabelTest, TheLabelIsDrawnOnlyWhenItChanges) {
  EXPECT_EQ(Label("h"), 1);
  EXPECT_EQ(Label("he"), -1);
  EXPECT_EQ(Label("!he"), 2);
  EXPECT_EQ(Label("!he"), -1);
  // Entering the game again after leaving it: the same line's label is drawn
  // onto the fresh panel.
  graphics_.ForgetIndicator();
  EXPECT_EQ(Label("!he"), 2);
}

// With restricted_ equal to map_ (5) the global sign is refused: the line is emptied, label 0 is
// drawn and the status text ends with message 278. Map 9 passes that check, but the limiter then
// refuses in the same way.
TEST_F(ChatLineLabelTest, TheGlobalChannelIsRefusedOnTheRestrictedMapAndByTheLimiter) {
  restricted_ = 5;
  EXPECT_EQ(Label("~hi"), 0);
  EXPECT_EQ(edits_.GetText(kEditChatLine), "");
  EXPECT_TRUE(interface_.StatusText().ends_with("text 278")) << interface_.StatusText();

  restricted_ = 9;
  slowAllowed_ = false;
  // Switching to label 1 first makes the second refusal's 0 a change; otherwise Label would return
  // -1.
  Label("x");
  EXPECT_EQ(Label("~hi"), 0);
  EXPECT_EQ(edits_.GetText(kEditChatLine), "");
}

// While the chat lock lasts, label 6 is drawn on each call rather than only on a change; once Tick
// ends the lock, the line's own label 1 comes back.
TEST_F(ChatLineLabelTest, ALockedLineShowsTheLockOnEveryCallAndItsOwnLabelAfter) {
  EXPECT_EQ(Label("hi"), 1);
  edits_.LockChatInput();
  EXPECT_EQ(Label("hi"), 6);
  EXPECT_EQ(Label("hi"), 6);
  while (edits_.ChatLockActive()) edits_.Tick();
  EXPECT_EQ(Label("hi"), 1);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// The chat page drawn onto the screen from the sample interface pictures,
// with its texts in the pinned fonts: lines in every colour code, a marked
// private tab, a lit arrow and the global channel's label.
class ChatGoldenTest : public MenuHarness {
 protected:
  // An ASSERT in SetUp stops the test before any drawing when the pinned font files are absent.
  void SetUp() override {
    ASSERT_TRUE(PinFonts().Available()) << "the pinned font files are missing";
  }
};

TEST_F(ChatGoldenTest, TheChatPageInEveryColour) {
  gfx_.CreateGameGraphics();
  gfx_.LoadGameGraphics();
  gfx_.LoadPanel128();
  // Widths come from fonts_, so the long line breaks where the real font makes it break.
  FontsChatMeasurer measurer(fonts_);
  ChatServices services;
  services.measurer = &measurer;
  ChatController chat(services);
  // A long line first, across the page's top.
  chat.AddLocalLine(1, 0, "tobias",
                    "a longer message that runs past the width of the chat page and goes on "
                    "to a second piece below its speaker",
                    false);
  const char* const kKinds[] = {"said", "whispered", "noted", "warned", "called out", "announced"};
  for (std::int32_t code = 0; code < 6; ++code)
    chat.AddLocalLine(code, code, "mira",
                      std::string(kKinds[code]) + " in colour " + std::to_string(code), false);
  chat.OpenPrivateTab("bob");
  chat.AddPrivateLine(0, 1, "bob", "psst", false);
  chat.AddGroupLine(5, 0, "ann", "group news", false);
  // Puts the pointer on the down arrow, so that arrow is drawn lit.
  chat.MouseMove(575, 420);

  OffscreenPanelCanvas canvas(screen_, fonts_);
  ChatGraphics graphics(chat, theme_, canvas, [this] { return gfx_.Interface(); });
  // The screen is cleared and the panel picture laid at 102,330 first; the chat passes then draw
  // over it in order: panel, texts, arrows, channel label.
  screen_.Clear(0x203040);
  const graphics::InterfaceGraphics& ui = *gfx_.Interface();
  screen_.BltFast(102, 330, ui.Surface(graphics::InterfaceGraphics::kPanel),
                  graphics::InterfaceGraphics::kPanelRect, platform::BltKey::None);
  graphics.DrawChatPanel();
  graphics.DrawChatTexts();
  graphics.DrawChatButtons();
  graphics.DrawEditLine(ChatLineIndicator::kChannel, false);
  EXPECT_TRUE(test_support::WordsLeftClear(screen_, ui.Surface(graphics::InterfaceGraphics::kPanel),
                                           graphics::InterfaceGraphics::kPanelRect, {102, 330}, 2,
                                           graphics::GfxController::kChatPanel));
  // Compares the finished screen with the stored picture named "chat_page".
  EXPECT_TRUE(Goldens::Matches("chat_page", screen_));
}

}  // namespace
}  // namespace ui
