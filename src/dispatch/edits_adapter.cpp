/*
 * Forwards each EditsService call to the held ui::Edits, one call per method with the same
 * arguments. The only translation is SetOptionByte, which turns its number into the multi-line
 * flag. Each call goes straight through, so any limits on ids, lengths or colours are the ones
 * ui::Edits itself applies.
 */
#include "dispatch/edits_adapter.h"

#include "ui/edits.h"

namespace dispatch {

void EditsAdapter::SetInputEnabled(bool enabled) { edits_.SetInputEnabled(enabled); }
void EditsAdapter::RemoveAll() { edits_.RemoveAll(); }
void EditsAdapter::Add(std::int32_t id, std::int32_t group, std::int32_t x, std::int32_t y,
                       std::int32_t width, std::int32_t height) {
  edits_.Add(id, group, x, y, width, height);
}
void EditsAdapter::Focus(std::int32_t id) { edits_.Focus(id); }
void EditsAdapter::SetText(std::int32_t id, const std::string& text) { edits_.SetText(id, text); }
std::string EditsAdapter::GetText(std::int32_t id) const { return edits_.GetText(id); }
void EditsAdapter::SetFilter(std::int32_t id, std::int32_t level) { edits_.SetFilter(id, level); }
void EditsAdapter::SetMaxLength(std::int32_t id, std::int32_t length) {
  edits_.SetMaxLength(id, length);
}
void EditsAdapter::SetColor(std::int32_t id, std::uint32_t colour) { edits_.SetColor(id, colour); }
void EditsAdapter::SetCaseRule(std::int32_t id, std::int32_t rule) { edits_.SetCaseRule(id, rule); }
void EditsAdapter::SetAllowSpace(std::int32_t id, bool allowed) {
  edits_.SetAllowSpace(id, allowed);
}
void EditsAdapter::SetOptionByte(std::int32_t id, std::int32_t value) {
  // Any nonzero value turns multi-line on; for example, 1 or 255 switch it on and 0 switches it
  // off.
  edits_.SetMultiLine(id, value != 0);
}
void EditsAdapter::SetDrawBackground(std::int32_t id, bool on) {
  edits_.SetDrawBackground(id, on);
}

bool EditsAdapter::ChatLockActive() const { return edits_.ChatLockActive(); }
void EditsAdapter::LockChatInput() { edits_.LockChatInput(); }

}  // namespace dispatch
