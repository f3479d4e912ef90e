#pragma once

#include <string>

#include "config_tool/scrambled_text.h"

namespace config_tool {

// The texts the program keeps scrambled, each with the key of its use.
namespace kept_texts {

inline constexpr int kTitleKey = 83;
inline constexpr auto kTitle = ScrambleText(" Quarvel Configuration ", kTitleKey);

inline constexpr int kServerListKey = 29;
inline constexpr auto kServerListQuestion =
    ScrambleText("Add the known game servers of the online server list?", kServerListKey);
inline constexpr auto kServerListSubLine = ScrambleText(
    "The list is downloaded from the Quarvel web site and fills the host box.", kServerListKey);

inline constexpr int kDefaultThemeKey = 141;
inline constexpr auto kDefaultThemeName = ScrambleText(" Quarvel Classic ", kDefaultThemeKey);
inline constexpr auto kDefaultThemeAuthor = ScrambleText("Quarvel", kDefaultThemeKey);
inline constexpr auto kDefaultThemeDescription =
    ScrambleText("the user interface the client comes with", kDefaultThemeKey);

inline constexpr int kExplorerKey = 58;
// "browse theme files" opens the theme folder below the working folder;
// "get more themes.." the web site's theme page.
inline constexpr auto kThemeFilesTarget = ScrambleText("gfx/themes/", kExplorerKey);
inline constexpr auto kMoreThemesTarget =
    ScrambleText("https://www.quarvel.example/themes/", kExplorerKey);

}  // namespace kept_texts

}  // namespace config_tool
