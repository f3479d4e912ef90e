#include "platform/layout_lookups.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/byte_view.h"

namespace platform {

namespace {

constexpr std::uint32_t Tag(const char (&name)[5]) {
  return std::uint32_t{static_cast<unsigned char>(name[0])} << 24 |
         std::uint32_t{static_cast<unsigned char>(name[1])} << 16 |
         std::uint32_t{static_cast<unsigned char>(name[2])} << 8 |
         std::uint32_t{static_cast<unsigned char>(name[3])};
}

// The features shaping applies by default to horizontal left-to-right text
// with the default shaper.
constexpr std::array kDefaultFeatures = {
    Tag("abvm"), Tag("blwm"), Tag("ccmp"), Tag("locl"), Tag("mark"), Tag("mkmk"),
    Tag("rlig"), Tag("calt"), Tag("clig"), Tag("curs"), Tag("dist"), Tag("kern"),
    Tag("liga"), Tag("rclt"), Tag("rvrn"), Tag("ltra"), Tag("ltrm"), Tag("rand")};

constexpr std::uint16_t kNoRequiredFeature = 0xFFFF;
// The fewest glyphs a rule or ligature spans to look beyond a pair.
constexpr std::uint32_t kBeyondPair = 3;
// Any number of offsets may lead to one subtable, so a small table could ask
// for reads without end. The Liberation and DejaVu faces read fewer numbers
// than their tables have bytes.
constexpr std::uint64_t kReadsPerByte = 16;
constexpr std::uint64_t kReadsAtLeast = 1 << 16;
constexpr std::uint32_t kAppleKernVersion = 0x00010000;
// Glyph classes, and the lookup flags that pass over glyphs of a class: the
// marks of another attachment class or outside a filtering set among them.
constexpr std::uint16_t kBaseClass = 1;
constexpr std::uint16_t kLigatureClass = 2;
constexpr std::uint16_t kMarkClass = 3;
constexpr std::uint16_t kIgnoreBaseGlyphs = 0x0002;
constexpr std::uint16_t kIgnoreLigatures = 0x0004;
constexpr std::uint16_t kSkipsMarks = 0x0008 | 0x0010 | 0xFF00;

// One table read big-endian at offsets from its start. A read past its end,
// or past its share of reads, gives 0 and fails the table.
class TableReader {
 public:
  explicit TableReader(std::string_view bytes)
      : view_(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())),
        readsLeft_(kReadsPerByte * bytes.size() + kReadsAtLeast) {}

  bool Ok() const { return view_.Ok() && !failed_; }
  void Fail() { failed_ = true; }

  std::uint16_t U16(std::uint64_t at) { return Spend() ? view_.U16BigEndian(at) : 0; }
  std::uint32_t U32(std::uint64_t at) { return Spend() ? view_.U32BigEndian(at) : 0; }

  // Takes one read from the share for a step over what was read before,
  // which the table's data may also ask for without end.
  bool Spend() {
    if (readsLeft_ == 0) {
      failed_ = true;
      return false;
    }
    --readsLeft_;
    return true;
  }

  // Fails unless all count items of size bytes from at are there, so that a
  // count larger than its data ends the reading before any loop over it.
  bool HasArray(std::uint64_t at, std::uint64_t count, std::uint64_t size) {
    if (!view_.Has(at, count * size)) failed_ = true;
    return Ok();
  }
  // Where the 16-bit offset stored at field leads from base; an offset of 0,
  // where a subtable must be, fails.
  std::uint64_t Subtable(std::uint64_t base, std::uint64_t field) {
    const std::uint16_t offset = U16(field);
    if (offset == 0) failed_ = true;
    return base + offset;
  }
  // The same where a subtable may be missing: 0 (the table's own header,
  // never a subtable) when it is.
  std::uint64_t OptionalSubtable(std::uint64_t base, std::uint64_t field) {
    const std::uint16_t offset = U16(field);
    return offset == 0 ? 0 : base + offset;
  }

