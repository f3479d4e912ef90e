#pragma once

// What entering the game reaches of the game screen: the controllers and
// graphics of the game that the replies fill or start. Each is declared here
// in the narrow form the replies use and implemented where the controller
// lives.

#include <array>
#include <cstdint>
#include <string>

namespace dispatch {

// The own character record's numbers, as the status tab and the game bars
// keep them.
struct OwnStats {
  std::string name;
  std::string title;
  std::string guildName;
  std::string guildRankName;
  std::int32_t classId = 0;
  // Three raw characters, not number coded.
  std::string guildTag;
  std::int32_t level = 0;
  std::int32_t experience = 0;
  std::int32_t usageCounter = 0;
  std::int32_t hp = 0;
  std::int32_t maxHp = 0;
  std::int32_t tp = 0;
  std::int32_t maxTp = 0;
  // The same two bytes give the SP and its maximum.
  std::int32_t sp = 0;
  std::int32_t maxSp = 0;
  std::int32_t statPoints = 0;
  std::int32_t skillPoints = 0;
  std::int32_t alignment = 0;
  std::array<std::int32_t, 5> derived{};
  // By the status tab's rows, counted from the top.
  std::array<std::int32_t, 6> baseStats{};
  std::int32_t guildRank = 0;
};

// The status tab and the game bars.
class StatusService {
 public:
  virtual ~StatusService() = default;
  // Health, TP and SP are set without showing the game bars.
  virtual void SetOwnStats(const OwnStats& stats) = 0;
  virtual void SetWeights(std::int32_t carried, std::int32_t maximum) = 0;
  // The gold shown; seen once the inventory record named it.
  virtual void SetGold(std::int32_t amount, bool seen) = 0;
  // Replaces the own title and has the panel drawn again.
  virtual void SetTitle(const std::string& title) = 0;
};

// The paperdoll window's own equipment, slots 1 to 15.
class PaperdollService {
 public:
  virtual ~PaperdollService() = default;
  virtual void SetOwnEquipment(std::int32_t slot, std::int32_t itemId) = 0;
};

// The game controller's values and its message box.
class GameService {
 public:
  virtual ~GameService() = default;
  // Value 1, a map id the drop checks compare; values 2 to 4, rule values.
  virtual void SetRuleValues(std::int32_t value1, std::int32_t value2, std::int32_t value3,
                             std::int32_t value4) = 0;
  virtual void ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& title,
                           const std::string& text) = 0;
};

// The interface controller.
class InterfaceService {
 public:
  virtual ~InterfaceService() = default;
  // The next large gold drop asks first, once.
  virtual void ArmGoldDropWarning() = 0;
  virtual void SetEnteringNotice(bool on) = 0;
  virtual bool EnteringNotice() const = 0;
  virtual void RequestFullRepaint(std::int32_t frames) = 0;
  virtual void RequestPanelRepaint() = 0;
  virtual void SetStatusMessage(std::int32_t kind, const std::string& text) = 0;
  // The bottom panel takes presses again at once.
  virtual void EnablePanel() = 0;
};

// The game's pictures and panels.
class GameGraphicsService {
 public:
  virtual ~GameGraphicsService() = default;
  virtual void CreateGameGraphics() = 0;
  virtual void LoadGameGraphics() = 0;
  virtual void FreeGameGraphics() = 0;
  virtual void FreeMenuGraphics() = 0;
  // The bottom panel with the news (148) or the chat (128).
  virtual void LoadPanel148() = 0;
  virtual void LoadPanel128() = 0;
  // The bottom panel with the player list.
  virtual void LoadPanel136() = 0;
  // The map forbids the minimap: none is drawn.
  virtual void ClearMinimapFlag() = 0;
};

// The news tab.
class NewsService {
 public:
  virtual ~NewsService() = default;
  virtual void Clear() = 0;
  virtual void SetNews(const std::string& text) = 0;
  virtual std::int32_t LineCount() const = 0;
  virtual void StartHighlight() = 0;
  virtual void Invalidate() = 0;
};

// The spell tab.
class SpellService {
 public:
  virtual ~SpellService() = default;
  virtual void ClearReceived() = 0;
  virtual void AddSpell(std::int32_t spellId, std::int32_t level) = 0;
  // The received spells become the spell book.
  virtual void SetSpellList() = 0;
};

// The chat tab. Every line the server's messages add marks a tab that is
// not shown.
class ChatService {
 public:
  virtual ~ChatService() = default;
  virtual void AddSystemLine(std::int32_t icon, std::int32_t colour, const std::string& text) = 0;
  virtual void AddLocalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                            const std::string& text) = 0;
  // A local line that leaves the tab unmarked when it is not shown.
  virtual void AddQuietLocalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                                 const std::string& text) = 0;
  // With skipDuplicates a wrapped line already in the tab is not added again.
  virtual void AddGlobalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                             const std::string& text, bool skipDuplicates) = 0;
  virtual void AddGroupLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                            const std::string& text) = 0;
  // partner 0 or 1.
  virtual void AddPrivateLine(std::int32_t partner, std::int32_t colour, const std::string& name,
                              const std::string& text) = 0;
  // 0 or 1 for the partner of that name (any case), -1 for none.
  virtual std::int32_t PrivateTabOf(const std::string& name) const = 0;
  // Tab 1 or 2; 0 closes nothing.
  virtual void ClosePrivateTab(std::int32_t tab) = 0;
  virtual void Invalidate() = 0;
};

// The ignored names of the friends and ignore lists.
class IgnoreListService {
 public:
  virtual ~IgnoreListService() = default;
  // Names compare without regard to case.
  virtual bool IsIgnored(const std::string& name) const = 0;
};

// The per-character lists kept between logins: layout keys, hotkeys,
// friends and ignored names.
class CharacterStoreService {
 public:
  virtual ~CharacterStoreService() = default;
  virtual void BuildPaths() = 0;
  virtual void LoadHotkeys() = 0;
  virtual void LoadIgnore() = 0;
  virtual void LoadFriends() = 0;
};

// The NPCs of the map.
class NpcsService {
 public:
  virtual ~NpcsService() = default;
  virtual void Clear() = 0;
  // Updates an NPC already listed under the map index.
  virtual void AddOrUpdate(std::int32_t index, std::int32_t recordId, std::int32_t graphic,
                           const std::string& name, std::int32_t x, std::int32_t y,
                           std::int32_t direction) = 0;
  // An NPC is listed under the map index and is not dying.
  virtual bool IsAlive(std::int32_t index) const = 0;
  virtual void StartWalk(std::int32_t index, std::int32_t x, std::int32_t y,
                         std::int32_t direction) = 0;
  virtual void StartAttack(std::int32_t index, std::int32_t direction) = 0;
  // The record id of the NPC listed under the index; -1 when none is.
  virtual std::int32_t GetIdByIndex(std::int32_t index) const = 0;
  virtual void ShowBalloon(std::int32_t index, const std::string& text) = 0;
  virtual void KillByRecordId(std::int32_t recordId) = 0;
};

// The items lying on the map.
class MapItemsService {
 public:
  virtual ~MapItemsService() = default;
  // The visible and the timed items.
  virtual void Clear() = 0;
  // The visible items only.
  virtual void ClearItems() = 0;
  // Does nothing for a uid already listed.
  virtual void AddFromPacket(std::int32_t uid, std::int32_t itemId, std::int32_t x, std::int32_t y,
                             std::int32_t amount) = 0;
  virtual void SortForDrawing() = 0;
};

}  // namespace dispatch
