#pragma once

#include <cstddef>
#include <type_traits>

#include "core/hook_census.h"

namespace core {

// A service object that a lower part reaches of a higher one, handed over by
// the assembly: a pointer that counts in the hook census, so that a test of
// the real assembly names it while it stays null. Declared with the member's
// name:
//   ServicePtr<CoreRequestService> requests{"core::HubServices::requests"};
template <class T>
class ServicePtr final : public HookCensus::Entry {
 public:
  explicit ServicePtr(const char* name) : Entry(name, nullptr, 0) {}
  // An explicit null one is named by the place that made it.
  ServicePtr(std::nullptr_t = nullptr, const char* file = __builtin_FILE(),
             int line = __builtin_LINE())
      : Entry(nullptr, file, line) {}
  ServicePtr(T* target, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : Entry(nullptr, file, line), target_(target) {
    Mark();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ServicePtr(const ServicePtr<U>& other, const char* file = __builtin_FILE(),
             int line = __builtin_LINE())
      : ServicePtr(other.get(), file, line) {}
  ServicePtr(const ServicePtr& other) : Entry(other), target_(other.target_) { Mark(); }

  // Assigning keeps the name: it belongs to the member, not to the value.
  ServicePtr& operator=(const ServicePtr& other) { return *this = other.target_; }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ServicePtr& operator=(const ServicePtr<U>& other) {
    return *this = other.get();
  }
  ServicePtr& operator=(T* target) {
    target_ = target;
    Mark();
    return *this;
  }

  T* get() const { return target_; }
  T* operator->() const { return target_; }
  T& operator*() const { return *target_; }
  operator T*() const { return target_; }

 private:
  void Mark() { MarkConnected(target_ != nullptr); }

  T* target_ = nullptr;
};

// A service that may be absent: the member says why. It does not count in
// the census.
template <class T>
using OptionalServicePtr = T*;

}  // namespace core
