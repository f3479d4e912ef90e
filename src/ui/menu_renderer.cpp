#include "ui/menu_renderer.h"

#include <algorithm>
#include <utility>

#include "core/main_form.h"
#include "core/program_state.h"

namespace ui {

namespace {

using graphics::MenuGraphics;
using themes::ThemeColorSlot;

constexpr platform::Colour kWhite = 0xFFFFFF;
constexpr platform::Colour kCreditTitle = 0x28E6FA;
constexpr platform::Colour kCreditNote = 0x808080;
constexpr std::int32_t kAllTextBoxes = 240;
// Every character is at least a pixel wide: no more of a host than the screen
// is wide can show in the version line, and a host as long as a settings file
// is not copied and compared whole on every frame.
constexpr std::size_t kLongestShownHost = core::TMainForm::kScreenWidth;
constexpr platform::Point kBusyAt{397, 333};

bool IsAnyOf(std::int32_t screen, std::initializer_list<std::int32_t> screens) {
  for (const std::int32_t s : screens)
    if (s == screen) return true;
  return false;
}

// A sample of the background is dark when all three of its bytes are, or
// when its first (blue) and third (red) bytes are together.
bool IsDark(std::uint32_t sample) {
  const std::uint32_t first = sample & 0xFF;
  const std::uint32_t second = sample >> 8 & 0xFF;
  const std::uint32_t third = sample >> 16 & 0xFF;
  return (first < 60 && second < 60 && third < 60) || 2 * first + third < 120;
}

}  // namespace

MenuRenderer::MenuRenderer(MenuRendererServices services) : s_(std::move(services)) {}

template <typename Draw>
bool MenuRenderer::TextBlock(Draw draw) {
  if (!s_.fonts.BeginTextOnScreen()) return false;
  try {
    draw();
  } catch (...) {
    // A failed text leaves the rest of the picture to be drawn.
  }
  s_.fonts.EndText();
  return true;
}

platform::Colour MenuRenderer::ThemeColour(ThemeColorSlot slot) const {
  return s_.theme.GetColor(slot);
}

std::string MenuRenderer::VersionLine() const {
  std::string line = core::TMainForm::VersionString(s_.version.major, s_.version.minor,
                                                    s_.version.revision, s_.version.letter) +
                     " -h: " + s_.config.GetHost().substr(0, kLongestShownHost);
  if (s_.theme.IsLoaded()) line += " -t: " + s_.theme.GetName();
  return line;
}

std::int32_t MenuRenderer::BusyReasonText(bool waiting, const std::array<bool, 6>& reasons) {
  if (!waiting) return 368;
  for (std::size_t i = 0; i < reasons.size(); ++i)
    if (reasons[i]) return 361 + static_cast<std::int32_t>(i);
  return 367;
}

std::vector<std::string> MenuRenderer::WrapBusyText(
    std::string text, int width, const std::function<int(std::string_view)>& measure) {
  std::vector<std::string> lines;
  // Every pass takes at least one character off the front, so the loop ends.
  while (!text.empty()) {
    if (measure(text) <= width) {
      lines.push_back(std::move(text));
      break;
    }
    std::size_t lastBreak = 0;  // 1-based position of the last blank that still fitted
    for (std::size_t i = 1; i <= text.size(); ++i) {
      if (text[i - 1] != ' ' && i != text.size()) continue;
      if (measure(std::string_view(text).substr(0, i)) > width) {
        if (lastBreak == 0) {
          // The first word alone is too wide: it stands on its own line.
          lines.push_back(text.substr(0, text[i - 1] == ' ' ? i - 1 : i));
          text.erase(0, i);
        } else {
          lines.push_back(text.substr(0, lastBreak - 1));
          text.erase(0, lastBreak);
        }
        break;
      }
      lastBreak = i;
    }
  }
  return lines;
}

void MenuRenderer::SampleCreditNameColor() {
  const MenuGraphics* g = s_.graphics.Menu();
  if (g == nullptr) return;
  const platform::Surface& background = g->Get(MenuGraphics::kBackground);
  const std::uint32_t a = s_.blender.ReadPixel(500, 240, background);
  const std::uint32_t b = s_.blender.ReadPixel(500, 340, background);
  creditNameColor_ = IsDark(a) || IsDark(b) ? kCreditLightName : kCreditDarkName;
}

std::array<MenuGraphics::SelectionSlot, 3> MenuRenderer::SelectionSlots() const {
  std::array<MenuGraphics::SelectionSlot, 3> slots;
  if (s_.players == nullptr) return slots;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::int32_t id = world::Players::kSelectionIds[i];
    if (!s_.players->Exists(id)) continue;
    const world::Player record = s_.players->GetById(id);
    slots[i] = {record.selectionState == world::kMapCharacter,
                record.name,
                record.listValue,
                record.markerLevel,
                {record.x, record.y}};
  }
  return slots;
}

