#include "ui/game_windows.h"

#include <span>

namespace ui {
namespace {

// What a row draws, in order. A text block holds the texts, the tooltip's
// text or both; the edits of some windows follow only a block that began.
enum class Step : std::uint8_t {
  kWindow,
  kContent,
  kButtons,
  kTooltipFrame,
  kTexts,
  kTextsAndTooltip,
  kTooltipText,
  kEdits,
  kEditsAfterTexts,
};

using enum Step;
constexpr Step kPlain[] = {kWindow, kButtons, kTexts};
constexpr Step kWithTooltip[] = {kWindow, kButtons, kTooltipFrame, kTextsAndTooltip};
// The crafter's tooltip lies over its texts, so it has a block of its own.
constexpr Step kCrafterSteps[] = {kWindow, kButtons, kTexts, kTooltipFrame, kTooltipText};
constexpr Step kButtonsOnly[] = {kWindow, kButtons};
constexpr Step kCaptchaSteps[] = {kWindow, kContent, kButtons, kTexts, kEditsAfterTexts};
constexpr Step kVisualDocSteps[] = {kWindow, kContent, kButtons};
constexpr Step kHotkeySteps[] = {kWindow, kTooltipFrame, kTextsAndTooltip};
constexpr Step kMsgBoardSteps[] = {kWindow, kButtons, kEdits};
constexpr Step kFormSteps[] = {kWindow, kButtons, kTexts, kEditsAfterTexts};
// The popups draw their buttons over their texts.
constexpr Step kPopup[] = {kWindow, kTexts, kButtons};

std::span<const Step> Steps(GameWindows::Row row) {
  switch (row) {
    case GameWindows::kLocker:
    case GameWindows::kShop:
    case GameWindows::kLearn:
    case GameWindows::kPaperdoll:
    case GameWindows::kTrade:
      return kWithTooltip;
    case GameWindows::kCrafter:
      return kCrafterSteps;
    case GameWindows::kMusician:
      return kButtonsOnly;
    case GameWindows::kCaptcha:
      return kCaptchaSteps;
    case GameWindows::kVisualDoc:
      return kVisualDocSteps;
    case GameWindows::kHotkeys:
      return kHotkeySteps;
    case GameWindows::kMsgBoard:
      return kMsgBoardSteps;
    case GameWindows::kForm:
      return kFormSteps;
    case GameWindows::kAmountBox:
    case GameWindows::kInputBox:
    case GameWindows::kQuestion:
    case GameWindows::kMessageBox:
      return kPopup;
    default:
      return kPlain;
  }
}

}  // namespace

void GameWindows::Draw() {
  for (std::size_t row = 0; row < windows_.size(); ++row) {
    GameWindow* window = windows_[row];
    if (window && window->IsOpen()) DrawRow(static_cast<Row>(row), *window);
  }
}

void GameWindows::DrawRow(Row row, GameWindow& window) {
  bool textsBegan = false;
  for (const Step step : Steps(row)) {
    switch (step) {
      case kWindow:
        window.DrawWindow();
        break;
      case kContent:
        window.DrawContent();
        break;
      case kButtons:
        window.DrawButtons();
        break;
      case kTooltipFrame:
        window.DrawTooltipFrame();
        break;
      case kTexts:
        textsBegan = canvas_.WindowTextBlock([&] { window.DrawTexts(); });
        break;
      case kTextsAndTooltip:
        // The tooltip's text is dropped with a failing window text: it
        // belongs to the same block.
        canvas_.WindowTextBlock([&] {
          window.DrawTexts();
          window.DrawTooltipText();
        });
        break;
      case kTooltipText:
        canvas_.WindowTextBlock([&] { window.DrawTooltipText(); });
        break;
      case kEdits:
        window.DrawEdits();
        break;
      case kEditsAfterTexts:
        if (textsBegan) window.DrawEdits();
        break;
    }
  }
}

}  // namespace ui
