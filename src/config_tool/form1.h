#pragma once

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "config_tool/settings_file_writer.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace core {
class Config;
}
namespace themes {
class FileThemes;
}

namespace config_tool {

class ClickLabel;
class TForm2;
class TForm3;

// The configuration program's main window: every setting of the client on
// ten tabs, filled from the settings file when the window is made and
// written back by "Save Configuration". Controls carry their names as object
// names ("checkMusic", "spinPort", ...).
class TForm1 : public QWidget {
 public:
  // The settings are read from workingFolder/config/setup.ini and saved
  // there; programFolder (empty: this program's folder) is where the save
  // looks for the "config" folder beside the program.
  explicit TForm1(std::filesystem::path workingFolder = ".",
                  std::filesystem::path programFolder = {});
  ~TForm1() override;

  // First-show notices, every 20 ms until the window is visible.
  void timerInitTimer();
  // Status labels, enabled states and the layout, every 50 ms.
  void timerUpdateTimer();
  // "Save Configuration".
  void SpeedButton1Click();

  void checkMusicClick(bool checked);
  void checkSoundClick(bool checked);
  void checkDdrawHardwareClick(bool checked);

  // Shows the message dialog modally, centred over the window; kind 0 shows
  // the error picture, 1 the success picture.
  void ShowNotice(const QString& title, const QString& text, int kind);
  // x -1: screen centre, x -2: desktop centre, else a position.
  void ShowPosition(std::int32_t x, std::int32_t y);
  std::string PositionText() const;
  std::string ThemeFileText() const;
  void CopyHintsToLabels();

  const SettingsFileWriter& OutputFile() const { return outputFileTxt_; }
  core::Config& Settings() { return *config_; }
  themes::FileThemes& Themes() { return *themes_; }
  TForm2& MessageDialog() { return *form2_; }
  TForm3& QuestionDialog() { return *form3_; }
  bool Filled() const { return filled_; }

 private:
  void BuildHeaderAndFooter();
  QWidget* BuildConnectionTab();
  QWidget* BuildSoundTab();
  QWidget* BuildVideoTab();
  QWidget* BuildWindowTab();
  QWidget* BuildKeyboardTab();
  QWidget* BuildGameplayTab();
  QWidget* BuildMinimapTab();
  QWidget* BuildSocialTab();
  QWidget* BuildThemesTab();
  QWidget* BuildAdvancedTab();
  // A check box with its status label (from the switch table) and an extra
  // control in one row.
  QCheckBox* AddSwitchRow(QWidget* page, const char* checkName, QWidget* extra = nullptr);
  void FormCreate();
  bool SettingsFileComplete() const;
  std::filesystem::path SettingsFilePath() const;
  QCheckBox* Check(const char* name) const;
  void WriteSettings();

  std::filesystem::path workingFolder_;
  std::filesystem::path programFolder_;
  QString titleText_;
  QString statusEnabled_;
  QString statusDisabled_;
  bool firstShow_ = false;
  bool filled_ = false;
  std::int32_t tearHintCountdown_ = 0;
  std::unique_ptr<core::Config> config_;
  std::unique_ptr<themes::FileThemes> themes_;
  // The lines of the settings file that a save rewrites.
  SettingsFileWriter outputFileTxt_;

  TForm2* form2_;
  TForm3* form3_;
  QTimer* timerInit_;
  QTimer* timerUpdate_;

  QFrame* header_ = nullptr;
  QWidget* captionPanel_ = nullptr;
  QLabel* Label38_ = nullptr;
  QFrame* footer_ = nullptr;
  QPushButton* SpeedButton1_ = nullptr;
  QTabWidget* PageControl1_ = nullptr;

  QComboBox* comboHost_ = nullptr;
  QSpinBox* spinPort_ = nullptr;
  QCheckBox* checkMusic_ = nullptr;
  QSpinBox* spinMusic_ = nullptr;
  QCheckBox* checkSound_ = nullptr;
  QSpinBox* spinSound_ = nullptr;
  QSpinBox* spinSoundBuffers_ = nullptr;
  QLabel* labDdrawHardware2_ = nullptr;
  QRadioButton* radioWindow_ = nullptr;
  QRadioButton* radioFull_ = nullptr;
  QRadioButton* radioLightingLow_ = nullptr;
  QRadioButton* radioLightingNormal_ = nullptr;
  QRadioButton* radioLightingBest_ = nullptr;
  QFrame* panelTearHint_ = nullptr;
  QComboBox* comboPosition_ = nullptr;
  QWidget* panelPosition_ = nullptr;
  QSpinBox* spinPositionX_ = nullptr;
  QSpinBox* spinPositionY_ = nullptr;
  QSpinBox* spinScale_ = nullptr;
  QComboBox* comboLanguage_ = nullptr;
  QComboBox* comboKeyboard_ = nullptr;
  QComboBox* comboStatusWidget_ = nullptr;
  QComboBox* comboMiniMapMode_ = nullptr;
  QComboBox* comboRadarPosition_ = nullptr;
  QComboBox* comboDefaultColor_ = nullptr;
  QComboBox* comboGroupColor_ = nullptr;
  QComboBox* comboNpcColor_ = nullptr;
  QComboBox* comboLanguageFilter_ = nullptr;
  QLineEdit* editChatLog_ = nullptr;
};

}  // namespace config_tool
