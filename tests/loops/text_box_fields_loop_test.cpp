// The text boxes a newcomer types into, as the whole client draws them on the
// sample data: on the menu's screens and prompts, the chat line, the popups,
// the message board's writer and the captcha. Each shows a field (a ground
// framed all round, on which the box's text colour reads) and its caret.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
#include "support/build_paths.h"
#include "ui/game_popups.h"
#include "ui/menu_controller.h"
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
// OK of the rules that the account screen opens with, the character
// screen's New character and Change password, and the two prompts' Cancel.
constexpr Point kCreateAccount{120, 300};
constexpr Point kRulesOk{321, 320};
constexpr Point kNewCharacter{391, 436};
constexpr Point kChangePassword{512, 436};
constexpr Point kCreateCharacterCancel{317, 342};
constexpr Point kChangePasswordCancel{456, 342};
constexpr std::int32_t kMainScreen = 1;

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
// ends at an edge that stands out from it within the steps.
bool EdgeAcross(const platform::Surface& s, Point inside, Point step, int steps, Pixel ground) {
  for (int n = 0; n < steps; ++n) {
    const Point p{inside.x + step.x * n, inside.y + step.y * n};
    if (p.x < 0 || p.y < 0 || p.x >= s.Width() || p.y >= s.Height()) return false;
    if (sampledata::ContrastRatio(Rgb(s, p), ground) >= kVisible) return true;
  }
  return false;
}

// Whether a caret (a 2 × 10 block standing out from the ground) shows
// inside the box.
bool ShowsCaret(const platform::Surface& s, const ui::Edit& box) {
  const Rect r = Rect::FromSize(box.x, box.y, box.width, box.height);
  const Pixel ground = MostCommon(s, {r.left + 4, r.top + 4, r.right - 4, r.bottom - 4});
  for (int y = r.top + 2; y + 10 <= r.bottom - 2; ++y)
    for (int x = r.left + 2; x + 2 <= r.right - 2; ++x) {
      const Pixel caret = Rgb(s, {x, y});
      if (sampledata::ContrastRatio(caret, ground) < kVisible) continue;
      bool block = true;
      for (int dy = 0; dy < 10 && block; ++dy)
        for (int dx = 0; dx < 2 && block; ++dx) block = Rgb(s, {x + dx, y + dy}) == caret;
      if (block) return true;
    }
  return false;
}

// What the box's field lacks on the screen, or nothing: a frame all round
// its ground, its text colour reading on the ground, and the caret (a 2 × 10
// block standing out from the ground) inside it.
std::string FieldFault(const platform::Surface& s, const ui::Edit& box) {
  const Rect r = Rect::FromSize(box.x, box.y, box.width, box.height);
  const Pixel ground = MostCommon(s, {r.left + 4, r.top + 4, r.right - 4, r.bottom - 4});
  // From inside the box, past its side by a blank or so; the chat line's
  // field is its strip, whose left end lies a marker's width left of the box.
  constexpr int kInset = 4;
  constexpr int kReach = kInset + 24;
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
  return ShowsCaret(s, box) ? "" : "no caret";
}

// The whole client on the sample data against the sample world's menu.
class TextBoxFieldsLoopTest : public ::testing::Test {
 protected:
  ui::Edits& Boxes() { return *static_cast<ui::Edits*>(assembly_.Edits()); }

  bool Locked(const std::function<bool()>& done) { return loop_test::WaitFor(form_, done); }

  // A click as the window hands it on (each handler takes the world lock),
  // the pointer brought there first, and again while what it should do has
  // not come: a button acts on a press only once the 120 ms hover pass has
  // seen the pointer over it, which a busy machine may not have run yet.
  bool ClickUntil(Point at, const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    for (int click = 1;; ++click) {
      form_.OnMouseMove(at, {});
      form_.OnMouseDown(platform::MouseButton::Left, at, {});
      form_.OnMouseUp(platform::MouseButton::Left, at, {});
      const bool last = click == 3;
      if (test_support::WaitUntil(
              [&] {
                std::lock_guard lock(form_.WorldMutex());
                return done();
              },
              last ? test_support::kHangBound : 2s))
        return true;
      if (last) return false;
    }
  }

