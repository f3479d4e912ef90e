/*
 * Pure arithmetic for window sizes and mouse positions. StartupSizing turns a measured client
 * height into a frame extra height and hands it to ScaleSizing, which picks one of three size
 * rules. ClientAreaSize and ScaleMouse deal with the client area only.
 */
#include "core/window_metrics.h"

#include <algorithm>

namespace core {

namespace {
constexpr int kFramedHeight = 500;
constexpr int kMinClientHeight = 473;
constexpr int kMaxSingleScaleHeight = 512;
constexpr int kScaledFrameHeight = 496;
}  // namespace

WindowMetrics::Sizing WindowMetrics::ScaleSizing(int scale, bool forceClientSize,
                                                 int frameExtraHeight) {
  Sizing sizing;
  sizing.frameExtraHeight = frameExtraHeight;
  // A scale below 1 counts as 1; unlike ClientAreaSize, there is no upper limit here.
  const int n = std::max(scale, 1);
  if (forceClientSize) {
    sizing.clientSized = true;
    sizing.size = {n * kScreenWidth, n * kScreenHeight};
  } else if (n <= 1) {
    // An extra height of 10 gives 510; an extra height of 20 is capped at 512.
    sizing.size = {kScreenWidth, std::min(kFramedHeight + frameExtraHeight, kMaxSingleScaleHeight)};
  } else {
    sizing.size = {n * kScreenWidth, n * kScaledFrameHeight};
  }
  return sizing;
}

WindowMetrics::Sizing WindowMetrics::StartupSizing(int scale, bool forceClientSize,
                                                   int clientHeightAt500) {
  // A client height of 460 gives an extra height of 13; a height of 473 or more gives 0.
  const int frameExtraHeight =
      clientHeightAt500 < kMinClientHeight ? kMinClientHeight - clientHeightAt500 : 0;
  return ScaleSizing(scale, forceClientSize, frameExtraHeight);
}

platform::Size WindowMetrics::ClientAreaSize(int scale) {
  // The scale is clamped to 1 to 4, so a scale of 6 still gives 2560 by 1920.
  const int n = std::clamp(scale, 1, 4);
  return {n * kScreenWidth, n * kScreenHeight};
}

platform::Point WindowMetrics::ScaleMouse(platform::Point client, platform::Size clientSize) {
  if (clientSize.width <= 0 || clientSize.height <= 0) return client;
  // 0.0015625 is 1/640, so the divisor is client pixels per logical pixel. At a width of 1280, x
  // 641 maps to 320.
  const double x = client.x / (clientSize.width * 0.0015625);
  const double y = client.y / (clientSize.height / 480.0);
  return {static_cast<int>(x), static_cast<int>(y)};
}

}  // namespace core
