/*
 * Tests TForm1, the configuration window, inside a fresh temporary folder that holds a working
 * folder and a program folder. Each test writes or omits work/config/setup.ini, builds the form
 * over both folders, and then drives it through the first-show step, refresh ticks or the save
 * button. A NoticeRecorder created before those calls captures the notices shown, with their
 * titles, texts and pictures. Results are read back from widgets found by object name, from the
 * window title, from the saved file, or by rereading the file with core::Config.
 */
#include "config_tool/form1.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>
#include <string>

#include "config_tool/click_label.h"
#include "config_tool/tolvane_test_support.h"
#include "core/config.h"
#include "support/allocation_meter.h"
#include "support/temp_folder.h"

namespace config_tool {
namespace {

using testing::EnsureApplication;
using testing::Fixture;
using testing::NoticeRecorder;
using testing::ReadFile;

// Every counted key once; the values differ from the defaults where that
// shows which control took them.
constexpr const char* kCompleteFile =
    "Host=game.example.org\nPort=9001\nMusic=0\nSound=55\nSoundBuffers=3\nDdrawHardware=on\n"
    "Fullscreen=on\nLighting=0\nPosition=20000,20\nScale=3\nSizeable=off\nStayOnTop=on\n"
    "ForceClientSize=on\nWasdKeys=on\nAlwaysGhost=on\nLanguage=2\nKeyboard=3\nThemeFile=x\n"
    "ExtendedTooltip=off\nElementalIcons=off\nHotkeyNotifications=off\n"
    "AutoDropGamebarsDamage=off\nAutoDropGamebarsRecover=off\nAutoDropGamebarsExp=on\n"
    "AutoOpenInventory=off\nIdleDisconnect=on\nStatusWidget=3\nMiniMapMode=2\nRadarPosition=1\n"
    "MiniMapIcons=off\nMiniMapGrid=on\nRadarCoords=on\nShowBaloons=off\nShowBaloonName=off\n"
    "DefaultColor=5\nGroupColor=default\nNpcColor=7\nFilter=on\nFilterAll=off\nHearWhisper=off\n"
    "Interaction=off\nLogChat=on\nLogFile=talk.txt\nPageflipping=off\nShowShadows=off\n"
    "StaticSprites=off\nStaticObjects=off\nStaticTiles=off\nBlockTransfer=on\nForceBuffer=on\n";

// Each test gets its own TempFolder; SetUp creates program/config so that the "No Config Folder"
// notice appears only where a test removes that folder.
class TForm1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    std::filesystem::create_directories(Program() / "config");
  }

  // The folder whose config/setup.ini is read and written, passed to the form as its first folder.
  std::filesystem::path Working() const { return folder_.Path() / "work"; }
  std::filesystem::path Program() const { return folder_.Path() / "program"; }
  std::filesystem::path SettingsFile() const { return Working() / "config" / "setup.ini"; }
  // Writes through folder_ with the same relative path that SettingsFile() names.
  void WriteSettings(const std::string& text) const {
    folder_.Write(std::filesystem::path("work") / "config" / "setup.ini", text);
  }
  void MakeConfigFolder() const { std::filesystem::create_directories(Working() / "config"); }

