/*
 * Drives the guild NPC's window: a table of menu and text pages, a scrolling list of lines, and
 * the popups through which guild requests are typed and confirmed. A press in the list picks a
 * menu entry or the marked line, checks its membership need with Allowed, and runs its action
 * through Act. Act changes page, sends a request, or opens an input box, form or question carrying
 * a purpose number. The Confirm methods later get that purpose with the typed values, check them
 * and send the request, and founding keeps its fields for ConfirmFound.
 */
#include "windows/guild_controller.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/sound_service.h"
#include "protocol/packet_operator.h"
#include "protocol/text_services.h"
#include "ui/edit.h"
#include "ui/edits.h"
#include "ui/game_popups.h"
#include "windows/guild_services.h"
#include "windows/shared_graphics.h"
#include "windows/shop_services.h"
#include "world/item_values.h"

namespace windows {
namespace {

constexpr std::int32_t kButtonSound = 3;
constexpr std::int32_t kLinkSound = 4;
constexpr std::int32_t kGuildSound = 6;
// Language texts.
constexpr std::int32_t kTagCaption = 228;
constexpr std::int32_t kTagLabel = 218;
constexpr std::int32_t kPlayerLabel = 225;
constexpr std::int32_t kNameLabel = 219;
constexpr std::int32_t kDescriptionLabel = 220;
constexpr std::int32_t kFoundTitle = 189;
constexpr std::int32_t kFoundText = 217;
constexpr std::int32_t kDismissCaption = 244;
constexpr std::int32_t kRankTitle = 194;
constexpr std::int32_t kRankText = 234;
constexpr std::int32_t kRankNameLabel = 252;
constexpr std::int32_t kRankLabel = 253;
// Paired texts.
constexpr std::int32_t kInAGuild = 71;
constexpr std::int32_t kNotInAGuild = 72;
constexpr std::int32_t kNotLeader = 73;
constexpr std::int32_t kRecruitPair = 79;
constexpr std::int32_t kLeavePair = 80;
constexpr std::int32_t kDisbandPair = 92;
constexpr std::int32_t kTooLittleDeposit = 97;
constexpr std::int32_t kTooLittleGold = 56;
constexpr std::int32_t kShortName = 2;
constexpr std::int32_t kEmptyField = 10;
constexpr std::int32_t kNoTag = 65;
constexpr std::int32_t kNoName = 66;
constexpr std::int32_t kShortTag = 67;
constexpr std::int32_t kShortGuildName = 68;
constexpr std::int32_t kTagNotName = 78;
constexpr std::int32_t kNoPlayer = 85;
// Text boxes and their rules.
constexpr std::int32_t kTagLength = 3;
constexpr std::int32_t kNameLength = 14;
constexpr std::int32_t kRankField = ui::kFirstFormEdit + 1;
constexpr std::int32_t kTwoButtons = 3;

// The value is clamped in 64 bits to 0..INT32_MAX, so a sum that passes the int32 limit stays at
// INT32_MAX and a negative one becomes 0.
std::int32_t Held(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, INT32_MAX));
}

// A field past the vector's end reads as a static empty string, so callers can ask for any index
// and the returned reference stays valid.
const std::string& Field(const std::vector<std::string>& fields, std::size_t k) {
  static const std::string kEmpty;
  return k < fields.size() ? fields[k] : kEmpty;
}

// The char is cast to unsigned char first, since std::tolower on a negative value other than EOF
// is undefined.
char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

GuildController::GuildController(GuildServices services) : s_(std::move(services)) {}

// A page number out of range reads the first or last page, never past kPages.
const GuildPage& GuildController::PageTable(std::int32_t page) {
  return kPages[static_cast<std::size_t>(std::clamp(page, 0, kPageCount - 1))];
}

void GuildController::Sound(std::int32_t n) const {
  if (s_.sfx) s_.sfx->PlayEffectFull(n);
}

std::string GuildController::GoldName() const {
  return s_.items ? s_.items->GetName(kGold) : "";
}

std::string GuildController::OwnTag() const {
  return s_.member ? s_.member->GuildTag() : "";
}