 private:
  ByteView view_;
  std::uint64_t readsLeft_;
  bool failed_ = false;
};

// Calls visit(range start, glyph's index in the set, range) for each glyph
// of the set in the ranges (start, end, value) stored at items, which must
// come in order without overlapping.
template <class Visit>
void ForEachRange(TableReader& table, std::span<const std::uint32_t> glyphs, std::uint64_t items,
                  std::uint16_t count, Visit visit) {
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t range = items + 6 * i;
    const std::uint16_t start = table.U16(range);
    const std::uint16_t end = table.U16(range + 2);
    if (start > end || (i > 0 && start <= table.U16(range - 4))) return table.Fail();
    for (auto glyph = std::ranges::lower_bound(glyphs, start);
         glyph != glyphs.end() && *glyph <= end; ++glyph)
      visit(start, static_cast<std::size_t>(glyph - glyphs.begin()), range);
  }
}

// The class a class definition gives each glyph of the set (0 for the
// glyphs it does not list, and for all when it is missing).
std::vector<std::uint16_t> ClassesOf(TableReader& table, std::span<const std::uint32_t> glyphs,
                                     std::uint64_t definition) {
  std::vector<std::uint16_t> classes(glyphs.size());
  if (definition == 0) return classes;
  const std::uint16_t format = table.U16(definition);
  if (format == 1) {
    const std::uint32_t start = table.U16(definition + 2);
    const std::uint16_t count = table.U16(definition + 4);
    if (!table.HasArray(definition + 6, count, 2)) return classes;
    for (auto glyph = std::ranges::lower_bound(glyphs, start);
         glyph != glyphs.end() && *glyph < start + count; ++glyph)
      classes[glyph - glyphs.begin()] = table.U16(definition + 6 + 2 * (*glyph - start));
  } else if (format == 2) {
    const std::uint16_t count = table.U16(definition + 2);
    if (!table.HasArray(definition + 4, count, 6)) return classes;
    ForEachRange(table, glyphs, definition + 4, count,
                 [&](std::uint16_t, std::size_t glyph, std::uint64_t range) {
                   classes[glyph] = table.U16(range + 4);
                 });
  } else {
    table.Fail();
  }
  return classes;
}

// The glyph classes shaping gives the glyphs of the set: those of the face's
// glyph definitions, or, in a face without them, those of their characters,
// of which no character of the code page is a mark. Nothing when the
// definitions cannot be read.
std::optional<std::vector<std::uint16_t>> GlyphClasses(std::string_view gdef,
                                                       std::span<const std::uint32_t> glyphs) {
  if (gdef.empty()) return std::vector<std::uint16_t>(glyphs.size(), kBaseClass);
  TableReader table(gdef);
  if (table.U16(0) != 1) return std::nullopt;
  const std::uint64_t definition = table.OptionalSubtable(0, 4);
  std::vector<std::uint16_t> classes = definition == 0
                                           ? std::vector<std::uint16_t>(glyphs.size(), kBaseClass)
                                           : ClassesOf(table, glyphs, definition);
  if (!table.Ok()) return std::nullopt;
  return classes;
}

// Whether a lookup of these flags passes over some glyphs of the set while
// it acts on others: it then joins glyphs that are not neighbours.
bool SkipsBetween(std::uint16_t flags, std::span<const std::uint16_t> classes) {
  const auto skipped = [flags](std::uint16_t glyphClass) {
    switch (glyphClass) {
      case kBaseClass:
        return (flags & kIgnoreBaseGlyphs) != 0;
      case kLigatureClass:
        return (flags & kIgnoreLigatures) != 0;
      case kMarkClass:
        return (flags & kSkipsMarks) != 0;
      default:
        return false;
    }
  };
  return std::ranges::any_of(classes, skipped) && !std::ranges::all_of(classes, skipped);
}

// What a lookup type asks of the check.
enum class Kind : std::uint8_t {
  WithinGlyph,  // one glyph, which the measure's table shapes alone
  Pair,         // a pair, which the table shapes as neighbours
  Ligature,
  Context,
  ChainedContext,
  ReverseChainedContext,
  Cursive,
  MarkAttachment,
  Extension,
  Unknown,
};

// By lookup type, from 0.
constexpr std::array kSubstitutionKinds = {
    Kind::Unknown,        Kind::WithinGlyph, Kind::WithinGlyph,
    Kind::WithinGlyph,    Kind::Ligature,    Kind::Context,
    Kind::ChainedContext, Kind::Extension,   Kind::ReverseChainedContext};
