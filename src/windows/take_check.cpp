/*
 * Decides whether one piece of an item may be taken out of storage. It checks inventory room first
 * and then weight, and on the first failing test it shows a notice popup and a status line. A test
 * whose service is missing is skipped.
 */
#include "windows/take_check.h"

#include "ui/game_popups.h"
#include "windows/shop_services.h"
#include "world/item_values.h"

namespace windows {

namespace {

constexpr std::int32_t kNoticeButtons = 1;
constexpr std::int32_t kNoticePurpose = 0;
constexpr std::int32_t kNoRoomKind = 4;
constexpr std::int32_t kTooHeavyKind = 3;

}  // namespace

bool TakeCheck::Allows(std::int32_t item) const {
  if (s_.inventory && !s_.inventory->CanFit(item)) {
    Refuse(kNoRoom, kNoRoomKind);
    return false;
  }
  if (s_.purse) {
    // Summed in 64 bits: the weights come from outside.
    const std::int64_t after = static_cast<std::int64_t>(s_.purse->Weight()) +
                               (s_.items ? s_.items->GetWeight(item) : 0);
    // Reaching the maximum exactly still passes: 90 carried plus 10 against a maximum of 100 is
    // allowed.
    if (s_.purse->MaxWeight() < after) {
      Refuse(kTooHeavy, kTooHeavyKind);
      return false;
    }
  }
  return true;
}

void TakeCheck::Refuse(std::int32_t text, std::int32_t kind) const {
  // The popup and the status line show the same text.
  if (s_.popups) s_.popups->ShowMessage(kNoticeButtons, kNoticePurpose, Text(kCaption), Text(text));
  if (s_.statusMessage) s_.statusMessage(kind, Text(text));
}

}  // namespace windows