  // Looks up a widget by object name; a missing name records a failure carrying that name.
  template <typename T>
  static T* Find(const TForm1& form, const char* name) {
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static bool Checked(const TForm1& form, const char* name) {
    return Find<QCheckBox>(form, name)->isChecked();
  }
  static int Index(const TForm1& form, const char* name) {
    return Find<QComboBox>(form, name)->currentIndex();
  }
  // Status labels must be ClickLabels; the dynamic_cast fails the test for any label that is not
  // one.
  static void ClickOn(const TForm1& form, const char* name) {
    auto* label = dynamic_cast<ClickLabel*>(Find<QLabel>(form, name));
    ASSERT_NE(label, nullptr) << name;
    label->Click();
  }
  static int Spin(const TForm1& form, const char* name) {
    return Find<QSpinBox>(form, name)->value();
  }

  // Shows the window and runs its first-show step, as its 20 ms timer does.
  static void ShowFirstTime(TForm1& form) {
    form.show();
    form.timerInitTimer();
  }

  test_support::TempFolder folder_;
};

// The form is built from kCompleteFile, whose values differ from the defaults so that each control
// is seen to take its own key.
TEST_F(TForm1Test, FillsEveryTabFromTheSettingsFile) {
  WriteSettings(kCompleteFile);
  TForm1 form(Working(), Program());

  // The title counts the values found and the counted values needed: all 50 here.
  EXPECT_EQ(form.windowTitle(), " Quarvel Configuration 0.3   ( 50 values ) 50 / 50 needed");
  EXPECT_EQ(Find<QComboBox>(form, "comboHost")->currentText(), "game.example.org");
  EXPECT_EQ(Spin(form, "spinPort"), 9001);
  EXPECT_FALSE(Checked(form, "checkMusic"));
  EXPECT_EQ(Spin(form, "spinMusic"), 0);
  EXPECT_TRUE(Checked(form, "checkSound"));
  EXPECT_EQ(Spin(form, "spinSound"), 55);
  EXPECT_EQ(Spin(form, "spinSoundBuffers"), 3);
  EXPECT_TRUE(Checked(form, "checkDdrawHardware"));
  EXPECT_TRUE(Find<QRadioButton>(form, "radioFull")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(form, "radioLightingLow")->isChecked());
  // A position pair shows "position", the X above its range limited to it.
  EXPECT_EQ(Index(form, "comboPosition"), 2);
  // Worked case: Position=20000,20 gives X 16000, the spin's limit, and keeps Y at 20.
  EXPECT_EQ(Spin(form, "spinPositionX"), 16000);
  EXPECT_EQ(Spin(form, "spinPositionY"), 20);
  EXPECT_EQ(Spin(form, "spinScale"), 3);
  EXPECT_EQ(Index(form, "comboLanguage"), 2);
  EXPECT_EQ(Index(form, "comboKeyboard"), 3);
  EXPECT_EQ(Index(form, "comboStatusWidget"), 3);
  EXPECT_EQ(Index(form, "comboMiniMapMode"), 2);
  EXPECT_EQ(Index(form, "comboRadarPosition"), 1);
  EXPECT_EQ(Index(form, "comboDefaultColor"), 5);
  // GroupColor=default selects the first entry.
  EXPECT_EQ(Index(form, "comboGroupColor"), 0);
  EXPECT_EQ(Index(form, "comboNpcColor"), -1);  // 7 is no item: no selection
  // With Filter=on and FilterAll=off, the filter combo sits at index 1.
  EXPECT_EQ(Index(form, "comboLanguageFilter"), 1);
  EXPECT_EQ(Find<QLineEdit>(form, "editChatLog")->text(), "talk.txt");
  struct Switch {
    const char* check;
    bool on;
  };
  // Each on/off key of kCompleteFile paired with its box; for example, Sizeable=off leaves
  // checkSizeable unchecked.
  for (const Switch& s : {Switch{"checkSizeable", false},
                          {"checkStayOnTop", true},
                          {"checkForceClientSize", true},
                          {"checkWasd", true},
                          {"checkAlwaysGhost", true},
                          {"checkExtendedTT", false},
                          {"checkElementalIcons", false},
                          {"checkHotkeyNotications", false},
                          {"checkAutoDropGamebarsDmg", false},
                          {"checkAutoDropGamebarsRec", false},
                          {"checkAutoDropGamebarsExp", true},
                          {"checkAutoOpenInventory", false},
                          {"checkIdleDisconnect", true},
                          {"checkMiniMapIcons", false},
                          {"checkMiniMapGrid", true},
                          {"checkRadarCoords", true},
                          {"checkBalloons", false},
                          {"checkBalloonName", false},
                          {"checkHear", false},
                          {"checkInteraction", false},
                          {"checkLogChat", true},
                          {"checkFlip", false},
                          {"checkShadows", false},
                          {"checkStaticSprites", false},
                          {"checkStaticObjects", false},
                          {"checkStaticTiles", false},
                          {"checkStaticBTransfer", true},
                          {"checkForceBuffer", true}}) {
    EXPECT_EQ(Checked(form, s.check), s.on) << s.check;
  }
  EXPECT_EQ(Find<QTabWidget>(form, "PageControl1")->count(), 10);
  EXPECT_TRUE(form.Filled());

  // With a complete file, the first show gives no notice and the save button keeps its save text.
  NoticeRecorder recorder;
  ShowFirstTime(form);
  EXPECT_TRUE(recorder.Notices().empty());
  EXPECT_EQ(Find<QPushButton>(form, "SpeedButton1")->text(), "Save Configuration");
}

// No settings file is written; hints are set anyway, padded with one space on each side.
TEST_F(TForm1Test, HintsArePaddedAndCopiedToTheStatusLabels) {
  TForm1 form(Working(), Program());
  EXPECT_EQ(Find<QCheckBox>(form, "checkMusic")->toolTip(), " enable or disable all music ");
  // The status label named after the box gets the same hint as the box.
  EXPECT_EQ(Find<QLabel>(form, "labMusic")->toolTip(), " enable or disable all music ");
  EXPECT_EQ(Find<QComboBox>(form, "comboHost")->toolTip(), " hostname or ip4 address ");
  EXPECT_EQ(Find<QSpinBox>(form, "spinPort")->toolTip(), " default: 8078 ");
  // The label of "checkBalloons" is "labShowBalloons": the name rule finds none.
  EXPECT_TRUE(Find<QLabel>(form, "labShowBalloons")->toolTip().isEmpty());
}

TEST_F(TForm1Test, FirstShowNoticesTellWhatTheSaveWillDo) {
  // Builds 31 lines: 30 keys of kCompleteFile plus Debug. The notice reports 31 values found and
  // 50 − 30 = 20 missing.
  std::string thirtyKeys;
  for (const char* key : {"Host=a.b.c",
                          "Port=1",
                          "DdrawHardware=on",
                          "Fullscreen=on",
                          "Lighting=2",
                          "Pageflipping=on",
                          "BlockTransfer=on",
                          "ForceBuffer=on",
                          "StayOnTop=on",
                          "ForceClientSize=on",
                          "Sizeable=on",
                          "Scale=1",
                          "Position=center",
                          "StaticSprites=on",
                          "StaticObjects=on",
                          "StaticTiles=on",
                          "Language=0",
                          "Keyboard=0",
                          "WasdKeys=on",
                          "AlwaysGhost=on",
                          "Filter=on",
                          "FilterAll=on",
                          "ThemeFile=x",
                          "Sound=on",
                          "Music=on",
                          "SoundBuffers=6",
                          "ShowBaloons=on",
                          "ShowBaloonName=on",
                          "AutoOpenInventory=on",
                          "ExtendedTooltip=on",
                          "Debug=on"}) {
    thirtyKeys += std::string(key) + "\n";
  }
  struct Case {
    const char* name;
    bool writeFile;
    std::string file;
    std::vector<QString> titles;
    QString firstText;
  };
  // Each case lists the titles of all notices in order and the text of the first notice.
  const Case cases[] = {
      {"no file",
       false,
       "",
       {"No Config File Found"},
       "Wait a second! no configuration file found, this tool will generate a new file."},
      {"no known key",
       true,
       "# nothing\nColour=blue\n",
       {"Configuration File Incomplete", "Future Write Warning"},
       "Your configuration file contains none of the 50 needed values."},
      {"thirty of fifty",
       true,
       thirtyKeys,
       {"Configuration File Incomplete", "Future Write Notice"},
       "Your configuration file is expired or missing new features. 31 values were found. 20 "
       "new value(s) is missing in your configuration file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the working folder each round keeps one case's file from reaching the next; the "no
    // file" case depends on this.
    std::filesystem::remove_all(Working());
    if (c.writeFile) WriteSettings(c.file);
    TForm1 form(Working(), Program());
    NoticeRecorder recorder;
    ShowFirstTime(form);
    EXPECT_EQ(recorder.Titles(), c.titles);
    ASSERT_FALSE(recorder.Notices().empty());
    EXPECT_EQ(recorder.Notices()[0].text, c.firstText);
    EXPECT_TRUE(recorder.Notices()[0].errorPicture);
    // Any case that shows notices switches the save button to generating a new file.
    EXPECT_EQ(Find<QPushButton>(form, "SpeedButton1")->text(), "Generate New Config");
    // The notices run once.
    form.timerInitTimer();
    EXPECT_EQ(recorder.Notices().size(), c.titles.size());
  }
}

TEST_F(TForm1Test, RefreshTickKeepsVolumesStatusLabelsAndPanelsInStep) {
  // LogChat, AlwaysGhost and WasdKeys are off; IdleDisconnect is absent; Position=center.
  WriteSettings("Music=0\nPosition=center\nLogChat=off\nAlwaysGhost=off\nWasdKeys=off\n");
  TForm1 form(Working(), Program());
  // Status labels and enabled states follow the boxes on ticks, so each check below comes after a
  // tick.
  form.timerUpdateTimer();
  auto* checkMusic = Find<QCheckBox>(form, "checkMusic");
  auto* spinMusic = Find<QSpinBox>(form, "spinMusic");
  EXPECT_EQ(Find<QLabel>(form, "labMusic")->text(), "disabled");
  EXPECT_FALSE(spinMusic->isEnabled());

  checkMusic->click();  // checking sets the volume to 100
  EXPECT_EQ(spinMusic->value(), 100);
  form.timerUpdateTimer();
  EXPECT_EQ(Find<QLabel>(form, "labMusic")->text(), "enabled");
  EXPECT_TRUE(spinMusic->isEnabled());
  spinMusic->setValue(0);  // a volume of 0 clears the box on the next tick
  form.timerUpdateTimer();
  EXPECT_FALSE(checkMusic->isChecked());

  // A status label toggles its own box and nothing else.
  ClickOn(form, "labAlwaysGhost");
  EXPECT_TRUE(Checked(form, "checkAlwaysGhost"));
  EXPECT_FALSE(Checked(form, "checkWasd"));
  form.timerUpdateTimer();
  EXPECT_EQ(Find<QLabel>(form, "labAlwaysGhost")->text(), "enabled");
  // IdleDisconnect, absent from the file, reads disabled.
  EXPECT_EQ(Find<QLabel>(form, "labIdleDisconnect")->text(), "disabled");

  // With LogChat=off the log name box is disabled; clicking its label checks logging, and the next
  // tick enables the box.
  EXPECT_FALSE(Find<QLineEdit>(form, "editChatLog")->isEnabled());
  ClickOn(form, "labChatLog");
  form.timerUpdateTimer();
  EXPECT_TRUE(Find<QLineEdit>(form, "editChatLog")->isEnabled());

  form.show();
  // Position=center keeps the position panel hidden; index 2, the pair entry as in the first test,
  // shows it after a tick.
  EXPECT_TRUE(Find<QWidget>(form, "panelPosition")->isHidden());
  Find<QComboBox>(form, "comboPosition")->setCurrentIndex(2);
  form.timerUpdateTimer();
  EXPECT_FALSE(Find<QWidget>(form, "panelPosition")->isHidden());

  // Switching hardware support on shows its hint panel for 120 ticks.
  Find<QCheckBox>(form, "checkDdrawHardware")->click();
  EXPECT_FALSE(Find<QWidget>(form, "panelTearHint")->isHidden());
  // The panel stays visible through 119 ticks and hides on the 120th.
  for (int tick = 0; tick < 119; ++tick) form.timerUpdateTimer();
  EXPECT_FALSE(Find<QWidget>(form, "panelTearHint")->isHidden());
  form.timerUpdateTimer();
  EXPECT_TRUE(Find<QWidget>(form, "panelTearHint")->isHidden());
}

// The window's face is the game's "MS Sans Serif", which the pinned desktop
// lacks and whose default face is the wider DejaVu Sans: it takes the
// client's stand-in, and every text of every tab, of the tab bar, the header
// and the footer shows whole inside the window.
TEST_F(TForm1Test, TheWindowFontIsTheClientsStandInAndEveryTextFitsItsPlace) {
  WriteSettings(kCompleteFile);
  TForm1 form(Working(), Program());
  form.show();
  // The font family is the one actually resolved for the form's font, not the requested name.
  EXPECT_EQ(QFontInfo(form.font()).family().toStdString(), "Liberation Sans");
  auto* pages = Find<QTabWidget>(form, "PageControl1");
  const QTabBar* tabs = pages->tabBar();
  // Each tab is as wide as its text; together they fit the bar, with no
  // scroll buttons.
  for (int i = 0; i < pages->count(); ++i)
    EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << pages->tabText(i).toStdString();
  // Each tab is made current and pending events are processed, so its page is laid out before it
  // is measured.
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    QCoreApplication::processEvents();
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
      QString text;
      if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
      // Only visible labels and buttons with text are measured.
      if (text.isEmpty() || !widget->isVisible()) continue;
      // The widget's rectangle in form coordinates must lie inside the form, inside its parent,
      // and be at least as wide as its size hint.
      const QRect place(widget->mapTo(&form, QPoint(0, 0)), widget->size());
      EXPECT_TRUE(form.rect().contains(place)) << text.toStdString();
      EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
          << text.toStdString();
      EXPECT_GE(widget->width(), widget->sizeHint().width()) << text.toStdString();
      EXPECT_EQ(QFontInfo(widget->font()).family().toStdString(), "Liberation Sans")
          << text.toStdString();
    }
  }
}

