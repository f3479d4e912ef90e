#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ui/leave_game_services.h"

namespace app {

// Leaving the game as the game windows take it: after what the next link
// does, each window made later forgets the own equipment it holds, hides
// without its close operation and goes back where it first opens.
class LeavingWindowsLink final : public ui::LeftWindowsService {
 public:
  explicit LeavingWindowsLink(ui::LeftWindowsService* next) : next_(next) {}

  void OnClearEquipment(std::function<void()> clear) { clears_.push_back(std::move(clear)); }
  void OnHide(std::function<void()> hide) { hides_.push_back(std::move(hide)); }
  void OnResetPosition(std::function<void()> reset) { resets_.push_back(std::move(reset)); }

  void ClearEquipment() override {
    if (next_) next_->ClearEquipment();
    for (const std::function<void()>& clear : clears_) clear();
  }
  void HideAll() override {
    if (next_) next_->HideAll();
    for (const std::function<void()>& hide : hides_) hide();
  }
  void ResetPositions() override {
    if (next_) next_->ResetPositions();
    for (const std::function<void()>& reset : resets_) reset();
  }
  void SaveSocialLists() override {
    if (next_) next_->SaveSocialLists();
  }

 private:
  ui::LeftWindowsService* next_;
  std::vector<std::function<void()>> clears_;
  std::vector<std::function<void()>> hides_;
  std::vector<std::function<void()>> resets_;
};

}  // namespace app
