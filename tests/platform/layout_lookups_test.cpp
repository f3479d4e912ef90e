// Which layout tables let a text be measured from its glyphs alone and in
// pairs: small GSUB, GPOS and kern tables built here, cut and broken ones,
// the two faces the client's tests draw with, and faces made from one of
// them, measured through the font cache.
#include "platform/layout_lookups.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/font_cache.h"
#include "platform/text_encoding.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

// The glyphs of the set; glyphs from kOut up are outside it.
constexpr std::array<std::uint32_t, 5> kSet = {10, 11, 12, 13, 14};
constexpr std::uint16_t kOut = 40;
constexpr std::uint16_t kOtherOut = 41;
constexpr std::uint16_t kLigatureGlyph = 99;

using Glyphs = std::vector<std::uint16_t>;
using Indices = std::vector<std::uint16_t>;

// A table or subtable as written: 16- and 32-bit fields and offsets to
// subtables, which are laid out after it in order, each offset counted from
// the start of the table that holds it.
class Node {
 public:
  Node& U16(std::uint32_t value) {
    fields_.push_back({2, value, nullptr});
    return *this;
  }
  Node& U32(std::uint32_t value) {
    fields_.push_back({4, value, nullptr});
    return *this;
  }
  Node& Tag(std::string_view tag) {
    return U32(static_cast<std::uint32_t>(tag[0]) << 24 | static_cast<std::uint32_t>(tag[1]) << 16 |
               static_cast<std::uint32_t>(tag[2]) << 8 | static_cast<std::uint32_t>(tag[3]));
  }
  // A 16-bit count and the values.
  Node& Array(const std::vector<std::uint16_t>& values) {
    U16(static_cast<std::uint32_t>(values.size()));
    for (const std::uint16_t value : values) U16(value);
    return *this;
  }
  Node& Offset(const Node& child) { return OffsetOfSize(2, child); }
  Node& Offset32(const Node& child) { return OffsetOfSize(4, child); }
  // A 16-bit count and an offset to each child.
  Node& Offsets(const std::vector<Node>& children) {
    U16(static_cast<std::uint32_t>(children.size()));
    for (const Node& child : children) Offset(child);
    return *this;
  }

  std::string Bytes() const {
    std::string bytes;
    std::vector<std::pair<std::size_t, const Field*>> offsets;
    for (const Field& field : fields_) {
      if (field.child != nullptr) offsets.emplace_back(bytes.size(), &field);
      for (int shift = 8 * (field.size - 1); shift >= 0; shift -= 8)
        bytes += static_cast<char>(field.value >> shift & 0xFF);
    }
    for (const auto& [at, field] : offsets) {
      const std::size_t childAt = bytes.size();
      bytes += field->child->Bytes();
      for (int i = 0; i < field->size; ++i)
        bytes[at + i] = static_cast<char>(childAt >> (8 * (field->size - 1 - i)) & 0xFF);
    }
    return bytes;
  }

 private:
  struct Field {
    int size;
    std::uint32_t value;
    std::shared_ptr<const Node> child;
  };
  Node& OffsetOfSize(int size, const Node& child) {
    fields_.push_back({size, 0, std::make_shared<const Node>(child)});
    return *this;
  }

  std::vector<Field> fields_;
};

Node Coverage(const Glyphs& glyphs) {
  return Node().U16(1).Array(glyphs);
}

struct Range {
  std::uint16_t start;
  std::uint16_t end;
  std::uint16_t value;  // the first coverage index, or the class
};

// A coverage or a class definition by ranges.
Node Ranges(const std::vector<Range>& ranges) {
  Node node;
  node.U16(2).U16(static_cast<std::uint32_t>(ranges.size()));
  for (const Range& range : ranges) node.U16(range.start).U16(range.end).U16(range.value);
  return node;
}
// A class definition of the glyphs from first on.
Node ClassArray(std::uint16_t first, const std::vector<std::uint16_t>& classes) {
  return Node().U16(1).U16(first).Array(classes);
}

// A ligature substitution into the glyph given; each ligature lists all its
// components, and ligatures of the same first glyph come together, in the
// order of their first glyphs.
Node Ligatures(const std::vector<Glyphs>& ligatures, std::uint16_t glyph = kLigatureGlyph) {
  Glyphs firsts;
  std::vector<std::vector<Node>> sets;
  for (const Glyphs& components : ligatures) {
    if (firsts.empty() || firsts.back() != components[0]) {
      firsts.push_back(components[0]);
      sets.emplace_back();
    }
    Node ligature;
    ligature.U16(glyph).U16(static_cast<std::uint32_t>(components.size()));
    for (std::size_t i = 1; i < components.size(); ++i) ligature.U16(components[i]);
    sets.back().push_back(ligature);
  }
  Node node;
  node.U16(1).Offset(Coverage(firsts)).U16(static_cast<std::uint32_t>(sets.size()));
  for (const std::vector<Node>& set : sets) node.Offset(Node().Offsets(set));
  return node;
}

// The lookups a context rule calls, by their indices, each at the input's
// first glyph; the rules built here call none unless given.
using Calls = Indices;

Node& AddCalls(Node& rule, const Calls& calls) {
  for (const std::uint16_t lookup : calls) rule.U16(0).U16(lookup);
  return rule;
}

// A chained context of format 3: the coverages of the backtrack, input and
// lookahead glyphs.
Node ChainedCoverages(const std::vector<Glyphs>& backtrack, const std::vector<Glyphs>& input,
                      const std::vector<Glyphs>& lookahead, const Calls& calls = {}) {
  Node node;
  node.U16(3);
  for (const std::vector<Glyphs>* run : {&backtrack, &input, &lookahead}) {
    node.U16(static_cast<std::uint32_t>(run->size()));
    for (const Glyphs& glyphs : *run) node.Offset(Coverage(glyphs));
  }
  node.U16(static_cast<std::uint32_t>(calls.size()));
  return AddCalls(node, calls);
}
// A context of format 3.
Node Coverages(const std::vector<Glyphs>& input, const Calls& calls = {}) {
  Node node;
  node.U16(3)
      .U16(static_cast<std::uint32_t>(input.size()))
      .U16(static_cast<std::uint32_t>(calls.size()));
  for (const Glyphs& glyphs : input) node.Offset(Coverage(glyphs));
  return AddCalls(node, calls);
}
// A reverse chaining single substitution of the covered glyphs into
// themselves.
Node ReverseChain(const std::vector<Glyphs>& backtrack, const Glyphs& input,
                  const std::vector<Glyphs>& lookahead) {
  Node node;
  node.U16(1).Offset(Coverage(input));
  for (const std::vector<Glyphs>* run : {&backtrack, &lookahead}) {
    node.U16(static_cast<std::uint32_t>(run->size()));
    for (const Glyphs& glyphs : *run) node.Offset(Coverage(glyphs));
  }
  return node.Array(input);
}

