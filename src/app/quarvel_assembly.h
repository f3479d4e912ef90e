#pragma once

#include <memory>

#include "core/animation_controller.h"
#include "core/client_assembly.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/npc_values.h"
#include "world/skill_values.h"

namespace app {

// The client's composition root: it makes the objects above the core when
// the start-up sequence asks for them and wires them together. An object
// whose class does not exist yet is not made.
class QuarvelAssembly final : public core::ClientAssembly {
 public:
  void Create(core::Singleton which, core::TMainForm& form) override;
  void UseThemeModules(const std::string& first, const std::string& second) override;
  core::AnimationController* Hub() override { return hub_.get(); }
  core::SfxControllerService* Sfx() override { return nullptr; }
  core::MouserService* Mouser() override { return nullptr; }
  core::EditsService* Edits() override { return nullptr; }
  core::SocketEventService* SocketEvents() override { return nullptr; }
  core::CoreRequestService* Requests() override { return nullptr; }
  core::DragImageService* DragImages() override { return nullptr; }
  core::LoopWork BuildLoopWork(core::TMainForm& form) override;
  void Release() override;

 private:
  platform::SystemClock clock_;
  std::unique_ptr<graphics::Fonts> fonts_;
  std::unique_ptr<graphics::GfxVault> moduleStore_;
  std::unique_ptr<graphics::GfxTransfers> bitmapCopier_;
  std::unique_ptr<core::AnimationController> hub_;
  std::unique_ptr<graphics::ExtBlts> blender_;
  std::unique_ptr<world::ItemValues> itemValues_;
  std::unique_ptr<world::NpcValues> npcValues_;
  std::unique_ptr<world::SkillValues> skillValues_;
  std::unique_ptr<world::ClassValues> classValues_;
};

}  // namespace app
