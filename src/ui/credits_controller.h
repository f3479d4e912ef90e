#pragma once

#include <string>
#include <vector>

#include "core/ui_services.h"
#include "protocol/connection_services.h"

namespace themes {
class FileThemes;
}

namespace ui {

// The credits screen's lines: every entry in order with its style marker
// ("h" the title, "t" a heading, "n" a name, "s" a note), and the lines now
// scrolling up, which the hub moves every 60 ms while the credits run.
class CreditsController final : public core::CreditsControllerService,
                                public protocol::CreditsConnectionService {
 public:
  static constexpr std::int32_t kTopY = 50;
  static constexpr std::int32_t kStartY = 420;

  // A loaded theme adds its author and co-authors to the credits.
  explicit CreditsController(const themes::FileThemes* theme);

  core::CreditsRoll& Roll() override { return roll_; }
  const std::vector<core::CreditLine>& Entries() const { return roll_.prepared; }
  const std::vector<core::CreditLine>& ShownLines() const { return roll_.shown; }
  bool IsRunning() const override { return roll_.running; }

  // From the first entry, on an empty screen.
  void Start();
  void Stop() override;

 private:
  core::CreditsRoll roll_;
};

}  // namespace ui
