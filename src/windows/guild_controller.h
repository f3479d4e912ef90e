#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "windows/scroll_bar.h"
#include "windows/window_controller.h"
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
class Edits;
class GamePopups;
}  // namespace ui
namespace world {
class ItemValues;
}

namespace windows {

class OwnGuildService;
class SharedGraphics;
class ShopInventoryService;
class ShopPurseService;

// What the guild window reaches. Any may be missing; what it serves is then
// left out.
struct GuildServices {
  core::ServicePtr<OwnGuildService> member{"windows::GuildServices::member"};
  // The gold held in the inventory (deposits) and the status panel's gold
  // (founding a guild).
  core::ServicePtr<ShopInventoryService> inventory{"windows::GuildServices::inventory"};
  core::ServicePtr<ShopPurseService> purse{"windows::GuildServices::purse"};
  core::ServicePtr<const world::ItemValues> items{"windows::GuildServices::items"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::GuildServices::requests"};
  core::ServicePtr<ui::GamePopups> popups{"windows::GuildServices::popups"};
  // The popups' text boxes, set up after the popup opened them.
  core::ServicePtr<ui::Edits> edits{"windows::GuildServices::edits"};
  core::ServicePtr<core::SfxControllerService> sfx{"windows::GuildServices::sfx"};
  // Measures the wrapped lines of the text pages.
  core::ServicePtr<ui::ChatTextMeasurer> measurer{"windows::GuildServices::measurer"};
  // The shop's surfaces, shared with the other service windows.
  core::ServicePtr<SharedGraphics> graphics{"windows::GuildServices::graphics"};
  // Clears the open bytes of the windows that the guild's opening excludes.
  core::Hook<void()> excludeOthers{"windows::GuildServices::excludeOthers"};
  // The inventory's list-ready byte set, as the drops set it when they open
  // the amount box over it.
  core::Hook<void()> setInventoryListReady{"windows::GuildServices::setInventoryListReady"};
  core::Hook<std::string(std::int32_t)> text{"windows::GuildServices::text"};
  // A paired text's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"windows::GuildServices::pairedText"};
  core::Hook<void()> disableTyping{"windows::GuildServices::disableTyping"};
  core::Hook<void()> raiseViewportRedraw{"windows::GuildServices::raiseViewportRedraw"};
};

// What a press on a menu entry or on a text page's marked line does.
enum class GuildAction : std::uint8_t {
  kNone,
  kMenuPage,          // another menu page
  kTextPage,          // a text page of explanations
  kAskBank,           // the server sends the bank page
  kAskMembers,        // the server sends the member list
  kAskInformation,    // the server sends the guild information
  kJoinInput,         // the input box of a guild's tag to join
  kLookupInput,       // the input box of a guild's tag to look up
  kRecruitForm,       // the form of a tag and a player's name
  kLeaveBox,          // the question whether to leave the guild
  kFoundForm,         // the form founding a guild
  kDescriptionInput,  // the input box of a new description
  kDismissInput,      // the input box of a member's name
  kDisbandBox,        // the question whether to disband the guild
  kDeposit,           // the amount box of the gold to pay in
  kRankForm,          // the form of a member's name and a rank
};

// Who may do it; the wrong membership gets a notice instead.
enum class GuildNeed : std::uint8_t {
  kAnyone,
  kOutsider,  // without a guild; members get paired text 71
  kMember,    // in a guild; others get paired text 72
  kLeader,    // in a guild at rank 1; others get 72, members below rank 1 get 73
};

// One menu entry: its icon, its heading and description texts, what a press
// does and, for a page, which.
struct GuildEntry {
  std::int32_t icon = 0;
  std::int32_t heading = 0;
  std::int32_t description = 0;
  GuildAction action = GuildAction::kNone;
  std::int32_t target = 0;
  GuildNeed need = GuildNeed::kAnyone;
};

// One line of a text page: a language text, with a second text (or the gold
// name) joined to it after a blank.
struct GuildText {
  static constexpr std::int32_t kGoldName = -1;
  std::int32_t text = 0;
  std::int32_t joined = 0;
};

// A page of the window: menu pages list entries; text pages show lines and
// act on their marked line. The back button goes to `back`.
struct GuildPage {
  bool menu = false;
  std::int32_t back = 0;
  std::array<GuildEntry, 5> entries{};
  std::int32_t entryCount = 0;
  GuildAction marked = GuildAction::kNone;
  GuildNeed markedNeed = GuildNeed::kAnyone;
  std::array<GuildText, 5> texts{};
  std::int32_t textCount = 0;
};

// The guild NPC's window: menu pages of the guild services and text pages
// whose marked line starts the page's action, mostly through a popup whose
// confirmation sends the guild request. The server's guild messages fill
// the information pages. It never draws: the guild drawing reads its fields.
class GuildController final : public WindowController {
 public:
  static constexpr platform::Point kHome{49, 15};
  static constexpr std::int32_t kWidth = 284;
  static constexpr std::int32_t kHeight = 290;
  // The window stops at x 346 and y 19.
  static constexpr std::int32_t kRightLimit = 345;
  static constexpr std::int32_t kBottomLimit = 18;
  static constexpr std::int32_t kRowHeight = 37;
  static constexpr std::int32_t kRowTop = 50;
  static constexpr std::int32_t kLineHeight = 16;
  static constexpr std::int32_t kLineTop = 48;
  // Presses and the hover count a line from one pixel above its text.
  static constexpr std::int32_t kLineHitTop = 47;
  static constexpr std::int32_t kShownLines = 12;
  static constexpr std::int32_t kPageCount = 16;
  static constexpr std::int32_t kBankPage = 11;
  static constexpr std::int32_t kMemberPage = 15;
  static constexpr std::int32_t kOfficerPage = 2;
  // Relative to the corner: the list as the windows with a list have it (its
  // scroll column is the scroll bar's usual one), and the buttons.
  static constexpr platform::Rect kListZone = ScrollBar::kListZone;
  static constexpr platform::Rect kMenuClose{92, 253, 182, 279};
  static constexpr platform::Rect kPageClose{144, 253, 234, 279};
  static constexpr platform::Rect kBack{48, 253, 138, 279};
  static constexpr std::int32_t kGold = 1;
  static constexpr std::int32_t kLeastDeposit = 1000;
  static constexpr std::int32_t kFoundingGold = 50000;
  static constexpr std::int32_t kNoGuildRank = 9;
  // The popups' purposes.
  enum Purpose : std::int32_t {
    kLeavePurpose = 12,
    kFoundPurpose = 13,
    kDisbandPurpose = 14,
    kInvitePurpose = 2,
    kApplicantPurpose = 3,
    kJoinInputPurpose = 2,
    kDescriptionInputPurpose = 3,
    kDismissInputPurpose = 4,
    kLookupInputPurpose = 5,
    kFoundFormPurpose = 1,
    kRecruitFormPurpose = 2,
    kRankNamesFormPurpose = 3,
    kRankFormPurpose = 4,
    kDepositPurpose = 11,
  };