// Page 0 is the menu; the npc id given here is the one every request from this window carries.
void GuildController::Open(const std::string& title, std::int32_t npcId) {
  if (s_.excludeOthers) s_.excludeOthers();
  if (s_.graphics) s_.graphics->Take();
  lines_.Clear();
  secondColumn_.clear();
  bar_.firstLine = 0;
  bar_.thumbPos = 0;
  title_ = title;
  npcId_ = npcId;
  page_ = 0;
  balance_ = 0;
  markedLine_ = 0;
  frame_.open = 1;
  Redraw();
}

void GuildController::Close() {
  frame_.open = 0;
  // The id goes back to -1 while the window is closed.
  npcId_ = -1;
  if (s_.graphics) s_.graphics->Release(*this);
  Redraw();
}

void GuildController::AddLine(const std::string& text, bool emptyAfter) {
  // A line starting with '*' becomes the marked line; its index is the line count before it is
  // added. When several are marked, the last wins. With no measurer, non-empty text adds no line,
  // though it can still be marked.
  if (!text.empty() && text.front() == '*') markedLine_ = lines_.Count();
  if (text.empty())
    lines_.AddEmpty();
  else if (s_.measurer)
    lines_.AddLine(text, *s_.measurer);
  if (emptyAfter) lines_.AddEmpty();
  Redraw();
}

void GuildController::AddMember(const std::string& line, const std::string& rankName) {
  // Member lines are not wrapped, so each stays one line and its rank name in secondColumn_ keeps
  // the same index.
  lines_.AddUnwrapped(line);
  secondColumn_.push_back(rankName);
}

// No redraw here; callers follow with SetPage or Redraw.
void GuildController::ClearText() {
  lines_.Clear();
  secondColumn_.clear();
  markedLine_ = 0;
  hoverRow_ = 0;
  bar_.firstLine = 0;
  bar_.thumbPos = 0;
}

void GuildController::SetPage(std::int32_t page) {
  page_ = std::clamp(page, 0, kPageCount - 1);
  Redraw();
}

bool GuildController::InList(std::int32_t x, std::int32_t y) const {
  // The comparisons are strict, so a point on the zone's edge is outside the list.
  return x > frame_.x + kListZone.left && x < frame_.x + kListZone.right &&
         y > frame_.y + kListZone.top && y < frame_.y + kListZone.bottom;
}

// A list press that PressList handles ends here; any other press goes on to the scroll column, the
// frame (which is not dragged while the thumb is) and the buttons.
void GuildController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  if (InList(x, y)) {
    frame_.dragging = 0;
    if (PressList(y)) return;
  }
  if (bar_.PressColumn(Corner(), x, y, Count())) Redraw();
  frame_.Press(x, y, kWidth, kHeight, false, bar_.thumbDragging != 0);
  PressButtons(x, y);
}

bool GuildController::PressList(std::int32_t y) {
  const GuildPage& page = PageTable(page_);
  if (page.menu) {
    // Menu rows count from kRowTop in whole row heights, plus the scrolled first line. For
    // example, a press 2.5 row heights below kRowTop with firstLine 1 picks entry 3.
    const std::int32_t entry = (y - frame_.y - kRowTop) / kRowHeight + bar_.firstLine;
    if (entry < 0 || entry >= page.entryCount) return false;
    const GuildEntry& e = page.entries[static_cast<std::size_t>(entry)];
    // The press is consumed even when the need fails, since Allowed has already shown a notice.
    if (Allowed(e.need)) Act(e.action, e.target);
    return true;
  }
  // Only a press on the shown row that holds the marked line counts.
  const std::int32_t row = (y - frame_.y - kLineHitTop) / kLineHeight;
  if (row > kShownLines - 1 || row + bar_.firstLine != markedLine_) return false;
  // Also on the pages whose marked line does nothing (a guild's description,
  // the member list): the press sounds and ends there.
  Sound(kLinkSound);
  if (Allowed(page.markedNeed)) Act(page.marked, 0);
  return true;
}

