/*
 * Ends every drag in the game when any mouse button goes up, wherever the pointer is. A carried
 * spell, then a carried item, is dropped at the stored pointer. After that the bottom-panel pages
 * get their release, with the inventory placed between the two groups, then every window and
 * finally the popups.
 */
#include "input/game_release.h"

#include <array>

#include "core/program_state.h"
#include "ui/game_popups.h"
#include "ui/interface_controller.h"
#include "windows/game_window_set.h"

namespace input {

namespace {

// The pages' releases before the inventory's, then after it.
constexpr std::array<std::int32_t, 5> kPagesBeforeInventory = {
    core::kTabChat, core::kTabPlayerList, core::kTabGroup, core::kTabNews, core::kTabHelp};
constexpr std::array<std::int32_t, 2> kPagesAfterInventory = {core::kTabSpells, core::kTabSkills};

}  // namespace

void GameRelease::MouseUp(platform::Point pointer) {
  const PanelDrags& drags = s_.drags;
  if (drags.spellHeld && drags.spellHeld() && drags.releaseSpell) drags.releaseSpell(pointer);
  if (drags.itemHeld && drags.itemHeld() && drags.releaseItem) drags.releaseItem(pointer);
  // A missing interface skips only the pages; the inventory, the windows and the popups still get
  // their release.
  const auto pages = [this](const auto& tabs) {
    if (s_.ui == nullptr) return;
    for (const std::int32_t tab : tabs)
      if (ui::PanelTab* page = s_.ui->Tab(tab)) page->MouseUp();
  };
  pages(kPagesBeforeInventory);
  if (drags.inventoryMouseUp) drags.inventoryMouseUp();
  pages(kPagesAfterInventory);
  if (s_.windows) s_.windows->ReleaseAll();
  if (s_.popups) s_.popups->MouseUp();
}

}  // namespace input
