/*
 * Keeps the skill master window's state for its drawing to read. Open resets the bars, empties the
 * offers and shows the menu; AddOffer then fills the list. A press runs from MouseDown through
 * PressList to PressOffer, which either builds the requirements page or runs LearnCheck. Each
 * asking step ends in a popup, and its confirmation returns through ConfirmLearn, ConfirmReset or
 * ConfirmForget to send a request with the master's npc id. The offer list scrolls on offerBar_,
 * while the menu and text pages use lineBar_. Each service is optional and is checked before each
 * use.
 */
#include "windows/learn_controller.h"

#include <algorithm>

#include "core/sound_service.h"
#include "protocol/packet_operator.h"
#include "protocol/text_services.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/skill_values.h"

namespace windows {
namespace {

constexpr std::int32_t kLinkSound = 4;
constexpr std::int32_t kButtonSound = 3;
// Language texts.
constexpr std::int32_t kNoOffersPair = 126;
constexpr std::int32_t kForgetPair = 127;
constexpr std::int32_t kUnknownSkillPair = 128;
constexpr std::int32_t kMissingPair = 130;
constexpr std::int32_t kLearnPair = 131;
constexpr std::int32_t kResetPair = 132;
constexpr std::int32_t kWrongClassPair = 136;
constexpr std::int32_t kFirstInformation = 348;
constexpr std::int32_t kLastInformation = 352;
constexpr std::int32_t kRequiredSkillText = 299;
constexpr std::int32_t kLevelText = 340;
// Texts of statistics 1 to 6.
constexpr std::array<std::int32_t, 6> kStatisticTexts = {341, 343, 342, 344, 345, 346};
// The status line's short names of statistics 1 to 6.
constexpr std::array<const char*, 6> kStatisticNames = {" STR, ", " WIS, ", " INT, ",
                                                        " AGI, ", " CON, ", " CHA, "};
// Item 1's name follows the amount in the price line and in the status description.
constexpr std::int32_t kGold = 1;
constexpr std::int32_t kDescriptionKind = 4;

// All four edges count as inside, unlike InList, whose edges are outside. It is used for the
// button zones.
bool Within(const platform::Rect& zone, platform::Point corner, std::int32_t x, std::int32_t y) {
  return x >= corner.x + zone.left && x <= corner.x + zone.right && y >= corner.y + zone.top &&
         y <= corner.y + zone.bottom;
}

}  // namespace

LearnController::LearnController(LearnServices services)
    : s_(std::move(services)), tooltip_(s_.tooltipSources, 68, 50, 2) {
  // The tooltip is built from s_.tooltipSources, so s_ must be declared before tooltip_ for the
  // services to be in place first.
  tooltip_.SetRightLimit(630, 63);
}

void LearnController::Sound(std::int32_t n) const {
  if (s_.sfx) s_.sfx->PlayEffectFull(n);
}

void LearnController::Redraw() const {
  if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
}

void LearnController::Message(std::int32_t buttons, std::int32_t purpose,
                              const std::string& caption, const std::string& text) const {
  if (s_.showMessage) s_.showMessage(buttons, purpose, caption, text);
}

std::string LearnController::SkillName(std::int32_t id) const {
  // Skill ids start at 1, so id 1 reads record 0. Ids below 1 or above Count(), or a missing
  // table, give an empty name.
  if (!s_.skills || id < 1 || id > s_.skills->Count()) return "";
  return s_.skills->GetAt(id - 1).name;
}

std::string LearnController::ClassName(std::int32_t requiredClass) const {
  return s_.classes ? s_.classes->GetAt(requiredClass - 1).name : "";
}

bool LearnController::Knows(std::int32_t id) const {
  // A skill counts as known when the learner has it either as a skill or as a spell. With no
  // learner nothing is known, so AddOffer keeps every offer.
  return s_.learner && (s_.learner->KnowsSkill(id) || s_.learner->KnowsSpell(id));
}

void LearnController::Open(const std::string& title, std::int32_t npcId) {
  if (s_.excludeOthers) s_.excludeOthers();
  if (s_.takeGraphics) s_.takeGraphics();
  title_ = title;
  npcId_ = npcId;
  offerBar_.Reset();
  lineBar_.Reset();
  mode_ = kMenu;
  // The offers are emptied here and refilled by the AddOffer calls that follow. The text lines are
  // left as they were.
  offers_.clear();
  frame_.open = 1;
  Redraw();
}

void LearnController::AddOffer(std::int32_t kind, const LearnItem& offer) {
  // Only kind 1 is kept. Offers for skills already known, and repeats of an id already listed, are
  // dropped, so each skill shows once.
  if (kind != 1 || Knows(offer.skillId)) return;
  if (std::any_of(offers_.begin(), offers_.end(),
                  [&](const LearnItem& o) { return o.skillId == offer.skillId; }))
    return;
  offers_.push_back(offer);
}

void LearnController::RemoveOffer(std::int32_t skillId) {
  // Only the first offer with that id is erased. An id not listed leaves the list unchanged.
  const auto found = std::find_if(offers_.begin(), offers_.end(),
                                  [&](const LearnItem& o) { return o.skillId == skillId; });
  if (found != offers_.end()) offers_.erase(found);
}

void LearnController::Close() {
  tooltip_.Hide();
  frame_.open = 0;
  npcId_ = -1;
  if (s_.releaseGraphics) s_.releaseGraphics();
  Redraw();
}

void LearnController::ClearText() {
  lines_.Clear();
  markedLine_ = 0;
  hoverRow_ = 0;
  // Both bars go back to the top, so a new text page, and a later return to the offers, starts at
  // the first row.
  lineBar_.Reset();
  offerBar_.Reset();
}

void LearnController::AddLine(const std::string& text, bool addBlank) {
  // A text starting with '*' becomes the reset link. It is marked at the line count before adding,
  // which is its first wrapped line: with 3 lines already present, markedLine_ becomes 3.
  if (!text.empty() && text.front() == '*') markedLine_ = lines_.Count();
  if (text.empty()) {
    lines_.AddEmpty();
  } else if (s_.measurer) {
    lines_.AddLine(text, *s_.measurer);
  }
  if (addBlank) lines_.AddEmpty();
  Redraw();
}

std::int32_t LearnController::Count() const {
  switch (mode_) {
    case kOffers:
      return static_cast<std::int32_t>(offers_.size());
    case kRequirements:
    case kInformation:
      return lines_.Count();
    // The menu counts no rows for scrolling.
    case kMenu:
      break;
  }
  return 0;
}

void LearnController::SetMode(Mode mode) {
  // The two pages' bars share one position.
  const ScrollBar& from = Bar();
  ScrollBar& to = mode == kOffers ? offerBar_ : lineBar_;
  if (&from != &to) {
    to.firstLine = from.firstLine;
    to.thumbPos = from.thumbPos;
  }
  mode_ = mode;
}

bool LearnController::InList(std::int32_t x, std::int32_t y) const {
  // Strict comparisons: a press on the zone's edge is outside the list.
  return x > frame_.x + kListZone.left && x < frame_.x + kListZone.right &&
         y > frame_.y + kListZone.top && y < frame_.y + kListZone.bottom;
}

void LearnController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  if (InList(x, y)) {
    frame_.dragging = 0;
    // Menu row 0 ends the press: no scroll control and no window drag.
    if (mode_ == kMenu && (y - frame_.y - kRowTop) / kRowHeight + Bar().firstLine == 0) {
      if (!offers_.empty())
        SetMode(kOffers);
      else
        Message(1, 0, Paired(kNoOffersPair, false), Paired(kNoOffersPair, true));
      return;
    }
    PressList(x, y);
  }
  // Count() is read after PressList, so a page that the press just opened is scrolled over its new
  // length.
  if (Bar().PressColumn(Corner(), x, y, Count())) Redraw();
  // A press that hit a row or an arrow drags the window too.
  frame_.Press(x, y, kWidth, kHeight, false, Bar().thumbDragging != 0);
}

