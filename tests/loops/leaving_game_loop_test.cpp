// Leaving the game as the whole client does it, on the sample data: every
// window the leave path reaches is hidden without its close, the paperdoll,
// the book and the hotkey bar stand at their first places again, the own
// equipment is forgotten, and the barber and the friends list let their
// pictures go.
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>

#include "app/quarvel_assembly.h"
#include "core/animation_controller.h"
#include "core/main_form.h"
#include "core/sdl_devices.h"
#include "core/window_services.h"
#include "loops/sample_session.h"
#include "windows/barber_controller.h"
#include "windows/book_controller.h"
#include "windows/dialog_controller.h"
#include "windows/hotkeys_controller.h"
#include "windows/locker_controller.h"
#include "windows/musician_controller.h"
#include "windows/paperdoll_controller.h"
#include "windows/quest_controller.h"

namespace core {
namespace {

template <typename Window>
Window& Held(AnimationController& hub, GameWindow which) {
  auto* window = dynamic_cast<Window*>(hub.Window(which));
  if (window == nullptr) throw std::logic_error("a window the hub does not hold");
  return *window;
}

// A press on a spot of the window that no control takes, and a move: the
// window is dragged by the difference.
template <typename Window>
void Drag(Window& window, platform::Point from, platform::Point to) {
  window.MouseDown(from.x, from.y, false);
  window.MouseMove(to.x, to.y);
  window.MouseUp();
}

// Whether the window, drawn on a marked off-screen surface, puts its picture
// at its corner.
bool DrawsItsPicture(TMainForm& form, windows::WindowController& window) {
  constexpr platform::Pixel kMark = 0x010203;
  platform::Surface& offscreen = form.OffscreenSurface();
  offscreen.Clear(kMark);
  window.DrawWindow();
  const platform::Point corner = window.Corner();
  return offscreen.GetPixel(corner.x + 2, corner.y + 2) != kMark;
}

TEST(LeavingGameLoopTest, EveryWindowIsPutAwayAndTheOwnEquipmentForgotten) {
  loop_test::SampleClient sample;
  SdlDevices devices;
  app::QuarvelAssembly assembly(devices);
  TMainForm form(assembly, devices, {});
  ASSERT_TRUE(form.Started());
  std::lock_guard lock(form.WorldMutex());
  AnimationController& hub = *assembly.Hub();

  auto& locker = Held<windows::LockerController>(hub, GameWindow::Locker);
  auto& musician = Held<windows::MusicianController>(hub, GameWindow::Musician);
  auto& quests = Held<windows::QuestController>(hub, GameWindow::Quest);
  auto& dialog = Held<windows::DialogController>(hub, GameWindow::Dialog);
  auto& book = Held<windows::BookController>(hub, GameWindow::Book);
  auto& paperdoll = Held<windows::PaperdollController>(hub, GameWindow::Paperdoll);
  auto& hotkeys = Held<windows::HotkeysController>(hub, GameWindow::Hotkeys);
  auto& barber = Held<windows::BarberController>(hub, GameWindow::Barber);
  auto& social = Held<windows::WindowController>(hub, GameWindow::Social);

  locker.Open("Locker", 2, 10);
  musician.Open();
  quests.Open();
  dialog.SetEntries({"Lost net"}, {5});
  dialog.Open("Lost net");
  Drag(dialog, {60, 120}, {160, 60});
  book.Open({"Brom", "", "", "", "Knight", "", ""}, 1);
  paperdoll.Open({});
  paperdoll.SetOwnEquipment(4, 11);
  hotkeys.Open();
  Drag(book, {420, 26}, {320, 30});
  Drag(paperdoll, {420, 26}, {320, 30});
  Drag(hotkeys, {107, 145}, {60, 60});
  ASSERT_NE(dialog.Corner(), windows::DialogController::kHome);
  ASSERT_NE(book.Corner(), windows::BookController::kHome);
  ASSERT_NE(paperdoll.Corner(), windows::PaperdollController::kDefaultCorner);
  ASSERT_NE(hotkeys.Corner(), windows::HotkeysController::kStart);
  barber.Open(7, 20, 100, 0);
  // The panel's friends button opens the friends list.
  hub.SetState(kStateGame);
  assembly.Mouser()->MouseDown({606, 320}, false);
  ASSERT_TRUE(social.IsOpen());
  ASSERT_TRUE(DrawsItsPicture(form, barber));
  ASSERT_TRUE(DrawsItsPicture(form, social));

  hub.Controllers().interface->LeaveGame();

  EXPECT_FALSE(locker.IsOpen());
  EXPECT_FALSE(musician.IsOpen());
  EXPECT_FALSE(quests.IsOpen());
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_FALSE(book.IsOpen());
  EXPECT_FALSE(paperdoll.IsOpen());
  EXPECT_FALSE(hotkeys.IsOpen());
  EXPECT_FALSE(barber.IsOpen());
  EXPECT_FALSE(social.IsOpen());
  EXPECT_FALSE(DrawsItsPicture(form, barber)) << "the barber kept its picture";
  EXPECT_FALSE(DrawsItsPicture(form, social)) << "the friends list kept its picture";
  EXPECT_EQ(dialog.Corner(), (platform::Point{49, 115}));
  EXPECT_EQ(book.Corner(), (platform::Point{120, 16}));
  EXPECT_EQ(paperdoll.Corner(), (platform::Point{120, 16}));
  EXPECT_EQ(hotkeys.Corner(), (platform::Point{97, 135}));
  for (std::int32_t slot = 1; slot <= 15; ++slot) EXPECT_EQ(paperdoll.OwnEquipment(slot), -1);
}

}  // namespace
}  // namespace core
