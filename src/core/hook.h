#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/hook_census.h"

namespace core {

template <class Signature>
class Hook;

// What a lower part calls of a higher one, connected by the assembly: a
// std::function that counts in the hook census, so that a test of the real
// assembly names it while it stays empty. Declared with the member's name:
//   Hook<void()> raiseViewportRedraw{"ns::FooServices::raiseViewportRedraw"};
template <class R, class... Args>
class Hook<R(Args...)> final : public HookCensus::Entry {
 public:
  using Function = std::function<R(Args...)>;

  explicit Hook(const char* name) : Entry(name, nullptr, 0) {}
  // An explicit empty one ({} or nullptr) is named by the place that made it.
  Hook(std::nullptr_t = nullptr, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : Entry(nullptr, file, line) {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Hook> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  Hook(F&& function, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : Entry(nullptr, file, line), function_(Unwrapped(std::forward<F>(function))) {
    Mark();
  }
  Hook(const Hook& other) : Entry(other), function_(other.function_) { Mark(); }
  Hook(Hook&& other) noexcept : Entry(other), function_(std::move(other.function_)) {
    Mark();
    other.Mark();
  }

  // Assigning keeps the name: it belongs to the member, not to the value.
  Hook& operator=(const Hook& other) {
    function_ = other.function_;
    Mark();
    return *this;
  }
  Hook& operator=(Hook&& other) noexcept {
    function_ = std::move(other.function_);
    Mark();
    other.Mark();
    return *this;
  }
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Hook> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  Hook& operator=(F&& function) {
    function_ = Unwrapped(std::forward<F>(function));
    Mark();
    return *this;
  }
  Hook& operator=(std::nullptr_t) {
    function_ = nullptr;
    Mark();
    return *this;
  }

  R operator()(Args... args) const { return function_(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(function_); }
  operator const Function&() const { return function_; }
  friend bool operator==(const Hook& hook, std::nullptr_t) { return !hook; }

 private:
  void Mark() { MarkConnected(static_cast<bool>(function_)); }

  // A hook handed on through a plain std::function parameter arrives wrapped
  // in it; taking its own function keeps an empty one empty, so that a guard
  // further on still sees it empty instead of calling into nothing.
  template <class F>
  static decltype(auto) Unwrapped(F&& function) {
    if constexpr (std::is_same_v<std::decay_t<F>, Function>) {
      if (const Hook* hook = function.template target<Hook>()) return Function(hook->function_);
      return Function(std::forward<F>(function));
    } else {
      return std::forward<F>(function);
    }
  }

  Function function_;
};

// A hook that may stay empty, because what it serves may be absent: the
// member says why. It does not count in the census.
template <class Signature>
using OptionalHook = std::function<Signature>;

}  // namespace core
