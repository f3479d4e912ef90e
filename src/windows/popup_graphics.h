#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {
class Fonts;
class GfxController;
}  // namespace graphics
namespace themes {
class FileThemes;
enum class ThemeColorSlot : std::uint8_t;
}  // namespace themes
namespace ui {
class Edits;
class GamePopups;
}  // namespace ui

namespace windows {

// What the popups' drawing reads besides the popups.
struct PopupGraphicsServices {
  core::ServicePtr<const themes::FileThemes> theme{"windows::PopupGraphicsServices::theme"};
  core::ServicePtr<ui::Edits> edits{"windows::PopupGraphicsServices::edits"};
  // Language text by number, and an item's name by id.
  core::Hook<std::string(std::int32_t)> text{"windows::PopupGraphicsServices::text"};
  core::Hook<std::string(std::int32_t)> itemName{"windows::PopupGraphicsServices::itemName"};
  // The friends and ignore window is open (it hides the amount box's text
  // box as a message box does).
  core::Hook<bool()> friendsOpen{"windows::PopupGraphicsServices::friendsOpen"};
};

// The drawing of the five popups onto the off-screen surface: backgrounds,
// texts and buttons of the message box, the question, the input box and the
// amount box, and the whole form. The texts are wrapped here, at every draw,
// and written back into the popups: the message box's text at 250 px into
// two lines, the input box's caption at 210 px, the question's pending text
// at 254 px into its six lines. The amount box's knob is placed from the
// typed amount and stored back.
class PopupGraphics {
 public:
  static constexpr int kMessageWrap = 250;
  static constexpr int kInputWrap = 210;
  static constexpr int kQuestionWrap = 254;
  // The rows of the button sheet the popups use.
  static constexpr int kConfirmRow = 4;
  static constexpr int kCancelRow = 1;

  PopupGraphics(ui::GamePopups& popups, platform::Surface& offscreen, graphics::Fonts& fonts,
                graphics::GfxController& gfx, PopupGraphicsServices services)
      : popups_(popups),
        offscreen_(offscreen),
        fonts_(fonts),
        gfx_(gfx),
        services_(std::move(services)) {}

  void DrawMessageBoxWindow();
  void DrawMessageBoxTexts();
  void DrawMessageBoxButtons();
  void DrawQuestionWindow();
  void DrawQuestionTexts();
  void DrawQuestionButtons();
  void DrawInputBoxWindow();
  void DrawInputBoxTexts();
  void DrawInputBoxButtons();
  // The panel, the purpose's picture and the knob.
  void DrawAmountBox();
  void DrawAmountBoxTexts();
  void DrawAmountBoxButtons();
  void DrawFormWindow();
  void DrawFormButtons();
  void DrawFormTexts();

  // The language text of the amount box's action word for a purpose.
  static std::int32_t AmountPurposeText(std::int32_t purpose);
  // The knob offset of a typed amount: 0 for an empty text or a maximum of
  // 1 or less, else in 0..107.
  static std::int32_t KnobOffset(const std::string& typed, std::int32_t maximum);

 private:
  void Blit(int x, int y, const platform::Surface& source, const platform::Rect& rect, bool keyed);
  void Button(int x, int y, int row, std::uint8_t hover);
  // Face 1 in a size and a theme colour.
  void SetFont(int size, themes::ThemeColorSlot slot);
  void Text(int x, int y, const std::string& text);
  int Measure(std::string_view text);
  std::string LanguageText(std::int32_t n) const;
  std::string EditText(std::int32_t id) const;

  ui::GamePopups& popups_;
  platform::Surface& offscreen_;
  graphics::Fonts& fonts_;
  graphics::GfxController& gfx_;
  PopupGraphicsServices services_;
};

}  // namespace windows