// Both "" and "ab" are under three characters, so the box falls back to the first built-in host,
// localhost.
TEST_F(TForm1Test, HostShorterThanThreeCharactersSelectsTheFirstBuiltInHost) {
  for (const char* host : {"", "ab"}) {
    SCOPED_TRACE(host);
    WriteSettings(std::string("Host=") + host + "\n");
    TForm1 form(Working(), Program());
    EXPECT_EQ(Find<QComboBox>(form, "comboHost")->currentText(), "localhost");
  }
}

// Only the config folder exists and there is no setup.ini, so the save writes the template,
// compared byte for byte with the fixture.
TEST_F(TForm1Test, SavingTheTemplateWhenNoFileExists) {
  MakeConfigFolder();
  TForm1 form(Working(), Program());
  NoticeRecorder recorder;
  form.SpeedButton1Click();
  ASSERT_EQ(recorder.Titles(), std::vector<QString>{"Settings Saved"});
  EXPECT_EQ(recorder.Notices()[0].text, "Configuration has been saved. You have a nice day!");
  EXPECT_TRUE(recorder.Notices()[0].successPicture);
  EXPECT_FALSE(recorder.Notices()[0].errorPicture);
  // After a save, the title reports "saved" in place of the value counts.
  EXPECT_EQ(form.windowTitle(), " Quarvel Configuration 0.3  ( saved )");
  EXPECT_EQ(ReadFile(SettingsFile()), Fixture("template_saved.ini"));
}

