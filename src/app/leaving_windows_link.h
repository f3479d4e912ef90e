#pragma once

#include <functional>
#include <utility>

#include "core/hook.h"
#include "ui/leave_game_services.h"
#include "windows/window_actions.h"

namespace app {

// Leaving the game as the game windows take it: each window that registered
// for a step, by its row, forgets the own equipment it holds, hides without
// its close operation or goes back where it first opens; the friends and
// ignore lists are written to their files.
class LeavingWindowsLink final : public ui::LeftWindowsService {
 public:
  // Writes the ignore file, then the friends file.
  explicit LeavingWindowsLink(std::function<void()> saveSocialLists) {
    saveSocialLists_ = std::move(saveSocialLists);
  }

  void OnClearEquipment(windows::Row row, std::function<void()> clear) {
    clears_.On(row, std::move(clear));
  }
  void OnHide(windows::Row row, std::function<void()> hide) { hides_.On(row, std::move(hide)); }
  void OnResetPosition(windows::Row row, std::function<void()> reset) {
    resets_.On(row, std::move(reset));
  }
  const windows::WindowActions& Clears() const { return clears_; }
  const windows::WindowActions& Hides() const { return hides_; }
  const windows::WindowActions& Resets() const { return resets_; }

  void ClearEquipment() override { clears_.RunAll(); }
  void HideAll() override { hides_.RunAll(); }
  void ResetPositions() override { resets_.RunAll(); }
  void SaveSocialLists() override { saveSocialLists_(); }

 private:
  core::Hook<void()> saveSocialLists_{"app::LeavingWindowsLink::saveSocialLists_"};
  windows::WindowActions clears_;
  windows::WindowActions hides_;
  windows::WindowActions resets_;
};

}  // namespace app
