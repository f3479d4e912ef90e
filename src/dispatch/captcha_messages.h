#pragma once

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// Family Captcha: the server poses a five-letter challenge, may replace its
// letters, and confirms a solved one with the new experience total.
class CaptchaMessages {
 public:
  static constexpr std::size_t kLetters = 5;
  static constexpr std::int32_t kSolvedSound = 17;
  static constexpr std::int32_t kStatusKind = 3;

  // A challenge: its id, the reward and the letters.
  static void Captcha13(const DispatchServices& services, const Message& message);
  // New letters for the challenge, whether the window is open or not.
  static void Captcha5(const DispatchServices& services, const Message& message);
  // Solved: the experience, the sound and the reward's line; the window
  // closes.
  static void Captcha14(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