// The first save runs in its own scope, so its form and recorder are gone before the file is read
// back.
TEST_F(TForm1Test, AFileTolvaneWroteIsWrittenBackUnchanged) {
  MakeConfigFolder();
  {
    NoticeRecorder recorder;
    TForm1 first(Working(), Program());
    first.SpeedButton1Click();
  }
  const std::string written = ReadFile(SettingsFile());
  NoticeRecorder recorder;
  TForm1 second(Working(), Program());
  // The file written by the tool carries all 50 counted keys, so saving it again must change no
  // byte.
  EXPECT_EQ(second.Settings().GetCountedFound(), 50);
  second.SpeedButton1Click();
  EXPECT_EQ(recorder.Titles(), std::vector<QString>{"Settings Saved"});
  EXPECT_EQ(ReadFile(SettingsFile()), written);
}

// Only the setting lines of a hand-written file are rewritten; the saved result must match the
// fixture exactly.
TEST_F(TForm1Test, AHandWrittenFileGetsOnlyItsSettingLinesRewritten) {
  WriteSettings(Fixture("handwritten.ini"));
  NoticeRecorder recorder;
  TForm1 form(Working(), Program());
  form.SpeedButton1Click();
  EXPECT_EQ(recorder.Titles(), std::vector<QString>{"Settings Saved"});
  EXPECT_EQ(ReadFile(SettingsFile()), Fixture("handwritten_saved.ini"));
}