// One chained rule by glyph ids or classes: its backtrack, its input after
// the first glyph, its lookahead.
Node ChainedRule(const Glyphs& backtrack, const Glyphs& input, const Glyphs& lookahead,
                 const Calls& calls = {}) {
  Node rule;
  rule.Array(backtrack).U16(static_cast<std::uint32_t>(input.size() + 1));
  for (const std::uint16_t value : input) rule.U16(value);
  rule.Array(lookahead).U16(static_cast<std::uint32_t>(calls.size()));
  return AddCalls(rule, calls);
}
// A chained context of format 1 with one rule for its first glyph.
Node ChainedGlyphRule(std::uint16_t first, const Glyphs& backtrack, const Glyphs& input,
                      const Glyphs& lookahead, const Calls& calls = {}) {
  return Node()
      .U16(1)
      .Offset(Coverage({first}))
      .Offsets({Node().Offsets({ChainedRule(backtrack, input, lookahead, calls)})});
}
// One plain rule by glyph ids or classes: its input after the first glyph.
Node PlainRule(const Glyphs& input, const Calls& calls) {
  Node rule;
  rule.U16(static_cast<std::uint32_t>(input.size() + 1))
      .U16(static_cast<std::uint32_t>(calls.size()));
  for (const std::uint16_t value : input) rule.U16(value);
  return AddCalls(rule, calls);
}
// A context of format 1 with one rule for its first glyph.
Node GlyphRule(std::uint16_t first, const Glyphs& input, const Calls& calls = {}) {
  return Node()
      .U16(1)
      .Offset(Coverage({first}))
      .Offsets({Node().Offsets({PlainRule(input, calls)})});
}
// A context of format 2 with one rule in the set of the first glyph's class
// (given as firstClass, sets before it empty).
Node ClassRule(const Glyphs& covered, const Node& classes, std::uint16_t firstClass,
               const Glyphs& input, const Calls& calls) {
  Node node;
  node.U16(2).Offset(Coverage(covered)).Offset(classes).U16(firstClass + 1u);
  for (std::uint16_t c = 0; c < firstClass; ++c) node.U16(0);
  return node.Offset(Node().Offsets({PlainRule(input, calls)}));
}
// A chained context of format 2 whose one class definition serves all three
// runs, with one rule in the set of the first glyph's class (given as
// firstClass, sets before it empty).
Node ChainedClassRule(const Glyphs& covered, const Node& classes, std::uint16_t firstClass,
                      const Glyphs& backtrack, const Glyphs& input, const Glyphs& lookahead,
                      const Calls& calls = {}) {
  Node node;
  node.U16(2).Offset(Coverage(covered)).Offset(classes).Offset(classes).Offset(classes);
  node.U16(firstClass + 1u);
  for (std::uint16_t c = 0; c < firstClass; ++c) node.U16(0);
  return node.Offset(Node().Offsets({ChainedRule(backtrack, input, lookahead, calls)}));
}

Node Cursive(const Glyphs& covered) {
  return Node().U16(1).Offset(Coverage(covered)).U16(0);
}
// A mark to base, ligature or mark attachment: the marks' coverage first.
Node MarkAttachment(const Node& marks) {
  return Node()
      .U16(1)
      .Offset(marks)
      .Offset(Coverage({kOut}))
      .U16(1)
      .Offset(Node().U16(0))
      .Offset(Node().U16(0));
}
Node PairAdjustment(const Glyphs& covered) {
  return Node().U16(1).Offset(Coverage(covered)).U16(0).U16(0).U16(0);
}
Node Extension(std::uint16_t type, const Node& held) {
  return Node().U16(1).U16(type).Offset32(held);
}

enum : std::uint16_t {
  kSingle = 1,
  kLigature = 4,
  kContext = 5,
  kChainedContext = 6,
  kSubstitutionExtension = 7,
  kReverseChain = 8,
};
enum : std::uint16_t {
  kPair = 2,
  kCursive = 3,
  kMarkToBase = 4,
  kMarkToMark = 6,
  kPositioningChainedContext = 8,
  kPositioningExtension = 9,
};

Node LookupTable(std::uint16_t type, const std::vector<Node>& subtables, std::uint16_t flags = 0) {
  return Node().U16(type).U16(flags).Offsets(subtables);
}

struct Feature {
  std::string_view tag;
  Indices lookups;
};
// A language system: its script, its language ("" for the script's
// default), its required feature and its other features.
struct Language {
  std::string_view script;
  std::string_view language;
  std::uint16_t required;
  Indices features;
};
constexpr std::uint16_t kNoRequired = 0xFFFF;

Node LanguageSystem(const Language& language) {
  return Node().U16(0).U16(language.required).Array(language.features);
}