constexpr std::array kPositioningKinds = {
    Kind::Unknown,        Kind::WithinGlyph,    Kind::Pair,           Kind::Cursive,
    Kind::MarkAttachment, Kind::MarkAttachment, Kind::MarkAttachment, Kind::Context,
    Kind::ChainedContext, Kind::Extension};

enum class Layout { Substitution, Positioning };

Kind KindOf(Layout layout, std::uint16_t type) {
  const std::span<const Kind> kinds = layout == Layout::Substitution
                                          ? std::span<const Kind>(kSubstitutionKinds)
                                          : kPositioningKinds;
  return type < kinds.size() ? kinds[type] : Kind::Unknown;
}

// The lookups of one GSUB or GPOS table that shaping applies by default,
// over a set of glyphs: in each language system, those of its features and
// those that their context rules call.
class LookupScan {
 public:
  // classes: the glyph class of each glyph of the set.
  LookupScan(std::string_view bytes, Layout layout, std::span<const std::uint32_t> glyphs,
             std::span<const std::uint16_t> classes)
      : table_(bytes), empty_(bytes.empty()), layout_(layout), glyphs_(glyphs), classes_(classes) {}

  bool StaysWithinPairs() {
    if (empty_) return true;
    if (table_.U16(0) != 1 || table_.U16(2) > 1) return false;
    lookups_ = table_.OptionalSubtable(0, 8);
    lookupCount_ = lookups_ == 0 ? 0 : table_.U16(lookups_);
    if (!table_.HasArray(lookups_ + 2, lookupCount_, 2)) return false;
    for (const std::vector<std::uint16_t>& applied : AppliedLookups())
      if (!table_.Ok() || !SystemStaysWithinPairs(applied)) return false;
    return table_.Ok();
  }

 private:
  struct Subtable {
    Kind kind;
    std::uint64_t at;
    std::uint16_t flags;
  };
  // Two glyphs of the set, the first before the second.
  using Pair = std::pair<std::uint32_t, std::uint32_t>;
  // What a lookup asks of the check, read once however many language
  // systems and rules reach it.
  struct LookupFacts {
    // Its subtables stay within pairs, its long ligatures apart.
    bool stays = true;
    // The first two glyphs of each ligature of three or more glyphs of the set.
    std::vector<Pair> longLigatures;
    // The ligatures of two glyphs of the set.
    std::vector<Pair> pairLigatures;
    // The lookups called by those of its context rules that the set can match.
    std::vector<std::uint16_t> called;
  };
  // A glyph of the set (its index there) that a coverage lists at index.
  struct Covered {
    std::size_t glyph;
    std::uint32_t index;
  };
  // A stored run of 16-bit glyph ids, classes or coverage offsets, or of
  // lookup records.
  struct Run {
    std::uint64_t at = 0;
    std::uint32_t count = 0;
  };
  // A context rule's backtrack, input and lookahead runs, the glyphs it
  // spans (the input's first glyph is not in its run where the coverage or
  // the rule set stands for it), and the lookups it calls.
  struct Rule {
    std::array<Run, 3> runs;
    std::uint32_t length = 0;
    Run calls;
  };