  ui::MenuController& Menu() {
    return *dynamic_cast<ui::MenuController*>(assembly_.Hub()->Controllers().menu.get());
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
          })) {
        faults_ += name + ": " + fault + "\n";
        KeepScreen(name);
      }
    }
  }

  // The screen of a fault, to look at, in the build's folder.
  void KeepScreen(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::path(QUARVEL_BINARY_DIR) / "text_box_fields";
    std::filesystem::create_directories(folder);
    std::string file = name;
    std::replace(file.begin(), file.end(), ' ', '-');
    std::lock_guard lock(form_.WorldMutex());
    form_.OffscreenSurface().SaveBmp(folder / (file + ".bmp"));
  }

  std::optional<ui::Edit> Find(std::int32_t id) {
    for (Boxes().First(); !Boxes().AtEnd(); Boxes().Next())
      if (Boxes().Current().id == id) return Boxes().Current();
    return std::nullopt;
  }

  // The popup or window opened under the world lock, its boxes looked at,
  // and closed again, as Escape closes it a view at a time (or as close
  // does, for a window that Escape leaves open), until only the chat line
  // is left.
  // It opens while the chat line shows its caret, which goes once the
  // popup's box has the focus.
  void ExpectFieldsOf(const std::string& where, const std::function<void()>& open,
                      const std::function<bool()>& isOpen, std::initializer_list<std::int32_t> ids,
                      const std::function<void()>& close = {}) {
    const auto chatCaret = [&] {
      return ShowsCaret(form_.OffscreenSurface(), *Find(ui::kEditChatLine));
    };
    if (!Locked([&] {
          if (!chatCaret()) return false;
          open();
          return true;
        }))
      faults_ += where + ": the chat line showed no caret before it\n";
    ExpectFields(where, ids);
    if (!Locked([&] { return !chatCaret(); })) {
      faults_ += where + ": the chat line keeps its caret\n";
      KeepScreen(where + " chat line");
    }
    if (!Locked([&] {
          Boxes().Focus(ui::kEditChatLine);
          if (isOpen()) close ? close() : assembly_.Hub()->HandleEscape();
          return !isOpen() && Boxes().Count() == 1;
        }))
      faults_ += where + ": does not close\n";
  }

  // Runs the client while the player plays on a thread of its own, then
  // closes it: the player gives the step it could not reach, or nothing.
  void Play(const std::function<std::string(Session&)>& player) {
    ASSERT_TRUE(serving_);
    ASSERT_TRUE(form_.Started());
    std::string failed;
    std::thread playing([&] {
      Session session(form_, assembly_);
      failed = player(session);
      loop_test::PushQuit();
    });
    form_.Run();
    playing.join();
    ASSERT_EQ(failed, "") << server_.Log();
    EXPECT_EQ(faults_, "") << "the screens are in " QUARVEL_BINARY_DIR "/text_box_fields";
  }

  template <class Window>
  Window& WindowOf(GameWindow which) {
    return *dynamic_cast<Window*>(
        assembly_.Hub()->Controllers().windows[static_cast<std::size_t>(which)].get());
  }

  // The settings point at the server before the client reads them.
  bool Serving() {
    sample_.WriteSettings(server_.Port());
    return server_.Port() != 0;
  }

  SampleClient sample_;
  test_support::LoopbackServer server_{
      {"--menu", "--data", sample_.data.string(), "--timeout", "120"}};
  const bool serving_ = Serving();
  SdlDevices devices_;
  app::QuarvelAssembly assembly_{devices_};
  TMainForm form_{assembly_, devices_, {}};
  std::string faults_;
};

// The account screen, which opens with its rules over the boxes.
TEST_F(TextBoxFieldsLoopTest, TheAccountScreensBoxesShowTheirFields) {
  Play([&](Session& session) {
    if (!session.WaitForScreen(kMainScreen)) return "the main screen";
    if (!ClickUntil(kCreateAccount, [&] { return Menu().listBoxOpen; }))
      return "the account screen's rules";
    if (!ClickUntil(kRulesOk, [&] { return !Menu().listBoxOpen; })) return "the rules closing";
    ExpectFields("account screen",
                 {ui::kEditAccount, ui::kEditNewPassword, ui::kEditNewPasswordAgain,
                  ui::kEditAccountName1, ui::kEditAccountName2, ui::kEditEmail});
    return "";
  });
}

