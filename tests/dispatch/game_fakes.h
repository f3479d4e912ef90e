/*
 * Records every call the dispatch code makes into the game-screen services as a text line in one
 * shared log vector, so a test can compare the whole sequence with one expected list.
 * RecordingGame implements seven service interfaces itself and owns four nested recorders (news,
 * chat, NPCs, map items) that write to the same log reference, so all their lines interleave in
 * true call order. Connect installs the recorder and its nested members into a DispatchServices
 * before dispatching. A few calls also keep state that tests read back or preset: the last own
 * stats, equipment slots, the entering notice, the news line count, live NPC indexes and NPC
 * record ids. The log vector is held by reference and must outlive the recorder.
 */
#pragma once

// One recorder of everything entering the game reaches on the game screen's
// side; each call is written into the dispatch fixture's log, in order.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dispatch/dispatch_services.h"

namespace dispatch::test {

class RecordingGame final : public StatusService,
                            public PaperdollService,
                            public GameService,
                            public InterfaceService,
                            public GameGraphicsService,
                            public SpellService,
                            public CharacterStoreService {
  // First, as the recorders below are made with it.
  std::vector<std::string>& log_;

 public:
  explicit RecordingGame(std::vector<std::string>& log) : log_(log) {}

  // Sets only these eleven service pointers, seven to this object and four to its nested
  // recorders; other DispatchServices fields keep whatever the fixture gave them.
  void Connect(DispatchServices& s) {
    s.status = this;
    s.paperdoll = this;
    s.game = this;
    s.interfaceController = this;
    s.gameGraphics = this;
    s.news = &news;
    s.spells = this;
    s.chat = &chat;
    s.characterStore = this;
    s.npcs = &npcs;
    s.mapItems = &mapItems;
  }

  // Keeps a full copy of the record so a test can check its figures, while the log only notes that
  // the call happened.
  void SetOwnStats(const OwnStats& s) override {
    stats = s;
    Log("own stats");
  }
  void SetWeights(std::int32_t carried, std::int32_t maximum) override {
    Log("weights " + N(carried) + " " + N(maximum));
  }
  void SetGold(std::int32_t amount, bool seen) override {
    Log("gold " + N(amount) + (seen ? " seen" : ""));
  }
  void SetTitle(const std::string& title) override { Log("title '" + title + "'"); }
  // Nothing is logged here; the slot indexes the sixteen-entry array directly, so callers must
  // pass 0 to 15.
  void SetOwnEquipment(std::int32_t slot, std::int32_t itemId) override {
    equipment[static_cast<std::size_t>(slot)] = itemId;
  }
  void SetRuleValues(std::int32_t v1, std::int32_t v2, std::int32_t v3, std::int32_t v4) override {
    Log("rules " + N(v1) + " " + N(v2) + " " + N(v3) + " " + N(v4));
  }
  void ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& title,
                   const std::string& text) override {
    Log("game message " + N(buttons) + " " + N(purpose) + " '" + title + "' '" + text + "'");
  }
  void ArmGoldDropWarning() override { Log("arm gold drop warning"); }
  // The value is stored as well as logged so that EnteringNotice reads back the last setting; it
  // starts off.
  void SetEnteringNotice(bool on) override {
    notice = on;
    Log(std::string("notice ") + (on ? "on" : "off"));
  }
  // Read-only query: it logs nothing, so asking never changes the expected log.
  bool EnteringNotice() const override { return notice; }
  void RequestFullRepaint(std::int32_t frames) override { Log("full repaint " + N(frames)); }
  void RequestPanelRepaint() override { Log("panel repaint"); }
  void SetStatusMessage(std::int32_t kind, const std::string& text) override {
    Log("status " + N(kind) + " '" + text + "'");
  }
  void CreateGameGraphics() override { Log("create game graphics"); }
  void LoadGameGraphics() override { Log("load game graphics"); }
  void FreeGameGraphics() override { Log("free game graphics"); }
  void FreeMenuGraphics() override { Log("free menu graphics"); }
  void LoadPanel148() override { Log("panel 148"); }
  void LoadPanel128() override { Log("panel 128"); }
  void LoadPanel136() override { Log("panel 136"); }
  void EnablePanel() override { Log("panel enabled"); }
  void ClearMinimapFlag() override { Log("no minimap"); }
  void ClearReceived() override { Log("spells cleared"); }
  void AddSpell(std::int32_t id, std::int32_t level) override {
    Log("spell " + N(id) + " " + N(level));
  }
  void SetSpellList() override { Log("spell list"); }
  void BuildPaths() override { Log("build paths"); }
  void LoadHotkeys() override { Log("load hotkeys"); }
  void LoadIgnore() override { Log("load ignore"); }
  void LoadFriends() override { Log("load friends"); }
  OwnStats stats;
  std::array<std::int32_t, 16> equipment{};
  bool notice = false;

  class News final : public NewsService {
   public:
    explicit News(std::vector<std::string>& log) : log_(log) {}
    void Clear() override { log_.push_back("news cleared"); }
    // Every call is logged, but only non-empty texts count as lines; for example, SetNews("") then
    // SetNews("hi") leaves two log entries and LineCount 1.
    void SetNews(const std::string& text) override {
      if (!text.empty()) ++lines;
      log_.push_back("news '" + text + "'");
    }
    std::int32_t LineCount() const override { return lines; }
    void StartHighlight() override { log_.push_back("news highlight"); }
    void Invalidate() override { log_.push_back("news invalidate"); }
    // Public so a test can preset the count before dispatching.
    std::int32_t lines = 0;

