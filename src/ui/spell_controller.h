#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/icon_grid.h"
#include "ui/panel_tabs.h"
#include "ui/tooltip.h"

namespace core {
class SfxControllerService;
class WinRegister;
}  // namespace core
namespace protocol {
class PacketOperator;
}
namespace world {
class SkillValues;
struct SkillValue;
}  // namespace world

namespace ui {

// The own character as the spell book's uses and chants reach it.
class SpellCasterService {
 public:
  virtual ~SpellCasterService() = default;
  // Casting, attacking, or sitting on the floor or a chair.
  virtual bool IsBusy() const = 0;
  virtual void SetHeadLabel(const std::string& text, std::int32_t colour, bool blinks,
                            std::int32_t steps) = 0;
  virtual void ClearHeadLabel() = 0;
  // The casting animation in the way the character faces.
  virtual void StartCastingAnimation() = 0;
  virtual std::int32_t WeaponGraphic() const = 0;
  virtual bool PlayerExists(std::int32_t id) const = 0;
  virtual bool NpcAlive(std::int32_t index) const = 0;
};

// The own values the spell book reads.
class SpellStatusService {
 public:
  virtual ~SpellStatusService() = default;
  virtual std::int32_t TP() const = 0;
  virtual std::int32_t SkillPoints() const = 0;
};

// What the spell book reaches. Any may be missing; what it serves is then
// left out.
struct SpellControllerServices {
  core::ServicePtr<const world::SkillValues> skills{"ui::SpellControllerServices::skills"};
  core::ServicePtr<core::WinRegister> layout{"ui::SpellControllerServices::layout"};
  core::ServicePtr<core::SfxControllerService> sfx{"ui::SpellControllerServices::sfx"};
  core::ServicePtr<protocol::PacketOperator> requests{"ui::SpellControllerServices::requests"};
  core::ServicePtr<SpellCasterService> caster{"ui::SpellControllerServices::caster"};
  core::ServicePtr<SpellStatusService> status{"ui::SpellControllerServices::status"};
  core::ServicePtr<const TooltipSources> tooltipSources{
      "ui::SpellControllerServices::tooltipSources"};
  // Queues an icon for loading when it is not loaded.
  core::Hook<void(std::int32_t icon)> requestIcon{"ui::SpellControllerServices::requestIcon"};
  core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage{
      "ui::SpellControllerServices::statusMessage"};
  core::Hook<std::string(std::int32_t)> text{"ui::SpellControllerServices::text"};
  // A notification of a spell: outcome 1 not learned, 3 not enough TP.
  core::Hook<void(std::int32_t spellId, std::int32_t outcome)> notify{
      "ui::SpellControllerServices::notify"};
  // A notification of a spell in use.
  core::Hook<void(std::int32_t spellId)> notifyPlain{"ui::SpellControllerServices::notifyPlain"};
  // The members of the own party.
  core::Hook<std::int32_t()> partySize{"ui::SpellControllerServices::partySize"};
  // Actions are locked, a map loads, or the hub's second timed flag runs.
  core::Hook<bool()> actionsLocked{"ui::SpellControllerServices::actionsLocked"};
  // The own self-cast (the game controller's).
  core::Hook<void(std::int32_t spellId)> castSelf{"ui::SpellControllerServices::castSelf"};
  // The musician window of a song.
  core::Hook<void()> openMusician{"ui::SpellControllerServices::openMusician"};
  core::Hook<void(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                  const std::string& text)>
      showMessage{"ui::SpellControllerServices::showMessage"};
  // Typing off while the message box asks.
  core::Hook<void()> disableTyping{"ui::SpellControllerServices::disableTyping"};
  core::Hook<void()> raiseViewportRedraw{"ui::SpellControllerServices::raiseViewportRedraw"};
  // The main window's drag-image flag.
  core::Hook<void(bool)> setDragImage{"ui::SpellControllerServices::setDragImage"};
};

// The spell book tab of the bottom panel: a grid of 8 columns and 4 rows,
// two rows shown at a time, filled from the server's list of known spells
// and laid out as the player left it (layout store section 2). The player
// selects, drags, trains and uses spells here; spells on a target are armed
// for a click in the map view, spells on oneself or the party are chanted
// for their cast time and then sent. It never draws: the spell panel's
// drawing reads its getters and takes its redraw flags.
class SpellController final : public BookTab {
 public:
  static constexpr std::int32_t kColumns = IconGrid::kColumns;
  static constexpr std::int32_t kRows = IconGrid::kRows;
  static constexpr std::int32_t kShownRows = IconGrid::kShownRows;
  static constexpr std::int32_t kCells = IconGrid::kCells;
  static constexpr std::int32_t kCellWidth = IconGrid::kCellWidth;
  static constexpr std::int32_t kCellHeight = IconGrid::kCellHeight;
  static constexpr std::int32_t kGridLeft = IconGrid::kGridLeft;
  static constexpr std::int32_t kGridTop = IconGrid::kGridTop;
  static constexpr std::int32_t kThumbTravel = IconGrid::kThumbTravel;
  static constexpr std::int32_t kTrainingCoolDown = IconGrid::kTrainingCoolDown;
  // The purpose of the training question.
  static constexpr std::int32_t kTrainingPurpose = 18;
  // UseSpell's results.
  enum UseResult : std::int32_t {
    kUsed = 1,
    kNotInBook = -1,
    kCoolingDown = -2,
    kChantPending = -3,
    kNotEnoughTp = -4,
    kBusy = -6,
  };
  // The chant's target kinds.
  enum TargetKind : std::int32_t { kSelf = 0, kNpc = 1, kPlayer = 2, kParty = 3 };

  explicit SpellController(SpellControllerServices services);