void LearnController::PressList(std::int32_t x, std::int32_t y) {
  if (mode_ == kInformation) {
    // A press offset 97 px below the corner gives (97 - 47) / 16 = 3, plus firstLine. Only the
    // marked line reacts, with the reset popup.
    const std::int32_t line = (y - frame_.y - kLineHitTop) / kLineHeight + Bar().firstLine;
    if (line != markedLine_) return;
    Sound(kLinkSound);
    Message(3, kResetPurpose, Paired(kResetPair, false), Paired(kResetPair, true));
    if (s_.disableTyping) s_.disableTyping();
    return;
  }
  const std::int32_t row = (y - frame_.y - kRowTop) / kRowHeight + Bar().firstLine;
  if (mode_ == kOffers) {
    // Rows at or past the end of the list are ignored, so a press below the last offer indexes
    // nothing.
    if (row >= 0 && row < static_cast<std::int32_t>(offers_.size()))
      PressOffer(offers_[static_cast<std::size_t>(row)], x, y);
  } else if (mode_ == kMenu) {
    // Menu row 1 opens the forget box and row 2 the information page; row 0 was already handled in
    // MouseDown.
    if (row == 1 && s_.openInputBox)
      s_.openInputBox(kForgetPurpose, Paired(kForgetPair, true), kForgetFilter,
                      kForgetMaxLength);
    else if (row == 2)
      ShowInformation();
  }
}

