#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace themes {

// The theme text colours in record order; a theme file sets one with the key
// "FONTCOLOR" followed by the slot's name.
enum class ThemeColorSlot : std::uint8_t {
  Edits,
  ChatEdit,
  PopupEdits,
  Menu,
  MenuVersion,
  TopBar,
  BottomBar,
  Panel,
  PanelList,
  Dialog,
  DialogSoft,
  DialogCaption,
  DialogLinkOver,
  DialogLink,
  PopupCaption,
  Popup,
  LockerItem,
  LockerItemHighlight,
  ChatDefault,
  ChatPrivate,
  ChatSystem,
  ChatWarning,
  ChatGlobal,
  ChatAdmin,
  ChatTab,
  ChatTabActive,
  ChatTabHighlight,
  Count
};

// R | G << 8 | B << 16.
using ThemeColor = std::uint32_t;

// One installed theme as the configuration program lists it.
struct FileTheme {
  FileTheme(std::string iniFileName, std::string baseName);

  std::string iniFileName;  // as the folder listing gives it
  std::string baseName;
  bool hasModule1 = false;
  bool hasModule2 = false;
  bool valid = false;
  std::string name;
  std::string description;
  std::string author;
  std::array<std::string, 3> coAuthors;
  std::string versionText;
  std::int16_t targetMajor = 0;
  std::int16_t targetMinor = 0;
};

// The theme reader. A theme with the base name B is three files directly in
// the theme folder: B + "000.ini" (names, versions and text colours),
// B + "001.qgf" and B + "002.qgf" (graphics modules that take the place of
// graphics files 1 and 2).
class FileThemes {
 public:
  static constexpr std::size_t kColorCount = static_cast<std::size_t>(ThemeColorSlot::Count);
  // Directory listings are read this far, and no further.
  static constexpr int kScanLimit = 64;

  // folder ends with its separator, as in "./gfx/themes/".
  FileThemes(std::string folder, std::int16_t requiredMajor, std::int16_t requiredMinor);

  // Loads the named theme (its ini file name) as the current one; true when a
  // valid theme was read. On failure GetErrorText says why, or is empty when
  // the name means no theme at all.
  bool Load(const std::string& iniFileName);
  // Reads folder + iniFileName into the current-theme fields; true when the
  // theme is valid.
  bool ReadIni(const std::string& iniFileName);
  // Rebuilds the list of installed themes; true when at least one was found.
  // Leaves the current-theme fields as the last candidate read left them.
  bool ScanFolder();

  bool IsLoaded() const { return loaded_; }
  bool IsOutdated() const { return outdated_; }
  bool IsFolderMissing() const { return folderMissing_; }
  const std::string& GetErrorText() const { return errorText_; }
  const std::string& GetFolder() const { return folder_; }
  ThemeColor GetColor(ThemeColorSlot slot) const { return colors_[static_cast<std::size_t>(slot)]; }
  const std::string& GetName() const { return name_; }
  const std::string& GetDescription() const { return description_; }
  const std::string& GetAuthor() const { return author_; }
  const std::array<std::string, 3>& GetCoAuthors() const { return coAuthors_; }
  const std::string& GetVersionText() const { return versionText_; }
  std::int16_t GetTargetMajor() const { return targetMajor_; }
  std::int16_t GetTargetMinor() const { return targetMinor_; }
  std::int16_t GetRequiredMajor() const { return requiredMajor_; }
  std::int16_t GetRequiredMinor() const { return requiredMinor_; }
  const std::string& GetModule1Path() const { return module1Path_; }
  const std::string& GetModule2Path() const { return module2Path_; }
  std::uint8_t GetListedCount() const { return listedCount_; }
  const std::vector<FileTheme>& GetListedThemes() const { return listed_; }

  // fileName less ending when it ends with it (case-sensitive), else empty;
  // "." and ".." give empty too.
  static std::string BaseName(std::string_view fileName, std::string_view ending);
  // The display form of a theme text: only "-", ".", "/", digits, letters and
  // single spaces or underscores, the first character upper-cased and at most
  // three capitals, never two in a row; it ends after `longest` characters
  // (what follows is not looked at).
  static std::string CleanText(std::string_view text, std::size_t longest = SIZE_MAX);
  // 0 to 15 for 0-9, A-F and a-f; 0 for anything else.
  static int HexDigitValue(char c);

 private:
  void MarkModule1(const std::string& baseName);
  void MarkModule2(const std::string& baseName);
  // Finishing steps after the lines: trims, cuts, the outdated flag and the
  // validity test.
  bool Finish(int headerCount);

  bool loaded_ = false;
  bool outdated_ = false;
  bool folderMissing_ = false;
  std::string errorText_;
  std::string folder_;
  std::array<ThemeColor, kColorCount> colors_{};
  std::string name_;
  std::string description_;
  std::string author_;
  std::array<std::string, 3> coAuthors_;
  std::string versionText_;
  std::int16_t targetMajor_ = 0;
  std::int16_t targetMinor_ = 0;
  std::int16_t requiredMajor_;
  std::int16_t requiredMinor_;
  std::string module1Path_;
  std::string module2Path_;
  std::uint8_t listedCount_ = 0;
  std::vector<FileTheme> listed_;
};

}  // namespace themes