// Each refusal shows its paired notice and turns typing off. A leader is a member whose rank is 0
// or 1; rank 2 and above gets kNotLeader.
bool GuildController::Allowed(GuildNeed need) {
  const bool member = s_.member && s_.member->HasGuildTag();
  switch (need) {
    case GuildNeed::kAnyone:
      return true;
    case GuildNeed::kOutsider:
      if (member) Notice(kInAGuild, true);
      return !member;
    case GuildNeed::kMember:
      if (!member) Notice(kNotInAGuild, true);
      return member;
    case GuildNeed::kLeader:
      if (!member) {
        Notice(kNotInAGuild, true);
        return false;
      }
      // member is true here, so s_.member is known to be set.
      if (s_.member->GuildRank() > 1) {
        Notice(kNotLeader, true);
        return false;
      }
      return true;
  }
  return false;
}

// Each case does nothing further when the service it needs is missing.
void GuildController::Act(GuildAction action, std::int32_t target) {
  ui::GamePopups* popups = s_.popups;
  protocol::PacketOperator* requests = s_.requests;
  switch (action) {
    case GuildAction::kNone:
      return;
    case GuildAction::kMenuPage:
      SetPage(target);
      return;
    case GuildAction::kTextPage:
      ShowTextPage(target);
      return;
    case GuildAction::kAskBank:
      if (requests) requests->SendGuild9_2(npcId_);
      return;
    case GuildAction::kAskMembers:
      if (requests) requests->SendGuild9(npcId_, OwnTag());
      return;
    case GuildAction::kAskInformation:
      if (requests) requests->SendGuild9_3(npcId_, OwnTag());
      return;
    case GuildAction::kJoinInput:
      // Join and lookup ask for a tag of up to kTagLength upper-case letters; the description box
      // allows up to kNameLength characters.
      AskName(kJoinInputPurpose, kTagCaption, kTagLength, ui::kCaseUpper);
      return;
    case GuildAction::kLookupInput:
      AskName(kLookupInputPurpose, kTagCaption, kTagLength, ui::kCaseUpper);
      return;
    case GuildAction::kDescriptionInput:
      AskName(kDescriptionInputPurpose, kDescriptionLabel, kNameLength, ui::kCaseName);
      return;
    case GuildAction::kDismissInput:
      if (popups)
        popups->OpenInputBox(kDismissInputPurpose, Text(kDismissCaption), ui::kFilterAlphanumeric,
                             kNameLength);
      return;
    case GuildAction::kRecruitForm:
      if (!popups) return;
      // The count given to OpenForm equals the number of AddFormField calls that follow it, here
      // and in the other two forms.
      popups->OpenForm(kRecruitFormPurpose, 2, ui::kFilterLetters, kTagLength,
                       Paired(kRecruitPair, false), Paired(kRecruitPair, true));
      popups->AddFormField(Text(kTagLabel), "", ui::kFilterLetters, kTagLength, ui::kCaseUpper,
                           false);
      popups->AddFormField(Text(kPlayerLabel), "", ui::kFilterLetters, kNameLength, ui::kCaseNone,
                           false);
      return;
    case GuildAction::kFoundForm:
      if (!popups) return;
      popups->OpenForm(kFoundFormPurpose, 3, ui::kFilterWithTokens, 12, Text(kFoundTitle),
                       Text(kFoundText));
      popups->AddFormField(Text(kTagLabel), "", ui::kFilterLetters, kTagLength, ui::kCaseUpper,
                           false);
      popups->AddFormField(Text(kNameLabel), "", ui::kFilterAlphanumeric, 24, ui::kCaseNone, false);
      popups->AddFormField(Text(kDescriptionLabel), "", ui::kFilterWithTokens, 240, ui::kCaseNone,
                           false);
      return;
    case GuildAction::kRankForm:
      if (!popups) return;
      popups->OpenForm(kRankFormPurpose, 2, ui::kFilterWithTokens, 12, Text(kRankTitle),
                       Text(kRankText));
      popups->AddFormField(Text(kRankNameLabel), "", ui::kFilterLetters, kNameLength, ui::kCaseNone,
                           false);
      popups->AddFormField(Text(kRankLabel), "", ui::kFilterAlphanumeric, 1, ui::kCaseNone, false);
      // kRankField is the form's second edit, the rank, and is limited here to whole numbers 1 to
      // 9.
      if (s_.edits) s_.edits->SetNumeric(kRankField, 1, 9);
      return;
    case GuildAction::kLeaveBox:
      Ask(kLeavePurpose, kLeavePair);
      return;
    case GuildAction::kDisbandBox:
      Ask(kDisbandPurpose, kDisbandPair);
      return;
    case GuildAction::kDeposit: {
      // At least kLeastDeposit gold must be held before the amount box opens; with no inventory
      // service, held is 0 and the notice shows.
      const std::int32_t held = s_.inventory ? s_.inventory->GetAmount(kGold) : 0;
      if (held < kLeastDeposit) {
        Notice(Paired(kTooLittleDeposit, false), Paired(kTooLittleDeposit, true) + " " + GoldName(),
               true);
        return;
      }
      if (popups) popups->OpenAmountBox(kDepositPurpose, held, kGold, 0);
      if (s_.setInventoryListReady) s_.setInventoryListReady();
      return;
    }
  }
}

