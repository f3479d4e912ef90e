/*
 * Tests how the form shows the installed theme and how the theme dialog picks a new one. SetUp
 * writes a temp game folder holding several themes, each an ini file plus two graphics modules.
 * MakeForm writes config/setup.ini with the ThemeFile line first, then builds the form and opens
 * the Themes tab. The tests read labels, tooltips, the outdated marker and the preview image. The
 * theme dialog is driven from inside the NoticeRecorder callback, because it runs modally while
 * the form waits.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <string>

#include "config_tool/form1.h"
#include "config_tool/form4.h"
#include "config_tool/tolvane_test_support.h"
#include "core/config.h"
#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "support/temp_folder.h"

namespace config_tool {
namespace {

using testing::NoticeRecorder;
using testing::ReadFile;

// The two pictures get distinct fills, so each preview pixel shows which picture it came from.
constexpr platform::Pixel kBaseColour = 0x204060;
constexpr platform::Pixel kOverlayColour = 0xC08020;

// Every theme has version 2.50 and an author and co-author. Only the target version differs
// between themes.
std::string ThemeIni(const std::string& name, int major, int minor) {
  return "ThemeName=" + name + "\r\nThemeDesc=A test theme\r\nThemeAuthor=Tester\r\n" +
         "ThemeCoAuthor=Helper One\r\nThemeVersion=2.50\r\nTargetMajorVersion=" +
         std::to_string(major) + "\r\nTargetMinorVersion=" + std::to_string(minor) + "\r\n";
}

// A graphics module with the two pictures the preview is cut from: a plain
// base picture and a small one that goes over it at (104, 332).
std::vector<std::uint8_t> PreviewModule() {
  // The base picture is 440 by 420 and the overlay is 40 by 20.
  platform::Surface base(440, 420);
  base.Clear(kBaseColour);
  platform::Surface overlay(40, 20);
  overlay.Clear(kOverlayColour);
  modulekit::ResourceModuleWriter writer;
  writer.AddBitmap(101, modulekit::EncodeDib(base, {24}));
  writer.AddBitmap(144, modulekit::EncodeDib(overlay, {24}));
  // The same module bytes serve as both graphics files of every theme.
  return writer.Build();
}

class ThemeSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::EnsureApplication();
    const std::vector<std::uint8_t> module = PreviewModule();
    const std::string moduleBytes(module.begin(), module.end());
    // Four themes that differ in their target version; "broken" lacks its
    // second module and is not listed.
    for (const auto& [base, major, minor] :
         {std::tuple{"wood", 0, 3}, {"older", 0, 2}, {"newer", 1, 3}, {"oneoh", 1, 0}}) {
      const std::string prefix = std::string("gfx/themes/") + base;
      folder_.Write(prefix + "000.ini", ThemeIni(std::string(base) + " look", major, minor));
      folder_.Write(prefix + "001.qgf", moduleBytes);
      folder_.Write(prefix + "002.qgf", moduleBytes);
    }
    // "broken" has only its 001 module, and the dialog listing below never shows it.
    folder_.Write("gfx/themes/broken000.ini", ThemeIni("broken", 0, 3));
    folder_.Write("gfx/themes/broken001.qgf", moduleBytes);
  }

  std::unique_ptr<TForm1> MakeForm(const std::string& themeFile) {
    // The setting is written before the form is built, so the form finds it on construction.
    folder_.Write("config/setup.ini", "ThemeFile=" + themeFile + "\r\n");
    auto form = std::make_unique<TForm1>(folder_.Path(), folder_.Path());
    auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // The Themes tab is second from the last.
    tabs->setCurrentIndex(tabs->count() - 2);  // the Themes tab shows the installed theme
    return form;
  }

  static QString Text(const TForm1& form, const char* label) {
    return form.findChild<QLabel*>(QString::fromLatin1(label))->text();
  }
  static bool Hidden(const TForm1& form, const char* widget) {
    return form.findChild<QWidget*>(QString::fromLatin1(widget))->isHidden();
  }
  static QTreeWidget* List(TForm4& dialog) {
    return dialog.findChild<QTreeWidget*>(QStringLiteral("ThemeListView"));
  }
  static QStringList RowFiles(TForm4& dialog) {
    QStringList files;
    for (int i = 0; i < List(dialog)->topLevelItemCount(); ++i) {
      // Collects the file-name column of each row, in list order.
      files << List(dialog)->topLevelItem(i)->text(TForm4::kFileName);
    }
    return files;
  }

  test_support::TempFolder folder_;
};

TEST_F(ThemeSelectionTest, NoThemeShowsTheBuiltInLook) {
  // An empty ThemeFile and "default" both give the built-in look, with no outdated marker and no
  // target version in the hint.
  for (const char* themeFile : {"", "default"}) {
    SCOPED_TRACE(themeFile);
    const auto form = MakeForm(themeFile);
    EXPECT_EQ(Text(*form, "labelThemeName"), "Quarvel Classic");
    EXPECT_EQ(Text(*form, "labelThemeVersion"), "1.00");
    EXPECT_TRUE(Hidden(*form, "labelThemeOutdated"));
    const QString hint = form->findChild<QWidget*>(QStringLiteral("panelTheme"))->toolTip();
    EXPECT_TRUE(hint.startsWith(" Quarvel Classic \n ' ")) << hint.toStdString();
    EXPECT_FALSE(hint.contains("target version"));
    // No graphics file 2 of the client's own: no preview.
    EXPECT_FALSE(Hidden(*form, "labelNoTheme"));
    EXPECT_TRUE(Hidden(*form, "imageThemePreview"));
  }
}

TEST_F(ThemeSelectionTest, AThemeShowsItsTextsHintsAndWhetherItIsOutdated) {
  struct Case {
    const char* file;
    bool outdated;
  };
  // The target version is compared as a pair with the required 0.3.
  for (const Case& c : {Case{"older000.ini", true}, Case{"wood000.ini", false},
                        Case{"newer000.ini", false}, Case{"oneoh000.ini", false}}) {
    SCOPED_TRACE(c.file);
    const auto form = MakeForm(c.file);
    EXPECT_EQ(Hidden(*form, "labelThemeOutdated"), !c.outdated);
    EXPECT_EQ(Text(*form, "labelThemeVersion"), "2.50");
    EXPECT_EQ(Text(*form, "labelThemeAutor"), "Tester");
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("labelThemeAutor"))->toolTip(),
              " " + Text(*form, "labelThemeName") + " \n- Tester \n- Helper One ");
    EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("labelThemeName"))
                    ->toolTip()
                    .contains("\n  target version : "));
  }
  const auto form = MakeForm("older000.ini");
  EXPECT_EQ(Text(*form, "labelThemeName"), "older look");
  // The expected hint holds the description in lower case, then the target version 0.2.
  EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("labelThemeName"))->toolTip(),
            " older look \n ' a test theme ' \n  target version : 0.2 ");
  // The label blinks: its colour swaps every 21 ticks.
  auto* outdated = form->findChild<QLabel*>(QStringLiteral("labelThemeOutdated"));
  const QString before = outdated->styleSheet();
  // Twenty ticks leave the style unchanged, and the twenty-first swaps the colour.
  for (int tick = 0; tick < 20; ++tick) form->timerUpdateTimer();
  EXPECT_EQ(outdated->styleSheet(), before);
  form->timerUpdateTimer();
  EXPECT_NE(outdated->styleSheet(), before);
}

TEST_F(ThemeSelectionTest, PreviewIsCutFromTheThemesSecondModule) {
  const auto form = MakeForm("wood000.ini");
  EXPECT_TRUE(Hidden(*form, "labelNoTheme"));
  const QImage preview =
      form->findChild<QLabel*>(QStringLiteral("imageThemePreview"))->pixmap().toImage();
  // The preview is 305 by 97. Cut from (20, 308), it fits inside the 440 by 420 base, since 325 ≤
  // 440 and 405 ≤ 420.
  ASSERT_EQ(preview.size(), QSize(305, 97));
  // The base picture from (20, 308) on; the small one lands at (84, 24).
  EXPECT_EQ(preview.pixel(10, 10) & 0xFFFFFF, kBaseColour);
  // The overlay is drawn at (104, 332) in base coordinates, which is (84, 24) in the preview.
  // Pixel (90, 30) lies inside it, and (124, 30) lies just to its right.
  EXPECT_EQ(preview.pixel(90, 30) & 0xFFFFFF, kOverlayColour);
  EXPECT_EQ(preview.pixel(84 + 40, 30) & 0xFFFFFF, kBaseColour);
  // The corner pixels match the palette's button colour, not either picture.
  const QRgb face = form->palette().color(QPalette::Button).rgb();
  EXPECT_EQ(preview.pixel(0, 0), face);
  EXPECT_EQ(preview.pixel(304, 96), face);
}

TEST_F(ThemeSelectionTest, TheDialogListsInstalledThemesAndTheChoiceIsSaved) {
  const auto form = MakeForm("older000.ini");
  QStringList listed;
  QString preselected;
  // Inside the dialog, the callback records the rows and the preselected file, then double-clicks
  // wood000.ini to choose it.
  NoticeRecorder recorder(true, [&](TForm4& dialog) {
    listed = RowFiles(dialog);
    preselected = dialog.SelectedThemeFile();
    const QList<QTreeWidgetItem*> wood =
        List(dialog)->findItems(QStringLiteral("wood000.ini"), Qt::MatchExactly, TForm4::kFileName);
    List(dialog)->setCurrentItem(wood.front());
    dialog.ThemeListViewDblClick();
  });
  form->SpeedButtonThemeClick();
  // The rows are sorted first, so the check does not depend on list order.
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"default", "newer000.ini", "older000.ini", "oneoh000.ini",
                                 "wood000.ini"}));
  EXPECT_EQ(preselected, "older000.ini");
  // Choosing a theme updates the settings and the labels at once, before anything is saved.
  EXPECT_EQ(form->Settings().GetThemeFile(), "wood000.ini");
  EXPECT_EQ(Text(*form, "labelThemeName"), "wood look");
  EXPECT_TRUE(Hidden(*form, "labelThemeOutdated"));

  form->SpeedButton1Click();
  // The saved file must hold the ThemeFile line with CR LF on both sides.
  EXPECT_NE(ReadFile(folder_.Path() / "config/setup.ini").find("\r\nThemeFile=wood000.ini\r\n"),
            std::string::npos);
}

TEST_F(ThemeSelectionTest, CancelAndTheDefaultRow) {
  struct Case {
    const char* name;
    const char* themeFile;
    bool pickDefault;  // else Cancel
    const char* preselected;
    const char* after;
  };
  // Preselection matches the file name by exact case, so "WOOD000.ini" preselects the default row.
  // Cancel then keeps that spelling as it was.
  const Case cases[] = {
      {"cancel keeps the theme", "wood000.ini", false, "wood000.ini", "wood000.ini"},
      {"a name in another letter case preselects the default row", "WOOD000.ini", false, "default",
       "WOOD000.ini"},
      {"the default row sets default", "wood000.ini", true, "wood000.ini", "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto form = MakeForm(c.themeFile);
    const QString nameBefore = Text(*form, "labelThemeName");
    QString preselected;
    NoticeRecorder recorder(true, [&](TForm4& dialog) {
      preselected = dialog.SelectedThemeFile();
      if (!c.pickDefault) {
        // The dialog's own theme button is used here as Cancel.
        dialog.SpeedButtonThemeClick();
        return;
      }
      // The first row is the default row, and double-clicking it sets the theme to "default".
      List(dialog)->setCurrentItem(List(dialog)->topLevelItem(0));
      dialog.ThemeListViewDblClick();
    });
    form->SpeedButtonThemeClick();
    EXPECT_EQ(preselected, c.preselected);
    EXPECT_EQ(form->Settings().GetThemeFile(), c.after);
    if (!c.pickDefault) {
      EXPECT_EQ(Text(*form, "labelThemeName"), nameBefore);
    }
  }
}

TEST_F(ThemeSelectionTest, AMissingThemeFolderListsOnlyTheDefault) {
  // With the whole gfx folder gone, the dialog lists only the default row and shows the
  // missing-folder label.
  std::filesystem::remove_all(folder_.Path() / "gfx");
  const auto form = MakeForm("wood000.ini");
  QStringList listed;
  bool folderMissingShown = false;
  NoticeRecorder recorder(true, [&](TForm4& dialog) {
    listed = RowFiles(dialog);
    folderMissingShown =
        !dialog.findChild<QWidget*>(QStringLiteral("labelThemeFolderMissing"))->isHidden();
    dialog.SpeedButtonThemeClick();
  });
  form->SpeedButtonThemeClick();
  EXPECT_EQ(listed, QStringList{"default"});
  EXPECT_TRUE(folderMissingShown);
}

}  // namespace
}  // namespace config_tool
