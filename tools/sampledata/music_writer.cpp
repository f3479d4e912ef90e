#include "sampledata/music_writer.h"

#include "sampledata/byte_writer.h"

namespace sampledata {

namespace {

constexpr int kTicksPerQuarter = 96;

// A variable-length quantity: seven bits per byte, highest group first.
void DeltaTime(ByteWriter& out, std::uint32_t ticks) {
  std::uint32_t groups = ticks & 0x7F;
  while ((ticks >>= 7) != 0) groups = (groups << 8) | 0x80 | (ticks & 0x7F);
  for (;;) {
    out.U8(groups);
    if ((groups & 0x80) == 0) break;
    groups >>= 8;
  }
}

// The first 24 instruments of General MIDI: pianos, chromatic percussion,
// organs.
constexpr const char* kInstruments[] = {
    "Grand piano",  "Bright piano",  "Electric grand",   "Honky-tonk piano", "Electric piano",
    "Chorus piano", "Harpsichord",   "Clavinet",         "Celesta",          "Glockenspiel",
    "Music box",    "Vibraphone",    "Marimba",          "Xylophone",        "Tubular bells",
    "Dulcimer",     "Drawbar organ", "Percussive organ", "Rock organ",       "Church organ",
    "Reed organ",   "Accordion",     "Harmonica",        "Tango accordion"};
constexpr const char* kKeys[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

// The chord's root as a note number, 48 being C, and the instrument.
int RootOf(int track) {
  return 48 + (track * 5) % 12;
}
int ProgramOf(int track) {
  return (track * 3) % 24;
}

}  // namespace

std::string MelodyName(int track) {
  return std::string(kInstruments[ProgramOf(track)]) + " in " + kKeys[RootOf(track) % 12];
}

std::string MelodyMidi(int track) {
  const int root = RootOf(track);
  const int steps[] = {0, 4, 7, 12, 7, 4, 0, 7};
  const int program = ProgramOf(track);

  ByteWriter events;
  DeltaTime(events, 0);
  events.Append(std::string_view("\xFF\x51\x03", 3));  // tempo: 120 quarters a minute
  events.U8(0x07);
  events.U8(0xA1);
  events.U8(0x20);
  DeltaTime(events, 0);
  events.U8(0xC0);  // program change, channel 1
  events.U8(program);
  for (int step : steps) {
    DeltaTime(events, 0);
    events.U8(0x90);  // note on
    events.U8(root + step);
    events.U8(80);
    DeltaTime(events, kTicksPerQuarter / 2);
    events.U8(0x80);  // note off
    events.U8(root + step);
    events.U8(0);
  }
  DeltaTime(events, 0);
  events.Append(std::string_view("\xFF\x2F\x00", 3));  // end of track

  ByteWriter out;
  out.Append("MThd");
  out.U32BigEndian(6);
  out.U16BigEndian(0);  // format 0: one track
  out.U16BigEndian(1);
  out.U16BigEndian(kTicksPerQuarter);
  out.Append("MTrk");
  out.U32BigEndian(static_cast<std::uint32_t>(events.Size()));
  out.Append(events.Bytes());
  return out.Bytes();
}

void WriteMusic(const SampleFolder& folder, const core::FileController& files) {
  for (int n = 1; n <= kMusicTrackCount; ++n) folder.Write(files.MusicPath(n), MelodyMidi(n));
  // The songs are melodies of their own, numbered on from the tracks.
  for (int n = 1; n <= kJukeboxSongCount; ++n)
    folder.Write(files.MusicPath2(n), MelodyMidi(JukeboxTrack(n)));
}

}  // namespace sampledata
