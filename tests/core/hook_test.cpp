#include "core/hook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/hook_census.h"

namespace core {
namespace {

bool Unconnected(const std::string& name) {
  const std::vector<std::string> names = HookCensus::Unconnected();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A unit that takes its hook as a plain std::function, as many constructors
// do, and keeps it in a hook of its own.
struct Receiver {
  explicit Receiver(std::function<int()> source) : hook(std::move(source)) {}
  int Read() const { return hook ? hook() : -1; }
  Hook<int()> hook{"core::Receiver::hook"};
};

TEST(HookTest, TheCensusNamesAHookUntilItIsConnected) {
  Hook<void()> redraw{"core::HookTest::redraw"};
  EXPECT_TRUE(Unconnected("core::HookTest::redraw"));
  redraw = [] {};
  EXPECT_FALSE(Unconnected("core::HookTest::redraw"));
  redraw = nullptr;
  EXPECT_TRUE(Unconnected("core::HookTest::redraw"));
}

TEST(HookTest, AHookHandedOnThroughAStdFunctionKeepsItsEmptiness) {
  const Hook<int()> unset{"core::HookTest::unset"};
  Receiver fromUnset(unset);
  EXPECT_FALSE(fromUnset.hook);
  EXPECT_EQ(fromUnset.Read(), -1);

  const Hook<int()> connected = [] { return 7; };
  Receiver fromConnected(connected);
  EXPECT_EQ(fromConnected.Read(), 7);

  // Assigned later through a std::function, likewise.
  fromConnected.hook = std::function<int()>(unset);
  EXPECT_EQ(fromConnected.Read(), -1);
}

}  // namespace
}  // namespace core
