// The skill master's window: the offers it lists, the learn check's three
// outcomes, its pages and the back button, scrolling, the window drag and
// the requests its confirmed popups send; the window's row in the click
// chain.

#include "windows/learn_controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "protocol/number_code.h"
#include "support/graphics_stack.h"
#include "support/recording_frame_canvas.h"
#include "support/request_recorder.h"
#include "support/temp_folder.h"
#include "themes/file_themes.h"
#include "ui/chat_text_measurer.h"
#include "windows/learn_graphics.h"
#include "windows/learn_window.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace windows {
namespace {

using world::fixtures::LoadedFrom;
using world::fixtures::Named;
using world::fixtures::OnePiece;

// The window's home corner; every press below is an offset from it, which holds as long as the
// test has not dragged the window.
constexpr platform::Point kAt = LearnController::kHome;

// Four pixels a character.
class FixedMeasurer final : public ui::ChatTextMeasurer {
 public:
  // Always ready, so measuring never fails; widths are 4 per character, so "bolt" measures 16.
  bool BeginText() override { return true; }
  int TextWidth(std::string_view text) override { return 4 * static_cast<int>(text.size()); }
  void EndText() override {}
};

// A learner whose answers come straight from its public fields, so each test sets the class,
// level, stats, gold and the one known skill and spell directly.
class FakeLearner final : public LearnerService {
 public:
  std::int32_t ClassId() const override { return classId; }
  std::int32_t Level() const override { return level; }
  // Statistics are numbered 1 to 6: k 3 reads stats[2], the entry the learn check compares with
  // requiredStats[2].
  std::int32_t Statistic(std::int32_t k) const override {
    return stats[static_cast<std::size_t>(k - 1)];
  }
  std::int32_t Gold() const override { return gold; }
  bool KnowsSkill(std::int32_t id) const override { return id == knownSkill; }
  bool KnowsSpell(std::int32_t id) const override { return id == knownSpell; }

  std::int32_t classId = 2;
  std::int32_t level = 10;
  std::array<std::int32_t, 6> stats{5, 5, 5, 5, 5, 5};
  std::int32_t gold = 100;
  // -1 matches no skill or spell id, so by default nothing is known.
  std::int32_t knownSkill = -1;
  std::int32_t knownSpell = -1;
};

// Eight skills whose ids follow list order from 1, as the requirements page shows: 1 is heal, 2
// bolt, 3 shield, 4 haste.
world::SkillValues Skills() {
  std::vector<world::SkillValue> skills;
  for (const char* name : {"heal", "bolt", "shield", "haste", "mend", "blink", "ward", "smite"})
    skills.push_back(Named<world::SkillValue>(name));
  return LoadedFrom<world::SkillValues>({OnePiece(skills, static_cast<int>(skills.size()))});
}

// Class 1 is Novice, 2 is Mage derived from 1, 3 is Priest; the learner's class 2 therefore passes
// a requirement of class 1.
world::ClassValues Classes() {
  std::vector<world::ClassValue> classes{Named<world::ClassValue>("Novice"),
                                         Named<world::ClassValue>("Mage"),
                                         Named<world::ClassValue>("Priest")};
  classes[1].parent = 1;
  return LoadedFrom<world::ClassValues>({OnePiece(classes, static_cast<int>(classes.size()))});
}

// Only item 1, whose name the requirement lines show after the price.
world::ItemValues Items() {
  return LoadedFrom<world::ItemValues>({OnePiece(std::vector{Named<world::ItemValue>("Gold")}, 1)});
}

// Needs level 5 and 50 gold, both met by the default learner's level 10 and 100 gold.
LearnItem Offer(std::int32_t id) {
  LearnItem offer;
  offer.skillId = id;
  offer.requiredLevel = 5;
  offer.price = 50;
  return offer;
}

class LearnControllerTest : public ::testing::Test {
 protected:
  // The text callback returns "L<n>" and the paired one returns "T<n>" or "M<n>" for its first and
  // second half, so each logged line shows which text it used. The popup and status callbacks
  // write to log_ instead of opening anything.
  LearnServices Services() {
    LearnServices s;
    s.skills = &skills_;
    s.classes = &classes_;
    s.items = &items_;
    s.learner = &learner_;
    s.requests = &recorder_.requests;
    s.measurer = &measurer_;
    s.text = [](std::int32_t n) { return "L" + std::to_string(n); };
    s.pairedText = [](std::int32_t n, bool second) {
      return (second ? "M" : "T") + std::to_string(n);
    };
    s.statusMessage = [this](std::int32_t kind, const std::string& text) {
      log_.push_back("status " + std::to_string(kind) + " " + text);
    };
    s.showMessage = [this](std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                           const std::string& text) {
      log_.push_back("box " + std::to_string(buttons) + " " + std::to_string(purpose) + " " +
                     caption + " | " + text);
    };
    s.openInputBox = [this](std::int32_t purpose, const std::string& caption,
                            std::int32_t filter, std::int32_t maxLength) {
      log_.push_back("input " + std::to_string(purpose) + " " + caption + " " +
                     std::to_string(filter) + " " + std::to_string(maxLength));
    };
    s.takeGraphics = [this] { log_.push_back("take graphics"); };
    s.releaseGraphics = [this] { log_.push_back("release graphics"); };
    return s;
  }
  // Opens for npc 42 and adds each offer under 1, the first argument the listing accepts in these
  // tests.
  void OpenWith(std::initializer_list<std::int32_t> ids) {
    learn_.Open("Master", 42);
    for (std::int32_t id : ids) learn_.AddOffer(1, Offer(id));
  }
  // A press on the row of the page, left of the link.
  void PressRow(int row, int dx = 30, int dy = 10) {
    // Rows are 37 pixels apart from kRowTop; dx 30 and dy 10 land left of the link in the row's
    // upper half, so row 1 is pressed at kRowTop + 47.
    learn_.MouseDown(kAt.x + dx, kAt.y + LearnController::kRowTop + 37 * row + dy, false);
    learn_.MouseUp();
  }
  std::vector<std::int32_t> Listed() const {
    std::vector<std::int32_t> ids;
    for (const LearnItem& offer : learn_.Offers()) ids.push_back(offer.skillId);
    return ids;
  }
  // Two numbers in the widths given, the same encoding the requests carry: npc 42 in width 4 and a
  // skill in width 2.
  static std::string Fields(std::uint32_t a, int wa, std::uint32_t b, int wb) {
    return protocol::NumberCode::EncodeNumber(a, wa) + protocol::NumberCode::EncodeNumber(b, wb);
  }

