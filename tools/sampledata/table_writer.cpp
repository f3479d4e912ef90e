#include "sampledata/table_writer.h"

#include <string>
#include <utility>

#include "sampledata/data_table_writer.h"
#include "world/data_table_pieces.h"

namespace sampledata {

namespace {

using world::ItemType;
using world::NpcType;

// Revisions of the sample tables; a server that wants the client to keep
// them announces the same values.
constexpr DataTableWriter::Revisions kRevisions{1, 1};

struct ItemSketch {
  const char* name;
  ItemType type;
  int graphic;
  int specValue = 0;
  // The footprint code: 0 to 3 one column and 1 to 4 rows, 4 to 7 two.
  int size = 0;
};

constexpr ItemSketch kItems[] = {
    {"Gold", ItemType::General0, 1},
    {"Wooden token", ItemType::General, 2},
    {"Copper coin", ItemType::Currency, 3},
    {"Red tonic", ItemType::Potion, 4},
    {"Homing stone", ItemType::Teleport, 5, 0, 1},
    {"Frog charm", ItemType::Transformation, 6},
    {"Tutor's ledger", ItemType::ExpReward, 7, 15000},
    {"Primer of sparks", ItemType::SkillBook, 8, 2, 5},
    {"Harbour chart", ItemType::VisualDocument, 9, 1, 2},
    {"Rusty key", ItemType::Key, 10, 1},
    {"Short blade", ItemType::Weapon, 11, 0, 3},
    {"Plank shield", ItemType::Shield, 12, 0, 5},
    {"Linen tunic", ItemType::Clothing, 13, 0, 6},
    {"Felt cap", ItemType::Hat, 14, 0, 4},
    {"Reed sandals", ItemType::Boots, 15, 0, 4},
    {"Work gloves", ItemType::Gloves, 16},
    {"Brass pin", ItemType::Accessory, 17},
    {"Rope belt", ItemType::Belt, 18},
    {"Shell necklace", ItemType::Necklace, 19},
    {"Tin ring", ItemType::Ring, 20},
    {"Bead bracelet", ItemType::Bracelet, 21},
    {"Leather bracer", ItemType::Bracer, 22},
    {"Mint tea", ItemType::Beverage, 23},
    {"Glow dust", ItemType::Effect, 24},
    {"Blue dye", ItemType::Hairdye, 25},
    {"Herbal salve", ItemType::Medicine, 26},
    {"Courage draught", ItemType::Buff, 27},
    {"Sleep powder", ItemType::Debuff, 28},
    {"Deed of titles", ItemType::TitleCertificate, 29, 0, 5},
    {"Wooden comb", ItemType::Hairtool, 30},
};

world::ItemValue MakeItem(const ItemSketch& sketch) {
  world::ItemValue item;
  item.name = sketch.name;
  item.type = static_cast<std::uint8_t>(sketch.type);
  item.graphic = static_cast<std::uint16_t>(sketch.graphic);
  item.specValue = sketch.specValue;
  item.weight = 1;
  item.size = static_cast<std::uint8_t>(sketch.size);
  return item;
}

world::NpcValue MakeNpc(const char* name, NpcType type, int graphic, int boss = 0) {
  world::NpcValue npc;
  npc.name = name;
  npc.type = static_cast<std::uint16_t>(type);
  npc.graphic = static_cast<std::uint16_t>(graphic);
  npc.boss = static_cast<std::uint16_t>(boss);
  return npc;
}

world::ClassValue MakeClass(const char* name, int parent) {
  world::ClassValue value;
  value.name = name;
  value.parent = static_cast<std::uint8_t>(parent);
  return value;
}

template <class Record>
void WriteTable(const SampleFolder& folder, const std::vector<Record>& records) {
  const world::DataTablePieces naming(folder.Root() / "pub", Record::kFormat, false);
  const std::vector<std::string> pieces = DataTableWriter::Pieces(records, kRevisions);
  for (std::size_t i = 0; i < pieces.size(); ++i)
    folder.Write("pub/" + naming.PieceFileName(static_cast<int>(i + 1)), pieces[i]);
}

}  // namespace

std::vector<world::ItemValue> SampleItems() {
  std::vector<world::ItemValue> items;
  for (const ItemSketch& sketch : kItems) items.push_back(MakeItem(sketch));
  // A few that the tooltip and the equipment checks tell apart.
  world::ItemValue& blade = items[static_cast<std::size_t>(ItemType::Weapon)];
  blade.minDamage = 2;
  blade.maxDamage = 5;
  blade.levelRequirement = 1;
  blade.classRequirement = 2;
  items[static_cast<std::size_t>(ItemType::Clothing)].gender = 1;
  items[static_cast<std::size_t>(ItemType::Shield)].armour = 3;
  world::ItemValue sling = MakeItem({"Sling", ItemType::Weapon, 31});
  sling.subtype = 1;
  items.push_back(sling);
  world::ItemValue pouch = MakeItem({"Pebble pouch", ItemType::Shield, 32});
  pouch.subtype = 2;
  items.push_back(pouch);
  world::ItemValue dress = MakeItem({"Linen dress", ItemType::Clothing, 33, 0, 7});
  dress.gender = 0;
  items.push_back(dress);
  // Tonics that heal HP only (the red one), TP only and both.
  items[static_cast<std::size_t>(ItemType::Potion)].hp = 40;
  world::ItemValue blue = MakeItem({"Blue tonic", ItemType::Potion, 34});
  blue.tp = 20;
  items.push_back(blue);
  world::ItemValue gold = MakeItem({"Gold tonic", ItemType::Potion, 35});
  gold.hp = 30;
  gold.tp = 15;
  items.push_back(gold);
  // A ring that cannot be taken off once worn, and a relic that cannot be
  // dropped.
  world::ItemValue gloomy = MakeItem({"Gloomy ring", ItemType::Ring, 36});
  gloomy.special = 5;
  items.push_back(gloomy);
  world::ItemValue relic = MakeItem({"Bound relic", ItemType::General, 37});
  relic.special = 4;
  items.push_back(relic);
  // A second document, wider than the viewer, so that it pans.
  items.push_back(MakeItem({"Coastal map", ItemType::VisualDocument, 38, 2, 2}));
  // A harp: a weapon whose worn picture is weapon graphic 49, an instrument
  // (the server gives that number when it is equipped).
  items.push_back(MakeItem({"Harp", ItemType::Weapon, 39, 0, 2}));
  // A skill book of a spell the sample character does not know yet.
  items.push_back(MakeItem({"Tide primer", ItemType::SkillBook, 40, kTideSense}));
  // The clothes of the two sample characters, named after what their
  // figures show: a gold circlet, grey mail with a red cross, a bow, a round
  // shield on the back and grey boots; an iron helm, leather armour with the
  // cross, a red buckler in front (with the short blade) and leather boots.
  // Each armour fits its wearer's gender.
  items.push_back(MakeItem({"Gold circlet", ItemType::Hat, 41, 0, 4}));
  world::ItemValue mail = MakeItem({"Grey mail", ItemType::Clothing, 42, 0, 6});
  mail.gender = 1;
  items.push_back(mail);
  const ItemSketch worn[] = {
      {"Bow", ItemType::Weapon, 43, 0, 3},
      {"Round shield", ItemType::Shield, 44, 0, 5},
      {"Grey boots", ItemType::Boots, 45, 0, 4},
      {"Iron helm", ItemType::Hat, 46, 0, 4},
      {"Leather armour", ItemType::Clothing, 47, 0, 6},
      {"Red buckler", ItemType::Shield, 48, 0, 5},
      {"Leather boots", ItemType::Boots, 49, 0, 4},
  };
  for (const ItemSketch& sketch : worn) items.push_back(MakeItem(sketch));
  // Requirements of level and strength.
  items[static_cast<std::size_t>(ItemType::Hat)].levelRequirement = 2;
  items[static_cast<std::size_t>(ItemType::Gloves)].statRequirements[0] = 3;
  return items;
}

std::vector<world::NpcValue> SampleNpcs() {
  std::vector<world::NpcValue> npcs = {
      MakeNpc("Marsh toad", NpcType::SpellTarget1, 1),
      MakeNpc("Dock crab", NpcType::SpellTarget2, 2),
      MakeNpc("Straw dummy", NpcType::Attackable4, 3),
      MakeNpc("Tide king", NpcType::SpellTarget1, 4, 1),
      MakeNpc("Grocer Ansel", NpcType::Shop, 5),
      MakeNpc("Innkeeper Bree", NpcType::Inn, 6),
      MakeNpc("Clerk Doran", NpcType::Bank, 7),
      MakeNpc("Barber Ilse", NpcType::Barber, 8),
      MakeNpc("Warden Hale", NpcType::Guild, 9),
      MakeNpc("Sister Wren", NpcType::Priest, 10),
      MakeNpc("Notary Quill", NpcType::LawOffice, 11),
      MakeNpc("Tutor Mabe", NpcType::SkillMaster, 12),
      MakeNpc("Old fisher", NpcType::Quest, 13),
      // What the boss bars, the radar's classes and the weakness pop-up tell
      // apart: a boss of grade 2 (weakness 9), a flagged monster, a monster
      // of type 3 and one that the minimaps never show (graphic 85).
      MakeNpc("Reef tyrant", NpcType::SpellTarget1, 4, 2),
      MakeNpc("Branded eel", NpcType::SpellTarget2, 1),
      MakeNpc("Bog wisp", static_cast<NpcType>(3), 2),
      MakeNpc("Hidden hermit", NpcType::Attackable4, 85),
  };
  npcs[13].weakness = 9;
  npcs[14].radarValue = 1;
  return npcs;
}

std::vector<world::SkillValue> SampleSkills() {
  struct SkillSketch {
    const char* name;
    const char* shout;
    int kind;        // 0 heal, 1 attack, 2 bard, 3 discover
    int targetType;  // 0 a clicked target, 1 the caster, 3 the party
    int area;
    int tpCost;
    int castTime;
    int element;
    int icon;
  };
  const SkillSketch sketches[] = {
      {"Mend", "Knit together!", 0, 1, 0, 4, 1, 0, 1},
      {"Spark", "Crackle!", 1, 0, 0, 6, 3, 6, 2},
      {"Sea shanty", "", 2, 1, 0, 0, 1, 0, 3},
      {"Keen eye", "", 3, 1, 0, 2, 1, 0, 4},
      {"Group mend", "Hold fast!", 0, 3, 0, 8, 1, 1, 5},
      {"Squall", "Winds, rise!", 1, 0, 2, 12, 3, 4, 6},
      {"Fog", "Veil!", 1, 0, 0, 3, 1, 5, 9},
      // A discovery aimed at a clicked target (kTideSense), its kind below.
      {"Tide sense", "", 3, 0, 0, 2, 1, 5, 7},
  };
  std::vector<world::SkillValue> skills;
  int effect = 1;
  for (const SkillSketch& sketch : sketches) {
    world::SkillValue skill;
    skill.name = sketch.name;
    skill.shout = sketch.shout;
    skill.kind = sketch.kind;
    skill.type = static_cast<std::uint8_t>(sketch.kind);
    skill.targetType = static_cast<std::uint8_t>(sketch.targetType);
    skill.area = static_cast<std::uint8_t>(sketch.area);
    skill.icon = static_cast<std::uint16_t>(sketch.icon);
    skill.effect = static_cast<std::uint16_t>(effect++);
    skill.castTime = static_cast<std::uint8_t>(sketch.castTime);
    skill.tpCost = static_cast<std::uint16_t>(sketch.tpCost);
    skill.element = static_cast<std::uint8_t>(sketch.element);
    skill.elementDamage = sketch.element != 0 ? 2 : 0;
    skill.spCost = 2;
    skill.minDamage = sketch.kind == 1 ? 3 : 0;
    skill.maxDamage = sketch.kind == 1 ? 6 : 0;
    skill.healAmount = sketch.kind == 0 ? 10 : 0;
    skill.targetRestriction = 2;
    skills.push_back(std::move(skill));
  }
  // The book arms no spell of kind 3 (one used from the book does nothing
  // more): Tide sense is a discovery by its type, aimed like an attack.
  skills[kTideSense - 1].kind = 1;
  return skills;
}

std::vector<world::ClassValue> SampleClasses() {
  return {MakeClass("Deckhand", 0), MakeClass("Sailor", 0), MakeClass("Bosun", 2),
          MakeClass("Captain", 3), MakeClass("Cook", 1)};
}

void WriteTables(const SampleFolder& folder) {
  WriteTable(folder, SampleItems());
  WriteTable(folder, SampleNpcs());
  WriteTable(folder, SampleSkills());
  WriteTable(folder, SampleClasses());
}

}  // namespace sampledata
