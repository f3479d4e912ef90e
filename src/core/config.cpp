/*
 * Reads the settings file into values_, one slot per SettingKey, using kKeys to give each key name
 * its form and default. The constructor fills values_ with the defaults, then ReadFile walks the
 * file's lines through platform::ForEachSetting. For each line, TakeValue parses the value by the
 * key's form, and the counters tally each accepted line. ApplyCorrections then brings the
 * range-limited numbers into range. The volumes as read are copied into savedMusic_ and
 * savedSound_, and the program's folder is found so the screen folder can be checked.
 */
#include "core/config.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/file_lookup.h"
#include "platform/setting_lines.h"

namespace core {

namespace {

// How a key's value is read.
enum class Form { Text, Number, ByteNumber, Switch, Volume, Colour, Position };

// One row per key: its name as written in the file, how its value parses, whether an accepted line
// adds to countedFound_ or to otherFound_, and the number values_ starts with.
struct KeySpec {
  std::string_view name;
  Form form;
  bool counted;  // false: counted apart
  std::int32_t defaultValue;
};

using enum Form;

// In SettingKey order. The text keys and POSITION have their defaults in the
// class's fields.
constexpr std::array<KeySpec, Config::kKeyCount> kKeys = {{
    {"HOST", Text, true, 0},
    {"PORT", Number, true, 8078},
    {"BUILDVERSION", Number, false, -1},
    {"AUTOACCOUNTNAME", Text, false, 0},
    {"DDRAWHARDWARE", Switch, true, 0},
    {"FULLSCREEN", Switch, true, 0},
    {"LIGHTING", ByteNumber, true, 2},
    {"SKIPINTRO", Switch, false, 1},
    {"SKIPSOFTPAD", Switch, false, 1},
    {"PAGEFLIPPING", Switch, true, 1},
    {"BLOCKTRANSFER", Switch, true, 0},
    {"FORCEBUFFER", Switch, true, 0},
    {"STAYONTOP", Switch, true, 0},
    {"FORCECLIENTSIZE", Switch, true, 0},
    {"SIZEABLE", Switch, true, 1},
    {"SCALE", Number, true, 1},
    {"POSITION", Position, true, 0},
    {"STATICSPRITES", Switch, true, 1},
    {"STATICOBJECTS", Switch, true, 1},
    {"STATICTILES", Switch, true, 1},
    {"LANGUAGE", Number, true, 0},
    {"KEYBOARD", Number, true, 0},
    {"WASDKEYS", Switch, true, 0},
    {"ALWAYSGHOST", Switch, true, 0},
    {"FILTER", Switch, true, 1},
    {"FILTERALL", Switch, true, 0},
    {"THEMEFILE", Text, true, 0},
    {"SOUND", Volume, true, 100},
    {"MUSIC", Volume, true, 50},
    {"SOUNDBUFFERS", Volume, true, 6},
    {"SHOWBALOONS", Switch, true, 1},
    {"SHOWBALOONNAME", Switch, true, 1},
    {"AUTOOPENINVENTORY", Switch, true, 1},
    {"EXTENDEDTOOLTIP", Switch, true, 1},
    {"ELEMENTALICONS", Switch, true, 1},
    {"HOTKEYNOTIFICATIONS", Switch, true, 1},
    {"STATUSWIDGET", Colour, true, 0},
    {"AUTODROPGAMEBARSDAMAGE", Switch, true, 1},
    {"AUTODROPGAMEBARSRECOVER", Switch, true, 1},
    {"AUTODROPGAMEBARSEXP", Switch, true, 0},
    {"MINIMAPMODE", Number, true, 0},
    {"RADARPOSITION", Number, true, 0},
    {"RADARCOORDS", Switch, true, 0},
    {"MINIMAPICONS", Switch, true, 1},
    {"MINIMAPGRID", Switch, true, 0},
    {"SHOWSHADOWS", Switch, true, 1},
    {"HEARWHISPER", Switch, true, 1},
    {"INTERACTION", Switch, true, 1},
    {"IDLEDISCONNECT", Switch, true, 0},
    {"LOGCHAT", Switch, true, 0},
    {"LOGFILE", Text, true, 0},
    {"DEFAULTCOLOR", Colour, true, 0},
    {"NPCCOLOR", Colour, true, 4},
    {"GROUPCOLOR", Colour, true, 2},
    {"DEBUG", Switch, false, 0},
    {"SHOWGRIDCURSOR", Switch, false, 1},
}};

// Adding or removing a counted key without changing Config::kCountedKeys fails the build here.
static_assert(std::count_if(kKeys.begin(), kKeys.end(),
                            [](const KeySpec& k) { return k.counted; }) == Config::kCountedKeys);

// The length of the longest name in kKeys, computed at compile time and passed to
// platform::ForEachSetting.
constexpr std::size_t kLongestKey =
    std::max_element(kKeys.begin(), kKeys.end(), [](const KeySpec& a, const KeySpec& b) {
      return a.name.size() < b.name.size();
    })->name.size();

// Gets the value already upper-cased, so "on" and "On" match as well; any other text, "2"
// included, is rejected.
std::optional<bool> ParseSwitch(std::string_view upper) {
  if (upper == "ON" || upper == "1") return true;
  if (upper == "OFF" || upper == "0") return false;
  return std::nullopt;
}

// A switch gives 100 or 0; a number above 100 is lowered to 100. So 1 means
// full volume while 10 means ten percent.
std::optional<std::int32_t> ParseVolume(std::string_view upper) {
  if (const auto on = ParseSwitch(upper)) return *on ? 100 : 0;
  // For example "250" gives 100 and "40" gives 40; "1" never reaches this line because the switch
  // check above takes it as ON.
  if (const auto number = platform::ParseDigits(upper)) return std::min(*number, 100);
  return std::nullopt;
}

// Only the text DEFAULT is special and gives 0; no range is checked here, and of the colours only
// STATUSWIDGET is clamped later.
std::optional<std::int32_t> ParseColor(std::string_view upper) {
  if (upper == "DEFAULT") return 0;
  return platform::ParseDigits(upper);
}

struct ParsedPosition {
  std::int32_t x;
  std::optional<std::int32_t> y;  // CENTER and DESKTOP leave y as it was
};

// "100,50" gives {100, 50}. A missing comma, or nothing before or after it as in ",50" or "100,",
// rejects the line.
std::optional<ParsedPosition> ParsePosition(std::string_view upper) {
  if (upper == "CENTER") return ParsedPosition{-1, std::nullopt};
  if (upper == "DESKTOP") return ParsedPosition{-2, std::nullopt};
  const auto comma = upper.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 == upper.size())
    return std::nullopt;
  const auto x = platform::ParseDigits(upper.substr(0, comma));
  const auto y = platform::ParseDigits(upper.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return ParsedPosition{*x, *y};
}

// "/opt/game/client" gives "/opt/game/". A path with no slash or backslash gives an empty text,
// which turns the screen-folder check off. If reading the /proc/self/exe link fails, the path
// stays empty.
std::string ProgramDirectory(const std::filesystem::path& programFile) {
  std::filesystem::path file = programFile;
  if (file.empty()) {
    std::error_code error;
    file = std::filesystem::read_symlink("/proc/self/exe", error);
  }
  const std::string text = file.string();
  const auto slash = text.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
}

}  // namespace

Config::Config(Mode mode, const std::filesystem::path& workingFolder,
               const std::filesystem::path& programFile)
    : mode_(mode) {
  // Defaults go in before the read, so a key the file lacks or rejects keeps its table value.
  for (std::size_t i = 0; i < kKeyCount; ++i) values_[i] = kKeys[i].defaultValue;
  readResult_ = ReadFile(workingFolder / "config" / "setup.ini");
  // Taken after the read and the corrections, before any setter can change the volumes.
  savedMusic_ = GetMusic();
  savedSound_ = GetSound();
  exeDirectory_ = ProgramDirectory(programFile);
  std::error_code error;
  // The error_code overload makes a failing check give false instead of throwing.
  screenFolder_ =
      !exeDirectory_.empty() && std::filesystem::is_directory(exeDirectory_ + "screen", error);
}

bool Config::ReadFile(const std::filesystem::path& path) {
  // A missing or unreadable file leaves every default, THEMEFILE empty
  // included: no completion and no corrections (the defaults are in range).
  const auto text = platform::ReadWholeFile(path);
  if (!text) return false;

  platform::ForEachSetting(
      *text, kLongestKey, [this](std::string_view name, std::string_view value) {
        // Linear search with exact comparison; a name not in kKeys is skipped without counting.
        const auto spec = std::find_if(kKeys.begin(), kKeys.end(),
                                       [&](const KeySpec& k) { return k.name == name; });
        if (spec == kKeys.end()) return;
        const auto key = static_cast<SettingKey>(spec - kKeys.begin());
        // A value the key's form rejects leaves the stored value as it was and is not counted.
        if (!TakeValue(key, value)) return;
        // A key set twice counts twice. The counters are 16-bit as the
        // configuration program compares them; they wrap only past 32767 lines.
        std::int16_t& counter = spec->counted ? countedFound_ : otherFound_;
        counter = static_cast<std::int16_t>(counter + 1);
      });
  // Computed once, after every line has been seen.
  totalFound_ = static_cast<std::int16_t>(countedFound_ + otherFound_);

  // Only the client completes the name; the configuration program writes it
  // back as the user left it.
  if (mode_ == Mode::Client && themeFile_.find(".ini") == std::string::npos) themeFile_ += ".ini";
  // Runs only after a successful read; when the file is missing, the defaults stand uncorrected.
  ApplyCorrections();
  return true;
}

// Text keys store the raw value. Every other form upper-cases the value once, parses it into
// number, and stores it only when parsing succeeded; a false return tells ReadFile not to count
// the line.
bool Config::TakeValue(SettingKey key, std::string_view value) {
  const KeySpec& spec = kKeys[static_cast<std::size_t>(key)];
  // Texts keep their case; a text value is copied once, whatever its size.
  const std::string upperValue =
      spec.form == Text ? std::string() : platform::UpperCaseAscii(value);
  std::optional<std::int32_t> number;
  switch (spec.form) {
    case Text:
      switch (key) {
        case SettingKey::Host:
          host_ = value;
          break;
        case SettingKey::AutoAccountName:
          autoAccountName_ = value;
          break;
        case SettingKey::ThemeFile:
          themeFile_ = value;
          break;
        // LOGFILE is the only Text key in kKeys besides the three named cases, so it takes this
        // branch.
        default:
          logFile_ = value;
          break;
      }
      return true;
    case Position: {
      const auto position = ParsePosition(upperValue);
      if (!position) return false;
      position_.x = position->x;
      // CENTER and DESKTOP set only x, so y keeps its previous value (-1 unless an earlier line
      // set it).
      if (position->y) position_.y = *position->y;
      return true;
    }
    case Number:
      number = platform::ParseDigits(upperValue);
      break;
    case ByteNumber:
      number = platform::ParseDigits(upperValue);
      // Keeps the low eight bits: "300" gives 300 & 0xFF = 44.
      if (number) *number &= 0xFF;
      break;
    case Switch:
      if (const auto on = ParseSwitch(upperValue)) number = *on ? 1 : 0;
      break;
    case Volume:
      number = ParseVolume(upperValue);
      break;
    case Colour:
      number = ParseColor(upperValue);
      break;
  }
  if (!number) return false;
  SetValue(key, *number);
  return true;
}

// LANGUAGE and KEYBOARD outside 0..3 fall back to 0, while the others move to the nearest bound,
// e.g. SCALE 9 becomes 4 and SOUNDBUFFERS 1 becomes 2.
void Config::ApplyCorrections() {
  const auto clamp = [this](SettingKey key, std::int32_t low, std::int32_t high) {
    SetValue(key, std::clamp(ValueOf(key), low, high));
  };
  const auto zeroOutside = [this](SettingKey key, std::int32_t high) {
    if (ValueOf(key) < 0 || ValueOf(key) > high) SetValue(key, 0);
  };
  zeroOutside(SettingKey::Language, 3);
  zeroOutside(SettingKey::Keyboard, 3);
  clamp(SettingKey::Scale, 1, 4);
  clamp(SettingKey::MiniMapMode, 0, 2);
  clamp(SettingKey::RadarPosition, 0, 3);
  clamp(SettingKey::StatusWidget, 0, 3);
  clamp(SettingKey::SoundBuffers, 2, 6);
}

}  // namespace core