MenuRenderer::Inputs MenuRenderer::CollectInputs(const MenuGraphics& g) {
  Inputs in;
  in.graphics = &g;
  in.graphicsWritten = g.Writes();
  in.screen = s_.hub.GetSubState();
  in.menu = s_.menu.DrawState();
  // The keypad's blink counts on every screen but shows on its own only.
  if (in.screen != core::kScreenSoftpad) in.menu.keypadBlink = 0;
  in.accountTexts = s_.hub.AccountTexts();
  in.requestProgress = s_.hub.RequestProgress();
  in.skipSoftPad = s_.config.GetSkipSoftPad();
  in.versionLine = VersionLine();
  if (in.screen == core::kScreenCharacters) in.slots = SelectionSlots();
  if (s_.sheets) in.sheetLoadsAsked = s_.sheets->LoadsAsked();
  if (s_.players) {
    for (std::int32_t i = 0; i < s_.players->CharacterCount(); ++i) {
      const graphics::CharacterView c = s_.players->CharacterAt(i);
      Preview preview{c.resources, c.slot, {c.x, c.y}, c.direction, 0, 0};
      if (c.resources) {
        preview.frontWritten =
            c.resources->StripSurface(graphics::PlayerResources::kFront).Generation();
        preview.backWritten =
            c.resources->StripSurface(graphics::PlayerResources::kBack).Generation();
      }
      in.previews.push_back(preview);
    }
  }
  if (s_.edits) {
    for (s_.edits->First(); !s_.edits->AtEnd(); s_.edits->Next()) {
      const Edit& box = s_.edits->Current();
      in.edits.push_back(
          {s_.edits->CopyCurrent(), box.strengthMeter ? Edits::PasswordStrength(box.text) : 0});
    }
    // The caret blinks on its own, but only a focused box shows it.
    const bool caretShown =
        std::any_of(in.edits.begin(), in.edits.end(), [](const ShownEdit& shown) {
          return shown.box.visible && shown.box.focused && shown.box.enabled;
        });
    in.caretPhase = caretShown && s_.edits->CaretPhase();
    in.inputEnabled = s_.edits->InputEnabled();
  }
  if (s_.credits && s_.credits->IsRunning()) {
    in.creditsRunning = true;
    in.credits = s_.credits->ShownLines();
  }
  in.creditNameColor = creditNameColor_;
  return in;
}

void MenuRenderer::Render() {
  MenuGraphics* g = s_.graphics.Menu();
  if (g == nullptr) {
    if (s_.raisePresent) s_.raisePresent();
    return;
  }
  Inputs inputs = CollectInputs(*g);
  const bool unchanged =
      drawn_ && *drawn_ == inputs && s_.offscreen.Generation() == offscreenAfterDrawing_;
  // The busy box, the step markers of the recovery and sign-up screens and
  // the sign-up screen's e-mail line move a step with every drawing.
  const bool animated = inputs.menu.busyOpen || inputs.screen == core::kScreenRecovery ||
                        inputs.screen == core::kScreenSignupCode;
  if (unchanged && !animated) return;
  if (s_.raisePresent) s_.raisePresent();
  DrawAll(g);
  drawn_ = std::move(inputs);
  offscreenAfterDrawing_ = s_.offscreen.Generation();
}