void LearnController::PressOffer(const LearnItem& offer, std::int32_t x, std::int32_t y) {
  chosenSkill_ = offer.skillId;
  // An offset of 107 px gives (107 - 50) % 37 = 20, which is above 18, so it counts as the link.
  // An offset of 60 gives 10, which runs the learn check.
  const bool onLink = x > frame_.x + kLinkLeft && x < frame_.x + kLinkRight &&
                      (y - frame_.y - kRowTop) % kRowHeight > kLinkHalf;
  // The offer is copied: the page it builds may change the list.
  const LearnItem chosen = offer;
  if (onLink)
    ShowRequirements(chosen);
  else
    LearnCheck(chosen);
}

void LearnController::LearnCheck(const LearnItem& offer) {
  const LearnerService* own = s_.learner;
  // Class 0 fits any learner; any other class must match the learner's class or be one it derives
  // from.
  const bool classFits =
      offer.requiredClass == 0 ||
      (own && s_.classes && s_.classes->IsSameOrDerived(own->ClassId(), offer.requiredClass));
  // Without a learner nothing fits. Gold and level are checked first, then statistics 1 to 6
  // against requiredStats[0] to [5], then each required skill id above 0. The checks stop at the
  // first shortfall.
  bool fits = own && own->Gold() >= offer.price && own->Level() >= offer.requiredLevel;
  for (std::int32_t k = 1; fits && k <= 6; ++k)
    fits = own->Statistic(k) >= offer.requiredStats[static_cast<std::size_t>(k - 1)];
  for (const std::int16_t skill : offer.requiredSkills)
    if (fits && skill > 0) fits = Knows(skill);
  // A wrong class is reported before missing requirements. Only an offer that passes both gets the
  // two-button confirm, which is answered through ConfirmLearn.
  if (!classFits)
    Message(1, 0, Paired(kWrongClassPair, false),
            Paired(kWrongClassPair, true) + " " + ClassName(offer.requiredClass) + ".");
  else if (!fits)
    Message(1, 0, Paired(kMissingPair, false), Paired(kMissingPair, true));
  else
    Message(3, kLearnPurpose, Paired(kLearnPair, false),
            Paired(kLearnPair, true) + " " + SkillName(offer.skillId) + "?");
  // Typing is turned off whichever popup was shown.
  if (s_.disableTyping) s_.disableTyping();
}

void LearnController::ShowRequirements(const LearnItem& offer) {
  // The page lists the name with its class, then a blank. Any required skills follow, each with a
  // blank after the group. Then come the statistics above 0 in listed order, a blank, the level
  // and the price.
  ClearText();
  std::string className = ClassName(offer.requiredClass);
  // Class 0, or a class the table gives no name for, shows as All.
  if (offer.requiredClass == 0 || className.empty()) className = "All";
  AddLine(protocol::TextServices::Capitalize(SkillName(offer.skillId)) + " [" + className + "]",
          false);
  AddLine("", false);
  const bool anySkill = std::any_of(offer.requiredSkills.begin(), offer.requiredSkills.end(),
                                    [](std::int16_t id) { return id > 0; });
  if (anySkill) {
    for (const std::int16_t id : offer.requiredSkills)
      if (id > 0) AddLine(Text(kRequiredSkillText) + ": " + SkillName(id), false);
    AddLine("", false);
  }
  for (const std::int32_t k : kListedStatistics) {
    const std::int32_t required = offer.requiredStats[static_cast<std::size_t>(k - 1)];
    if (required > 0)
      AddLine(std::to_string(required) + "  " +
                  Text(kStatisticTexts[static_cast<std::size_t>(k - 1)]),
              false);
  }
  AddLine("", false);
  AddLine(std::to_string(offer.requiredLevel) + " " + Text(kLevelText), false);
  AddLine(std::to_string(offer.price) + " " + (s_.items ? s_.items->GetName(kGold) : ""), false);
  SetMode(kRequirements);
  Redraw();
}

void LearnController::ShowInformation() {
  ClearText();
  // Each information text is followed by a blank line.
  for (std::int32_t n = kFirstInformation; n <= kLastInformation; ++n) AddLine(Text(n), true);
  SetMode(kInformation);
  Redraw();
}

void LearnController::Back() {
  Sound(kButtonSound);
  // The offer list and the information page return to the menu with the text and both bars
  // cleared. The requirements page returns to the offers, and SetMode carries the line bar's
  // position over. The menu stays as it is.
  if (mode_ == kOffers || mode_ == kInformation) {
    ClearText();
    SetMode(kMenu);
  } else if (mode_ == kRequirements) {
    SetMode(kOffers);
  }
  Redraw();
}