   private:
    std::vector<std::string>& log_;
  };

  class Chat final : public ChatService {
   public:
    explicit Chat(std::vector<std::string>& log) : log_(log) {}
    void AddSystemLine(std::int32_t icon, std::int32_t colour, const std::string& text) override {
      log_.push_back("system line " + N(icon) + " " + N(colour) + " '" + text + "'");
    }
    void AddLocalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                      const std::string& text) override {
      log_.push_back("local line " + N(icon) + " " + N(colour) + " '" + name + "' '" + text + "'");
    }
    void AddQuietLocalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                           const std::string& text) override {
      log_.push_back("quiet local line " + N(icon) + " " + N(colour) + " '" + name + "' '" + text +
                     "'");
    }
    // The " once" suffix is appended only when skipDuplicates is true, so the flag shows in the
    // log without a separate field.
    void AddGlobalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                       const std::string& text, bool skipDuplicates) override {
      log_.push_back("global line " + N(icon) + " " + N(colour) + " '" + name + "' '" + text + "'" +
                     (skipDuplicates ? " once" : ""));
    }
    void AddGroupLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                      const std::string& text) override {
      log_.push_back("group line " + N(icon) + " " + N(colour) + " '" + name + "' '" + text + "'");
    }
    void AddPrivateLine(std::int32_t partner, std::int32_t colour, const std::string& name,
                        const std::string& text) override {
      log_.push_back("private line " + N(partner) + " " + N(colour) + " '" + name + "' '" + text +
                     "'");
    }
    // No name ever has a private tab here, so code looking one up always gets -1.
    std::int32_t PrivateTabOf(const std::string&) const override { return -1; }
    void ClosePrivateTab(std::int32_t tab) override { log_.push_back("close private " + N(tab)); }
    void Invalidate() override { log_.push_back("chat invalidate"); }

   private:
    std::vector<std::string>& log_;
  };

  class Npcs final : public NpcsService {
   public:
    explicit Npcs(std::vector<std::string>& log) : log_(log) {}
    void Clear() override { log_.push_back("npcs cleared"); }
    void AddOrUpdate(std::int32_t index, std::int32_t recordId, std::int32_t graphic,
                     const std::string& name, std::int32_t x, std::int32_t y,
                     std::int32_t direction) override {
      log_.push_back("npc " + N(index) + " " + N(recordId) + " " + N(graphic) + " '" + name + "' " +
                     N(x) + " " + N(y) + " " + N(direction));
    }
    // Answers from the alive list, which tests fill in beforehand; nothing is logged.
    bool IsAlive(std::int32_t index) const override {
      return std::find(alive.begin(), alive.end(), index) != alive.end();
    }
    std::vector<std::int32_t> alive;
    void StartWalk(std::int32_t index, std::int32_t x, std::int32_t y,
                   std::int32_t direction) override {
      log_.push_back("npc walk " + N(index) + " " + N(x) + " " + N(y) + " " + N(direction));
    }
    void StartAttack(std::int32_t index, std::int32_t direction) override {
      log_.push_back("npc attack " + N(index) + " " + N(direction));
    }
    // Gives -1 for any index not placed in recordIds by the test.
    std::int32_t GetIdByIndex(std::int32_t index) const override {
      const auto found = recordIds.find(index);
      return found == recordIds.end() ? -1 : found->second;
    }
    std::map<std::int32_t, std::int32_t> recordIds;
    void ShowBalloon(std::int32_t index, const std::string& text) override {
      log_.push_back("npc balloon " + N(index) + " '" + text + "'");
    }
    void KillByRecordId(std::int32_t recordId) override {
      log_.push_back("npcs of record " + N(recordId) + " die");
    }

   private:
    std::vector<std::string>& log_;
  };

  class MapItems final : public MapItemsService {
   public:
    explicit MapItems(std::vector<std::string>& log) : log_(log) {}
    void Clear() override { log_.push_back("map items cleared"); }
    void ClearItems() override { log_.push_back("visible items cleared"); }
    void AddFromPacket(std::int32_t uid, std::int32_t itemId, std::int32_t x, std::int32_t y,
                       std::int32_t amount) override {
      log_.push_back("item " + N(uid) + " " + N(itemId) + " " + N(x) + " " + N(y) + " " +
                     N(amount));
    }
    void SortForDrawing() override { log_.push_back("sort items"); }

   private:
    std::vector<std::string>& log_;
  };

  // Each nested recorder gets this object's log, so a chat line and a status line appear in the
  // order the dispatcher made them.
  News news{log_};
  Chat chat{log_};
  Npcs npcs{log_};
  MapItems mapItems{log_};

 private:
  // Formats a number in decimal for log lines; the nested recorder classes call it too, which is
  // allowed because nested classes may use the enclosing class's private members.
  static std::string N(std::int32_t v) { return std::to_string(v); }
  // Takes the line by value and moves it into the log, so a built-up string is not copied a second
  // time.
  void Log(std::string line) { log_.push_back(std::move(line)); }
};

}  // namespace dispatch::test
