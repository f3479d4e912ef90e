#include "platform/face_stand_ins.h"

namespace platform {
namespace {

// The name without its blanks, in lower case.
bool SameName(std::string_view a, std::string_view b) {
  const auto next = [](std::string_view text, std::size_t& i) -> int {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) return -1;
    const char c = text[i++];
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : static_cast<unsigned char>(c);
  };
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    const int ca = next(a, i);
    const int cb = next(b, j);
    if (ca != cb) return false;
    if (ca < 0) return true;
  }
}

}  // namespace

std::string_view FaceStandIns::For(std::string_view face) {
  for (const Row& row : kRows)
    if (SameName(row.face, face)) return row.standIn;
  return {};
}

}  // namespace platform