void MenuRenderer::DrawAll(MenuGraphics* g) {
  MenuDrawState& m = s_.menu.DrawState();
  const std::int32_t screen = s_.hub.GetSubState();
  s_.offscreen.BltFast(0, 0, g->Get(MenuGraphics::kBackground), MenuGraphics::kScreenRect);

  if (IsAnyOf(screen, {core::kScreenMain, core::kScreenCredits, core::kScreenLogin,
                       core::kScreenAccountLogin, core::kScreenSoftpad}))
    g->DrawScreenBase(m.mainButtonHover);
  if (screen == core::kScreenCharacters) {
    const auto slots = SelectionSlots();
    g->DrawCharacterScreen(m.backButtonHover, m.characterButtonHover, slots);
    if (s_.sheets) s_.sheets->DrawPlayerPreview(0);
    TextBlock([&] { g->DrawCharacterScreenTexts(ThemeColour(ThemeColorSlot::DialogSoft), slots); });
  }
  if (screen == core::kScreenAccountCreation)
    g->DrawAccountScreen(m.backButtonHover, m.accountButtonHover[0], m.accountButtonHover[1]);
  if (screen == core::kScreenRecovery) {
    TextBlock([&] {
      g->DrawRecoverScreenTexts(ThemeColour(ThemeColorSlot::Menu), m.recoveryStep,
                                m.recoverAccount);
    });
    g->DrawRecoverScreen(m.recoveryArrow, m.recoveryStep, m.backButtonHover, m.stepButtonHover[0],
                         m.stepButtonHover[1]);
  }
  if (screen == core::kScreenSignupCode) {
    const auto& request = s_.hub.AccountTexts();
    TextBlock([&] {
      g->DrawSignupCodeScreenTexts(ThemeColour(ThemeColorSlot::Menu), request[0], request[4]);
    });
    g->DrawSignupCodeScreen(m.signupArrow, m.signupState, m.backButtonHover, m.stepButtonHover[0],
                            m.stepButtonHover[1]);
  }
  if (IsAnyOf(screen, {core::kScreenLogin, core::kScreenAccountLogin, core::kScreenSoftpad}))
    g->DrawSoftpad(s_.config.GetSkipSoftPad(), screen, m.keypadButtonHover);
  if (screen == core::kScreenSoftpad) {
    TextBlock([&] {
      g->DrawSoftpadScreenTexts(ThemeColour(ThemeColorSlot::DialogSoft), m.keypadAccount,
                                m.keypadText);
    });
    g->DrawSoftpadScreen(m.keypadBlink, m.keypadColumn, m.keypadRow, m.keypadHover);
  }
  if (screen == core::kScreenMain) {
    TextBlock([&] {
      s_.fonts.SetColour(ThemeColour(ThemeColorSlot::MenuVersion));
      s_.fonts.SetFace(0);
      s_.fonts.SetSize(7);
      s_.fonts.DrawText(28, 456, VersionLine());
    });
  }
  if (m.busyOpen) DrawBusyBox(*g, m);
  if (m.promptOpen) DrawPromptBox(*g, m);
  if (s_.edits && s_.editCanvas && s_.edits->Count() >= 1) s_.editCanvas->DrawGroup(kAllTextBoxes);
  if (s_.credits && s_.credits->IsRunning()) DrawCredits();
  if (m.listOpen) DrawListBox(*g, m);
  if (m.messageOpen) DrawMessageBox(*g, m);
}

void MenuRenderer::DrawBusyBox(MenuGraphics& g, MenuDrawState& m) {
  s_.offscreen.BltFast(kBusyAt.x, kBusyAt.y, g.Get(MenuGraphics::kBusySheet),
                       MenuGraphics::BusyPicture(m.busyFrame / 2));
  const bool begun = TextBlock([&] {
    graphics::Fonts& fonts = s_.fonts;
    fonts.SetFace(1);
    fonts.SetSize(10);
    fonts.SetColour(ThemeColour(ThemeColorSlot::DialogCaption));
    fonts.DrawText(410, 341, s_.text ? s_.text(BusyReasonText(m.busyWaiting, m.busyReasons)) : "");
    fonts.SetSize(8);
    fonts.SetColour(ThemeColour(ThemeColorSlot::DialogSoft));
    int y = 394;
    for (const std::string& line :
         WrapBusyText(m.busyText, kBusyTextWidth,
                      [&fonts](std::string_view t) { return fonts.TextWidth(t); })) {
      fonts.DrawText(416, y, line);
      y += 16;
    }
  });
  if (begun && s_.menu.BusyAnimationStep() && s_.dataFiles) s_.dataFiles->RequestDataFilesOrEnter();
}

