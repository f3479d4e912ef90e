#pragma once

namespace ui {

// The hover state of the bottom panel's buttons as the interface controller
// keeps it: the thirteen buttons (the six of the left column, the five of
// the right, the two social-list buttons) and the leave button, each with a
// one-shot flag that its look changed.
class PanelHoverFlags {
 public:
  static constexpr int kButtonCount = 13;

  virtual ~PanelHoverFlags() = default;
  virtual bool TakeHoverChanged() = 0;
  virtual bool TakeHelpHoverChanged() = 0;
  // Button 0 to 12.
  virtual bool ButtonHovered(int button) const = 0;
  virtual bool LeaveButtonHovered() const = 0;
};

}  // namespace ui
