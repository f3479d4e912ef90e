/*
 * Builds the confirmation dialog: a question picture, the main question, a smaller grey sub-line
 * and the buttons "Cancel" and "Okay". Ask fills both texts, centres the dialog over its owner and
 * runs it modally, so its result tells which button closed it. Question and SubLine read back the
 * texts of the last Ask.
 */
#include "config_tool/form3.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "config_tool/dialog_placement.h"

namespace config_tool {

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Confirmation Needed"));
  setFixedSize(601, 274);
  setModal(true);
  auto* picture = new QLabel(this);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(64, 64));
  picture->setAlignment(Qt::AlignCenter);
  question_ = new QLabel(this);
  question_->setWordWrap(true);
  question_->setAlignment(Qt::AlignCenter);
  subLine_ = new QLabel(this);
  subLine_->setWordWrap(true);
  subLine_->setAlignment(Qt::AlignCenter);
  subLine_->setStyleSheet(QStringLiteral("color: grey; font-size: 12px;"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* okay = new QPushButton(QStringLiteral("Okay"), this);
  okay->setToolTip(QStringLiteral(" update serverlist "));
  okay->setDefault(true);
  // "Cancel" rejects and "Okay" accepts, which sets the value exec returns in Ask.
  connect(cancel, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(okay, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(okay);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(picture);
  layout->addWidget(question_, 1);
  layout->addWidget(subLine_);
  layout->addLayout(buttons);
}

// owner is dereferenced, so it must not be null; the texts are set before centring so the dialog
// is placed with its final contents.
int TForm3::Ask(QWidget* owner, const QString& question, const QString& subLine) {
  question_->setText(question);
  subLine_->setText(subLine);
  CentreOver(*this, *owner, 0);
  // exec blocks until the dialog closes; closing it without "Okay", e.g. with Escape or the close
  // box, also gives QDialog::Rejected.
  return exec();
}

QString TForm3::Question() const {
  return question_->text();
}
QString TForm3::SubLine() const {
  return subLine_->text();
}

}  // namespace config_tool