  // The lookups each language system applies, each distinct set once: those
  // of its required feature and of its features applied by default.
  std::set<std::vector<std::uint16_t>> AppliedLookups() {
    const std::uint64_t scripts = table_.OptionalSubtable(0, 4);
    const std::uint64_t features = table_.OptionalSubtable(0, 6);
    if (scripts == 0) return {};
    const std::uint16_t featureCount = features == 0 ? 0 : table_.U16(features);
    const std::uint16_t scriptCount = table_.U16(scripts);
    if (!table_.HasArray(features + 2, featureCount, 6) ||
        !table_.HasArray(scripts + 2, scriptCount, 6))
      return {};
    std::set<std::vector<std::uint16_t>> featureSets;
    for (std::uint32_t s = 0; s < scriptCount && table_.Ok(); ++s) {
      const std::uint64_t script = table_.Subtable(scripts, scripts + 2 + 6 * s + 4);
      if (const std::uint64_t language = table_.OptionalSubtable(script, script))
        featureSets.insert(CountedFeatures(language, features, featureCount));
      const std::uint16_t languageCount = table_.U16(script + 2);
      if (!table_.HasArray(script + 4, languageCount, 6)) return {};
      for (std::uint32_t l = 0; l < languageCount && table_.Ok(); ++l)
        featureSets.insert(CountedFeatures(table_.Subtable(script, script + 4 + 6 * l + 4),
                                           features, featureCount));
    }

    std::set<std::vector<std::uint16_t>> applied;
    for (const std::vector<std::uint16_t>& featureSet : featureSets) {
      std::vector<bool> lookupCounted(lookupCount_);
      for (const std::uint16_t f : featureSet) {
        const std::uint64_t feature = table_.Subtable(features, features + 2 + 6 * f + 4);
        const std::uint16_t indexCount = table_.U16(feature + 2);
        if (!table_.HasArray(feature + 4, indexCount, 2)) return {};
        for (std::uint32_t i = 0; i < indexCount; ++i) {
          const std::uint16_t index = table_.U16(feature + 4 + 2 * i);
          if (index >= lookupCount_) {
            table_.Fail();
            return {};
          }
          lookupCounted[index] = true;
        }
      }
      std::vector<std::uint16_t> lookups;
      for (std::uint32_t i = 0; i < lookupCounted.size(); ++i)
        if (lookupCounted[i]) lookups.push_back(static_cast<std::uint16_t>(i));
      applied.insert(std::move(lookups));
    }
    return applied;
  }

