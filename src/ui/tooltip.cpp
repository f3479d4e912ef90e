/*
 * Builds up to nine coloured text lines that describe an item or a spell from the tables in
 * TooltipSources, then measures them and places the box. ShowItem and ShowSpell skip the rebuild
 * when the same kind and id are already shown. Otherwise they Clear, Add the name line and, when
 * the extended setting is on, the detail lines, and always call Measure last so the width matches
 * the lines. Box, RowText and RowColour read that state for drawing, and ScrollUp and ScrollDown
 * move firstScrolled_. Hide only drops the line count, so the texts stay until the next Clear.
 */
#include "ui/tooltip.h"

#include <algorithm>
#include <string_view>

#include "core/config.h"
#include "ui/chat_text_measurer.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/skill_values.h"

namespace ui {
namespace {

// Indexed by the element number. Element 0 and any value outside the table give no word.
constexpr std::array<std::string_view, 7> kElementWords = {"",       " light", " dark", " earth",
                                                           " air",   " water", " fire"};
// Areas 0 and 1 give no size suffix, while 2 to 5 do. Since IsArea accepts 1, an area of 1 is
// called "aoe" with no size.
constexpr std::array<std::string_view, 6> kAreaSizes = {"", "", " (3x3)", " (5x5)", " (7x7)",
                                                        " (9x9)"};
// The letters line up index by index with the six stat, requirement and resistance values passed
// to NumberedWords.
constexpr std::array<std::string_view, 6> kStatLetters = {"s", "i", "w", "a", "c", "ch"};
constexpr std::array<std::string_view, 6> kResistanceLetters = {"l", "d", "e", "a", "w", "f"};
// The slot word of the wearables, types 10 to 21.
constexpr std::array<std::string_view, 12> kSlotWords = {
    " weapon", " shield",   " clothing", " hat",  " boots",    " gloves",
    " accessory", " belt", " necklace", " ring", " bracelet", " bracer"};

// A wearable type maps to kSlotWords[type - 10], so type 13 appends " hat".
constexpr int kWearableFirst = 10;
constexpr int kWearableLast = 21;
// An item with special 5 is drawn in colour 8 only while markCursed_ is set.
constexpr int kCursedSpecial = 5;
constexpr int kCursedColour = 8;
constexpr int kKindColour = 5;
constexpr int kPlainColour = 6;
constexpr int kHealColour = 7;
constexpr int kBardColour = 9;
// This caps the stat and resistance lines at four non-zero entries each, and stat requirements at
// three.
constexpr int kShownStats = 4;
constexpr int kShownRequirements = 3;
// Room for the scroll arrows of a tooltip of more than six lines.
constexpr int kArrowRoom = 8;
// The element icon is placed kIconGap past the first line's width, and kIconRoom more is reserved
// for it.
constexpr int kIconGap = 4;
constexpr int kIconRoom = 6;

std::string_view ElementWord(int element) {
  return element >= 0 && element < static_cast<int>(kElementWords.size())
             ? kElementWords[static_cast<std::size_t>(element)]
             : std::string_view{};
}

std::string_view AreaSize(int area) {
  return area >= 0 && area < static_cast<int>(kAreaSizes.size())
             ? kAreaSizes[static_cast<std::size_t>(area)]
             : std::string_view{};
}

bool IsArea(int area) { return area >= 1 && area <= 5; }

// " 5hit 3eva" for the non-zero values, or empty.
template <std::size_t N>
std::string NumberedWords(const std::array<int, N>& values,
                          const std::array<std::string_view, N>& words, int most) {
  std::string text;
  int shown = 0;
  // Zeros are skipped and do not count toward most. For values {0, 5, 3, 2} with words hit, eva,
  // ar, rd and most 2, the result is " 5eva 3ar" and rd is dropped.
  for (std::size_t i = 0; i < N && shown < most; ++i) {
    if (values[i] == 0) continue;
    text += " " + std::to_string(values[i]) + std::string(words[i]);
    ++shown;
  }
  return text;
}

// The combat line: hit, evade, armour and rd, behind the first prefix when
// there is a hit, the second when there is evade or armour, else the third.
std::string CombatLine(int hit, int evade, int armour, int rd, std::string_view hitPrefix,
                       std::string_view defencePrefix) {
  const std::string words = NumberedWords<4>({hit, evade, armour, rd},
                                             {"hit", "eva", "ar", "rd"}, 4);
  if (words.empty()) return {};
  // Only a rolled-down value picks the fixed prefix. For hit, evade and armour 0 with rd 4, the
  // line is "r.dam+ 4rd".
  const std::string_view prefix =
      hit != 0 ? hitPrefix : (evade != 0 || armour != 0 ? defencePrefix : "r.dam+");
  return std::string(prefix) + words;
}

// Copies the first six entries of any indexable source into a fixed array, so the source must hold
// at least six. This lets NumberedWords<6> pair the values with the six-entry letter tables.
template <class Values>
std::array<int, 6> Six(const Values& values) {
  std::array<int, 6> six{};
  for (std::size_t i = 0; i < six.size(); ++i) six[i] = values[i];
  return six;
}

std::string ItemKindWord(int type, const world::ItemValue& item, bool cursed) {
  switch (type) {
    case 0:
    case 1:
      return "general item";
    case 2:
      return "currency";
    case 3:
      return "potion";
    case 4:
      return "teleport";
    case 5:
      return "transformation";
    case 6:
      return "exp reward";
    case 7:
      return "skill book";
    case 8:
      return "visual document";
    case 9:
      return "key";
    case 12:
      return item.gender == 1 ? "male" : "female";
    case 22:
      return "beverage";
    case 23:
      return "effect";
    case 24:
      return "hairdye";
    case 25:
      return "medicine";
    case 26:
      return "buff*";
    case 27:
      return "debuff*";
    case 28:
      return "title certificate";
    case 29:
      return "hairtool";
    default:
      break;
  }
  // Every type below 30 that no case names, negatives included, is reported as wearable, or as
  // cursed when marked.
  if (type > 29) return "unknown";
  return cursed ? "cursed" : "wearable";
}

}  // namespace

Tooltip::Tooltip(const TooltipSources* sources, std::int32_t anchorX, std::int32_t anchorY,
                 std::int32_t pinnedRows)
    : sources_(sources), pinnedRows_(pinnedRows), anchorX_(anchorX), anchorY_(anchorY) {
  // Clear fills every colour slot with kPlainColour, which the zero-initialised array alone would
  // not do.
  Clear();
}

bool Tooltip::Extended() const {
  // A missing source or setting counts as on.
  return !sources_ || !sources_->config || sources_->config->GetExtendedTooltip();
}

bool Tooltip::ElementalIcons() const {
  return !sources_ || !sources_->config || sources_->config->GetElementalIcons();
}

void Tooltip::Clear() {
  for (std::string& line : lines_) line.clear();
  colours_.fill(kPlainColour);
  firstScrolled_ = 0;
  lineCount_ = 0;
}

void Tooltip::Add(std::string text, std::uint8_t colour) {
  // After the ninth line, further lines are dropped without notice.
  if (lineCount_ >= kLines) return;
  lines_[static_cast<std::size_t>(lineCount_)] = std::move(text);
  colours_[static_cast<std::size_t>(lineCount_)] = colour;
  ++lineCount_;
}

void Tooltip::ShowItem(std::int32_t itemId, std::int32_t amount) {
  // An id of 0 or below clears the lines. shownId_ is kept, but the zero line count makes the next
  // show rebuild anyway.
  if (itemId <= 0) {
    Clear();
    return;
  }
  // Item ids count from 1, and the table is read at itemId - 1. An unknown id leaves whatever is
  // already shown.
  if (!sources_ || !sources_->items || itemId > sources_->items->Count()) return;
  // The kind is compared too: a spell of the same id is another tooltip.
  if (lineCount_ > 0 && shownKind_ == kItem && itemId == shownId_ && amount == shownAmount_)
    return;
  shownId_ = itemId;
  shownAmount_ = amount;
  shownKind_ = kItem;
  Clear();
  const world::ItemValue& item = sources_->items->GetAt(itemId - 1);
  itemType_ = item.type;
  itemValue_ = item.specValue;
  const std::string name = item.name.empty() ? "NoName-" + std::to_string(item.id) : item.name;
  const int type = item.type;
  const bool cursed = markCursed_ != 0 && item.special == kCursedSpecial;

  std::string first;
  // Currency leads with the amount, as in "250 <name>". Other items add " x3" for an amount of 3
  // and nothing for an amount of 1 or less.
  if (type == 2)
    first = std::to_string(amount) + " " + name;
  else
    first = amount <= 1 ? name : name + " x" + std::to_string(amount);
  // A special from 0 to 5 is used directly as the palette index, and anything higher falls back to
  // colour 0.
  std::uint8_t colour = item.special > 5 ? 0 : item.special;
  if (cursed) colour = kCursedColour;
  Add(first, colour);
  elementIcon_ = ElementalIcons() ? item.element : 0;
  // A short tooltip keeps just the name line, and only that line is measured.
  if (!Extended()) {
    Measure();
    return;
  }
  BuildItemLines(itemId);
  Measure();
}

// Reads the same table entry again. ShowItem has already checked the sources and the id range
// before calling it.
void Tooltip::BuildItemLines(std::int32_t itemId) {
  const world::ItemValue& item = sources_->items->GetAt(itemId - 1);
  const int type = item.type;
  const bool cursed = markCursed_ != 0 && item.special == kCursedSpecial;

  std::string kind = ItemKindWord(type, item, cursed);
  // A potion with hp 50 and tp 20 reads "potion + 50hp + 20tp".
  if (type == 3) {
    if (item.hp != 0) kind += " + " + std::to_string(item.hp) + "hp";
    if (item.tp != 0) kind += " + " + std::to_string(item.tp) + "tp";
  } else if (type == 6 && item.specValue > 0) {
    kind += " + " + std::to_string(item.specValue);
  } else if (type >= kWearableFirst && type <= kWearableLast) {
    kind += kSlotWords[static_cast<std::size_t>(type - kWearableFirst)];
  }
  Add(kind, kKindColour);

  if (type >= kWearableFirst && type <= kWearableLast) {
    // With minimum 2, maximum 8 and area 3, this gives "aoe: 2-8 (5x5)".
    if (item.minDamage != 0 || item.maxDamage != 0)
      Add(std::string(IsArea(item.area) ? "aoe: " : "damage: ") + std::to_string(item.minDamage) +
              "-" + std::to_string(item.maxDamage) + std::string(AreaSize(item.area)),
          kPlainColour);
    if (item.element != 0)
      Add("damage: " + std::to_string(item.elementDamage) + std::string(ElementWord(item.element)),
          kPlainColour);
    if (item.hp != 0 || item.tp != 0) {
      std::string bonus = "add+";
      if (item.hp != 0) bonus += " " + std::to_string(item.hp) + "hp";
      if (item.tp != 0) bonus += " " + std::to_string(item.tp) + "tp";
      Add(bonus, kPlainColour);
    }
    std::string combat = CombatLine(item.hit, item.evade, item.armour, item.rd, "plus+", "def+");
    if (!combat.empty()) Add(combat, kPlainColour);
    const std::string stats = NumberedWords<6>(Six(item.statBonuses), kStatLetters, kShownStats);
    if (!stats.empty()) Add("stat+" + stats, kPlainColour);
    const std::string resistances =
        NumberedWords<6>(Six(item.resistances), kResistanceLetters, kShownStats);
    if (!resistances.empty()) Add("res+" + resistances, kPlainColour);
    std::string requirement;
    if (item.classRequirement != 0) {
      // A class requirement hides the stat requirements.
      const std::string className =
          sources_->classes && sources_->classes->Count() > 0
              ? sources_->classes->GetAt(item.classRequirement - 1).name
              : std::string();
      requirement = " " + className;
      if (item.levelRequirement != 0)
        requirement += " (" + std::to_string(item.levelRequirement) + "LVL)";
    } else {
      // With no class requirement, level 10 and a first stat requirement of 5, the line is "req:
      // 10LVL 5s".
      if (item.levelRequirement != 0)
        requirement = " " + std::to_string(item.levelRequirement) + "LVL";
      requirement += NumberedWords<6>(Six(item.statRequirements), kStatLetters, kShownRequirements);
    }
    if (!requirement.empty()) Add("req:" + requirement, kPlainColour);
  }
  if (type == 5) {
    // Room for the before-and-after preview.
    Add("", kPlainColour);
    Add("", kPlainColour);
  } else if (type == 7 && sources_->skills && sources_->skills->Count() > 0) {
    // specValue is read as a 1-based skill id.
    const std::string& spell = sources_->skills->GetAt(item.specValue - 1).name;
    if (!spell.empty()) Add("'" + spell + "'", kPlainColour);
  }
}

void Tooltip::ShowSpell(std::int32_t spellId) {
  // Only a negative id clears the lines. The repeat check below comes before the source check, so
  // a shown spell stays even with no skill table.
  if (spellId < 0) {
    Clear();
    return;
  }
  // Unlike items, spells do not compare an amount.
  if (lineCount_ > 0 && shownKind_ == kSpell && spellId == shownId_) return;
  if (!sources_ || !sources_->skills || sources_->skills->Count() == 0) return;
  shownId_ = spellId;
  shownKind_ = kSpell;
  Clear();
  const world::SkillValue& spell = sources_->skills->GetAt(spellId - 1);
  Add(spell.name, 0);
  elementIcon_ = ElementalIcons() ? spell.element : 0;
  if (!Extended()) {
    Measure();
    return;
  }
  std::string kind;
  std::uint8_t colour = kPlainColour;
  switch (spell.kind) {
    case 0:
      // A heal spell takes the heal colour even when its target type is not 0, 1 or 3, which
      // leaves the kind text empty and the line reading "type : ".
      colour = kHealColour;
      if (spell.targetType == 1)
        kind = "self heal +" + std::to_string(spell.healAmount);
      else if (spell.targetType == 0)
        kind = "heal +" + std::to_string(spell.healAmount);
      else if (spell.targetType == 3)
        kind = "group heal +" + std::to_string(spell.healAmount);
      break;
    case 1:
      kind = "attack";
      break;
    case 2:
      kind = "bard";
      colour = kBardColour;
      break;
    case 3:
      kind = "discover";
      colour = kBardColour;
      break;
    default:
      break;
  }
  // An attack with area 2 reads "aoe attack (3x3)".
  if (IsArea(spell.area)) kind = "aoe " + kind + std::string(AreaSize(spell.area));
  Add("type : " + kind, colour);
  // Damage lines are added only for kind 1 spells.
  if (spell.kind == 1) {
    Add("damage: " + std::to_string(spell.minDamage) + "-" + std::to_string(spell.maxDamage),
        kPlainColour);
    if (spell.element != 0)
      Add("damage: " + std::to_string(spell.elementDamage) +
              std::string(ElementWord(spell.element)),
          kPlainColour);
  }
  const std::string combat =
      CombatLine(spell.hit, spell.evade, spell.armour, spell.rd, "amp+", "aid+");
  if (!combat.empty()) Add(combat, kPlainColour);
  std::string cost;
  if (spell.tpCost != 0) cost += " " + std::to_string(spell.tpCost) + "tp";
  if (spell.spCost != 0) cost += " " + std::to_string(spell.spCost) + "sp";
  if (!cost.empty()) Add("use:" + cost, kPlainColour);
  Measure();
}

void Tooltip::Refresh(std::int32_t itemId, std::int32_t amount) {
  // This acts only while this very item is shown. A positive amount differs from shownAmount_, so
  // ShowItem rebuilds the lines.
  if (!IsVisible() || shownKind_ != kItem || shownId_ != itemId) return;
  if (amount <= 0)
    Hide();
  else
    ShowItem(itemId, amount);
}

bool Tooltip::Hide() {
  // Texts, colours and scroll position are left as they are. IsVisible turns false because the
  // count is 0, and shownId_ 0 keeps Refresh from matching any item id.
  if (!IsVisible()) return false;
  lineCount_ = 0;
  shownId_ = 0;
  shownKind_ = kNothing;
  return true;
}

bool Tooltip::ScrollDown() {
  // True whenever more than six lines exist, even when nothing moves. With nine lines,
  // firstScrolled_ stops at 3. A redraw is raised only when the position changes.
  if (lineCount_ <= kShownRows) return false;
  if (firstScrolled_ < lineCount_ - kShownRows) {
    ++firstScrolled_;
    if (sources_ && sources_->raiseViewportRedraw) sources_->raiseViewportRedraw();
  }
  return true;
}

bool Tooltip::ScrollUp() {
  if (lineCount_ <= kShownRows) return false;
  if (firstScrolled_ > 0) {
    --firstScrolled_;
    if (sources_ && sources_->raiseViewportRedraw) sources_->raiseViewportRedraw();
  }
  return true;
}

void Tooltip::Measure() {
  contentWidth_ = 0;
  iconX_ = 0;
  ChatTextMeasurer* measurer = sources_ ? sources_->measurer : nullptr;
  if (measurer && measurer->BeginText()) {
    // A short tooltip measures only the name line. iconX_ uses the name line's width, so a 60-wide
    // name puts the icon at 64.
    const std::int32_t measured = Extended() ? lineCount_ : std::min<std::int32_t>(lineCount_, 1);
    for (std::int32_t i = 0; i < measured; ++i)
      contentWidth_ =
          std::max(contentWidth_, measurer->TextWidth(lines_[static_cast<std::size_t>(i)]));
    iconX_ = measurer->TextWidth(lines_[0]) + kIconGap;
    measurer->EndText();
  }
  // With an icon, the width is at least iconX_ + 6, so a 64 icon position gives at least 70. More
  // than six lines add 8 for the arrows.
  if (elementIcon_ != 0) contentWidth_ = std::max(contentWidth_, iconX_ + kIconRoom);
  if (lineCount_ > kShownRows) contentWidth_ += kArrowRoom;
}

std::int32_t Tooltip::ShownRows() const {
  return Extended() ? std::min<std::int32_t>(lineCount_, kShownRows) : 1;
}

platform::Rect Tooltip::Box() const {
  std::int32_t x = anchorX_;
  std::int32_t y = anchorY_;
  // The height is 8 plus 15 per row, so four rows give 68. The width is content plus 20.
  const std::int32_t h = 2 * kMarginY + kRowHeight * ShownRows();
  const std::int32_t w = 2 * kMarginX + contentWidth_;
  if (Extended()) {
    y -= extraShiftY_;
    // Without a bottom limit, mode 1 lifts the box by its height plus the gap, and mode 2 by half
    // of that. With a limit, the box is moved up only when it would pass it.
    if (bottomLimit_ <= 0) {
      if (verticalMode_ == 1) y -= h + bottomGap_;
      if (verticalMode_ == 2) y -= (h + bottomGap_) / 2;
    } else if (y + offsetY_ + h > bottomLimit_) {
      y = bottomLimit_ - bottomGap_ - h - offsetY_;
    }
  }
  // When the right edge would pass the limit, the box flips to the left of the anchor by its
  // width, the gap and the extra shift.
  if (rightLimit_ > 0 && rightLimit_ < anchorX_ + offsetX_ + w) x -= w + rightGap_ + extraShiftX_;
  return platform::Rect::FromSize(x + offsetX_, y + offsetY_, w, h);
}

const std::string& Tooltip::RowText(std::int32_t row) const {
  static const std::string kEmpty;
  const std::int32_t line = row < pinnedRows_ ? row : firstScrolled_ + row;
  if (line < 0 || line >= lineCount_) return kEmpty;
  return lines_[static_cast<std::size_t>(line)];
}

platform::Colour Tooltip::RowColour(std::int32_t row) const {
  const std::int32_t line = row < pinnedRows_ ? row : firstScrolled_ + row;
  return kPalette[ColourIndex(line)];
}

std::uint8_t Tooltip::ColourIndex(std::int32_t line) const {
  if (line < 0 || line >= kLines) return kPlainColour;
  // An out-of-range line gives the plain colour, and a stored index above 9 is clamped to the last
  // palette entry.
  return std::min<std::uint8_t>(colours_[static_cast<std::size_t>(line)], kPalette.size() - 1);
}

}  // namespace ui