  world::SkillValues skills_ = Skills();
  world::ClassValues classes_ = Classes();
  world::ItemValues items_ = Items();
  FakeLearner learner_;
  FixedMeasurer measurer_;
  test_support::RequestRecorder recorder_;
  std::vector<std::string> log_;
  // Declared last, so every member it gets a pointer to or logs into is constructed before it.
  LearnController learn_{Services()};
};

// Skill 1 added twice is listed once. Skill 2, a known spell, and skill 3, a known skill, are
// skipped, and skill 4, added under 2, never lists. Removing 1 leaves only 5.
TEST_F(LearnControllerTest, OffersAreListedOnceAndOnlyWhenUnknown) {
  learner_.knownSpell = 2;
  learner_.knownSkill = 3;
  learn_.Open("Master", 42);
  learn_.AddOffer(1, Offer(1));
  learn_.AddOffer(1, Offer(1));
  learn_.AddOffer(1, Offer(2));
  learn_.AddOffer(1, Offer(3));
  learn_.AddOffer(2, Offer(4));
  learn_.AddOffer(1, Offer(5));
  EXPECT_EQ(Listed(), (std::vector<std::int32_t>{1, 5}));
  learn_.RemoveOffer(1);
  EXPECT_EQ(Listed(), (std::vector<std::int32_t>{5}));
}

TEST_F(LearnControllerTest, OpeningTakesTheGraphicsAndClosingReleasesThem) {
  OpenWith({1});
  EXPECT_TRUE(learn_.IsOpen());
  learn_.Close();
  EXPECT_FALSE(learn_.IsOpen());
  EXPECT_EQ(learn_.NpcId(), -1);
  EXPECT_EQ(log_, (std::vector<std::string>{"take graphics", "release graphics"}));
}

// A wrong class gives T136 with the required class's name, whatever else fails. Otherwise any
// failed stat, skill or gold check gives the T130 refusal, and passing gives the yes/no ask with
// purpose 22 and the skill name. Every stat is 5, so a requirement of 5 passes and 6 fails; 49
// gold is below the 50 price.
TEST_F(LearnControllerTest, TheLearnCheckHasThreeOutcomes) {
  struct Case {
    const char* name;
    std::int16_t requiredClass;
    std::int16_t requiredSkill;
    std::int16_t requiredStat;  // of statistic 3
    std::int32_t gold;
    std::string box;
  };
  const Case cases[] = {
      {"class 0 passes every class", 0, 0, 0, 100, "box 3 22 T131 | M131 bolt?"},
      {"a derived class passes", 1, 0, 0, 100, "box 3 22 T131 | M131 bolt?"},
      {"a statistic equal to its requirement passes", 0, 0, 5, 100,
       "box 3 22 T131 | M131 bolt?"},
      {"a statistic above it fails", 0, 0, 6, 100, "box 1 0 T130 | M130"},
      {"a missing required skill", 0, 7, 0, 100, "box 1 0 T130 | M130"},
      {"too little gold", 0, 0, 0, 49, "box 1 0 T130 | M130"},
      {"a wrong class whatever else", 3, 7, 9, 0, "box 1 0 T136 | M136 Priest."},
  };
  for (const Case& c : cases) {
    learner_.gold = c.gold;
    LearnItem offer = Offer(2);
    offer.requiredClass = c.requiredClass;
    offer.requiredSkills[1] = c.requiredSkill;
    offer.requiredStats[2] = c.requiredStat;
    learn_.Open("Master", 42);
    learn_.AddOffer(1, offer);
    PressRow(0);  // to the offer list
    log_.clear();
    // The press on the offer itself; the chosen skill is set even when the check refuses.
    PressRow(0);
    ASSERT_FALSE(log_.empty()) << c.name;
    EXPECT_EQ(log_.front(), c.box) << c.name;
    EXPECT_EQ(learn_.ChosenSkill(), 2) << c.name;
  }
}

// Learning is confirmed for npc 42 and skill 2, and reset for the npc alone. Forgetting matches
// the name regardless of case, so "HASTE" finds haste, id 4, the known spell. A name that is no
// known spell, or no skill at all, sends nothing, returns false and shows the T128 notice.
TEST_F(LearnControllerTest, ConfirmingSendsTheLearnTheResetAndTheForget) {
  learner_.knownSpell = 4;
  OpenWith({2});
  PressRow(0);
  PressRow(0);
  learn_.ConfirmLearn();
  learn_.ConfirmReset();
  EXPECT_TRUE(learn_.ConfirmForget("HASTE"));
  log_.clear();
  EXPECT_FALSE(learn_.ConfirmForget("bolt"));
  EXPECT_FALSE(learn_.ConfirmForget("nothing"));
  EXPECT_EQ(recorder_.sink.Lines(),
            (std::vector<std::string>{"16/9 " + Fields(42, 4, 2, 2),
                                      "16/25 " + protocol::NumberCode::EncodeNumber(42, 4),
                                      "16/4 " + Fields(42, 4, 4, 2)}));
  EXPECT_EQ(log_, (std::vector<std::string>{"box 1 0 T128 | M128", "box 1 0 T128 | M128"}));
}

// Row 0 stays on the menu with the T126 notice. Row 1 asks for text with purpose 9, filter 3 and
// at most 32 characters, and row 2 opens the information page.
TEST_F(LearnControllerTest, TheMenuRows) {
  learn_.Open("Master", 42);
  PressRow(0);
  EXPECT_EQ(learn_.GetMode(), LearnController::kMenu);
  EXPECT_EQ(log_.back(), "box 1 0 T126 | M126");
  PressRow(1);
  EXPECT_EQ(log_.back(), "input 9 M127 3 32");
  PressRow(2);
  EXPECT_EQ(learn_.GetMode(), LearnController::kInformation);
  // Five texts, each with a blank line after it.
  EXPECT_EQ(learn_.Lines(), (std::vector<std::string>{"L348", "", "L349", "", "L350", "",
                                                      "L351", "", "L352", ""}));
}

// A press on menu row 0 leaves the window in place, while one a row lower drags it by the mouse's
// movement, 50 right and 5 down; far moves stop the corner at 346, 19.
TEST_F(LearnControllerTest, MenuRowZeroNeverDragsTheWindow) {
  learn_.Open("Master", 42);
  learn_.MouseDown(kAt.x + 30, kAt.y + 60, false);
  learn_.MouseMove(kAt.x + 80, kAt.y + 65);
  EXPECT_EQ(learn_.Corner(), kAt);
  learn_.MouseUp();
  // Any other press on the window drags it, a row's too.
  learn_.MouseDown(kAt.x + 30, kAt.y + 60 + 37, false);
  learn_.MouseMove(kAt.x + 80, kAt.y + 65 + 37);
  EXPECT_EQ(learn_.Corner(), (platform::Point{kAt.x + 50, kAt.y + 5}));
  learn_.MouseMove(1000, 1000);
  EXPECT_EQ(learn_.Corner(), (platform::Point{346, 19}));
}

TEST_F(LearnControllerTest, TheMarkedLineAsksForTheReset) {
  learn_.Open("Master", 42);
  PressRow(2);
  // No text began with "*": line 0 is the marked line.
  log_.clear();
  // A press on the marked line opens the reset ask with purpose 23 at once, before the mouse is
  // released.
  learn_.MouseDown(kAt.x + 30, kAt.y + 50, false);
  EXPECT_EQ(log_, (std::vector<std::string>{"box 3 23 T132 | M132"}));
  // A line added with a leading "*" becomes the marked line, here index 1.
  learn_.ClearText();
  learn_.AddLine("first", false);
  learn_.AddLine("*reset all", false);
  EXPECT_EQ(learn_.MarkedLine(), 1);
}

// Offer 2 needs skills 1 and 3 and stats 1, 3 and 6.
TEST_F(LearnControllerTest, TheRequirementsPage) {
  LearnItem offer = Offer(2);
  offer.requiredSkills = {1, 0, 3, 0};
  offer.requiredStats = {10, 0, 30, 0, 0, 60};
  learn_.Open("Master", 42);
  learn_.AddOffer(1, offer);
  PressRow(0);
  // The link in the lower half of the row.
  PressRow(0, 100, 25);
  EXPECT_EQ(learn_.GetMode(), LearnController::kRequirements);
  // First comes the title with [All] for class 0. Then one line per required skill, one per
  // nonzero stat with its number and two spaces, then the level and price lines, each group
  // followed by a blank.
  EXPECT_EQ(learn_.Lines(),
            (std::vector<std::string>{"Bolt [All]", "", "L299: heal", "L299: shield", "",
                                      "10  L341", "30  L342", "60  L346", "", "5 L340",
                                      "50 Gold"}));
}

// Hovering row 0 of the list sends one status line with the name, level, nonzero stats, price and
// class.
TEST_F(LearnControllerTest, TheHoveredOfferDescribesItselfOnTheStatusLine) {
  LearnItem offer = Offer(2);
  offer.requiredStats = {10, 0, 30, 0, 0, 0};
  learn_.Open("Master", 42);
  learn_.AddOffer(1, offer);
  PressRow(0);
  log_.clear();
  learn_.MouseMove(kAt.x + 100, kAt.y + 60);
  // Class 0 names the table's first class here, not "All".
  EXPECT_EQ(log_, (std::vector<std::string>{"status 4 Bolt 5 LVL, 10 STR, 30 INT, 50 Gold, Novice"}));
  EXPECT_EQ(learn_.HoverRow(), 0);
}

// Scroll presses on the menu leave the top at 0. With seven offers the list stops at top 2 after
// four presses, so five rows show at once, and the thumb then sits at offset 152.
TEST_F(LearnControllerTest, SevenOffersScrollTwiceAndTheMenuNotAtAll) {
  OpenWith({1, 2, 3, 4, 5, 6, 7});
  const platform::Point down{kAt.x + 260, kAt.y + 235};
  learn_.MouseDown(down.x, down.y, false);
  learn_.MouseUp();
  EXPECT_EQ(learn_.GetScrollTop(), 0);
  PressRow(0);
  for (int i = 0; i < 4; ++i) {
    learn_.MouseDown(down.x, down.y, false);
    learn_.MouseUp();
  }
  EXPECT_EQ(learn_.GetScrollTop(), 2);
  EXPECT_EQ(learn_.GetThumbOffset(), 152);
}

// Back from the requirements page returns to the list at top 0, though it was scrolled to 2. Back
// from the list returns to the menu, again at top 0, where the close button is the menu's and
// there is no back button. Back from the information page clears its lines.
TEST_F(LearnControllerTest, TheBackButtonsPages) {
  OpenWith({1, 2, 3, 4, 5, 6, 7});
  PressRow(0);
  learn_.ScrollDown();
  learn_.ScrollDown();
  // The requirements page starts from its first line; back shows the list
  // from there too.
  PressRow(0, 100, 25);
  ASSERT_EQ(learn_.GetMode(), LearnController::kRequirements);
  learn_.Back();
  EXPECT_EQ(learn_.GetMode(), LearnController::kOffers);
  EXPECT_EQ(learn_.GetScrollTop(), 0);
  learn_.ScrollDown();
  learn_.Back();
  EXPECT_EQ(learn_.GetMode(), LearnController::kMenu);
  EXPECT_EQ(learn_.GetScrollTop(), 0);
  EXPECT_EQ(learn_.CloseButton(), LearnController::kMenuCloseButton);
  EXPECT_FALSE(learn_.BackButton());
  PressRow(2);
  learn_.Back();
  EXPECT_EQ(learn_.GetMode(), LearnController::kMenu);
  EXPECT_TRUE(learn_.Lines().empty());
}

// The window in the click chain, which tests the close zone the window
// reports after its press.
class LearnWindowTest : public LearnControllerTest {
 protected:
  // Reaches each page by the presses a user makes from the menu; the assertion stops the row if a
  // press did not land.
  void Reach(LearnController::Mode mode) {
    OpenWith({1});
    if (mode == LearnController::kOffers || mode == LearnController::kRequirements) PressRow(0);
    if (mode == LearnController::kRequirements) PressRow(0, 100, 25);
    if (mode == LearnController::kInformation) PressRow(2);
    ASSERT_EQ(learn_.GetMode(), mode);
  }
  // The click chain's press: true when it closes the window.
  bool Press(int dx, int dy) {
    const platform::Point at{kAt.x + dx, kAt.y + dy};
    window_.MouseDown(at.x, at.y, false);
    window_.MouseUp();
    const std::optional<platform::Rect> zone = window_.CloseZone();
    const platform::Point corner = window_.Corner();
    // The zone is relative to the window's corner and includes its edges.
    return zone && zone->ContainsInclusive({at.x - corner.x, at.y - corner.y});
  }

