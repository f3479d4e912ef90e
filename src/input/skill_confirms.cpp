/*
 * Connects the skill popups' confirms to the popup registry: each handler calls the learn
 * controller or the train hook and returns how the box closes. The train question is registered
 * only when its hook is set, and the three learn purposes only when the learn controller is
 * present.
 */
#include "input/skill_confirms.h"

#include "input/popup_confirms.h"
#include "windows/learn_controller.h"

namespace input {

void SkillConfirms::Register(PopupConfirms& confirms) const {
  if (s_.trainSkill)
    confirms.OnMessage(kTrainSkillPurpose, [train = s_.trainSkill]() -> std::optional<PopupClose> {
      train();
      return PopupClose{};
    });
  windows::LearnController* learn = s_.learn;
  if (!learn) return;
  confirms.OnMessage(windows::LearnController::kLearnPurpose, [learn]() -> std::optional<PopupClose> {
    learn->ConfirmLearn();
    return PopupClose{};
  });
  confirms.OnMessage(windows::LearnController::kResetPurpose, [learn]() -> std::optional<PopupClose> {
    learn->ConfirmReset();
    return PopupClose{.reshow = false};
  });
  // The forget prompt's handler hands back ConfirmForget's result for the typed text as it stands,
  // so the controller decides what happens to the box.
  confirms.OnInput(windows::LearnController::kForgetPurpose,
                   [learn](const std::string& typed) { return learn->ConfirmForget(typed); });
}

}  // namespace input
