#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/service_ptr.h"

namespace dispatch {

// The NPC dialog window as the dialog message fills it.
class DialogService {
 public:
  virtual ~DialogService() = default;
  // The quest names kept from the last message that listed any.
  virtual const std::vector<std::string>& Entries() const = 0;
  // Replaces the kept quests (the window keeps as many as it holds).
  virtual void SetEntries(const std::vector<std::string>& names,
                          const std::vector<std::int32_t>& ids) = 0;
  virtual void SetSeveralEntries(bool several) = 0;
  virtual void Open(const std::string& title) = 0;
  virtual void AddPage(const std::string& text) = 0;
  virtual void AddLink(std::int32_t id, const std::string& text) = 0;
  // The quest id and the two values every reply echoes.
  virtual void SetHead(std::int32_t questId, std::int32_t headValue1, std::int32_t headValue2) = 0;
  virtual void ShowPage() = 0;
};

// The quest book window.
class QuestBookService {
 public:
  virtual ~QuestBookService() = default;
  virtual bool IsOpen() const = 0;
  virtual void Open() = 0;
  virtual void SetProgress(std::string_view text, char separator) = 0;
  virtual void SetHistory(std::string_view text, char separator) = 0;
};

// What the quest messages reach besides the NPCs, the NPC table and the chat.
struct QuestServices {
  core::ServicePtr<DialogService> dialog{"dispatch::QuestServices::dialog"};
  core::ServicePtr<QuestBookService> questBook{"dispatch::QuestServices::questBook"};
};

}  // namespace dispatch
