#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace core {
class InterfaceControllerService;
}

namespace ui {

class Edits;

// What the chat-line indicator reads; a missing one reads as 0, false, or
// (the restricted map) -1.
struct ChatLineIndicatorServices {
  core::ServicePtr<Edits> edits{"ui::ChatLineIndicatorServices::edits"};
  core::ServicePtr<core::InterfaceControllerService> interfaceController{
      "ui::ChatLineIndicatorServices::interfaceController"};
  core::Hook<std::int32_t()> privilegeLevel{"ui::ChatLineIndicatorServices::privilegeLevel"};
  // The own guild tag is set.
  core::Hook<bool()> hasGuildTag{"ui::ChatLineIndicatorServices::hasGuildTag"};
  // The current map's number, and the map the own character's record names
  // as the one where the global channel is refused (-1 until it arrives).
  core::Hook<std::int32_t()> mapId{"ui::ChatLineIndicatorServices::mapId"};
  core::Hook<std::int32_t()> restrictedMap{"ui::ChatLineIndicatorServices::restrictedMap"};
  // The slow-action limiter; when it refuses it shows its own status text.
  core::Hook<bool()> allowSlowAction{"ui::ChatLineIndicatorServices::allowSlowAction"};
  core::Hook<std::string(std::int32_t)> text{"ui::ChatLineIndicatorServices::text"};
};

// Chooses the label left of the chat line from the line's first character.
// A line that asks for the global channel where it cannot be used ("~" on
// the restricted map, or while the slow-action limiter refuses) is emptied
// here, so the chat drawing (ChatGraphics::DrawEditLine) only draws.
class ChatLineIndicator {
 public:
  static constexpr std::int32_t kRestrictedText = 278;
  static constexpr std::int32_t kStatusKind = 3;

  // The labels of the indicators sheet.
  enum Label : std::int32_t {
    kEmpty = 0,
    kLocal = 1,
    kPrivate = 2,
    kChannel = 3,  // global channel, and announcements
    kGroup = 4,
    kParty = 5,
    kGuild = 7,
    kCountDown = 8,
  };

  explicit ChatLineIndicator(ChatLineIndicatorServices services) : s_(std::move(services)) {}

  // The label for the chat line as it stands.
  std::int32_t Choose();
  // The chat line is locked: its label is the locked one.
  bool Locked() const;

 private:
  std::int32_t GlobalChannel();
  void EmptyLine();
  std::int32_t PrivilegeLevel() const { return s_.privilegeLevel ? s_.privilegeLevel() : 0; }

  ChatLineIndicatorServices s_;
};

}  // namespace ui