  // The pages by number; 13 and 14 are not used.
  static constexpr std::array<GuildPage, kPageCount> kPages = [] {
    using A = GuildAction;
    using N = GuildNeed;
    std::array<GuildPage, kPageCount> p{};
    p[0] = {true,
            0,
            {{{9, 179, 183, A::kMenuPage, 3},
              {10, 180, 184, A::kMenuPage, 1},
              {11, 181, 185, A::kMenuPage, 2},
              {12, 182, 186, A::kAskBank, 0, N::kMember}}},
            4};
    p[1] = {true,
            0,
            {{{13, 187, 190, A::kTextPage, 4},
              {14, 188, 191, A::kTextPage, 5},
              {15, 189, 192, A::kTextPage, 6, N::kOutsider}}},
            3};
    p[2] = {true,
            0,
            {{{16, 193, 196, A::kAskMembers, 0, N::kLeader},
              {17, 194, 197, A::kAskInformation, 0, N::kLeader},
              {17, 194, 234, A::kTextPage, 12, N::kLeader},
              {18, 203, 204, A::kTextPage, 9, N::kLeader},
              {19, 195, 198, A::kTextPage, 10, N::kLeader}}},
            5};
    p[3] = {true, 0, {{{15, 268, 269, A::kJoinInput}, {15, 270, 271, A::kLookupInput}}}, 2};
    p[4] = {
        false, 1, {}, 0, A::kRecruitForm, N::kOutsider, {{{187}, {205}, {206, 207}, {208}, {209}}},
        5};
    p[5] = {false, 1, {}, 0, A::kLeaveBox, N::kMember, {{{188}, {210}, {211}, {212}}}, 4};
    p[6] = {false,
            1,
            {},
            0,
            A::kFoundForm,
            N::kOutsider,
            {{{189}, {213}, {214}, {215, GuildText::kGoldName}, {216}}},
            5};
    p[7] = {false, 3};
    p[8] = {false, 2, {}, 0, A::kDescriptionInput};
    p[9] = {false, 2, {}, 0, A::kDismissInput, N::kAnyone, {{{203}, {241}, {242}, {243}}}, 4};
    p[10] = {false, 2, {}, 0, A::kDisbandBox, N::kAnyone, {{{195}, {238}, {239}, {240}}}, 4};
    p[11] = {false, 0, {}, 0, A::kDeposit};
    p[12] = {false, 2, {}, 0, A::kRankForm, N::kAnyone, {{{194}, {249}, {250}, {251}}}, 4};
    p[13] = {false, 0};
    p[14] = {false, 0};
    p[15] = {false, 3};
    return p;
  }();

