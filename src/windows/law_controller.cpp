/*
 * Drives the law office pages on the shared service-page machinery, turning presses on its
 * text-page links into input-box prompts. The typed name then comes back through ConfirmName and
 * is sent with the office number stored at Open. Close resets that number to -1.
 */
#include "windows/law_controller.h"

#include "protocol/packet_operator.h"

namespace windows {
namespace {

// Language texts: the input boxes' captions and the two text pages.
constexpr std::int32_t kFirstCaption = 333;
constexpr std::int32_t kSecondCaption = 334;

}  // namespace

// The base class gets kFirstRows, so the first page offers a single option row.
LawController::LawController(LawServices services)
    : ServicePages(services.pages, kFirstRows), s_(std::move(services)) {}

void LawController::Open(std::int32_t officeId) {
  OpenPages();
  officeId_ = officeId;
}

// The office number is cleared before the base close. Any name confirmed afterwards is then
// refused by ConfirmName.
void LawController::Close() {
  officeId_ = -1;
  ServicePages::Close();
}

void LawController::PressRow(Page page, std::int32_t option, bool onLink) {
  switch (page) {
    case kQuestions:
    case kConfirm:
      // Only a press on a link opens the box. The questions page asks with purpose 7 and the first
      // caption; the confirm page uses purpose 8 and the second.
      if (onLink && s_.openInputBox) {
        const bool first = page == kQuestions;
        s_.openInputBox(first ? kFirstPurpose : kSecondPurpose,
                        Text(first ? kFirstCaption : kSecondCaption), kNameFilter,
                        kNameMaxLength);
      }
      break;
    case kChoices:
      // Choice 0 fills the questions page with its texts and choice 1 fills the confirm page; any
      // other option does nothing.
      if (option == 0)
        ShowTexts(kQuestions, {323, 327, 328, 329});
      else if (option == 1)
        ShowTexts(kConfirm, {325, 330, 331, 332});
      break;
    case kFirst:
      if (option == 0) SetPage(kChoices);
      break;
  }
  Redraw();
}

void LawController::ConfirmName(std::int32_t purpose, const std::string& typed) {
  // Names shorter than 4 characters send nothing. Nothing is sent either for a closed office or
  // when no packet operator is present. A purpose other than 7 or 8 is ignored.
  if (typed.size() < kMinimumName || officeId_ == -1 || !s_.requests) return;
  if (purpose == kFirstPurpose)
    s_.requests->SendLaw1(officeId_, typed);
  else if (purpose == kSecondPurpose)
    s_.requests->SendLaw1_2(officeId_, typed);
}

}  // namespace windows
