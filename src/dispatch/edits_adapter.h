/*
 * Declares the adapter that lets the reply handlers reach the text boxes through EditsService.
 * Each override passes straight to one ui::Edits that the adapter refers to but does not own.
 */
#pragma once

#include "dispatch/dispatch_services.h"

namespace ui {
// A declaration is enough here because the header holds only a reference; the full type is needed
// only where the calls are made.
class Edits;
}

namespace dispatch {

// The text boxes as the replies use them.
class EditsAdapter final : public EditsService {
 public:
  // Only the reference is stored, so the Edits object must outlive the adapter.
  explicit EditsAdapter(ui::Edits& edits) : edits_(edits) {}

  void SetInputEnabled(bool enabled) override;
  void RemoveAll() override;
  void Add(std::int32_t id, std::int32_t group, std::int32_t x, std::int32_t y,
           std::int32_t width, std::int32_t height) override;
  void Focus(std::int32_t id) override;
  void SetText(std::int32_t id, const std::string& text) override;
  std::string GetText(std::int32_t id) const override;
  void SetFilter(std::int32_t id, std::int32_t level) override;
  void SetMaxLength(std::int32_t id, std::int32_t length) override;
  void SetColor(std::int32_t id, std::uint32_t colour) override;
  void SetCaseRule(std::int32_t id, std::int32_t rule) override;
  void SetAllowSpace(std::int32_t id, bool allowed) override;
  // The box's one option flag is multi-line; the replies only ever clear it.
  void SetOptionByte(std::int32_t id, std::int32_t value) override;
  void SetDrawBackground(std::int32_t id, bool on) override;
  bool ChatLockActive() const override;
  void LockChatInput() override;

 private:
  ui::Edits& edits_;
};

}  // namespace dispatch
