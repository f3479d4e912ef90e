#pragma once

#include <memory>

#include "app/npc_service_screen.h"
#include "app/service_npc_screen.h"
#include "dispatch/dispatch_services.h"

namespace app {

class CoreParts;
struct Slices;

// The service NPCs' windows: the barber, the jukebox, the musician's
// keyboard and the message board; the priest, the inn and the law office;
// with their messages, confirms, NPC presses and drawing.
class ServiceWiring {
 public:
  ServiceWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  void CreateServiceNpcs(dispatch::DispatchServices& services);
  void CreateNpcServices(dispatch::DispatchServices& services);
  void AttachServiceNpcDrawing();
  void AttachNpcServiceDrawing();

  ServiceNpcScreen& ServiceNpcs() { return *serviceNpcScreen_; }
  NpcServiceScreen& NpcServices() { return *npcServiceScreen_; }

 private:
  CoreParts& core_;
  const Slices& slices_;
  std::unique_ptr<ServiceNpcScreen> serviceNpcScreen_;
  std::unique_ptr<NpcServiceScreen> npcServiceScreen_;
};

}  // namespace app
