/*
 * Shows the service windows' message boxes through the popups and then turns typing off. Each
 * public call only picks the buttons, the purpose and the texts. A missing service gives empty
 * texts or no box, but typing is still turned off whenever that hook exists.
 */
#include "windows/window_notices.h"

#include "ui/game_popups.h"
#include "world/item_values.h"
#include "world/name_search.h"

namespace windows {

namespace {

// These are the button counts passed for notices and for questions, and the purpose a plain notice
// carries.
constexpr std::int32_t kNoticeButtons = 1;
constexpr std::int32_t kAskButtons = 3;
constexpr std::int32_t kNoPurpose = 0;

}  // namespace

void WindowNotices::Show(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                         const std::string& text) const {
  if (s_.popups) s_.popups->ShowMessage(buttons, purpose, caption, text);
  if (s_.disableTyping) s_.disableTyping();
}

void WindowNotices::Paired(std::int32_t paired) const {
  Show(kNoticeButtons, kNoPurpose, PairedText(paired, false), PairedText(paired, true));
}

void WindowNotices::TooLittleGold() const {
  Show(kNoticeButtons, kNoPurpose, PairedText(kTooLittleGold, false),
       PairedText(kTooLittleGold, true) + " " + GoldName());
}

void WindowNotices::Ask(std::int32_t purpose, const std::string& caption,
                        const std::string& text) const {
  Show(kAskButtons, purpose, caption, text);
}

std::string WindowNotices::GoldName() const {
  return s_.items ? world::NameSearch::Lower(s_.items->GetName(kGold)) : std::string();
}

}  // namespace windows
