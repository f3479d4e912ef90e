#include "platform/face_stand_ins.h"

namespace platform {

std::string_view FaceStandIns::For(std::string_view face) {
  for (const Row& row : kRows)
    if (SameFace(row.face, face)) return row.standIn;
  return {};
}

bool FaceStandIns::SameFace(std::string_view a, std::string_view b) {
  // The next letter from i on, in lower case; -1 at the end.
  const auto next = [](std::string_view name, std::size_t& i) -> int {
    while (i < name.size() && name[i] == ' ') ++i;
    if (i == name.size()) return -1;
    const char c = name[i++];
    // Other bytes keep their unsigned value, so none equals the -1 end mark.
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : static_cast<unsigned char>(c);
  };
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    const int ca = next(a, i);
    const int cb = next(b, j);
    // For example, "MS Sans Serif" and "mssansserif" give the same letters and reach -1 together,
    // so they match.
    if (ca != cb) return false;
    if (ca < 0) return true;
  }
}

}  // namespace platform
