/*
 * Builds the sample settings file from a fixed table of lines and writes it into the folder. Each
 * entry is either a key with its value, written as key=value, or a bare line (a section head,
 * comment or blank) written as it stands. The output keeps the table's order.
 */
#include "sampledata/settings_writer.h"

#include <string_view>

#include "sampledata/theme_writer.h"

namespace sampledata {

namespace {

// One entry of kLines; whether key is empty decides between a key=value line and a bare line.
struct Line {
  std::string_view key;  // empty: a section head, comment or blank line in text
  std::string_view text;
};

// Keys are written as the configuration program writes them; the values are
// the readers' defaults except the host and the theme.
constexpr Line kLines[] = {
    {"", "# Quarvel sample settings, written by the sample data generator."},
    {"", "# Plays against a game server on this machine."},
    {"", ""},
    {"", "[CONNECTION]"},
    {"Host", "127.0.0.1"},
    {"Port", "8078"},
    {"", ""},
    {"", "[SOUND]"},
    {"Music", "50"},
    {"Sound", "on"},
    {"SoundBuffers", "6"},
    {"", ""},
    {"", "[VIDEO]"},
    {"DdrawHardware", "on"},
    {"Fullscreen", "off"},
    {"Lighting", "2"},
    {"", ""},
    {"", "[WINDOWED MODE]"},
    {"Position", "center"},
    {"Scale", "1"},
    {"Sizeable", "on"},
    {"StayOnTop", "off"},
    {"ForceClientSize", "off"},
    {"", ""},
    {"", "[KEYBOARD]"},
    {"WasdKeys", "off"},
    {"AlwaysGhost", "off"},
    {"Language", "0"},
    {"Keyboard", "0"},
    {"", ""},
    {"", "[GAMEPLAY]"},
    {"ElementalIcons", "on"},
    {"ExtendedTooltip", "on"},
    {"AutoOpenInventory", "on"},
    {"HotkeyNotifications", "on"},
    {"IdleDisconnect", "off"},
    {"StatusWidget", "0"},
    {"AutoDropGamebarsDamage", "on"},
    {"AutoDropGamebarsRecover", "on"},
    {"AutoDropGamebarsExp", "off"},
    {"", ""},
    {"", "[MINIMAP]"},
    {"MiniMapMode", "0"},
    {"RadarPosition", "0"},
    {"MiniMapIcons", "on"},
    {"MiniMapGrid", "off"},
    {"RadarCoords", "off"},
    {"", ""},
    {"", "[SOCIAL]"},
    {"ShowBaloons", "on"},
    {"ShowBaloonName", "on"},
    {"DefaultColor", "default"},
    {"GroupColor", "2"},
    {"NpcColor", "4"},
    {"Filter", "on"},
    {"FilterAll", "off"},
    {"HearWhisper", "on"},
    {"Interaction", "on"},
    {"LogChat", "off"},
    {"LogFile", "chatlog.txt"},
    {"", ""},
    {"", "[THEME]"},
    {"ThemeFile", kThemeIniFile},
    {"", ""},
    {"", "[ADVANCED]"},
    {"Pageflipping", "on"},
    {"ShowShadows", "on"},
    {"StaticSprites", "on"},
    {"StaticObjects", "on"},
    {"StaticTiles", "on"},
    {"BlockTransfer", "off"},
    {"ForceBuffer", "off"},
    {"", ""},
    {"", "[EXTRA]"},
    {"SkipIntro", "on"},
    {"SkipSoftPad", "on"},
    {"", "# no account name is filled into the login form"},
    {"AutoAccountName", ""},
    {"", "# 0 keeps the client's own build number"},
    {"BuildVersion", "0"},
    {"Debug", "off"},
    {"ShowGridCursor", "on"},
};

}  // namespace

// Joins every table line in order. For {"Port", "8078"} this gives "Port=8078\r\n", and for {"",
// "[SOUND]"} just "[SOUND]\r\n". An empty value, as with AutoAccountName, still writes its key and
// the equals sign.
std::string SettingsFileText() {
  std::string text;
  for (const Line& line : kLines) {
    if (!line.key.empty()) text.append(line.key).append("=");
    // Every line ends in CR LF, the last one included, so the text always ends with a line break.
    text.append(line.text).append("\r\n");
  }
  return text;
}

// Puts the text at config/setup.ini under the folder; a failed write throws from
// SampleFolder::Write.
void WriteSettings(const SampleFolder& folder) {
  folder.Write("config/setup.ini", SettingsFileText());
}

}  // namespace sampledata
