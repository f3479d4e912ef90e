#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../windows/item_fixtures.h"
#include "dispatch_fixture.h"
#include "game_fakes.h"
#include "support/recording_own_values.h"
#include "windows/inventory_controller.h"

namespace dispatch::test {

// What the bank's, the locker's and the chest's messages reach besides their
// window: the texts, the inventory, the item table, the own values and the
// view's redraw, each logged. The purse is listed, as it always is.
class StoreMessagesFixture : public ::testing::Test {
 protected:
  StoreMessagesFixture() {
    DispatchServices& s = f_.services;
    recorder_.Connect(s);
    s.text = [](std::int32_t n) { return windows::fixtures::Text(n); };
    s.inventory = &inventory_;
    s.raiseViewportRedraw = [this] { f_.log.push_back("viewport redraw"); };
    s.itemMessages.items = &items_;
    s.itemMessages.own = &own_;
    inventory_.AddAmount(windows::fixtures::kGold, 0);
  }
  void Dispatch(std::uint8_t family, std::uint8_t action, const std::string& fields) {
    f_.log.clear();
    f_.Dispatch(family, action, fields);
  }

  DispatchFixture f_;
  RecordingGame recorder_{f_.log};
  world::ItemValues items_ = windows::fixtures::Items();
  test_support::RecordingOwnValues own_{f_.log};
  windows::InventoryController inventory_{{&items_, nullptr, nullptr, {}, {}}};
};

}  // namespace dispatch::test