// Each text line is followed by an empty line. kGoldName appends the gold item's name, a positive
// joined value appends that language text, and any other value appends nothing.
void GuildController::ShowTextPage(std::int32_t page) {
  ClearText();
  SetPage(page);
  const GuildPage& table = PageTable(page);
  for (std::int32_t i = 0; i < table.textCount; ++i) {
    const GuildText& line = table.texts[static_cast<std::size_t>(i)];
    std::string text = Text(line.text);
    if (line.joined == GuildText::kGoldName)
      text += " " + GoldName();
    else if (line.joined > 0)
      text += " " + Text(line.joined);
    AddLine(text, true);
  }
}

void GuildController::AskName(std::int32_t purpose, std::int32_t caption, std::int32_t maxLength,
                              std::int32_t caseRule) {
  if (s_.popups)
    s_.popups->OpenInputBox(purpose, Text(caption), ui::kFilterAlphanumeric, maxLength);
  if (ui::Edits* edits = s_.edits) {
    edits->SetFilter(ui::kInputBoxEdit, ui::kFilterLetters);
    edits->SetCaseRule(ui::kInputBoxEdit, caseRule);
    edits->SetAllowSpace(ui::kInputBoxEdit, false);
    edits->SetMaxLength(ui::kInputBoxEdit, maxLength);
  }
}

// A paired text number gives the caption with false and the body with true.
void GuildController::Notice(std::int32_t paired, bool typingOff) {
  Notice(Paired(paired, false), Paired(paired, true), typingOff);
}

void GuildController::Notice(const std::string& caption, const std::string& text, bool typingOff) {
  if (s_.popups) s_.popups->ShowMessage(1, 0, caption, text);
  if (typingOff && s_.disableTyping) s_.disableTyping();
}

// The question has two buttons and carries the purpose, which later picks the matching confirm.
void GuildController::Ask(std::int32_t purpose, std::int32_t paired) {
  if (s_.popups)
    s_.popups->ShowMessage(kTwoButtons, purpose, Paired(paired, false), Paired(paired, true));
  if (s_.disableTyping) s_.disableTyping();
}

void GuildController::PressButtons(std::int32_t x, std::int32_t y) {
  // The back button overlaps the menu page's close button: the page is read
  // once, so that going back to the menu does not close the window too.
  const bool menu = page_ == 0;
  if (frame_.Hit(menu ? kMenuClose : kPageClose, x, y)) {
    Sound(kButtonSound);
    Close();
    return;
  }
  if (menu || !frame_.Hit(kBack, x, y)) return;
  Sound(kButtonSound);
  // The back page is read before ClearText and set directly; PageTable clamps it whenever it is
  // read.
  const std::int32_t back = PageTable(page_).back;
  ClearText();
  page_ = back;
  Redraw();
}

