#pragma once

#include <QDialog>

class QLabel;

namespace config_tool {

// The program's one question, "Confirmation Needed", answered with "Okay" or
// "Cancel".
class TForm3 : public QDialog {
 public:
  explicit TForm3(QWidget* parent = nullptr);

  // Centres the dialog over owner and shows it modally; QDialog::Accepted for
  // "Okay", QDialog::Rejected for "Cancel".
  int Ask(QWidget* owner, const QString& question, const QString& subLine);

  QString Question() const;
  QString SubLine() const;

  // "Cancel" and "Okay".
  void SpeedButton1Click() { reject(); }
  void SpeedButton2Click() { accept(); }

 private:
  QLabel* question_;
  QLabel* subLine_;
};

}  // namespace config_tool