// A GSUB or GPOS table; by default one script whose default language system
// has every feature.
std::string LayoutTable(const std::vector<Feature>& features, const std::vector<Node>& lookups,
                        std::vector<Language> languages = {}) {
  if (languages.empty()) {
    Indices all(features.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint16_t>(i);
    languages.push_back({"DFLT", "", kNoRequired, all});
  }
  Node scripts;
  scripts.U16(static_cast<std::uint32_t>(languages.size()));
  for (const Language& language : languages) {
    Node script;
    if (language.language.empty())
      script.Offset(LanguageSystem(language)).U16(0);
    else
      script.U16(0).U16(1).Tag(language.language).Offset(LanguageSystem(language));
    scripts.Tag(language.script).Offset(script);
  }
  Node featureList;
  featureList.U16(static_cast<std::uint32_t>(features.size()));
  for (const Feature& feature : features)
    featureList.Tag(feature.tag).Offset(Node().U16(0).Array(feature.lookups));
  return Node()
      .U16(1)
      .U16(0)
      .Offset(scripts)
      .Offset(featureList)
      .Offset(Node().Offsets(lookups))
      .Bytes();
}

// A table of one lookup in one feature.
std::string OneLookup(std::string_view feature, std::uint16_t type, const Node& subtable) {
  return LayoutTable({{feature, {0}}}, {LookupTable(type, {subtable})});
}

struct Tables {
  std::string gsub = {};
  std::string gpos = {};
  std::string kern = {};
  bool aat = false;
  std::string gdef = {};
};

bool StayWithinPairs(const Tables& tables) {
  return LayoutLookups::StayWithinPairs(
      {tables.gsub, tables.gpos, tables.kern, tables.aat, tables.gdef}, kSet);
}

struct Case {
  const char* what;
  Tables tables;
  bool within;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(StayWithinPairs(c.tables), c.within) << c.what;
}

TEST(LayoutLookupsTest, NoLayoutTablesStayWithinPairs) {
  EXPECT_TRUE(StayWithinPairs({}));
}

TEST(LayoutLookupsTest, LigaturesOfThreeGlyphsOfTheSetLookBeyondAPairUnlessTwoOfThemAreOne) {
  const Node ff = Ligatures({{10, 10}});
  const Node ffi = Ligatures({{10, 10, 11}});
  ExpectCases({
      {"three glyphs of the set", {OneLookup("liga", kLigature, ffi)}, false},
      {"and its first two a ligature of the same lookup",
       {OneLookup("liga", kLigature, Ligatures({{10, 10, 11}, {10, 10}}))},
       true},
      {"its first two a ligature of another counted lookup",
       {LayoutTable({{"liga", {0}}, {"clig", {1}}},
                    {LookupTable(kLigature, {ffi}), LookupTable(kLigature, {ff})})},
       true},
      {"its first two a ligature only in a feature not applied by default",
       {LayoutTable({{"liga", {0}}, {"dlig", {1}}},
                    {LookupTable(kLigature, {ffi}), LookupTable(kLigature, {ff})})},
       false},
      {"its first two a ligature of the same language system's required feature",
       {LayoutTable({{"liga", {0}}, {"dlig", {1}}},
                    {LookupTable(kLigature, {ffi}), LookupTable(kLigature, {ff})},
                    {{"DFLT", "", 1, {0}}})},
       true},
      {"its first two a ligature only in another script",
       {LayoutTable({{"liga", {0}}, {"liga", {1}}},
                    {LookupTable(kLigature, {ffi}), LookupTable(kLigature, {ff})},
                    {{"DFLT", "", kNoRequired, {0}}, {"latn", "", kNoRequired, {0, 1}}})},
       false},
      {"its first two a ligature in each script that has it",
       {LayoutTable({{"liga", {0}}, {"liga", {1}}},
                    {LookupTable(kLigature, {ffi}), LookupTable(kLigature, {ff})},
                    {{"DFLT", "", kNoRequired, {0, 1}}, {"latn", "", kNoRequired, {1}}})},
       true},
      {"its first two a ligature only in the script's default language",
       {LayoutTable({{"liga", {0}}, {"liga", {1}}},
                    {LookupTable(kLigature, {ffi}), LookupTable(kLigature, {ff})},
                    {{"latn", "", kNoRequired, {0, 1}}, {"latn", "TRK ", kNoRequired, {0}}})},
       false},
      {"a pair ligature of other glyphs beside it",
       {OneLookup("liga", kLigature, Ligatures({{10, 10, 11}, {10, 11}}))},
       false},
      {"a component outside the set",
       {OneLookup("liga", kLigature, Ligatures({{10, 11, kOut}}))},
       true},
      {"the first glyph outside the set",
       {OneLookup("liga", kLigature, Ligatures({{kOut, 10, 11}}))},
       true},
      {"two glyphs", {OneLookup("liga", kLigature, Ligatures({{10, 11}, {11, 12}}))}, true},
      {"one glyph, the last bytes of the table",
       {OneLookup("liga", kLigature, Ligatures({{10}}))},
       true},
      {"first glyphs listed by a coverage of ranges",
       {OneLookup(
           "liga", kLigature,
           Node()
               .U16(1)
               .Offset(Ranges({{12, 13, 0}}))
               .Offsets({Node().Offsets({Node().U16(kLigatureGlyph).U16(2).U16(11)}),
                         Node().Offsets({Node().U16(kLigatureGlyph).U16(3).U16(11).U16(12)})}))},
       false},
  });
}

TEST(LayoutLookupsTest, OnlyTheFeaturesAppliedByDefaultAndRequiredOnesCount) {
  const Node ffi = Ligatures({{10, 10, 11}});
  const Node longLigature = LookupTable(kLigature, {ffi});
  ExpectCases({
      {"discretionary ligatures", {OneLookup("dlig", kLigature, ffi)}, true},
      {"stylistic alternates", {OneLookup("salt", kLigature, ffi)}, true},
      {"contextual alternates", {OneLookup("calt", kLigature, ffi)}, false},
      {"glyph composition", {OneLookup("ccmp", kLigature, ffi)}, false},
      {"a required feature of any tag",
       {LayoutTable({{"dlig", {0}}}, {longLigature}, {{"latn", "", 0, {}}})},
       false},
      {"a feature no language system uses",
       {LayoutTable({{"liga", {0}}}, {longLigature}, {{"latn", "", kNoRequired, {}}})},
       true},
      {"a language other than the script's default",
       {LayoutTable({{"liga", {0}}}, {longLigature},
                    {{"latn", "", kNoRequired, {}}, {"cyrl", "SRB ", kNoRequired, {0}}})},
       false},
      {"a lookup of the list that no feature applies and no rule calls",
       {LayoutTable({{"calt", {0}}}, {LookupTable(kContext, {Coverages({{10}})}), longLigature})},
       true},
  });
}

// A context rule calls lookups at glyphs it matches, each acting from there
// as it would in a feature of its own: a rule of one glyph can start a
// ligature of three.
TEST(LayoutLookupsTest, LookupsThatContextRulesOfTheSetCallCountAsApplied) {
  const Node ffi = LookupTable(kLigature, {Ligatures({{10, 10, 11}})});
  const Node ff = LookupTable(kLigature, {Ligatures({{10, 10}})});
  // A context of this type as lookup 0 in calt, the long ligature lookup 1.
  const auto calling = [&ffi](std::uint16_t type, const Node& context) {
    return Tables{LayoutTable({{"calt", {0}}}, {LookupTable(type, {context}), ffi})};
  };
  // A context of one glyph of the set calling these lookups.
  const auto callingAt10 = [](const Calls& calls) {
    return LookupTable(kContext, {Coverages({{10}}, calls)});
  };
  // Positioning: a chained context of one glyph of the set calling the
  // cursive attachment of this glyph.
  const auto cursiveCalled = [](std::uint16_t glyph) {
    return Tables{
        {},
        LayoutTable({{"kern", {0}}}, {LookupTable(kPositioningChainedContext,
                                                  {ChainedCoverages({}, {{10}}, {}, {1})}),
                                      LookupTable(kCursive, {Cursive({glyph})})})};
  };
  const Node classRanges = Ranges({{10, 11, 1}, {kOut, kOtherOut, 2}});
  ExpectCases({
      {"coverages of one glyph", calling(kContext, Coverages({{10}}, {1})), false},
      {"coverages of one glyph outside the set", calling(kContext, Coverages({{kOut}}, {1})), true},
      {"glyph ids", calling(kContext, GlyphRule(10, {11}, {1})), false},
      {"glyph ids, one outside the set", calling(kContext, GlyphRule(10, {kOut}, {1})), true},
      {"classes", calling(kContext, ClassRule({10}, classRanges, 1, {}, {1})), false},
      {"classes only glyphs outside the set have",
       calling(kContext, ClassRule({10}, classRanges, 1, {2}, {1})), true},
      {"chained coverages", calling(kChainedContext, ChainedCoverages({}, {{10}}, {}, {1})), false},
      {"chained coverages, the lookahead outside the set",
       calling(kChainedContext, ChainedCoverages({}, {{10}}, {{kOut}}, {1})), true},
      {"chained glyph ids", calling(kChainedContext, ChainedGlyphRule(10, {11}, {}, {}, {1})),
       false},
      {"chained glyph ids, the backtrack outside the set",
       calling(kChainedContext, ChainedGlyphRule(10, {kOut}, {}, {}, {1})), true},
      {"chained classes",
       calling(kChainedContext, ChainedClassRule({10}, classRanges, 1, {}, {}, {1}, {1})), false},
      {"chained classes, the lookahead's only outside the set",
       calling(kChainedContext, ChainedClassRule({10}, classRanges, 1, {}, {}, {2}, {1})), true},
      {"a context wrapped in an extension",
       calling(kSubstitutionExtension, Extension(kContext, Coverages({{10}}, {1}))), false},
      {"a pair ligature called", {LayoutTable({{"calt", {0}}}, {callingAt10({1}), ff})}, true},
      {"called in a feature not applied by default",
       {LayoutTable({{"ss01", {0}}}, {callingAt10({1}), ffi})},
       true},
      {"called through a context another context calls",
       {LayoutTable({{"calt", {0}}}, {callingAt10({1}), callingAt10({2}), ffi})},
       false},
      {"contexts calling each other, then the long ligature",
       {LayoutTable({{"calt", {0}}}, {callingAt10({1}), callingAt10({0, 2}), ffi})},
       false},
      {"contexts calling each other and nothing else",
       {LayoutTable({{"calt", {0}}}, {callingAt10({1}), callingAt10({0}), ffi})},
       true},
      {"its first two a ligature the same language system applies",
       {LayoutTable({{"calt", {0}}, {"liga", {2}}}, {callingAt10({1}), ffi, ff})},
       true},
      {"its first two a ligature only called from a rule",
       {LayoutTable({{"calt", {0}}}, {callingAt10({1, 2}), ffi, ff})},
       false},
      {"cursive attachment called in positioning", cursiveCalled(12), false},
      {"cursive attachment of glyphs outside the set called in positioning", cursiveCalled(kOut),
       true},
  });
}

TEST(LayoutLookupsTest, ContextRulesOfThreeGlyphsLookBeyondAPairWhenTheSetCanMatchThemAll) {
  const Glyphs inSet = {10, 11, 12};
  const Glyphs outside = {kOut, kOtherOut};
  const auto chained = [](const Node& subtable) {
    return Tables{OneLookup("calt", kChainedContext, subtable)};
  };
  const auto plain = [](const Node& subtable) {
    return Tables{OneLookup("calt", kContext, subtable)};
  };
  // Classes: 10 and 11 in 1, 12 in 2, the glyphs outside the set in 3;
  // 13 and 14 are not listed: class 0.
  const Node classArray = ClassArray(10, {1, 1, 2});
  const Node classRanges = Ranges({{10, 11, 1}, {12, 12, 2}, {kOut, kOtherOut, 3}});
  ExpectCases({
      {"coverages, all meeting the set", chained(ChainedCoverages({inSet}, {inSet}, {inSet})),
       false},
      {"coverages, the lookahead outside the set",
       chained(ChainedCoverages({inSet}, {inSet}, {outside})), true},
      {"coverages, two in the input", chained(ChainedCoverages({}, {inSet, inSet}, {})), true},
      {"coverages, a plain context of two", plain(Coverages({inSet, inSet})), true},
      {"coverages, a plain context of three", plain(Coverages({inSet, {12}, {13, 40}})), false},
      {"glyph ids of the set", chained(ChainedGlyphRule(10, {11}, {12}, {})), false},
      {"glyph ids, one outside the set", chained(ChainedGlyphRule(10, {11}, {12}, {kOut})), true},
      {"glyph ids, the covered glyph outside the set",
       chained(ChainedGlyphRule(kOut, {11}, {12}, {})), true},
      {"glyph ids, two", chained(ChainedGlyphRule(10, {11}, {}, {})), true},
      {"glyph ids, a plain context of three", plain(GlyphRule(10, {11, 12})), false},
      {"glyph ids, a plain context of two", plain(GlyphRule(10, {11})), true},
      {"classes of the set", chained(ChainedClassRule({10}, classRanges, 1, {2}, {1}, {})), false},
      {"classes by an array", chained(ChainedClassRule({12}, classArray, 2, {1}, {}, {1})), false},
      {"class 0, which unlisted glyphs of the set have",
       chained(ChainedClassRule({10}, classRanges, 1, {0}, {0}, {})), false},
      {"a class only glyphs outside the set have",
       chained(ChainedClassRule({10}, classRanges, 1, {1}, {3}, {})), true},
      {"the first glyph's class set reached by no glyph of the set",
       chained(ChainedClassRule({kOut}, classRanges, 3, {1}, {1}, {})), true},
      {"the rules of another class than the covered glyph's",
       chained(ChainedClassRule({10}, classRanges, 2, {1}, {1}, {})), true},
      {"classes, two", chained(ChainedClassRule({10}, classRanges, 1, {1}, {}, {})), true},
      {"a reverse chain of three",
       {OneLookup("calt", kReverseChain, ReverseChain({inSet}, inSet, {inSet}))},
       false},
      {"a reverse chain, the backtrack outside the set",
       {OneLookup("calt", kReverseChain, ReverseChain({outside}, inSet, {inSet}))},
       true},
      {"a reverse chain of two",
       {OneLookup("calt", kReverseChain, ReverseChain({}, inSet, {inSet}))},
       true},
      {"wrapped in an extension",
       {OneLookup("calt", kSubstitutionExtension,
                  Extension(kChainedContext, ChainedCoverages({inSet}, {inSet}, {inSet})))},
       false},
      {"a pair wrapped in an extension",
       {OneLookup("calt", kSubstitutionExtension,
                  Extension(kChainedContext, ChainedCoverages({inSet}, {inSet}, {})))},
       true},
      {"a context in positioning",
       {{},
        OneLookup("kern", kPositioningChainedContext, ChainedCoverages({inSet}, {inSet}, {inSet}))},
       false},
  });
}

TEST(LayoutLookupsTest, CursiveAndMarkAttachmentsLookBeyondAPairWhenTheSetHasTheirGlyphs) {
  const auto gpos = [](std::string_view feature, std::uint16_t type, const Node& subtable) {
    return Tables{{}, OneLookup(feature, type, subtable)};
  };
  ExpectCases({
      {"pair adjustments", gpos("kern", kPair, PairAdjustment({10, 11})), true},
      {"cursive of the set", gpos("curs", kCursive, Cursive({12})), false},
      {"cursive outside the set", gpos("curs", kCursive, Cursive({kOut})), true},
      {"marks of the set", gpos("mark", kMarkToBase, MarkAttachment(Coverage({14}))), false},
      {"marks outside the set", gpos("mark", kMarkToBase, MarkAttachment(Coverage({kOut}))), true},
      {"marks by a range over the set",
       gpos("mkmk", kMarkToMark, MarkAttachment(Ranges({{5, 10, 0}}))), false},
      {"marks by ranges around the set",
       gpos("mkmk", kMarkToMark, MarkAttachment(Ranges({{0, 9, 0}, {15, 60, 10}}))), true},
      {"marks in a feature not applied by default",
       gpos("ss01", kMarkToBase, MarkAttachment(Coverage({10}))), true},
      {"cursive wrapped in an extension",
       gpos("curs", kPositioningExtension, Extension(kCursive, Cursive({12}))), false},
  });
}

// Glyph definitions whose class definition gives the glyphs from 10 on
// these classes (1 base, 2 ligature, 3 mark); the rest are class 0.
std::string GlyphDefinitions(const std::vector<std::uint16_t>& classes) {
  return Node().U16(1).U16(0).Offset(ClassArray(10, classes)).U16(0).U16(0).U16(0).Bytes();
}

TEST(LayoutLookupsTest, LookupsPassingOverSomeGlyphsOfTheSetLookBeyondAPair) {
  enum : std::uint16_t { kIgnoreBases = 2, kIgnoreLigatures = 4, kIgnoreMarks = 8 };
  const auto pair = [](std::uint16_t flags) {
    return LayoutTable({{"kern", {0}}}, {LookupTable(kPair, {PairAdjustment({10, 11})}, flags)});
  };
  const std::string aMark = GlyphDefinitions({1, 3, 1, 1, 1});
  const std::string allBases = GlyphDefinitions({1, 1, 1, 1, 1});
  const std::string basesAndUnlisted = GlyphDefinitions({1, 1});
  const std::string aLigature = GlyphDefinitions({1, 2, 1, 1, 1});
  ExpectCases({
      {"kerning across a mark of the set", {{}, pair(kIgnoreMarks), {}, false, aMark}, false},
      {"kerning that passes over no glyph", {{}, pair(0), {}, false, aMark}, true},
      {"passing over marks, the set without one",
       {{}, pair(kIgnoreMarks), {}, false, allBases},
       true},
      {"a mark attachment class", {{}, pair(0x0100), {}, false, aMark}, false},
      {"a mark filtering set", {{}, pair(0x0010), {}, false, aMark}, false},
      {"passing over bases, glyphs of no class kept",
       {{}, pair(kIgnoreBases), {}, false, basesAndUnlisted},
       false},
      {"passing over bases, every glyph of the set a base",
       {{}, pair(kIgnoreBases), {}, false, allBases},
       true},
      {"passing over bases in a face without glyph classes", {{}, pair(kIgnoreBases)}, true},
      {"passing over ligatures", {{}, pair(kIgnoreLigatures), {}, false, aLigature}, false},
      {"a ligature across a mark",
       {LayoutTable({{"liga", {0}}},
                    {LookupTable(kLigature, {Ligatures({{10, 12}})}, kIgnoreMarks)}),
        {},
        {},
        false,
        aMark},
       false},
      {"one glyph's substitution passing over marks",
       {LayoutTable(
            {{"locl", {0}}},
            {LookupTable(kSingle, {Node().U16(1).Offset(Coverage({10})).U16(0)}, kIgnoreMarks)}),
        {},
        {},
        false,
        aMark},
       true},
      {"glyph definitions that cannot be read",
       {{}, pair(0), {}, false, std::string("\x00\x02", 2)},
       false},
  });
}

TEST(LayoutLookupsTest, UnknownLookupsLookBeyondAPair) {
  ExpectCases({
      {"a substitution type past the last",
       {OneLookup("liga", 9, Node().U16(1).Offset(Coverage({10})))},
       false},
      {"an unknown type in a feature not applied by default",
       {OneLookup("dlig", 9, Node().U16(1).Offset(Coverage({10})))},
       true},
      {"a context of format 4",
       {OneLookup("calt", kChainedContext, Node().U16(4).Offset(Coverage({10})))},
       false},
      {"a cursive attachment of format 2", {{}, OneLookup("curs", kCursive, Node().U16(2))}, false},
      {"an extension of an extension",
       {OneLookup("liga", kSubstitutionExtension,
                  Extension(kSubstitutionExtension, Extension(kSingle, Node().U16(1))))},
       false},
      {"a layout table of version 2", {Node().U16(2).U16(0).U16(0).U16(0).U16(0).Bytes()}, false},
      {"apple's state machines", {{}, {}, {}, true}, false},
  });
}

// A legacy kern table with a subtable of each format: a 16-bit header with
// the format in the coverage's high byte, or Apple's 32-bit one with it in
// the low byte.
std::string KernTable(const std::vector<std::uint16_t>& formats, bool apple) {
  Node table;
  if (apple)
    table.U32(0x00010000).U32(static_cast<std::uint32_t>(formats.size()));
  else
    table.U16(0).U16(static_cast<std::uint32_t>(formats.size()));
  for (const std::uint16_t format : formats) {
    // The subtable's header and a format 0 body of no pairs.
    if (apple)
      table.U32(8 + 8).U16(format).U16(0);
    else
      table.U16(0).U16(6 + 8).U16(format << 8 | 1);
    table.U16(0).U16(0).U16(0).U16(0);
  }
  return table.Bytes();
}

TEST(LayoutLookupsTest, KernTablesOfPairsStayWithinPairsAndStateTablesDoNot) {
  ExpectCases({
      {"pairs", {{}, {}, KernTable({0}, false)}, true},
      {"pairs and classes", {{}, {}, KernTable({0, 2, 3}, false)}, true},
      {"a state table after pairs", {{}, {}, KernTable({0, 1}, false)}, false},
      {"apple's pairs", {{}, {}, KernTable({0, 2}, true)}, true},
      {"apple's state table", {{}, {}, KernTable({0, 1}, true)}, false},
      {"a format past the last", {{}, {}, KernTable({4}, false)}, false},
      {"an unknown version", {{}, {}, Node().U16(2).U16(0).Bytes()}, false},
  });
}

// Every shorter cut of one of the tables, which pass, each in a buffer of
// exactly its size so that a read past its end is caught.
void ExpectEveryCutFails(const Tables& tables, std::string_view LayoutTables::*table) {
  LayoutTables views{tables.gsub, tables.gpos, tables.kern};
  ASSERT_TRUE(LayoutLookups::StayWithinPairs(views, kSet));
  const std::string whole(views.*table);
  for (std::size_t size = 1; size < whole.size(); ++size) {
    const std::vector<char> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    views.*table = std::string_view(cut.data(), cut.size());
    EXPECT_FALSE(LayoutLookups::StayWithinPairs(views, kSet)) << "cut to " << size << " bytes";
  }
}

TEST(LayoutLookupsTest, EveryCutOfAReadTableAnswersFalse) {
  const Node classRanges = Ranges({{10, 11, 1}, {12, 12, 2}});
  ExpectEveryCutFails(
      {LayoutTable(
          {{"ccmp", {0, 1}}, {"liga", {2}}},
          {LookupTable(kChainedContext, {ChainedClassRule({10, 11}, classRanges, 1, {2}, {3}, {}),
                                         ChainedCoverages({{10}}, {{11}}, {{kOut}})}),
           LookupTable(kContext, {GlyphRule(10, {kOut, 11}), Coverages({{10}}, {3})}),
           LookupTable(kLigature, {Ligatures({{10, 10, 11}, {10, 10}, {11, 12}})}),
           LookupTable(kLigature, {Ligatures({{11, 12}})})})},
      &LayoutTables::gsub);
  ExpectEveryCutFails(
      {{},
       LayoutTable({{"curs", {0}}, {"mark", {1}}},
                   {LookupTable(kMarkToBase, {MarkAttachment(Ranges({{30, 50, 0}}))}),
                    LookupTable(kCursive, {Cursive({kOut})})})},
      &LayoutTables::gpos);
}

TEST(LayoutLookupsTest, BrokenTablesAnswerFalse) {
  const Node ffi = LookupTable(kLigature, {Ligatures({{10, 10, 11}})});
  ExpectCases({
      {"a lookup index past the lookup list", {LayoutTable({{"liga", {3}}}, {ffi})}, false},
      {"a feature index past the feature list",
       {LayoutTable({{"liga", {0}}}, {ffi}, {{"latn", "", kNoRequired, {0, 5}}})},
       false},
      {"a required feature past the feature list",
       {LayoutTable({{"liga", {0}}}, {ffi}, {{"latn", "", 7, {}}})},
       false},
      {"a subtable offset past the end",
       {LayoutTable({{"liga", {0}}}, {Node().U16(kLigature).U16(0).U16(1).U16(0xFFF0)})},
       false},
      {"a lookup's subtable count larger than the data",
       {LayoutTable({{"liga", {0}}}, {Node().U16(kLigature).U16(0).U16(0x7000).U16(8)})},
       false},
      {"a coverage count larger than its glyphs",
       {OneLookup("liga", kLigature,
                  Node().U16(1).Offset(Node().U16(1).U16(500).U16(kOut)).U16(0))},
       false},
      {"a ligature set count larger than the data",
       {OneLookup("liga", kLigature, Node().U16(1).Offset(Coverage({kOut})).U16(9000))},
       false},
      {"a class range count larger than the data",
       {OneLookup("calt", kChainedContext,
                  ChainedClassRule({10}, Node().U16(2).U16(4000).U16(10).U16(11).U16(1), 1, {1},
                                   {1}, {}))},
       false},
      {"glyphs of a coverage out of order",
       {{}, OneLookup("mark", kMarkToBase, MarkAttachment(Coverage({kOtherOut, kOut})))},
       false},
      {"ranges of a coverage overlapping",
       {{}, OneLookup("mark", kMarkToBase, MarkAttachment(Ranges({{30, 50, 0}, {50, 60, 21}})))},
       false},
      {"a ligature of no components",
       {OneLookup("liga", kLigature,
                  Node()
                      .U16(1)
                      .Offset(Coverage({10}))
                      .Offsets({Node().Offsets({Node().U16(kLigatureGlyph).U16(0)})}))},
       false},
      {"a rule calling a lookup past the lookup list",
       {LayoutTable({{"calt", {0}}}, {LookupTable(kContext, {Coverages({{10}}, {7})})})},
       false},
      {"an extension's offset to itself",
       {OneLookup("liga", kSubstitutionExtension, Node().U16(1).U16(kLigature).U32(0))},
       false},
      {"a kern table of more subtables than it holds",
       {{},
        {},
        Node().U16(0).U16(0xFFFF).U16(0).U16(14).U16(1).U16(0).U16(0).U16(0).U16(0).Bytes()},
       false},
      {"apple's kern table of more subtables than it holds",
       {{}, {}, Node().U32(0x00010000).U32(0xFFFFFFFF).U32(8).U16(0).U16(0).Bytes()},
       false},
  });
}

// Offsets may lead to one subtable any number of times, so that a small table
// asks for reads without end: it answers false once its share is spent.
TEST(LayoutLookupsTest, OffsetsSharingOneSubtableEndTheirReads) {
  constexpr std::uint32_t kRulesInASet = 200;
  constexpr std::uint32_t kSubtables = 20000;
  // Rules of three glyphs, the last outside the set: each stays within pairs.
  Node rules;
  rules.U16(kRulesInASet).Offset(ChainedRule({10}, {11}, {kOut}));
  for (std::uint32_t i = 1; i < kRulesInASet; ++i) rules.U16(2 + 2 * kRulesInASet);
  Node subtable;
  subtable.U16(1).Offset(Coverage({10, 11, 12, 13, 14})).U16(5);
  for (int i = 0; i < 5; ++i) subtable.Offset(rules);
  Node lookup;
  lookup.U16(kChainedContext).U16(0).U16(kSubtables).Offset(subtable);
  for (std::uint32_t i = 1; i < kSubtables; ++i) lookup.U16(6 + 2 * kSubtables);
  const std::string gsub = LayoutTable({{"calt", {0}}}, {lookup});
  const std::string few = LayoutTable({{"calt", {0}}}, {LookupTable(kChainedContext, {subtable})});

  EXPECT_TRUE(StayWithinPairs({few}));
  EXPECT_FALSE(StayWithinPairs({gsub}));
}

class FreeTypeLibrary {
 public:
  FreeTypeLibrary() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~FreeTypeLibrary() {
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
  FT_Library Get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

// An sfnt table of the face; empty when it has none.
std::string SfntTable(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
  std::string bytes(length, '\0');
  FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte*>(bytes.data()), &length);
  return bytes;
}

// Both faces the tests draw with have ccmp and mark lookups of contexts and
// long ligatures whose glyphs the code page does not reach, and three-letter
// ligatures of its letters whose first two are a ligature or that only a
// feature not applied by default holds.
TEST(LayoutLookupsTest, TheInstalledFacesStayWithinPairsForTheCodePage) {
  FreeTypeLibrary library;
  ASSERT_NE(library.Get(), nullptr);
  for (const auto& [family, file] : {std::pair{"Liberation Sans", "LiberationSans-Regular.ttf"},
                                     std::pair{"DejaVu Sans", "DejaVuSans.ttf"}}) {
    const std::filesystem::path path = FontCache::FindFaceFile(family);
    if (path.filename() != file) GTEST_SKIP() << family << " is needed (" << file << ")";
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library.Get(), path.c_str(), 0, &face), 0) << path;
    std::vector<std::uint32_t> glyphs;
    for (int byte = 1; byte < 256; ++byte)
      glyphs.push_back(FT_Get_Char_Index(face, Cp1252CodePoint(static_cast<unsigned char>(byte))));
    std::ranges::sort(glyphs);
    glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
    const std::string gsub = SfntTable(face, TTAG_GSUB);
    const std::string gpos = SfntTable(face, TTAG_GPOS);
    const std::string kern = SfntTable(face, TTAG_kern);
    const bool aat = !SfntTable(face, TTAG_morx).empty() || !SfntTable(face, TTAG_mort).empty() ||
                     !SfntTable(face, FT_MAKE_TAG('k', 'e', 'r', 'x')).empty();
    const std::string gdef = SfntTable(face, TTAG_GDEF);
    FT_Done_Face(face);

    EXPECT_FALSE(gsub.empty() || gpos.empty() || kern.empty() || gdef.empty()) << family;
    EXPECT_TRUE(LayoutLookups::StayWithinPairs({gsub, gpos, kern, aat, gdef}, glyphs)) << family;
  }
}