// Row -1 means none. Menu rows are not offset by the scrolled first line, unlike in PressList. A
// redraw follows only when the row changes.
void GuildController::HoverRowAt(std::int32_t x, std::int32_t y) {
  std::int32_t row = -1;
  if (InList(x, y) && !frame_.dragging) {
    const GuildPage& page = PageTable(page_);
    if (page.menu) {
      row = (y - frame_.y - kRowTop) / kRowHeight;
      if (row >= page.entryCount) row = -1;
    } else {
      row = (y - frame_.y - kLineHitTop) / kLineHeight;
      if (row > kShownLines - 1 || row >= lines_.Count()) row = -1;
    }
  }
  if (row == hoverRow_) return;
  hoverRow_ = row;
  Redraw();
}

void GuildController::MouseMove(std::int32_t x, std::int32_t y) {
  bool changed = bar_.MoveOverColumn(Corner(), x, y, Count(), upHover_, downHover_);
  // Drag runs even when the column already changed, because it is evaluated before the ||.
  changed = frame_.Drag(x, y, kRightLimit, kBottomLimit) || changed;
  if (changed) Redraw();
  HoverRowAt(x, y);
  const bool menu = page_ == 0;
  bool buttons =
      WindowFrame::SetHover(frame_.closeHover, frame_.Hit(menu ? kMenuClose : kPageClose, x, y));
  if (!menu) buttons = WindowFrame::SetHover(backHover_, frame_.Hit(kBack, x, y)) || buttons;
  if (buttons) Redraw();
}

void GuildController::MouseUp() {
  frame_.Release();
  bar_.Release();
}

// Scrolling, like Tick, redraws only when the bar actually moved.
void GuildController::ScrollUp() {
  if (bar_.ScrollUp(Count())) Redraw();
}

void GuildController::ScrollDown() {
  if (bar_.ScrollDown(Count())) Redraw();
}

void GuildController::Tick() {
  if (bar_.Tick(Count())) Redraw();
}

void GuildController::ConfirmLeave() {
  if (OwnGuildService* member = s_.member) {
    // The member record is emptied with kNoGuildRank and invalidated before the leave request goes
    // out.
    member->SetGuild("", "", "", kNoGuildRank);
    member->Invalidate();
  }
  // The tag sent is the one just emptied, as servers have always had it.
  if (s_.requests) s_.requests->SendGuild4(npcId_, OwnTag());
  Sound(kGuildSound);
}

void GuildController::ConfirmFound() {
  // The tag, name and description sent are the ones kept by the last founding form that passed
  // FoundChecks.
  if (s_.requests) s_.requests->SendGuild6(npcId_, storedTag_, storedName_, storedDescription_);
}

void GuildController::ConfirmDisband() {
  if (s_.requests) s_.requests->SendGuild25(npcId_);
  Sound(kGuildSound);
}

void GuildController::ConfirmInvitation() {
  if (s_.requests) s_.requests->SendGuild2(memberValue_);
}

void GuildController::ConfirmApplicant() {
  if (s_.requests) s_.requests->SendGuild10(memberValue_);
}

// Returns false after a notice for a value that is too short, and true otherwise, including for
// purposes it does not handle.
bool GuildController::ConfirmInput(std::int32_t purpose, const std::string& typed) {
  protocol::PacketOperator* requests = s_.requests;
  switch (purpose) {
    case kJoinInputPurpose:
    case kLookupInputPurpose:
      // A tag needs at least two characters; a dismissed member's name, below, needs at least
      // four.
      if (typed.size() < 2) {
        Notice(kShortTag, false);
        return false;
      }
      if (requests && purpose == kJoinInputPurpose) requests->SendGuild21(npcId_, typed);
      if (requests && purpose == kLookupInputPurpose) requests->SendGuild20(npcId_, typed);
      return true;
    case kDescriptionInputPurpose:
      if (requests) requests->SendGuild5_2(npcId_, typed);
      return true;
    case kDismissInputPurpose:
      if (typed.size() < 4) {
        Notice(kShortName, false);
        return false;
      }
      // The capitalised name is kept in pendingName_, while the typed text is sent as entered.
      pendingName_ = protocol::TextServices::Capitalize(typed);
      if (requests) requests->SendGuild28(npcId_, typed);
      return true;
    default:
      return true;
  }
}

