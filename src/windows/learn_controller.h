#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "ui/tooltip.h"
#include "windows/learn_item.h"
#include "windows/scroll_bar.h"
#include "windows/window_frame.h"
#include "windows/window_lines.h"

namespace core {
class SfxControllerService;
}
namespace protocol {
class PacketOperator;
}
namespace ui {
class ChatTextMeasurer;
}
namespace world {
class ClassValues;
class ItemValues;
class SkillValues;
}  // namespace world

namespace windows {

// The own character as the learn check reads it.
class LearnerService {
 public:
  virtual ~LearnerService() = default;
  virtual std::int32_t ClassId() const = 0;
  virtual std::int32_t Level() const = 0;
  // Statistic k (1 to 6) in the order the server sends the own statistics.
  virtual std::int32_t Statistic(std::int32_t k) const = 0;
  // The amount of item 1 in the inventory.
  virtual std::int32_t Gold() const = 0;
  virtual bool KnowsSkill(std::int32_t id) const = 0;
  virtual bool KnowsSpell(std::int32_t id) const = 0;
};

// What the skill master window reaches. Any may be missing; what it serves
// is then left out.
struct LearnServices {
  core::ServicePtr<const world::SkillValues> skills{"windows::LearnServices::skills"};
  core::ServicePtr<const world::ClassValues> classes{"windows::LearnServices::classes"};
  core::ServicePtr<const world::ItemValues> items{"windows::LearnServices::items"};
  core::ServicePtr<const LearnerService> learner{"windows::LearnServices::learner"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::LearnServices::requests"};
  core::ServicePtr<core::SfxControllerService> sfx{"windows::LearnServices::sfx"};
  // Measures the wrapped lines of the text pages.
  core::ServicePtr<ui::ChatTextMeasurer> measurer{"windows::LearnServices::measurer"};
  core::ServicePtr<const ui::TooltipSources> tooltipSources{
      "windows::LearnServices::tooltipSources"};
  core::Hook<std::string(std::int32_t)> text{"windows::LearnServices::text"};
  // A language text pair's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"windows::LearnServices::pairedText"};
  core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage{
      "windows::LearnServices::statusMessage"};
  core::Hook<void(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                  const std::string& text)>
      showMessage{"windows::LearnServices::showMessage"};
  core::Hook<void(std::int32_t purpose, const std::string& caption, std::int32_t filter,
                  std::int32_t maxLength)>
      openInputBox{"windows::LearnServices::openInputBox"};
  // Typing into the text boxes off while a box asks.
  core::Hook<void()> disableTyping{"windows::LearnServices::disableTyping"};
  core::Hook<void()> raiseViewportRedraw{"windows::LearnServices::raiseViewportRedraw"};
  // The other service windows whose open flags the opening clears.
  core::Hook<void()> excludeOthers{"windows::LearnServices::excludeOthers"};
  // The shared service-window surfaces: taken on opening, released on
  // closing.
  core::Hook<void()> takeGraphics{"windows::LearnServices::takeGraphics"};
  core::Hook<void()> releaseGraphics{"windows::LearnServices::releaseGraphics"};
};

// The skill master's window: the master's offers with their prices and
// requirements, checked here before the server is asked to teach one; the
// forget prompt; and an information text whose marked line asks for the
// reset of all skills. Four pages: the menu, the offer list, one offer's
// requirements and the information text. It never draws: the skill master's
// drawing reads its fields.
class LearnController {
 public:
  enum Mode : std::int32_t { kMenu = 0, kOffers = 1, kRequirements = 2, kInformation = 3 };
  static constexpr platform::Point kHome{49, 13};
  static constexpr std::int32_t kWidth = 284;
  static constexpr std::int32_t kHeight = 290;
  // The window stops at x 346 and y 19.
  static constexpr std::int32_t kRightLimit = 345;
  static constexpr std::int32_t kBottomLimit = 18;
  // Rows of the menu and the offer list; lines of the text pages.
  static constexpr std::int32_t kRowHeight = 37;
  static constexpr std::int32_t kRowTop = 50;
  static constexpr std::int32_t kShownRows = 5;
  static constexpr std::int32_t kLineHeight = 16;
  static constexpr std::int32_t kLineTop = 48;
  // Presses and the hover count a line from one pixel above its text.
  static constexpr std::int32_t kLineHitTop = 47;
  static constexpr std::int32_t kShownLines = 12;
  static constexpr std::int32_t kMenuRows = 3;
  // Relative to the corner: the list as the windows with a list have it
  // (its scroll column is the scroll bar's usual one).
  static constexpr platform::Rect kListZone = ScrollBar::kListZone;
  // The offer row's link, in the lower half of the row; ends excluded.
  static constexpr std::int32_t kLinkLeft = 75;
  static constexpr std::int32_t kLinkRight = 140;
  static constexpr std::int32_t kLinkHalf = 18;
  // The spell tooltip shows left of this.
  static constexpr std::int32_t kIconRight = 76;
  // The buttons: close on the menu page, close and back on the others.
  static constexpr platform::Rect kMenuCloseButton{92, 253, 182, 279};
  static constexpr platform::Rect kCloseButton{144, 253, 234, 279};
  static constexpr platform::Rect kBackButton{48, 253, 138, 279};
  // Popups and their purposes.
  static constexpr std::int32_t kLearnPurpose = 22;
  static constexpr std::int32_t kResetPurpose = 23;
  static constexpr std::int32_t kForgetPurpose = 9;
  static constexpr std::int32_t kForgetFilter = 3;
  static constexpr std::int32_t kForgetMaxLength = 32;

