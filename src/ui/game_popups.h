#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "core/ui_services.h"
#include "platform/colour.h"
#include "ui/leave_game_services.h"

namespace ui {

class Edits;

// The text boxes of the popups.
inline constexpr std::int32_t kChatLineBox = 11;
inline constexpr std::int32_t kInputBoxEdit = 12;
inline constexpr std::int32_t kAmountBoxEdit = 13;
inline constexpr std::int32_t kFirstFormEdit = 14;
inline constexpr std::int32_t kLastFormEdit = 18;
inline constexpr std::int32_t kFormEditGroup = 105;
inline constexpr std::int32_t kPopupEditGroup = 3;
// The message board's boxes, disabled while a message box shows.
inline constexpr std::int32_t kBoardTitleEdit = 20;
inline constexpr std::int32_t kBoardTextEdit = 21;

// What the popups reach. Any may be missing; what it serves is then left
// out.
struct GamePopupServices {
  core::ServicePtr<Edits> edits{"ui::GamePopupServices::edits"};
  core::Hook<void()> raiseViewportRedraw{"ui::GamePopupServices::raiseViewportRedraw"};
  // The theme's colour of typed popup texts.
  core::Hook<platform::Colour()> popupEditsColour{"ui::GamePopupServices::popupEditsColour"};
  core::Hook<void()> closePlayerMenu{"ui::GamePopupServices::closePlayerMenu"};
};

// The five in-game popups of the game screen: the message box, the
// question, the input box, the amount box and the form, each with its
// purpose, position and drag. They are opened from many places and closed
// by the click chain and Escape; the confirm actions live with the click
// chain, the drawing with the windows. The fields are read directly by the
// drawing, the click chain and the hover pass.
class GamePopups final : public core::GameControllerService, public PopupPlacementService {
 public:
  // The form shows five fields at a time and holds at most 25.
  static constexpr std::int32_t kShownFields = 5;
  static constexpr std::int32_t kFieldCount = 25;
  static constexpr std::int32_t kFormBarTrack = 60;
  static constexpr std::int32_t kKnobTrack = 107;
  static constexpr std::int32_t kRepeatDelay = 4;

  struct MessageBox {
    std::uint8_t open = 0;
    std::int32_t x = 190;
    std::int32_t y = 100;
    std::string caption;
    std::string text;
    std::string text2;
    std::int32_t buttons = 0;
    std::int32_t purpose = 0;
    std::uint8_t dragging = 0;
    std::int32_t grabX = 0;
    std::int32_t grabY = 0;
    std::uint8_t hoverRight = 0;
    std::uint8_t hoverLeft = 0;
  };
  struct Question {
    std::uint8_t open = 0;
    std::int32_t x = 190;
    std::int32_t y = 68;
    std::string caption;
    std::int32_t buttons = 0;
    std::int32_t purpose = 0;
    // The text still to be wrapped into the six lines at the next drawing.
    std::string text;
    std::array<std::string, 6> lines;
    std::uint8_t dragging = 0;
    std::int32_t grabX = 0;
    std::int32_t grabY = 0;
    std::uint8_t hoverRight = 0;
    std::uint8_t hoverLeft = 0;
  };
  struct InputBox {
    std::uint8_t open = 0;
    std::int32_t x = 175;
    std::int32_t y = 95;
    std::int32_t purpose = 0;
    std::string caption;
    std::string caption2;
    std::uint8_t dragging = 0;
    std::int32_t grabX = 0;
    std::int32_t grabY = 0;
    // Confirm, cancel.
    std::uint8_t hoverLeft = 0;
    std::uint8_t hoverRight = 0;
  };
  struct AmountBox {
    std::uint8_t open = 0;
    std::int32_t x = 190;
    std::int32_t y = 70;
    std::int32_t purpose = 0;
    std::int32_t maximum = 0;
    // The slider knob, 0..107 pixels.
    std::int32_t knob = 0;
    // The item whose name shows, and a second value, kept for the confirm.
    std::int32_t value1 = -1;
    std::int32_t value2 = 0;
    // A map cell or a partner; -1 when not given.
    std::int32_t target1 = -1;
    std::int32_t target2 = -1;
    std::uint8_t knobDragging = 0;
    std::int32_t knobGrab = 0;
    std::uint8_t knobHover = 0;
    std::uint8_t dragging = 0;
    std::int32_t grabX = 0;
    std::int32_t grabY = 0;
    std::uint8_t hoverLeft = 0;
    std::uint8_t hoverRight = 0;
  };
  struct FormField {
    // An empty label marks a free field.
    std::string label;
    std::string value;
    std::int16_t filter = 0;
    std::int16_t maxLength = 0;
    std::int16_t caseRule = 0;
    std::uint8_t password = 0;
  };
  struct Form {
    std::uint8_t open = 0;
    std::int32_t x = 155;
    std::int32_t y = 32;
    std::int32_t count = 2;
    std::int32_t purpose = 0;
    std::string caption;
    std::string text;
    std::array<FormField, kFieldCount> fields;
    std::int32_t first = 0;
    std::int32_t bar = 0;
    std::uint8_t thumbDragging = 0;
    std::int32_t thumbGrab = 0;
    std::uint8_t upHeld = 0;
    std::uint8_t downHeld = 0;
    std::int32_t repeatDelay = 0;
    std::uint8_t upHover = 0;
    std::uint8_t downHover = 0;
    std::uint8_t dragging = 0;
    std::int32_t grabX = 0;
    std::int32_t grabY = 0;
    std::uint8_t hoverLeft = 0;
    std::uint8_t hoverRight = 0;
  };

