/*
 * LoggingPage gives five page fakes one shared way to log invalidation, presses and moves under
 * their own name, and each fake adds its page's own operations. The inventory page and the service
 * fakes write fixed prefixes directly. Queries return constants or public fields that the test
 * sets. Every fake holds a reference to the log, so the log must outlive the fakes.
 */
#pragma once

// Bottom-panel pages and the parts leaving the game reaches, for tests: each
// writes what it was asked into a shared log, as "<name> <operation>".

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/leave_game_services.h"
#include "ui/panel_tabs.h"

namespace test_support {

using Log = std::vector<std::string>;

// Base must declare Invalidate, MouseDown and MouseMove as virtual functions, since this template
// overrides them.
template <typename Base>
class LoggingPage : public Base {
 public:
  LoggingPage(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Invalidate() override { Write("invalidate"); }
  void MouseDown(std::int32_t x, std::int32_t y, bool other) override {
    // MouseDown(5, 7, true) on a page named "status" writes "status press 5,7 other".
    Write("press " + std::to_string(x) + "," + std::to_string(y) + (other ? " other" : ""));
  }
  void MouseMove(std::int32_t x, std::int32_t y) override {
    Write("move " + std::to_string(x) + "," + std::to_string(y));
  }

 protected:
  // Protected so that subclasses log their own operations under the same name.
  void Write(const std::string& what) { log_.push_back(name_ + " " + what); }

 private:
  Log& log_;
  std::string name_;
};

class LoggingStatusTab final : public LoggingPage<ui::StatusTab> {
 public:
  using LoggingPage::LoggingPage;
  void ResetExperience() override { Write("reset experience"); }
  // The level is always 0.
  std::int32_t Level() const override { return 0; }
};

class LoggingPlayerListTab final : public LoggingPage<ui::PlayerListTab> {
 public:
  using LoggingPage::LoggingPage;
  void ClearLists() override { Write("clear lists"); }
  void MouseUp() override { Write("release"); }
};

// Its refresh pause counts down on Tick, as the page's 120 ms step does.
class LoggingGroupTab final : public LoggingPage<ui::GroupTab> {
 public:
  using LoggingPage::LoggingPage;
  void Clear() override { Write("clear"); }
  // After StartRefreshCoolDown(3), three calls to Tick are needed before this returns false.
  bool IsRefreshCoolingDown() const override { return coolDown > 0; }
  void StartRefreshCoolDown(std::int32_t steps) override {
    coolDown = steps;
    Write("cool down " + std::to_string(steps));
  }
  std::int32_t MemberCount() const override { return members; }
  // Tick is not an override; only the test calls it, standing in for the page's timed step.
  void Tick() {
    if (coolDown > 0) --coolDown;
  }

  // Public so that a test can preset or inspect the remaining steps.
  std::int32_t coolDown = 0;
  // The test sets this, and MemberCount returns it.
  std::int32_t members = 0;
};

class LoggingHelpTab final : public LoggingPage<ui::HelpTab> {
 public:
  using LoggingPage::LoggingPage;
  void LoadPage(const std::string& name) override { Write("page " + name); }
};

class LoggingBookTab final : public LoggingPage<ui::BookTab> {
 public:
  using LoggingPage::LoggingPage;
  void MarkChanged() override { Write("changed"); }
  void Reset() override { Write("reset"); }
};

// Not built on LoggingPage: every line starts with "inventory", and moves are ignored.
class LoggingInventoryTab final : public ui::InventoryTab {
 public:
  explicit LoggingInventoryTab(Log& log) : log_(log) {}
  void Invalidate() override { log_.push_back("inventory invalidate"); }
  void MarkChanged() override { log_.push_back("inventory changed"); }
  void Clear() override { log_.push_back("inventory clear"); }
  void MouseDown(std::int32_t x, std::int32_t y, bool other) override {
    log_.push_back("inventory press " + std::to_string(x) + "," + std::to_string(y) +
                   (other ? " other" : ""));
  }
  void MouseMove(std::int32_t, std::int32_t) override {}

 private:
  Log& log_;
};

class LoggingMinimap final : public ui::MinimapStateService {
 public:
  explicit LoggingMinimap(Log& log) : log_(log) {}
  void SetMinimapState(std::int32_t state) override {
    log_.push_back("minimap " + std::to_string(state));
  }

 private:
  Log& log_;
};

class LoggingPathWalk final : public ui::PathWalkService {
 public:
  explicit LoggingPathWalk(Log& log) : log_(log) {}
  void Cancel() override { log_.push_back("path cancel"); }

 private:
  Log& log_;
};

class LoggingPopupPlacement final : public ui::PopupPlacementService {
 public:
  explicit LoggingPopupPlacement(Log& log) : log_(log) {}
  // Logs a different text from LoggingLeftWindows::ResetPositions, so the log shows which service
  // was placed.
  void ResetPositions() override { log_.push_back("popups placed"); }

 private:
  Log& log_;
};

class LoggingLeftWindows final : public ui::LeftWindowsService {
 public:
  explicit LoggingLeftWindows(Log& log) : log_(log) {}
  // The lines name the effect rather than the method, such as "paperdoll emptied" for
  // ClearEquipment.
  void ClearEquipment() override { log_.push_back("paperdoll emptied"); }
  void HideAll() override { log_.push_back("windows hidden"); }
  void ResetPositions() override { log_.push_back("windows placed"); }
  void SaveSocialLists() override { log_.push_back("social lists saved"); }

 private:
  Log& log_;
};

}  // namespace test_support