// A font file's bytes with some of its tables put in place of its own or
// added, the rest kept, each at a four-byte boundary.
std::string WithTables(std::string_view font, std::map<FT_ULong, std::string> tables) {
  const auto number = [font](std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(font[at + i]);
    return value;
  };
  const std::uint32_t kept = number(4, 2);
  for (std::uint32_t i = 0; i < kept; ++i) {
    const std::size_t record = 12 + 16 * i;
    tables.try_emplace(number(record, 4),
                       font.substr(number(record + 8, 4), number(record + 12, 4)));
  }
  std::string file;
  const auto put = [&file](std::uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
      file += static_cast<char>(value >> shift & 0xFF);
  };
  const auto count = static_cast<std::uint32_t>(tables.size());
  std::uint32_t powerOfTwo = 1;
  std::uint32_t log2 = 0;
  while (powerOfTwo * 2 <= count) {
    powerOfTwo *= 2;
    ++log2;
  }
  put(number(0, 4), 4);
  put(count, 2);
  put(16 * powerOfTwo, 2);
  put(log2, 2);
  put(16 * (count - powerOfTwo), 2);
  std::size_t at = 12 + 16 * tables.size();
  std::string bodies;
  for (auto& [tag, bytes] : tables) {
    const std::size_t length = bytes.size();
    bytes.resize((length + 3) / 4 * 4, '\0');
    std::uint32_t checksum = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4)
      checksum += static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 24 |
                  static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 16 |
                  static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 2])) << 8 |
                  static_cast<unsigned char>(bytes[i + 3]);
    put(static_cast<std::uint32_t>(tag), 4);
    put(checksum, 4);
    put(static_cast<std::uint32_t>(at), 4);
    put(static_cast<std::uint32_t>(length), 4);
    at += bytes.size();
    bodies += bytes;
  }
  return file + bodies;
}

