#pragma once

#include <memory>

#include "app/panel_drag_images.h"
#include "app/spell_book_link.h"
#include "app/stat_figures_link.h"
#include "app/stat_skill_link.h"
#include "dispatch/dispatch_services.h"
#include "graphics/module_cache_loader.h"
#include "input/skill_confirms.h"
#include "input/spell_book_input.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/icon_drag_image.h"
#include "ui/skill_controller.h"
#include "ui/skill_panel_graphics.h"
#include "ui/spell_controller.h"
#include "ui/spell_panel_graphics.h"
#include "windows/hotkey_bar_graphics.h"
#include "windows/hotkeys_controller.h"
#include "windows/learn_window.h"
#include "windows/stat_window.h"

namespace app {

class CoreParts;
struct Slices;

// Spells and skills: the spell book and the skills tab with their drags and
// drawing, the hotkey bar, the stats window and the skill master, with what
// the spell, stat and skill messages reach of them.
class SpellWiring {
 public:
  SpellWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  // The spell book, the spells' messages, the skills tab and the hotkey bar.
  void CreateSpellBook(dispatch::DispatchServices& services);
  // The stats window and the skill master.
  void CreateStatSkills(dispatch::DispatchServices& services);
  // The spell book past its page: the map view's aim, its carried spell, the
  // training confirm; the hotkey bar's row and its slots' loading.
  void ConnectInput();
  // The hotkey bar's, the tabs' and the drags' drawing, once the game
  // screen's canvas exists.
  void AttachSpellDrawing();
  void AttachStatSkillDrawing();

  ui::SpellController& Spells() { return *spells_; }
  ui::SkillController& Skills() { return *skills_; }
  windows::HotkeysController& Hotkeys() { return *hotkeys_; }
  windows::StatController& Stats() { return *stats_; }
  windows::LearnController& Learn() { return *learn_; }
  input::SpellBookInput& Input() { return *spellInput_; }
  // The drag images of the inventory, the spell book and the skills tab.
  PanelDragImages& DragImages() { return *dragImages_; }

 private:
  CoreParts& core_;
  const Slices& slices_;
  ui::SpellController* spells_ = nullptr;  // owned by the interface
  std::unique_ptr<SpellTabLink> spellTab_;
  std::unique_ptr<OwnCasterLink> ownCaster_;
  ui::SkillController* skills_ = nullptr;          // owned by the interface
  windows::HotkeysController* hotkeys_ = nullptr;  // owned by the hub
  std::unique_ptr<input::SpellBookInput> spellInput_;
  std::unique_ptr<windows::HotkeyBarGraphics> hotkeyDrawing_;
  std::unique_ptr<ui::SpellPanelGraphics> spellDrawing_;
  std::unique_ptr<ui::SkillPanelGraphics> skillDrawing_;
  std::unique_ptr<ui::IconDragImage> spellDragImage_;
  std::unique_ptr<ui::IconDragImage> skillDragImage_;
  std::unique_ptr<PanelDragImages> dragImages_;
  // The stats window and the skill master.
  std::unique_ptr<StatSkillLink> statSkillLink_;
  std::unique_ptr<StatFiguresLink> statFigures_;
  std::unique_ptr<ui::FontsChatMeasurer> learnMeasurer_;
  std::unique_ptr<windows::StatController> stats_;
  std::unique_ptr<windows::LearnController> learn_;
  std::unique_ptr<input::SkillConfirms> skillConfirms_;
  std::unique_ptr<graphics::ModuleCacheLoader> statLoader_;
  std::unique_ptr<windows::StatGraphics> statGraphics_;
  std::unique_ptr<windows::LearnGraphics> learnGraphics_;
  windows::LearnWindow* learnWindow_ = nullptr;  // owned by the hub
};

}  // namespace app