void MenuRenderer::DrawPromptBox(MenuGraphics& g, MenuDrawState& m) {
  s_.offscreen.BltFast(m.promptX, m.promptY, g.Get(MenuGraphics::kPrompt),
                       MenuGraphics::kPromptRect);
  g.DrawChangePasswordTexts(ThemeColour(ThemeColorSlot::Dialog), m.promptKind, m.promptX,
                            m.promptY);
  MenuGraphics::PromptLook look;
  look.x = m.promptX;
  look.y = m.promptY;
  look.kind = m.promptKind;
  look.gender = m.gender;
  look.skin = m.skin;
  look.skinCount = m.skinCount;
  look.hairStyle = m.hairStyle;
  look.hairStyleCount = m.hairStyleCount;
  look.hairColour = m.hairColour;
  look.hairPage = m.hairPage;
  look.confirmHover = m.promptButtonHover[0];
  look.cancelHover = m.promptButtonHover[1];
  look.closeHover = m.promptCloseHover;
  look.previousHover = m.hairArrowHover[0];
  look.nextHover = m.hairArrowHover[1];
  g.DrawPrompt(look, s_.modules, s_.sheets);
  if (s_.sheets) s_.sheets->DrawPlayerPreview(1);
}

void MenuRenderer::DrawCredits() {
  const std::vector<core::CreditLine>& lines = s_.credits->ShownLines();
  TextBlock([&] {
    graphics::Fonts& fonts = s_.fonts;
    fonts.SetFace(0);
    fonts.SetSize(10);
    fonts.SetColour(kWhite);
    for (const core::CreditLine& line : lines) {
      int offset = 0;
      if (line.marker == "t") {
        fonts.SetColour(kWhite);
      } else if (line.marker == "h") {
        fonts.SetColour(kCreditTitle);
      } else if (line.marker == "n") {
        offset = 10;
        fonts.SetColour(creditNameColor_);
      } else if (line.marker == "s") {
        offset = 10;
        fonts.SetColour(kCreditNote);
      }
      fonts.DrawText(340 + offset, line.y, line.text);
    }
  });
}

void MenuRenderer::DrawListBox(MenuGraphics& g, MenuDrawState& m) {
  s_.offscreen.BltFast(m.listX, m.listY, g.Get(MenuGraphics::kListBox), MenuGraphics::kListBoxRect);
  TextBlock([&] {
    g.DrawListBoxTexts(ThemeColour(ThemeColorSlot::DialogSoft), m.listX, m.listY, m.listLines,
                       m.listTopLine);
  });
  g.DrawListBox({m.listX, m.listY, m.listThumb, m.listScrollHover[0], m.listScrollHover[1],
                 m.listButtonHover});
}

void MenuRenderer::DrawMessageBox(MenuGraphics& g, MenuDrawState& m) {
  s_.offscreen.BltFast(m.messageX, m.messageY, g.Get(MenuGraphics::kMessageBox),
                       MenuGraphics::kMessageBoxRect);
  TextBlock([&] {
    g.DrawMessageBoxTexts(ThemeColour(ThemeColorSlot::PopupCaption),
                          ThemeColour(ThemeColorSlot::Popup), m.messageX, m.messageY, m.messageIcon,
                          m.messageTitle, m.messageLine1, m.messageLine2);
  });
  g.DrawMessageBox({m.messageX, m.messageY, m.messageType, m.messageIcon, m.messageButtonHover[0],
                    m.messageButtonHover[1], s_.hub.RequestProgress()});
}

}  // namespace ui
