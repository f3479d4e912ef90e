#pragma once

#include <exception>
#include <string_view>

namespace platform {

// Runs the handling of one event. An exception out of it ends that handling
// only: report is told what it said, and the caller goes on with the next
// event.
template <class Handling, class Report>
void RunGuarded(Handling&& handling, Report&& report) {
  try {
    handling();
  } catch (const std::exception& error) {
    report(std::string_view(error.what()));
  } catch (...) {
    report(std::string_view("an exception of unknown type"));
  }
}

}  // namespace platform
