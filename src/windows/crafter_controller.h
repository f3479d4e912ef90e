#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/tooltip.h"
#include "windows/craft_ingredient.h"
#include "windows/service_notices.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"

namespace protocol {
class PacketOperator;
}
namespace ui {
class GamePopups;
}

namespace windows {

class ShopInventoryService;

// What the crafter window reaches. Any may be missing; what it serves is
// then left out.
struct CrafterServices {
  core::ServicePtr<ShopInventoryService> inventory{"windows::CrafterServices::inventory"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::CrafterServices::requests"};
  core::ServicePtr<ui::GamePopups> popups{"windows::CrafterServices::popups"};
  core::ServicePtr<const ui::TooltipSources> tooltipSources{
      "windows::CrafterServices::tooltipSources"};
  // Clears the open bytes of the windows that the crafter's opening
  // excludes (the shop stays).
  core::Hook<void()> excludeOthers{"windows::CrafterServices::excludeOthers"};
  // The window's own surfaces, made and loaded by its opening and freed by
  // its closing.
  core::Hook<void()> loadGraphics{"windows::CrafterServices::loadGraphics"};
  core::Hook<void()> freeGraphics{"windows::CrafterServices::freeGraphics"};
  core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage{
      "windows::CrafterServices::statusMessage"};
  core::Hook<std::string(std::int32_t)> text{"windows::CrafterServices::text"};
  core::Hook<void()> disableTyping{"windows::CrafterServices::disableTyping"};
  core::Hook<void()> raiseViewportRedraw{"windows::CrafterServices::raiseViewportRedraw"};
};

// One recipe of a shop shown as boxes: the ingredients with the amounts
// held and needed, joined to the box of what they make; whether and how
// many times it can be made; and the question before the craft request.
// It never draws: the crafter's drawing reads the fields below.
class CrafterController final : public WindowController {
 public:
  static constexpr platform::Point kHome{170, 30};
  static constexpr std::int32_t kWidth = 290;
  static constexpr std::int32_t kShortHeight = 190;
  static constexpr std::int32_t kTallHeight = 260;
  static constexpr std::int32_t kShortButtonTop = 146;
  static constexpr std::int32_t kTallButtonTop = 216;
  static constexpr std::int32_t kButtonHeight = 28;
  // Relative to the corner, x only: the buttons' hit ranges.
  static constexpr std::int32_t kCloseLeft = 48;
  static constexpr std::int32_t kCloseRight = 140;
  static constexpr std::int32_t kCraftLeft = 144;
  static constexpr std::int32_t kCraftRight = 236;
  static constexpr std::int32_t kLoneCloseLeft = 96;
  static constexpr std::int32_t kLoneCloseRight = 188;
  static constexpr std::int32_t kBoxWidth = 77;
  static constexpr std::int32_t kBoxHeight = 70;
  static constexpr std::int32_t kMostCrafts = 99;
  static constexpr std::int32_t kBlinkCycle = 20;
  static constexpr std::int32_t kBlinkShown = 10;
  static constexpr std::int32_t kCraftPurpose = 27;
  static constexpr const char* kCraftCaption = "Confirm craft";
  static constexpr const char* kCraftQuestion = "Do you want to exchange all ingredient to craft ";
  enum Text : std::int32_t { kNoRoomText = 108 };
  // The box places by the number of ingredients (1 to 4): the ingredients
  // in recipe order, then the result. A recipe without a counted ingredient
  // is laid out as one of one ingredient.
  struct Layout {
    std::array<platform::Point, 4> ingredients;
    platform::Point result;
  };
  static constexpr std::array<Layout, 4> kLayouts = {{
      {{{{30, 60}}}, {183, 60}},
      {{{{18, 60}, {106, 60}}}, {195, 60}},
      {{{{60, 60}, {18, 135}, {106, 135}}}, {195, 135}},
      {{{{18, 60}, {106, 60}, {18, 135}, {106, 135}}}, {195, 99}},
  }};

  explicit CrafterController(CrafterServices services = {});

  void Open(const std::string& title, std::int32_t resultId, std::int32_t npcId);
  void AddIngredient(const std::string& name, std::int32_t itemId, std::int32_t needed);
  // Appends the result box once, places the boxes, counts what is held and
  // puts the window back at its place; again after every craft answer.
  void LayoutIngredients();

  bool IsOpen() const override { return open_ != 0; }
  void Close() override;
  // A warp, another window's opening, leaving the game: hidden without Close.
  void Hide() { open_ = 0; }
  void Tick() override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override { frame_.Release(); }
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  void DrawWindow() override {}

  // The craft question's confirm: the request for the recipe.
  void ConfirmCraft();

  // What the drawing reads.
  bool Tall() const { return ingredientCount_ > 2; }
  std::int32_t ButtonTop() const { return Tall() ? kTallButtonTop : kShortButtonTop; }
  const std::vector<CraftIngredient>& Ingredients() const { return ingredients_; }
  std::int32_t IngredientCount() const { return ingredientCount_; }
  bool CanCraft() const { return canCraft_ != 0; }
  std::int32_t TimesCraftable() const { return timesCraftable_; }
  // The mark of a result that cannot be made shows on ticks 0 to 9 of 21.
  bool BlinkShown() const { return blink_ < kBlinkShown; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  bool CraftHover() const { return craftHover_ != 0; }
  const ui::Tooltip& GetTooltip() const { return tooltip_; }
  const std::string& Title() const { return title_; }
  std::int32_t ResultId() const { return resultId_; }
  std::int32_t NpcId() const { return npcId_; }
  // The text under a box: "held/needed" for an ingredient ("needed+/needed"
  // when held is more and the text is wider than 70 px), "1x (n)" or
  // "1x (99+)" under the result while it can be made.
  std::string BoxText(const CraftIngredient& box,
                      const std::function<int(const std::string&)>& measure) const;

 private:
  bool HitBox(const CraftIngredient& box, std::int32_t x, std::int32_t y) const;
  bool InButtonRow(std::int32_t y) const {
    return y >= frame_.y + ButtonTop() && y <= frame_.y + ButtonTop() + kButtonHeight;
  }
  bool InColumns(std::int32_t x, std::int32_t left, std::int32_t right) const {
    return x >= frame_.x + left && x <= frame_.x + right;
  }
  void AskCraft();
  void ClearHover();
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }

  CrafterServices s_;
  ServiceNotices notices_;
  std::vector<CraftIngredient> ingredients_;
  std::int32_t ingredientCount_ = 0;
  std::uint8_t canCraft_ = 0;
  std::int32_t timesCraftable_ = 0;
  std::int16_t blink_ = 0;
  std::uint8_t craftHover_ = 0;
  ui::Tooltip tooltip_;
  std::uint8_t open_ = 0;
  // The corner, the close hover and the drag.
  WindowFrame frame_{kHome.x, kHome.y};
  std::string title_;
  std::int32_t resultId_ = 0;
  std::int32_t npcId_ = -1;
  std::uint8_t needsLayout_ = 0;
  std::uint8_t anyHover_ = 0;
};

}  // namespace windows
