#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"

namespace ui {
class GamePopups;
}

namespace windows {

// The boxes a service window answers a press with: a question or a notice
// in the game's message box, after which the chat line takes no typing, and
// the refusal, which also tells the status line. Any part may be missing;
// what it serves is then left out.
class ServiceNotices {
 public:
  using StatusMessage = std::function<void(std::int32_t kind, const std::string& text)>;
  using LanguageText = std::function<std::string(std::int32_t)>;

  static constexpr std::int32_t kAskButtons = 3;
  static constexpr std::int32_t kNoticeButtons = 1;
  static constexpr std::int32_t kNoticePurpose = 0;
  static constexpr std::int32_t kRefusalKind = 3;
  static constexpr std::int32_t kNoticeCaption = 40;

  ServiceNotices(ui::GamePopups* popups, std::function<void()> disableTyping,
                 StatusMessage statusMessage, LanguageText text)
      : popups_(popups) {
    // Assigned, not initialised, so that each keeps its census name.
    disableTyping_ = std::move(disableTyping);
    statusMessage_ = std::move(statusMessage);
    text_ = std::move(text);
  }

  // A question of two buttons whose confirm acts by the purpose.
  void Ask(std::int32_t purpose, const std::string& caption, const std::string& text) const;
  // A box of one button.
  void Notice(const std::string& caption, const std::string& text) const;
  // Status kind 3 of language text n, and its notice under caption 40.
  void Refuse(std::int32_t text) const;

 private:
  std::string Text(std::int32_t n) const { return text_ ? text_(n) : std::string(); }

  ui::GamePopups* popups_;
  core::Hook<void()> disableTyping_{"windows::ServiceNotices::disableTyping_"};
  core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage_{
      "windows::ServiceNotices::statusMessage_"};
  core::Hook<std::string(std::int32_t)> text_{"windows::ServiceNotices::text_"};
};

}  // namespace windows
