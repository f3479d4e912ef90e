#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/service_ptr.h"
#include "ui/chat_text_measurer.h"
#include "ui/own_emote_service.h"
#include "ui/panel_tabs.h"

namespace core {
class FFileLog;
}
namespace platform {
class RandomSource;
}
namespace protocol {
class PacketOperator;
}

namespace ui {

class Edits;

// The chat tabs.
enum ChatTab : std::int32_t {
  kChatPrivate1 = 1,
  kChatPrivate2 = 2,
  kChatLocal = 3,
  kChatGlobal = 4,
  kChatGroup = 5,
  kChatSystem = 6,
};

// One shown line of a tab. Icons are -1 on continuation lines; the system
// tab keeps no name and no indent, the private tabs no icon.
struct ChatLine {
  std::string text;
  std::int32_t colour = 0;
  std::int32_t icon = -1;
  std::string name;
  // 0 on a message's first line, the name's width on its continuation lines.
  std::int32_t indent = 0;
};

// What the chat controller calls; any of them may be missing.
struct ChatServices {
  core::ServicePtr<ChatTextMeasurer> measurer{"ui::ChatServices::measurer"};
  core::ServicePtr<core::FFileLog> log{"ui::ChatServices::log"};
  // The global channel's open and close requests.
  core::ServicePtr<protocol::PacketOperator> requests{"ui::ChatServices::requests"};
  // The chat line that a right press on a speaker fills.
  core::ServicePtr<Edits> edits{"ui::ChatServices::edits"};
  core::ServicePtr<OwnEmoteService> emotes{"ui::ChatServices::emotes"};
  core::ServicePtr<platform::RandomSource> random{"ui::ChatServices::random"};
};

// Everything the chat page of the bottom panel shows: six tabs of lines, the
// two private partners, scrolling, new-text marks, following, the global
// channel and the drunk timer. Lines come from the server's messages (main
// thread) and from the chat line (logic tick); the world lock keeps them
// apart. It measures texts to wrap them but never draws.
class ChatController final : public PanelTab {
 public:
  static constexpr int kTabCount = 6;
  static constexpr int kShownLines = 7;
  static constexpr std::size_t kSmallCap = 100;  // system and private tabs
  static constexpr std::size_t kLargeCap = 300;  // local, global and group tabs
  static constexpr int kWrapWidth = 420;
  // A line may end at a blank once it is this close to its allowance.
  static constexpr int kBlankSlack = 40;
  static constexpr int kMaxWrappedLines = 5;
  static constexpr std::int32_t kBarEnd = 50;
  static constexpr std::int32_t kArrowRepeatDelay = 4;
  static constexpr std::int32_t kDrunkEmote = 11;

  explicit ChatController(const ChatServices& services) : services_(services) {}

