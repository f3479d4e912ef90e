#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/window_services.h"
#include "ui/game_windows.h"

// The fixed orders in which the input handling offers the windows and
// popups of the game screen a press, a pointer move, a release and a wheel
// notch, as tables that the walkers read. Every element is named by its
// drawing row; the drawing order is the rows' own order (ui::GameWindows).
// A new window takes its place in all of them by its row alone.
namespace windows {

using Row = ui::GameWindows::Row;
using enum ui::GameWindows::Row;

constexpr bool IsPopup(Row row) {
  return row == kMessageBox || row == kQuestion || row == kInputBox || row == kForm ||
         row == kAmountBox;
}

// The press chain: the first open element takes the press. The popup text
// boxes are given back between the question and the input box.
inline constexpr std::array<Row, 30> kChainOrder = {
    kMessageBox, kQuestion,  kInputBox, kForm,      kSocial, kMsgBoard, kAmountBox, kCaptcha,
    kTrade,      kVisualDoc, kHotkeys,  kPaperdoll, kBook,   kBank,     kMusician,  kJukebox,
    kLearn,      kCrafter,   kShop,     kLocker,    kGuild,  kDialog,   kMemo,      kReport,
    kLaw,        kInn,       kChest,    kBarber,    kStat,   kQuest};

// The gate before the chain: a press enters the chain when one of these
// counts as open. Windows that take dropped items do not count while an
// inventory item is carried (the press is then a drop); the hotkey bar also
// not while a spell is carried.
struct GateEntry {
  Row row;
  bool passedWhileItemHeld = false;
  bool passedWhileSpellHeld = false;
};
inline constexpr std::array<GateEntry, 30> kGateOrder = {{
    {kMessageBox},
    {kQuestion},
    {kInputBox},
    {kForm},
    {kBarber},
    {kGuild},
    {kMemo},
    {kDialog},
    {kReport},
    {kLaw},
    {kInn},
    {kBook},
    {kVisualDoc},
    {kCaptcha},
    {kHotkeys, true, true},
    {kPaperdoll, true},
    {kTrade, true},
    {kChest, true},
    {kLocker, true},
    {kBank, true},
    {kCrafter, true},
    {kShop, true},
    {kLearn},
    {kStat},
    {kJukebox},
    {kMusician},
    {kSocial},
    {kMsgBoard},
    {kQuest},
    {kAmountBox},
}};

// The hover pass: the first open element gets the pointer, except that the
// question and the input box keep their button hovers even under an open
// message box. The trade window comes before the captcha here, unlike the
// press chain.
struct HoverEntry {
  Row row;
  bool evenWhenTaken = false;
};
inline constexpr std::array<HoverEntry, 30> kHoverOrder = {{
    {kMessageBox}, {kQuestion, true}, {kInputBox, true}, {kForm},    {kSocial},
    {kMsgBoard},   {kAmountBox},      {kTrade},          {kCaptcha}, {kVisualDoc},
    {kHotkeys},    {kPaperdoll},      {kBook},           {kBank},    {kMusician},
    {kJukebox},    {kLearn},          {kCrafter},        {kShop},    {kLocker},
    {kGuild},      {kDialog},         {kMemo},           {kReport},  {kLaw},
    {kInn},        {kChest},          {kBarber},         {kStat},    {kQuest},
}};

// The release: every window, open or not, in this order after the bottom
// panel's pages and tabs; the popups' drags end last.
inline constexpr std::array<Row, 25> kReleaseOrder = {
    kCaptcha, kVisualDoc, kHotkeys, kPaperdoll, kBook,   kTrade,    kBank, kJukebox, kMusician,
    kBarber,  kStat,      kLearn,   kCrafter,   kShop,   kGuild,    kMemo, kDialog,  kReport,
    kLaw,     kInn,       kChest,   kLocker,    kSocial, kMsgBoard, kQuest};

// The wheel: the first target that takes the notch. An open window takes it
// even when it cannot scroll; a tooltip only when it scrolled. The bottom
// panel's page follows when none took it.
struct WheelEntry {
  enum Kind : std::uint8_t { kScroll, kTooltip, kInventoryTooltip };
  Kind kind;
  // None for the inventory's tooltip: the inventory is a bottom-panel tab.
  std::optional<Row> row;
};
inline constexpr std::array<WheelEntry, 16> kWheelOrder = {{
    {WheelEntry::kScroll, kForm},
    {WheelEntry::kScroll, kGuild},
    {WheelEntry::kScroll, kDialog},
    {WheelEntry::kScroll, kMemo},
    {WheelEntry::kScroll, kReport},
    {WheelEntry::kInventoryTooltip, std::nullopt},
    {WheelEntry::kTooltip, kPaperdoll},
    {WheelEntry::kTooltip, kShop},
    {WheelEntry::kTooltip, kTrade},
    {WheelEntry::kTooltip, kLocker},
    {WheelEntry::kScroll, kLearn},
    {WheelEntry::kScroll, kShop},
    {WheelEntry::kScroll, kLaw},
    {WheelEntry::kScroll, kInn},
    {WheelEntry::kScroll, kLocker},
    {WheelEntry::kScroll, kMsgBoard},
}};

// The row of each window that the program-state hub owns; the priest has no
// window.
constexpr std::optional<Row> RowOf(core::GameWindow window) {
  using W = core::GameWindow;
  switch (window) {
    case W::VisualDoc:
      return kVisualDoc;
    case W::Hotkeys:
      return kHotkeys;
    case W::Paperdoll:
      return kPaperdoll;
    case W::Book:
      return kBook;
    case W::Bank:
      return kBank;
    case W::Musician:
      return kMusician;
    case W::Jukebox:
      return kJukebox;
    case W::Learn:
      return kLearn;
    case W::Crafter:
      return kCrafter;
    case W::Shop:
      return kShop;
    case W::Locker:
      return kLocker;
    case W::Law:
      return kLaw;
    case W::Inn:
      return kInn;
    case W::Guild:
      return kGuild;
    case W::Report:
      return kReport;
    case W::Dialog:
      return kDialog;
    case W::Memo:
      return kMemo;
    case W::Chest:
      return kChest;
    case W::Barber:
      return kBarber;
    case W::Stat:
      return kStat;
    case W::Quest:
      return kQuest;
    case W::Social:
      return kSocial;
    case W::MsgBoard:
      return kMsgBoard;
    case W::Captcha:
      return kCaptcha;
    case W::Trade:
      return kTrade;
    case W::Priest:
    case W::Count:
      break;
  }
  return std::nullopt;
}

}  // namespace windows
