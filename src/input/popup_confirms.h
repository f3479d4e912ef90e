#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace input {

// How a confirmed message box or question closes.
struct PopupClose {
  // The close raises the viewport-redraw flag.
  bool redraw = true;
  // The hidden text boxes are given back.
  bool reshow = true;
  // The text boxes take clicks and typing again.
  bool enableInput = true;
  // The click sound of the close.
  bool sound = false;
};

// What confirming a popup does, by its purpose. The windows and panels that
// open a popup register what its confirm does; the click chain looks the
// purpose up. A purpose without an action does nothing: the message box,
// the question and the form then stay open, the input box and the amount
// box close.
class PopupConfirms {
 public:
  // The box's action; the close it makes afterwards, or nothing when the box
  // stays (the action replaced it by a notice, or had nothing to do).
  using BoxAction = std::function<std::optional<PopupClose>()>;
  // The input box's action on what the player typed: whether the box closes.
  using InputAction = std::function<bool(const std::string& typed)>;
  // The form's action on its field values (stored back from the text boxes
  // first); the action closes the form itself where it should.
  using FormAction = std::function<void(const std::vector<std::string>& fields)>;
  // The amount box's action on the whole number typed, and the text typed
  // as it stands ("05"); the box then closes.
  using AmountAction = std::function<void(std::int32_t amount, const std::string& typed)>;

  void OnMessage(std::int32_t purpose, BoxAction action) { message_[purpose] = std::move(action); }
  void OnQuestion(std::int32_t purpose, BoxAction action) {
    question_[purpose] = std::move(action);
  }
  void OnInput(std::int32_t purpose, InputAction action) { input_[purpose] = std::move(action); }
  void OnForm(std::int32_t purpose, FormAction action) { form_[purpose] = std::move(action); }
  // An action on the number alone.
  void OnAmount(std::int32_t purpose, std::function<void(std::int32_t amount)> action) {
    OnTypedAmount(purpose, [action = std::move(action)](std::int32_t amount, const std::string&) {
      action(amount);
    });
  }
  void OnTypedAmount(std::int32_t purpose, AmountAction action) {
    amount_[purpose] = std::move(action);
  }

  const BoxAction* Message(std::int32_t purpose) const { return Find(message_, purpose); }
  const BoxAction* Question(std::int32_t purpose) const { return Find(question_, purpose); }
  const InputAction* Input(std::int32_t purpose) const { return Find(input_, purpose); }
  const FormAction* Form(std::int32_t purpose) const { return Find(form_, purpose); }
  const AmountAction* Amount(std::int32_t purpose) const { return Find(amount_, purpose); }

  enum class Popup { kMessage, kQuestion, kInput, kForm, kAmount };
  // The purposes of a popup that have an action, in ascending order.
  std::vector<std::int32_t> Purposes(Popup popup) const {
    switch (popup) {
      case Popup::kMessage:
        return Keys(message_);
      case Popup::kQuestion:
        return Keys(question_);
      case Popup::kInput:
        return Keys(input_);
      case Popup::kForm:
        return Keys(form_);
      case Popup::kAmount:
        return Keys(amount_);
    }
    return {};
  }

 private:
  template <typename Action>
  static const Action* Find(const std::unordered_map<std::int32_t, Action>& actions,
                            std::int32_t purpose) {
    const auto found = actions.find(purpose);
    return found == actions.end() || !found->second ? nullptr : &found->second;
  }
  template <typename Action>
  static std::vector<std::int32_t> Keys(const std::unordered_map<std::int32_t, Action>& actions) {
    std::vector<std::int32_t> purposes;
    for (const auto& [purpose, action] : actions)
      if (action) purposes.push_back(purpose);
    std::sort(purposes.begin(), purposes.end());
    return purposes;
  }

  std::unordered_map<std::int32_t, BoxAction> message_;
  std::unordered_map<std::int32_t, BoxAction> question_;
  std::unordered_map<std::int32_t, InputAction> input_;
  std::unordered_map<std::int32_t, FormAction> form_;
  std::unordered_map<std::int32_t, AmountAction> amount_;
};

}  // namespace input