  // A language system's required feature and its features applied by
  // default, by their indices.
  std::vector<std::uint16_t> CountedFeatures(std::uint64_t language, std::uint64_t features,
                                             std::uint16_t featureCount) {
    const std::uint16_t required = table_.U16(language + 2);
    const std::uint16_t count = table_.U16(language + 4);
    if (!table_.HasArray(language + 6, count, 2)) return {};
    std::vector<std::uint16_t> counted;
    if (required != kNoRequiredFeature) counted.push_back(required);
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint16_t index = table_.U16(language + 6 + 2 * i);
      if (index >= featureCount) {
        table_.Fail();
        return {};
      }
      if (std::ranges::find(kDefaultFeatures, table_.U32(features + 2 + 6 * index)) !=
          kDefaultFeatures.end())
        counted.push_back(index);
    }
    if (required != kNoRequiredFeature && required >= featureCount) {
      table_.Fail();
      return {};
    }
    return Distinct(std::move(counted));
  }

  // Whether the lookups a language system applies, and every lookup their
  // rules call, stay within pairs. A long ligature is reached only through
  // its first two glyphs; when the same system joins them into a ligature of
  // their own wherever they stand, every text holding them is left to the
  // font library already. A ligature only called from a rule joins them
  // only where the rule matches, and one of another system not at all.
  bool SystemStaysWithinPairs(const std::vector<std::uint16_t>& applied) {
    std::set<Pair> pairLigatures;
    for (const std::uint16_t index : applied) {
      const LookupFacts& facts = FactsOf(index);
      pairLigatures.insert(facts.pairLigatures.begin(), facts.pairLigatures.end());
    }
    // Each lookup once, so that rules calling each other in a cycle end.
    std::vector<bool> reached(lookupCount_);
    for (const std::uint16_t index : applied) reached[index] = true;
    std::vector<std::uint16_t> waiting = applied;
    while (!waiting.empty()) {
      const LookupFacts& facts = FactsOf(waiting.back());
      waiting.pop_back();
      if (!table_.Spend() || !table_.Ok() || !facts.stays) return false;
      for (const Pair& firstTwo : facts.longLigatures)
        if (!pairLigatures.contains(firstTwo)) return false;
      for (const std::uint16_t called : facts.called) {
        if (reached[called]) continue;
        reached[called] = true;
        waiting.push_back(called);
      }
    }
    return true;
  }

  const LookupFacts& FactsOf(std::uint16_t index) {
    if (const auto known = facts_.find(index); known != facts_.end()) return known->second;
    return facts_.emplace(index, ReadFacts(index)).first->second;
  }

  LookupFacts ReadFacts(std::uint16_t index) {
    LookupFacts facts;
    for (const Subtable& subtable : SubtablesOf(index)) {
      if (!table_.Ok() || !SubtableStaysWithinPairs(subtable, facts)) {
        facts.stays = false;
        break;
      }
    }
    for (const std::uint16_t called : facts.called)
      if (called >= lookupCount_) table_.Fail();
    if (!table_.Ok()) facts.stays = false;
    return facts;
  }

  // The subtables of a lookup, each extension replaced by the subtable it
  // holds.
  std::vector<Subtable> SubtablesOf(std::uint16_t index) {
    const std::uint64_t lookup = table_.Subtable(lookups_, lookups_ + 2 + 2 * index);
    const Kind kind = KindOf(layout_, table_.U16(lookup));
    const std::uint16_t flags = table_.U16(lookup + 2);
    const std::uint16_t count = table_.U16(lookup + 4);
    if (!table_.HasArray(lookup + 6, count, 2)) return {};
    std::vector<Subtable> subtables;
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t at = table_.Subtable(lookup, lookup + 6 + 2 * i);
      if (kind != Kind::Extension) {
        subtables.push_back({kind, at, flags});
        continue;
      }
      const std::uint16_t format = table_.U16(at);
      const Kind held = KindOf(layout_, table_.U16(at + 2));
      const std::uint32_t offset = table_.U32(at + 4);
      if (format != 1 || offset == 0) table_.Fail();
      subtables.push_back({held == Kind::Extension ? Kind::Unknown : held, at + offset, flags});
    }
    if (!table_.Ok()) return {};
    return subtables;
  }

  // Notes in facts what the subtable joins and calls; false when it looks
  // beyond a pair by itself.
  bool SubtableStaysWithinPairs(const Subtable& subtable, LookupFacts& facts) {
    const std::uint64_t at = subtable.at;
    // A lookup over two or more glyphs that passes over some glyphs of the
    // set joins glyphs standing apart.
    if (subtable.kind != Kind::WithinGlyph && SkipsBetween(subtable.flags, classes_)) return false;
    switch (subtable.kind) {
      case Kind::WithinGlyph:
      case Kind::Pair:
        return true;
      case Kind::Ligature:
        NoteLigatures(at, facts);
        return table_.Ok();
      case Kind::Context:
      case Kind::ChainedContext:
        return ContextStaysWithinPairs(at, subtable.kind == Kind::ChainedContext, facts.called);
      case Kind::ReverseChainedContext: {
        if (table_.U16(at) != 1) return false;
        const Run input{at + 2, 1};
        const Run backtrack = RunAt(at + 4);
        const Run lookahead = RunAt(backtrack.at + 2 * backtrack.count);
        // It substitutes the one glyph it covers and calls no lookup.
        return CoverageRuleStays(
            at, {{{backtrack, input, lookahead}}, backtrack.count + 1 + lookahead.count, {}},
            facts.called);
      }
      case Kind::Cursive:
      case Kind::MarkAttachment:
        // A cursive chain joins any number of glyphs; a mark attaches to a
        // base found past other marks. Both subtables start with the
        // coverage of the glyphs that do it.
        return table_.U16(at) == 1 && !Meets(table_.Subtable(at, at + 2));
      case Kind::Extension:
      case Kind::Unknown:
        return false;
    }
    return false;
  }

  // The ligatures of glyphs of the set: those of two glyphs, and the first
  // two glyphs of the longer ones.
  void NoteLigatures(std::uint64_t at, LookupFacts& facts) {
    ForEachLigature(at, [&](std::uint32_t first, std::uint64_t rest, std::uint16_t count) {
      if (count < 2) return;
      for (std::uint32_t i = 0; i + 1 < count; ++i)
        if (!InSet(table_.U16(rest + 2 * i))) return;
      const Pair firstTwo{first, table_.U16(rest)};
      if (count == 2)
        facts.pairLigatures.push_back(firstTwo);
      else if (count >= kBeyondPair)
        facts.longLigatures.push_back(firstTwo);
    });
  }

  // Calls visit(first glyph, where the other components are stored, number
  // of components) for each ligature that starts with a glyph of the set.
  template <class Visit>
  void ForEachLigature(std::uint64_t at, Visit visit) {
    if (table_.U16(at) != 1) {
      table_.Fail();
      return;
    }
    const std::uint64_t coverage = table_.Subtable(at, at + 2);
    const std::uint16_t setCount = table_.U16(at + 4);
    if (!table_.HasArray(at + 6, setCount, 2)) return;
    for (const Covered& covered : CoveredGlyphs(coverage)) {
      if (covered.index >= setCount) continue;
      const std::uint64_t set = table_.OptionalSubtable(at, at + 6 + 2 * covered.index);
      if (set == 0) continue;
      const std::uint16_t count = table_.U16(set);
      if (!table_.HasArray(set + 2, count, 2)) return;
      for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t ligature = table_.Subtable(set, set + 2 + 2 * i);
        const std::uint16_t components = table_.U16(ligature + 2);
        if (components == 0) {
          table_.Fail();
          return;
        }
        if (!table_.HasArray(ligature + 4, components - 1, 2)) return;
        visit(glyphs_[covered.glyph], ligature + 4, components);
      }
    }
  }

  // Notes in called the lookups that the rules the set can match call;
  // false when such a rule spans more than a pair.
  bool ContextStaysWithinPairs(std::uint64_t at, bool chained, std::vector<std::uint16_t>& called) {
    switch (table_.U16(at)) {
      case 1:
        return GlyphRulesStay(at, chained, called);
      case 2:
        return ClassRulesStay(at, chained, called);
      case 3:
        return CoverageRulesStay(at, chained, called);
      default:
        return false;
    }
  }

  // Rules by glyph ids, in a rule set for each glyph of the coverage.
  bool GlyphRulesStay(std::uint64_t at, bool chained, std::vector<std::uint16_t>& called) {
    const std::uint64_t coverage = table_.Subtable(at, at + 2);
    const std::uint16_t setCount = table_.U16(at + 4);
    if (!table_.HasArray(at + 6, setCount, 2)) return false;
    for (const Covered& covered : CoveredGlyphs(coverage)) {
      if (covered.index >= setCount) continue;
      const bool stay =
          RulesStay(table_.OptionalSubtable(at, at + 6 + 2 * covered.index), chained, called,
                    [&](std::size_t, std::uint16_t glyph) { return InSet(glyph); });
      if (!stay) return false;
    }
    return table_.Ok();
  }

  // Rules by classes, in a rule set for each class of the input's first
  // glyph, which the coverage lists.
  bool ClassRulesStay(std::uint64_t at, bool chained, std::vector<std::uint16_t>& called) {
    const std::uint64_t coverage = table_.Subtable(at, at + 2);
    // Backtrack, input and lookahead; a missing class definition puts every
    // glyph in class 0.
    std::array<std::uint64_t, 3> definitions{};
    std::uint64_t field = at + 4;
    for (std::size_t run = chained ? 0 : 1; run < (chained ? 3 : 2); ++run, field += 2)
      definitions[run] = table_.OptionalSubtable(at, field);
    const std::uint16_t setCount = table_.U16(field);
    const std::uint64_t sets = field + 2;
    if (!table_.HasArray(sets, setCount, 2)) return false;

    const std::vector<std::uint16_t> inputClasses = ClassesOf(table_, glyphs_, definitions[1]);
    std::array<std::vector<std::uint16_t>, 3> classesOfSet;
    for (std::size_t run = 0; run < 3; ++run)
      classesOfSet[run] =
          Distinct(run == 1 ? inputClasses : ClassesOf(table_, glyphs_, definitions[run]));

    std::vector<std::uint16_t> firstClasses;
    for (const Covered& covered : CoveredGlyphs(coverage))
      firstClasses.push_back(inputClasses[covered.glyph]);
    for (const std::uint16_t first : Distinct(std::move(firstClasses))) {
      if (first >= setCount) continue;
      const bool stay = RulesStay(table_.OptionalSubtable(at, sets + 2 * first), chained, called,
                                  [&](std::size_t run, std::uint16_t value) {
                                    return std::ranges::binary_search(classesOfSet[run], value);
                                  });
      if (!stay) return false;
    }
    return table_.Ok();
  }

  // The rules of a rule set (none when it is missing) whose every value
  // match(run, value) holds: false when one spans more than a pair, else
  // the lookups they call noted in called.
  template <class Match>
  bool RulesStay(std::uint64_t set, bool chained, std::vector<std::uint16_t>& called, Match match) {
    if (set == 0) return true;
    const std::uint16_t count = table_.U16(set);
    if (!table_.HasArray(set + 2, count, 2)) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
      const Rule rule = ReadRule(table_.Subtable(set, set + 2 + 2 * i), chained);
      if (!table_.Ok()) return false;
      bool matches = true;
      for (std::size_t run = 0; run < 3 && matches; ++run)
        for (std::uint32_t v = 0; v < rule.runs[run].count && matches; ++v)
          matches = match(run, table_.U16(rule.runs[run].at + 2 * v));
      if (!matches) continue;
      if (rule.length >= kBeyondPair) return false;
      NoteCalls(rule.calls, called);
    }
    return table_.Ok();
  }

  // A rule of glyph ids or classes; its input's first glyph is the rule
  // set's.
  Rule ReadRule(std::uint64_t at, bool chained) {
    Rule rule;
    auto& [backtrack, input, lookahead] = rule.runs;
    if (chained) backtrack = RunAt(at);
    const std::uint64_t inputCountAt = chained ? backtrack.at + 2 * backtrack.count : at;
    const std::uint16_t inputCount = table_.U16(inputCountAt);
    if (inputCount == 0) {
      table_.Fail();
      return rule;
    }
    // A plain rule stores the count of its lookups before its input, a
    // chained one after its lookahead.
    input = {inputCountAt + (chained ? 2 : 4), inputCount - 1u};
    table_.HasArray(input.at, input.count, 2);
    const std::uint64_t inputEnd = input.at + 2 * input.count;
    if (chained) lookahead = RunAt(inputEnd);
    rule.length = backtrack.count + inputCount + lookahead.count;
    rule.calls = chained ? CallsAt(lookahead.at + 2 * lookahead.count)
                         : Run{inputEnd, table_.U16(inputCountAt + 2)};
    return rule;
  }

  // Rules by coverages, one for each glyph: a single rule in the subtable.
  bool CoverageRulesStay(std::uint64_t at, bool chained, std::vector<std::uint16_t>& called) {
    if (!chained) {
      // The count of lookups stands between the count of glyphs and their
      // coverages, the lookups after them.
      const Run input{at + 6, table_.U16(at + 2)};
      if (input.count == 0 || !table_.HasArray(input.at, input.count, 2)) return false;
      const Run calls{input.at + 2 * input.count, table_.U16(at + 4)};
      return CoverageRuleStays(at, {{{{}, input, {}}}, input.count, calls}, called);
    }
    const Run backtrack = RunAt(at + 2);
    const Run input = RunAt(backtrack.at + 2 * backtrack.count);
    const Run lookahead = RunAt(input.at + 2 * input.count);
    if (input.count == 0) return false;
    return CoverageRuleStays(at,
                             {{{backtrack, input, lookahead}},
                              backtrack.count + input.count + lookahead.count,
                              CallsAt(lookahead.at + 2 * lookahead.count)},
                             called);
  }

  // A rule whose coverages (offsets from the subtable at) each list a glyph
  // of the set: false when it spans more than a pair, else the lookups it
  // calls noted in called.
  bool CoverageRuleStays(std::uint64_t at, const Rule& rule, std::vector<std::uint16_t>& called) {
    if (!table_.Ok()) return false;
    for (const Run& run : rule.runs)
      for (std::uint32_t i = 0; i < run.count; ++i)
        if (!Meets(table_.Subtable(at, run.at + 2 * i))) return table_.Ok();
    if (rule.length >= kBeyondPair) return false;
    NoteCalls(rule.calls, called);
    return table_.Ok();
  }

  // The lookup records whose count is stored at `at`, the records following.
  Run CallsAt(std::uint64_t at) { return {at + 2, table_.U16(at)}; }

  // The lookup each record (its glyph's index in the input, then the lookup's) calls.
  void NoteCalls(const Run& calls, std::vector<std::uint16_t>& called) {
    if (!table_.HasArray(calls.at, calls.count, 4)) return;
    for (std::uint32_t i = 0; i < calls.count; ++i)
      called.push_back(table_.U16(calls.at + 4 * i + 2));
  }

  // The run whose 16-bit count is stored at `at`, its items following, all
  // of them there.
  Run RunAt(std::uint64_t at) {
    const Run run{at + 2, table_.U16(at)};
    table_.HasArray(run.at, run.count, 2);
    return run;
  }

  bool Meets(std::uint64_t coverage) { return !CoveredGlyphs(coverage).empty(); }

  // The glyphs of the set a coverage lists, with their coverage indices.
  // Glyphs and ranges out of order count as malformed.
  std::vector<Covered> CoveredGlyphs(std::uint64_t coverage) {
    std::vector<Covered> covered;
    const std::uint16_t format = table_.U16(coverage);
    const std::uint16_t count = table_.U16(coverage + 2);
    const std::uint64_t items = coverage + 4;
    if (format == 1) {
      if (!table_.HasArray(items, count, 2)) return {};
      for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint16_t glyph = table_.U16(items + 2 * i);
        if (i > 0 && glyph <= table_.U16(items + 2 * (i - 1))) {
          table_.Fail();
          return {};
        }
        if (const std::optional<std::size_t> index = IndexInSet(glyph))
          covered.push_back({*index, i});
      }
    } else if (format == 2) {
      if (!table_.HasArray(items, count, 6)) return {};
      ForEachRange(table_, glyphs_, items, count,
                   [&](std::uint16_t start, std::size_t glyph, std::uint64_t range) {
                     covered.push_back({glyph, table_.U16(range + 4) + (glyphs_[glyph] - start)});
                   });
    } else {
      table_.Fail();
    }
    return covered;
  }

  std::optional<std::size_t> IndexInSet(std::uint32_t glyph) const {
    const auto found = std::ranges::lower_bound(glyphs_, glyph);
    if (found == glyphs_.end() || *found != glyph) return std::nullopt;
    return static_cast<std::size_t>(found - glyphs_.begin());
  }
  bool InSet(std::uint32_t glyph) const { return IndexInSet(glyph).has_value(); }

  static std::vector<std::uint16_t> Distinct(std::vector<std::uint16_t> values) {
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
  }

  TableReader table_;
  bool empty_;
  Layout layout_;
  std::span<const std::uint32_t> glyphs_;
  std::span<const std::uint16_t> classes_;
  // The lookup list and its length.
  std::uint64_t lookups_ = 0;
  std::uint16_t lookupCount_ = 0;
  // What each lookup read so far asks, by its index.
  std::map<std::uint16_t, LookupFacts> facts_;
};

