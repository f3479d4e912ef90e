#pragma once

#include <cstdint>
#include <string>

#include "platform/colour.h"
#include "platform/wiping_allocator.h"

namespace ui {

// The ids by which every caller addresses a text box.
enum EditId : std::int32_t {
  kEditAccount = 1,
  kEditLoginPassword = 2,
  kEditNewPassword = 3,
  kEditNewPasswordAgain = 4,
  kEditCurrentPassword = 5,
  kEditChangedPassword = 6,
  kEditChangedPasswordAgain = 7,
  kEditAccountName1 = 8,
  kEditAccountName2 = 9,
  kEditEmail = 10,
  kEditChatLine = 11,
  kEditInput = 12,
  kEditAmount = 13,
  kEditFormFirst = 14,
  kEditFormLast = 18,
  kEditBoardSubject = 20,
  kEditBoardText = 21,
  kEditCode = 22,
  kEditCaptcha = 23,
};

// Which renderer draws a box; 240 asks for every box.
enum EditGroup : std::int32_t {
  kGroupMenu = 2,
  kGroupPanel = 3,
  kGroupForm = 105,
  kGroupBoard = 109,
  kGroupAll = 240,
};

// Which typed characters other than the blank a box takes; each level takes
// what the next higher one takes and more.
enum EditFilterLevel : std::int32_t {
  kFilterNone = 0,
  kFilterPrintable = 1,
  kFilterWithPeriod = 2,
  kFilterWithTokens = 3,
  kFilterAlphanumeric = 4,
  kFilterLetters = 5,
};

// What happens to a box's whole text after each typed text.
enum EditCaseRule : std::int32_t {
  kCaseNone = 0,
  kCaseUpper = 1,
  kCaseLower = 2,
  kCaseFirstUpper = 3,
  kCaseUpperCode = 4,
  kCaseName = 5,
};

// The results of Edits::CheckPassword.
enum PasswordCheck : std::int32_t {
  kPasswordAcceptable = 0,
  kPasswordTooShort = 4,
  kPasswordTooSimple = 5,
  kPasswordNoUpper = -1,
  kPasswordNoLower = -2,
  kPasswordNoDigitOrToken = -3,
  kPasswordNoBox = -100,
};

// Everything of a text box but its text.
struct EditSettings {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t caseRule = kCaseNone;
  bool multiLine = false;
  std::int32_t topLine = 0;
  std::int32_t lineCount = 0;
  std::int32_t visibleLines = 0;
  // Applied at the next drawing; -1 when none waits.
  std::int32_t pendingScroll = -1;
  // Wrapped lines hidden below the view; 0 shows the end of the text.
  std::int32_t scroll = 0;
  bool numeric = false;
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;
  std::int32_t filterLevel = kFilterNone;
  bool blanksAllowed = true;
  bool noDoubleBlank = false;
  bool noLeadingBlank = false;
  std::int32_t maxLength = 64;
  bool password = false;
  bool strengthMeter = false;
  // Slow ticks left to show the length counter.
  std::int32_t counterCountdown = 0;
  bool drawBackground = true;
  bool enabled = true;
  bool focused = true;
  bool changed = true;
  bool notify = false;
  bool visible = true;
  platform::Colour colour = 0;
  std::int32_t id = 0;
  // The group number in decimal; a group request matches when the texts are equal.
  std::string group;

  bool operator==(const EditSettings&) const = default;
};

// One text box. The drawing writes the wrap fields of a multi-line box back
// through Edits after each frame.
struct Edit : EditSettings {
  // Windows-1252 bytes; a line break in a multi-line box is the single byte
  // 13. Every buffer it had is wiped when freed: it may hold a password.
  platform::WipingString text;

  bool operator==(const Edit&) const = default;
};

}  // namespace ui
