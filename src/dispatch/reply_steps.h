#pragma once

#include <cstdint>
#include <string>

#include "dispatch/dispatch_services.h"

namespace dispatch {

// The small steps that the menu replies share, each left out when the object
// it needs is missing.
class ReplySteps {
 public:
  explicit ReplySteps(const DispatchServices& services) : s_(services) {}

  void TypingOn() { SetTyping(true); }
  void TypingOff() { SetTyping(false); }
  void RemoveAllBoxes();
  void EmptyBox(std::int32_t id);
  void FocusBox(std::int32_t id);

  // The menu message box with a language pair: first line title, second text.
  void ShowPaired(std::int32_t type, std::int32_t pair);
  void Show(std::int32_t type, const std::string& title, const std::string& text);
  std::string PairedText(std::int32_t pair, bool second) const;

  std::int32_t MenuScreen() const;
  void SetMenuScreen(std::int32_t screen);
  void LoadMenuBackground();
  void PlayEffect(std::int32_t effect);

  // The server's handshake answer is the one our challenge asks for. Without
  // a connection there is nothing that could have been proved.
  bool HandshakeAnswerMatches() const;

 private:
  void SetTyping(bool on);

  const DispatchServices& s_;
};

}  // namespace dispatch
