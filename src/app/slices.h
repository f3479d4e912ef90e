#pragma once

namespace app {

class FrameWiring;
class GuildWiring;
class InfoWiring;
class ItemWiring;
class MenuWiring;
class PanelWiring;
class PartyWiring;
class QuestWiring;
class ServiceWiring;
class SpellWiring;
class StoreWiring;
class TradeWiring;

// The slices of the game, each made and connected by its wiring unit. A
// slice reaches another's objects through these, for what it connects to
// them; the assembly makes all of them before the first is filled.
struct Slices {
  MenuWiring* menu = nullptr;
  FrameWiring* frame = nullptr;
  PanelWiring* panels = nullptr;
  ItemWiring* items = nullptr;
  SpellWiring* spells = nullptr;
  StoreWiring* stores = nullptr;
  TradeWiring* trade = nullptr;
  GuildWiring* guild = nullptr;
  PartyWiring* party = nullptr;
  QuestWiring* quests = nullptr;
  ServiceWiring* services = nullptr;
  InfoWiring* info = nullptr;
};

}  // namespace app
