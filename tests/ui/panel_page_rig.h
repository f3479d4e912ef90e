#pragma once

// What a bottom-panel page's drawing test draws with: a plain theme whose
// PANEL and PANELLIST colours the recording canvas names "panel" and "list",
// the interface pictures (empty) with the scroll parts, the parts sheet and
// the small icons named, and the canvas that writes every call down.

#include <string>
#include <vector>

#include "core/config.h"
#include "graphics/gfx_transfers.h"
#include "graphics/interface_graphics.h"
#include "support/recording_panel_canvas.h"
#include "support/temp_folder.h"
#include "themes/file_themes.h"

namespace ui {

struct PanelPageRig {
  PanelPageRig() {
    folder.Write("plain000.ini",
                 "ThemeName=Plain\nThemeDesc=Page\nThemeAuthor=Tests\nThemeVersion=1.00\n"
                 "TargetMajorVersion=0\nTargetMinorVersion=3\nFontColorPANEL=0,0,1\n"
                 "FontColorPANELLIST=0,0,2\n");
    theme.ReadIni("plain000.ini");
    canvas.colours[theme.GetColor(themes::ThemeColorSlot::Panel)] = "panel";
    canvas.colours[theme.GetColor(themes::ThemeColorSlot::PanelList)] = "list";
    using graphics::InterfaceGraphics;
    canvas.names[&ui.Surface(InterfaceGraphics::kScrollParts)] = "scroll";
    canvas.names[&ui.Surface(InterfaceGraphics::kPartsSheet)] = "parts";
    canvas.names[&ui.Surface(InterfaceGraphics::kSmallIcons)] = "icons";
  }
  // What one drawing operation of a page drew.
  template <typename Page>
  std::vector<std::string> Drawn(Page& page, void (Page::*draw)()) {
    canvas.log.clear();
    (page.*draw)();
    return canvas.log;
  }

  test_support::TempFolder folder;
  themes::FileThemes theme{folder.Path().string() + "/", 0, 3};
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-panel-page"};
  graphics::GfxTransfers transfers{config};
  graphics::InterfaceGraphics ui{transfers};
  test_support::RecordingPanelCanvas canvas;
  // The pictures the page finds; null while they do not exist.
  const graphics::InterfaceGraphics* shown = &ui;
};

}  // namespace ui
