/*
 * Fills the information window's labelled list with one page at a time: an item page from the item
 * table and the tooltip describer, an NPC page from the NPC table, a character's details or
 * belongings decoded from server records, or plain text after OpenWithTitle. Each call that starts
 * a page goes through Open, which excludes other windows, takes the shared graphics and empties
 * the list; the caller then sets pageKind_ and the title. Item and NPC pages begin with
 * kPictureLines empty lines that leave room for the picture. ShowPlayer and ShowItemList only
 * append lines, so they follow a call that opens a page. RowHighlighted reads pageKind_ and the
 * first shown line to keep the picture's rows unlit.
 */
#include "windows/memo_controller.h"

#include <algorithm>
#include <utility>

#include "protocol/number_code.h"
#include "windows/shared_graphics.h"
#include "world/item_values.h"
#include "world/name_search.h"
#include "world/npc_values.h"

namespace windows {

namespace {

// The description lines' labels: the first two name and type the item.
constexpr const char* kNameLabel = "Name:";
constexpr const char* kTypeLabel = "Type:";
constexpr const char* kEffectLabel = "Effect";
constexpr const char* kBlank = " ";

// A number field of the text, as many of its bytes as there are; a field
// wholly past the end reads 0.
std::int32_t Field(std::string_view text, std::size_t position, std::size_t width) {
  // A field that starts past the end reads 0. One that runs past the end is cut short by substr
  // and decoded from the bytes that are there.
  if (position >= text.size()) return 0;
  return protocol::NumberCode::DecodeNumber(text.substr(position, width));
}

// A 4-byte field is shown unsigned: its values pass what 31 bits hold.
std::string UnsignedText(std::string_view text, std::size_t position, std::size_t width) {
  // The decoded int32 is reinterpreted as uint32, so a negative result prints as a large positive
  // number.
  return std::to_string(static_cast<std::uint32_t>(Field(text, position, width)));
}

// The NPC table keeps the fighting values in fields it reads without
// naming them: the level, the hit points, six 16-bit values and the
// experience.
struct NpcFigures {
  std::int32_t level;
  std::int32_t hitPoints;
  std::int32_t techPoints;
  std::int32_t damageLow;
  std::int32_t damageHigh;
  std::int32_t hitRate;
  std::int32_t evade;
  std::int32_t armour;
  std::int32_t experience;
};

NpcFigures FiguresOf(const world::NpcValue& npc) {
  const auto& v = npc.values8To13;
  // The order matches NpcFigures: value2 is the level, value7 the hit points, values8To13 fill the
  // six fields in order, and value20 is the experience.
  return {npc.value2, npc.value7, v[0], v[1], v[2], v[3], v[4], v[5], npc.value20};
}

}  // namespace

MemoController::MemoController(MemoServices services)
    : LabelledWindow(kHome, services.measurer, services.raiseViewportRedraw),
      s_(std::move(services)),
      describer_(s_.tooltipSources, 76, 50, 2) {
  describer_.SetRightLimit(630, 63);
}

void MemoController::Open() {
  // Every page starts here: other windows are excluded first, then the shared shop graphics are
  // taken and the list is emptied.
  if (s_.excludeOthers) s_.excludeOthers();
  if (s_.graphics) s_.graphics->Take();
  list_.Clear();
  list_.frame.open = 1;
  list_.Redraw();
}

void MemoController::OpenWithTitle(const std::string& title) {
  Open();
  // Open leaves pageKind_ and the title alone, so each caller sets them after it.
  pageKind_ = kTextPage;
  title_ = title;
}

void MemoController::Close() {
  list_.frame.open = 0;
  // The window passes itself to Release, so the shared graphics know which holder lets go.
  if (s_.graphics) s_.graphics->Release(*this);
  list_.Redraw();
}

void MemoController::AddEmptyLines(std::int32_t count) {
  // Each empty line has an empty label, and the drawing skips such lines.
  for (std::int32_t i = 0; i < count; ++i) list_.AddUnwrapped({}, {});
  list_.Redraw();
}

void MemoController::ShowItem(std::int32_t itemId) {
  // Ids are 1-based: 0, negative ids and ids past Count() return before any picture is made.
  if (!s_.items || itemId < 1 || itemId > s_.items->Count()) return;
  // The picture is made before the name check, so an item whose name is too short still changes
  // the picture without opening the page.
  if (s_.itemPicture) s_.itemPicture(s_.items->GetGraphic(itemId) - 1);
  const std::string& name = s_.items->GetName(itemId);
  if (name.size() < kShortestName) return;
  Open();
  // ShowItemOnce composes the description lines that the loop below copies into the list.
  describer_.ShowItemOnce(itemId);
  pageKind_ = kItemPage;
  title_ = "Item : " + name;
  AddEmptyLines(kPictureLines);
  for (std::int32_t i = 0; i < describer_.LineCount(); ++i) {
    const char* label = i == 0 ? kNameLabel : i == 1 ? kTypeLabel : kEffectLabel;
    AddLine(label, describer_.Lines()[static_cast<std::size_t>(i)]);
  }
}

void MemoController::ShowNpc(std::int32_t npcId) {
  // npcId is 1-based, while GetAt takes a 0-based index. A missing table or an id below 1 gives
  // null.
  const world::NpcValue* npc = s_.npcs && npcId >= 1 ? s_.npcs->GetAt(npcId - 1) : nullptr;
  if (npc == nullptr) return;
  if (s_.npcPicture) s_.npcPicture(npc->graphic);
  if (npc->name.size() < kShortestName) return;
  Open();
  pageKind_ = kNpcPage;
  title_ = "Npc : " + npc->name + " - lvl " + std::to_string(FiguresOf(*npc).level);
  AddEmptyLines(kPictureLines);
  AddNpcLines(*npc);
}

void MemoController::AddNpcLines(const world::NpcValue& npc) {
  const NpcFigures f = FiguresOf(npc);
  const auto n = [](std::int32_t value) { return std::to_string(value); };
  AddLine("Name:", npc.name);
  AddLine("Behaviour:", BehaviourText(npc.type));
  AddLine("Experience", n(f.experience) + " exp");
  // An empty label and value make a blank separator row.
  AddLine("", "");
  AddLine("Hitpoints", n(f.hitPoints) + " hp");
  AddLine("Techpoints", n(f.techPoints) + " tp");
  AddLine("", "");
  AddLine("Damage", n(f.damageLow) + " - " + n(f.damageHigh) + " dmg");
  AddLine("Hitrate", n(f.hitRate) + " hit");
  AddLine("Evade", n(f.evade) + " ev");
  AddLine("Armor", n(f.armour) + " ac");
}

std::string MemoController::BehaviourText(std::int32_t type) {
  // Types that are not listed, such as 3 or 7, read "other".
  switch (type) {
    case 0:
      return "friendly";
    case 1:
      return "passive";
    case 2:
      return "aggresive";
    case 6:
      return "shopkeeper";
    case 15:
      return "quest npc";
    default:
      return "other";
  }
}

void MemoController::ShowPlayer(std::string_view record) {
  // 1-based positions of the record, as 0-based offsets.
  const auto c = [record](int k) { return std::to_string(Field(record, 5 + 2 * (k - 1), 2)); };
  const auto one = [record](std::size_t offset) { return std::to_string(Field(record, offset, 1)); };
  const auto blank = [this] { AddLine(kBlank, ""); };
  // Bytes 0 to 3 hold a 4-byte number shown unsigned, followed by byte 4 in brackets.
  AddLine(Text(340), UnsignedText(record, 0, 4) + " [" + one(4) + "]");
  AddLine(Text(354), c(1));
  AddLine(Text(355), c(2) + "," + c(3));
  blank();
  AddLine(Text(356), c(4) + "/" + c(5));
  AddLine(Text(357), c(6) + "/" + c(7));
  AddLine("specpoints", "0/0");
  AddLine(Text(417), one(53) + "/" + one(54));
  blank();
  // Value 15 is shown before value 14.
  AddLine(Text(413), c(15) + "-" + c(14));
  AddLine(Text(414), c(16));
  AddLine(Text(415), c(18));
  AddLine(Text(416), c(17));
  blank();
  // Values 8 to 13 take texts 341 to 346; below, values 19 to 24 take texts 418 to 423.
  for (int i = 0; i < 6; ++i) AddLine(Text(341 + i), c(8 + i));
  blank();
  for (int i = 0; i < 6; ++i) AddLine(Text(418 + i), c(19 + i));
  AddLine("devine ele.", "-");
}

void MemoController::ShowItemList(std::string_view list, std::size_t stride,
                                  std::size_t amountWidth) {
  // A stride no larger than the amount leaves no room for the id, so nothing is added.
  if (stride <= amountWidth) return;
  struct Entry {
    std::string name;
    std::string amount;
    std::string key;
  };
  std::vector<Entry> entries;
  // Only whole records are read; a trailing partial record is ignored.
  for (std::size_t at = 0; at + stride <= list.size(); at += stride) {
    const std::string_view record = list.substr(at, stride);
    // For stride 6 and amountWidth 4, the id is read from bytes 0 and 1 and the amount from bytes
    // 2 to 5. The id's width is stride - amountWidth, but the amount always starts at byte 2.
    const std::int32_t item = Field(record, 0, stride - amountWidth);
    Entry entry{s_.items ? s_.items->GetName(item) : std::string(),
                UnsignedText(record, 2, amountWidth), {}};
    // Whole texts are compared, so equal names order by their amounts.
    entry.key = world::NameSearch::Lower(entry.name + "#" + entry.amount);
    entries.push_back(std::move(entry));
  }
  // stable_sort keeps records with equal keys in the order they arrived.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.key < b.key; });
  for (const Entry& entry : entries) AddLine(entry.name, entry.amount);
}

void MemoController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  list_.MouseDown(x, y);
}

bool MemoController::RowHighlighted(std::int32_t row) const {
  if (row < 0) return false;
  // On an item page whose first line is 2, row 4 gives 6 and stays unlit, while row 5 gives 7 and
  // is lit. Text pages light every row from 0 up.
  return pageKind_ == kTextPage || GetFirstLine() + row > kPictureLines - 1;
}

}  // namespace windows
