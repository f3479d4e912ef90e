/*
 * Keeps a census of live hook entries in a process-wide doubly linked list guarded by one mutex.
 * Each Entry constructor links itself in at the head, and the destructor unlinks it. The queries
 * walk the list under the lock and describe the entries their filter picks, then sort and
 * deduplicate the names outside the lock.
 */
#include "core/hook_census.h"

#include <algorithm>
#include <mutex>

namespace core {

namespace {

// The live entries, linked through themselves so that entering and leaving
// cost no allocation. Hooks are made and ended on both loops' threads.
struct Roll {
  std::mutex mutex;
  HookCensus::Entry* first = nullptr;
};

Roll& TheRoll() {
  static Roll roll;
  return roll;
}

}  // namespace

HookCensus::Entry::Entry(const char* name, const char* file, int line)
    : name_(name), file_(file), line_(line) {
  HookCensus::Enter(*this);
}

// Only the name and the place are copied; the link fields start null, so the copy enters as a node
// of its own.
HookCensus::Entry::Entry(const Entry& other)
    : name_(other.name_), file_(other.file_), line_(other.line_) {
  HookCensus::Enter(*this);
}

HookCensus::Entry::~Entry() {
  HookCensus::Leave(*this);
}

std::string HookCensus::Entry::Describe() const {
  if (name_) return name_;
  return std::string("unnamed, made at ") + file_ + ":" + std::to_string(line_);
}

void HookCensus::Enter(Entry& entry) {
  Roll& roll = TheRoll();
  std::lock_guard lock(roll.mutex);
  entry.next_ = roll.first;
  if (roll.first) roll.first->previous_ = &entry;
  roll.first = &entry;
}

void HookCensus::Leave(Entry& entry) {
  Roll& roll = TheRoll();
  std::lock_guard lock(roll.mutex);
  // An entry without a predecessor is the head, so the head moves on to its successor.
  if (entry.previous_)
    entry.previous_->next_ = entry.next_;
  else
    roll.first = entry.next_;
  if (entry.next_) entry.next_->previous_ = entry.previous_;
}

template <typename Wanted>
std::vector<std::string> HookCensus::Described(Wanted wanted) {
  std::vector<std::string> names;
  {
    Roll& roll = TheRoll();
    std::lock_guard lock(roll.mutex);
    for (const Entry* entry = roll.first; entry; entry = entry->next_)
      if (wanted(*entry)) names.push_back(entry->Describe());
  }
  // Copies share their source's name, so several entries can give one line; sorting and then
  // unique leave each line once.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::vector<std::string> HookCensus::Unconnected() {
  return Described(
      [](const Entry& entry) { return !entry.connected_.load(std::memory_order_relaxed); });
}

std::vector<std::string> HookCensus::Unnamed() {
  return Described([](const Entry& entry) { return entry.name_ == nullptr; });
}

}  // namespace core
