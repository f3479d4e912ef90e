/*
 * Builds the bottom panel's news, help and settings pages and gives their ownership to the
 * interface's tabs, keeping raw pointers to them. It then adds their drawings, ticks and
 * sound-switch confirms. AttachDrawing, AddWork and RegisterConfirms skip any page whose pointer
 * is still null, so Create must run first for those pages to take part. The status page's
 * controller comes from the caller, and only its drawing and link are made here.
 */
#include "app/info_pages.h"

#include <utility>

#include "app/news_link.h"
#include "app/settings_link.h"
#include "app/status_tab_link.h"
#include "core/game_loops.h"
#include "core/sfx_controller.h"
#include "input/sound_switch_confirms.h"
#include "ui/bottom_panel_renderer.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/help_controller.h"
#include "ui/interface_controller.h"
#include "ui/newslist_controller.h"
#include "ui/offscreen_panel_canvas.h"
#include "ui/panel_rows_graphics.h"
#include "ui/settings_controller.h"
#include "ui/settings_panel_graphics.h"
#include "ui/status_controller.h"
#include "ui/status_panel_graphics.h"

namespace app {

InfoPages::InfoPages() = default;
InfoPages::~InfoPages() = default;

void InfoPages::Create(ui::InterfaceController& ui, graphics::Fonts* fonts,
                       SettingsLinkServices settings, core::Config& config) {
  // Without fonts, measurer_ stays null, and the news and help controllers get a null measurer.
  if (fonts) measurer_ = std::make_unique<ui::FontsChatMeasurer>(*fonts);
  auto news = std::make_unique<ui::NewslistController>(measurer_.get());
  news_ = news.get();
  // The interface's tabs now own the page, and news_ is only a raw pointer into them.
  ui.Tabs().news = std::move(news);
  newsLink_ = std::make_unique<NewsLink>(*news_);
  ui::HelpControllerServices pages;
  pages.measurer = measurer_.get();
  pages.sfx = settings.sfx;
  auto help = std::make_unique<ui::HelpController>(std::move(pages));
  help_ = help.get();
  ui.Tabs().help = std::move(help);
  // The link stays owned here, and the settings controller is given a reference to it.
  settingsLink_ = std::make_unique<SettingsLink>(std::move(settings));
  auto page = std::make_unique<ui::SettingsController>(config, *settingsLink_);
  settings_ = page.get();
  ui.Tabs().settings = std::move(page);
}

void InfoPages::AttachDrawing(Drawing d) {
  // One offscreen canvas is shared by all four drawings and is made anew on each call.
  canvas_ = std::make_unique<ui::OffscreenPanelCanvas>(d.offscreen, d.fonts);
  // The status drawing and its link are made only when a status controller is given.
  if (d.status) {
    statusLink_ = std::make_unique<StatusTabLink>(*d.status);
    statusDrawing_ =
        std::make_unique<ui::StatusPanelGraphics>(*statusLink_, d.theme, *canvas_, d.surfaces);
    d.panel.Attach(ui::BottomPanelRenderer::kStatusTab, statusDrawing_.get());
  }
  if (settings_) {
    settingsDrawing_ = std::make_unique<ui::SettingsPanelGraphics>(*settings_, d.config, d.text,
                                                                   d.theme, *canvas_, d.surfaces);
    d.panel.Attach(ui::BottomPanelRenderer::kSettingsTab, settingsDrawing_.get());
  }
  if (news_) {
    newsDrawing_ = std::make_unique<ui::PanelRowsGraphics>(*news_, d.theme, *canvas_, d.surfaces);
    d.panel.Attach(ui::BottomPanelRenderer::kNewsTab, newsDrawing_.get());
  }
  if (help_) {
    helpDrawing_ = std::make_unique<ui::PanelRowsGraphics>(*help_, d.theme, *canvas_, d.surfaces);
    d.panel.Attach(ui::BottomPanelRenderer::kHelpTab, helpDrawing_.get());
  }
}

void InfoPages::AddWork(core::LoopWork& work) {
  // Each page that was made adds one step to ticks120. The lambdas hold raw pointers, so the pages
  // must outlive that work list.
  if (news_) work.ticks120.push_back([news = news_] { news->Tick(); });
  if (help_) work.ticks120.push_back([help = help_] { help->Tick(); });
}

void InfoPages::RegisterConfirms(input::PopupConfirms& confirms,
                                 input::SoundSwitchServices services) {
  // devices_ is a member, so the confirms reach sound devices that live as long as this object.
  services.devices = &devices_;
  // With no settings page, invalidateSettings is left as the caller gave it.
  if (settings_) services.invalidateSettings = [settings = settings_] { settings->Invalidate(); };
  soundSwitch_ = std::make_unique<input::SoundSwitchConfirms>(std::move(services));
  soundSwitch_->Register(confirms);
}

}  // namespace app
