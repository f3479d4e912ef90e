#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui_services.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "protocol/connection_services.h"
#include "ui/edit.h"

namespace ui {

// Every text box of the client in one list: typing, pasting, Enter, Escape
// and Backspace go to the one focused box, through its filter, length limit
// and case rule. It never draws: EditCanvas draws from copies taken through
// the iteration cursor. Operations by id act on the first box in list order
// with that id and do nothing (or give 0, false or the empty text) without
// one. The logic tick types and ticks; the main thread adds, changes, walks
// and draws; the world lock keeps the two apart.
//
// A password's bytes stay in its box: each box's text has one buffer from
// the start, wiped when the text is emptied, replaced or freed; the drawing
// reads the box in place, and copies of a password box hold its mask.
class Edits final : public core::EditsService, public protocol::EditsConnectionService {
 public:
  static constexpr std::int32_t kMaxNumber = 10000000;
  // Slow ticks of the chat-line lock (90 seconds).
  static constexpr std::int32_t kChatLockTicks = 150;

  explicit Edits(platform::Colour defaultColour);

  // List and focus.
  void Add(std::int32_t id, std::int32_t group, std::int32_t x, std::int32_t y, std::int32_t width,
           std::int32_t height) override;
  void Remove(std::int32_t id) override;
  void RemoveAll() override;
  std::int32_t Count() const { return static_cast<std::int32_t>(boxes_.size()); }
  void Focus(std::int32_t id) override;
  void FocusClicked(const Edit& clicked) { Focus(clicked.id); }
  bool FocusClicked(platform::Point position) override;
  void FocusNext();
  bool HasFocus(std::int32_t id) const;

  // Typing, by the keyboard on the logic tick.
  void TypeText(std::string_view text);
  void PressEnter();
  // True when a text was removed or reset.
  bool PressEscape();
  void PressBackspace();

  // Slow tick (600 ms): caret blink, chat-line lock, length counters.
  void Tick() override;
  bool TakeRedraw();
  bool AnyChanged() const;
  bool TakeBoxChanged(std::int32_t id);
  bool TakeChanged();
  void LockChatInput();
  bool ChatLockActive() const { return chatLockActive_; }
  bool CaretPhase() const { return caretPhase_; }

  void SetInputEnabled(bool enabled) override { inputActive_ = enabled; }
  bool InputEnabled() const override { return inputActive_; }

  // Iteration, for the drawing and the click walk (main thread only).
  void First() { cursor_ = boxes_.empty() ? -1 : 0; }
  void Next();
  bool AtEnd() const;
  // The box at the cursor, which must not be at the end; valid until a box
  // is added or removed.
  const Edit& Current() const { return boxes_[static_cast<std::size_t>(cursor_)]; }
  // A copy of the box at the cursor, a password box's text masked; an empty
  // box at the end.
  Edit CopyCurrent() const;

  // Setters by id.
  void SetCaseRule(std::int32_t id, std::int32_t rule);
  void SetNotifyChange(std::int32_t id);
  void SetVisible(std::int32_t id, bool visible);
  void SetColor(std::int32_t id, platform::Colour colour);
  void SetPosition(std::int32_t id, std::int32_t x, std::int32_t y);
  void SetMultiLine(std::int32_t id, bool multiLine);
  void SetNumeric(std::int32_t id, std::int32_t minimum, std::int32_t maximum);
  void SetDrawBackground(std::int32_t id, bool draw);
  void SetPassword(std::int32_t id, bool password) override;
  void SetStrengthMeter(std::int32_t id, bool meter) override;
  void SetNoDoubleSpace(std::int32_t id) override;
  void SetNoLeadingSpace(std::int32_t id) override;
  void SetAllowSpace(std::int32_t id, bool allowed) override;
  void SetFilter(std::int32_t id, std::int32_t level) override;
  void SetMaxLength(std::int32_t id, std::int32_t length) override;
  void SetEnabled(std::int32_t id, bool enabled);
  void SetText(std::int32_t id, std::string_view text) override;

  // Getters by id. GetText raises a numeric box's value below its minimum to
  // the minimum and keeps it.
  std::string GetText(std::int32_t id);
  std::int32_t GetLength(std::int32_t id) const;

  // Multi-line boxes by id (any other box counts as absent).
  std::int32_t GetScroll(std::int32_t id) const;
  void SetScroll(std::int32_t id, std::int32_t value);
  void SetPendingScroll(std::int32_t id, std::int32_t value);
  // One line towards the start of the text.
  void ScrollUp(std::int32_t id);
  // One line towards the end of the text.
  void ScrollDown(std::int32_t id);
  std::int32_t GetTopLine(std::int32_t id) const;
  // The drawing shows one line more than it counts as visible.
  std::int32_t GetVisibleLines(std::int32_t id) const;
  std::int32_t GetLineCount(std::int32_t id) const;
  void SetTopLine(std::int32_t id, std::int32_t value);
  void SetLineCount(std::int32_t id, std::int32_t value);
  // Also applies a pending scroll, limited to the lines now known.
  void SetVisibleLines(std::int32_t id, std::int32_t value);

  // Checks of texts.
  std::int32_t CheckPassword(std::int32_t id) const;
  static std::int32_t PasswordStrength(std::string_view text);
  static bool IsTooSimple(std::string_view text);
  static bool LooksLikeEmail(std::string_view text);

  // The filter and case rules on their own.
  static bool FilterAdmits(std::int32_t level, unsigned char c);
  static void ApplyCaseRule(std::int32_t rule, platform::WipingString& text);

 private:
  Edit* Find(std::int32_t id);
  const Edit* Find(std::int32_t id) const;
  template <typename Field>
  void SetField(std::int32_t id, Field EditSettings::*field, Field value) {
    if (Edit* box = Find(id)) box->*field = value;
  }
  Edit* FindMultiLine(std::int32_t id);
  const Edit* FindMultiLine(std::int32_t id) const;
  // The first focused, enabled box whose text is below its maximum length.
  Edit* TypingTarget();
  Edit* FocusedEnabled();
  void TypeCharacter(unsigned char c);
  void ClearFocus();

  std::vector<Edit> boxes_;
  platform::Colour defaultColour_;
  std::int32_t cursor_ = -1;
  std::int32_t chatLockCount_ = 0;
  bool caretPhase_ = false;
  bool inputActive_ = true;
  bool chatLockActive_ = false;
  bool redraw_ = false;
  bool textChanged_ = false;
};

}  // namespace ui
