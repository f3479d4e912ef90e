/*
 * Picks the label left of the chat line from the line's first character, privilege level and guild
 * tag, read through optional hooks. A "~" line that cannot use the global channel is emptied here,
 * with a status text on the restricted map.
 */
#include "ui/chat_line_indicator.h"

#include "core/ui_services.h"
#include "ui/edit.h"
#include "ui/edits.h"

namespace ui {

std::int32_t ChatLineIndicator::Choose() {
  // With no edits or an empty line the empty label is shown.
  if (s_.edits == nullptr) return kEmpty;
  const std::string line = s_.edits->GetText(kEditChatLine);
  if (line.empty()) return kEmpty;
  // "$", "@", "+" and "&" without the right they ask for show the plain
  // chat label: the line goes out as a local line.
  switch (line[0]) {
    case '!':
      return kPrivate;
    case '"':
    case '\'':
      return kGroup;
    case '$':
      // "$" and "@" need a privilege level above 1, "+" one above 0.
      return PrivilegeLevel() > 1 ? kCountDown : kLocal;
    case '@':
      return PrivilegeLevel() > 1 ? kChannel : kLocal;
    case '+':
      return PrivilegeLevel() > 0 ? kParty : kLocal;
    case '&':
      return s_.hasGuildTag && s_.hasGuildTag() ? kGuild : kLocal;
    case '~':
      return GlobalChannel();
    default:
      return kLocal;
  }
}

std::int32_t ChatLineIndicator::GlobalChannel() {
  const std::int32_t restricted = s_.restrictedMap ? s_.restrictedMap() : -1;
  // A missing map hook never matches, so the line is not refused for its map.
  if (s_.mapId && s_.mapId() == restricted) {
    if (s_.interfaceController && s_.text)
      s_.interfaceController->SetStatusMessage(kStatusKind, s_.text(kRestrictedText));
    EmptyLine();
    return kEmpty;
  }
  // A missing limiter counts as a refusal: the line is emptied.
  if (s_.allowSlowAction && s_.allowSlowAction()) return kChannel;
  EmptyLine();
  return kEmpty;
}

void ChatLineIndicator::EmptyLine() {
  // Only reached from Choose, after edits was found non-null.
  s_.edits->SetText(kEditChatLine, "");
}

bool ChatLineIndicator::Locked() const {
  return s_.edits != nullptr && s_.edits->ChatLockActive();
}

}  // namespace ui
