#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace core {

// Every live hook and service pointer of the process (Hook, ServicePtr), so
// that a test of the whole client can name each one that nothing connected.
// A unit test fills only the hooks its unit needs; only the real assembly
// shows that the running client fills them all.
class HookCensus {
 public:
  // One counted member. It enters the census when it is made and leaves it
  // when it ends; the owner keeps its connected mark up to date.
  class Entry {
   public:
    Entry& operator=(const Entry&) = delete;

   protected:
    // name says where the member is declared ("core::HubServices::requests");
    // without one (a member made from a value, or from an explicit empty
    // one), the place that made it stands for it.
    Entry(const char* name, const char* file, int line);
    // A copy or a move keeps the name of what it was made from.
    Entry(const Entry& other);
    ~Entry();

    void MarkConnected(bool connected) { connected_.store(connected, std::memory_order_relaxed); }

   private:
    friend class HookCensus;

    std::string Describe() const;

    const char* name_;
    const char* file_;
    int line_;
    std::atomic<bool> connected_{false};
    Entry* previous_ = nullptr;
    Entry* next_ = nullptr;
  };

  // The names of the live members that are not connected, sorted, each once.
  static std::vector<std::string> Unconnected();
  // The places that made live members without a name, sorted, each once. In
  // the running client there are none: every member is declared with its
  // name, and the assembly fills it by assignment, which keeps that name.
  static std::vector<std::string> Unnamed();

 private:
  template <typename Wanted>
  static std::vector<std::string> Described(Wanted wanted);
  static void Enter(Entry& entry);
  static void Leave(Entry& entry);
};

}  // namespace core
