// The help page: fixture pages read from a help folder, the rows each tag
// makes, links followed and remembered as the title, the scroll column, and
// page names from the files that must not leave the folder.
#include "ui/help_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/chat_test_support.h"
#include "support/logging_sfx.h"
#include "support/temp_folder.h"

namespace ui {
namespace {

using test_support::FixedWidthMeasurer;

// A row as "text|link|emphasis|icon".
std::string Row(const HelpRow& row) {
  // Joining the four fields into one string lets a failing case show them all at once.
  return row.text + "|" + row.link + "|" + (row.emphasised ? "1" : "0") + "|" +
         (row.icon ? "1" : "0");
}

class HelpControllerTest : public ::testing::Test {
 protected:
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const HelpRow& row : help_.Rows()) rows.push_back(Row(row));
    return rows;
  }
  // Each call overwrites help/page.qhf and loads it by its name without the extension, so the
  // cases of one loop do not mix.
  std::vector<std::string> PageOf(const std::string& lines) {
    folder_.Write("help/page.qhf", lines);
    help_.LoadPage("page");
    return Rows();
  }
  void Long(int rows) {
    std::string page;
    // Each line makes one plain row, so the page has exactly as many rows as asked for.
    for (int i = 0; i < rows; ++i) page += "<p>row " + std::to_string(i) + "\n";
    folder_.Write("help/long.qhf", page);
    help_.LoadPage("long");
  }

  test_support::TempFolder folder_;
  FixedWidthMeasurer measurer_;
  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  // It is built from the folder's help subfolder, so folder_, measurer_ and sfx_ are declared
  // before it.
  HelpController help_{{&measurer_, &sfx_, folder_.Path() / "help"}};
};

TEST_F(HelpControllerTest, EachLineMakesTheRowsOfItsFirstTag) {
  const struct {
    const char* name;
    std::string line;
    std::vector<std::string> rows;
  } cases[] = {
      {"no tag", "plain text", {}},
      {"a one-character line", "x", {}},
      {"a closing bracket before the opening one", "a> b <c", {}},
      {"a plain tag", "<p>Plain", {"Plain||0|1"}},
      {"text on both sides of the tag", "Left <p>right", {"Left right||0|1"}},
      {"one character left besides the tag", "<p>x", {}},
      {"newline", "<newline>", {"||0|0"}},
      {"newline with text", "<newline>ignored", {"||0|0"}},
      {"bold", "<bold>Strong", {"Strong||1|1"}},
      {"Bold is another name", "<Bold>Strong", {"Strong||0|1"}},
      {"bold with a value is not bold", "<bold noicon>Strong", {"Strong||0|0"}},
      {"noicon on any name", "<p noicon>Bare", {"Bare||0|0"}},
      {"a link", "<link spells>Spells", {"Spells|spells|0|0"}},
      {"a link without a value", "<link>Nowhere", {"Nowhere||0|1"}},
      {"later brackets stay", "<p>a <b> c", {"a <b> c||0|1"}},
      {"a link that wraps into two rows",
       "<link next>" + std::string(50, 'x'),
       {std::string(43, 'x') + "|next|0|0", std::string(7, 'x') + "|next|0|0"}},
      {"a title before any link shows nothing", "<title>", {}},
  };
  // Only the first tag on a line counts, text on both sides of it joins with one space, and a tag
  // followed by a single character makes nothing. Only lowercase bold emphasises; a value after it
  // clears the emphasis, and noicon clears the icon. A 50-character link wraps into 43 and 7 under
  // the fixed-width measurer, and each row keeps its link.
  for (const auto& c : cases) EXPECT_EQ(PageOf(c.line), c.rows) << c.name;
  EXPECT_TRUE(help_.TakeRedraw());
}

TEST_F(HelpControllerTest, ALinkLoadsItsPageAndBecomesTheTitle) {
  folder_.Write("help/index.qhf",
                "<title>\r\n<bold>Index\r\n<link second>" + std::string(50, 'y') + "\r\n");
  folder_.Write("help/second.qhf", "<title noicon>\n<p>Second page\n");
  // The empty title makes no row, so the three rows are Index and the link's two wrapped rows, 14
  // pixels apart from y 350.
  help_.LoadPage("index");
  EXPECT_EQ(help_.Rows().size(), 3u);
  help_.MouseDown(200, 350 + 14 * 3, false);
  EXPECT_EQ(help_.Rows().size(), 3u) << "a press below the last row does nothing";
  help_.MouseDown(200, 350 + 3, false);
  EXPECT_EQ(help_.Rows().size(), 3u) << "a row without a link does nothing";
  EXPECT_TRUE(log_.empty());
  // This is the last pixel of the third row, the link's second part. The press plays a sound and
  // loads second, and the pressed row's text, not the whole link text, becomes the title.
  help_.MouseDown(200, 350 + 14 * 2 + 13, false);
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 4"}));
  EXPECT_EQ(help_.Title(), std::string(7, 'y'));
  // The noicon title row shows the title emphasised and without an icon.
  EXPECT_EQ(Rows(), (std::vector<std::string>{std::string(7, 'y') + "||1|0", "Second page||0|1"}));
  // The title outlives the page: the index shows it too.
  help_.LoadPage("index");
  EXPECT_EQ(Rows()[0], std::string(7, 'y') + "||1|1");
}

