#pragma once

namespace ui {

// One tab of the bottom panel as the bottom panel draws it, over the tab's
// picture: the tab's controller tells through its take-and-clear flags what
// is to be drawn again, and its drawing does it.
class PanelTabView {
 public:
  virtual ~PanelTabView() = default;
  // The content asked to be drawn again.
  virtual bool TakeRedraw() = 0;
  // The content over the freshly copied panel picture.
  virtual void DrawPanel() = 0;
  // The content's texts; called inside a text block, after DrawPanel.
  virtual void DrawTexts() {}
  // The scroll or page buttons asked to be drawn again, and their drawing.
  virtual bool TakeButtonsRedraw() { return false; }
  virtual void DrawButtons() {}
  // What the page draws on every pass while it is shown, after its content,
  // without asking for presentation (the status page's blinking training
  // buttons).
  virtual void DrawEveryPass() {}
};

}  // namespace ui
