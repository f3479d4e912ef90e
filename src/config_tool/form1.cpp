/*
 * Builds and runs the settings window of the configuration program: a fixed-size window with a
 * header, a tab widget of ten pages and a footer save button. FormCreate reads the settings
 * through core::Config and fills the controls. Two timers then show the first-run notices and keep
 * the status labels, the volume rules and the position panel in step with the controls. The save
 * button checks the host and the chat-log name, writes each control through SettingsFileWriter and
 * saves the file. Controls are found again by object name, so the names in kSwitchControls and the
 * Build...Tab methods must agree.
 */
#include "config_tool/form1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "config_tool/click_label.h"
#include "config_tool/dialog_placement.h"
#include "config_tool/form2.h"
#include "config_tool/form3.h"
#include "config_tool/form4.h"
#include "config_tool/kept_texts.h"
#include "config_tool/qt_text.h"
#include "config_tool/server_list.h"
#include "config_tool/tolvane_defaults.h"
#include "core/config.h"
#include "platform/face_stand_ins.h"
#include "platform/file_lookup.h"
#include "platform/resource_module.h"
#include "themes/file_themes.h"

namespace config_tool {
namespace {

// The window is fixed at this size; the tab widget gets the 544 - 105 - 95 = 344 pixels between
// header and footer.
constexpr int kClientWidth = 904;
constexpr int kClientHeight = 544;
constexpr int kHeaderHeight = 105;
constexpr int kFooterHeight = 95;
constexpr int kTearHintTicks = 120;  // 6 s of 50 ms ticks
// A server list is a few lines; a body larger than this is no list, and
// holding it whole would let any server fill the memory.
constexpr qint64 kServerListLimit = 1 << 20;
// Set on a reply that was aborted for its size, so ServerListArrived can report it as too large
// instead of as the abort's network error.
constexpr const char* kTooLargeProperty = "serverListTooLarge";

// Every check box that stands for one switch setting, with its status label.
struct SwitchControl {
  // Object name of the check box, which is also the key FindSwitch searches for.
  const char* check;
  // Object name of the status label beside the box, which the update tick sets to enabled or
  // disabled.
  const char* lab;
  // Caption of the row on its page.
  const char* caption;
  // Tooltip text, or null for none.
  const char* hint;
  // Config getter used to fill the box, for the rows that FormCreate fills in its loops.
  bool (core::Config::*get)() const;
};

// The update tick looks up each row's check and label by name and dereferences both, so every row
// here must be built by AddSwitchRow on some page.
constexpr SwitchControl kSwitchControls[] = {
    {"checkDdrawHardware", "labDdrawHardware", "Directdraw mode",
     "enable or disable hardware support ( default on )", &core::Config::GetDDrawHardware},
    {"checkSizeable", "labSizeable", "Sizeable client", nullptr, &core::Config::GetSizeable},
    {"checkStayOnTop", "labStayOnTop", "Stay on top", nullptr, &core::Config::GetStayOnTop},
    {"checkForceClientSize", "labForceClientSize", "Force client size",
     "enabled or disable clientWidth size/scale to ensure game borders ( ** might break "
     "pixel-perfect scale )",
     &core::Config::GetForceClientSize},
    {"checkWasd", "labWasd", "Wasd Keys",
     "chat keys need to unlock with uppercase or enter when enabled , alt+1 can toggle the value "
     "ingame",
     &core::Config::GetWasdKeys},
    {"checkAlwaysGhost", "labAlwaysGhost", "Always ghost npc",
     "enable or disable ghost through npcs", &core::Config::GetAlwaysGhost},
    {"checkElementalIcons", "labElementalIcons", "Elemental icons",
     "enable or disable elemental icons", &core::Config::GetElementalIcons},
    {"checkExtendedTT", "labExtendedTT", "Extended tooltip",
     "enable or disable extended ( multi-line ) tooltips", &core::Config::GetExtendedTooltip},
    {"checkAutoOpenInventory", "labAutoOpenInventory", "Auto-open inventory",
     "enabled or disable auto-open inventory on paperdoll button click",
     &core::Config::GetAutoOpenInventory},
    {"checkHotkeyNotications", "labHotkeyNotications", "Hotkey notifications",
     "enabled or disable overlayed notifications on hotkey", &core::Config::GetHotkeyNotifications},
    {"checkIdleDisconnect", "labIdleDisconnect", "Idle disconnect",
     "enable or disable zzz..idle disconnect (1hr.)", &core::Config::GetIdleDisconnect},
    {"checkAutoDropGamebarsDmg", "labAutoDropGamebarsDmg", "Drop bars on damage",
     "enabled or disable auto-dropped hp/mp (top)gamebars on taking damage",
     &core::Config::GetAutoDropGamebarsDamage},
    {"checkAutoDropGamebarsRec", "labAutoDropGamebarsRec", "Drop bars on recover",
     "enabled or disable auto-dropped hp/mp (top)gamebars on recovery",
     &core::Config::GetAutoDropGamebarsRecover},
    {"checkAutoDropGamebarsExp", "labAutoDropGamebarsExp", "Drop bars on exp",
     "enabled or disable auto-dropped exp (top)gamebars on exp gain",
     &core::Config::GetAutoDropGamebarsExp},
    {"checkMiniMapIcons", "labMiniMapIcons", "Minimap icons",
     "enable or disable radar / mini map icons", &core::Config::GetMiniMapIcons},
    {"checkMiniMapGrid", "labMiniMapGrid", "Minimap grid",
     "enable or disable classic mini map gridlines", &core::Config::GetMiniMapGrid},
    {"checkRadarCoords", "labRadarCoords", "Radar coords",
     "enable or disable radar coordinates (x,y position)", &core::Config::GetRadarCoords},
    {"checkBalloons", "labShowBalloons", "Show chat balloons", "enable or disable all chat baloons",
     &core::Config::GetShowBaloons},
    {"checkBalloonName", "labShowBalloonName", "Show balloon name", nullptr,
     &core::Config::GetShowBaloonName},
    {"checkInteraction", "labInteract", "Interaction", "enable or disable trade transactions",
     &core::Config::GetInteraction},
    {"checkHear", "labHear", "Hear whispers", "enable or disable whispered chat",
     &core::Config::GetHearWhisper},
    {"checkLogChat", "labChatLog", "Log chat to file",
     "enable or disable interaction with other players", &core::Config::GetLogChat},
    {"checkFlip", "labFlip", "Page flipping", nullptr, &core::Config::GetPageFlipping},
    {"checkShadows", "labShadows", "Show shadows", "some maps might render faster without shadows",
     &core::Config::GetShowShadows},
    {"checkStaticSprites", "labStaticSprites", "Static sprites",
     "advanced options, only use if needed", &core::Config::GetStaticSprites},
    {"checkStaticObjects", "labStaticObjects", "Static objects",
     "advanced options, only use if needed", &core::Config::GetStaticObjects},
    {"checkStaticTiles", "labStaticTiles", "Static tiles", "advanced options, only use if needed",
     &core::Config::GetStaticTiles},
    {"checkStaticBTransfer", "labStaticBTransfer", "Block transfer",
     "advanced options, only use if needed", &core::Config::GetBlockTransfer},
    {"checkForceBuffer", "labForceBuffer", "Force buffer",
     "force full buffer restore on all multitasking ( blackout restore )",
     &core::Config::GetForceBuffer},
};

// Linear search by check-box name; null for an unknown name. AddSwitchRow and FormCreate's loops
// dereference the result, so they may pass only names from the table.
const SwitchControl* FindSwitch(std::string_view check) {
  for (const SwitchControl& row : kSwitchControls) {
    if (check == row.check) return &row;
  }
  return nullptr;
}

// The index of the item the box shows; an editable box whose text is no item
// has none.
int ListIndex(const QComboBox* box) {
  // A non-editable box reports its current index, which is -1 when nothing is selected.
  if (!box->isEditable()) return box->currentIndex();
  // Typed text must match an item exactly, trailing blanks included: in the language list, typing
  // english without the item's three trailing blanks gives -1.
  return box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// An index from the settings that is not an item leaves the list without a
// selection.
void SetListIndex(QComboBox* box, std::int32_t index) {
  // Example: a stored status widget of 7 against four items clears the selection, and ListIndex
  // then gives -1 until the user picks an item.
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, bool editable,
                    const char* hint) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(editable);
  // NoInsert keeps typed text from becoming a new item, so the items stay the fixed list that
  // ListIndex matches against.
  if (editable) box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(items);
  if (hint != nullptr) box->setToolTip(QString::fromLatin1(hint));
  return box;
}

QSpinBox* MakeSpin(QWidget* parent, const char* name, int minimum, int maximum, int value,
                   const char* hint) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  // The range is set before the value because QSpinBox clamps to its current range; set first, a
  // port of 8078 would be cut to the default maximum of 99.
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  if (hint != nullptr) spin->setToolTip(QString::fromLatin1(hint));
  return spin;
}

ClickLabel* MakeClickLabel(QWidget* parent, const char* name, const QString& text,
                           std::function<void()> onClick) {
  auto* label = new ClickLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->SetOnClick(std::move(onClick));
  return label;
}

// Made inside the window, so that what is measured while the page is built
// is measured in the window's font.
QWidget* MakePage(QWidget* window) {
  auto* page = new QWidget(window);
  auto* form = new QFormLayout(page);
  form->setContentsMargins(24, 12, 24, 8);
  form->setVerticalSpacing(3);
  form->setHorizontalSpacing(24);
  form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return page;
}

// One row of a page: a caption and its controls from the left.
void AddRow(QWidget* page, const QString& caption, std::initializer_list<QWidget*> controls) {
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  for (QWidget* control : controls) row->addWidget(control);
  // The stretch keeps the controls packed on the left.
  row->addStretch();
  // The page must come from MakePage, whose layout is the QFormLayout this cast assumes.
  static_cast<QFormLayout*>(page->layout())->addRow(caption, row);
}

QLabel* PlainLabel(QWidget* parent, const QString& text) {
  return new QLabel(text, parent);
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, QButtonGroup* group) {
  auto* radio = new QRadioButton(parent);
  radio->setObjectName(QString::fromLatin1(name));
  // The group makes its buttons exclusive, so checking one clears the others.
  group->addButton(radio);
  return radio;
}

QPixmap LogoPicture() {
  // A 220 by 72 white picture with the name centred in bold 44-pixel type; the header gives the
  // logo label the same 220 by 72.
  QPixmap logo(220, 72);
  logo.fill(Qt::white);
  QPainter painter(&logo);
  QFont font(QStringLiteral("Serif"));
  font.setPixelSize(44);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0x3C, 0x50, 0x6E));
  painter.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("Quarvel"));
  return logo;
}

}  // namespace

