#pragma once

// The guild window, the own membership, the popups and the inventory as the
// guild messages reach them, with texts that show their numbers.

#include <string>

#include "../windows/fixture_window.h"
#include "../windows/guild_fakes.h"
#include "../windows/item_fixtures.h"
#include "dispatch_fixture.h"
#include "support/recording_own_values.h"
#include "ui/game_popups.h"
#include "windows/guild_controller.h"
#include "windows/inventory_controller.h"

namespace dispatch::test {

constexpr std::int32_t kOwnId = 7;

struct GuildFixture {
  GuildFixture() {
    DispatchServices& s = f.services;
    s.text = windows::fixtures::Text;
    s.pairedText = windows::fixtures::Paired;
    s.inventory = &inventory;
    s.itemMessages.items = &items;
    s.itemMessages.own = &own;
    s.raiseViewportRedraw = [this] { f.log.push_back("viewport redraw"); };
    s.guildMessages = {&window, &member, &popups};
    f.client.ownId = kOwnId;
    // Gold is held from the start, as the entering record gives it.
    inventory.AddAmount(1, 60000);
  }
  void Dispatch(std::uint8_t action, const std::string& fields) {
    f.log.clear();
    f.Dispatch(39, action, fields);
  }
  std::string Box() const {
    if (!popups.message.open) return "none";
    return std::to_string(popups.message.buttons) + " " + std::to_string(popups.message.purpose) +
           " " + popups.message.caption + " | " + popups.message.text;
  }

  DispatchFixture f;
  world::ItemValues items = windows::fixtures::Items();
  test_support::RecordingOwnValues own{f.log};
  windows::InventoryController inventory{{&items, nullptr, nullptr, {}, {}}};
  windows::fixtures::FakeOwnGuild member;
  ui::GamePopups popups;
  windows::FixedWidthMeasurer measurer;
  windows::GuildController window{[this] {
    windows::GuildServices s;
    s.items = &items;
    s.measurer = &measurer;
    s.text = windows::fixtures::Text;
    return s;
  }()};
};

}  // namespace dispatch::test
