/*
 * Builds the message dialog as two stock pictures above a word-wrapped text and a centred "Okay"
 * button. SetNotice then picks which picture is visible and sets the title and text before the
 * caller shows the dialog. Both pictures start hidden, so a kind other than error or success shows
 * the text with no picture. The query methods read back the label text and each picture's hidden
 * state.
 */
#include "config_tool/form2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace config_tool {
namespace {

// Makes a 64x64 stock icon label that stays hidden until SetNotice picks it; the icon comes from
// the parent's style, so parent must not be null.
QLabel* Picture(QStyle::StandardPixmap which, QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setPixmap(parent->style()->standardIcon(which).pixmap(64, 64));
  picture->setAlignment(Qt::AlignCenter);
  picture->hide();
  return picture;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setFixedSize(595, 282);
  setModal(true);
  errorPicture_ = Picture(QStyle::SP_MessageBoxCritical, this);
  successPicture_ = Picture(QStyle::SP_MessageBoxInformation, this);
  label_ = new QLabel(this);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignCenter);
  okay_ = new QPushButton(QStringLiteral("Okay"), this);
  okay_->setDefault(true);
  // "Okay" accepts, so exec returns QDialog::Accepted when it is pressed.
  connect(okay_, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });

  auto* pictures = new QHBoxLayout;
  pictures->addWidget(errorPicture_);
  pictures->addWidget(successPicture_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okay_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pictures);
  layout->addWidget(label_, 1);
  layout->addLayout(buttons);
}

void TForm2::SetNotice(const QString& title, const QString& text, int kind) {
  // Both pictures are hidden first so the picture of an earlier notice does not stay; e.g. kind 1
  // after kind 0 leaves only the success picture.
  errorPicture_->hide();
  successPicture_->hide();
  if (kind == kError) errorPicture_->show();
  if (kind == kSuccess) successPicture_->show();
  setWindowTitle(title);
  label_->setText(text);
}

QString TForm2::MessageText() const {
  return label_->text();
}
bool TForm2::ShowsErrorPicture() const {
  // isHidden rather than isVisible, so this reports SetNotice's choice even while the dialog
  // itself is not shown.
  return !errorPicture_->isHidden();
}
bool TForm2::ShowsSuccessPicture() const {
  return !successPicture_->isHidden();
}

}  // namespace config_tool