std::string LearnController::Description(const LearnItem& offer) const {
  // Example: level 10, 15 of statistic 1, 20 of statistic 3 and price 500 read "Name 10 LVL, 15
  // STR, 20 INT, 500 " followed by item 1's name, ", " and the class name.
  std::string text = protocol::TextServices::Capitalize(SkillName(offer.skillId)) + " " +
                     std::to_string(offer.requiredLevel) + " LVL, ";
  for (const std::int32_t k : kListedStatistics) {
    const std::int32_t required = offer.requiredStats[static_cast<std::size_t>(k - 1)];
    if (required > 0)
      text += std::to_string(required) + kStatisticNames[static_cast<std::size_t>(k - 1)];
  }
  return text + std::to_string(offer.price) + " " + (s_.items ? s_.items->GetName(kGold) : "") +
         ", " + ClassName(offer.requiredClass);
}

void LearnController::HoverRowAt(std::int32_t x, std::int32_t y) {
  // Rows are counted within the shown part, without firstLine. The row is -1 outside the list or
  // during a drag.
  std::int32_t row = -1;
  if (InList(x, y) && !frame_.dragging) {
    const std::int32_t dy = y - frame_.y;
    switch (mode_) {
      case kMenu:
        row = (dy - kRowTop) / kRowHeight;
        // Menu: an offset of 129 px gives (129 - 50) / 37 = 2, the last row. Row 3 and below count
        // as none.
        if (row > kMenuRows - 1) row = -1;
        break;
      case kOffers:
        row = (dy - kRowTop) / kRowHeight;
        if (row > kShownRows - 1 || row + Bar().firstLine >= Count()) row = -1;
        break;
      case kRequirements:
      case kInformation:
        row = (dy - kLineHitTop) / kLineHeight;
        if (row > kShownLines - 1 || row >= Count()) row = -1;
        break;
    }
  }
  if (row == hoverRow_) return;
  // The status line gets the description only when the hovered row changes to an offer, not on
  // every move.
  if (mode_ == kOffers && row >= 0 && s_.statusMessage)
    s_.statusMessage(kDescriptionKind,
                     Description(offers_[static_cast<std::size_t>(row + Bar().firstLine)]));
  hoverRow_ = row;
  Redraw();
}

void LearnController::MouseMove(std::int32_t x, std::int32_t y) {
  // The scroll column and the drag are handled first, so the hover, tooltip and button checks read
  // the corner after any move.
  if (Bar().MoveOverColumn(Corner(), x, y, Count(), upHover_, downHover_)) Redraw();
  if (frame_.Drag(x, y, kRightLimit, kBottomLimit)) Redraw();
  HoverRowAt(x, y);
  if (InList(x, y)) {
    // The spell tooltip shows only left of the icon edge, on a hovered offer row, and lines up
    // with that row.
    if (x < frame_.x + kIconRight && hoverRow_ >= 0 && mode_ == kOffers) {
      tooltip_.ShowSpell(offers_[static_cast<std::size_t>(hoverRow_ + Bar().firstLine)].skillId);
      tooltip_.SetOffsetX(frame_.x);
      tooltip_.SetOffsetY(frame_.y + kRowHeight * hoverRow_);
      Redraw();
    } else if (tooltip_.Hide()) {
      Redraw();
    }
  }
  const platform::Point moved = Corner();
  bool buttons = WindowFrame::SetHover(frame_.closeHover, Within(CloseButton(), moved, x, y));
  if (mode_ != kMenu)
    buttons = WindowFrame::SetHover(backHover_, Within(kBackButton, moved, x, y)) || buttons;
  if (buttons) Redraw();
}

void LearnController::MouseUp() {
  // Both bars are released, since a thumb drag may have begun on either.
  frame_.Release();
  offerBar_.Release();
  lineBar_.Release();
}

void LearnController::ScrollUp() {
  if (Bar().ScrollUp(Count())) Redraw();
}

void LearnController::ScrollDown() {
  if (Bar().ScrollDown(Count())) Redraw();
}

void LearnController::Tick() {
  if (Bar().Tick(Count())) Redraw();
}

void LearnController::ConfirmLearn() {
  // Sends the id chosen by the last offer press, together with the master's npc id.
  if (s_.requests) s_.requests->SendStatSkill9(npcId_, chosenSkill_);
}

void LearnController::ConfirmReset() {
  if (s_.requests) s_.requests->SendStatSkill25(npcId_);
}

bool LearnController::ConfirmForget(const std::string& typed) {
  const world::SkillValue* skill = s_.skills ? s_.skills->FindByName(typed) : nullptr;
  // Only a known skill is sent, and it returns true so the box can close.
  if (skill && Knows(skill->id)) {
    if (s_.requests) s_.requests->SendStatSkill4(npcId_, skill->id);
    return true;
  }
  // The notice shows over the box, which stays for another name.
  Message(1, 0, Paired(kUnknownSkillPair, false), Paired(kUnknownSkillPair, true));
  return false;
}

}  // namespace windows
