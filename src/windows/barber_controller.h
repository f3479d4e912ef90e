#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "windows/barber_services.h"
#include "windows/window_controller.h"
#include "windows/window_drawing.h"
#include "windows/window_frame.h"
#include "windows/window_notices.h"

namespace core {
class SfxControllerService;
}
namespace protocol {
class PacketOperator;
}

namespace windows {

// What the barber reaches; any may be missing.
struct BarberServices {
  NoticeServices notices;
  core::ServicePtr<protocol::PacketOperator> requests{"windows::BarberServices::requests"};
  core::ServicePtr<core::SfxControllerService> sfx{"windows::BarberServices::sfx"};
  core::ServicePtr<BarberPreviewService> preview{"windows::BarberServices::preview"};
  // Renders a page of the styles grid; gives the cells that show a style,
  // bit j for cell j (column j mod 8, row j div 8).
  core::Hook<std::uint16_t(const BarberStyleKey&, std::int32_t styleCount)> drawStyles{
      "windows::BarberServices::drawStyles"};
  core::Hook<std::int32_t()> gold{"windows::BarberServices::gold"};
  core::Hook<std::int32_t()> level{"windows::BarberServices::level"};
  // The own character's emote.
  core::Hook<void(std::int32_t)> emote{"windows::BarberServices::emote"};
  core::Hook<void()> loadGraphics{"windows::BarberServices::loadGraphics"};
  core::Hook<void()> freeGraphics{"windows::BarberServices::freeGraphics"};
  core::Hook<void()> raiseViewportRedraw{"windows::BarberServices::raiseViewportRedraw"};
};

// The barber: a grid of hair styles on the own head, ten colours, a
// turnable preview of the own character with the chosen hair, and the
// price. Buying asks first; the answer closes the window.
class BarberController final : public WindowController {
 public:
  static constexpr platform::Point kHome{107, 53};
  static constexpr std::int32_t kWidth = 425;
  static constexpr std::int32_t kHeight = 270;
  // The window stops at x 204 and y 116.
  static constexpr std::int32_t kRightLimit = 203;
  static constexpr std::int32_t kBottomLimit = 115;
  static constexpr std::int32_t kMinStyles = 20;
  static constexpr std::int32_t kStylesPerPage = 16;
  static constexpr std::int32_t kColumns = 8;
  static constexpr std::int32_t kColours = 10;
  static constexpr std::int32_t kDirections = 4;
  static constexpr std::int32_t kCellPitchX = 31;
  static constexpr std::int32_t kCellPitchY = 36;
  // Relative to the corner, ends inside unless said.
  static constexpr platform::Rect kPreviousPage{12, 20, 28, 127};
  static constexpr platform::Rect kNextPage{278, 20, 298, 127};
  static constexpr platform::Rect kNoHair{390, 27, 409, 47};
  // All four edges outside.
  static constexpr platform::Rect kPreview{308, 14, 412, 137};
  // Colour swatch i (0 to 9), part of the background; all four edges outside.
  static constexpr platform::Rect SwatchRect(std::int32_t i) {
    return {46 + 22 * i, 121, 65 + 22 * i, 144};
  }
  static constexpr platform::Rect kBuyButton{215, 151, 304, 178};
  static constexpr platform::Rect kCloseButton{308, 151, 398, 178};
  static constexpr platform::Rect kCloseHover{308, 147, 401, 178};
  static constexpr std::int32_t kClickSound = 4;
  static constexpr std::int32_t kNoHairSound = 67;
  static constexpr std::int32_t kCloseSound = 3;
  static constexpr std::int32_t kBuyPurpose = 11;
  // A haircut to no hair shows on the own character.
  static constexpr std::int32_t kNoHairEmote = 6;
  enum Text : std::int32_t { kBuyCaption = 163, kBuyQuestion = 165 };

  explicit BarberController(BarberServices services = {});

  void Open(std::int32_t npcId, std::int32_t styleCount, std::int32_t basePrice,
            std::int32_t levelPrice);
  // Purpose 11's confirm: the chosen style and colour are bought.
  void ConfirmBuy() const;
  // Leaving the game: hidden without closing, its picture freed, and back
  // at its place.
  void Hide();
  void ResetPosition() { frame_.x = kHome.x, frame_.y = kHome.y; }

  // WindowController. Its buttons are its own: the click chain tests none.
  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override { frame_.Release(); }
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  void DrawWindow() override { WindowDrawing::Run(drawing_.window); }
  void DrawButtons() override { WindowDrawing::Run(drawing_.buttons); }
  void DrawTexts() override { WindowDrawing::Run(drawing_.texts); }
  void SetDrawing(WindowDrawing drawing) { drawing_ = std::move(drawing); }

  // What the drawing and the confirm read.
  std::int32_t NpcId() const { return npcId_; }
  std::int32_t StyleCount() const { return styleCount_; }
  std::int32_t Page() const { return page_; }
  std::int32_t Style() const { return style_; }
  std::int32_t Colour() const { return colour_; }
  std::int32_t Price() const { return price_; }
  std::int32_t Direction() const { return direction_; }
  std::int32_t HoverColumn() const { return hoverColumn_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool NoHairHover() const { return noHairHover_ != 0; }
  bool LeftHover() const { return leftHover_ != 0; }
  bool RightHover() const { return rightHover_ != 0; }
  bool BuyHover() const { return buyHover_ != 0; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  std::string GoldName() const { return notices_.GoldName(); }

 private:
  // The drawn cell under a point, as its cell number, or none.
  std::optional<std::int32_t> CellAt(std::int32_t x, std::int32_t y) const;
  void DrawStyles();
  bool TurnPage(std::int32_t page);
  void PressBuy() const;
  void Sound(std::int32_t effect) const;
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  BarberServices s_;
  WindowNotices notices_;
  WindowDrawing drawing_;
  std::uint8_t buyHover_ = 0;
  WindowFrame frame_{kHome.x, kHome.y};
  std::int32_t hoverColumn_ = -1;
  std::int32_t hoverRow_ = 0;
  std::uint8_t leftHover_ = 0;
  std::uint8_t rightHover_ = 0;
  std::uint8_t noHairHover_ = 0;
  std::int32_t npcId_ = -1;
  std::int32_t basePrice_ = 0;
  std::int32_t levelPrice_ = 0;
  std::int32_t page_ = 0;
  std::int32_t styleCount_ = kMinStyles;
  std::int32_t style_ = 0;
  std::int32_t colour_ = 0;
  std::int32_t price_ = 0;
  std::int32_t direction_ = 0;
  // The cells of the shown page that hold a style.
  std::uint16_t drawnCells_ = 0;
};

}  // namespace windows
