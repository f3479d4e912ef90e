#pragma once

#include <QDialog>
#include <filesystem>
#include <string>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace themes {
class FileThemes;
}

namespace config_tool {

class ClickLabel;

// "Select Theme": the installed themes, read again each time the dialog is
// shown, plus the built-in default theme. Closes with Accepted on "Okay" or a
// double click on a row.
class TForm4 : public QDialog {
 public:
  // Sub-items of a row, after its caption.
  enum Column { kCaption = 0, kAuthor, kDescription, kVersion, kFileName };

  TForm4(themes::FileThemes& themes, std::filesystem::path workingFolder,
         QWidget* parent = nullptr);

  // The theme file name whose row is selected when the list is filled.
  void SetCurrentThemeFile(std::string name) { currentThemeFile_ = std::move(name); }
  // The ini file name of the selected row; empty when none is selected.
  QString SelectedThemeFile() const;

  void FormShow();
  void ThemeListViewClick();
  void ThemeListViewDblClick();
  void SpeedButtonThemeClick() { reject(); }
  void browsethemefiles1Click();
  void Label1Click();
  void labelThemeFolderMissingClick();
  void SetRowHint(const QTreeWidgetItem* row);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OpenExplorer(const QString& target) const;

  themes::FileThemes& themes_;
  std::filesystem::path workingFolder_;
  std::string currentThemeFile_;
  QTreeWidget* ThemeListView_;
  ClickLabel* labelThemeFolderMissing_;
  ClickLabel* imageThemeFolderMissing_;
};

}  // namespace config_tool
