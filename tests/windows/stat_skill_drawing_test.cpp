// The stats window and the skill master drawn in their rows of the game
// windows over the sample graphics with the fonts pinned: golden pictures of
// the stats window, the skill master's menu, its offer list with a hovered
// offer's tooltip and an offer's requirements page. support/goldens.h tells
// how to renew them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/gfx_controller.h"
#include "graphics/module_cache_loader.h"
#include "sampledata/table_writer.h"
#include "support/fake_clock.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "themes/file_themes.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_windows.h"
#include "windows/learn_controller.h"
#include "windows/learn_graphics.h"
#include "windows/learn_window.h"
#include "windows/shared_graphics.h"
#include "windows/stat_controller.h"
#include "windows/stat_graphics.h"
#include "windows/stat_window.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace windows {
namespace {

// The golden file shared by all four pictures in this suite.
constexpr char kSums[] = "tests/windows/golden/skill_goldens.txt";

// Entry time is 0, so clock_.steadyMs is the time spent in the game. The 600 minutes before entry
// add to it for the overall rate.
class Figures final : public StatFiguresService {
 public:
  std::int32_t Experience() const override { return 12345; }
  std::int32_t BandSpan() const override { return 2000; }
  std::int32_t ExperienceToNext() const override { return 655; }
  std::int32_t GainSinceEntering() const override { return 900; }
  std::int32_t LargestGain() const override { return 120; }
  std::int32_t LastGain() const override { return 35; }
  std::int64_t EntryTime() const override { return 0; }
  std::int32_t MinutesBeforeEntry() const override { return 600; }
};

// The learner is class 1 at level 3. Every statistic is 4 and the gold is 120. No skill is known,
// and only spells with ids up to 2 are known.
class Learner final : public LearnerService {
 public:
  std::int32_t ClassId() const override { return 1; }
  std::int32_t Level() const override { return 3; }
  std::int32_t Statistic(std::int32_t) const override { return 4; }
  std::int32_t Gold() const override { return 120; }
  bool KnowsSkill(std::int32_t) const override { return false; }
  bool KnowsSpell(std::int32_t id) const override { return id <= 2; }
};

// Words looked up by number come back as "Text N". For example, Text(5) is "Text 5".
std::string Text(std::int32_t n) { return "Text " + std::to_string(n); }

class StatSkillDrawingTest : public test_support::SampleDataSuite {
 protected:
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // sources_ gets the skills and the measurer before any tooltip is drawn. Both windows are
  // attached to their rows. The learn window is added as a user of the shared shop graphics.
  StatSkillDrawingTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    sources_.skills = &skills_;
    sources_.measurer = &measurer_;
    windows_.Attach(ui::GameWindows::kStat, &statWindow_);
    windows_.Attach(ui::GameWindows::kLearn, &learnWindow_);
    shop_.AddUser(learnWindow_);
  }
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // The stat controller's hooks load and free the background of statGraphics_. This is what makes
  // Loaded() turn true on Open and false on Close in TheStatsWindow.
  StatServices StatDrawing() {
    StatServices s;
    s.figures = &figures_;
    s.clock = &clock_;
    s.loadGraphics = [this] { statGraphics_.LoadBackground(); };
    s.freeGraphics = [this] { statGraphics_.FreeBackground(); };
    return s;
  }
  // Taking and releasing go through shop_. A release names learnWindow_ as the user giving the
  // shop graphics back.
  LearnServices Learning() {
    LearnServices s;
    s.skills = &skills_;
    s.classes = &classes_;
    s.items = &items_;
    s.learner = &learner_;
    s.measurer = &measurer_;
    s.tooltipSources = &sources_;
    s.text = Text;
    s.takeGraphics = [this] { shop_.Take(); };
    s.releaseGraphics = [this] { shop_.Release(learnWindow_); };
    return s;
  }
  // The six offers get skill ids 1 to 6 and the classes listed, with id already raised by one when
  // price and stats are read. For example, skill 1 costs 80 and needs 2 in its third statistic,
  // and skill 6 costs 280. Skills 4 to 6 also need skill 1 in their first slot.
  void OpenMaster() {
    learn_.Open("Tutor Mabe's lessons", 12);
    std::int16_t id = 1;
    for (const std::int16_t cls : {0, 0, 2, 0, 3, 1}) {
      LearnItem offer;
      offer.skillId = id++;
      offer.requiredLevel = 2;
      offer.requiredClass = cls;
      offer.price = 40 * id;
      offer.requiredSkills = {static_cast<std::int16_t>(id > 4 ? 1 : 0), 0, 0, 0};
      offer.requiredStats = {3, 0, static_cast<std::int16_t>(id), 0, 0, 1};
      learn_.AddOffer(1, offer);
    }
  }
  // Drawn twice: the first draw asks for the icons, which load between.
  const platform::Surface& Draw() {
    // Between the two draws, the pending icons get 20 chances to load, so the second draw shows
    // them.
    for (int pass = 0; pass < 2; ++pass) {
      screen_.Clear(0x304050);
      windows_.Draw();
      for (int n = 0; n < 20; ++n) gfx_.Icons().LoadPending();
    }
    return screen_;
  }
  // A press on a row of the skill master's page and its release.
  void Press(int dx, int dy) {
    const platform::Point at = learn_.Corner();
    learnWindow_.MouseDown(at.x + dx, at.y + dy, false);
    learnWindow_.MouseUp();
  }

  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  graphics::ModuleCacheLoader loader_{stack_.modules, stack_.transfers};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  ui::GameWindows windows_{canvas_};
  // The sample skill table is loaded as a single piece covering all of its rows; the class and
  // item tables below are loaded the same way.
  world::SkillValues skills_ = world::fixtures::LoadedFrom<world::SkillValues>(
      {world::fixtures::OnePiece(sampledata::SampleSkills(),
                                 static_cast<int>(sampledata::SampleSkills().size()))});
  world::ClassValues classes_ = world::fixtures::LoadedFrom<world::ClassValues>(
      {world::fixtures::OnePiece(sampledata::SampleClasses(),
                                 static_cast<int>(sampledata::SampleClasses().size()))});
  world::ItemValues items_ = world::fixtures::LoadedFrom<world::ItemValues>(
      {world::fixtures::OnePiece(sampledata::SampleItems(),
                                 static_cast<int>(sampledata::SampleItems().size()))});
  ui::FontsChatMeasurer measurer_{stack_.fonts};
  ui::TooltipSources sources_;
  Figures figures_;
  Learner learner_;
  test_support::FakeClock clock_;
  // stats_ comes before statGraphics_, but its hooks touch statGraphics_ only when Open or Close
  // runs.
  StatController stats_{StatDrawing()};
  StatGraphics statGraphics_{
      stats_,
      {canvas_, theme_, loader_, [this] { return gfx_.Interface(); },
       [this] { return gfx_.Game(); }, Text}};
  StatWindow statWindow_{stats_, statGraphics_};
  // The shop graphics holder makes, loads and frees the shop graphics. LearnController reaches it
  // through the take and release hooks.
  SharedGraphics shop_{{[this] { gfx_.CreateShopGraphics(); },
                        [this] { gfx_.LoadShopGraphics(); },
                        [this] { gfx_.FreeShopGraphics(); }}};
  LearnController learn_{Learning()};
  LearnGraphics learnGraphics_{
      learn_, gfx_, canvas_, theme_,
      {&skills_, Text, [] { return std::int32_t{2}; }, {}}};
  LearnWindow learnWindow_{learn_, learnGraphics_};
};

