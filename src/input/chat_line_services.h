#pragma once

// What the chat line asks of owners that stand above the keyboard: the own
// character's actions, its status values, its group, the information pages
// and the captcha box.

#include <cstdint>

namespace input {

class GameActionsService {
 public:
  virtual ~GameActionsService() = default;
  // The player did something: the idle count starts again.
  virtual void ResetIdle() = 0;
  // The other walking mode; acts only above privilege level 2.
  virtual void ToggleAltWalk() = 0;
};

class OwnStatusService {
 public:
  virtual ~OwnStatusService() = default;
  virtual bool HasGuildTag() const = 0;
  // Minutes played in all, up to now.
  virtual std::int32_t PlayedMinutes() const = 0;
  // The ping's start, on the steady clock; the server's answer shows the time taken.
  virtual void SetPingTime(std::int64_t milliseconds) = 0;
};

class GroupListService {
 public:
  virtual ~GroupListService() = default;
  virtual std::int32_t MemberCount() const = 0;
};

// The information pages of an item or an NPC.
class InfoPagesService {
 public:
  virtual ~InfoPagesService() = default;
  virtual void ShowItem(std::int32_t itemId) = 0;
  virtual void ShowNpc(std::int32_t npcId) = 0;
};

class CaptchaService {
 public:
  virtual ~CaptchaService() = default;
  // A challenge made here rather than sent by the server.
  virtual void OpenLocal(std::int32_t kind, std::int32_t value) = 0;
  // The answer box's text goes to the server.
  virtual void Submit() = 0;
};

}  // namespace input
