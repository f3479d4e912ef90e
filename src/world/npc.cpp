/*
 * Runs one NPC's speech balloon and its pixel offsets. ShowBalloon shows a text at once or queues
 * it in six fixed slots. NextBalloon ends the current balloon and passes the first queued text
 * back to ShowBalloon. DrawBalloon places the balloon from the map cell and ActionOffset.
 */
#include "world/npc.h"

#include <algorithm>
#include <utility>

#include "graphics/npc_metrics.h"

namespace world {

void Npc::ShowBalloon(const BalloonMaker& make, const std::string& speaker, const std::string& text,
                      std::int32_t colour) {
  if (balloonSteps >= 1) {
    // Talk beyond six waiting texts is dropped.
    if (queued < static_cast<std::int32_t>(kBalloonQueue)) {
      queuedTexts[static_cast<std::size_t>(queued)] = text;
      queuedColours[static_cast<std::size_t>(queued)] = colour;
      ++queued;
    }
    return;
  }
  balloon.reset();
  if (make) balloon = make(speaker, text, colour);
  // A text of 60 characters shows for 60 / 3 + 24 = 44 steps; the cap keeps the count within
  // int16.
  balloonSteps = static_cast<std::int16_t>(std::min<std::size_t>(text.size() / 3 + 24, 32767));
  balloonShown = true;
  redraw = true;
}

void Npc::NextBalloon(const BalloonMaker& make) {
  RemoveBalloon();
  if (queued < 1) return;
  std::string text = std::move(queuedTexts[0]);
  const std::int32_t colour = queuedColours[0];
  for (std::size_t i = 1; i < static_cast<std::size_t>(queued); ++i) {
    queuedTexts[i - 1] = std::move(queuedTexts[i]);
    queuedColours[i - 1] = queuedColours[i];
  }
  --queued;
  // Clears the vacated last slot so no moved-from text stays in it.
  queuedTexts[static_cast<std::size_t>(queued)].clear();
  // RemoveBalloon set the steps to 0, so this shows the text instead of queueing it again.
  ShowBalloon(make, name, text, colour);
}

void Npc::RemoveBalloon() {
  balloonSteps = 0;
  balloonShown = false;
  balloon.reset();
  redraw = true;
}

platform::Point Npc::ActionOffset() const {
  platform::Point offset;
  if (walk.running) {
    const std::int32_t f = walk.frame;
    const bool right = walk.direction < 2;
    const bool down = walk.direction == 0 || walk.direction == 3;
    // The walk shift shrinks to 0 as the frame reaches 3: direction 0 at frame 1 gives (16, -8).
    offset.x = right ? 24 - 8 * f : 8 * f - 24;
    offset.y = down ? 4 * f - 12 : 12 - 4 * f;
  }
  if (attack.running && attack.frame >= 1 && attack.frame <= 3) {
    constexpr platform::Point kLunge[] = {{-7, 4}, {-7, 0}, {7, 0}, {7, 4}};
    // The clamp keeps any direction inside the four-entry table.
    const platform::Point& lunge = kLunge[std::clamp(attack.direction, 0, 3)];
    offset.x += lunge.x;
    offset.y += lunge.y;
  }
  return offset;
}

void Npc::DrawBalloon(platform::Point viewPixel, std::int32_t shake) const {
  if (!balloon) return;
  const platform::Point offset = ActionOffset();
  // Each map step moves the balloon 32 pixels across and 16 down, from x - y and x + y.
  const std::int32_t left =
      viewPixel.x + 32 * (x - y) - balloon->Width() / 2 + 302 + shake + offset.x;
  const std::int32_t top = viewPixel.y + 16 * (x + y) - balloon->Height() -
                           graphics::NpcMetrics::For(graphic).headHeight + 112 + offset.y;
  balloon->Draw(left, top);
}

}  // namespace world
