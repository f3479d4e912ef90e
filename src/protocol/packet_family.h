#pragma once

#include <cstdint>

namespace protocol {

// The first raw byte that identifies a message: its family. The names say the
// family's role; some families only travel one way (noted beside them).
enum class PacketFamily : std::uint8_t {
  Connection = 1,
  Account = 2,
  Character = 3,
  Login = 4,
  Welcome = 5,
  Walk = 6,
  Face = 7,
  Chair = 8,
  Emote = 9,
  Attack = 11,
  Spell = 12,
  Shop = 13,
  Item = 14,
  StatSkill = 16,
  Toggle = 17,  // client to server only
  Talk = 18,
  Warp = 19,
  Jukebox = 21,
  PlayerLookup = 22,
  PlayerEvent = 23,  // server to client only
  Party = 24,
  Refresh = 25,
  NpcUpdate = 26,      // server to client only
  PlayerRequest = 27,  // client to server only
  NpcRequest = 28,     // client to server only
  RangeRequest = 29,
  Paperdoll = 30,
  SpellEvent = 31,  // server to client only
  Trade = 32,
  Chest = 33,
  Door = 34,
  Command = 35,
  Bank = 36,
  Locker = 37,
  Barber = 38,
  Guild = 39,
  SoundCue = 40,  // server to client only
  Sit = 41,
  StatusEvent = 42,  // server to client only
  Board = 43,
  NpcSpell = 44,  // server to client only
  Announce = 45,  // server to client only
  Priest = 46,
  Law = 47,
  Info = 48,
  Inn = 49,
  Quest = 50,
  Book = 51,
  BossBar = 52,  // server to client only
  Captcha = 249,
  Init = 255,  // the clear-text handshake payloads
};

// The second raw byte of a message; its meaning is fixed per family.
using PacketAction = std::uint8_t;

}  // namespace protocol
