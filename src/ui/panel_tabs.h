#pragma once

// The pages of the bottom panel as the interface controller owns them and
// the mouse reaches them. Each page's controller implements its interface
// when it is built; until then its slot stays empty and nothing calls it.

#include <cstdint>
#include <string>

namespace ui {

// A page shown on the bottom panel: marked for redrawing, and given the
// pointer while it is shown (logical coordinates).
class PanelTab {
 public:
  virtual ~PanelTab() = default;
  virtual void Invalidate() = 0;
  virtual void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) = 0;
  virtual void MouseMove(std::int32_t x, std::int32_t y) = 0;
  // Every release reaches every page, shown or not, so that no drag of its
  // outlives the button. Pages without drags have nothing to end.
  virtual void MouseUp() {}
  // The wheel over the page shown: a line, or a page of the spell and skill
  // books. Pages that do not scroll ignore it.
  virtual void ScrollUp() {}
  virtual void ScrollDown() {}
};

// The status page; leaving the game starts its experience figures again,
// and a large gold drop's warning reads its level.
class StatusTab : public PanelTab {
 public:
  virtual void ResetExperience() = 0;
  virtual std::int32_t Level() const = 0;
};

// The list of players online, emptied before it is asked for again; a
// release ends its held arrows and its thumb's drag.
class PlayerListTab : public PanelTab {
 public:
  virtual void ClearLists() = 0;
  virtual void MouseUp() = 0;
};

// The party page: its list, and the pause between two asks for it.
class GroupTab : public PanelTab {
 public:
  virtual void Clear() = 0;
  virtual bool IsRefreshCoolingDown() const = 0;
  // For a number of the page's 120 ms steps.
  virtual void StartRefreshCoolDown(std::int32_t steps) = 0;
  // The party members listed now.
  virtual std::int32_t MemberCount() const = 0;
};

// The help page and the page of help it shows.
class HelpTab : public PanelTab {
 public:
  virtual void LoadPage(const std::string& name) = 0;
};

// The spell and the skill pages: their content apart from their buttons,
// and their state, which leaving the game resets.
class BookTab : public PanelTab {
 public:
  virtual void MarkChanged() = 0;
  virtual void Reset() = 0;
};

// The inventory page: its buttons and its grid are redrawn apart; leaving
// the game empties it.
class InventoryTab : public PanelTab {
 public:
  virtual void MarkChanged() = 0;
  virtual void Clear() = 0;
};

}  // namespace ui
