#pragma once

#include <memory>

#include "app/book_screen.h"
#include "app/captcha_commands.h"
#include "app/info_lookups.h"
#include "app/info_windows_screen.h"
#include "dispatch/dispatch_services.h"

namespace app {

class CoreParts;
struct Slices;

// The information and documents: the book, the document viewer and the
// captcha; the information and report windows with the Info, Command and
// Announce messages' reach; and the chat line's lookups and captcha
// command, which reach those windows once they are made.
class InfoWiring {
 public:
  InfoWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  void CreateBook(dispatch::DispatchServices& services);
  void CreateInfoWindows(dispatch::DispatchServices& services);
  void AttachBookDrawing();
  void AttachInfoWindowsDrawing();

  BookScreen& Book() { return *bookScreen_; }
  InfoWindowsScreen& InfoWindows() { return *infoWindows_; }
  InfoLookups& Lookups() { return infoLookups_; }
  CaptchaCommands& Captcha() { return captchaCommands_; }

 private:
  CoreParts& core_;
  const Slices& slices_;
  // Made before the chat line that reaches them.
  CaptchaCommands captchaCommands_;
  InfoLookups infoLookups_;
  std::unique_ptr<BookScreen> bookScreen_;
  std::unique_ptr<InfoWindowsScreen> infoWindows_;
};

}  // namespace app