bool GuildController::FoundChecks(const std::vector<std::string>& fields) {
  const std::string& tag = Field(fields, 0);
  const std::string& name = Field(fields, 1);
  std::int32_t failed = 0;
  // Only the first failed check is shown, in this order. For example, tag "AB" with name "Bold"
  // passes the lengths but fails on first letters, giving kTagNotName.
  if (tag.empty())
    failed = kNoTag;
  else if (name.empty())
    failed = kNoName;
  else if (tag.size() < 2)
    failed = kShortTag;
  else if (name.size() < 4)
    failed = kShortGuildName;
  else if (Lower(tag.front()) != Lower(name.front()))
    failed = kTagNotName;
  if (failed != 0) {
    Notice(failed, false);
    return false;
  }
  // The gold check comes last and reads the purse, not the inventory; with no purse service the
  // gold counts as 0.
  if ((s_.purse ? s_.purse->Gold() : 0) < kFoundingGold) {
    Notice(Paired(kTooLittleGold, false), Paired(kTooLittleGold, true) + " " + GoldName(), false);
    return false;
  }
  return true;
}

void GuildController::ConfirmForm(std::int32_t purpose, const std::vector<std::string>& fields) {
  protocol::PacketOperator* requests = s_.requests;
  const std::string& first = Field(fields, 0);
  const std::string& second = Field(fields, 1);
  switch (purpose) {
    case kFoundFormPurpose:
      // The form stays open: the founders gather while it shows.
      if (!FoundChecks(fields)) return;
      storedTag_ = first;
      storedName_ = second;
      storedDescription_ = Field(fields, 2);
      if (requests) requests->SendGuild1(npcId_, storedTag_, storedName_);
      return;
    case kRecruitFormPurpose:
      if (first.empty() || second.empty() || first.size() < 2) {
        // The notice names an empty tag first, then a missing player, then a short tag.
        Notice(first.empty() ? kNoTag : second.empty() ? kNoPlayer : kShortTag, false);
        return;
      }
      if (requests) requests->SendGuild8(npcId_, first, second);
      if (s_.popups) s_.popups->CloseForm();
      return;
    case kRankNamesFormPurpose: {
      // Nine rank names are sent, and any field not given goes as an empty string.
      std::array<std::string, 9> names;
      for (std::size_t k = 0; k < names.size(); ++k) names[k] = Field(fields, k);
      if (requests) requests->SendGuild5(npcId_, names);
      return;
    }
    case kRankFormPurpose: {
      if (first.empty() || second.empty()) {
        Notice(kEmptyField, false);
        return;
      }
      // A typed "0" is sent as rank 9, so "0" gives 9 and "3" gives 3, while "3a" fails the
      // whole-number check below.
      const std::string rankText = second == "0" ? "9" : second;
      // pendingName_ changes before the rank is parsed, so it is updated even when nothing is
      // sent.
      pendingName_ = protocol::TextServices::Capitalize(first);
      // Only a whole number is a rank; any other text sends nothing and the
      // form stays open.
      std::int32_t rank = 0;
      const char* end = rankText.data() + rankText.size();
      const auto [stop, error] = std::from_chars(rankText.data(), end, rank);
      if (error != std::errc() || stop != end) return;
      if (requests) requests->SendGuild29(npcId_, rank, first);
      if (s_.popups) s_.popups->CloseForm();
      return;
    }
    default:
      return;
  }
}

void GuildController::ConfirmDeposit(std::int32_t amount) {
  if (amount < kLeastDeposit) {
    Notice(Paired(kTooLittleDeposit, false), Paired(kTooLittleDeposit, true) + " " + GoldName(),
           false);
    return;
  }
  // The balance grows through Held, so a balance of INT32_MAX - 10 plus a deposit of 100 stays at
  // INT32_MAX.
  balance_ = Held(static_cast<std::int64_t>(balance_) + amount);
  if (s_.requests) s_.requests->SendGuild11(npcId_, amount);
}

}  // namespace windows