  GamePopups() = default;
  explicit GamePopups(GamePopupServices services) : services_(std::move(services)) {}
  void Connect(GamePopupServices services) { services_ = std::move(services); }

  // Opening.
  void ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                   const std::string& text) override;
  void OpenQuestion(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                    const std::string& text);
  void OpenInputBox(std::int32_t purpose, const std::string& caption, std::int32_t filter,
                    std::int32_t maxLength);
  void OpenAmountBox(std::int32_t purpose, std::int32_t maximum, std::int32_t value1,
                     std::int32_t value2) {
    OpenAmountBoxFor(purpose, maximum, value1, value2, -1, -1);
  }
  void OpenAmountBoxFor(std::int32_t purpose, std::int32_t maximum, std::int32_t value1,
                        std::int32_t value2, std::int32_t target1, std::int32_t target2);
  void OpenForm(std::int32_t purpose, std::int32_t count, std::int32_t filter,
                std::int32_t maxLength, const std::string& caption, const std::string& text);
  void AddFormField(const std::string& label, const std::string& value, std::int32_t filter,
                    std::int32_t maxLength, std::int32_t caseRule, bool password);

  // Closing, as Escape and the click chain do it.
  bool MessageBoxOpen() const override { return message.open != 0; }
  void CloseMessageBox() override;
  bool QuestionOpen() const override { return question.open != 0; }
  void CloseQuestion() override;
  bool InputBoxOpen() const override { return input.open != 0; }
  void CloseInputBox() override;
  bool FormOpen() const override { return form.open != 0; }
  void CloseForm() override;
  bool AmountBoxOpen() const override { return amount.open != 0; }
  void CloseAmountBox() override { amount.open = 0; }
  void ClosePlayerMenu() override;
  // The text boxes that a message box hid show again, and the message
  // board's take input again.
  void ReshowEdits();
  // Leaving the game, after the five are closed, puts four in their places
  // for the next game; the form keeps its corner.
  void ResetPositions() override;

  // The form's pages.
  void StoreFormPage();
  void ShowFormPage(std::int32_t first);
  void FormScrollUp();
  void FormScrollDown();
  void DragFormThumb(std::int32_t y);
  std::int32_t GetFormPage() const { return form.first; }
  std::int32_t GetFormScrollBar() const { return form.bar; }

  // The pointer: the first open popup takes a press or a move. MouseMove is
  // false when no popup took the pointer.
  void MouseDown(std::int32_t x, std::int32_t y);
  bool MouseMove(std::int32_t x, std::int32_t y);
  void MouseUp();
  // Every 120 ms: a held form arrow repeats.
  void Tick();

  // The lowest corner of a form of count fields.
  static std::int32_t FormBottomLimit(std::int32_t count) {
    return count < kShownFields ? 184 - 23 * count : 69;
  }
  // How much shorter than five rows a form of count fields is drawn.
  static std::int32_t FormShortening(std::int32_t count) {
    return count < kShownFields ? (kShownFields - count) * 23 : 0;
  }
  // The amount that a knob offset stands for.
  static std::int32_t AmountAtKnob(std::int32_t knob, std::int32_t maximum);

  MessageBox message;
  Question question;
  InputBox input;
  AmountBox amount;
  Form form;

 private:
  void Redraw() const;
  void StopAmountAndInputDrags();
  void AddPopupEdit(std::int32_t id, std::int32_t group, std::int32_t x, std::int32_t y,
                    std::int32_t width, std::int32_t filter, std::int32_t maxLength);
  void PlaceFormEdits();
  void PressForm(std::int32_t x, std::int32_t y, bool& thumbHit);
  void PressAmount(std::int32_t x, std::int32_t y);
  void MoveForm(std::int32_t x, std::int32_t y);
  void MoveAmount(std::int32_t x, std::int32_t y);
  void SetFormBar();

  GamePopupServices services_;
};

}  // namespace ui