  // Adding lines; quiet keeps a tab that is not shown from being marked.
  void AddSystemLine(std::int32_t icon, std::int32_t colour, const std::string& text, bool quiet);
  void AddLocalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                    const std::string& text, bool quiet);
  // With skipDuplicates a wrapped line that already stands in the tab is left out.
  void AddGlobalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                     const std::string& text, bool quiet, bool skipDuplicates);
  void AddGroupLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                    const std::string& text, bool quiet);
  // partner 0 or 1, as PrivateTabOf gives it; anything else adds nothing.
  void AddPrivateLine(std::int32_t partner, std::int32_t colour, const std::string& name,
                      const std::string& text, bool quiet);

  // Private partners. Names compare without regard to ASCII case; a free
  // slot matches no name.
  void OpenPrivateTab(const std::string& name);
  // 1 for partner 2, else 0 for partner 1, else -1.
  std::int32_t PrivateTabOf(std::string_view name) const;
  // tab 1 or 2; any other number closes nothing.
  void ClosePrivateTab(std::int32_t tab);
  const std::string& Partner(std::int32_t tab) const;

  // Tabs and the global channel.
  void SelectLocalTab() { SelectTab(kChatLocal); }
  void SelectGroupTab() { SelectTab(kChatGroup); }
  void SelectSystemTab() { SelectTab(kChatSystem); }
  void SelectGlobalTab();
  void OpenGlobal();
  void CloseGlobal();
  // Leaving the chat page closes the global channel; showing it again with
  // the global tab current reopens it.
  void SyncGlobalTab();
  std::int32_t CurrentTab() const { return currentTab_; }
  bool GlobalOpen() const { return globalOpen_ != 0; }

  // Scrolling and the mouse (logical coordinates, chat page shown).
  void ScrollUp() override;
  void ScrollDown() override;
  void DragThumb(std::int32_t y);
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override;
  std::int32_t GetScroll() const { return Scroll(currentTab_); }
  std::int32_t GetScrollBar() const { return Bar(currentTab_); }

  // What the drawing reads.
  const std::deque<ChatLine>& Lines(std::int32_t tab) const;
  bool Marked(std::int32_t tab) const;
  bool Following() const { return follow_ != 0; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  bool TakeRedraw();
  bool TakeButtonsRedraw();
  void Invalidate() override { redraw_ = 1; }

  // strength from the server: 10 steps each on top of 100.
  void SetDrunk(std::int32_t strength);
  bool IsDrunk() const { return drunkTimer_ > 0; }

  // Every 120 ms: the drunk timer and the arrows' repeat.
  void Tick();
  // Leaving the game: the tabs, partners and scrolling start again; marks,
  // the global channel and the drunk timer stay.
  void Clear();

 private:
  struct TabState {
    std::deque<ChatLine> lines;
    std::int32_t scroll = 0;
    std::int32_t bar = kBarEnd;
    std::uint8_t marked = 0;
  };

  // Which lists a tab keeps, and how its lines go to the chat log.
  void AddMessage(std::int32_t tab, std::int32_t icon, std::int32_t colour,
                  const std::string& name, const std::string& text, bool quiet,
                  bool skipDuplicates);
  // The full text cut into at most five lines; false when nothing could be measured.
  bool Wrap(const std::string& full, const std::string& name, std::vector<std::string>& pieces,
            std::int32_t& indent);
  static std::size_t CapOf(std::int32_t tab);
  static std::int32_t LogKindOf(std::int32_t tab, std::int32_t icon);
  static bool IsValidTab(std::int32_t tab) { return tab >= 1 && tab <= kTabCount; }
  TabState& Tab(std::int32_t tab) { return tabs_[static_cast<std::size_t>(tab - 1)]; }
  const TabState& Tab(std::int32_t tab) const { return tabs_[static_cast<std::size_t>(tab - 1)]; }
  std::int32_t Scroll(std::int32_t tab) const { return Tab(tab).scroll; }
  std::int32_t Bar(std::int32_t tab) const { return Tab(tab).bar; }
  void SelectTab(std::int32_t tab);
  void ShowTab(std::int32_t tab);
  void SetBarFromScroll(TabState& state);
  void PressTabStrip(std::int32_t x);
  void PressSpeaker(std::int32_t y);
  void PressScrollColumn(std::int32_t y);

  ChatServices services_;
  std::array<TabState, kTabCount> tabs_;
  std::uint8_t globalOpen_ = 0;
  std::uint8_t follow_ = 1;
  std::int32_t currentTab_ = kChatLocal;
  std::array<std::string, 2> partners_;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  std::uint8_t buttonsRedraw_ = 0;
  std::uint8_t redraw_ = 0;
  std::uint8_t upHeld_ = 0;
  std::uint8_t downHeld_ = 0;
  std::uint8_t thumbDragged_ = 0;
  std::int32_t thumbGrab_ = 0;
  std::int32_t drunkTimer_ = 0;
  std::int32_t repeatDelay_ = 0;
};

}  // namespace ui