// A legacy kern table's subtables of kerning pairs (formats 0, 2 and 3) stay
// within pairs; any other, the contextual state table of format 1 among them,
// counts as looking further.
bool KernStaysWithinPairs(std::string_view kern) {
  if (kern.empty()) return true;
  TableReader table(kern);
  const auto pairsOnly = [](std::uint16_t format) {
    return format == 0 || format == 2 || format == 3;
  };
  if (table.U16(0) == 0) {
    // 16-bit header; each subtable: version, length, coverage (format in
    // its high byte).
    const std::uint16_t count = table.U16(2);
    std::uint64_t at = 4;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (!pairsOnly(table.U16(at + 4) >> 8) || !table.Ok()) return false;
      // The last subtable's length is not needed, and a large one's
      // overflows its 16 bits.
      const std::uint16_t length = table.U16(at + 2);
      if (i + 1 < count && length < 6) return false;
      at += length;
    }
  } else if (table.U32(0) == kAppleKernVersion) {
    // 32-bit header; each subtable: length (32 bits), coverage (format in
    // its low byte), tuple index.
    const std::uint32_t count = table.U32(4);
    std::uint64_t at = 8;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (!pairsOnly(table.U16(at + 4) & 0xFF) || !table.Ok()) return false;
      const std::uint32_t length = table.U32(at);
      if (i + 1 < count && length < 8) return false;
      at += length;
    }
  } else {
    return false;
  }
  return table.Ok();
}

}  // namespace

bool LayoutLookups::StayWithinPairs(const LayoutTables& tables,
                                    std::span<const std::uint32_t> glyphs) {
  const std::optional<std::vector<std::uint16_t>> classes = GlyphClasses(tables.gdef, glyphs);
  return classes && !tables.aat && KernStaysWithinPairs(tables.kern) &&
         LookupScan(tables.gsub, Layout::Substitution, glyphs, *classes).StaysWithinPairs() &&
         LookupScan(tables.gpos, Layout::Positioning, glyphs, *classes).StaysWithinPairs();
}

}  // namespace platform
