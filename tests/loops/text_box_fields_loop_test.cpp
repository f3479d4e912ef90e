// The text boxes a newcomer types into, as the whole client draws them on the
// sample data: on the menu's screens and prompts, the chat line, the popups,
// the message board's writer and the captcha. Each shows a field (a ground
// framed all round, on which the box's text colour reads) and its caret.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/sdl_devices.h"
#include "core/window_services.h"
#include "loops/sample_session.h"
#include "platform/colour.h"
#include "sampledata/graphics_writer.h"
#include "ui/game_popups.h"
#include "windows/captcha_controller.h"
#include "windows/msg_board_controller.h"

namespace core {
namespace {

using loop_test::SampleClient;
using loop_test::Session;
using platform::Pixel;
using platform::Point;
using platform::Rect;

constexpr double kReadable = 4.5;
// An edge, or a caret, stands out from the ground by this much at least.
constexpr double kVisible = 3.0;

// The menu's places a player clicks: the main screen's Create account, the
// account screen's Cancel, the character screen's New character and Change
// password, and the two prompts' Cancel.
constexpr Point kCreateAccount{120, 300};
constexpr Point kAccountCancel{540, 436};
constexpr Point kNewCharacter{391, 436};
constexpr Point kChangePassword{512, 436};
constexpr Point kCreateCharacterCancel{317, 342};
constexpr Point kChangePasswordCancel{456, 342};
constexpr std::int32_t kMainScreen = 1;
constexpr std::int32_t kAccountScreen = 3;

Pixel Rgb(const platform::Surface& s, Point p) {
  return s.GetPixel(p.x, p.y) & 0xFFFFFF;
}

// The colour that most of the rectangle shows.
Pixel MostCommon(const platform::Surface& s, const Rect& r) {
  std::map<Pixel, int> counts;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) ++counts[Rgb(s, {x, y})];
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// Whether, going out from inside the box across one of its sides, the ground
// ends at an edge that stands out from it before three pixels past the side.
bool EdgeAcross(const platform::Surface& s, Point inside, Point step, int steps, Pixel ground) {
  for (int n = 0; n < steps; ++n) {
    const Point p{inside.x + step.x * n, inside.y + step.y * n};
    if (p.x < 0 || p.y < 0 || p.x >= s.Width() || p.y >= s.Height()) return false;
    if (sampledata::ContrastRatio(Rgb(s, p), ground) >= kVisible) return true;
  }
  return false;
}

// What the box's field lacks on the screen, or nothing: a frame all round
// its ground, its text colour reading on the ground, and the caret (a 2 × 10
// block standing out from the ground) inside it.
std::string FieldFault(const platform::Surface& s, const ui::Edit& box) {
  const Rect r = Rect::FromSize(box.x, box.y, box.width, box.height);
  const Pixel ground = MostCommon(s, {r.left + 4, r.top + 4, r.right - 4, r.bottom - 4});
  constexpr int kInset = 4;
  constexpr int kReach = kInset + 3;
  for (int x = r.left + 6; x < r.right - 6; x += 4) {
    if (!EdgeAcross(s, {x, r.top + kInset}, {0, -1}, kReach, ground)) return "no top edge";
    if (!EdgeAcross(s, {x, r.bottom - 1 - kInset}, {0, 1}, kReach, ground)) return "no bottom edge";
  }
  for (int y = r.top + 6; y < r.bottom - 6; y += 4) {
    if (!EdgeAcross(s, {r.left + kInset, y}, {-1, 0}, kReach, ground)) return "no left edge";
    if (!EdgeAcross(s, {r.right - 1 - kInset, y}, {1, 0}, kReach, ground)) return "no right edge";
  }
  if (sampledata::ContrastRatio(platform::ColourToPixel(box.colour), ground) < kReadable)
    return "its text does not read on the ground";
  for (int y = r.top + 2; y + 10 <= r.bottom - 2; ++y)
    for (int x = r.left + 2; x + 2 <= r.right - 2; ++x) {
      const Pixel caret = Rgb(s, {x, y});
      if (sampledata::ContrastRatio(caret, ground) < kVisible) continue;
      bool block = true;
      for (int dy = 0; dy < 10 && block; ++dy)
        for (int dx = 0; dx < 2 && block; ++dx) block = Rgb(s, {x + dx, y + dy}) == caret;
      if (block) return "";
    }
  return "no caret";
}

// The whole client on the sample data against the sample world's menu.
class TextBoxFieldsLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(server_.Port(), 0);
    sample_.WriteSettings(server_.Port());
  }

  ui::Edits& Boxes() { return *static_cast<ui::Edits*>(assembly_.Edits()); }

  bool Locked(const std::function<bool()>& done) { return loop_test::WaitFor(form_, done); }

  bool OnScreen(std::int32_t screen) {
    return Locked([&] {
      return assembly_.Hub()->GetState() == kStateMenu && assembly_.Hub()->GetSubState() == screen;
    });
  }

  void Click(Point at) {
    std::lock_guard lock(form_.WorldMutex());
    form_.OnMouseDown(platform::MouseButton::Left, at, {});
    form_.OnMouseUp(platform::MouseButton::Left, at, {});
  }

