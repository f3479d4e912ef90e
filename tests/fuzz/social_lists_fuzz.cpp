// The friends and ignore lists over arbitrary bytes as their two files (the
// input cut in two at its first byte 0): read, shown, scrolled, changed by
// names taken from the same bytes, written and read back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "platform/file_lookup.h"
#include "windows/social_controller.h"

namespace {

windows::SocialServices InFolder() {
  windows::SocialServices services;
  services.folder = fuzz::Folder().Path() / "config";
  return services;
}

std::string Written(const char* file) {
  return platform::ReadWholeFile(fuzz::Folder().Path() / "config" / file).value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = std::min(input.find('\0'), input.size());
  fuzz::Folder().Write("config/friends.ini", input.substr(0, cut));
  fuzz::Folder().Write("config/ignore.ini", input.substr(std::min(cut + 1, input.size())));
  using windows::SocialController;
  {
    SocialController lists(InFolder());
    lists.LoadFriends();
    lists.LoadIgnore();
    for (const SocialController::List which : {SocialController::kFriends, SocialController::kIgnored}) {
      lists.Open(which, "list");
      for (const std::string& name : lists.Shown())
        if (!SocialController::IsListName(name)) __builtin_trap();
      const platform::Point corner = lists.Corner();
      // The down arrow, then the rows.
      lists.MouseDown(corner.x + SocialController::kDownArrow.left + 1,
                      corner.y + SocialController::kDownArrow.top + 1, false);
      lists.MouseUp();
      lists.Tick();
    }
    // Names from the bytes change both lists: moved between them or added.
    for (std::size_t at = 0; at + 6 <= input.size() && at < 60; at += 6) {
      const std::string name(input.substr(at, 6));
      lists.ToggleFriend(name);
      lists.AddIgnore(name);
    }
  }
  // Written as the game is left; what is read back writes the same files.
  const std::string friends = Written("friends.ini");
  const std::string ignored = Written("ignore.ini");
  {
    SocialController again(InFolder());
    again.LoadFriends();
    again.LoadIgnore();
  }
  if (Written("friends.ini") != friends || Written("ignore.ini") != ignored) __builtin_trap();
  return 0;
}
