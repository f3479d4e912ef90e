/*
 * Drives the innkeeper's paged window on top of ServicePages. PressRow maps each page's rows to
 * page changes, a refusal message or an inn request, while AskQuestion and Answer run the three
 * questions through the input box one at a time. Open resets the question index and the rest
 * cooldown and keeps the inn number. Close sets that number back to -1, so any later send is
 * skipped.
 */
#include "windows/inn_controller.h"

#include "protocol/packet_operator.h"

namespace windows {
namespace {

// Language texts.
constexpr std::int32_t kCaptionText = 385;
constexpr std::int32_t kRefusalText = 404;

}  // namespace

InnController::InnController(InnServices services)
    : ServicePages(services.pages, kFirstRows), s_(std::move(services)) {}

void InnController::SetQuestion(std::int32_t n, const std::string& question) {
  // An index outside 0 to kQuestionCount - 1 is ignored.
  if (n >= 0 && n < kQuestionCount) questions_[static_cast<std::size_t>(n)] = question;
}

void InnController::Open(std::int32_t innId, std::int32_t questionLock) {
  OpenPages();
  questionIndex_ = 0;
  cooldown_ = 0;
  innId_ = innId;
  questionLock_ = questionLock;
}

void InnController::Close() {
  innId_ = -1;
  ServicePages::Close();
}

void InnController::Tick() {
  if (cooldown_ > 0) --cooldown_;
  ServicePages::Tick();
}

void InnController::PressRow(Page page, std::int32_t option, bool onLink) {
  switch (page) {
    case kQuestions:
      if (!onLink) break;
      // A nonzero lock refuses the questions with a message; otherwise they restart from the
      // first.
      if (questionLock_ != 0) {
        if (s_.showMessage) s_.showMessage(0, 0, Text(kCaptionText), Text(kRefusalText));
      } else {
        questionIndex_ = 0;
        AskQuestion();
      }
      break;
    case kConfirm:
      if (!onLink) break;
      if (s_.requests && innId_ != -1) s_.requests->SendInn4(innId_);
      SetPage(kFirst);
      break;
    case kChoices:
      if (option == 0)
        ShowTexts(kQuestions, {387, 391, 392, 393});
      else if (option == 1)
        ShowTexts(kConfirm, {389, 394, 395});
      break;
    case kFirst:
      if (option == 0) {
        SetPage(kChoices);
      } else if (option == 1 && cooldown_ <= 0) {
        // Set before sending, so further presses within the next kRestCooldown ticks send nothing.
        cooldown_ = kRestCooldown;
        if (s_.requests && innId_ != -1) s_.requests->SendInn1(innId_);
      }
      break;
  }
  Redraw();
}

void InnController::AskQuestion() {
  if (!s_.openInputBox) return;
  s_.openInputBox(kAnswerPurpose,
                  std::to_string(questionIndex_ + 1) + ". " +
                      questions_[static_cast<std::size_t>(questionIndex_)],
                  kAnswerFilter, kAnswerMaxLength);
}

void InnController::ConfirmRest() {
  if (s_.requests && innId_ != -1) s_.requests->SendInn2(innId_);
}

bool InnController::Answer(const std::string& typed) {
  // An empty answer, or one after the last question, stores nothing and lets the box close.
  if (typed.empty() || questionIndex_ >= kQuestionCount) return true;
  answers_[static_cast<std::size_t>(questionIndex_)] = typed;
  ++questionIndex_;
  if (questionIndex_ < kQuestionCount) {
    // Before the third answer the box is closed and reopened with the next question.
    if (s_.closeInputBox) s_.closeInputBox();
    Sound(kButtonSound);
    AskQuestion();
    return false;
  }
  if (s_.requests && innId_ != -1)
    s_.requests->SendInn3(innId_, answers_[0], answers_[1], answers_[2]);
  return true;
}

}  // namespace windows
