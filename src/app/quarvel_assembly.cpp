#include "app/quarvel_assembly.h"

#include "core/config.h"
#include "core/main_form.h"
#include "core/string_container.h"

namespace app {

void QuarvelAssembly::Create(core::Singleton which, core::TMainForm& form) {
  switch (which) {
    case core::Singleton::Hub: {
      core::HubServices services;
      services.clock = &clock_;
      services.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
      services.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
      hub_ = std::make_unique<core::AnimationController>(form.GetConfig().GetSkipIntro(),
                                                         core::HubControllers{}, services);
      break;
    }
    default:
      // The other singletons join as their subsystems are built.
      break;
  }
}

void QuarvelAssembly::UseThemeModules(const std::string&, const std::string&) {}

core::LoopWork QuarvelAssembly::BuildLoopWork(core::TMainForm&) { return {}; }

void QuarvelAssembly::Release() {}

}  // namespace app
