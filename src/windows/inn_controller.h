#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "windows/service_pages.h"

namespace protocol {
class PacketOperator;
}

namespace windows {

// What the inn reaches besides the pages' own services.
struct InnServices {
  ServicePagesServices pages;
  core::ServicePtr<protocol::PacketOperator> requests{"windows::InnServices::requests"};
  core::Hook<void(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                  const std::string& text)>
      showMessage{"windows::InnServices::showMessage"};
  core::Hook<void(std::int32_t purpose, const std::string& caption, std::int32_t filter,
                  std::int32_t maxLength)>
      openInputBox{"windows::InnServices::openInputBox"};
  core::Hook<void()> closeInputBox{"windows::InnServices::closeInputBox"};
};

// The innkeeper's window: the first page offers the questions' page and
// the paid rest, the second the question page and the confirmation page.
// The question page's link asks the three questions of the opening message
// one after the other in the input box; the confirmation page's link sends
// its request. The inn's number goes back with every request and is -1
// while the window is closed, when nothing is sent.
class InnController final : public ServicePages {
 public:
  static constexpr std::int32_t kFirstRows = 2;
  // The rest is asked for at most once in this many 120 ms ticks.
  static constexpr std::int32_t kRestCooldown = 20;
  static constexpr std::int32_t kQuestionCount = 3;
  static constexpr std::int32_t kAnswerPurpose = 11;
  static constexpr std::int32_t kAnswerFilter = 2;
  static constexpr std::int32_t kAnswerMaxLength = 12;

  explicit InnController(InnServices services = {});

  // The opening message: the three questions first, then the window opens.
  void SetQuestion(std::int32_t n, const std::string& question);
  void Open(std::int32_t innId, std::int32_t questionLock);
  void Close() override;
  void Tick() override;

  // The confirmed price box: the rest is paid for.
  void ConfirmRest();
  // An answer typed into the input box; false when the box stays (it was
  // opened again for the next question).
  bool Answer(const std::string& typed);

  std::int32_t InnId() const { return innId_; }
  std::int32_t QuestionLock() const { return questionLock_; }
  std::int32_t QuestionIndex() const { return questionIndex_; }
  std::int32_t Cooldown() const { return cooldown_; }
  const std::string& Question(std::int32_t n) const {
    return questions_[static_cast<std::size_t>(n)];
  }

 private:
  void PressRow(Page page, std::int32_t option, bool onLink) override;
  void AskQuestion();

  InnServices s_;
  std::int32_t innId_ = -1;
  std::int32_t questionLock_ = 0;
  std::array<std::string, kQuestionCount> questions_;
  std::array<std::string, kQuestionCount> answers_;
  std::int32_t questionIndex_ = 0;
  std::int32_t cooldown_ = 0;
};

}  // namespace windows