// The login screen, the two prompts of the character list, and in the game
// the chat line, the popups, the message board's writer and the captcha.
TEST_F(TextBoxFieldsLoopTest, EveryOtherBoxANewcomerTypesIntoShowsItsField) {
  Play([&](Session& session) {
    if (!session.WaitForScreen(kMainScreen) || !session.ToLoginScreen()) return "the login screen";
    ExpectFields("login screen", {ui::kEditAccount, ui::kEditLoginPassword});
    {
      std::lock_guard lock(form_.WorldMutex());
      Boxes().SetText(ui::kEditAccount, "");
      Boxes().SetText(ui::kEditLoginPassword, "");
      Boxes().Focus(ui::kEditAccount);
    }
    if (!session.LogIn(server_, "Quill7")) return "logging in";
    const auto prompt = [&](std::int32_t kind) {
      return Menu().promptOpen && Menu().promptKind == kind;
    };
    if (!ClickUntil(kNewCharacter, [&] { return prompt(ui::kPromptCreateCharacter); }))
      return "the create-character prompt";
    ExpectFields("create-character prompt", {ui::kEditInput});
    if (!ClickUntil(kCreateCharacterCancel, [&] { return !Menu().promptOpen; }))
      return "the create-character prompt's closing";
    if (!ClickUntil(kChangePassword, [&] { return prompt(ui::kPromptChangePassword); }))
      return "the change-password prompt";
    ExpectFields("change-password prompt",
                 {ui::kEditAccount, ui::kEditCurrentPassword, ui::kEditChangedPassword,
                  ui::kEditChangedPasswordAgain});
    if (!ClickUntil(kChangePasswordCancel, [&] { return !Menu().promptOpen; }))
      return "the change-password prompt's closing";
    if (!ClickUntil(Session::kEnterFirstCharacter,
                    [&] { return assembly_.Hub()->GetState() == kStateGame; }))
      return "entering the game";

    ExpectFields("game", {ui::kEditChatLine});
    ui::GamePopups& popups = assembly_.Popups();
    ExpectFieldsOf(
        "input box", [&] { popups.OpenInputBox(0, "Add a friend", ui::kFilterLetters, 14); },
        [&] { return popups.InputBoxOpen(); }, {ui::kEditInput});
    ExpectFieldsOf(
        "amount box", [&] { popups.OpenAmountBox(1, 10, 1, 0); },
        [&] { return popups.AmountBoxOpen(); }, {ui::kEditAmount});
    ExpectFieldsOf(
        "form",
        [&] {
          popups.OpenForm(5, 5, ui::kFilterWithPeriod, 32, "Report", "Tell us");
          for (int field = 0; field < 5; ++field)
            popups.AddFormField("Field " + std::to_string(field), "", ui::kFilterWithPeriod, 32,
                                ui::kCaseNone, false);
        },
        [&] { return popups.FormOpen(); }, {14, 15, 16, 17, 18});
    auto& board = WindowOf<windows::MsgBoardController>(GameWindow::MsgBoard);
    ExpectFieldsOf(
        "message board's writer",
        [&] {
          board.Open(0);
          // The list's write button.
          const Point corner = board.Corner();
          const Rect& write = windows::MsgBoardController::kActionButton;
          board.MouseDown(corner.x + write.left + 10, corner.y + write.top + 10, false);
        },
        [&] { return board.IsOpen(); }, {ui::kEditBoardSubject, ui::kEditBoardText});
    auto& captcha = WindowOf<windows::CaptchaController>(GameWindow::Captcha);
    ExpectFieldsOf(
        "captcha", [&] { captcha.Open(1, "ABCDE", 250); }, [&] { return captcha.IsOpen(); },
        {ui::kEditCaptcha}, [&] { captcha.Close(); });
    return "";
  });
}

}  // namespace
}  // namespace core
