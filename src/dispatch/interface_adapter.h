/*
 * Passes each InterfaceService call, with its arguments, straight to the InterfaceController given
 * at construction, and returns that controller's answer where there is one.
 */
#pragma once

#include "dispatch/game_services.h"
#include "ui/interface_controller.h"

namespace dispatch {

// The interface controller, as entering the game drives it.
class InterfaceAdapter final : public InterfaceService {
 public:
  explicit InterfaceAdapter(ui::InterfaceController& ui) : ui_(ui) {}
  void ArmGoldDropWarning() override { ui_.ArmGoldDropWarning(); }
  void SetEnteringNotice(bool on) override { ui_.SetEnteringNotice(on); }
  bool EnteringNotice() const override { return ui_.EnteringNotice(); }
  void RequestFullRepaint(std::int32_t frames) override { ui_.RequestFullRepaint(frames); }
  void RequestPanelRepaint() override { ui_.RequestPanelRepaint(); }
  void SetStatusMessage(std::int32_t kind, const std::string& text) override {
    ui_.SetStatusMessage(kind, text);
  }
  void EnablePanel() override { ui_.EnablePanel(); }

 private:
  // Only a reference is held, so the controller must outlive the adapter.
  ui::InterfaceController& ui_;
};

}  // namespace dispatch
