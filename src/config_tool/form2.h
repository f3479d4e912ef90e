#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace config_tool {

// The program's message box: a title, a text and an error or success picture,
// closed with "Okay".
class TForm2 : public QDialog {
 public:
  enum Kind { kError = 0, kSuccess = 1 };

  explicit TForm2(QWidget* parent = nullptr);

  // Shows the picture of the kind and no other, and the text.
  void SetNotice(const QString& title, const QString& text, int kind);

  QString MessageText() const;
  bool ShowsErrorPicture() const;
  bool ShowsSuccessPicture() const;

  // "Okay".
  void SpeedButton1Click() { accept(); }

 private:
  QLabel* errorPicture_;
  QLabel* successPicture_;
  QLabel* label_;
  QPushButton* okay_;
};

}  // namespace config_tool
