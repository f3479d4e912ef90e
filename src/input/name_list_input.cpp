#include "input/name_list_input.h"

#include "input/popup_confirms.h"
#include "protocol/text_services.h"
#include "ui/game_popups.h"
#include "windows/social_controller.h"

namespace input {

void NameListInput::Register(PopupConfirms& confirms) {
  confirms.OnInput(kAddFriendPurpose, [this](const std::string& typed) { return Add(true, typed); });
  confirms.OnInput(kAddIgnorePurpose,
                   [this](const std::string& typed) { return Add(false, typed); });
}

bool NameListInput::Add(bool friends, const std::string& typed) {
  // A name the list would not take is refused here, so that the status line
  // never reports a name the list did not take.
  if (!windows::SocialController::IsListName(typed)) {
    if (s_.popups && s_.pairedText)
      s_.popups->ShowMessage(1, 0, s_.pairedText(kNoNameNotice, false),
                             s_.pairedText(kNoNameNotice, true));
    return false;
  }
  if (s_.social) {
    if (friends)
      s_.social->AddFriend(typed);
    else
      s_.social->AddIgnore(typed);
  }
  if (s_.setStatus)
    s_.setStatus(2, protocol::TextServices::Capitalize(typed) + " " +
                        (s_.text ? s_.text(friends ? kFriendAddedText : kIgnoredText) : ""));
  return true;
}

}  // namespace input
