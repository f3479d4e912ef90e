#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "input/chat_line_services.h"

namespace core {
class AnimationController;
class Config;
class SfxControllerService;
}  // namespace core
namespace platform {
class Clock;
}
namespace protocol {
class Client;
class PacketOperator;
}  // namespace protocol
namespace ui {
class ChatController;
class Edits;
}  // namespace ui
namespace world {
class ItemValues;
class MapController;
class NpcValues;
class Players;
}  // namespace world

namespace input {

// What the chat line reaches; any may be missing, and what it would do is
// then left out.
struct ChatLineServices {
  core::ServicePtr<core::AnimationController> hub{"input::ChatLineServices::hub"};
  core::ServicePtr<ui::Edits> edits{"input::ChatLineServices::edits"};
  core::ServicePtr<ui::ChatController> chat{"input::ChatLineServices::chat"};
  // The word filter, the privilege level, the own id and drunk speech.
  core::ServicePtr<protocol::Client> client{"input::ChatLineServices::client"};
  core::ServicePtr<protocol::PacketOperator> requests{"input::ChatLineServices::requests"};
  core::ServicePtr<world::Players> players{"input::ChatLineServices::players"};
  core::ServicePtr<core::SfxControllerService> sfx{"input::ChatLineServices::sfx"};
  core::ServicePtr<const core::Config> config{"input::ChatLineServices::config"};
  core::ServicePtr<const world::ItemValues> items{"input::ChatLineServices::items"};
  core::ServicePtr<const world::NpcValues> npcs{"input::ChatLineServices::npcs"};
  core::ServicePtr<const world::MapController> map{"input::ChatLineServices::map"};
  core::ServicePtr<const platform::Clock> clock{"input::ChatLineServices::clock"};
  core::Hook<std::string(std::int32_t)> text{"input::ChatLineServices::text"};
  // The client's version as the version command shows it.
  std::string version;
  core::ServicePtr<OwnStatusService> status{"input::ChatLineServices::status"};
  core::ServicePtr<GroupListService> group{"input::ChatLineServices::group"};
  core::ServicePtr<InfoPagesService> infoPages{"input::ChatLineServices::infoPages"};
  core::ServicePtr<CaptchaService> captcha{"input::ChatLineServices::captcha"};
  core::ServicePtr<GameActionsService> game{"input::ChatLineServices::game"};
};

// A line typed into the chat line and sent with Enter: the command
// count-down, the local commands, and the channel its first character
// chooses. The server gets what was typed (slurred while drunk); the own tabs
// and balloons show it through the word filter.
class ChatLine {
 public:
  static constexpr std::int32_t kFilteredOutText = 15;
  static constexpr std::int32_t kNoRecipientText = 16;
  static constexpr std::int32_t kLocationText = 428;
  static constexpr std::int32_t kStatusKind = 3;
  static constexpr std::size_t kShortestName = 4;
  static constexpr std::size_t kLongestName = 13;
  static constexpr std::size_t kShortestLookup = 4;
  static constexpr std::size_t kLongestLookup = 16;

  explicit ChatLine(const ChatLineServices& services) : s_(services) {}

  // Handles the chat line's text as it stands; the caller empties the line.
  void Handle();

  // The label that names every line a local command adds.
  static std::string CommandLabel();

 private:
  std::string LineText() const;
  // The command count-down holds back lines beginning "$" (but "$v").
  void CountDown();
  bool RunCommands();
  bool PlayTime();
  bool Lookup();
  bool Location();
  void CaptchaTest();
  bool ItemInfo();
  bool NpcInfo();
  bool Ping();
  bool WalkMode();
  bool Version();
  void Channel(const std::string& line);
  void Announce(const std::string& line);
  void SayToGroup(const std::string& line);
  void SayToGuild(const std::string& line);
  void SayGlobal(const std::string& line);
  void SayToPartyLine(const std::string& line);
  void Whisper(const std::string& line);
  void SayLocal(const std::string& line);

  std::string Drunk(const std::string& text) const;
  std::string Filter(std::string_view text) const;
  std::string OwnName() const;
  std::int32_t PrivilegeLevel() const;
  void Status(std::int32_t textNumber) const;
  void Play(std::int32_t effect) const;
  void CommandLine(const std::string& text) const;
  void OwnBalloon(const std::string& text, std::int32_t colour) const;
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }

  ChatLineServices s_;
};

}  // namespace input