  // Each of the boxes, once it exists: with a short text and the focus, it
  // shows its field and caret at a frame; what any of them lacks goes into
  // faults.
  void ExpectFields(const std::string& where, std::initializer_list<std::int32_t> ids) {
    for (const std::int32_t id : ids) {
      const std::string name = where + " box " + std::to_string(id);
      if (!Locked([&] { return Find(id).has_value(); })) {
        faults_ += name + ": not there\n";
        continue;
      }
      {
        std::lock_guard lock(form_.WorldMutex());
        // A letter rather than nothing: an empty multi-line box puts its
        // caret above itself.
        Boxes().SetText(id, "a");
        Boxes().Focus(id);
        Boxes().SetInputEnabled(true);
      }
      std::string fault;
      if (!Locked([&] {
            fault = FieldFault(form_.OffscreenSurface(), *Find(id));
            return fault.empty();
          }))
        faults_ += name + ": " + fault + "\n";
    }
  }

  std::optional<ui::Edit> Find(std::int32_t id) {
    for (Boxes().First(); !Boxes().AtEnd(); Boxes().Next())
      if (Boxes().Current().id == id) return Boxes().Current();
    return std::nullopt;
  }

  // The popup or window opened under the world lock, its boxes looked at,
  // and closed again as Escape closes it.
  void ExpectFieldsOf(const std::string& where, const std::function<void()>& open,
                      std::initializer_list<std::int32_t> ids) {
    {
      std::lock_guard lock(form_.WorldMutex());
      open();
    }
    ExpectFields(where, ids);
    if (!Locked([&] {
          Boxes().Focus(ui::kEditChatLine);
          assembly_.Hub()->HandleEscape();
          return Boxes().Count() == 1;
        }))
      faults_ += where + ": does not close\n";
  }

  template <class Window>
  Window& WindowOf(GameWindow which) {
    return *dynamic_cast<Window*>(
        assembly_.Hub()->Controllers().windows[static_cast<std::size_t>(which)].get());
  }

  SampleClient sample_;
  test_support::LoopbackServer server_{
      {"--menu", "--data", sample_.data.string(), "--timeout", "120"}};
  SdlDevices devices_;
  app::QuarvelAssembly assembly_{devices_};
  TMainForm form_{assembly_, devices_, {}};
  std::string faults_;
};

TEST_F(TextBoxFieldsLoopTest, EveryBoxANewcomerTypesIntoShowsItsFieldAndCaret) {
  ASSERT_TRUE(form_.Started());
  std::string failed;
  std::thread player([&] {
    Session session(form_, assembly_);
    if (!session.WaitForScreen(kMainScreen)) {
      failed = "the main screen";
    } else {
      Click(kCreateAccount);
      if (OnScreen(kAccountScreen))
        ExpectFields("account screen",
                     {ui::kEditAccount, ui::kEditNewPassword, ui::kEditNewPasswordAgain,
                      ui::kEditAccountName1, ui::kEditAccountName2, ui::kEditEmail});
      Click(kAccountCancel);
      if (!OnScreen(kMainScreen) || !session.ToLoginScreen()) {
        failed = "the login screen";
      } else {
        ExpectFields("login screen", {ui::kEditAccount, ui::kEditLoginPassword});
        {
          std::lock_guard lock(form_.WorldMutex());
          Boxes().SetText(ui::kEditAccount, "");
          Boxes().SetText(ui::kEditLoginPassword, "");
          Boxes().Focus(ui::kEditAccount);
        }
        if (!session.LogIn(server_, "Quill7")) failed = "logging in";
      }
    }
    if (failed.empty()) {
      Click(kNewCharacter);
      ExpectFields("create-character prompt", {ui::kEditInput});
      Click(kCreateCharacterCancel);
      Click(kChangePassword);
      ExpectFields("change-password prompt",
                   {ui::kEditAccount, ui::kEditCurrentPassword, ui::kEditChangedPassword,
                    ui::kEditChangedPasswordAgain});
      Click(kChangePasswordCancel);
      if (!session.Enter()) failed = "entering the game";
    }
    if (failed.empty()) {
      ExpectFields("game", {ui::kEditChatLine});
      auto& popups = *dynamic_cast<ui::GamePopups*>(assembly_.Hub()->Controllers().game.get());
      ExpectFieldsOf("input box",
                     [&] { popups.OpenInputBox(0, "Add a friend", ui::kFilterLetters, 14); },
                     {ui::kEditInput});
      ExpectFieldsOf("amount box", [&] { popups.OpenAmountBox(1, 10, 1, 0); }, {ui::kEditAmount});
      ExpectFieldsOf("form",
                     [&] {
                       popups.OpenForm(5, 5, ui::kFilterWithPeriod, 32, "Report", "Tell us");
                       for (int field = 0; field < 5; ++field)
                         popups.AddFormField("Field " + std::to_string(field), "",
                                             ui::kFilterWithPeriod, 32, ui::kCaseNone, false);
                     },
                     {14, 15, 16, 17, 18});
      auto& board = WindowOf<windows::MsgBoardController>(GameWindow::MsgBoard);
      ExpectFieldsOf("message board's writer",
                     [&] {
                       board.Open(0);
                       // The list's write button.
                       const Point corner = board.Corner();
                       const Rect& write = windows::MsgBoardController::kActionButton;
                       board.MouseDown(corner.x + write.left + 10, corner.y + write.top + 10,
                                       false);
                     },
                     {ui::kEditBoardSubject, ui::kEditBoardText});
      auto& captcha = WindowOf<windows::CaptchaController>(GameWindow::Captcha);
      ExpectFieldsOf("captcha", [&] { captcha.Open(1, "ABCDE", 250); }, {ui::kEditCaptcha});
    }
    loop_test::PushQuit();
  });
  form_.Run();
  player.join();
  ASSERT_EQ(failed, "") << server_.Log();
  EXPECT_EQ(faults_, "");
}

}  // namespace
}  // namespace core
