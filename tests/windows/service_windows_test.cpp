#include "windows/service_windows.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "windows/hotkeys_controller.h"
#include "windows/shared_graphics.h"

namespace windows {
namespace {

constexpr Row kUsers[] = {kShop, kLocker, kGuild, kLaw, kLearn, kMemo, kReport, kInn, kCrafter};

TEST(ServiceWindowsTest, EachOpeningClearsExactlyTheRowsOfItsTable) {
  const std::map<Row, std::set<Row>> expected = {
      {kShop, {kLocker, kGuild, kLaw, kLearn, kMemo, kInn}},
      {kLocker, {kCrafter, kShop, kGuild, kMemo, kLaw, kInn}},
      {kGuild, {kCrafter, kShop, kLocker, kLaw, kLearn, kMemo, kInn}},
      {kLaw, {kCrafter, kShop, kLocker, kLearn, kGuild, kMemo}},
      {kLearn, {kCrafter, kShop, kLocker, kLaw, kGuild, kMemo, kInn}},
      {kMemo, {kCrafter, kShop, kLocker, kLaw, kLearn, kInn}},
      {kReport, {kCrafter, kShop, kLocker, kLaw, kLearn, kInn}},
      {kInn, {kCrafter, kShop, kLocker, kLearn, kGuild, kMemo, kLaw}},
      {kCrafter, {kLocker, kGuild, kLaw, kLearn, kMemo, kInn}},
      // The hotkey bar clears none.
      {kHotkeys, {}},
  };
  for (const auto& [opener, rows] : expected) {
    SCOPED_TRACE(static_cast<int>(opener));
    ServiceWindows windows;
    std::set<Row> cleared;
    for (const Row row : kUsers) windows.Register(row, [&cleared, row] { cleared.insert(row); });
    windows.Register(kHotkeys, [&cleared] { cleared.insert(kHotkeys); });
    windows.Exclude(opener);
    EXPECT_EQ(cleared, rows);
  }
}

TEST(ServiceWindowsTest, PairsThatStayOpenTogether) {
  // The one open first stays when the other opens: the law office opened
  // over the inn, the locker over the skill master, the information window
  // over the guild, any window over the report window, the crafter over the
  // shop.
  const std::pair<Row, Row> together[] = {
      {kInn, kLaw}, {kLearn, kLocker}, {kGuild, kMemo}, {kReport, kShop}, {kShop, kCrafter}};
  for (const auto& [first, second] : together) {
    ServiceWindows windows;
    std::set<Row> open = {first};
    for (const Row row : kUsers) windows.Register(row, [&open, row] { open.erase(row); });
    windows.Exclude(second);
    open.insert(second);
    EXPECT_TRUE(open.contains(first)) << static_cast<int>(first) << " " << static_cast<int>(second);
  }
}

// A user that is open or not, as the test says.
class FakeUser final : public WindowController {
 public:
  bool IsOpen() const override { return open; }
  void Close() override { open = false; }
  void MouseDown(std::int32_t, std::int32_t, bool) override {}
  void MouseMove(std::int32_t, std::int32_t) override {}
  void MouseUp() override {}
  platform::Point Corner() const override { return {}; }
  void DrawWindow() override {}
  bool open = false;
};

TEST(ServiceWindowsTest, AClosingUserFreesTheSharedSurfacesOnlyWhenNoOtherUserIsOpen) {
  std::vector<std::string> log;
  SharedGraphics shared({[&log] { log.push_back("create"); }, [&log] { log.push_back("load"); },
                         [&log] { log.push_back("free"); }});
  FakeUser law;
  FakeUser inn;
  FakeUser bar;
  for (const FakeUser* user : {&law, &inn, &bar}) shared.AddUser(*user);
  law.open = inn.open = true;
  shared.Take();
  shared.Release(law);
  law.open = false;
  EXPECT_EQ(log, (std::vector<std::string>{"create", "load"}));
  // The hotkey bar shown keeps them for its slot frames.
  bar.open = true;
  shared.Release(inn);
  inn.open = false;
  EXPECT_EQ(log.size(), 2u);
  bar.open = false;
  shared.Release(inn);
  EXPECT_EQ(log.back(), "free");
}

}  // namespace
}  // namespace windows
