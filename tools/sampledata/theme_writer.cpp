/*
 * Builds the sample theme and writes it into the sample folder. WriteTheme joins each file name to
 * the gfx/themes/ prefix and writes the ini text from ThemeIniText plus two modules made by
 * PlaceholderModule. ThemeIniText returns one fixed literal, so every run writes the same ini
 * bytes.
 */
#include "sampledata/theme_writer.h"

#include "sampledata/graphics_writer.h"

namespace sampledata {

namespace {

// The trailing slash matters: names are appended directly, giving paths such as
// "gfx/themes/harbour000.ini".
constexpr const char* kFolder = "gfx/themes/";

}  // namespace

// Lines end in CRLF, and colours appear in both forms named by the file's own comment line,
// decimal "r,g,b" and "#RRGGBB".
std::string ThemeIniText() {
  // Header lines first: colour lines count only after six of them. Every
  // text colour is light, for the dark pictures of the interface: light
  // enough that the faintest letter of the smallest text reads on them.
  return "# Harbour: the theme of the sample data set\r\n"
         "[THEME]\r\n"
         "ThemeName=Harbour\r\n"
         "ThemeDesc=Sea blues and sand for the sample data set\r\n"
         "ThemeAuthor=Quarvel sample data\r\n"
         "ThemeCoAuthor=Test equipment\r\n"
         "ThemeVersion=1.00\r\n"
         "TargetMajorVersion=0\r\n"
         "TargetMinorVersion=3\r\n"
         "\r\n"
         "[COLOURS]\r\n"
         "# red,green,blue or #RRGGBB\r\n"
         "FontColorEdits=#F0F4F8\r\n"
         "FontColorChatEdit=#F0F4F8\r\n"
         "FontColorPopupEdits=#D8E4F0\r\n"
         "FontColorMenu=#E8EEF4\r\n"
         "FontColorMenuVersion=200,216,232\r\n"
         "FontColorTopBar=#D0DCE8\r\n"
         "FontColorBottomBar=#E0E8F0\r\n"
         "FontColorPanel=#D0DCE8\r\n"
         "FontColorPanelList=232,224,200\r\n"
         "FontColorDialog=#DCE4EC\r\n"
         "FontColorDialogSoft=210,218,226\r\n"
         "FontColorDialogCaption=#F0E0B0\r\n"
         "FontColorDialogLinkOver=#FFFFFF\r\n"
         "FontColorDialogLink=180,214,242\r\n"
         "FontColorPopupCaption=#F0E0B0\r\n"
         "FontColorPopup=220,228,236\r\n"
         "FontColorLockerItem=#C8D4E0\r\n"
         "FontColorLockerItemHighlight=240,244,255\r\n"
         "FontColorChatDefault=#E8E8E8\r\n"
         "FontColorChatPrivate=232,208,152\r\n"
         "FontColorChatSystem=#C8E8E0\r\n"
         "FontColorChatWarning=255,194,184\r\n"
         "FontColorChatGlobal=#C8D8E0\r\n"
         "FontColorChatAdmin=224,208,150\r\n"
         "FontColorChatTab=#D0D6DE\r\n"
         "FontColorChatTabActive=255,255,255\r\n"
         "FontColorChatTabHighlight=#B4DAF0\r\n";
}

void WriteTheme(const SampleFolder& folder) {
  // Copying the prefix into a std::string first makes each "+" below a string concatenation;
  // adding two const char* values would not compile.
  const std::string folderText = kFolder;
  folder.Write(folderText + kThemeIniFile, ThemeIniText());
  folder.Write(folderText + "harbour001.qgf", PlaceholderModule(1, 0x1E4A6E));
  folder.Write(folderText + "harbour002.qgf", PlaceholderModule(2, 0xC8B482));
}

}  // namespace sampledata
