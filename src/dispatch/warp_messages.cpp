#include "dispatch/warp_messages.h"

#include <string>

#include "core/sound_service.h"
#include "dispatch/nearby_lists.h"
#include "ui/game_controller.h"
#include "world/map_controller.h"
#include "world/players.h"

namespace dispatch {

namespace {

// The chat lines of a map change.
constexpr std::int32_t kMapIcon = 3;
constexpr std::int32_t kRefreshIcon = 6;
constexpr std::int32_t kDefaultColour = 0;
constexpr std::int32_t kSystemColour = 2;

std::int32_t OwnId(const DispatchServices& s) {
  return s.client ? s.client->GetOwnId() : 0;
}

std::string Text(const DispatchServices& s, std::int32_t n) {
  return s.text ? s.text(n) : std::string();
}

void SyncOwnPosition(const DispatchServices& s) {
  if (s.gameController) s.gameController->SyncOwnPosition(OwnId(s));
}

void HideBossBars(const DispatchServices& s) {
  if (s.mapChange.hideBossBars) s.mapChange.hideBossBars();
}

// A record cut before its count byte ends only its own reading: the warp
// still completes.
void ReadNearbyLists(const DispatchServices& s, std::string_view record) {
  try {
    NearbyLists::Read(s, record);
  } catch (const MessageEnded&) {
  }
}

// Warp 5 into another map, from the lists emptied to the map's own lines.
void ChangeMap(const DispatchServices& s, const MessageFields& fields) {
  world::MapController& map = *s.map;
  const std::int32_t previousMap = map.MapId();
  const std::int32_t newMap = fields.Number(2, 2);
  const std::int32_t arrival = fields.Number(4, 1);
  if (s.players) s.players->Clear();
  if (s.effects) s.effects->Clear();
  if (s.npcs) s.npcs->Clear();
  if (s.mapItems) s.mapItems->Clear();
  if (s.players) s.players->OnMapChange();
  HideBossBars(s);
  if (map.MinimapDisabled() && s.gameGraphics) s.gameGraphics->ClearMinimapFlag();
  ReadNearbyLists(s, fields.From(5));
  SyncOwnPosition(s);
  map.LoadMap(newMap);
  if (arrival == WarpMessages::kArrivalEffect && s.players)
    s.players->StartSpellEffect(OwnId(s), WarpMessages::kArrivalSpellEffect);
  if (!s.chat) return;
  if (!map.MapName().empty() && map.MapId() != previousMap)
    s.chat->AddSystemLine(kMapIcon, kDefaultColour,
                          Text(s, WarpMessages::kMapNameText) + " " + map.MapName());
  if (map.MapType() == WarpMessages::kDangerousMapType) {
    s.chat->AddSystemLine(kMapIcon, kDefaultColour, Text(s, WarpMessages::kDangerousMapText));
    if (s.sfx) s.sfx->PlayEffectFull(WarpMessages::kDangerousMapSound);
  }
}

}  // namespace

void WarpMessages::Warp1(const DispatchServices& services, const Message& message) {
  const MapChangeServices& change = services.mapChange;
  if (change.hideServiceWindows) change.hideServiceWindows();
  if (change.cancelCast) change.cancelCast();
  if (services.players) services.players->ClearHeadLabel(OwnId(services));
  if (!services.map) return;
  world::MapController& map = *services.map;
  map.SetTransferBytes(std::string(message.fields.Text()));
  map.StartWarpCountdown();
  map.GetPathFinder().Cancel();
  // A request that comes while a map is transferred or loaded, or while the
  // leave wait runs, stays held: applied now, it would take over the warp
  // under way (a map file still awaited would be written under its number).
  // The leave wait's end or the count-down applies it.
  if (!map.IsBusy() && !map.LeaveWaitRunning()) map.ApplyWarpRequest();
}

void WarpMessages::Warp5(const DispatchServices& services, const Message& message) {
  if (!services.map) return;
  const std::int32_t kind = message.fields.Number(1, 1);
  if (kind == 1) {
    if (services.players) services.players->Clear();
    if (services.npcs) services.npcs->Clear();
    ReadNearbyLists(services, message.fields.From(2));
    SyncOwnPosition(services);
  } else if (kind == 2) {
    ChangeMap(services, message.fields);
  }
  world::MapController& map = *services.map;
  map.StopWarpCountdown();
  map.StartWarpDoneCountdown();
  map.ClearLoading();
}

void WarpMessages::Warp6(const DispatchServices& services, const Message& message) {
  if (services.sfx) services.sfx->PlayEffectFull(kRefreshSound);
  if (services.chat) {
    services.chat->AddLocalLine(kRefreshIcon, kSystemColour, Text(services, kServerNameText),
                                Text(services, kRefreshText));
    services.chat->AddSystemLine(kRefreshIcon, kSystemColour, Text(services, kRefreshText));
  }
  if (!services.map) return;
  world::MapController& map = *services.map;
  // The map on show is the one refreshed: the pending number is the last
  // warp's (0 before any), so writing under it would replace another map's
  // file and lose this one's.
  map.SetTransferBytes(std::string(message.fields.Text()));
  map.SaveMapFile(map.MapId());
  if (services.mapItems) services.mapItems->Clear();
  if (services.npcs) services.npcs->Clear();
  HideBossBars(services);
  map.LoadMap(map.MapId());
  SyncOwnPosition(services);
}

void WarpMessages::Warp8(const DispatchServices& services, const Message& message) {
  if (!services.map || !services.map->MapDownloading()) return;
  world::MapController& map = *services.map;
  map.SetTransferBytes(std::string(message.fields.Text()));
  // A file of another length than announced is cut or foreign: the old one
  // stays, and the warp goes on.
  if (static_cast<std::int64_t>(message.fields.Size()) == map.ExpectedSize())
    map.SaveMapFile(map.PendingMap());
  map.SendWarpAccept();
  if (services.edits) services.edits->SetInputEnabled(true);
  map.ClearMapDownload();
  map.SetTransferKind(2);
  map.StartWarpCountdown();
}

}  // namespace dispatch
