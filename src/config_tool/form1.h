#pragma once

#include <QUrl>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config_tool/settings_file_writer.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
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
class TForm4;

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

  // The server list: asks, then fetches it once per run.
  void connectServerlistButtonClick();
  void StartServerListDownload();
  // Fills the host box and the server lists from a list body, then shows
  // their count; an empty body changes nothing but the count label.
  void ParseServerList(const std::string& body);
  void comboHostChange();
  void serverCountLabelClick();
  // Where the server list is fetched from.
  void SetServerListUrl(const QUrl& url) { serverListUrl_ = url; }
  const std::vector<std::string>& ServerHosts() const { return serverHosts_; }
  const std::vector<std::string>& ServerPorts() const { return serverPorts_; }

  // The Themes tab.
  void PageControl1Change(int index);
  void ShowInstalledTheme();
  void SetThemeHint(const QString& name, const QString& description, int targetMajor,
                    int targetMinor);
  void SetAuthorHint(const QString& name, const QString& author, const QString& coAuthor1,
                     const QString& coAuthor2, const QString& coAuthor3);
  void SpeedButtonThemeClick();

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
  TForm4& ThemeDialog() { return *form4_; }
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
  void ServerListArrived(QNetworkReply* reply);
  void ShowThemePreview();

  std::filesystem::path workingFolder_;
  std::filesystem::path programFolder_;
  QString titleText_;
  QString statusEnabled_;
  QString statusDisabled_;
  bool firstShow_ = false;
  bool filled_ = false;
  std::int32_t tearHintCountdown_ = 0;
  std::vector<std::string> serverHosts_;
  std::vector<std::string> serverPorts_;
  std::int16_t blinkCounter_ = 0;
  QUrl serverListUrl_;
  std::unique_ptr<core::Config> config_;
  std::unique_ptr<themes::FileThemes> themes_;
  // The lines of the settings file that a save rewrites.
  SettingsFileWriter outputFileTxt_;

  TForm2* form2_;
  TForm3* form3_;
  TForm4* form4_;
  QNetworkAccessManager* network_ = nullptr;
  QTimer* timerInit_;
  QTimer* timerUpdate_;

  QFrame* header_ = nullptr;
  QWidget* captionPanel_ = nullptr;
  QLabel* Label38_ = nullptr;
  QFrame* footer_ = nullptr;
  QPushButton* SpeedButton1_ = nullptr;
  QTabWidget* PageControl1_ = nullptr;

  QComboBox* comboHost_ = nullptr;
  QPushButton* connectServerlistButton_ = nullptr;
  ClickLabel* serverCountLabel_ = nullptr;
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
  int themesPage_ = -1;
  QLabel* labelThemeName_ = nullptr;
  QLabel* labelThemeOutdated_ = nullptr;
  QLabel* labelThemeV_ = nullptr;
  QLabel* labelThemeVersion_ = nullptr;
  QLabel* labelThemeAutor_ = nullptr;
  QLabel* imageThemePreview_ = nullptr;
  QLabel* labelNoTheme_ = nullptr;
  bool outdatedSilver_ = false;
};

}  // namespace config_tool