  explicit LearnController(LearnServices services = {});

  // The server's opening message: the window opens empty on its menu page
  // (other service windows are hidden); then its offers, kind 1 only.
  void Open(const std::string& title, std::int32_t npcId);
  void AddOffer(std::int32_t kind, const LearnItem& offer);
  // A learnt skill leaves the list.
  void RemoveOffer(std::int32_t skillId);
  void Close();
  bool IsOpen() const { return frame_.open != 0; }
  // Leaving the game: hidden without closing, where it stands.
  void Hide() { frame_.open = 0; }

  // The text pages' lines.
  void ClearText();
  void AddLine(const std::string& text, bool addBlank);

  // Logical coordinates; the button is not looked at.
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton);
  void MouseMove(std::int32_t x, std::int32_t y);
  void MouseUp();
  void ScrollUp();
  void ScrollDown();
  void Tick();
  // The back button: to the menu page, or from the requirements to the
  // offer list.
  void Back();

  // The confirmed popups: learning the chosen offer, resetting all skills,
  // and forgetting the skill typed (false: the box stays, a notice shows).
  void ConfirmLearn();
  void ConfirmReset();
  bool ConfirmForget(const std::string& typed);

  // What the drawing and the click chain read.
  platform::Point Corner() const { return {frame_.x, frame_.y}; }
  Mode GetMode() const { return mode_; }
  // The close button's zone for the page shown.
  const platform::Rect& CloseButton() const {
    return mode_ == kMenu ? kMenuCloseButton : kCloseButton;
  }
  std::optional<platform::Rect> BackButton() const {
    if (mode_ == kMenu) return std::nullopt;
    return kBackButton;
  }
  const std::string& Title() const { return title_; }
  std::int32_t NpcId() const { return npcId_; }
  const std::vector<LearnItem>& Offers() const { return offers_; }
  const std::vector<std::string>& Lines() const { return lines_.Lines(); }
  std::int32_t MarkedLine() const { return markedLine_; }
  std::int32_t ChosenSkill() const { return chosenSkill_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  bool BackHover() const { return backHover_ != 0; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  std::int32_t GetScrollTop() const { return Bar().firstLine; }
  std::int32_t GetThumbOffset() const { return Bar().thumbPos; }
  const ui::Tooltip& GetTooltip() const { return tooltip_; }
  // The skill's name as the table has it; empty for an id outside it.
  std::string SkillName(std::int32_t id) const;
  // The required class's name, the table's first record for class 0.
  std::string ClassName(std::int32_t requiredClass) const;
  // The statistics in the order the window lists them.
  static constexpr std::array<std::int32_t, 6> kListedStatistics = {1, 3, 2, 4, 5, 6};

 private:
  ScrollBar& Bar() { return mode_ == kOffers ? offerBar_ : lineBar_; }
  const ScrollBar& Bar() const { return mode_ == kOffers ? offerBar_ : lineBar_; }
  // The rows or lines the page scrolls over.
  std::int32_t Count() const;
  void SetMode(Mode mode);
  bool InList(std::int32_t x, std::int32_t y) const;
  bool Knows(std::int32_t id) const;
  void PressList(std::int32_t x, std::int32_t y);
  void PressOffer(const LearnItem& offer, std::int32_t x, std::int32_t y);
  void LearnCheck(const LearnItem& offer);
  void ShowRequirements(const LearnItem& offer);
  void ShowInformation();
  void HoverRowAt(std::int32_t x, std::int32_t y);
  std::string Description(const LearnItem& offer) const;
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : ""; }
  std::string Paired(std::int32_t n, bool second) const {
    return s_.pairedText ? s_.pairedText(n, second) : "";
  }
  void Message(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
               const std::string& text) const;
  void Sound(std::int32_t n) const;
  void Redraw() const;

  LearnServices s_;
  std::vector<LearnItem> offers_;
  std::uint8_t backHover_ = 0;
  ui::Tooltip tooltip_;
  WindowFrame frame_{kHome.x, kHome.y};
  std::int32_t hoverRow_ = -1;
  std::string title_;
  Mode mode_ = kMenu;
  std::int32_t npcId_ = -1;
  std::int32_t markedLine_ = 0;
  std::int32_t chosenSkill_ = 0;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  WindowLines lines_;
  // One scroll position, counted in offers on the offer list and in lines
  // on the text pages.
  ScrollBar offerBar_{kShownRows};
  ScrollBar lineBar_{kShownLines};
};

}  // namespace windows
