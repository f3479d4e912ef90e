/*
 * Gives one wheel notch to its first taker. The window set decides first, and only when it does
 * not take the notch does the bottom panel's shown page scroll.
 */
#include "input/game_wheel.h"

#include <algorithm>
#include <array>

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "ui/game_popups.h"
#include "ui/interface_controller.h"
#include "windows/game_window_set.h"

namespace input {

namespace {

// The pages that scroll; the inventory, status and settings pages do not.
constexpr std::array<std::int32_t, 7> kScrollingPages = {
    core::kTabChat, core::kTabPlayerList, core::kTabGroup, core::kTabNews,
    core::kTabHelp, core::kTabSpells,     core::kTabSkills};

}  // namespace

void GameWheel::Wheel(bool up) {
  if (s_.windows) {
    // The form's scroll is handed to the window set as a callback, so the set chooses when it
    // runs; without popups it does nothing.
    const auto form = [popups = s_.popups](bool formUp) {
      if (popups == nullptr) return;
      formUp ? popups->FormScrollUp() : popups->FormScrollDown();
    };
    if (s_.windows->Wheel(up, s_.drags.inventoryTooltipWheel, form)) return;
  }
  if (s_.ui == nullptr || s_.hub == nullptr) return;
  // The sub state is read as the tab shown, and a tab outside the scrolling list, such as the
  // inventory, leaves the notch unused.
  const std::int32_t tab = s_.hub->GetSubState();
  if (std::find(kScrollingPages.begin(), kScrollingPages.end(), tab) == kScrollingPages.end())
    return;
  if (ui::PanelTab* page = s_.ui->Tab(tab)) up ? page->ScrollUp() : page->ScrollDown();
}

}  // namespace input
