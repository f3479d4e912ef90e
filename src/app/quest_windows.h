/*
 * Adapts the NPC dialog controller and the quest book controller to the three service interfaces
 * through which the dispatcher's dialog and quest-book messages and the map view's press on a
 * quest NPC reach them. Every call forwards unchanged to exactly one of the two controllers, and
 * the object keeps no state beyond the two references.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dispatch/quest_services.h"
#include "input/map_click_services.h"
#include "windows/dialog_controller.h"
#include "windows/quest_controller.h"

namespace app {

// The NPC dialog and the quest book as the quest messages and the map
// view's NPC press reach them.
class QuestWindows final : public dispatch::DialogService,
                           public dispatch::QuestBookService,
                           public input::DialogControllerService {
 public:
  QuestWindows(windows::DialogController& dialog, windows::QuestController& book)
      : dialog_(dialog), book_(book) {}

  // The dialog message.
  const std::vector<std::string>& Entries() const override { return dialog_.Entries(); }
  void SetEntries(const std::vector<std::string>& names,
                  const std::vector<std::int32_t>& ids) override {
    dialog_.SetEntries(names, ids);
  }
  void SetSeveralEntries(bool several) override { dialog_.SetSeveralEntries(several); }
  // This overload, with a title, opens the dialog; the parameterless Open below opens the quest
  // book, and only their parameters tell them apart.
  void Open(const std::string& title) override { dialog_.Open(title); }
  void AddPage(const std::string& text) override { dialog_.AddPage(text); }
  void AddLink(std::int32_t id, const std::string& text) override { dialog_.AddLink(id, text); }
  void SetHead(std::int32_t questId, std::int32_t headValue1, std::int32_t headValue2) override {
    dialog_.SetHead(questId, headValue1, headValue2);
  }
  void ShowPage() override { dialog_.ShowPage(); }

  // The quest book message.
  bool IsOpen() const override { return book_.IsOpen(); }
  // Opens the book, not the dialog, though it shares its name with the titled Open above.
  void Open() override { book_.Open(); }
  void SetProgress(std::string_view text, char separator) override {
    book_.SetProgress(text, separator);
  }
  void SetHistory(std::string_view text, char separator) override {
    book_.SetHistory(text, separator);
  }

  // The map view's press on a quest NPC.
  std::int32_t Cooldown() const override { return dialog_.Cooldown(); }
  // The map view's press keeps its cool-down, the NPC's name and the NPC's index on the dialog,
  // not on the book.
  void SetCooldown(std::int32_t steps) override { dialog_.SetCooldown(steps); }
  void SetNpc(const std::string& npcName, std::int32_t npcIndex) override {
    dialog_.SetNpc(npcName, npcIndex);
  }

 private:
  // Both are references only: the controllers are held elsewhere and must outlive this object.
  windows::DialogController& dialog_;
  windows::QuestController& book_;
};

}  // namespace app