TEST_F(TForm1Test, AChangedValueReachesEveryLineOfItsKey) {
  // The client takes the last line of a key, so the save must not leave a
  // stale copy behind.
  WriteSettings(Fixture("handwritten.ini"));
  NoticeRecorder recorder;
  TForm1 form(Working(), Program());
  Find<QSpinBox>(form, "spinMusic")->setValue(70);
  Find<QComboBox>(form, "comboHost")->setEditText("other.example.org");
  form.SpeedButton1Click();
  // Rereading with core::Config gives what is read from the file; the port, which was not edited,
  // reads 8079.
  const core::Config reread(core::Config::Mode::ConfigurationProgram, Working());
  EXPECT_EQ(reread.GetMusic(), 70);
  EXPECT_EQ(reread.GetHost(), "other.example.org");
  EXPECT_EQ(reread.GetPort(), 8079);
}

// A complete file with thousands of lines of an empty account name and of a
// build version the settings do not take: the save removes every one and
// writes what the file without them gives, and the window holds the file
// about once more than it holds the file without them.
TEST_F(TForm1Test, ASaveRemovesThousandsOfEmptyAccountAndBuildLines) {
  // Writes text, then builds the form and saves it under an allocation meter; returns the peak
  // bytes and hands back the saved file.
  const auto saveHolding = [this](const std::string& text, std::string& saved) {
    WriteSettings(text);
    const test_support::AllocationMeter meter;
    {
      NoticeRecorder recorder;
      TForm1 form(Working(), Program());
      form.SpeedButton1Click();
      EXPECT_EQ(recorder.Titles(), std::vector<QString>{"Settings Saved"});
    }
    saved = ReadFile(SettingsFile());
    return meter.PeakBytes();
  };
  std::string plainSaved;
  const std::size_t plainHeld = saveHolding(kCompleteFile, plainSaved);
  std::string lines;
  // 10,000 pairs of 18 + 17 bytes, that is 350,000 bytes of extra lines.
  for (int i = 0; i < 10'000; ++i) lines += "AutoAccountName=\r\nBuildVersion=-1\r\n";
  std::string manySaved;
  const std::size_t manyHeld = saveHolding(kCompleteFile + lines, manySaved);
  EXPECT_EQ(manySaved, plainSaved);
  // The extra lines may raise the peak by at most twice their size, 700,000 bytes here.
  EXPECT_LE(manyHeld, plainHeld + 2 * lines.size());
}

// Only a few known keys are present, so the save writes the template and keeps Host; Skipintro is
// saved as on, and Debug, ShowGridCursor, AutoAccountName and BuildVersion are absent.
TEST_F(TForm1Test, AnIncompleteFileIsReplacedByTheTemplate) {
  WriteSettings("Host=game.example.org\nDebug=on\nShowGridCursor=off\nSkipintro=off\n");
  NoticeRecorder recorder;
  TForm1 form(Working(), Program());
  form.SpeedButton1Click();
  const std::string saved = ReadFile(SettingsFile());
  // Host is matched as a whole CRLF-ended line.
  EXPECT_NE(saved.find("\r\nHost=game.example.org\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nSkipintro=on\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("Debug"), std::string::npos);
  EXPECT_EQ(saved.find("ShowGridCursor"), std::string::npos);
  EXPECT_EQ(saved.find("AutoAccountName"), std::string::npos);
  EXPECT_EQ(saved.find("BuildVersion"), std::string::npos);
}

// Each case fails one save check, gives exactly one notice, and leaves setup.ini byte-identical to
// kCompleteFile.
TEST_F(TForm1Test, SaveChecksStopBeforeAnythingIsWritten) {
  struct Case {
    const char* name;
    const char* host;
    bool logChat;
    const char* logFile;
    const char* title;
    const char* text;
  };
  // Worked cases: "abc" is too short, and "ab\r\n" counts as two characters because breaks do not
  // count; "a.t" is too short as a log name, and "chat.text" lacks .txt.
  const Case cases[] = {
      {"host of three characters", "abc", false, "x", "Hostname Error",
       "Hostname too short, please enter a valid hostname or Ip address."},
      {"log name of three characters", "host.example", true, "a.t", "Chatlog File Error",
       "Enter a valid local filename of your chatlog."},
      {"log name without .txt", "host.example", true, "chat.text", "Chatlog File Error",
       "Enter a valid local filename of your chatlog containing .TXT"},
      {"host of two characters and two breaks", "ab\r\n", false, "x", "Hostname Error",
       "Hostname too short, please enter a valid hostname or Ip address."},
      {"log name of three characters and a break", "host.example", true, "a.t\n",
       "Chatlog File Error", "Enter a valid local filename of your chatlog."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettings(kCompleteFile);
    TForm1 form(Working(), Program());
    Find<QComboBox>(form, "comboHost")->setEditText(c.host);
    Find<QCheckBox>(form, "checkLogChat")->setChecked(c.logChat);
    Find<QLineEdit>(form, "editChatLog")->setText(c.logFile);
    NoticeRecorder recorder;
    form.SpeedButton1Click();
    ASSERT_EQ(recorder.Notices().size(), 1u);
    EXPECT_EQ(recorder.Notices()[0].title, c.title);
    EXPECT_EQ(recorder.Notices()[0].text, c.text);
    EXPECT_EQ(ReadFile(SettingsFile()), kCompleteFile);
  }
}

// Upper-case .TXT passes, a trailing CRLF is dropped, and with logging off the typed "x" is not
// checked and LogFile=chatlog.txt is written.
TEST_F(TForm1Test, ChatLogNameIsCheckedOnlyWhileLogging) {
  struct Case {
    bool logChat;
    const char* typed;
    const char* written;
  };
  for (const Case& c :
       {Case{true, "log.txt", "LogFile=log.txt"}, Case{true, "LOG.TXT", "LogFile=LOG.TXT"},
        Case{true, "log.txt\r\n", "LogFile=log.txt"}, Case{false, "x", "LogFile=chatlog.txt"}}) {
    SCOPED_TRACE(c.typed);
    WriteSettings(kCompleteFile);
    TForm1 form(Working(), Program());
    Find<QCheckBox>(form, "checkLogChat")->setChecked(c.logChat);
    Find<QLineEdit>(form, "editChatLog")->setText(c.typed);
    NoticeRecorder recorder;
    form.SpeedButton1Click();
    EXPECT_EQ(recorder.Titles(), std::vector<QString>{"Settings Saved"});
    // The leading "\n" and trailing "\r\n" make the match a whole line.
    EXPECT_NE(ReadFile(SettingsFile()).find(std::string("\n") + c.written + "\r\n"),
              std::string::npos);
  }
}

// A line break pasted into a box is left out of the saved value, and the box
// then shows what the client reads; a second save in the same run replaces
// the whole value, so the file is the one a single save of the second values
// writes.
TEST_F(TForm1Test, PastedLineBreaksNeverSplitASetting) {
  // Sets break-free final values, saves, and returns the file.
  const auto saveFinal = [this](TForm1& form) {
    Find<QComboBox>(form, "comboHost")->setEditText("final.example.org");
    Find<QLineEdit>(form, "editChatLog")->setText("final.txt");
    form.SpeedButton1Click();
    return ReadFile(SettingsFile());
  };
  std::string savedOnce;
  {
    WriteSettings(kCompleteFile);
    NoticeRecorder recorder;
    TForm1 form(Working(), Program());
    savedOnce = saveFinal(form);
  }
  struct Case {
    const char* name;
    const char* host;
    const char* logFile;
  };
  const Case cases[] = {
      {"LF", "other.\nexample.org", "chat\nlog.txt"},
      {"CR", "other.example.org\r", "chat\rlog.txt"},
      {"CR LF", "\r\nother.example.org", "chat\r\nlog.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettings(kCompleteFile);
    TForm1 form(Working(), Program());
    auto* host = Find<QComboBox>(form, "comboHost");
    auto* logFile = Find<QLineEdit>(form, "editChatLog");
    host->setEditText(c.host);
    logFile->setText(c.logFile);
    NoticeRecorder recorder;
    form.SpeedButton1Click();
    // After the save, both boxes show their values with the breaks removed.
    const std::string shownHost = host->currentText().toStdString();
    const std::string shownLogFile = logFile->text().toStdString();
    EXPECT_EQ(shownHost, "other.example.org");
    EXPECT_EQ(shownLogFile, "chatlog.txt");
    const core::Config reread(core::Config::Mode::ConfigurationProgram, Working());
    EXPECT_EQ(reread.GetHost(), shownHost);
    EXPECT_EQ(reread.GetLogFile(), shownLogFile);

    // A second save in the same form must equal the single save, so nothing of the first save's
    // values remains.
    EXPECT_EQ(saveFinal(form), savedOnce);
    EXPECT_EQ(recorder.Titles(), (std::vector<QString>{"Settings Saved", "Settings Saved"}));
  }
}

// program/config is removed, giving "No Config Folder"; with no quarvel file in the working folder
// "No Client Found" follows, and the save still completes.
TEST_F(TForm1Test, MissingConfigFolderBesideTheProgramIsReportedAndTheSaveGoesOn) {
  MakeConfigFolder();
  std::filesystem::remove_all(Program() / "config");
  {
    TForm1 form(Working(), Program());
    NoticeRecorder recorder;
    form.SpeedButton1Click();
    EXPECT_EQ(recorder.Titles(),
              (std::vector<QString>{"No Config Folder", "No Client Found", "Settings Saved"}));
    EXPECT_EQ(recorder.Notices()[1].text, "To fix: copy this tool in the same folder as quarvel");
  }
  // An empty quarvel file in the working folder removes the "No Client Found" notice.
  folder_.Write(std::filesystem::path("work") / "quarvel", "");
  TForm1 form(Working(), Program());
  NoticeRecorder recorder;
  form.SpeedButton1Click();
  EXPECT_EQ(recorder.Titles(), (std::vector<QString>{"No Config Folder", "Settings Saved"}));
}

TEST_F(TForm1Test, ASaveThatCannotBeWrittenSaysSo) {
  // A regular file where the settings folder should be: nobody can write
  // through it, not even root.
  folder_.Write(std::filesystem::path("work") / "config", "not a folder");
  TForm1 form(Working(), Program());
  NoticeRecorder recorder;
  form.SpeedButton1Click();
  ASSERT_EQ(recorder.Titles(), std::vector<QString>{"Settings Not Saved"});
  EXPECT_EQ(recorder.Notices()[0].text, "Could not save because file locations are wrong.");
  EXPECT_TRUE(recorder.Notices()[0].errorPicture);
  EXPECT_EQ(form.windowTitle(), " Quarvel Configuration 0.3  ( NOT saved )");
  // The regular file named config keeps its contents.
  EXPECT_EQ(ReadFile(Working() / "config"), "not a folder");
}

}  // namespace
}  // namespace config_tool
