/*
 * Wraps the popups and hooks so a window can ask, notify or refuse in one call. Each step is
 * skipped when its popup or hook is absent.
 */
#include "windows/service_notices.h"

#include "ui/game_popups.h"

namespace windows {

void ServiceNotices::Ask(std::int32_t purpose, const std::string& caption,
                         const std::string& text) const {
  if (popups_) popups_->ShowMessage(kAskButtons, purpose, caption, text);
  if (disableTyping_) disableTyping_();
}

void ServiceNotices::Notice(const std::string& caption, const std::string& text) const {
  if (popups_) popups_->ShowMessage(kNoticeButtons, kNoticePurpose, caption, text);
  if (disableTyping_) disableTyping_();
}

void ServiceNotices::Refuse(std::int32_t text) const {
  // Without the text hook, both the status line and the notice get empty strings.
  if (statusMessage_) statusMessage_(kRefusalKind, Text(text));
  Notice(Text(kNoticeCaption), Text(text));
}

}  // namespace windows