TForm1::TForm1(std::filesystem::path workingFolder, std::filesystem::path programFolder)
    : workingFolder_(std::move(workingFolder)), programFolder_(std::move(programFolder)) {
  // An empty program folder falls back to the folder of the running executable.
  if (programFolder_.empty()) {
    programFolder_ = QCoreApplication::applicationDirPath().toStdString();
  }
  // Fixed size, so the hand-placed header, footer and tab geometry never has to follow a resize.
  setFixedSize(kClientWidth, kClientHeight);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The faces are the client's, and missing ones take the client's stand-ins,
  // of the widths the window was laid out for.
  for (const platform::FaceStandIns::Row& row : platform::FaceStandIns::kRows)
    QFont::insertSubstitution(FromLatin1(row.face), FromLatin1(row.standIn));
  QFont windowFont(QStringLiteral("MS Sans Serif"));
  windowFont.setPixelSize(16);
  setFont(windowFont);

  // Both dialogs exist before the timers start; the first visible tick may open form2_.
  form2_ = new TForm2(this);
  form3_ = new TForm3(this);
  // Header and footer come first: FormCreate sets the caption label's tooltip, and timerInitTimer
  // renames and widens the save button.
  BuildHeaderAndFooter();
  PageControl1_ = new QTabWidget(this);
  PageControl1_->setObjectName(QStringLiteral("PageControl1"));
  PageControl1_->setDocumentMode(true);
  // On the bar alone: a widget under a style sheet takes the application's
  // font in place of the window's.
  PageControl1_->tabBar()->setStyleSheet(
      QStringLiteral("QTabBar::tab { height: 40px; padding: 0px; font-size: 15px; }"));
  PageControl1_->setGeometry(0, kHeaderHeight, kClientWidth,
                             kClientHeight - kHeaderHeight - kFooterHeight);
  PageControl1_->addTab(BuildConnectionTab(), QStringLiteral("  Connection  "));
  PageControl1_->addTab(BuildSoundTab(), QStringLiteral("  Sound  "));
  PageControl1_->addTab(BuildVideoTab(), QStringLiteral("  Video  "));
  PageControl1_->addTab(BuildWindowTab(), QStringLiteral("  Window  "));
  PageControl1_->addTab(BuildKeyboardTab(), QStringLiteral("  Keyboard  "));
  PageControl1_->addTab(BuildGameplayTab(), QStringLiteral("  Gameplay  "));
  PageControl1_->addTab(BuildMinimapTab(), QStringLiteral("  Minimap  "));
  PageControl1_->addTab(BuildSocialTab(), QStringLiteral("  Social  "));
  // The Themes page's index is kept so PageControl1Change can load the theme when that page is
  // shown.
  themesPage_ = PageControl1_->addTab(BuildThemesTab(), QStringLiteral("  Themes  "));
  PageControl1_->addTab(BuildAdvancedTab(), QStringLiteral("  Advanced  "));

  // timerInit_ polls every 20 ms until the window is shown. timerUpdate_ runs at 50 ms for the
  // window's whole life, which is the tick behind kTearHintTicks and the theme label's blink.
  timerInit_ = new QTimer(this);
  timerInit_->setInterval(20);
  connect(timerInit_, &QTimer::timeout, this, [this] { timerInitTimer(); });
  timerUpdate_ = new QTimer(this);
  timerUpdate_->setInterval(50);
  connect(timerUpdate_, &QTimer::timeout, this, [this] { timerUpdateTimer(); });

  // Must follow the page building, since it fills the controls and finds check boxes by name. It
  // also makes config_ and themes_, so form4_, which takes the themes, is made after it.
  FormCreate();
  form4_ = new TForm4(*themes_, workingFolder_, this);
  serverListUrl_ = QUrl(FromLatin1(kServerListUrl));
  network_ = new QNetworkAccessManager(this);
  // Connected only now, because ShowInstalledTheme reads config_ and themes_, which exist only
  // after FormCreate.
  connect(PageControl1_, &QTabWidget::currentChanged, this,
          [this](int index) { PageControl1Change(index); });
  timerInit_->start();
  timerUpdate_->start();
}

TForm1::~TForm1() = default;

