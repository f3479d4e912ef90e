#pragma once

#include <array>
#include <string_view>

namespace platform {

// The game names Windows faces, which a Linux desktop seldom has, and its
// windows were laid out for their widths. Where a named face is missing,
// fontconfig's choice follows each desktop's own defaults, often a wider
// face, and the fixed texts run out of their places. So each named face has
// one stand-in of about its widths, from the fonts the set-up installs, taken
// before fontconfig's choice: the named face itself where it is installed,
// else its stand-in where that is, else fontconfig's choice. Both programs
// resolve their faces through this table.
class FaceStandIns {
 public:
  struct Row {
    std::string_view face;
    std::string_view standIn;
  };
  // Liberation Sans has Arial's widths, and at the game's sizes about those
  // of MS Sans Serif, where DejaVu Sans runs near a fifth wider. No text is
  // drawn in Forte; it takes the same stand-in, so that a text in it keeps
  // the widths of the game's other faces.
  static constexpr std::array<Row, 3> kRows = {{
      {"Arial", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},
      {"Forte", "Liberation Sans"},
  }};

  // The stand-in of a face; empty for a face the table does not hold.
  static std::string_view For(std::string_view face);
  // Whether two names are of one face, as fontconfig compares them: case and
  // blanks aside.
  static bool SameFace(std::string_view a, std::string_view b);
};

}  // namespace platform
