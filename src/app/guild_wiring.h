#pragma once

#include <memory>

#include "app/guild_screen.h"
#include "dispatch/dispatch_services.h"
#include "ui/fonts_chat_measurer.h"

namespace app {

class CoreParts;
struct Slices;

// The guild window with its messages, confirms and drawing, and the
// measurer of its wrapped lines.
class GuildWiring {
 public:
  GuildWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  void Create(dispatch::DispatchServices& services);
  void AttachDrawing();

 private:
  CoreParts& core_;
  const Slices& slices_;
  std::unique_ptr<ui::FontsChatMeasurer> guildMeasurer_;
  std::unique_ptr<GuildScreen> guildScreen_;
};

}  // namespace app