  explicit GuildController(GuildServices services = {});

  // The opening message: the other service windows that share the surfaces
  // are cleared and the menu page shown.
  void Open(const std::string& title, std::int32_t npcId);
  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  // Another window's opening, leaving the game: hidden without Close, where
  // it stands.
  void Hide() { frame_.open = 0; }

  // The text pages' lines. A text whose first character is "*" marks its
  // first line; a blank line may follow.
  void AddLine(const std::string& text, bool emptyAfter);
  // A member list line, not wrapped, with its rank name in the second
  // column.
  void AddMember(const std::string& line, const std::string& rankName);
  // Both lists emptied; the page stays.
  void ClearText();
  void SetPage(std::int32_t page);
  void SetBalance(std::int32_t balance) { balance_ = balance; }
  // The player whose question is open, sent back with the answer.
  void SetMemberValue(std::int32_t value) { memberValue_ = value; }

  void Tick() override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override;
  void ScrollUp() override;
  void ScrollDown() override;
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  // Drawn by the guild's own drawing.
  void DrawWindow() override {}

  // The confirmed popups. The boxes: leaving, founding and disbanding.
  void ConfirmLeave();
  void ConfirmFound();
  void ConfirmDisband();
  // The server's questions: an invitation and another player's application.
  void ConfirmInvitation();
  void ConfirmApplicant();
  // The input boxes by purpose; false when a notice keeps the box open.
  bool ConfirmInput(std::int32_t purpose, const std::string& typed);
  // The forms by purpose, on their field values.
  void ConfirmForm(std::int32_t purpose, const std::vector<std::string>& fields);
  void ConfirmDeposit(std::int32_t amount);

  // What the drawing, the confirms and the messages read.
  static const GuildPage& PageTable(std::int32_t page);
  bool IsMenuPage() const { return PageTable(page_).menu; }
  std::int32_t Page() const { return page_; }
  const std::string& Title() const { return title_; }
  std::int32_t NpcId() const { return npcId_; }
  std::int32_t Balance() const { return balance_; }
  std::int32_t MarkedLine() const { return markedLine_; }
  std::int32_t MemberValue() const { return memberValue_; }
  const std::string& PendingName() const { return pendingName_; }
  const std::vector<std::string>& Lines() const { return lines_.Lines(); }
  const std::vector<std::string>& SecondColumn() const { return secondColumn_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  bool BackHover() const { return backHover_ != 0; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  std::int32_t GetScrollTop() const { return bar_.firstLine; }
  std::int32_t GetThumbOffset() const { return bar_.thumbPos; }
  const std::string& StoredTag() const { return storedTag_; }
  const std::string& StoredName() const { return storedName_; }
  const std::string& StoredDescription() const { return storedDescription_; }

 private:
  // The lines a text page scrolls over; none on a menu page.
  std::int32_t Count() const { return IsMenuPage() ? 0 : lines_.Count(); }
  bool InList(std::int32_t x, std::int32_t y) const;
  // True when the press acted on an entry or the marked line.
  bool PressList(std::int32_t y);
  void PressButtons(std::int32_t x, std::int32_t y);
  void HoverRowAt(std::int32_t x, std::int32_t y);
  // The membership check; false when a notice showed instead.
  bool Allowed(GuildNeed need);
  void Act(GuildAction action, std::int32_t target);
  void ShowTextPage(std::int32_t page);
  // The input box, its box 12 then narrowed to letters of the case rule,
  // without blanks.
  void AskName(std::int32_t purpose, std::int32_t caption, std::int32_t maxLength,
               std::int32_t caseRule);
  // A one-button box of a paired text; typing goes off only where asked.
  void Notice(std::int32_t paired, bool typingOff);
  void Notice(const std::string& caption, const std::string& text, bool typingOff);
  void Ask(std::int32_t purpose, std::int32_t paired);
  bool FoundChecks(const std::vector<std::string>& fields);
  std::string GoldName() const;
  std::string OwnTag() const;
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }
  std::string Paired(std::int32_t n, bool second) const {
    return s_.pairedText ? s_.pairedText(n, second) : std::string();
  }
  void Sound(std::int32_t n) const;
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  GuildServices s_;
  WindowFrame frame_{kHome.x, kHome.y};
  std::uint8_t backHover_ = 0;
  std::int32_t hoverRow_ = -1;
  std::string title_;
  std::int32_t page_ = 0;
  std::int32_t balance_ = 0;
  std::int32_t markedLine_ = 0;
  std::int32_t npcId_ = -1;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  WindowLines lines_;
  std::vector<std::string> secondColumn_;
  std::string storedTag_;
  std::string storedName_;
  std::string storedDescription_;
  std::int32_t memberValue_ = 0;
  std::string pendingName_;
  ScrollBar bar_{kShownLines};
};

}  // namespace windows
