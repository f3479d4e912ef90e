#include "input/map_clicks.h"

#include <algorithm>

#include "core/animation_controller.h"
#include "core/sound_service.h"
#include "input/input_services.h"
#include "protocol/map_distance.h"
#include "protocol/number_code.h"
#include "protocol/packet_operator.h"
#include "protocol/text_services.h"
#include "ui/game_controller.h"
#include "ui/own_action_services.h"
#include "world/map_controller.h"
#include "world/players.h"
#include "world/tile_kind.h"

namespace input {

namespace {

using world::TileKind;

constexpr std::int32_t kStatusHint = 2;
constexpr std::int32_t kPlayerMenuText = 27;
// The caption of a sign that has none.
constexpr const char* kSignCaption = "Sign";

// The cell a seat out of reach is walked to, by its listed value.
constexpr std::array<platform::Point, TileKind::kLastSeat + 1> kSeatApproach = {
    {{0, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, -1}, {0, 1}}};

// Boards, jukeboxes and doors answer only at cells with both coordinates
// above 0; lockers and chests at any cell that was found.
bool Found(platform::Point cell) {
  return cell.x >= 0 && cell.y >= 0;
}
bool InsideEdges(platform::Point cell) {
  return cell.x > 0 && cell.y > 0;
}

}  // namespace

void MapClicks::Press(std::int32_t x, std::int32_t y, bool right) {
  s_.map.GetPathFinder().Cancel();
  if (right) {
    RightPress(x, y);
    return;
  }
  for (const Step step : kLeftSteps)
    if ((this->*step)(x, y)) return;
}

void MapClicks::SetStatus(std::int32_t kind, const std::string& text) const {
  if (s_.screen) s_.screen->SetStatusMessage(kind, text);
}

void MapClicks::FindPath(platform::Point cell) {
  if (s_.map.GetPathFinder().FindPath(cell.x, cell.y) && s_.screen) s_.screen->CancelCast();
}

bool MapClicks::NextToOwn(platform::Point cell) const {
  const std::int32_t own = OwnId();
  return protocol::MapDistance::GetAdjacentDirection(cell.x, cell.y, s_.players.GetX(own),
                                                     s_.players.GetY(own)) != 0;
}

bool MapClicks::UseChair(std::int32_t, std::int32_t) {
  return s_.game.UseChair(s_.map.MouseTileX(), s_.map.MouseTileY());
}

bool MapClicks::StandUp(std::int32_t, std::int32_t) {
  return s_.game.StandUp();
}

bool MapClicks::WalkToChair(std::int32_t, std::int32_t) {
  const platform::Point seat{s_.map.MouseTileX(), s_.map.MouseTileY()};
  const std::int32_t listed = s_.map.ListedSpecAt(seat.x, seat.y);
  if (listed < 0 || listed > TileKind::kLastSeat) return false;
  const platform::Point side = kSeatApproach[static_cast<std::size_t>(listed)];
  FindPath({seat.x + side.x, seat.y + side.y});
  return true;
}

bool MapClicks::UseLockerOrChest(std::int32_t x, std::int32_t y) {
  if (s_.hub) {
    if (s_.hub->ClickCooldownActive()) return false;
    s_.hub->StartClickCooldown();
  }
  bool taken = false;
  const platform::Point locker = s_.map.Spec15At(x, y);
  if (Found(locker) && NextToOwn(locker)) {
    taken = true;
    if (s_.requests) s_.requests->SendLocker13(locker.x, locker.y);
  }
  // A chest is tried also when a locker took the press.
  const platform::Point chest = s_.map.Spec8At(x, y);
  if (Found(chest) && NextToOwn(chest)) {
    taken = true;
    s_.game.OpenChest(chest.x, chest.y, s_.map.ObjectValueAt(chest.x, chest.y));
  }
  return taken;
}

bool MapClicks::ShowSign(std::int32_t x, std::int32_t y) {
  const std::string sign = s_.map.SignTextAt(x, y);
  if (sign.size() < 2) return false;
  if (s_.messageOpen && s_.messageOpen()) return true;
  // A caption count past the text (a damaged map file) takes what remains.
  const auto count = static_cast<std::size_t>(
      std::clamp<std::int32_t>(protocol::NumberCode::DecodeNumber(sign.substr(0, 1)), 0,
                               static_cast<std::int32_t>(sign.size() - 1)));
  std::string caption = sign.substr(1, count);
  if (caption.empty()) caption = kSignCaption;
  if (s_.sfx) s_.sfx->PlayEffectFull(kSignSound);
  if (s_.screen) s_.screen->ShowMessage(1, 0, caption, sign.substr(1 + count));
  if (s_.holdInput) s_.holdInput();
  return true;
}

bool MapClicks::OpenBoard(std::int32_t x, std::int32_t y) {
  const platform::Point cell = s_.map.Spec19To26At(x, y);
  if (!InsideEdges(cell)) return false;
  const std::int32_t board = s_.map.ChairSpecAt(cell.x, cell.y) - TileKind::kFirstBoard;
  if (board >= 0 && board <= TileKind::kLastBoard - TileKind::kFirstBoard && s_.requests)
    s_.requests->SendBoard13(board);
  return true;
}

bool MapClicks::PlayJukebox(std::int32_t x, std::int32_t y) {
  const platform::Point cell = s_.map.Spec27At(x, y);
  if (!InsideEdges(cell)) return false;
  if (s_.requests) s_.requests->SendJukebox13(cell.x, cell.y);
  return true;
}

bool MapClicks::OpenDoor(std::int32_t x, std::int32_t y) {
  const platform::Point cell = s_.map.Spec7At(x, y);
  if (!InsideEdges(cell)) return false;
  s_.game.OpenDoor(cell.x, cell.y, s_.map.DoorKeyAt(cell.x, cell.y));
  return true;
}

bool MapClicks::WalkToPointer(std::int32_t, std::int32_t) {
  FindPath({s_.map.MouseTileX(), s_.map.MouseTileY()});
  return true;
}

void MapClicks::RightPress(std::int32_t x, std::int32_t y) {
  if (s_.game.IsPlayerMenuOpen()) {
    s_.game.ClosePlayerMenu();
    return;
  }
  const platform::Point view{s_.map.ViewPixelX(), s_.map.ViewPixelY()};
  const std::int32_t own = OwnId();
  for (std::int32_t position = s_.players.Count(); position-- > 0;) {
    const world::Player p = s_.players.GetAt(position);
    if (!p.nameTagShown || !world::Players::IsUnderPoint(p, view, x, y)) continue;
    if (p.id == own) {
      // The own paperdoll; a character drawn under it may still get its menu.
      if (s_.shortcuts) s_.shortcuts->CloseHotkeyBar();
      if (s_.requests) s_.requests->SendPaperdoll1(own);
      continue;
    }
    const platform::Point corner = world::Players::BoxCorner(p, view);
    s_.game.OpenPlayerMenu(corner.x, corner.y, p.id, p.name);
    SetStatus(kStatusHint,
              Text(kPlayerMenuText) + " " + protocol::TextServices::Capitalize(p.name));
    return;
  }
}

}  // namespace input
