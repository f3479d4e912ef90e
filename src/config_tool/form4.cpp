/*
 * Runs the theme picker, a five-column tree whose last three columns are hidden and carry each
 * row's description, version and ini file name. Every time the dialog is shown it rescans the
 * theme folder and refills the list. The built-in default row comes first, and the row whose file
 * matches the current theme file is preselected. Clicks copy the selected row's hidden columns
 * into the list's tooltip, and "Okay" or a double click accepts only when a row is selected, after
 * which the caller reads SelectedThemeFile. The context action and the two bottom labels open a
 * folder below the working folder or a web page.
 */
#include "config_tool/form4.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "config_tool/click_label.h"
#include "config_tool/kept_texts.h"
#include "config_tool/qt_text.h"
#include "themes/file_themes.h"

namespace config_tool {

TForm4::TForm4(themes::FileThemes& themes, std::filesystem::path workingFolder, QWidget* parent)
    : QDialog(parent), themes_(themes), workingFolder_(std::move(workingFolder)) {
  setWindowTitle(QStringLiteral("Select Theme"));
  setFixedSize(634, 325);
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  ThemeListView_ = new QTreeWidget(this);
  ThemeListView_->setObjectName(QStringLiteral("ThemeListView"));
  // Five columns but only two header labels: the three hidden columns hold data for the tooltip
  // and the selected file, not for display.
  ThemeListView_->setColumnCount(5);
  ThemeListView_->setHeaderLabels({QStringLiteral("  theme name"), QStringLiteral(" author")});
  ThemeListView_->setColumnWidth(kCaption, 330);
  ThemeListView_->setColumnWidth(kAuthor, 215);
  for (const int hidden : {kDescription, kVersion, kFileName}) {
    ThemeListView_->setColumnHidden(hidden, true);
  }
  ThemeListView_->setRootIsDecorated(false);
  ThemeListView_->setSelectionMode(QAbstractItemView::SingleSelection);
  ThemeListView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  ThemeListView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // ActionsContextMenu makes a right click show the actions added to the list, here only "browse
  // theme files".
  ThemeListView_->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* browse = new QAction(QStringLiteral("browse theme files"), ThemeListView_);
  browse->setObjectName(QStringLiteral("browsethemefiles1"));
  ThemeListView_->addAction(browse);
  connect(browse, &QAction::triggered, this, [this] { browsethemefiles1Click(); });
  connect(ThemeListView_, &QTreeWidget::itemClicked, this, [this] { ThemeListViewClick(); });
  connect(ThemeListView_, &QTreeWidget::itemDoubleClicked, this,
          [this] { ThemeListViewDblClick(); });

  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("SpeedButtonTheme"));
  auto* okay = new QPushButton(QStringLiteral("Okay"), this);
  okay->setObjectName(QStringLiteral("SpeedButton1"));
  okay->setDefault(true);
  connect(cancel, &QPushButton::clicked, this, [this] { SpeedButtonThemeClick(); });
  // "Okay" shares the double-click handler, so it too accepts only while a row is selected.
  connect(okay, &QPushButton::clicked, this, [this] { ThemeListViewDblClick(); });

  auto* label1 = new ClickLabel(QStringLiteral("get more themes.."), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setStyleSheet(QStringLiteral("color: grey;"));
  label1->SetOnClick([this] { Label1Click(); });
  // The folder-missing picture and label start hidden; FormShow shows both when the scan reports
  // the folder missing, and a click on either opens "gfx/".
  imageThemeFolderMissing_ = new ClickLabel(QString(), this);
  imageThemeFolderMissing_->setObjectName(QStringLiteral("imageThemeFolderMissing"));
  imageThemeFolderMissing_->setPixmap(style()->standardIcon(QStyle::SP_DirIcon).pixmap(16, 16));
  imageThemeFolderMissing_->SetOnClick([this] { labelThemeFolderMissingClick(); });
  imageThemeFolderMissing_->hide();
  labelThemeFolderMissing_ =
      new ClickLabel(QStringLiteral("folder .\\gfx\\themes is missing"), this);
  labelThemeFolderMissing_->setObjectName(QStringLiteral("labelThemeFolderMissing"));
  labelThemeFolderMissing_->setStyleSheet(QStringLiteral("color: grey;"));
  labelThemeFolderMissing_->SetOnClick([this] { labelThemeFolderMissingClick(); });
  labelThemeFolderMissing_->hide();

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(label1);
  bottom->addWidget(imageThemeFolderMissing_);
  bottom->addWidget(labelThemeFolderMissing_);
  bottom->addStretch();
  bottom->addWidget(cancel);
  bottom->addWidget(okay);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ThemeListView_, 1);
  layout->addLayout(bottom);
}