  // Built in declaration order: the graphics need the folder's stack, the canvas and the theme,
  // and the window needs the graphics; learn_ comes from the base class and exists before all of
  // them.
  test_support::TempFolder folder_;
  test_support::GraphicsStack stack_{folder_.Path()};
  test_support::RecordingCanvas canvas_;
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  LearnGraphics graphics_{learn_, stack_.gfx, canvas_, theme_, {}};
  LearnWindow window_{learn_, graphics_};
};

TEST_F(LearnWindowTest, APressClosesOnTheCloseButtonOfThePageItCameOnOnly) {
  using L = LearnController;
  struct Case {
    const char* what;
    L::Mode from;
    int dx;
    L::Mode to;
    bool closes;
  };
  // The menu's close button (x 92..182) overlaps the back button (48..138);
  // the other pages' close button lies at 144..234.
  for (const Case& c :
       {Case{"back from the list over the menu's close", L::kOffers, 100, L::kMenu, false},
        Case{"back from the information page", L::kInformation, 100, L::kMenu, false},
        Case{"back from the requirements page", L::kRequirements, 100, L::kOffers, false},
        Case{"back left of the menu's close", L::kOffers, 60, L::kMenu, false},
        Case{"close on the list", L::kOffers, 200, L::kOffers, true},
        Case{"close on the menu", L::kMenu, 100, L::kMenu, true},
        Case{"no back button on the menu", L::kMenu, 60, L::kMenu, false}}) {
    SCOPED_TRACE(c.what);
    Reach(c.from);
    // y 260 is the bottom button row. After a back press the zone still belongs to the page the
    // press came on, so x 100 closes on the menu but not when the same press came from the list.
    EXPECT_EQ(Press(c.dx, 260), c.closes);
    EXPECT_EQ(learn_.GetMode(), c.to);
  }
}

}  // namespace
}  // namespace windows
