/*
 * Implements the static text helpers. Capitalize upper-cases one leading letter. MakeDrunkText
 * slurs a line in three passes over one growing string: stretching and doubling letters, starring
 * vowels, then adding "*hic* " after blanks, each choice drawn from the caller's random source.
 * IsDottedAddress counts digit groups between dots. UnscrambleString hands stored literals to the
 * packet scrambler's high-bit flip.
 */
#include "protocol/text_services.h"

#include "protocol/packet_scrambler.h"

namespace protocol {

namespace {

bool IsOneOf(char c, std::string_view set) {
  return set.find(c) != std::string_view::npos;
}

}  // namespace

std::string TextServices::Capitalize(std::string_view text) {
  std::string result(text);
  // A single character stays as it is, so "a" is returned unchanged while "ab" becomes "Ab".
  if (result.size() >= 2 && result[0] >= 'a' && result[0] <= 'z')
    result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

std::string TextServices::MakeDrunkText(std::string_view text, platform::RandomSource& random) {
  std::string s(text);
  if (s.empty()) return s;
  // chance(bound, below) is true when random.Next(bound) returns a value under below.
  const auto chance = [&random](int bound, int below) { return random.Next(bound) < below; };

  // Characters inserted after i are visited next, so stretches can stretch.
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const bool last = i + 1 == s.size();
    bool doubling = true;
    if (IsOneOf(c, "eaEA")) {
      doubling = false;
      // Only the last letter of an e/a run gets a 'j', so "ea" gains at most one, after the a; the
      // 'j' is visited next and may itself be doubled.
      if ((last || !IsOneOf(s[i + 1], "eaEA")) && chance(10, 7)) s.insert(i + 1, 1, 'j');
    } else if (IsOneOf(c, "uoUO")) {
      doubling = false;
      if ((last || !IsOneOf(s[i + 1], "uoUO")) && chance(10, 7)) s.insert(i + 1, 1, 'w');
    } else if (c == 'i') {
      doubling = false;
      if (chance(10, 4)) s.insert(i + 1, 1, 'u');
    }
    // The copy lands at i + 1 and is visited next, so it can double again: "s" may become "sss".
    // Blanks never double.
    if (doubling && c != ' ' && chance(10, 4)) s.insert(i + 1, 1, c);
  }

  for (char& c : s)
    if (IsOneOf(c, "uoUOeaEAIi") && chance(24, 2)) c = '*';

  constexpr std::string_view kHic = "*hic* ";
  for (std::size_t k = 0; k < s.size(); ++k) {
    if (s[k] == ' ' && chance(10, 3)) {
      s.insert(k + 1, kHic);
      // Moving k onto the inserted text's trailing blank stops that blank from drawing another
      // "*hic* ".
      k += kHic.size();
    }
  }

  // A text of exactly 128 characters is cut too, to 126 characters plus "..".
  if (s.size() >= kDrunkTextMax) {
    s.resize(kDrunkTextMax - 2);
    s += "..";
  }
  return s;
}

bool TextServices::IsDottedAddress(std::string_view text) {
  if (text.empty()) return false;
  int dots = 0;
  int run = 0;
  for (char c : text) {
    if (c == '.') {
      ++dots;
      run = 0;
    } else if (c >= '0' && c <= '9') {
      // A fourth digit in one group fails at once, so "1234.1.1.1" gives false.
      if (++run > 3) return false;
    } else {
      return false;
    }
  }
  return dots == 3;
}

std::string TextServices::UnscrambleString(std::string_view stored) {
  return PacketScrambler::FlipHighBits(stored);
}

}  // namespace protocol
