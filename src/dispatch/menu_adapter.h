/*
 * Implements the dispatch layer's menu interface over one ui::MenuController, so the account,
 * login and character reply handlers can drive message boxes, prompts, confirm flags, busy boxes
 * and character-screen values through MenuService alone. The adapter stores only a reference to
 * the controller, so the controller must outlive it. Every setter, and queries such as
 * PromptPosition, BusyReason and EnterId, act on that one controller.
 */
#pragma once

#include "dispatch/dispatch_services.h"
#include "ui/menu_controller.h"

namespace dispatch {

// The menu model as the account, login and character replies drive it.
class MenuAdapter final : public MenuService {
 public:
  // The controller is bound by reference, not copied, and the adapter cannot later be pointed at
  // another controller.
  explicit MenuAdapter(ui::MenuController& menu) : menu_(menu) {}

  void ShowMessage(std::int32_t type, const std::string& title, const std::string& text) override;
  void CloseMessageBox() override;
  void OpenPrompt(std::int32_t kind) override;
  void ClosePrompt() override;
  platform::Point PromptPosition() const override;
  void EnterRecoverStep(std::int32_t step) override;
  void EnterSignupCodeScreen(std::int32_t step) override;
  void SetAccountConfirm(bool on) override;
  void SetLoginConfirm(bool on) override;
  void SetPasswordConfirm(bool on) override;
  void SetCreateConfirm(bool on) override;
  void SetSignupCodeStep(std::int32_t step) override;
  void SetSkinCount(std::uint16_t count) override;
  void SetHairStyleCount(std::uint16_t count) override;
  void SetSoftPadAccountName(const std::string& text) override;
  void SetSoftPadPassword(const std::string& text) override;
  void SetSelectedSlot(std::int32_t slot) override;
  void SetCharacterAwaitingDeletion(std::int32_t characterNumber) override;
  void OpenBusyBox(const std::string& hint) override;
  void CloseBusyBox() override;
  void SetBusyReason(std::int32_t reason, bool outOfDate) override;
  bool BusyReason(std::int32_t reason) const override;
  void RaiseBusyFlag() override;
  void AwaitFile() override;
  void SetEnterId(std::int32_t id) override;
  std::int32_t EnterId() const override;

 private:
  ui::MenuController& menu_;
};

}  // namespace dispatch
