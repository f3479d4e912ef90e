#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ui/leave_game_services.h"

namespace app {

// Leaving the game as the game windows take it: the windows listed here are
// hidden without their close operations, after what the next link does.
class LeavingWindowsLink final : public ui::LeftWindowsService {
 public:
  LeavingWindowsLink(ui::LeftWindowsService* next, std::vector<std::function<void()>> hides)
      : next_(next), hides_(std::move(hides)) {}

  void ClearEquipment() override {
    if (next_) next_->ClearEquipment();
  }
  void HideAll() override {
    if (next_) next_->HideAll();
    for (const std::function<void()>& hide : hides_) hide();
  }
  void ResetPositions() override {
    if (next_) next_->ResetPositions();
  }
  void SaveSocialLists() override {
    if (next_) next_->SaveSocialLists();
  }

 private:
  ui::LeftWindowsService* next_;
  std::vector<std::function<void()>> hides_;
};

}  // namespace app
