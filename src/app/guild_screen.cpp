/*
 * Builds the guild window from its parts and wires it into the shared service-window machinery
 * before handing it to the hub. guild_ keeps a raw pointer to the hub-owned controller.
 * ConnectMessages, ConnectConfirms and ConnectDrawing dereference guild_, so they rely on the
 * constructor having run.
 */
#include "app/guild_screen.h"

#include "core/animation_controller.h"
#include "input/guild_confirms.h"
#include "ui/game_windows.h"
#include "windows/game_window_set.h"
#include "windows/service_windows.h"
#include "windows/shared_graphics.h"

namespace app {

GuildScreen::GuildScreen(Parts parts)
    : p_(std::move(parts)), member_(p_.status), purse_(p_.inventory, p_.status) {
  windows::GuildServices s;
  s.member = &member_;
  // The same object serves as both the inventory and the purse service.
  s.inventory = &purse_;
  s.purse = &purse_;
  s.items = p_.items;
  s.requests = p_.requests;
  s.popups = p_.popups;
  s.edits = p_.edits;
  s.sfx = p_.sfx;
  s.measurer = p_.measurer;
  s.graphics = p_.shopGraphics;
  if (windows::ServiceWindows* exclusions = p_.exclusions)
    s.excludeOthers = [exclusions] { exclusions->Exclude(windows::kGuild); };
  if (windows::InventoryController* inventory = p_.inventory)
    s.setInventoryListReady = [inventory] { inventory->SetListReady(true); };
  s.text = p_.text;
  s.pairedText = p_.pairedText;
  s.disableTyping = p_.disableTyping;
  s.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto guild = std::make_unique<windows::GuildController>(std::move(s));
  guild_ = guild.get();

  if (p_.shopGraphics) p_.shopGraphics->AddUser(*guild_);
  if (p_.exclusions) p_.exclusions->Register(windows::kGuild, [guild = guild_] { guild->Hide(); });
  if (p_.windows) p_.windows->Attach(windows::kGuild, guild_);
  // The hub owns the controller from here on, and guild_ stays valid only while that slot keeps
  // it.
  p_.hub.Controllers().windows[static_cast<std::size_t>(core::GameWindow::Guild)] =
      std::move(guild);
}

void GuildScreen::ConnectMessages(dispatch::DispatchServices& services) {
  services.guildMessages = {guild_, &member_, p_.popups};
}

void GuildScreen::ConnectConfirms(input::PopupConfirms& confirms) {
  input::GuildConfirms::Register(confirms, *guild_);
}

void GuildScreen::ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                                 ui::GameWindows& windows) {
  // Without a graphics controller, no drawing is made and nothing is attached to the game windows.
  if (p_.gfx == nullptr) return;
  drawing_ =
      std::make_unique<windows::GuildWindowGraphics>(*guild_, *p_.gfx, canvas, theme, p_.text);
  windows.Attach(ui::GameWindows::kGuild, drawing_.get());
}

}  // namespace app