void TForm1::BuildHeaderAndFooter() {
  header_ = new QFrame(this);
  header_->setGeometry(0, 0, kClientWidth, kHeaderHeight);
  header_->setAutoFillBackground(true);
  header_->setPalette(QPalette(Qt::white));
  auto* logo = new QLabel(header_);
  logo->setObjectName(QStringLiteral("imageLogo"));
  logo->setPixmap(LogoPicture());
  // Centred vertically: (105 - 72) / 2 = 16 pixels from the top.
  logo->setGeometry(24, (kHeaderHeight - 72) / 2, 220, 72);
  logo->setToolTip(QStringLiteral(" Quarvel Online "));
  captionPanel_ = new QWidget(header_);
  Label38_ = new QLabel(QStringLiteral("Configuration"), captionPanel_);
  Label38_->setObjectName(QStringLiteral("Label38"));
  QFont captionFont = font();
  captionFont.setPixelSize(32);
  Label38_->setFont(captionFont);
  Label38_->adjustSize();
  // The panel takes the caption's measured size so it can sit 40 pixels from the right edge;
  // timerUpdateTimer repeats this placement on every tick.
  captionPanel_->resize(Label38_->size());
  captionPanel_->move(kClientWidth - captionPanel_->width() - 40,
                      (kHeaderHeight - captionPanel_->height()) / 2);

  footer_ = new QFrame(this);
  footer_->setGeometry(0, kClientHeight - kFooterHeight, kClientWidth, kFooterHeight);
  footer_->setAutoFillBackground(true);
  footer_->setPalette(QPalette(Qt::white));
  SpeedButton1_ = new QPushButton(QStringLiteral("Save Configuration"), footer_);
  SpeedButton1_->setObjectName(QStringLiteral("SpeedButton1"));
  QFont bold = font();
  bold.setBold(true);
  SpeedButton1_->setFont(bold);
  SpeedButton1_->setToolTip(QStringLiteral("save the current configuration"));
  // Centred: x = (904 - 240) / 2 = 332 and y = (95 - 40) / 2 = 27. timerInitTimer may widen the
  // button, and timerUpdateTimer re-centres it afterwards.
  SpeedButton1_->setGeometry((kClientWidth - 240) / 2, (kFooterHeight - 40) / 2, 240, 40);
  connect(SpeedButton1_, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

// Builds one switch row from its kSwitchControls entry: the check box, a status label that toggles
// the box when clicked, and the optional extra widget. The name must be in the table, because row
// is dereferenced.
QCheckBox* TForm1::AddSwitchRow(QWidget* page, const char* checkName, QWidget* extra) {
  const SwitchControl* row = FindSwitch(checkName);
  auto* check = new QCheckBox(page);
  check->setObjectName(QString::fromLatin1(checkName));
  if (row->hint != nullptr) check->setToolTip(QString::fromLatin1(row->hint));
  // The ".." text lasts only until the first update tick writes enabled or disabled.
  auto* lab = MakeClickLabel(page, row->lab, QStringLiteral(".."), [check] { check->toggle(); });
  lab->setMinimumWidth(70);
  if (extra != nullptr) {
    AddRow(page, QString::fromLatin1(row->caption), {check, lab, extra});
  } else {
    AddRow(page, QString::fromLatin1(row->caption), {check, lab});
  }
  return check;
}

QWidget* TForm1::BuildConnectionTab() {
  QWidget* page = MakePage(this);
  QStringList hosts;
  for (const std::string_view host : kBuiltInHosts) {
    hosts << FromLatin1(host);
  }
  // The built-in hosts fill the list until a downloaded server list replaces them.
  comboHost_ = MakeList(page, "comboHost", hosts, true, "hostname or ip4 address");
  comboHost_->setMinimumWidth(300);
  // Each edit of the host text looks the host up in the downloaded list to set its port.
  connect(comboHost_, &QComboBox::editTextChanged, this, [this] { comboHostChange(); });
  connectServerlistButton_ = new QPushButton(QStringLiteral("server list"), page);
  connectServerlistButton_->setObjectName(QStringLiteral("connectServerlistButton"));
  connectServerlistButton_->setToolTip(
      QStringLiteral(" click to add known servers from  the online serverlist "));
  connect(connectServerlistButton_, &QPushButton::clicked, this,
          [this] { connectServerlistButtonClick(); });
  serverCountLabel_ = MakeClickLabel(page, "serverCountLabel", QStringLiteral("( 0 )"),
                                     [this] { serverCountLabelClick(); });
  serverCountLabel_->setToolTip(QStringLiteral(" click to view online servers "));
  // Stays hidden until ParseServerList shows the count.
  serverCountLabel_->hide();
  AddRow(page, QStringLiteral("Server host / ip"),
         {comboHost_, connectServerlistButton_, serverCountLabel_});
  // Ports run from 1000 to 10000; a stored port outside that range is clamped by the spin box.
  spinPort_ = MakeSpin(page, "spinPort", 1000, 10000, 8078, " default: 8078 ");
  auto* label8 = MakeClickLabel(page, "Label8", QStringLiteral("default : 8078"),
                                [this] { spinPort_->setValue(8078); });
  label8->setToolTip(QStringLiteral(" click to set port to default 8078 "));
  AddRow(page, QStringLiteral("Server port"), {spinPort_, label8});
  return page;
}

QWidget* TForm1::BuildSoundTab() {
  QWidget* page = MakePage(this);
  // Builds a check box, its clickable status label, a 0 to 100 volume spin and their captions in
  // one row. The box and spin are handed back through the reference arguments.
  auto volumeRow = [&](const char* checkName, const char* labName, const char* spinName,
                       const QString& caption, const QString& setText, const char* checkHint,
                       const char* spinHint, int initial, QCheckBox*& check, QSpinBox*& spin) {
    check = new QCheckBox(page);
    check->setObjectName(QString::fromLatin1(checkName));
    check->setToolTip(QString::fromLatin1(checkHint));
    QCheckBox* box = check;
    auto* lab = MakeClickLabel(page, labName, QStringLiteral(".."), [box] { box->toggle(); });
    lab->setMinimumWidth(70);
    spin = MakeSpin(page, spinName, 0, 100, initial, spinHint);
    AddRow(page, caption, {check, lab, PlainLabel(page, setText), spin, PlainLabel(page, "%")});
  };
  // These initial volumes last only until FormCreate sets them from the settings.
  volumeRow("checkMusic", "labMusic", "spinMusic", QStringLiteral("Background music"),
            QStringLiteral("set music volume to "), "enable or disable all music",
            " music value volume 0 - 100 ", 50, checkMusic_, spinMusic_);
  volumeRow("checkSound", "labSound", "spinSound", QStringLiteral("Sound effects"),
            QStringLiteral("set sound volume to"), "enable or disable all sound",
            " sound value volume 0 - 100 ", 0, checkSound_, spinSound_);
  // Connected before FormCreate runs, which is why fillVolume checks the box before it sets the
  // spin.
  connect(checkMusic_, &QCheckBox::toggled, this, [this](bool on) { checkMusicClick(on); });
  connect(checkSound_, &QCheckBox::toggled, this, [this](bool on) { checkSoundClick(on); });
  // Two to six buffers, with six as the default.
  spinSoundBuffers_ = MakeSpin(
      page, "spinSoundBuffers", 2, 6, 6,
      " number of simultanious sfx ( 2 - 6 ) lower this number if you experience sound-lag ");
  AddRow(page, QStringLiteral("Sound buffers ( lag )"), {spinSoundBuffers_});
  return page;
}

QWidget* TForm1::BuildVideoTab() {
  QWidget* page = MakePage(this);
  // Made without an action because the hardware box does not exist yet; the action is set once
  // AddSwitchRow has made the box.
  auto* mode =
      MakeClickLabel(page, "labDdrawHardware2", QStringLiteral("-hardware acceleration"), {});
  labDdrawHardware2_ = mode;
  QCheckBox* hardware = AddSwitchRow(page, "checkDdrawHardware", mode);
  mode->SetOnClick([hardware] { hardware->toggle(); });
  // This shows enabled only until the first update tick sets the label from the box.
  page->findChild<QLabel*>(QStringLiteral("labDdrawHardware"))->setText(QStringLiteral("enabled"));
  connect(hardware, &QCheckBox::toggled, this, [this](bool on) { checkDdrawHardwareClick(on); });

  auto* screenMode = new QButtonGroup(page);
  radioWindow_ = MakeRadio(page, "radioWindow", screenMode);
  radioFull_ = MakeRadio(page, "radioFull", screenMode);
  // Windowed stays checked unless FormCreate finds fullscreen set. The lighting default is always
  // replaced, since FormCreate checks one of the three buttons.
  radioWindow_->setChecked(true);
  QRadioButton* window = radioWindow_;
  QRadioButton* full = radioFull_;
  AddRow(page, QStringLiteral("Screen mode"),
         {radioWindow_,
          MakeClickLabel(page, "Label5", QStringLiteral("windowed mode"),
                         [window] { window->setChecked(true); }),
          radioFull_, MakeClickLabel(page, "Label4", QStringLiteral("play fullscreen"), [full] {
            full->setChecked(true);
          })});

  auto* lighting = new QButtonGroup(page);
  radioLightingLow_ = MakeRadio(page, "radioLightingLow", lighting);
  radioLightingNormal_ = MakeRadio(page, "radioLightingNormal", lighting);
  radioLightingBest_ = MakeRadio(page, "radioLightingBest", lighting);
  radioLightingNormal_->setChecked(true);
  QRadioButton* low = radioLightingLow_;
  QRadioButton* normal = radioLightingNormal_;
  QRadioButton* best = radioLightingBest_;
  AddRow(page, QStringLiteral("Lighting effects"),
         {radioLightingLow_,
          MakeClickLabel(page, "Label35", QStringLiteral("low quality"),
                         [low] { low->setChecked(true); }),
          radioLightingNormal_,
          MakeClickLabel(page, "Label61", QStringLiteral("normal quality"),
                         [normal] { normal->setChecked(true); }),
          radioLightingBest_,
          MakeClickLabel(page, "Label62", QStringLiteral("best quality"),
                         [best] { best->setChecked(true); })});

  // A warning panel, hidden until the hardware box is checked while the window is shown.
  // checkDdrawHardwareClick and the update tick's countdown show and hide it.
  panelTearHint_ = new QFrame(page);
  panelTearHint_->setObjectName(QStringLiteral("panelTearHint"));
  panelTearHint_->setFrameShape(QFrame::Box);
  auto* tearLayout = new QHBoxLayout(panelTearHint_);
  auto* tearPicture = new QLabel(panelTearHint_);
  tearPicture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  tearLayout->addWidget(tearPicture);
  auto* tearText = new QVBoxLayout;
  tearText->addWidget(PlainLabel(panelTearHint_, QStringLiteral("Hardware Acceleration :")));
  tearText->addWidget(
      PlainLabel(panelTearHint_, QStringLiteral("CAN CAUSE LINE/TREA LAG ON WIN10 +")));
  tearLayout->addLayout(tearText);
  static_cast<QFormLayout*>(page->layout())->addRow(panelTearHint_);
  panelTearHint_->hide();
  return page;
}

QWidget* TForm1::BuildWindowTab() {
  QWidget* page = MakePage(this);
  // Indexes 0, 1 and 2 stand for a stored x of -1, a stored x of -2 and a real position, as
  // ShowPosition and PositionText map them.
  comboPosition_ =
      MakeList(page, "comboPosition",
               {QStringLiteral("screen center"), QStringLiteral("desktop center"),
                QStringLiteral("position")},
               false, "center client on screen (default) or show on a custom x,y coordinate");
  panelPosition_ = new QWidget(page);
  panelPosition_->setObjectName(QStringLiteral("panelPosition"));
  auto* positionLayout = new QHBoxLayout(panelPosition_);
  positionLayout->setContentsMargins(0, 0, 0, 0);
  // X runs up to 16000 and Y up to 4000; a stored position beyond these is clamped by the spin
  // boxes.
  spinPositionX_ = MakeSpin(panelPosition_, "spinPositionX", 0, 16000, 0,
                            " x placement of window - max: 16000 ");
  spinPositionY_ =
      MakeSpin(panelPosition_, "spinPositionY", 0, 4000, 0, " y placement of window - max: 4000 ");
  positionLayout->addWidget(PlainLabel(panelPosition_, QStringLiteral("X")));
  positionLayout->addWidget(spinPositionX_);
  positionLayout->addWidget(PlainLabel(panelPosition_, QStringLiteral("Y")));
  positionLayout->addWidget(spinPositionY_);
  // The update tick shows the panel only while the list's third entry is selected.
  panelPosition_->hide();
  AddRow(page, QStringLiteral("Window position"), {comboPosition_, panelPosition_});
  spinScale_ = MakeSpin(page, "spinScale", 1, 4, 1,
                        " default or 'best ratio' pixel scale of window, values 1-4 ");
  AddRow(page, QStringLiteral("Window scale"), {spinScale_, PlainLabel(page, QStringLiteral("X"))});
  AddSwitchRow(page, "checkSizeable");
  AddSwitchRow(page, "checkStayOnTop");
  AddSwitchRow(page, "checkForceClientSize");
  return page;
}

QWidget* TForm1::BuildKeyboardTab() {
  QWidget* page = MakePage(this);
  AddSwitchRow(page, "checkWasd");
  AddSwitchRow(page, "checkAlwaysGhost");
  // Editable lists whose items carry trailing blanks; ListIndex needs typed text to match one of
  // them exactly, blanks included, or -1 is saved.
  comboLanguage_ = MakeList(page, "comboLanguage",
                            {QStringLiteral("english   "), QStringLiteral("dutch   "),
                             QStringLiteral("swedish  "), QStringLiteral("portuguese")},
                            true, "written language, quarvel client interface");
  AddRow(page, QStringLiteral("Language"), {comboLanguage_});
  comboKeyboard_ = MakeList(page, "comboKeyboard",
                            {QStringLiteral("english   "), QStringLiteral("dutch   "),
                             QStringLiteral("swedish  "), QStringLiteral("azerty")},
                            true, "keyboard layout support, default: english");
  AddRow(page, QStringLiteral("Keyboard layout"), {comboKeyboard_});
  return page;
}

QWidget* TForm1::BuildGameplayTab() {
  QWidget* page = MakePage(this);
  AddSwitchRow(page, "checkElementalIcons");
  AddSwitchRow(page, "checkExtendedTT");
  AddSwitchRow(page, "checkAutoOpenInventory");
  AddSwitchRow(page, "checkHotkeyNotications");
  AddSwitchRow(page, "checkIdleDisconnect");
  comboStatusWidget_ = MakeList(page, "comboStatusWidget",
                                {QStringLiteral("clock"), QStringLiteral("counter"),
                                 QStringLiteral("weight"), QStringLiteral("coords")},
                                false, "change lower-right widget");
  AddRow(page, QStringLiteral("Status widget"), {comboStatusWidget_});
  AddSwitchRow(page, "checkAutoDropGamebarsDmg");
  AddSwitchRow(page, "checkAutoDropGamebarsRec");
  AddSwitchRow(page, "checkAutoDropGamebarsExp");
  return page;
}

QWidget* TForm1::BuildMinimapTab() {
  QWidget* page = MakePage(this);
  comboMiniMapMode_ =
      MakeList(page, "comboMiniMapMode",
               {QStringLiteral("toggled"), QStringLiteral("overlayer v2"), QStringLiteral("radar")},
               false, "behaviour of TAB ( minimap ) button in game");
  AddRow(page, QStringLiteral("Minimap mode"), {comboMiniMapMode_});
  comboRadarPosition_ = MakeList(page, "comboRadarPosition",
                                 {QStringLiteral("bottom left"), QStringLiteral("bottom right"),
                                  QStringLiteral("upper left"), QStringLiteral("upper right")},
                                 false, "position of the minimap radar in game");
  AddRow(page, QStringLiteral("Radar position"), {comboRadarPosition_});
  AddSwitchRow(page, "checkMiniMapIcons");
  AddSwitchRow(page, "checkMiniMapGrid");
  AddSwitchRow(page, "checkRadarCoords");
  return page;
}

QWidget* TForm1::BuildSocialTab() {
  QWidget* page = MakePage(this);
  AddSwitchRow(page, "checkBalloons");
  AddSwitchRow(page, "checkBalloonName");
  // One colour list shared by the three name-colour boxes; each box is saved as its index through
  // WriteColour.
  const QStringList colours = {QStringLiteral("Dark"),   QStringLiteral("Red"),
                               QStringLiteral("Green"),  QStringLiteral("Blue"),
                               QStringLiteral("Purple"), QStringLiteral("Cyan"),
                               QStringLiteral("Yellow")};
  comboDefaultColor_ =
      MakeList(page, "comboDefaultColor", colours, false, "chat balloon name color default");
  AddRow(page, QStringLiteral("Name color- default"), {comboDefaultColor_});
  comboGroupColor_ = MakeList(page, "comboGroupColor", colours, false,
                              "chat balloon name color of all group chat");
  AddRow(page, QStringLiteral("Name color- group"), {comboGroupColor_});
  comboNpcColor_ =
      MakeList(page, "comboNpcColor", colours, false, "chat balloon name color of all npc");
  AddRow(page, QStringLiteral("Name color- npcs"), {comboNpcColor_});
  AddSwitchRow(page, "checkInteraction");
  AddSwitchRow(page, "checkHear");
  // Its three entries map to the Filter and FilterAll switches: 0 is both off, 1 is Filter only
  // and 2 is both on.
  comboLanguageFilter_ = MakeList(page, "comboLanguageFilter",
                                  {QStringLiteral("No Filter"), QStringLiteral("Default Filter"),
                                   QStringLiteral("Heavy Filter")},
                                  false, "enable or disable chat filter");
  AddRow(page, QStringLiteral("Language filter"), {comboLanguageFilter_});
  // The update tick enables it only while checkLogChat is checked.
  editChatLog_ = new QLineEdit(page);
  editChatLog_->setObjectName(QStringLiteral("editChatLog"));
  editChatLog_->setToolTip(QStringLiteral("name of chatlog file, should not contain a path"));
  editChatLog_->setMinimumWidth(240);
  AddRow(page, QStringLiteral("Log chat file"), {editChatLog_});
  AddSwitchRow(page, "checkLogChat");
  return page;
}

QWidget* TForm1::BuildThemesTab() {
  QWidget* page = MakePage(this);
  auto* form = static_cast<QFormLayout*>(page->layout());
  auto named = [](QLabel* label, const char* name) {
    label->setObjectName(QString::fromLatin1(name));
    return label;
  };
  auto bold = [](QLabel* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
  };
  // The panel, the preview and the button all open the same theme picker.
  auto openPicker = [this] { SpeedButtonThemeClick(); };

  // The panel's labels are placed by hand: the outdated label follows the
  // name, the "v" stands left of the version.
  auto* panelTheme = MakeClickLabel(page, "panelTheme", QString(), openPicker);
  panelTheme->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panelTheme->setFixedSize(480, 36);
  labelThemeName_ =
      bold(named(new QLabel(QStringLiteral("theme.id"), panelTheme), "labelThemeName"));
  labelThemeName_->move(10, 8);
  labelThemeOutdated_ =
      named(new QLabel(QStringLiteral("not up-to-date"), panelTheme), "labelThemeOutdated");
  labelThemeOutdated_->setStyleSheet(QStringLiteral("color: #D6D6D6;"));
  // ShowInstalledTheme shows it only for an outdated theme, and while shown the update tick makes
  // it blink.
  labelThemeOutdated_->hide();
  labelThemeVersion_ =
      bold(named(new QLabel(QStringLiteral("1.00"), panelTheme), "labelThemeVersion"));
  labelThemeVersion_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  labelThemeVersion_->setFixedWidth(60);
  // The version sits right-aligned in a 60-pixel box that ends 10 pixels from the panel's right
  // edge: x = 480 - 70 = 410.
  labelThemeVersion_->move(panelTheme->width() - 70, 8);
  labelThemeV_ = named(new QLabel(QStringLiteral("v"), panelTheme), "labelThemeV");
  labelThemeV_->adjustSize();
  // The "v" sits 10 pixels left of the version box: x = 410 minus its own width minus 10.
  labelThemeV_->move(labelThemeVersion_->x() - labelThemeV_->width() - 10, 8);
  auto* label63 = named(new QLabel(QStringLiteral("Installed theme"), page), "Label63");
  label63->setToolTip(QStringLiteral(" overload the user interface with a custom ui theme "));
  form->addRow(label63, panelTheme);

  labelThemeAutor_ = bold(named(new QLabel(QStringLiteral("autor.id"), page), "labelThemeAutor"));
  form->addRow(named(new QLabel(QStringLiteral("theme author"), page), "Label69"),
               labelThemeAutor_);

  auto* preview = MakeClickLabel(page, "imageThemePreview", QString(), openPicker);
  // ShowThemePreview draws its picture at exactly this size.
  preview->setFixedSize(305, 97);
  imageThemePreview_ = preview;
  labelNoTheme_ = named(new QLabel(QStringLiteral("( no preview )"), page), "labelNoTheme");
  // Takes the preview's place when no resource module can be loaded.
  labelNoTheme_->hide();
  auto* previewRow = new QHBoxLayout;
  previewRow->addWidget(imageThemePreview_);
  previewRow->addWidget(labelNoTheme_);
  previewRow->addStretch();
  form->addRow(QString(), previewRow);

  auto* change = new QPushButton(QStringLiteral("change theme"), page);
  change->setObjectName(QStringLiteral("SpeedButtonTheme"));
  change->setToolTip(QStringLiteral(" browse installed themes "));
  connect(change, &QPushButton::clicked, this, openPicker);
  AddRow(page, QString(), {change});
  return page;
}

QWidget* TForm1::BuildAdvancedTab() {
  QWidget* page = MakePage(this);
  AddSwitchRow(page, "checkFlip");
  AddSwitchRow(page, "checkShadows");
  AddSwitchRow(page, "checkStaticSprites");
  AddSwitchRow(page, "checkStaticObjects");
  AddSwitchRow(page, "checkStaticTiles");
  AddSwitchRow(page, "checkStaticBTransfer");
  AddSwitchRow(page, "checkForceBuffer");
  return page;
}

// Finds a check box by object name and returns null when none has that name. Callers here
// dereference the result at once, so only names of built boxes may be passed.
QCheckBox* TForm1::Check(const char* name) const {
  return findChild<QCheckBox*>(QString::fromLatin1(name));
}

std::filesystem::path TForm1::SettingsFilePath() const {
  // Write to the file (or folder) that exists, whatever the case of its name.
  const std::filesystem::path file = workingFolder_ / "config" / "setup.ini";
  if (const auto found = platform::FindFileCaseInsensitive(file)) return *found;
  // With no file found, a config folder under any case of its name still gets the file, named
  // setup.ini in lower case.
  if (const auto folder = platform::FindFileCaseInsensitive(workingFolder_ / "config")) {
    return *folder / "setup.ini";
  }
  // When neither is found, the path is used as spelled here.
  return file;
}

// True when the file was read and holds at least kCountedKeysNeeded counted values. Only then does
// FormCreate load its text into the writer; otherwise the writer starts without it.
bool TForm1::SettingsFileComplete() const {
  return config_->GetReadResult() && config_->GetCountedFound() >= kCountedKeysNeeded;
}

void TForm1::FormCreate() {
  titleText_ = FromBytes(UnscrambleText(kept_texts::kTitle, kept_texts::kTitleKey));
  statusEnabled_ = QStringLiteral("enabled");
  statusDisabled_ = QStringLiteral("disabled");
  // Made here, before anything asks for its read result, its counts or its values.
  config_ =
      std::make_unique<core::Config>(core::Config::Mode::ConfigurationProgram, workingFolder_);
  // Theme files are looked up in gfx/themes under the working folder and judged against the
  // required theme version.
  themes_ = std::make_unique<themes::FileThemes>((workingFolder_ / "gfx" / "themes").string() + "/",
                                                 kRequiredThemeMajor, kRequiredThemeMinor);
  firstShow_ = true;

  if (SettingsFileComplete()) {
    if (auto text = platform::ReadWholeFile(SettingsFilePath())) {
      outputFileTxt_.LoadText(std::move(*text));
    }
  }

  const QString version = FromLatin1(kVersionText);
  // Example: 40 values found and 38 counted, with kCountedKeysNeeded at 45, gives a title that
  // ends in ( 40 values ) 38 / 45 needed.
  setWindowTitle(titleText_ + version + QStringLiteral(" ") +
                 QStringLiteral("  ( %1 values ) %2 / %3 needed")
                     .arg(config_->GetTotalFound())
                     .arg(config_->GetCountedFound())
                     .arg(kCountedKeysNeeded));
  Label38_->setToolTip(titleText_ + version);

  const core::Config& c = *config_;
  // These setChecked calls fire the toggled handlers; the hardware handler returns early because
  // the window is not yet visible.
  Check("checkDdrawHardware")->setChecked(c.GetDDrawHardware());
  if (c.GetFullscreen()) radioFull_->setChecked(true);
  const std::int32_t lighting = c.GetLighting();
  // Lighting of 1 or less, 0 included, shows low; 2 shows normal and anything higher shows best.
  // The save writes 1, 2 or 3, so a stored 0 comes back as 1.
  if (lighting <= 1) {
    radioLightingLow_->setChecked(true);
  } else if (lighting == 2) {
    radioLightingNormal_->setChecked(true);
  } else {
    radioLightingBest_->setChecked(true);
  }
  comboHost_->setEditText(FromBytes(c.GetHost()));
  spinPort_->setValue(c.GetPort());
  Check("checkFlip")->setChecked(c.GetPageFlipping());
  Check("checkShadows")->setChecked(c.GetShowShadows());
  auto fillVolume = [](QCheckBox* check, QSpinBox* spin, std::int32_t volume) {
    // The box is checked before the spin is set: checking fires checkMusicClick or
    // checkSoundClick, which sets 100, and the stored volume must overwrite that. With volume 40
    // the box is checked, the spin goes to 100 and then to 40. With volume 0 the box stays clear
    // and the spin is 0.
    check->setChecked(volume != 0);
    spin->setValue(volume != 0 ? volume : 0);
  };
  fillVolume(checkMusic_, spinMusic_, c.GetMusic());
  fillVolume(checkSound_, spinSound_, c.GetSound());
  spinSoundBuffers_->setValue(c.GetSoundBuffers());
  spinScale_->setValue(c.GetScale());
  for (const char* name :
       {"checkSizeable", "checkStayOnTop", "checkForceClientSize", "checkExtendedTT",
        "checkElementalIcons", "checkHotkeyNotications", "checkAutoDropGamebarsDmg",
        "checkAutoDropGamebarsRec", "checkAutoDropGamebarsExp", "checkAutoOpenInventory",
        "checkIdleDisconnect"}) {
    // Each name must be a kSwitchControls row; its getter is called on the Config through the
    // member pointer.
    Check(name)->setChecked((c.*FindSwitch(name)->get)());
  }
  SetListIndex(comboStatusWidget_, c.GetStatusWidget());
  Check("checkWasd")->setChecked(c.GetWasdKeys());
  SetListIndex(comboLanguage_, c.GetLanguage());
  SetListIndex(comboKeyboard_, c.GetKeyboard());
  Check("checkAlwaysGhost")->setChecked(c.GetAlwaysGhost());
  SetListIndex(comboMiniMapMode_, c.GetMiniMapMode());
  SetListIndex(comboRadarPosition_, c.GetRadarPosition());
  for (const char* name : {"checkMiniMapIcons", "checkMiniMapGrid", "checkRadarCoords",
                           "checkBalloons", "checkBalloonName"}) {
    Check(name)->setChecked((c.*FindSwitch(name)->get)());
  }
  SetListIndex(comboDefaultColor_, c.GetDefaultColor());
  SetListIndex(comboNpcColor_, c.GetNpcColor());
  SetListIndex(comboGroupColor_, c.GetGroupColor());
  // With Filter off the list shows No Filter whatever FilterAll says. With Filter on it shows
  // Heavy Filter when FilterAll is set, and Default Filter otherwise.
  comboLanguageFilter_->setCurrentIndex(!c.GetFilter() ? 0 : (c.GetFilterAll() ? 2 : 1));
  Check("checkHear")->setChecked(c.GetHearWhisper());
  Check("checkInteraction")->setChecked(c.GetInteraction());
  Check("checkLogChat")->setChecked(c.GetLogChat());
  editChatLog_->setText(FromBytes(c.GetLogFile()));
  // ShowPosition hides the position panel; the update tick shows it again when the third entry is
  // selected.
  ShowPosition(c.GetPosition().x, c.GetPosition().y);
  for (const char* name : {"checkStaticSprites", "checkStaticObjects", "checkStaticTiles",
                           "checkStaticBTransfer", "checkForceBuffer"}) {
    Check(name)->setChecked((c.*FindSwitch(name)->get)());
  }

  // A stored host shorter than three characters, empty included, is replaced by the first built-in
  // host.
  if (comboHost_->currentText().size() < 3) {
    comboHost_->setCurrentIndex(0);
    comboHost_->setEditText(comboHost_->itemText(0));
  }
  // From here on StartServerListDownload may run.
  filled_ = true;
  // Runs last, so the hints of every built page are padded and copied.
  CopyHintsToLabels();
}

// Maps the stored x to the list: -1 is screen centre, -2 is desktop centre, and any other value is
// a position whose x and y go into the spins. The spins clamp to their ranges, so an x of -5
// selects position with X at 0.
void TForm1::ShowPosition(std::int32_t x, std::int32_t y) {
  panelPosition_->hide();
  if (x == -1) {
    comboPosition_->setCurrentIndex(0);
  } else if (x == -2) {
    comboPosition_->setCurrentIndex(1);
  } else {
    comboPosition_->setCurrentIndex(2);
    spinPositionX_->setValue(x);
    spinPositionY_->setValue(y);
  }
}

// The reverse of ShowPosition: index 1 saves desktop, index 0 or no selection saves center, and
// index 2 saves x,y, for example 120,40.
std::string TForm1::PositionText() const {
  const int index = comboPosition_->currentIndex();
  if (index == 1) return "desktop";
  if (index <= 0 || spinPositionX_->value() < 0 || spinPositionY_->value() < 0) return "center";
  return std::to_string(spinPositionX_->value()) + "," + std::to_string(spinPositionY_->value());
}

// A stored theme name shorter than four characters, empty included, is saved as default.
std::string TForm1::ThemeFileText() const {
  std::string theme = config_->GetThemeFile();
  return theme.size() < 4 ? "default" : theme;
}

// Pads the tooltip of each list and check box with one blank on each side. It then gives a check's
// padded hint to its status label, whose name is the check's name with check replaced by lab:
// checkHear gives labHear. Widgets without a hint are skipped, and a derived name that matches no
// label copies nothing.
void TForm1::CopyHintsToLabels() {
  for (QWidget* widget : findChildren<QWidget*>()) {
    const bool isList = qobject_cast<QComboBox*>(widget) != nullptr;
    auto* check = qobject_cast<QCheckBox*>(widget);
    if (!isList && check == nullptr) continue;
    QString hint = widget->toolTip();
    if (hint.isEmpty()) continue;
    if (!hint.startsWith(u' ')) hint.prepend(u' ');
    if (!hint.endsWith(u' ')) hint.append(u' ');
    widget->setToolTip(hint);
    if (check == nullptr || !check->objectName().contains(QStringLiteral("check"))) continue;
    QString labName = check->objectName();
    labName.replace(QStringLiteral("check"), QStringLiteral("lab"));
    if (auto* lab = findChild<QLabel*>(labName)) lab->setToolTip(hint);
  }
}

// Shows form2_ modally, centred over this window, and returns when it closes; notices shown in a
// row therefore appear one after another.
void TForm1::ShowNotice(const QString& title, const QString& text, int kind) {
  form2_->SetNotice(title, text, kind);
  CentreOver(*form2_, *this, 0);
  form2_->exec();
}

void TForm1::timerInitTimer() {
  // Keeps polling every 20 ms until the window is shown, so the notices appear over the visible
  // window.
  if (!isVisible()) return;
  timerInit_->stop();
  // Runs at most once, because the timer has stopped. Nothing more happens when the settings file
  // was complete.
  if (!firstShow_ || SettingsFileComplete()) return;
  // The button names the new file the save will write and is widened to 340 pixels; the update
  // tick re-centres it.
  SpeedButton1_->setText(QStringLiteral("Generate New Config"));
  SpeedButton1_->resize(340, SpeedButton1_->height());
  firstShow_ = false;
  const int found = config_->GetTotalFound();
  const int counted = config_->GetCountedFound();
  // Three cases: an unread file gives one notice, a read file with no values gives two, and a file
  // with some values gives two that count them.
  if (!config_->GetReadResult()) {
    ShowNotice(QStringLiteral("No Config File Found"),
               QStringLiteral("Wait a second! no configuration file found, this tool will "
                              "generate a new file."),
               TForm2::kError);
  } else if (found == 0) {
    ShowNotice(QStringLiteral("Configuration File Incomplete"),
               QStringLiteral("Your configuration file contains none of the %1 needed values.")
                   .arg(kCountedKeysNeeded),
               TForm2::kError);
    ShowNotice(QStringLiteral("Future Write Warning"),
               QStringLiteral("Caution, tool will create a new configuration file."),
               TForm2::kError);
  } else {
    // Reached only when the counted values fall short, so the missing count is positive: 38
    // counted against 45 needed reports 7 missing.
    ShowNotice(QStringLiteral("Configuration File Incomplete"),
               QStringLiteral("Your configuration file is expired or missing new features. %1 "
                              "values were found. %2 new value(s) is missing in your "
                              "configuration file.")
                   .arg(found)
                   .arg(kCountedKeysNeeded - counted),
               TForm2::kError);
    ShowNotice(QStringLiteral("Future Write Notice"),
               QStringLiteral("Tolvane will create a new configuration file using your old %1 "
                              "values updated with the new values.")
                   .arg(found),
               TForm2::kError);
  }
}

void TForm1::timerUpdateTimer() {
  // The counter advances only while the outdated label shows. Each time it passes 20 the colour
  // flips, so the label blinks every 21 × 50 ms = 1.05 s.
  if (!labelThemeOutdated_->isHidden() && ++blinkCounter_ > 20) {
    blinkCounter_ = 0;
    outdatedSilver_ = !outdatedSilver_;
    labelThemeOutdated_->setStyleSheet(outdatedSilver_ ? QStringLiteral("color: #C0C0C0;")
                                                       : QStringLiteral("color: #D6D6D6;"));
  }
  // Counts the tear hint down: it lasts 120 ticks after the hardware box is checked and 2 after it
  // is cleared, then the panel hides.
  if (tearHintCountdown_ > 0) {
    --tearHintCountdown_;
    if (tearHintCountdown_ == 0) panelTearHint_->hide();
  }
  // Keeps the caption and the save button placed after any change of their width, such as the
  // widening in timerInitTimer.
  captionPanel_->move(width() - captionPanel_->width() - 40, captionPanel_->y());
  SpeedButton1_->move(width() / 2 - SpeedButton1_->width() / 2, SpeedButton1_->y());

  // The second label on the hardware row follows the box on every tick.
  labDdrawHardware2_->setText(Check("checkDdrawHardware")->isChecked()
                                  ? QStringLiteral("-hardware acceleration")
                                  : QStringLiteral("-software emulation"));
  // The volume rules, applied on each tick: a checked box whose volume is 0 is cleared, and a
  // cleared box disables its spin and sets it to 0. For example, dragging music to 0 unchecks it
  // on the next tick.
  auto volume = [this](QCheckBox* check, const char* labName, QSpinBox* spin) {
    if (check->isChecked() && spin->value() == 0) check->setChecked(false);
    findChild<QLabel*>(QString::fromLatin1(labName))
        ->setText(check->isChecked() ? statusEnabled_ : statusDisabled_);
    spin->setEnabled(check->isChecked());
    if (!spin->isEnabled()) spin->setValue(0);
  };
  volume(checkMusic_, "labMusic", spinMusic_);
  volume(checkSound_, "labSound", spinSound_);
  // Every switch's status label follows its box, which needs each row's check and label to exist.
  for (const SwitchControl& row : kSwitchControls) {
    findChild<QLabel*>(QString::fromLatin1(row.lab))
        ->setText(Check(row.check)->isChecked() ? statusEnabled_ : statusDisabled_);
  }
  // The log file name can be edited only while chat logging is on.
  editChatLog_->setEnabled(Check("checkLogChat")->isChecked());
  panelPosition_->setVisible(comboPosition_->currentIndex() == 2);
}

// Checking starts the volume at full, so the next tick does not clear a box whose disabled spin
// still reads 0.
void TForm1::checkMusicClick(bool checked) {
  if (checked) spinMusic_->setValue(100);
}

void TForm1::checkSoundClick(bool checked) {
  if (checked) spinSound_->setValue(100);
}

void TForm1::checkDdrawHardwareClick(bool checked) {
  // Ignored while the window is hidden, so FormCreate's filling shows no hint.
  if (!isVisible()) return;
  // Checking shows the hint for 120 ticks; clearing leaves it up for 2 more ticks, about 100 ms.
  if (checked) {
    panelTearHint_->show();
    tearHintCountdown_ = kTearHintTicks;
  } else {
    tearHintCountdown_ = 2;
  }
}

void TForm1::SpeedButton1Click() {
  // Paints the window at once, before the checks below may open a modal notice.
  repaint();
  // A pasted line break stays in a box until the save leaves it out: the
  // checks judge, and the box shows, the text as it is saved.
  for (QLineEdit* box : {comboHost_->lineEdit(), editChatLog_}) {
    const QString saved = FromBytes(SettingsFileWriter::SingleLineText(ToBytes(box->text())));
    if (saved != box->text()) box->setText(saved);
  }
  // A host of three bytes or fewer is refused, and nothing is written.
  if (ToBytes(comboHost_->currentText()).size() <= 3) {
    ShowNotice(QStringLiteral("Hostname Error"),
               QStringLiteral("Hostname too short, please enter a valid hostname or Ip address."),
               TForm2::kError);
    return;
  }
  // With chat logging on, the name must be at least four bytes long and end in .txt in any letter
  // case: log.TXT passes, chat.log does not.
  if (Check("checkLogChat")->isChecked()) {
    const std::string name = ToBytes(editChatLog_->text());
    if (name.size() < 4) {
      ShowNotice(QStringLiteral("Chatlog File Error"),
                 QStringLiteral("Enter a valid local filename of your chatlog."), TForm2::kError);
      return;
    }
    // The last four bytes, upper-cased for ASCII letters only.
    std::string ending = name.substr(name.size() - 4);
    for (char& ch : ending) {
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    if (ending != ".TXT") {
      ShowNotice(QStringLiteral("Chatlog File Error"),
                 QStringLiteral("Enter a valid local filename of your chatlog containing .TXT"),
                 TForm2::kError);
      return;
    }
  } else {
    // With logging off the name is reset, so every name that gets saved has passed the checks
    // above.
    editChatLog_->setText(QStringLiteral("chatlog.txt"));
  }

  // A config folder missing next to the program only warns, and the save goes on. A second notice
  // follows when the client is also missing from the working folder.
  if (!platform::FindFileCaseInsensitive(programFolder_ / "config")) {
    ShowNotice(QStringLiteral("No Config Folder"),
               QStringLiteral("Your /config was not found, client might be incomplete."),
               TForm2::kError);
    if (!std::filesystem::exists(workingFolder_ / kClientExecutable)) {
      ShowNotice(QStringLiteral("No Client Found"),
                 QStringLiteral("To fix: copy this tool in the same folder as %1")
                     .arg(FromLatin1(kClientExecutable)),
                 TForm2::kError);
    }
  }

  // The controls go into the writer first, and the writer is then saved to the path that
  // SettingsFilePath finds.
  WriteSettings();

  const QString version = FromLatin1(kVersionText);
  if (!outputFileTxt_.SaveTo(SettingsFilePath())) {
    setWindowTitle(QStringLiteral(" Quarvel Configuration ") + version +
                   QStringLiteral("  ( NOT saved )"));
    ShowNotice(QStringLiteral("Settings Not Saved"),
               QStringLiteral("Could not save because file locations are wrong."), TForm2::kError);
    return;
  }
  setWindowTitle(QStringLiteral(" Quarvel Configuration ") + version +
                 QStringLiteral("  ( saved )"));
  ShowNotice(QStringLiteral("Settings Saved"),
             QStringLiteral("Configuration has been saved. You have a nice day!"),
             TForm2::kSuccess);
}

// Writes each control under its key in this fixed order into the writer that FormCreate may have
// loaded. Lists pass their ListIndex value, which is -1 when nothing matches.
void TForm1::WriteSettings() {
  SettingsFileWriter& out = outputFileTxt_;
  // Writes a check box's state under a key; the named box must exist.
  auto writeSwitch = [&](std::string_view key, const char* checkName) {
    out.WriteSwitch(key, Check(checkName)->isChecked());
  };
  out.WriteSetting("Host", ToBytes(comboHost_->currentText()), false);
  out.WriteNumber("Port", spinPort_->value(), false);
  // The music value is built from both the box and the spin.
  out.WriteSetting("Music",
                   SettingsFileWriter::VolumeText(checkMusic_->isChecked(), spinMusic_->value()),
                   false);
  out.WriteSetting("Sound",
                   SettingsFileWriter::VolumeText(checkSound_->isChecked(), spinSound_->value()),
                   false);
  out.WriteNumber("SoundBuffers", spinSoundBuffers_->value(), false);
  writeSwitch("DdrawHardware", "checkDdrawHardware");
  out.WriteSwitch("Fullscreen", radioFull_->isChecked());
  // One line per checked lighting button; the buttons are exclusive, so at most one.
  if (radioLightingLow_->isChecked()) out.WriteSetting("Lighting", "1", false);
  if (radioLightingNormal_->isChecked()) out.WriteSetting("Lighting", "2", false);
  if (radioLightingBest_->isChecked()) out.WriteSetting("Lighting", "3", false);
  out.WriteSetting("Position", PositionText(), false);
  writeSwitch("Sizeable", "checkSizeable");
  writeSwitch("StayOnTop", "checkStayOnTop");
  writeSwitch("ForceClientSize", "checkForceClientSize");
  out.WriteNumber("Scale", spinScale_->value(), false);
  writeSwitch("WasdKeys", "checkWasd");
  writeSwitch("AlwaysGhost", "checkAlwaysGhost");
  out.WriteNumber("Language", ListIndex(comboLanguage_), false);
  out.WriteNumber("Keyboard", ListIndex(comboKeyboard_), false);
  // The theme comes from config_, which SpeedButtonThemeClick updates, not from a control.
  out.WriteSetting("ThemeFile", ThemeFileText(), false);
  writeSwitch("ExtendedTooltip", "checkExtendedTT");
  writeSwitch("ElementalIcons", "checkElementalIcons");
  writeSwitch("HotkeyNotifications", "checkHotkeyNotications");
  writeSwitch("AutoDropGamebarsDamage", "checkAutoDropGamebarsDmg");
  writeSwitch("AutoDropGamebarsRecover", "checkAutoDropGamebarsRec");
  writeSwitch("AutoDropGamebarsExp", "checkAutoDropGamebarsExp");
  writeSwitch("AutoOpenInventory", "checkAutoOpenInventory");
  writeSwitch("IdleDisconnect", "checkIdleDisconnect");
  out.WriteNumber("StatusWidget", ListIndex(comboStatusWidget_), false);
  out.WriteNumber("MiniMapMode", ListIndex(comboMiniMapMode_), false);
  out.WriteNumber("RadarPosition", ListIndex(comboRadarPosition_), false);
  writeSwitch("MiniMapIcons", "checkMiniMapIcons");
  writeSwitch("MiniMapGrid", "checkMiniMapGrid");
  writeSwitch("RadarCoords", "checkRadarCoords");
  writeSwitch("ShowBaloons", "checkBalloons");
  writeSwitch("ShowBaloonName", "checkBalloonName");
  out.WriteColour("DefaultColor", ListIndex(comboDefaultColor_));
  out.WriteColour("GroupColor", ListIndex(comboGroupColor_));
  out.WriteColour("NpcColor", ListIndex(comboNpcColor_));
  // No Filter, Default Filter and Heavy Filter map Filter and FilterAll to off/off, on/off and
  // on/on. With no selection, neither key is written.
  switch (ListIndex(comboLanguageFilter_)) {
    case 0:
      out.WriteSwitch("Filter", false);
      out.WriteSwitch("FilterAll", false);
      break;
    case 1:
      out.WriteSwitch("Filter", true);
      out.WriteSwitch("FilterAll", false);
      break;
    case 2:
      out.WriteSwitch("Filter", true);
      out.WriteSwitch("FilterAll", true);
      break;
    default:
      break;
  }
  writeSwitch("HearWhisper", "checkHear");
  writeSwitch("Interaction", "checkInteraction");
  writeSwitch("LogChat", "checkLogChat");
  out.WriteSetting("LogFile", ToBytes(editChatLog_->text()), false);
  writeSwitch("Pageflipping", "checkFlip");
  writeSwitch("ShowShadows", "checkShadows");
  writeSwitch("StaticSprites", "checkStaticSprites");
  writeSwitch("StaticObjects", "checkStaticObjects");
  writeSwitch("StaticTiles", "checkStaticTiles");
  writeSwitch("BlockTransfer", "checkStaticBTransfer");
  writeSwitch("ForceBuffer", "checkForceBuffer");
  // These two are carried over from the settings that were read; no control edits them.
  out.WriteSetting("AutoAccountName", config_->GetAutoAccountName(), true);
  out.WriteNumber("BuildVersion", config_->GetBuildVersion(), true);
}

void TForm1::connectServerlistButtonClick() {
  const QString question =
      FromBytes(UnscrambleText(kept_texts::kServerListQuestion, kept_texts::kServerListKey));
  const QString subLine =
      FromBytes(UnscrambleText(kept_texts::kServerListSubLine, kept_texts::kServerListKey));
  // Asks first through form3_; the list is fetched only when the question is accepted.
  if (form3_->Ask(this, question, subLine) != QDialog::Accepted) return;
  StartServerListDownload();
  // Hidden after the request, so the button starts at most one download.
  connectServerlistButton_->hide();
}

void TForm1::StartServerListDownload() {
  // Does nothing until FormCreate has filled the controls.
  if (!filled_) return;
  QNetworkReply* reply = network_->get(QNetworkRequest(serverListUrl_));
  // Aborts once the bytes received or the announced total pass kServerListLimit, 1 << 20 = 1048576
  // bytes. An unknown total arrives as -1 and passes, so an announced 2000000 bytes is aborted at
  // the first progress report.
  connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
    if (received <= kServerListLimit && total <= kServerListLimit) return;
    reply->setProperty(kTooLargeProperty, true);
    reply->abort();
  });
  // ServerListArrived checks the size flag before the status and the error, so an abort for size
  // is reported as too large.
  connect(reply, &QNetworkReply::finished, this, [this, reply] { ServerListArrived(reply); });
}

void TForm1::ServerListArrived(QNetworkReply* reply) {
  // Queued for deletion first, so every return below frees the reply.
  reply->deleteLater();
  if (reply->property(kTooLargeProperty).toBool()) {
    ShowNotice(QStringLiteral("Server List Not Loaded"),
               QStringLiteral("The server list is larger than 1 MiB."), TForm2::kError);
    return;
  }
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // Only a whole answer with status 200 is a list; an error page is not.
  if (status.isValid() && status.toInt() != 200) {
    ShowNotice(QStringLiteral("Server List Not Loaded"),
               QStringLiteral("The server list was not found (status %1).").arg(status.toInt()),
               TForm2::kError);
    return;
  }
  // Answers without an HTTP status, and transfers that failed, are judged here by the reply's
  // error.
  if (reply->error() != QNetworkReply::NoError) {
    ShowNotice(QStringLiteral("Server List Not Loaded"), reply->errorString(), TForm2::kError);
    return;
  }
  const QByteArray body = reply->readAll();
  // A connection that closes before the announced length is sometimes passed
  // on as a whole answer, depending on when the close is seen; the length
  // itself tells. A compressed answer announces its compressed length.
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  // Example: a Content-Length of 500 with 320 bytes read is reported as 320 of 500 bytes.
  if (length.isValid() && !reply->hasRawHeader("Content-Encoding") &&
      body.size() != length.toLongLong()) {
    ShowNotice(QStringLiteral("Server List Not Loaded"),
               QStringLiteral("The server list was cut short (%1 of %2 bytes).")
                   .arg(body.size())
                   .arg(length.toLongLong()),
               TForm2::kError);
    return;
  }
  // Only a body that passed every check above reaches the parser.
  ParseServerList(body.toStdString());
}

// An empty body leaves the host list as it was but still shows its count. Otherwise the list is
// replaced by the parsed entries, and serverHosts_ and serverPorts_ are kept parallel to it, index
// for index, for comboHostChange. Three entries show ( 3 ).
void TForm1::ParseServerList(const std::string& body) {
  if (!body.empty()) {
    // Qualified because the member's own name would hide the free function.
    const std::vector<ServerEntry> entries = config_tool::ParseServerList(body);
    // The typed host stays; only the list behind it is replaced.
    const QString host = comboHost_->currentText();
    comboHost_->clear();
    serverHosts_.clear();
    serverPorts_.clear();
    for (const ServerEntry& entry : entries) {
      comboHost_->addItem(FromLatin1(entry.host));
      serverHosts_.push_back(entry.host);
      serverPorts_.push_back(entry.port);
    }
    comboHost_->setEditText(host);
  }
  serverCountLabel_->setText(QStringLiteral("( %1 )").arg(comboHost_->count()));
  serverCountLabel_->show();
}

// Exact match against the downloaded hosts: the first match sets its port. A host that is not in
// that list, built-in hosts included, leaves the port as it is.
void TForm1::comboHostChange() {
  const std::string host = ToBytes(comboHost_->currentText());
  for (std::size_t i = 0; i < serverHosts_.size(); ++i) {
    if (serverHosts_[i] == host) {
      spinPort_->setValue(std::stoi(serverPorts_[i]));
      return;
    }
  }
}

void TForm1::serverCountLabelClick() {
  comboHost_->showPopup();
}

// The theme is read from disk only when the Themes page is shown, and again each time it is shown.
void TForm1::PageControl1Change(int index) {
  if (index == themesPage_) ShowInstalledTheme();
}

void TForm1::ShowInstalledTheme() {
  const std::string name = config_->GetThemeFile();
  // Hidden first, then shown again below only for an outdated theme.
  labelThemeOutdated_->hide();
  if (themes_->Load(name)) {
    labelThemeName_->setText(FromBytes(themes_->GetName()));
    labelThemeAutor_->setText(FromBytes(themes_->GetAuthor()));
    labelThemeVersion_->setText(FromBytes(themes_->GetVersionText()));
    labelThemeName_->adjustSize();
    labelThemeAutor_->adjustSize();
    SetThemeHint(labelThemeName_->text(), FromBytes(themes_->GetDescription()),
                 themes_->GetTargetMajor(), themes_->GetTargetMinor());
    const auto& coAuthors = themes_->GetCoAuthors();
    // The co-authors are the first three entries of the theme's list.
    SetAuthorHint(labelThemeName_->text(), FromBytes(themes_->GetAuthor()), FromBytes(coAuthors[0]),
                  FromBytes(coAuthors[1]), FromBytes(coAuthors[2]));
    if (themes_->IsOutdated()) {
      labelThemeOutdated_->adjustSize();
      // Placed 12 pixels after the end of the name, which needs the name label sized to its new
      // text first.
      labelThemeOutdated_->move(labelThemeName_->x() + labelThemeName_->width() + 12,
                                labelThemeName_->y());
      labelThemeOutdated_->show();
    }
  } else {
    // The built-in look: its name without the blanks and control characters
    // around it.
    QString defaultName =
        FromBytes(UnscrambleText(kept_texts::kDefaultThemeName, kept_texts::kDefaultThemeKey));
    while (!defaultName.isEmpty() && defaultName.front().unicode() <= 32) defaultName.remove(0, 1);
    while (!defaultName.isEmpty() && defaultName.back().unicode() <= 32) defaultName.chop(1);
    labelThemeName_->setText(defaultName);
    labelThemeAutor_->setText(
        FromBytes(UnscrambleText(kept_texts::kDefaultThemeAuthor, kept_texts::kDefaultThemeKey)));
    labelThemeVersion_->setText(QStringLiteral("1.00"));
    labelThemeName_->adjustSize();
    labelThemeAutor_->adjustSize();
    // Targets of -1 leave the target-version line out of the hint.
    SetThemeHint(labelThemeName_->text(),
                 FromBytes(UnscrambleText(kept_texts::kDefaultThemeDescription,
                                          kept_texts::kDefaultThemeKey)),
                 -1, -1);
    SetAuthorHint(labelThemeName_->text(), labelThemeAutor_->text(), QString(), QString(),
                  QString());
  }
  // The "v" is placed again, 10 pixels left of the version box.
  labelThemeV_->move(labelThemeVersion_->x() - labelThemeV_->width() - 10, labelThemeV_->y());
  // Runs in both cases; without a theme module the preview comes from the base graphics file.
  ShowThemePreview();
}

// Builds one hint and sets it on the five theme widgets found by name, all made by BuildThemesTab.
// Name Dusk, description calm and target 2.1 give three lines: the name, the description in
// quotes, and target version : 2.1. A negative target part drops the last line.
void TForm1::SetThemeHint(const QString& name, const QString& description, int targetMajor,
                          int targetMinor) {
  QString hint =
      QStringLiteral(" ") + name + QStringLiteral(" \n ' ") + description + QStringLiteral(" ' ");
  if (targetMajor >= 0 && targetMinor >= 0) {
    hint += QStringLiteral("\n  target version : %1.%2 ").arg(targetMajor).arg(targetMinor);
  }
  for (const char* name :
       {"panelTheme", "labelThemeName", "labelThemeVersion", "labelThemeV", "imageThemePreview"}) {
    findChild<QWidget*>(QString::fromLatin1(name))->setToolTip(hint);
  }
}

// The hint lists the theme name, then the author and each co-author longer than three characters,
// each on its own line after a dash. A co-author such as Bo, or an empty one, is left out.
void TForm1::SetAuthorHint(const QString& name, const QString& author, const QString& coAuthor1,
                           const QString& coAuthor2, const QString& coAuthor3) {
  QString hint =
      QStringLiteral(" ") + name + QStringLiteral(" \n- ") + author + QStringLiteral(" ");
  for (const QString* coAuthor : {&coAuthor1, &coAuthor2, &coAuthor3}) {
    if (coAuthor->size() > 3) hint += QStringLiteral("\n- ") + *coAuthor + QStringLiteral(" ");
  }
  labelThemeAutor_->setToolTip(hint);
}

void TForm1::ShowThemePreview() {
  std::filesystem::path source = workingFolder_ / "gfx" / "gfx002.qgf";
  // A loaded theme that has its own module path replaces the base graphics file.
  if (themes_->IsLoaded() && !themes_->GetModule2Path().empty()) {
    source = themes_->GetModule2Path();
  }
  const auto found = platform::FindFileCaseInsensitive(source);
  const std::unique_ptr<platform::ResourceModule> module =
      found ? platform::ResourceModule::Load(*found) : nullptr;
  // When there is no file or no loadable module, the no-preview label shows instead.
  if (module == nullptr) {
    labelNoTheme_->show();
    imageThemePreview_->hide();
    return;
  }
  auto toImage = [](const platform::Surface& surface) {
    // Wraps the surface's pixels as 32-bit rows, width × 4 bytes apart, and copies them, since a
    // QImage made on an outside buffer does not own it.
    return QImage(reinterpret_cast<const uchar*>(surface.Pixels()), surface.Width(),
                  surface.Height(), surface.Width() * 4, QImage::Format_RGB32)
        .copy();
  };
  // The preview is the base picture's lower left, with picture 144 laid
  // over it; a missing picture leaves its part undrawn.
  QImage preview(imageThemePreview_->size(), QImage::Format_RGB32);
  // The button colour shows wherever no picture is drawn.
  preview.fill(palette().color(QPalette::Button));
  if (const auto base = module->LoadBitmap(101)) {
    QImage picture = toImage(*base);
    if (const auto overlay = module->LoadBitmap(144)) {
      QPainter painter(&picture);
      painter.drawImage(104, 332, toImage(*overlay));
    }
    QPainter painter(&preview);
    painter.drawImage(0, 0, picture, 20, 308, preview.width(), preview.height());
  }
  const QColor face = palette().color(QPalette::Button);
  const int right = preview.width() - 1;
  const int bottom = preview.height() - 1;
  for (const QPoint corner :
       {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
    preview.setPixelColor(corner, face);
  }
  imageThemePreview_->setPixmap(QPixmap::fromImage(preview));
  labelNoTheme_->hide();
  imageThemePreview_->show();
}

void TForm1::SpeedButtonThemeClick() {
  // Centred over the window, 20 pixels lower.
  CentreOver(*form4_, *this, 20);
  form4_->SetCurrentThemeFile(config_->GetThemeFile());
  if (form4_->exec() != QDialog::Accepted) return;
  // Only config_ changes here; the file gets the theme at the next save, through ThemeFileText.
  config_->SetThemeFile(ToBytes(form4_->SelectedThemeFile()));
  ShowInstalledTheme();
}

}  // namespace config_tool
