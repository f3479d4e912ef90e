#include "themes/file_themes.h"

#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "platform/file_lookup.h"
#include "platform/setting_lines.h"

namespace themes {

namespace {

constexpr std::string_view kIniEnding = "000.ini";
constexpr std::string_view kModule1Ending = "001.qgf";
constexpr std::string_view kModule2Ending = "002.qgf";

struct ColorSlotSpec {
  std::string_view name;
  ThemeColor defaultColor;
};

// In ThemeColorSlot order; blue in the high byte.
constexpr std::array<ColorSlotSpec, FileThemes::kColorCount> kColorSlots = {{
    {"EDITS", 0x000000},          {"CHATEDIT", 0x000000},      {"POPUPEDITS", 0xB4C8DC},
    {"MENU", 0xDCDCDC},           {"MENUVERSION", 0x96AABE},   {"TOPBAR", 0xC8C8C8},
    {"BOTTOMBAR", 0x000000},      {"PANEL", 0xC8C8C8},         {"PANELLIST", 0x000000},
    {"DIALOG", 0xC8C8C8},         {"DIALOGSOFT", 0xB4B4B4},    {"DIALOGCAPTION", 0xC8F0F0},
    {"DIALOGLINKOVER", 0xDCDCDC}, {"DIALOGLINK", 0xB4B4B4},    {"POPUPCAPTION", 0xC8F0F0},
    {"POPUP", 0xC8DCDC},          {"LOCKERITEM", 0x648282},    {"LOCKERITEMHIGHLIGHT", 0xBEBEC8},
    {"CHATDEFAULT", 0x000000},    {"CHATPRIVATE", 0xA5C8CD},   {"CHATSYSTEM", 0xBBE3E3},
    {"CHATWARNING", 0x505AF0},    {"CHATGLOBAL", 0xBBC3C4},    {"CHATADMIN", 0xBBD7E2},
    {"CHATTAB", 0x000000},        {"CHATTABACTIVE", 0xFFFFFF}, {"CHATTABHIGHLIGHT", 0xAAC8DC},
}};

constexpr std::string_view kColorKeyPrefix = "FONTCOLOR";
// The longest key a theme reads is a colour's ("FONTCOLORLOCKERITEMHIGHLIGHT");
// the header keys are shorter.
constexpr std::size_t kLongestKey =
    kColorKeyPrefix.size() + std::max_element(kColorSlots.begin(), kColorSlots.end(),
                                              [](const ColorSlotSpec& a, const ColorSlotSpec& b) {
                                                return a.name.size() < b.name.size();
                                              })
                                 ->name.size();
// A theme's colours count only after its header lines.
constexpr int kHeaderLines = 6;
constexpr std::size_t kNameLength = 24;
constexpr std::size_t kDescriptionLength = 64;
// A theme keeps at most the description's length of each text, trimmed of a
// blank at either end: no more of a longer text is cleaned and held.
constexpr std::size_t kLongestKept = kDescriptionLength + 2;

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The slot that a key such as "FONTCOLORMENU" names.
std::optional<std::size_t> ColorSlotOf(std::string_view key) {
  if (!key.starts_with(kColorKeyPrefix)) return std::nullopt;
  key.remove_prefix(kColorKeyPrefix.size());
  for (std::size_t slot = 0; slot < kColorSlots.size(); ++slot)
    if (kColorSlots[slot].name == key) return slot;
  return std::nullopt;
}

// "R,G,B" in decimal (each group's low 8 bits) or "RRGGBB" in hexadecimal,
// "#" allowed, in any case. The value is read in place and a group's digits
// are taken as a number as they come: a value as long as the file costs one
// look at each character, and a group past 32 bits ends the look.
std::optional<ThemeColor> ParseColour(std::string_view value) {
  if (value.find(',') != std::string_view::npos) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
    std::array<std::int64_t, 3> groups{};
    std::array<bool, 3> hasDigits{};
    std::size_t group = 0;
    for (const char c : value) {
      if (c == ',') {
        ++group;
      } else if (IsDigit(c)) {
        if (group >= groups.size()) break;
        groups[group] = groups[group] * 10 + (c - '0');
        // Too large for 32 bits: the line is refused.
        if (groups[group] > kLargest) return std::nullopt;
        hasDigits[group] = true;
      }
    }
    ThemeColor colour = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      // An empty group refuses the line too.
      if (!hasDigits[i]) return std::nullopt;
      colour |= (static_cast<ThemeColor>(groups[i]) & 0xFF) << (8 * i);
    }
    return colour;
  }
  std::string digits;
  for (const char c : platform::UpperCaseAscii(value.substr(0, 8))) {
    if (IsDigit(c) || (c >= 'A' && c <= 'F')) digits += c;
  }
  if (digits.size() != 6) return std::nullopt;
  ThemeColor colour = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const int byte = FileThemes::HexDigitValue(digits[2 * i]) * 16 +
                     FileThemes::HexDigitValue(digits[2 * i + 1]);
    colour |= static_cast<ThemeColor>(byte) << (8 * i);
  }
  return colour;
}

