/*
 * Holds a settings file as one line-feed-separated text and edits it key by key. The constructor
 * fills it from the built-in template with its markers filled in, or LoadText replaces it with a
 * file's bytes turned to line feeds. WriteSetting and its typed wrappers find every line whose key
 * matches, ignoring case and blanks, and build the text anew once with those lines rewritten or
 * removed; a key with no line is left alone. Text turns the lines back into CR LF lines, and
 * SaveTo hands that to an atomic file write, so every edit must come before the save.
 */
#include "config_tool/settings_file_writer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "config_tool/tolvane_defaults.h"
#include "platform/atomic_file.h"

namespace config_tool {
namespace {

// One entry per line; "{WEB}" and "{HOST}" are filled in by TemplateLines.
constexpr std::string_view kTemplate[] = {
    "# Quarvel Online 0.3.X  [ configuration file ]",
    "",
    "# this is the main Quarvel Online configuration file for client",
    "# if you do not know what you are doing, please consider leaving.",
    "# visit {WEB} for more instructions.",
    "",
    "",
    "[CONNECTION]",
    "",
    "# you can either put a 'hostname' or a IP number to connect.",
    "# the default port for Quarvel is 8078",
    "",
    "Host={HOST}",
    "Port=8078",
    "",
    "",
    "[SOUND]",
    "",
    "# disable sound or music, you can put the values on [on] [off]",
    "# or any decimal number between 0 - 100.",
    "",
    "Music=50",
    "Sound=on",
    "",
    "# lower soundbuffers to reduce sound-lag ( default: 6 )",
    "",
    "SoundBuffers=6",
    "",
    "",
    "[VIDEO]",
    "",
    "# note: putting directdraw into hardware-disabled ( off ) could fix ",
    "# high end cpu users that experience row tearing / black lines.",
    "",
    "# DdrawHardware supported modes:",
    "# 1:on - hardware accelerated ",
    "# 0:off - software emulated ",
    "",
    "# Lighting modes",
    "# 0:off - only if server allows",
    "# 1:low, 2:normal, 3:best",
    "",
    "DdrawHardware=on",
    "Fullscreen=off",
    "Lighting=2",
    "",
    "",
    "[WINDOWED MODE]",
    "",
    "# appearance values control how the client will initialize on screen.",
    "# position can be 'center' or 'dekstop' or x,y coord, for example: 100,20",
    "# scale can help to scale up client while keeping 'best' pixel ratio.",
    "# forceclientsize ensures borders but can break pixel-perfect scale.",
    "",
    "Position=center",
    "Scale=1",
    "Sizeable=on",
    "StayOnTop=off",
    "ForceClientSize=off",
    "",
    "",
    "[KEYBOARD]",
    "",
    "# option to enable WASD keys for movement by blocking chat input.",
    "# start chat lines by pressing ENTER or UPPERCASE wasd to bypass.",
    "# wasd can toggle at runtime using the client system menu ( window menu )",
    "",
    "WasdKeys=off",
    "AlwaysGhost=off",
    "",
    "# keyboard behaviour, both values are default 0: english.",
    "# note: quarvel does not support AltGr combinations.",
    "",
    "# language flags:",
    "# 0: english   ",
    "# 1: dutch   ",
    "# 2: swedish  ",
    "# 3:portuguese",
    "",
    "# keyboard flags:",
    "# 0: english   ",
    "# 1: dutch   ",
    "# 2: swedish  ",
    "# 3: azerty",
    "",
    "Language=0",
    "Keyboard=0",
    "",
    "",
    "[GAMEPLAY]",
    "",
    "ElementalIcons=on",
    "ExtendedTooltip=on",
    "",
    "# option to enable or disable opening the inventory on a paperdoll-click.",
    "# option to enable or disable notifications on the use of hotkey(s)",
    "# option to enable or disable disconnection on AFK.",
    "",
    "AutoOpenInventory=on",
    "HotkeyNotifications=on",
    "IdleDisconnect=off",
    "",
    "# statuswidget flags:",
    "# 0: clock (default)",
    "# 1: counter",
    "# 2: weight",
    "",
    "StatusWidget=0",
    "",
    "# option to enable or disable the 2 sec gamebar dropdown on damage and/or recover..",
    "",
    "AutoDropGamebarsDamage=on",
    "AutoDropGamebarsRecover=on",
    "AutoDropGamebarsExp=off",
    "",
    "",
    "[MINIMAP]",
    "",
    "# minimap flags:",
    "# 0: toggled",
    "# 1: overlay-v2-only",
    "# 2: radar-only",
    "",
    "# radar position flags:",
    "# 0: lower-left",
    "# 1: lower-right",
    "# 2: upper-left",
    "# 3: upper-right",
    "",
    "MiniMapMode=0",
    "RadarPosition=0",
    "",
    "MiniMapIcons=on",
    "MiniMapGrid=off",
    "RadarCoords=off",
    "",
    "",
    "[SOCIAL]",
    "",
    "ShowBaloons=on",
    "ShowBaloonName=on",
    "",
    "# NpcColor and GroupColor overwrite the name-tag chat balloon color if enabled.",
    "# Values: 0-4 for a color or: default (0)",
    "",
    "# 0: default/dark",
    "# 1: red",
    "# 2: green",
    "# 3: blue",
    "# 4: purple",
    "# 5: orange",
    "",
    "DefaultColor=default",
    "GroupColor=default",
    "NpcColor=default",
    "",
    "# enabled your own chat filter. If you set FilterAll to 'on' any chatline ",
    "# with a 'bad' word in it will not being displayed on your screen.",
    "",
    "Filter=on",
    "FilterAll=off",
    "",
    "# allow or refuse incoming whisper or trade request from",
    "# other players, enable logChat to log all chat to local file.",
    "",
    "HearWhisper=on",
    "Interaction=on",
    "",
    "LogChat=off",
    "LogFile=CHATLOG.TXT",
    "",
    "",
    "[THEME]",
    "",
    "# overload or use [default] user-interface by entering '=default'",
    "# enter exact filename of the ini file, e.g: quarvel_wood_000.ini",
    "# theme files should be placed inside folder ./gfx/themes/",
    "",
    "ThemeFile=",
    "",
    "",
    "[ADVANCED]",
    "",
    "# making gfx loaders Static will require more memory but increase ",
    "# overal game performance. (all loaders default: on)",
    "# Pageflipping enables smooth double-buffer pageflips (default: on)",
    "# BlockTransfer is an alternative bitmap loader (default: off)",
    "# ForceBuffer will restore entire buffer on multitasking (default: off)",
    "",
    "Pageflipping=on",
    "ShowShadows=on",
    "StaticSprites=on",
    "StaticObjects=on",
    "StaticTiles=on",
    "BlockTransfer=off",
    "ForceBuffer=off",
    "",
    "",
    "[EXTRA]",
    "",
    "# optional to disable the intro to start the game more quickly.",
    "# optional to disable the anti-keylog softpad login system.",
    "",
    "Skipintro=on",
    "Skipsoftpad=on",
    "AutoAccountName=0",
    "BuildVersion=0",
    "",
    "",
    "# remember, every time you launch the game it will be set up with",
    "# these instructions, if you like to change something you need to",
    "# restart the game as well.",
    "",
    "# end of configuration",
};

// Maps only the ASCII letters a to z to upper case. Every other byte, non-ASCII ones included,
// passes through unchanged, so key matching does not depend on the locale.
char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A line's key the way the client reads it: the text before the first "=",
// blanks dropped anywhere, compared without regard to case.
bool LineSetsKey(std::string_view line, std::string_view key) {
  // Lines of two characters or fewer, section headers and comment lines never set a key, even when
  // they hold an equals sign.
  if (line.size() <= 2 || line.front() == '[' || line.front() == '#') return false;
  // Only the first equals sign splits key from value, so a value may itself hold more equals
  // signs.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  std::size_t k = 0;
  // Blanks are skipped wherever they stand rather than trimmed, so "Sound Buffers = 6" still
  // matches SoundBuffers. Any extra non-blank character before the "=" fails the match at once.
  for (const char c : line.substr(0, equals)) {
    if (c == ' ') continue;
    if (k == key.size() || UpperAscii(c) != UpperAscii(key[k])) return false;
    ++k;
  }
  // The whole key must be consumed and must not be empty. An empty key, or a line with only blanks
  // before its "=", never matches.
  return k == key.size() && k > 0;
}

// Only the first occurrence of the marker is replaced; a missing marker leaves the text as it is.
void Replace(std::string& text, std::string_view marker, std::string_view value) {
  const std::size_t at = text.find(marker);
  if (at != std::string::npos) text.replace(at, marker.size(), value);
}

// Calls visit(begin, end) with where each line of `lines` (each followed by a
// line feed, the last one's optional) that sets `key` begins and ends, its
// break not included, in order. Only a line with a "=" can set a key, and
// the lines between two of them are passed over in one search.
template <class Visit>
void ForEachLineSetting(std::string_view lines, std::string_view key, Visit visit) {
  // Each search starts at the end of the line found last, so the scan only moves forward and no
  // line is examined twice.
  for (std::size_t from = 0;;) {
    const std::size_t equals = lines.find('=', from);
    if (equals == std::string_view::npos) return;
    // The line's start is found by searching back from the "=" for the previous line feed. With
    // none, the line begins at the start of the text.
    const std::size_t lineFeed = lines.rfind('\n', equals);
    const std::size_t begin = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
    // For an unbroken last line, find returns npos and min clamps it to the size. For example, the
    // text "A=1" gives end 3.
    const std::size_t end = std::min(lines.find('\n', equals), lines.size());
    if (LineSetsKey(lines.substr(begin, end - begin), key)) visit(begin, end);
    // Resuming at end, not end + 1, is harmless because the next find starts on the line feed
    // itself, which is not an "=". Once end equals the size, that find returns npos and the loop
    // stops.
    from = end;
  }
}

}  // namespace

SettingsFileWriter::SettingsFileWriter() {
  // Each template line gets its markers filled in and a line feed appended, so the built-in text
  // ends with a break after its last line.
  for (const std::string_view line : kTemplate) {
    std::string text(line);
    Replace(text, "{WEB}", kWebSite);
    // The host marker takes the first built-in host.
    Replace(text, "{HOST}", kBuiltInHosts[0]);
    lines_ += text;
    lines_ += '\n';
  }
}

void SettingsFileWriter::LoadText(std::string text) {
  // Every break becomes a line feed in place: the text only shrinks.
  std::size_t kept = 0;
  // A CR followed by LF collapses to one line feed by skipping the LF, and a lone CR also becomes
  // a line feed. For example, the six bytes "A\r\nB\rC" become the five bytes "A\nB\nC".
  for (std::size_t at = 0; at < text.size(); ++at) {
    char c = text[at];
    if (c == '\r') {
      c = '\n';
      if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
    }
    // kept never passes at, so writing text[kept] never overwrites a byte still to be read.
    text[kept++] = c;
  }
  text.resize(kept);
  lines_ = std::move(text);
}

std::vector<std::string> SettingsFileWriter::Lines() const {
  std::vector<std::string> lines;
  // The loop stops once begin reaches the size, so a final line feed adds no empty line. For
  // example, "A\nB\n" (size 4) yields "A" and "B", "A\n\nB" yields "A", "" and "B", and an empty
  // text yields no lines.
  for (std::size_t begin = 0; begin < lines_.size();) {
    const std::size_t end = std::min(lines_.find('\n', begin), lines_.size());
    lines.emplace_back(lines_, begin, end - begin);
    begin = end + 1;
  }
  return lines;
}

void SettingsFileWriter::WriteSetting(std::string_view key, std::string_view value, bool drop) {
  const std::string valueText = SingleLineText(value);
  // Removal needs drop and a single-line form that is empty or exactly "-1". Without drop, an
  // empty value writes the key followed by "=" and nothing else.
  const bool remove = drop && (valueText.empty() || valueText == "-1");
  // Keeps the line up to and including its first "=", so the key keeps its own spelling, case and
  // blanks. Only lines with an "=" are visited, so find always succeeds here.
  const auto keyPart = [this](std::size_t begin) {
    return std::string_view(lines_).substr(begin, lines_.find('=', begin) + 1 - begin);
  };
  // A removed line goes with its break; a rewritten one keeps it.
  const auto removedEnd = [this](std::size_t end) { return std::min(end + 1, lines_.size()); };
  // Every line that sets the key is rewritten (or removed), not only the first:
  // the client takes the last one, so a stale duplicate would win over the save.
  // The text is written anew once, in its final size, from the text as it was.
  bool found = false;
  // This first pass only measures the final size. For example, rewriting "Port=8078" to 9000 takes
  // away 9 and adds 5 for "Port=" plus 4 for the value, so the size is unchanged.
  std::size_t size = lines_.size();
  ForEachLineSetting(lines_, key, [&](std::size_t begin, std::size_t end) {
    found = true;
    size -= (remove ? removedEnd(end) : end) - begin;
    if (!remove) size += keyPart(begin).size() + valueText.size();
  });
  // With no matching line, lines_ stays exactly as it was.
  if (!found) return;
  std::string written;
  written.reserve(size);
  std::size_t copied = 0;
  // This second pass runs over the same unchanged lines_, so it visits the same begin and end
  // pairs the measuring pass did.
  ForEachLineSetting(lines_, key, [&](std::size_t begin, std::size_t end) {
    // Copies the untouched text between the previous match (or the start) and this line.
    written.append(lines_, copied, begin - copied);
    if (!remove) written.append(keyPart(begin)).append(valueText);
    // After a removal, copying resumes past the line's break. After a rewrite, it resumes at the
    // break, so the break is kept.
    copied = remove ? removedEnd(end) : end;
  });
  // Copies whatever follows the last matching line.
  written.append(lines_, copied);
  lines_ = std::move(written);
}

void SettingsFileWriter::WriteSwitch(std::string_view key, bool on) {
  WriteSetting(key, SwitchText(on), false);
}

// With drop, -1 removes the key's lines because its text is "-1"; 0 is written as "0".
void SettingsFileWriter::WriteNumber(std::string_view key, std::int32_t number, bool drop) {
  WriteSetting(key, std::to_string(number), drop);
}

// ColourText writes 0 as "default", and any other number as its digits.
void SettingsFileWriter::WriteColour(std::string_view key, std::int32_t number) {
  WriteSetting(key, ColourText(number), false);
}

std::string SettingsFileWriter::SingleLineText(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  // Drops every CR and LF wherever it stands and keeps all other bytes in order, so "a\r\nb"
  // becomes "ab".
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
               [](char c) { return c != '\r' && c != '\n'; });
  return kept;
}