TEST_F(StatSkillDrawingTest, TheStatsWindow) {
  // Entry time is 0, so this puts the player 90 minutes into the game.
  clock_.steadyMs = 90 * 60'000;  // an hour and a half in the game
  stats_.Open();
  EXPECT_TRUE(statGraphics_.Loaded());
  // Over its close button.
  stats_.MouseMove(StatController::kHome.x + 100, StatController::kHome.y + 220);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, "skill_goldens", "stats_window", Draw()));
  stats_.Close();
  EXPECT_FALSE(statGraphics_.Loaded());
}

TEST_F(StatSkillDrawingTest, TheSkillMastersMenu) {
  OpenMaster();
  // Opening the master took the shared shop graphics. Closing it must release them, so gfx_.Shop()
  // is null afterwards.
  ASSERT_NE(gfx_.Shop(), nullptr);
  // The hover is set at corner plus 100, 97, and the picture is taken with it.
  learn_.MouseMove(learn_.Corner().x + 100, learn_.Corner().y + 60 + 37);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, "skill_goldens", "master_menu", Draw()));
  learn_.Close();
  EXPECT_EQ(gfx_.Shop(), nullptr);
}

TEST_F(StatSkillDrawingTest, TheOfferListWithAHoveredOffersTooltip) {
  OpenMaster();
  // A press at 100, 60 on the menu switches to the offer list. The assertion on the next line
  // checks this before anything is drawn.
  Press(100, 60);
  ASSERT_EQ(learn_.GetMode(), LearnController::kOffers);
  // Over the second offer's icon.
  learn_.MouseMove(learn_.Corner().x + 30, learn_.Corner().y + 60 + 37);
  EXPECT_TRUE(learn_.GetTooltip().IsVisible());
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, "skill_goldens", "master_offers", Draw()));
}

TEST_F(StatSkillDrawingTest, AnOffersRequirementsPageAndTheBackButton) {
  OpenMaster();
  Press(100, 60);
  // The link in the lower half of the third row.
  Press(100, 50 + 2 * 37 + 25);
  ASSERT_EQ(learn_.GetMode(), LearnController::kRequirements);
  learn_.MouseMove(learn_.Corner().x + 100, learn_.Corner().y + 50);
  EXPECT_TRUE(
      test_support::Goldens::Matches(kSums, "skill_goldens", "master_requirements", Draw()));
  // The window's row takes its back button after its own press.
  Press(LearnController::kBackButton.left + 5, LearnController::kBackButton.top + 5);
  EXPECT_EQ(learn_.GetMode(), LearnController::kOffers);
}

}  // namespace
}  // namespace windows