// Removes characters with codes up to 32 from both ends.
std::string TrimControls(const std::string& text) {
  const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isControl(text[first])) ++first;
  while (last > first && isControl(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Theme names come from settings files and folder listings; a name that
// names another folder, or would be cut short by the system, is refused.
bool IsPlainFileName(std::string_view name) {
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

struct DirectoryCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

FileTheme::FileTheme(std::string iniFileName, std::string baseName)
    : iniFileName(std::move(iniFileName)), baseName(std::move(baseName)) {}

FileThemes::FileThemes(std::string folder, std::int16_t requiredMajor, std::int16_t requiredMinor)
    : folder_(std::move(folder)), requiredMajor_(requiredMajor), requiredMinor_(requiredMinor) {
  for (std::size_t slot = 0; slot < kColorCount; ++slot)
    colors_[slot] = kColorSlots[slot].defaultColor;
}

bool FileThemes::Load(const std::string& iniFileName) {
  loaded_ = false;
  errorText_.clear();
  module1Path_.clear();
  module2Path_.clear();
  name_.clear();
  description_.clear();
  author_.clear();

  if (iniFileName.size() <= 3 || platform::LowerCaseAscii(iniFileName) == "default") return false;
  const std::string base = BaseName(iniFileName, kIniEnding);
  if (base.size() <= 3 || !IsPlainFileName(iniFileName)) {
    errorText_ = "Wrong ini filename (" + iniFileName + ")";
    return false;
  }
  // Each file in turn; the first one missing names the error. A module path
  // is the name the file has on disk, which may differ in case.
  const auto checkPart = [&](std::string_view ending, std::string* path) {
    const std::string wanted = folder_ + base + std::string(ending);
    const auto found = platform::FindFileCaseInsensitive(wanted);
    if (path != nullptr) *path = found ? found->string() : wanted;
    if (!found) errorText_ = "Missing theme " + std::string(ending);
    return found.has_value();
  };
  if (!checkPart(kIniEnding, nullptr) || !checkPart(kModule1Ending, &module1Path_) ||
      !checkPart(kModule2Ending, &module2Path_))
    return false;
  return ReadIni(iniFileName);
}

bool FileThemes::ReadIni(const std::string& iniFileName) {
  loaded_ = false;
  outdated_ = false;
  name_.clear();
  coAuthors_ = {};
  // Every text and version a theme lists starts empty, so that a theme that
  // lacks a line never shows the previous theme's value (the scan reads one
  // candidate after another). The colours do carry over: a theme sets only
  // the colours it changes.
  description_.clear();
  author_.clear();
  versionText_.clear();
  targetMajor_ = 0;
  targetMinor_ = 0;

  if (!IsPlainFileName(iniFileName)) return false;
  const auto text = platform::ReadWholeFile(folder_ + iniFileName);
  if (!text) return false;

  int headerCount = 0;
  platform::ForEachSetting(*text, kLongestKey, [&](std::string_view key, std::string_view value) {
    if (key == "THEMENAME") {
      name_ = CleanText(value, kLongestKept);
      ++headerCount;
    } else if (key == "THEMEDESC") {
      description_ = CleanText(value, kLongestKept);
      ++headerCount;
    } else if (key == "THEMEAUTHOR") {
      author_ = CleanText(value, kLongestKept);
      ++headerCount;
    } else if (key == "THEMEVERSION") {
      versionText_ = CleanText(value, kLongestKept);
      ++headerCount;
    } else if (key == "TARGETMAJORVERSION" || key == "TARGETMINORVERSION") {
      // Digits only; anything else (or a number too large for 32 bits)
      // makes the line count for nothing.
      if (const auto number = platform::ParseDigits(value)) {
        (key == "TARGETMAJORVERSION" ? targetMajor_ : targetMinor_) =
            static_cast<std::int16_t>(*number);
        ++headerCount;
      }
    } else if (key == "THEMECOAUTHOR") {
      std::string coAuthor = CleanText(value, kLongestKept);
      if (coAuthor.size() <= 3) return;
      for (std::string& slot : coAuthors_) {
        if (slot.size() < 4) {
          slot = std::move(coAuthor);
          break;
        }
      }
    } else if (headerCount >= kHeaderLines) {
      const auto slot = ColorSlotOf(key);
      if (!slot) return;
      if (const auto colour = ParseColour(value)) colors_[*slot] = *colour;
    }
  });
  return Finish(headerCount);
}

bool FileThemes::Finish(int headerCount) {
  name_ = TrimControls(name_);
  description_ = TrimControls(description_);
  author_ = TrimControls(author_);
  int validCount = 0;
  if (name_.size() > 3) {
    name_ = platform::LowerCaseAscii(name_.substr(0, kNameLength));
    ++validCount;
  }
  if (author_.size() > 3) {
    author_.resize(std::min(author_.size(), kNameLength));
    ++validCount;
  }
  for (std::string& coAuthor : coAuthors_)
    if (coAuthor.size() > 3) coAuthor.resize(std::min(coAuthor.size(), kNameLength));
  if (!description_.empty())
    description_ = platform::LowerCaseAscii(description_.substr(0, kDescriptionLength));
  // Compared as a pair: a theme made for 1.0 is newer than the required 0.3.
  outdated_ = std::pair(targetMajor_, targetMinor_) < std::pair(requiredMajor_, requiredMinor_);
  if (versionText_.size() != 4) versionText_ = "0.01";
  loaded_ = validCount >= 2 && headerCount >= kHeaderLines;
  return loaded_;
}

bool FileThemes::ScanFolder() {
  listed_.clear();
  folderMissing_ = false;

  const auto folder = platform::FindFileCaseInsensitive(folder_);
  std::unique_ptr<DIR, DirectoryCloser> dir(folder ? opendir(folder->c_str()) : nullptr);
  if (!dir) {
    folderMissing_ = true;
    listedCount_ = 0;
    return false;
  }
  // Both passes walk the same first entries, "." and ".." among them.
  std::vector<std::string> entries;
  while (entries.size() < static_cast<std::size_t>(kScanLimit)) {
    const dirent* entry = readdir(dir.get());
    if (entry == nullptr) break;
    entries.emplace_back(entry->d_name);
  }
  dir.reset();

  for (const std::string& entry : entries) {
    std::string base = BaseName(entry, kIniEnding);
    if (base.size() > 3) listed_.emplace_back(entry, std::move(base));
  }
  for (const std::string& entry : entries) {
    const std::string base1 = BaseName(entry, kModule1Ending);
    if (base1.size() > 3) MarkModule1(base1);
    const std::string base2 = BaseName(entry, kModule2Ending);
    if (base2.size() > 3) MarkModule2(base2);
  }
  std::erase_if(listed_, [](const FileTheme& t) { return !t.hasModule1 || !t.hasModule2; });

  for (FileTheme& theme : listed_) {
    if (!ReadIni(theme.iniFileName)) continue;
    theme.name = name_;
    theme.description = description_;
    theme.author = author_;
    theme.coAuthors = coAuthors_;
    theme.versionText = versionText_;
    theme.targetMajor = targetMajor_;
    theme.targetMinor = targetMinor_;
    theme.valid = true;
  }
  std::erase_if(listed_, [](const FileTheme& t) { return !t.valid; });
  listedCount_ = static_cast<std::uint8_t>(listed_.size());
  return listedCount_ != 0;
}

void FileThemes::MarkModule1(const std::string& baseName) {
  for (FileTheme& theme : listed_) {
    if (theme.baseName == baseName) {
      theme.hasModule1 = true;
      return;
    }
  }
}

void FileThemes::MarkModule2(const std::string& baseName) {
  for (FileTheme& theme : listed_) {
    if (theme.baseName == baseName) {
      theme.hasModule2 = true;
      return;
    }
  }
}

std::string FileThemes::BaseName(std::string_view fileName, std::string_view ending) {
  if (fileName == "." || fileName == ".." || !fileName.ends_with(ending)) return {};
  return std::string(fileName.substr(0, fileName.size() - ending.size()));
}

std::string FileThemes::CleanText(std::string_view text, std::size_t longest) {
  std::string kept;
  for (const char c : text) {
    if (kept.size() >= longest) break;
    if (c == ' ' || c == '_') {
      if (kept.empty() || (kept.back() != ' ' && kept.back() != '_')) kept += c;
    } else if (c == '-' || c == '.' || c == '/' || IsDigit(c) || IsUpper(c) || IsLower(c)) {
      kept += c;
    }
  }
  if (kept.empty()) return kept;
  if (IsLower(kept[0])) kept[0] = static_cast<char>(kept[0] - 'a' + 'A');
  int budget = 3;
  bool previousCounted = false;
  for (char& c : kept) {
    if (budget == 0 || previousCounted) {
      if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
      previousCounted = false;
    } else if (IsUpper(c)) {
      --budget;
      previousCounted = true;
    }
  }
  return kept;
}

int FileThemes::HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace themes
