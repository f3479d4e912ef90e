#pragma once

#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "config_tool/form2.h"
#include "config_tool/form3.h"
#include "config_tool/form4.h"
#include "support/build_paths.h"
#include "support/pinned_fonts.h"

namespace config_tool::testing {

// One application for the whole test program, on the offscreen platform,
// with the pinned fonts.
inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "test_config_tool";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    test_support::PinFonts();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QApplication(argc, argv);
  }();
  (void)application;
}

struct Notice {
  QString title;
  QString text;
  bool errorPicture;
  bool successPicture;
};

// Answers every modal message box while it lives, with "Okay", and keeps
// what each one showed; a question is answered with "Okay" or "Cancel" as
// asked, and the theme dialog is handed to `onThemeDialog`.
class NoticeRecorder {
 public:
  explicit NoticeRecorder(bool answerOkay = true,
                          std::function<void(TForm4&)> onThemeDialog = nullptr)
      : answerOkay_(answerOkay), onThemeDialog_(std::move(onThemeDialog)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  const std::vector<Notice>& Notices() const { return notices_; }
  std::vector<QString> Titles() const {
    std::vector<QString> titles;
    for (const Notice& notice : notices_) titles.push_back(notice.title);
    return titles;
  }
  const std::vector<QString>& Questions() const { return questions_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = dynamic_cast<TForm2*>(modal)) {
      notices_.push_back({box->windowTitle(), box->MessageText(), box->ShowsErrorPicture(),
                          box->ShowsSuccessPicture()});
      box->SpeedButton1Click();
    } else if (auto* question = dynamic_cast<TForm3*>(modal)) {
      questions_.push_back(question->Question());
      if (answerOkay_) {
        question->SpeedButton2Click();
      } else {
        question->SpeedButton1Click();
      }
    } else if (auto* themes = dynamic_cast<TForm4*>(modal); themes != nullptr && onThemeDialog_) {
      onThemeDialog_(*themes);
    }
  }

  bool answerOkay_;
  std::function<void(TForm4&)> onThemeDialog_;
  QTimer timer_;
  std::vector<Notice> notices_;
  std::vector<QString> questions_;
};

// Runs the event loop until done() holds, for at most a minute: a bound for
// a hang that a busy machine under the sanitizers never reaches.
template <typename Done>
bool RunUntil(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 60000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return done();
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline std::string Fixture(const std::string& name) {
  return ReadFile(std::filesystem::path(QUARVEL_SOURCE_DIR) / "tests/config_tool/data" / name);
}

}  // namespace config_tool::testing
