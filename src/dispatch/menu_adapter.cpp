/*
 * Forwards the dispatch layer's menu calls to the wrapped menu, either by calling the menu's own
 * method or by writing one of its fields directly. Every value set or read here lives in that
 * menu, so the setters take effect wherever the menu reads those fields.
 */
#include "dispatch/menu_adapter.h"

#include <algorithm>
#include <cstdint>

namespace dispatch {

void MenuAdapter::ShowMessage(std::int32_t type, const std::string& title,
                              const std::string& text) {
  menu_.ShowMessage(type, title, text);
}

// Only the open flag is cleared; no close method of the menu runs.
void MenuAdapter::CloseMessageBox() { menu_.messageBoxOpen = false; }

void MenuAdapter::OpenPrompt(std::int32_t kind) { menu_.OpenPrompt(kind); }

void MenuAdapter::ClosePrompt() { menu_.ClosePrompt(); }

platform::Point MenuAdapter::PromptPosition() const { return {menu_.promptX, menu_.promptY}; }

void MenuAdapter::EnterRecoverStep(std::int32_t step) { menu_.EnterRecoverStep(step); }

void MenuAdapter::EnterSignupCodeScreen(std::int32_t step) { menu_.EnterSignupCodeScreen(step); }

// Each confirm setter writes one ready flag of the matching form and touches nothing else of that
// form.
void MenuAdapter::SetAccountConfirm(bool on) { menu_.accountFormReady = on; }

void MenuAdapter::SetLoginConfirm(bool on) { menu_.loginFormReady = on; }

void MenuAdapter::SetPasswordConfirm(bool on) { menu_.passwordFormReady = on; }

void MenuAdapter::SetCreateConfirm(bool on) { menu_.characterFormReady = on; }

void MenuAdapter::SetSignupCodeStep(std::int32_t step) { menu_.signupStep = step; }

// The counts come as 16-bit numbers; the menu keeps them signed, so a
// count past its range is held at the largest it can hold.
void MenuAdapter::SetSkinCount(std::uint16_t count) {
  // For example 40000 is held at 32767 before the cast, where a plain cast would wrap it to a
  // negative count.
  menu_.skinCount = static_cast<std::int16_t>(std::min<std::uint16_t>(count, INT16_MAX));
}

void MenuAdapter::SetHairStyleCount(std::uint16_t count) {
  menu_.hairStyleCount = static_cast<std::int16_t>(std::min<std::uint16_t>(count, INT16_MAX));
}

void MenuAdapter::SetSoftPadAccountName(const std::string& text) { menu_.softpadAccount = text; }

void MenuAdapter::SetSoftPadPassword(const std::string& text) { menu_.softpadText = text; }

void MenuAdapter::SetSelectedSlot(std::int32_t slot) { menu_.selectedSlot = slot; }

// The number is stored as given; nothing here checks it against the character list.
void MenuAdapter::SetCharacterAwaitingDeletion(std::int32_t characterNumber) {
  menu_.deleteToken = characterNumber;
}

void MenuAdapter::OpenBusyBox(const std::string& hint) { menu_.OpenBusyBox(hint); }

void MenuAdapter::CloseBusyBox() { menu_.CloseBusyBox(); }

void MenuAdapter::SetBusyReason(std::int32_t reason, bool outOfDate) {
  menu_.SetBusyReason(reason, outOfDate);
}

bool MenuAdapter::BusyReason(std::int32_t reason) const { return menu_.BusyReason(reason); }

void MenuAdapter::RaiseBusyFlag() { menu_.RaiseBusyFlag(); }

void MenuAdapter::AwaitFile() { menu_.AwaitFile(); }

void MenuAdapter::SetEnterId(std::int32_t id) { menu_.enterId = id; }

// Returns whatever SetEnterId last stored in the menu, or the menu's own value if it was never
// set.
std::int32_t MenuAdapter::EnterId() const { return menu_.enterId; }

}  // namespace dispatch