TEST_F(HelpControllerTest, PageNamesThatWouldLeaveTheFolderLoadAnEmptyPage) {
  // This page lies outside help; it is reached below by a relative name and by a symlink.
  folder_.Write("config/setup.qhf", "<p>Secret line\n");
  folder_.Write("help/ok_page-2.qhf", "<p>Fine\n");
  // A name of 64 characters loads; one of 65 does not, though the file exists.
  folder_.Write("help/" + std::string(64, 'a') + ".qhf", "<p>Long name\n");
  folder_.Write("help/" + std::string(65, 'a') + ".qhf", "<p>Too long\n");
  std::filesystem::create_symlink(folder_.Path() / "config/setup.qhf",
                                  folder_.Path() / "help/linked.qhf");
  // Names of letters, digits, underscore and hyphen load, and upper case finds the lower-case
  // file. Dots, spaces, an empty or absolute name, a symlink out of help and a missing file all
  // give an empty page.
  const struct {
    std::string name;
    std::size_t rows;
  } cases[] = {
      {"ok_page-2", 1},
      {"OK_PAGE-2", 1},
      {std::string(64, 'a'), 1},
      {std::string(65, 'a'), 0},
      {"../config/setup", 0},
      {"..", 0},
      {"", 0},
      {"ok page", 0},
      {"linked", 0},
      {"/etc/passwd", 0},
      {"missing", 0},
  };
  for (const auto& c : cases) {
    // Loading a good page first shows that a rejected name clears the old rows rather than leaving
    // them.
    help_.LoadPage("ok_page-2");
    help_.LoadPage(c.name);
    EXPECT_EQ(help_.Rows().size(), c.rows) << c.name;
  }
  // A link read from a page is checked as well.
  folder_.Write("help/evil.qhf", "<link ../config/setup>Out\n");
  help_.LoadPage("evil");
  // Pressing the link's row empties the page, yet its text still becomes the title.
  help_.MouseDown(200, 355, false);
  EXPECT_TRUE(help_.Rows().empty());
  EXPECT_EQ(help_.Title(), "Out");
}

TEST_F(HelpControllerTest, ThumbArrowsAndRepeatScrollALongPage) {
  // Twenty rows with seven shown leave 13 lines to scroll.
  Long(20);
  help_.MouseDown(575, 370, false);  // grabs the thumb at its top
  help_.MouseMove(575, 370 + 25);
  EXPECT_EQ(help_.GetThumbOffset(), 25);
  EXPECT_EQ(help_.GetFirstLine(), 6);  // 13 x 25 x 0.02
  help_.MouseMove(575, 500);
  EXPECT_EQ(help_.GetThumbOffset(), 50) << "the drag follows the pointer anywhere";
  EXPECT_EQ(help_.GetFirstLine(), 13);
  help_.MouseUp();
  // Reloading starts again from the first line, so the steps below count from 0.
  Long(20);
  help_.ScrollDown();
  EXPECT_EQ(help_.GetFirstLine(), 1);
  EXPECT_EQ(help_.GetThumbOffset(), 3);  // 1 / 13 x 50
  help_.MouseDown(575, 355, false);
  EXPECT_EQ(help_.GetFirstLine(), 0);
  help_.MouseUp();
  help_.MouseDown(575, 440, false);
  for (int i = 0; i < 6; ++i) help_.Tick();
  EXPECT_EQ(help_.GetFirstLine(), 3) << "one at the press, a rest of four, then one a step";
  help_.MouseMove(575, 420);  // leaving the arrow lets it go
  help_.Tick();
  EXPECT_EQ(help_.GetFirstLine(), 3);
}

TEST_F(HelpControllerTest, AShortPageDoesNotScroll) {
  // Seven rows fit the view, so neither ScrollDown nor the held arrow moves it. The thumb still
  // follows a drag to 30, but the first line stays 0.
  Long(7);
  help_.ScrollDown();
  help_.MouseDown(575, 440, false);
  EXPECT_EQ(help_.GetFirstLine(), 0);
  help_.MouseUp();
  help_.MouseDown(575, 366, false);
  help_.DragThumb(366 + 30);
  EXPECT_EQ(help_.GetThumbOffset(), 30);
  EXPECT_EQ(help_.GetFirstLine(), 0);
}

TEST_F(HelpControllerTest, WithoutMeasuringALineAddsNoRows) {
  measurer_.canBegin = false;
  // Each of the two lines gives a row when measuring works; with measuring refused they give one
  // row between them.
  EXPECT_TRUE(PageOf("<p>Plain\n<newline>\n").size() == 1);
}

}  // namespace
}  // namespace ui
