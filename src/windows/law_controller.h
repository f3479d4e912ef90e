#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "windows/service_pages.h"

namespace protocol {
class PacketOperator;
}

namespace windows {

// What the law office reaches besides the pages' own services.
struct LawServices {
  ServicePagesServices pages;
  core::ServicePtr<protocol::PacketOperator> requests{"windows::LawServices::requests"};
  core::Hook<void(std::int32_t purpose, const std::string& caption, std::int32_t filter,
                  std::int32_t maxLength)>
      openInputBox{"windows::LawServices::openInputBox"};
};

// The law office's window: built like the inn's, with one option row on the
// first page. The links of its two text pages ask for a name in the input
// box, sent with the office's number and the kind of request; the number is
// -1 while the window is closed, when nothing is sent.
class LawController final : public ServicePages {
 public:
  static constexpr std::int32_t kFirstRows = 1;
  static constexpr std::int32_t kFirstPurpose = 7;
  static constexpr std::int32_t kSecondPurpose = 8;
  static constexpr std::int32_t kNameFilter = 4;
  static constexpr std::int32_t kNameMaxLength = 14;
  // Shorter names send nothing.
  static constexpr std::size_t kMinimumName = 4;

  explicit LawController(LawServices services = {});

  void Open(std::int32_t officeId);
  void Close() override;

  // The name typed into the input box of purpose 7 or 8; the box closes
  // whatever was typed.
  void ConfirmName(std::int32_t purpose, const std::string& typed);

  std::int32_t OfficeId() const { return officeId_; }

 private:
  void PressRow(Page page, std::int32_t option, bool onLink) override;

  LawServices s_;
  std::int32_t officeId_ = -1;
};

}  // namespace windows
