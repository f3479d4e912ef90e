#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "windows/scroll_bar.h"
#include "windows/window_frame.h"
#include "world/world_services.h"

namespace core {
class SfxControllerService;
}
namespace ui {
class Edits;
class GamePopups;
}  // namespace ui

namespace windows {

// What the friends and ignore lists reach; any may be missing.
struct SocialServices {
  // The folder of friends.ini and ignore.ini.
  std::filesystem::path folder = "config";
  // The chat line, the amount box's text box and the message board's.
  core::ServicePtr<ui::Edits> edits{"windows::SocialServices::edits"};
  // The input box of the add button, and whether the message box is open.
  core::ServicePtr<ui::GamePopups> popups{"windows::SocialServices::popups"};
  core::ServicePtr<core::SfxControllerService> sfx{"windows::SocialServices::sfx"};
  core::Hook<std::string(std::int32_t)> text{"windows::SocialServices::text"};
  core::Hook<void()> raiseViewportRedraw{"windows::SocialServices::raiseViewportRedraw"};
  // The window's picture, made and loaded on opening and freed on closing.
  core::Hook<void()> loadGraphics{"windows::SocialServices::loadGraphics"};
  core::Hook<void()> freeGraphics{"windows::SocialServices::freeGraphics"};
};

// The player's two lists of names, friends and ignored names, kept in
// config/friends.ini and config/ignore.ini; the names the server last
// reported online; and the small window that shows one list at a time (12
// rows of 16 pixels, a thumb of 152 steps, its add and close buttons). A
// name on a list has 4 to 12 characters, no control byte and no leading "#",
// and is never on both lists; names compare without regard to case. The
// files are read when the game is entered and written (ignore first) when it
// is left and when the client ends, but only a list read in this run: a
// read error leaves its file alone. Everything runs under the world lock.
class SocialController final : public world::SocialService {
 public:
  enum List : std::int32_t { kFriends = 0, kIgnored = 1 };
  static constexpr platform::Point kHome{333, 13};
  static constexpr std::int32_t kWidth = 284;
  static constexpr std::int32_t kHeight = 290;
  // The window stops at x 346 and y 19.
  static constexpr std::int32_t kRightLimit = 345;
  static constexpr std::int32_t kBottomLimit = 18;
  static constexpr std::int32_t kRows = 12;
  static constexpr std::int32_t kRowHeight = 16;
  static constexpr std::int32_t kFirstRowTop = 47;
  // Relative to the corner: the list, the scroll column and its parts.
  static constexpr platform::Rect kListZone{17, 43, 252, 243};  // ends excluded
  static constexpr std::int32_t kScrollLeft = 252;
  static constexpr std::int32_t kScrollRight = 267;
  static constexpr std::int32_t kThumbTop = 58;
  static constexpr platform::Rect kUpArrow{252, 44, 267, 59};
  static constexpr platform::Rect kDownArrow{252, 228, 267, 243};
  static constexpr platform::Rect kThumbTrack{252, 58, 267, 229};
  static constexpr platform::Rect kAddButton{48, 253, 138, 279};
  static constexpr platform::Rect kCloseButton{144, 253, 234, 279};
  static constexpr std::int32_t kButtonSound = 3;
  // The add button's input box: captions, typing filter and length.
  static constexpr std::int32_t kAddFriendCaption = 157;
  static constexpr std::int32_t kAddIgnoreCaption = 156;
  static constexpr std::int32_t kNameFilter = 4;
  static constexpr std::int32_t kNameMaxLength = 14;
  static constexpr std::int32_t kShortestName = 4;
  static constexpr std::int32_t kLongestName = 12;

  explicit SocialController(SocialServices services = {});
  // Writes both lists, as leaving the game does.
  ~SocialController() override;
  SocialController(const SocialController&) = delete;
  SocialController& operator=(const SocialController&) = delete;

  // A name a list can hold.
  static bool IsListName(std::string_view name);
  // The two comment lines that head a list file, by list.
  static const char* HeaderLine(List list, int line);

  // The files: a missing file reads as an empty list.
  void LoadFriends();
  void LoadIgnore();
  void SaveFriends();
  void SaveIgnore();

  void AddFriend(const std::string& name);
  void AddIgnore(const std::string& name);
  void ToggleFriend(const std::string& name);
  void ToggleIgnore(const std::string& name);
  bool IsFriend(const std::string& name) const override;
  bool IsIgnored(const std::string& name) const override;

  void ClearOnline() { online_.clear(); }
  void AddOnline(const std::string& name) { online_.push_back(name); }
  bool IsOnline(const std::string& name) const;

  // The window: shows a list under a title, and hides it again.
  void Open(List list, const std::string& title);
  void Close();
  bool IsOpen() const { return frame_.open != 0; }
  // Leaving the game: hidden without closing, its picture freed; and put
  // back where it starts.
  void Hide();
  void ResetPosition();

  // Logical coordinates; otherButton is any button but the left.
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton);
  void MouseMove(std::int32_t x, std::int32_t y);
  void MouseUp();
  void Tick();

  // What the drawing reads.
  const std::vector<std::string>& Shown() const {
    return shownList_ == kFriends ? friends_ : ignore_;
  }
  List ShownList() const { return shownList_; }
  const std::string& Title() const { return title_; }
  platform::Point Corner() const { return {frame_.x, frame_.y}; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  bool AddHover() const { return addHover_ != 0; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  std::int32_t GetScrollTop() const { return scroll_.firstLine; }
  std::int32_t GetThumbOffset() const { return scroll_.thumbPos; }

 private:
  // A list with its file and whether it was read in this run.
  struct NameList {
    std::vector<std::string>& names;
    const char* file;
    bool& loaded;
    List which;
  };
  void Load(const NameList& list);
  void Save(const NameList& list) const;
  // Takes the name off the other list and adds it to this one (toggle:
  // removes it when it is there).
  void Change(std::vector<std::string>& to, std::vector<std::string>& other,
              const std::string& name, bool toggle);
  std::int32_t Count() const { return static_cast<std::int32_t>(Shown().size()); }
  bool InList(std::int32_t x, std::int32_t y) const;
  std::int32_t RowAt(std::int32_t y) const { return (y - frame_.y - kFirstRowTop) / kRowHeight; }
  void PressRow(std::int32_t row, bool otherButton);
  void PressAddButton();
  void Redraw() const;

  SocialServices s_;
  WindowFrame frame_{kHome.x, kHome.y};
  std::uint8_t addHover_ = 0;
  std::int32_t hoverRow_ = -1;
  std::string title_;
  List shownList_ = kFriends;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  std::vector<std::string> ignore_;
  std::vector<std::string> friends_;
  std::vector<std::string> online_;
  ScrollBar scroll_{kRows};
  bool friendsLoaded_ = false;
  bool ignoreLoaded_ = false;
};

}  // namespace windows