std::string SettingsFileWriter::ColourText(std::int32_t number) {
  // For example, 0 gives "default" and 3 gives "3".
  return number == 0 ? "default" : std::to_string(number);
}

std::string SettingsFileWriter::VolumeText(bool checked, std::int32_t volume) {
  // An unchecked box or a volume of 0 gives "off" and exactly 100 gives "on". Anything else is
  // written as the number, so 50 gives "50".
  if (!checked || volume == 0) return "off";
  if (volume == 100) return "on";
  return std::to_string(volume);
}

std::string SettingsFileWriter::Text() const {
  std::string text;
  // The reserve adds one CR for each line feed, plus two bytes when an unbroken last line gains a
  // CR LF. For example, "A\nB" (3 bytes, one LF) reserves 3 + 1 + 2 = 6 for "A\r\nB\r\n".
  const bool lastUnbroken = !lines_.empty() && lines_.back() != '\n';
  text.reserve(lines_.size() + std::count(lines_.begin(), lines_.end(), '\n') +
               (lastUnbroken ? 2 : 0));
  // The lines are split the same way as in Lines, so an unbroken last line also gets a CR LF, and
  // an empty text gives an empty result.
  for (std::size_t begin = 0; begin < lines_.size();) {
    const std::size_t end = std::min(lines_.find('\n', begin), lines_.size());
    text.append(lines_, begin, end - begin).append("\r\n");
    begin = end + 1;
  }
  return text;
}

bool SettingsFileWriter::SaveTo(const std::filesystem::path& path) const {
  // The text is built anew on each call; the result is only what the atomic write reports.
  return platform::WriteFileAtomically(path, Text());
}

}  // namespace config_tool