  // The server's list of known spells and the book built from it.
  void ClearReceived() { received_.clear(); }
  void AddSpell(std::int32_t id, std::int32_t level);
  void SetSpellList();
  bool PlaceSpell(std::int32_t id, std::int32_t level);
  bool RemoveSpell(std::int32_t id);
  bool SetLevel(std::int32_t id, std::int32_t level);
  bool HasSpell(std::int32_t id) const;
  bool IsInLayout(std::int32_t id) const;
  void Reset() override;
  void SaveLayout();

  // Uses, chants and the selection the map view targets with.
  std::int32_t UseSpell(std::int32_t id);
  void BeginChant(std::int32_t id, std::int32_t targetKind, std::int32_t target, bool immediate);
  bool IsCasting() const { return casting_ != 0; }
  void CancelCast() { casting_ = 0; }
  void ClearSelection();
  // The selected spell waits for a target in the map view.
  bool IsArmed() const { return armed_ != 0; }
  std::int32_t SelectedSpell() const { return selectedSpell_; }
  // The record's type byte, which the map view's targeting tells spells
  // apart by (1 an attack, 3 a discovery), and its target restriction (0 an
  // NPC, 1 a character, 2 either).
  std::int32_t SelectedType() const { return selectedKindByte_; }
  std::int32_t SelectedTargetRestriction() const { return selectedTargetRestriction_; }

  // The pointer, the wheel and the 120 ms step.
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseUp() override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void PageUp() { grid_.PageUp(); }
  void PageDown() { grid_.PageDown(); }
  // The wheel turns the book's pages.
  void ScrollUp() override { PageUp(); }
  void ScrollDown() override { PageDown(); }
  void Tick();
  // The training question was confirmed.
  void ConfirmTraining() { grid_.ConfirmTraining(); }

  // A spell is carried at the pointer; its id.
  bool IsDragging() const { return grid_.IsDragging(); }
  std::int32_t DraggedSpell() const { return grid_.DraggedId(); }
  void EndDrag();

  // The drawing's view.
  const IconGrid& Grid() const { return grid_; }
  const std::vector<SpellItem>& Book() const { return grid_.Entries(); }
  std::int32_t GetPage() const { return grid_.Page(); }
  std::int32_t GetPageThumb() const { return grid_.PageThumb(); }
  std::int32_t GetTrainBlink() const { return grid_.TrainBlink(); }
  bool HoverOn() const { return grid_.HoverOn(); }
  std::int32_t HoveredColumn() const { return grid_.HoveredColumn(); }
  std::int32_t HoveredRow() const { return grid_.HoveredRow(); }
  std::int32_t SelectedIcon() const { return selectedIcon_; }
  std::int32_t SelectedLevel() const { return selectedLevel_; }
  std::int32_t LastColumn() const { return lastColumn_; }
  const std::string& SelectedName() const { return selectedName_; }
  std::int32_t DragIcon() const { return grid_.DragIcon(); }
  platform::Point DragPosition() const { return grid_.DragPosition(); }
  bool UpHover() const { return grid_.UpHover(); }
  bool DownHover() const { return grid_.DownHover(); }
  const Tooltip& GetTooltip() const { return tooltip_; }
  Tooltip& GetTooltip() { return tooltip_; }
  bool TakeRedraw() { return grid_.TakeRedraw(); }
  bool TakeButtonsRedraw() { return grid_.TakeButtonsRedraw(); }
  bool TakeDragRedraw() { return grid_.TakeDragRedraw(); }
  void Invalidate() override { grid_.MarkContent(); }
  void MarkChanged() override { grid_.MarkContent(); }

  // The chant under way.
  std::int32_t ChantSpell() const { return chantSpell_; }
  std::int32_t ChantDelay() const { return chantDelay_; }

 private:
  const world::SkillValue* Record(std::int32_t id) const;
  void RequestIcon(std::int32_t id);
  void Select(const world::SkillValue& record, const SpellItem& entry);
  void ClearSelectionMarks();
  void Drop(std::int32_t column, std::int32_t row);
  void PressCell(std::int32_t x, std::int32_t y, bool otherButton);
  void SendCast();
  void Status(std::int32_t kind, const std::string& text) const;
  std::string Text(std::int32_t n) const { return services_.text ? services_.text(n) : ""; }
  void Sound(std::int32_t n) const;
  void RaiseViewportRedraw() const;
  void SetDragImage(bool on) const;

  SpellControllerServices services_;
  IconGrid grid_;
  std::vector<SpellItem> received_;
  std::vector<SpellItem> layoutList_;
  Tooltip tooltip_;
  std::int32_t tooltipColumn_ = -1;
  std::int32_t tooltipRow_ = -1;
  std::uint8_t armed_ = 0;
  std::string selectedName_;
  std::int32_t selectedSpell_ = -1;
  std::int32_t selectedIcon_ = -1;
  std::int32_t selectedKindByte_ = 0;
  std::int32_t selectedKindValue_ = 0;
  std::int32_t selectedLevel_ = 0;
  std::int32_t selectedTargetRestriction_ = 0;
  std::int32_t lastSpell_ = -1;
  std::int32_t lastColumn_ = -1;
  std::int32_t lastRow_ = -1;
  std::uint8_t chantImmediate_ = 0;
  std::int32_t chantSpell_ = 0;
  std::int32_t chantTargetKind_ = 0;
  std::int32_t chantTarget_ = -1;
  std::int32_t chantDelay_ = 0;
  std::uint8_t casting_ = 0;
  std::int32_t pickColumn_ = -1;
  std::int32_t pickRow_ = -1;
  std::int32_t useCoolDown_ = 0;
};

}  // namespace ui