// FormShow runs before the base class's show handling, so the list is rebuilt on every showing,
// including each exec.
void TForm4::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TForm4::FormShow() {
  // The list is cleared first; without this, rows from the previous showing would pile up.
  ThemeListView_->clear();
  themes_.ScanFolder();
  labelThemeFolderMissing_->setVisible(themes_.IsFolderMissing());
  imageThemeFolderMissing_->setVisible(themes_.IsFolderMissing());

  // The default row is always first and its file name is "default"; it becomes the selected row
  // when no listed theme's ini file name equals currentThemeFile_.
  auto* defaultRow = new QTreeWidgetItem(ThemeListView_);
  defaultRow->setText(kCaption, FromBytes(UnscrambleText(kept_texts::kDefaultThemeName,
                                                         kept_texts::kDefaultThemeKey)));
  defaultRow->setText(kAuthor, FromBytes(UnscrambleText(kept_texts::kDefaultThemeAuthor,
                                                        kept_texts::kDefaultThemeKey)));
  defaultRow->setText(kDescription, FromBytes(UnscrambleText(kept_texts::kDefaultThemeDescription,
                                                             kept_texts::kDefaultThemeKey)));
  defaultRow->setText(kVersion, QStringLiteral("1.00"));
  defaultRow->setText(kFileName, QStringLiteral("default"));

  QTreeWidgetItem* selected = nullptr;
  for (const themes::FileTheme& theme : themes_.GetListedThemes()) {
    auto* row = new QTreeWidgetItem(ThemeListView_);
    row->setText(kCaption, QStringLiteral(" ") + FromBytes(theme.name));
    row->setText(kAuthor, FromBytes(theme.author));
    row->setText(kDescription, FromBytes(theme.description));
    row->setText(kVersion, FromBytes(theme.versionText));
    row->setText(kFileName, FromBytes(theme.iniFileName));
    // If several listed themes share the matching ini file name, the last one is selected.
    if (theme.iniFileName == currentThemeFile_) selected = row;
  }
  if (selected == nullptr) selected = defaultRow;
  // Under single selection, setting the current item also selects it, so SelectedThemeFile is not
  // empty right after the dialog is shown.
  ThemeListView_->setCurrentItem(selected);
  ThemeListView_->setFocus();
  // Sets the tooltip for the preselected row, so it is right before any click.
  SetRowHint(selected);
}

QString TForm4::SelectedThemeFile() const {
  const QList<QTreeWidgetItem*> rows = ThemeListView_->selectedItems();
  // Single selection mode allows at most one selected row, so the first is the only one.
  return rows.isEmpty() ? QString() : rows.front()->text(kFileName);
}

void TForm4::ThemeListViewClick() {
  const QList<QTreeWidgetItem*> rows = ThemeListView_->selectedItems();
  // With no selection SetRowHint gets null and the previous tooltip stays.
  SetRowHint(rows.isEmpty() ? nullptr : rows.front());
}

void TForm4::ThemeListViewDblClick() {
  // Without a selected row the dialog stays open, so a caller never gets Accepted with an empty
  // file name from this path.
  if (!ThemeListView_->selectedItems().isEmpty()) accept();
}

void TForm4::SetRowHint(const QTreeWidgetItem* row) {
  if (row == nullptr) return;
  // E.g. caption " Foo", description "dark" and version "1.00" give the tooltip " Foo \n  'dark'
  // \n  version: 1.00 ".
  ThemeListView_->setToolTip(QStringLiteral(" ") + row->text(kCaption) + QStringLiteral(" \n  '") +
                             row->text(kDescription) + QStringLiteral("' \n  version: ") +
                             row->text(kVersion) + QStringLiteral(" "));
}

void TForm4::OpenExplorer(const QString& target) const {
  // A web address opens in the browser, anything else is a folder below the
  // working folder; a failure to open is ignored.
  const QUrl url(target);
  // Only the scheme "https" counts as a web page; any other text, including other schemes, is
  // joined to the working folder as a path.
  if (url.scheme() == QStringLiteral("https")) {
    QDesktopServices::openUrl(url);
    return;
  }
  // With a relative working folder such as the default ".", absolute resolves it against the
  // process's current directory.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(
      std::filesystem::absolute(workingFolder_ / target.toStdString()).string())));
}

void TForm4::browsethemefiles1Click() {
  // The target is unscrambled at each click with the key shared with Label1Click.
  OpenExplorer(FromBytes(UnscrambleText(kept_texts::kThemeFilesTarget, kept_texts::kExplorerKey)));
}

void TForm4::Label1Click() {
  OpenExplorer(FromBytes(UnscrambleText(kept_texts::kMoreThemesTarget, kept_texts::kExplorerKey)));
}

void TForm4::labelThemeFolderMissingClick() {
  // A relative folder under the working folder, opened through the same path branch as "browse
  // theme files".
  OpenExplorer(QStringLiteral("gfx/"));
}

}  // namespace config_tool
