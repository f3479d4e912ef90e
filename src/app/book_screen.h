#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "dispatch/dispatch_services.h"
#include "graphics/module_cache_loader.h"
#include "platform/colour.h"
#include "windows/book_controller.h"
#include "windows/book_graphics.h"
#include "windows/captcha_controller.h"
#include "windows/captcha_graphics.h"
#include "windows/visual_doc_controller.h"
#include "windows/visual_doc_graphics.h"

namespace core {
class AnimationController;
class SfxControllerService;
}  // namespace core
namespace graphics {
class GameGraphics;
class GfxTransfers;
class GfxVault;
class InterfaceGraphics;
}  // namespace graphics
namespace themes {
class FileThemes;
}
namespace platform {
class RandomSource;
}
namespace protocol {
class PacketOperator;
}
namespace ui {
class Edits;
class FrameCanvas;
class GameWindows;
}  // namespace ui
namespace windows {
class GameWindowSet;
}

namespace app {

class CaptchaCommands;
class LeavingWindowsLink;

// The book, the document viewer and the captcha put together: the three
// windows (owned by the hub, in their rows of the game windows), their
// drawings and holders, what the book and captcha messages reach, the
// chat line's captcha commands and the document items' use.
class BookScreen {
 public:
  struct Parts {
    // Holds the three windows.
    core::AnimationController& hub;
    core::ServicePtr<ui::Edits> edits{"app::BookScreen::Parts::edits"};
    core::Hook<platform::Colour()> popupEditsColour{"app::BookScreen::Parts::popupEditsColour"};
    core::ServicePtr<core::SfxControllerService> sfx{"app::BookScreen::Parts::sfx"};
    core::ServicePtr<protocol::PacketOperator> requests{"app::BookScreen::Parts::requests"};
    core::ServicePtr<platform::RandomSource> random{"app::BookScreen::Parts::random"};
    core::ServicePtr<windows::GameWindowSet> windows{"app::BookScreen::Parts::windows"};
    core::ServicePtr<CaptchaCommands> captchaCommands{"app::BookScreen::Parts::captchaCommands"};
    // Data file 13.
    std::filesystem::path captchaFile{};
    core::Hook<void(std::int32_t, const std::string&)> statusMessage{
        "app::BookScreen::Parts::statusMessage"};
    core::Hook<void()> raiseViewportRedraw{"app::BookScreen::Parts::raiseViewportRedraw"};
  };

  explicit BookScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  // What the three drawings draw with; the pictures while the game screen
  // has them, and the answer box's group of text boxes.
  struct Drawing {
    ui::FrameCanvas& canvas;
    const themes::FileThemes& theme;
    core::Hook<const graphics::InterfaceGraphics*()> interfacePictures{
        "app::BookScreen::Drawing::interfacePictures"};
    core::Hook<const graphics::GameGraphics*()> gamePictures{
        "app::BookScreen::Drawing::gamePictures"};
    core::Hook<void()> drawAnswerBox{"app::BookScreen::Drawing::drawAnswerBox"};
  };
  void ConnectDrawing(const Drawing& drawing, graphics::GfxVault& modules,
                      graphics::GfxTransfers& transfers, ui::GameWindows& windows);
  // A document item's use.
  void OpenDocument(std::int32_t document) { doc_->Open(document); }
  // Leaving the game: all three hidden without Close, the book back at its
  // place.
  void ConnectLeaving(LeavingWindowsLink& leaving);

  windows::BookController& Book() { return *book_; }
  windows::VisualDocController& VisualDoc() { return *doc_; }
  windows::CaptchaController& Captcha() { return *captcha_; }

 private:
  Parts p_;
  windows::BookController* book_ = nullptr;        // owned by the hub
  windows::VisualDocController* doc_ = nullptr;    // owned by the hub
  windows::CaptchaController* captcha_ = nullptr;  // owned by the hub
  std::unique_ptr<graphics::ModuleCacheLoader> loader_;
  std::unique_ptr<windows::BookGraphics> bookDrawing_;
  std::unique_ptr<windows::VisualDocGraphics> docDrawing_;
  std::unique_ptr<windows::CaptchaGraphics> captchaDrawing_;
};

}  // namespace app
