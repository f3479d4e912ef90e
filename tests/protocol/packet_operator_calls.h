/*
 * Maps each request builder's name to a lambda that unpacks a list of numbers and texts and calls
 * that builder on a given operator, so tests can drive every builder from one data table. The
 * helpers N, T and Texts pull typed arguments by position. Each lambda reads only the positions
 * its builder needs and ignores any extra entries. The table is built on the first call and the
 * same map is returned to every later caller. Names ending in _2 or _3 are entries of their own,
 * each calling a different member.
 */
#pragma once

// Every request builder by name, called with its arguments from a list, so
// that one table of cases (and the test server's probe) reaches them all.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "protocol/packet_operator.h"

namespace protocol::calls {

using CallArg = std::variant<std::int32_t, std::string>;
using CallArgs = std::vector<CallArg>;
using Call = std::function<void(PacketOperator&, const CallArgs&)>;

// Returns argument i as a number. at() throws std::out_of_range when the list has fewer than i + 1
// entries. std::get throws std::bad_variant_access when that position holds text, so a mis-shaped
// case throws instead of sending anything.
inline std::int32_t N(const CallArgs& a, std::size_t i) {
  return std::get<std::int32_t>(a.at(i));
}
// Returns argument i as text, throwing the same exceptions as N for a short list or a number in
// that position. The reference points into the caller's list, so it is valid only while that list
// lives; each lambda passes it straight to a builder.
inline const std::string& T(const CallArgs& a, std::size_t i) {
  return std::get<std::string>(a.at(i));
}
// Copies Count consecutive text arguments, starting at index first, into a fixed array for
// builders that take a group of texts. For SendAccount6, Texts<5>(a, 0) reads positions 0 to 4 and
// T(a, 5) then reads the sixth. For SendGuild5 the number sits at 0 and Texts<9>(a, 1) reads
// positions 1 to 9.
template <std::size_t Count>
std::array<std::string, Count> Texts(const CallArgs& a, std::size_t first) {
  // Starts as Count empty strings, each overwritten by the loop.
  std::array<std::string, Count> texts;
  // A missing or numeric position throws through T partway through the loop, so the caller never
  // receives a partly filled array.
  for (std::size_t i = 0; i < Count; ++i) texts[i] = T(a, first + i);
  return texts;
}

// clang-format off
inline const std::map<std::string, Call>& PacketOperatorCalls() {
  using P = PacketOperator;
  using A = const CallArgs&;
  // A function-local static is initialised once, on the first call, and C++ runs that
  // initialisation only once even when several threads make the first call together. P and A only
  // shorten the lambdas. std::map keeps the keys sorted, and a key repeated in this list would
  // keep only its first entry, silently dropping the other. Lambdas for builders without arguments
  // leave the list parameter unnamed and ignore what is passed.
  static const std::map<std::string, Call> calls = {
      {"SendConnection240", [](P& p, A) { p.SendConnection240(); }},
      {"SendAccount1", [](P& p, A a) { p.SendAccount1(T(a, 0)); }},
      {"SendAccount2", [](P& p, A a) { p.SendAccount2(T(a, 0), T(a, 1)); }},
      {"SendAccount5", [](P& p, A a) { p.SendAccount5(T(a, 0), T(a, 1), T(a, 2)); }},
      {"SendAccount6", [](P& p, A a) { p.SendAccount6(Texts<5>(a, 0), T(a, 5)); }},
      {"SendAccount6Basic", [](P& p, A a) { p.SendAccount6Basic(Texts<5>(a, 0)); }},
      {"SendCharacter1", [](P& p, A) { p.SendCharacter1(); }},
      {"SendCharacter4", [](P& p, A a) { p.SendCharacter4(N(a, 0)); }},
      {"SendCharacter6", [](P& p, A a) { p.SendCharacter6(N(a, 0), N(a, 1), N(a, 2), N(a, 3), T(a, 4)); }},
      {"SendCharacter9", [](P& p, A a) { p.SendCharacter9(N(a, 0)); }},
      {"SendLogin1", [](P& p, A a) { p.SendLogin1(T(a, 0), T(a, 1)); }},
      {"SendLogin2", [](P& p, A a) { p.SendLogin2(T(a, 0)); }},
      {"SendLogin5", [](P& p, A a) { p.SendLogin5(T(a, 0), T(a, 1), T(a, 2)); }},
      {"SendLogin6", [](P& p, A a) { p.SendLogin6(T(a, 0)); }},
      {"SendWelcome1", [](P& p, A a) { p.SendWelcome1(N(a, 0)); }},
      {"SendWalk8", [](P& p, A a) { p.SendWalk8(N(a, 0), N(a, 1), N(a, 2)); }},
      {"SendWalk16", [](P& p, A a) { p.SendWalk16(N(a, 0), N(a, 1), N(a, 2)); }},
      {"SendWalk17", [](P& p, A a) { p.SendWalk17(N(a, 0), N(a, 1), N(a, 2)); }},
      {"SendFace8", [](P& p, A a) { p.SendFace8(N(a, 0)); }},
      {"SendChair1", [](P& p, A a) { p.SendChair1(N(a, 0), N(a, 1)); }},
      {"SendChair1_2", [](P& p, A) { p.SendChair1_2(); }},
      {"SendEmote21", [](P& p, A a) { p.SendEmote21(N(a, 0)); }},
      {"SendAttack10", [](P& p, A a) { p.SendAttack10(N(a, 0)); }},
      {"SendSpell1", [](P& p, A a) { p.SendSpell1(N(a, 0)); }},
      {"SendSpell30", [](P& p, A a) { p.SendSpell30(N(a, 0), N(a, 1)); }},
      {"SendSpell31", [](P& p, A a) { p.SendSpell31(N(a, 0), N(a, 1)); }},
      {"SendSpell31_2", [](P& p, A a) { p.SendSpell31_2(N(a, 0), N(a, 1)); }},
      {"SendSpell33", [](P& p, A a) { p.SendSpell33(N(a, 0)); }},
      {"SendShop6", [](P& p, A a) { p.SendShop6(N(a, 0), N(a, 1)); }},
      {"SendShop11", [](P& p, A a) { p.SendShop11(N(a, 0), N(a, 1), N(a, 2)); }},
      {"SendShop12", [](P& p, A a) { p.SendShop12(N(a, 0), N(a, 1), N(a, 2)); }},
      {"SendShop13", [](P& p, A a) { p.SendShop13(N(a, 0)); }},
      {"SendItem10", [](P& p, A a) { p.SendItem10(N(a, 0)); }},
      {"SendItem21", [](P& p, A a) { p.SendItem21(N(a, 0), T(a, 1)); }},
      {"SendItem24", [](P& p, A a) { p.SendItem24(N(a, 0), N(a, 1), N(a, 2), N(a, 3)); }},
      {"SendItem25", [](P& p, A a) { p.SendItem25(N(a, 0), N(a, 1)); }},
      {"SendItem27", [](P& p, A a) { p.SendItem27(N(a, 0)); }},
      {"SendStatSkill4", [](P& p, A a) { p.SendStatSkill4(N(a, 0), N(a, 1)); }},
      {"SendStatSkill7", [](P& p, A a) { p.SendStatSkill7(N(a, 0)); }},
      {"SendStatSkill7_2", [](P& p, A a) { p.SendStatSkill7_2(N(a, 0)); }},
      {"SendStatSkill9", [](P& p, A a) { p.SendStatSkill9(N(a, 0), N(a, 1)); }},
      {"SendStatSkill13", [](P& p, A a) { p.SendStatSkill13(N(a, 0)); }},
      {"SendStatSkill25", [](P& p, A a) { p.SendStatSkill25(N(a, 0)); }},
      {"SendToggle4", [](P& p, A) { p.SendToggle4(); }},
      {"SendToggle8", [](P& p, A) { p.SendToggle8(); }},
      {"SendToggle13", [](P& p, A) { p.SendToggle13(); }},
      {"SendToggle14", [](P& p, A) { p.SendToggle14(); }},
      {"SendTalk1", [](P& p, A a) { p.SendTalk1(T(a, 0)); }},
      {"SendTalk13", [](P& p, A a) { p.SendTalk13(T(a, 0)); }},
      {"SendTalk15", [](P& p, A a) { p.SendTalk15(T(a, 0)); }},
      {"SendTalk17", [](P& p, A a) { p.SendTalk17(T(a, 0)); }},
      {"SendTalk20", [](P& p, A a) { p.SendTalk20(T(a, 0), T(a, 1)); }},
      {"SendTalk21", [](P& p, A a) { p.SendTalk21(T(a, 0)); }},
      {"SendTalk22", [](P& p, A a) { p.SendTalk22(T(a, 0)); }},
      {"SendJukebox10", [](P& p, A a) { p.SendJukebox10(N(a, 0), N(a, 1)); }},
      {"SendJukebox13", [](P& p, A a) { p.SendJukebox13(N(a, 0), N(a, 1)); }},
      {"SendJukebox15", [](P& p, A a) { p.SendJukebox15(N(a, 0), N(a, 1), N(a, 2)); }},
      {"SendPlayerLookup1", [](P& p, A) { p.SendPlayerLookup1(); }},
      {"SendPlayerLookup2", [](P& p, A a) { p.SendPlayerLookup2(T(a, 0)); }},
      {"SendPlayerLookup18", [](P& p, A) { p.SendPlayerLookup18(); }},
      {"SendParty1", [](P& p, A a) { p.SendParty1(N(a, 0)); }},
      {"SendParty1_2", [](P& p, A a) { p.SendParty1_2(N(a, 0)); }},
      {"SendParty2", [](P& p, A a) { p.SendParty2(N(a, 0)); }},
      {"SendParty2_2", [](P& p, A a) { p.SendParty2_2(N(a, 0)); }},
      {"SendRefresh1", [](P& p, A) { p.SendRefresh1(); }},
      {"SendPaperdoll1", [](P& p, A a) { p.SendPaperdoll1(N(a, 0)); }},
      {"SendPaperdoll4", [](P& p, A a) { p.SendPaperdoll4(N(a, 0), N(a, 1)); }},
      {"SendPaperdoll7", [](P& p, A a) { p.SendPaperdoll7(N(a, 0), N(a, 1)); }},
      {"SendTrade1", [](P& p, A a) { p.SendTrade1(N(a, 0)); }},
      {"SendTrade2", [](P& p, A a) { p.SendTrade2(N(a, 0)); }},
      {"SendTrade4", [](P& p, A a) { p.SendTrade4(N(a, 0)); }},
      {"SendTrade5", [](P& p, A) { p.SendTrade5(); }},
      {"SendTrade5_2", [](P& p, A) { p.SendTrade5_2(); }},
      {"SendTrade7", [](P& p, A a) { p.SendTrade7(N(a, 0), N(a, 1)); }},
      {"SendTrade14", [](P& p, A) { p.SendTrade14(); }},
      {"SendChest7", [](P& p, A a) { p.SendChest7(N(a, 0), N(a, 1), N(a, 2), N(a, 3)); }},
      {"SendChest9", [](P& p, A a) { p.SendChest9(N(a, 0), N(a, 1), N(a, 2)); }},
      {"SendChest13", [](P& p, A a) { p.SendChest13(N(a, 0), N(a, 1)); }},
      {"SendDoor13", [](P& p, A a) { p.SendDoor13(N(a, 0), N(a, 1)); }},
      {"SendCommand240", [](P& p, A) { p.SendCommand240(); }},
      {"SendBank7", [](P& p, A a) { p.SendBank7(N(a, 0), N(a, 1)); }},
      {"SendBank9", [](P& p, A a) { p.SendBank9(N(a, 0), N(a, 1)); }},
      {"SendBank13", [](P& p, A a) { p.SendBank13(N(a, 0)); }},
      {"SendLocker7", [](P& p, A a) { p.SendLocker7(N(a, 0), N(a, 1), N(a, 2), N(a, 3)); }},
      {"SendLocker9", [](P& p, A a) { p.SendLocker9(N(a, 0), N(a, 1), N(a, 2)); }},
      {"SendLocker11", [](P& p, A) { p.SendLocker11(); }},
      {"SendLocker13", [](P& p, A a) { p.SendLocker13(N(a, 0), N(a, 1)); }},
      {"SendBarber11", [](P& p, A a) { p.SendBarber11(N(a, 0), N(a, 1), N(a, 2)); }},
      {"SendBarber13", [](P& p, A a) { p.SendBarber13(N(a, 0)); }},
      {"SendGuild1", [](P& p, A a) { p.SendGuild1(N(a, 0), T(a, 1), T(a, 2)); }},
      {"SendGuild2", [](P& p, A a) { p.SendGuild2(N(a, 0)); }},
      {"SendGuild4", [](P& p, A a) { p.SendGuild4(N(a, 0), T(a, 1)); }},
      {"SendGuild5", [](P& p, A a) { p.SendGuild5(N(a, 0), Texts<9>(a, 1)); }},
      {"SendGuild5_2", [](P& p, A a) { p.SendGuild5_2(N(a, 0), T(a, 1)); }},
      {"SendGuild6", [](P& p, A a) { p.SendGuild6(N(a, 0), T(a, 1), T(a, 2), T(a, 3)); }},
      {"SendGuild8", [](P& p, A a) { p.SendGuild8(N(a, 0), T(a, 1), T(a, 2)); }},
      {"SendGuild9", [](P& p, A a) { p.SendGuild9(N(a, 0), T(a, 1)); }},
      {"SendGuild9_2", [](P& p, A a) { p.SendGuild9_2(N(a, 0)); }},
      {"SendGuild9_3", [](P& p, A a) { p.SendGuild9_3(N(a, 0), T(a, 1)); }},
      {"SendGuild10", [](P& p, A a) { p.SendGuild10(N(a, 0)); }},
      {"SendGuild11", [](P& p, A a) { p.SendGuild11(N(a, 0), N(a, 1)); }},
      {"SendGuild13", [](P& p, A a) { p.SendGuild13(N(a, 0)); }},
      {"SendGuild20", [](P& p, A a) { p.SendGuild20(N(a, 0), T(a, 1)); }},
      {"SendGuild21", [](P& p, A a) { p.SendGuild21(N(a, 0), T(a, 1)); }},
      {"SendGuild25", [](P& p, A a) { p.SendGuild25(N(a, 0)); }},
      {"SendGuild28", [](P& p, A a) { p.SendGuild28(N(a, 0), T(a, 1)); }},
      {"SendGuild29", [](P& p, A a) { p.SendGuild29(N(a, 0), N(a, 1), T(a, 2)); }},
      {"SendSit1", [](P& p, A a) { p.SendSit1(N(a, 0), N(a, 1)); }},
      {"SendSit1_2", [](P& p, A) { p.SendSit1_2(); }},
      {"SendBoard4", [](P& p, A a) { p.SendBoard4(N(a, 0), N(a, 1)); }},
      {"SendBoard6", [](P& p, A a) { p.SendBoard6(N(a, 0), T(a, 1), T(a, 2)); }},
      {"SendBoard9", [](P& p, A a) { p.SendBoard9(N(a, 0), N(a, 1)); }},
      {"SendBoard13", [](P& p, A a) { p.SendBoard13(N(a, 0)); }},
      {"SendPriest1", [](P& p, A a) { p.SendPriest1(N(a, 0), T(a, 1)); }},
      {"SendPriest2", [](P& p, A a) { p.SendPriest2(N(a, 0)); }},
      {"SendPriest10", [](P& p, A a) { p.SendPriest10(N(a, 0)); }},
      {"SendPriest13", [](P& p, A a) { p.SendPriest13(N(a, 0)); }},
      {"SendLaw1", [](P& p, A a) { p.SendLaw1(N(a, 0), T(a, 1)); }},
      {"SendLaw1_2", [](P& p, A a) { p.SendLaw1_2(N(a, 0), T(a, 1)); }},
      {"SendLaw13", [](P& p, A a) { p.SendLaw13(N(a, 0)); }},
      {"SendInfo9", [](P& p, A a) { p.SendInfo9(N(a, 0)); }},
      {"SendInfo9_2", [](P& p, A a) { p.SendInfo9_2(N(a, 0)); }},
      {"SendInfo20", [](P& p, A a) { p.SendInfo20(T(a, 0)); }},
      {"SendInfo21", [](P& p, A a) { p.SendInfo21(T(a, 0), T(a, 1)); }},
      {"SendInn1", [](P& p, A a) { p.SendInn1(N(a, 0)); }},
      {"SendInn2", [](P& p, A a) { p.SendInn2(N(a, 0)); }},
      {"SendInn3", [](P& p, A a) { p.SendInn3(N(a, 0), T(a, 1), T(a, 2), T(a, 3)); }},
      {"SendInn4", [](P& p, A a) { p.SendInn4(N(a, 0)); }},
      {"SendInn13", [](P& p, A a) { p.SendInn13(N(a, 0)); }},
      {"SendQuest2", [](P& p, A a) { p.SendQuest2(N(a, 0), N(a, 1), N(a, 2)); }},
      {"SendQuest2_2", [](P& p, A a) { p.SendQuest2_2(N(a, 0), N(a, 1), N(a, 2), N(a, 3)); }},
      {"SendQuest10", [](P& p, A a) { p.SendQuest10(N(a, 0), N(a, 1)); }},
      {"SendQuest18", [](P& p, A) { p.SendQuest18(); }},
      {"SendQuest18_2", [](P& p, A) { p.SendQuest18_2(); }},
      {"SendBook1", [](P& p, A a) { p.SendBook1(N(a, 0)); }},
      {"SendCaptcha1", [](P& p, A a) { p.SendCaptcha1(N(a, 0)); }},
      {"SendCaptcha3", [](P& p, A a) { p.SendCaptcha3(T(a, 0)); }},
  };
  // The reference stays valid until program exit because it refers to the static map. Callers look
  // names up with at(), which throws for a name that is not in the table.
  return calls;
}
// clang-format on

}  // namespace protocol::calls
