#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/hook.h"
#include "core/service_ptr.h"
#include "core/startup_dialogs.h"
#include "graphics/character_sheets.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_controller.h"
#include "graphics/gfx_vault.h"
#include "platform/colour.h"
#include "platform/surface.h"
#include "themes/file_themes.h"
#include "ui/credits_controller.h"
#include "ui/edit_canvas.h"
#include "ui/edits.h"
#include "ui/menu_view.h"
#include "world/players.h"

namespace ui {

// The data-file step of the busy box: asks for the next out-of-date data
// file, or enters the game when none is left.
class DataFileRequests {
 public:
  virtual ~DataFileRequests() = default;
  virtual void RequestDataFilesOrEnter() = 0;
};

// What the menu renderer reads and calls. The pointers may be empty while
// their objects do not exist; what they draw is then left out.
struct MenuRendererServices {
  core::AnimationController& hub;
  MenuView& menu;
  graphics::GfxController& graphics;
  graphics::GfxVault& modules;
  graphics::Fonts& fonts;
  graphics::ExtBlts& blender;
  platform::Surface& offscreen;
  const themes::FileThemes& theme;
  const core::Config& config;
  core::StartupDialogs::Version version;
  // Language text by number.
  core::Hook<std::string(std::int32_t)> text{"ui::MenuRendererServices::text"};
  core::Hook<void()> raisePresent{"ui::MenuRendererServices::raisePresent"};
  core::ServicePtr<CreditsController> credits{"ui::MenuRendererServices::credits"};
  core::ServicePtr<const world::Players> players{"ui::MenuRendererServices::players"};
  core::ServicePtr<Edits> edits{"ui::MenuRendererServices::edits"};
  core::ServicePtr<EditCanvas> editCanvas{"ui::MenuRendererServices::editCanvas"};
  core::ServicePtr<DataFileRequests> dataFiles{"ui::MenuRendererServices::dataFiles"};
  core::ServicePtr<graphics::CharacterSheets> sheets{"ui::MenuRendererServices::sheets"};
};

// Draws the menu state in full: the composed background, the current
// screen's buttons and texts, the version line, the busy box, the prompt, the
// text boxes, the credits, the list box and, on top, the message box. A render
// pass that finds everything it draws from as it was at the last drawing, and
// the off-screen picture untouched since, draws nothing and asks for no
// present: a menu that nobody uses costs next to nothing. Where the drawing
// itself animates (the busy box, the recovery and sign-up screens) every pass
// draws.
class MenuRenderer {
 public:
  static constexpr int kBusyTextWidth = 180;
  static constexpr platform::Colour kCreditDarkName = 0x0A1428;
  static constexpr platform::Colour kCreditLightName = 0x78828C;

  explicit MenuRenderer(MenuRendererServices services);

  // One render pass of the menu state.
  void Render();

  // Chooses the credits' name colour from the background behind them: the
  // light one when either sample point is dark.
  void SampleCreditNameColor();
  platform::Colour CreditNameColor() const { return creditNameColor_; }

  // The version line of the main screen.
  std::string VersionLine() const;
  // The busy box's reason line: the first out-of-date file while waiting.
  static std::int32_t BusyReasonText(bool waiting, const std::array<bool, 6>& reasons);
  // The busy text broken at blanks into lines at most width pixels wide; a
  // first word wider than that stands on a line of its own.
  static std::vector<std::string> WrapBusyText(std::string text, int width,
                                               const std::function<int(std::string_view)>& measure);

 private:
  // A character preview as the drawing reads it.
  struct Preview {
    const graphics::PlayerResources* resources = nullptr;
    std::int32_t slot = 0;
    platform::Point at;
    std::int32_t direction = 0;
    std::uint64_t frontWritten = 0;
    std::uint64_t backWritten = 0;
    bool operator==(const Preview&) const = default;
  };
  // A text box as drawn: its copy (a password's text masked) and the
  // strength its meter shows.
  struct ShownEdit {
    Edit box;
    std::int32_t strength = 0;
    bool operator==(const ShownEdit&) const = default;
  };
  // Everything a pass draws from. Texts of the language and colours of the
  // theme do not change while the client runs.
  struct Inputs {
    const graphics::MenuGraphics* graphics = nullptr;
    std::uint64_t graphicsWritten = 0;
    std::int32_t screen = 0;
    MenuDrawState menu;
    std::array<std::string, 5> accountTexts;
    std::int32_t requestProgress = 0;
    bool skipSoftPad = false;
    std::string versionLine;
    std::array<graphics::MenuGraphics::SelectionSlot, 3> slots;
    std::uint64_t sheetLoadsAsked = 0;
    std::vector<Preview> previews;
    std::vector<ShownEdit> edits;
    bool caretPhase = false;
    bool inputEnabled = false;
    bool creditsRunning = false;
    std::vector<core::CreditLine> credits;
    platform::Colour creditNameColor = 0;
    bool operator==(const Inputs&) const = default;
  };

  Inputs CollectInputs(const graphics::MenuGraphics& g);
  // Draws the whole menu picture.
  void DrawAll(graphics::MenuGraphics* g);
  // Runs draw inside a text block; false when the block could not begin.
  // Whatever draw throws is dropped and the block still ends.
  template <typename Draw>
  bool TextBlock(Draw draw);
  platform::Colour ThemeColour(themes::ThemeColorSlot slot) const;
  std::array<graphics::MenuGraphics::SelectionSlot, 3> SelectionSlots() const;
  void DrawBusyBox(graphics::MenuGraphics& g, MenuDrawState& m);
  void DrawPromptBox(graphics::MenuGraphics& g, MenuDrawState& m);
  void DrawCredits();
  void DrawListBox(graphics::MenuGraphics& g, MenuDrawState& m);
  void DrawMessageBox(graphics::MenuGraphics& g, MenuDrawState& m);

  MenuRendererServices s_;
  platform::Colour creditNameColor_ = kCreditDarkName;
  // What the last drawing drew from, and the off-screen picture's write
  // generation right after it.
  std::optional<Inputs> drawn_;
  std::uint64_t offscreenAfterDrawing_ = 0;
};

}  // namespace ui