// A name table that names the family and its one style, in the Windows
// platform's UTF-16.
std::string NameTable(std::string_view family) {
  const std::vector<std::pair<std::uint16_t, std::string_view>> names = {{1, family},
                                                                         {2, "Regular"}};
  Node table;
  table.U16(0).U16(static_cast<std::uint32_t>(names.size())).U16(6 + 12 * names.size());
  std::string strings;
  for (const auto& [id, name] : names) {
    table.U16(3).U16(1).U16(0x0409).U16(id).U16(2 * name.size()).U16(strings.size());
    for (const char c : name) strings += {'\0', c};
  }
  return table.Bytes() + strings;
}

struct TtfFontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

// Fonts added to fontconfig for the test alone, forgotten with it.
class AddedFonts {
 public:
  AddedFonts() = default;
  ~AddedFonts() { FcConfigAppFontClear(nullptr); }
  AddedFonts(const AddedFonts&) = delete;
  AddedFonts& operator=(const AddedFonts&) = delete;

  bool Add(const std::filesystem::path& file) {
    return FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str())) ==
           FcTrue;
  }
};

// Liberation Sans with a layout table of three-letter ligatures in place of
// its own, found by a family name of its own through the client's font
// cache: a face the check leaves to the font library measures what the
// library gives it, and one it proves is measured from the table.
TEST(LayoutLookupsTest, MadeFacesMeasureThroughTheFontCacheWhatTheFontLibraryGivesThem) {
  const std::filesystem::path installed = FontCache::FindFaceFile("Liberation Sans");
  if (installed.filename() != "LiberationSans-Regular.ttf")
    GTEST_SKIP() << "Liberation Sans is needed (LiberationSans-Regular.ttf)";
  std::ifstream in(installed, std::ios::binary);
  const std::string font{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  FreeTypeLibrary library;
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Memory_Face(library.Get(), reinterpret_cast<const FT_Byte*>(font.data()),
                               static_cast<FT_Long>(font.size()), 0, &face),
            0);
  const auto glyph = [face](char c) {
    return static_cast<std::uint16_t>(FT_Get_Char_Index(face, c));
  };
  const std::uint16_t f = glyph('f');
  const std::uint16_t i = glyph('i');
  // The ligatures draw a W, far wider than the letters they join.
  const std::uint16_t w = glyph('W');
  FT_Done_Face(face);
  const Node ffi = LookupTable(kLigature, {Ligatures({{f, f, i}}, w)});
  const Node ff = LookupTable(kLigature, {Ligatures({{f, f}}, w)});

  struct MadeFace {
    const char* what;
    std::string gsub;
    bool measuredFromTheTable;
  };
  const std::vector<MadeFace> faces = {
      {"ffi called only from a context rule of one letter",
       LayoutTable({{"calt", {0}}}, {LookupTable(kContext, {Coverages({{f}}, {1})}), ffi}), false},
      {"ffi, ff a ligature only in another script",
       LayoutTable({{"liga", {0}}, {"liga", {1}}}, {ffi, ff},
                   {{"DFLT", "", kNoRequired, {0}}, {"latn", "", kNoRequired, {0, 1}}}),
       false},
      {"ffi, ff a ligature in the same language system", LayoutTable({{"liga", {0, 1}}}, {ffi, ff}),
       true},
  };
  constexpr int kPoints = 10;
  // The letters, never three in a row.
  const std::string apart = "fifi if";
  const std::vector<std::string> texts = {"ffi", "ffi..", "office", "a ffi b", apart};

  test_support::TempFolder folder;
  AddedFonts added;
  FontCache cache;
  ASSERT_TRUE(cache.Ready());
  for (std::size_t n = 0; n < faces.size(); ++n) {
    const MadeFace& made = faces[n];
    const std::string family = "Made Ligatures " + std::string(1, static_cast<char>('A' + n));
    const std::filesystem::path file = folder.Path() / (family + ".ttf");
    folder.Write(file.filename(),
                 WithTables(font, {{TTAG_GSUB, made.gsub}, {TTAG_name, NameTable(family)}}));
    ASSERT_TRUE(added.Add(file)) << made.what;
    ASSERT_EQ(FontCache::FindFaceFile(family), file) << made.what;
    const std::unique_ptr<TTF_Font, TtfFontCloser> own(
        TTF_OpenFontDPI(file.c_str(), kPoints, 96, 96));
    ASSERT_NE(own, nullptr) << made.what;
    // Cells as width and height.
    const auto libraryCell = [&own](const std::string& text) {
      int width = 0;
      int height = 0;
      TTF_SizeUTF8(own.get(), text.c_str(), &width, &height);
      return std::pair(width, height);
    };
    // The library joins the three letters wherever they stand, into a cell
    // other than the letters take apart.
    ASSERT_EQ(libraryCell("ffi"), libraryCell("W")) << made.what;
    ASSERT_NE(libraryCell("ffi"), libraryCell("fif")) << made.what;

    for (const std::string& text : texts) {
      const Size measured = cache.MeasureText(family, kPoints, text);
      EXPECT_EQ(std::pair(measured.width, measured.height), libraryCell(text))
          << made.what << ": " << text;
    }
    // Measured once already: from the table, it hands the library nothing more.
    const std::size_t handedOver = cache.CharactersHandedOver();
    cache.MeasureText(family, kPoints, apart);
    EXPECT_EQ(cache.CharactersHandedOver() == handedOver, made.measuredFromTheTable) << made.what;
  }
}

}  // namespace
}  // namespace platform
