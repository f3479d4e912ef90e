#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace ui {
class GamePopups;
}
namespace world {
class ItemValues;
}

namespace windows {

// What a service window's message boxes reach; any may be missing.
struct NoticeServices {
  core::ServicePtr<ui::GamePopups> popups{"windows::NoticeServices::popups"};
  core::ServicePtr<const world::ItemValues> items{"windows::NoticeServices::items"};
  core::Hook<std::string(std::int32_t)> text{"windows::NoticeServices::text"};
  // A paired text's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"windows::NoticeServices::pairedText"};
  core::Hook<void()> disableTyping{"windows::NoticeServices::disableTyping"};
};

// The message boxes the barber, the jukebox and the message board show: a
// notice of a paired text's two lines, the too-little-gold notice and the
// two-button question of a purpose. Each turns typing off.
class WindowNotices {
 public:
  static constexpr std::int32_t kGold = 1;
  static constexpr std::int32_t kTooLittleGold = 56;

  explicit WindowNotices(NoticeServices services) : s_(std::move(services)) {}

  // One button, no purpose: the paired text's first line as caption, its
  // second line as text.
  void Paired(std::int32_t paired) const;
  // Paired text 56 with the gold's name after its second line.
  void TooLittleGold() const;
  void Ask(std::int32_t purpose, const std::string& caption, const std::string& text) const;

  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }
  // The name of item 1, lower-cased.
  std::string GoldName() const;

 private:
  void Show(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
            const std::string& text) const;
  std::string PairedText(std::int32_t n, bool second) const {
    return s_.pairedText ? s_.pairedText(n, second) : std::string();
  }

  NoticeServices s_;
};

}  // namespace windows
