#include "app/quarvel_assembly.h"

#include "core/config.h"
#include "core/file_controller.h"
#include "core/main_form.h"
#include "core/string_container.h"
#include "ui/credits_controller.h"
#include "ui/intro_controller.h"

namespace app {

namespace {
constexpr const char* kDataFolder = "pub";
}

void QuarvelAssembly::Create(core::Singleton which, core::TMainForm& form) {
  switch (which) {
    case core::Singleton::Fonts:
      fonts_ = std::make_unique<graphics::Fonts>(true, form.OffscreenSurface());
      break;
    case core::Singleton::ModuleStore:
      moduleStore_ = std::make_unique<graphics::GfxVault>(form.GetConfig(), form.GetFiles());
      break;
    case core::Singleton::BitmapCopier:
      bitmapCopier_ = std::make_unique<graphics::GfxTransfers>(form.GetConfig());
      break;
    case core::Singleton::Hub: {
      core::HubServices services;
      services.clock = &clock_;
      services.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
      services.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
      core::HubControllers controllers;
      controllers.intro = std::make_unique<ui::IntroController>();
      controllers.credits = std::make_unique<ui::CreditsController>(&form.GetThemes());
      hub_ = std::make_unique<core::AnimationController>(form.GetConfig().GetSkipIntro(),
                                                         std::move(controllers), services);
      break;
    }
    case core::Singleton::Blender:
      blender_ = std::make_unique<graphics::ExtBlts>(form.OffscreenSurface());
      break;
    // The data tables start empty; the login loads them.
    case core::Singleton::ItemValues:
      itemValues_ = std::make_unique<world::ItemValues>(kDataFolder, false);
      break;
    case core::Singleton::NpcValues:
      npcValues_ = std::make_unique<world::NpcValues>(kDataFolder, false);
      break;
    case core::Singleton::SkillValues:
      skillValues_ = std::make_unique<world::SkillValues>(kDataFolder, false);
      break;
    case core::Singleton::ClassValues:
      classValues_ = std::make_unique<world::ClassValues>(kDataFolder, false);
      break;
    default:
      // The other singletons join as their subsystems are built.
      break;
  }
}

void QuarvelAssembly::UseThemeModules(const std::string& first, const std::string& second) {
  if (!moduleStore_) return;
  moduleStore_->SetPath(1, first);
  moduleStore_->SetPath(2, second);
}

core::LoopWork QuarvelAssembly::BuildLoopWork(core::TMainForm&) {
  core::LoopWork work;
  if (moduleStore_) work.moduleTick = [store = moduleStore_.get()] { store->Tick(); };
  return work;
}

void QuarvelAssembly::Release() {
  if (moduleStore_) moduleStore_->UnloadAll();
}

}  // namespace app
