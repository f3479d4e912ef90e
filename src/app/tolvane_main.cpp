// Entry point of the configuration program.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "config_tool/form1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarvel Configuration"));
  // An exception thrown while the window is built or running is shown in a critical message box,
  // and the program then exits with status 1.
  try {
    config_tool::TForm1 form;
    form.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QApplication::applicationName(),
                          QString::fromUtf8(error.what()));
    return 1;
  }
}
