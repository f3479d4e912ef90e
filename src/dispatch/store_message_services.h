#pragma once

#include "core/service_ptr.h"

namespace windows {
class BankController;
class ChestController;
class LockerController;
}  // namespace windows

namespace dispatch {

// What the bank, locker and chest messages reach besides the inventory, the
// own values, the chat and the status line. The system-tab line of a locker
// upgrade goes through the shop messages' quiet line. A missing one leaves
// out what it would do.
struct StoreMessageServices {
  core::ServicePtr<windows::BankController> bank{"dispatch::StoreMessageServices::bank"};
  core::ServicePtr<windows::ChestController> chest{"dispatch::StoreMessageServices::chest"};
  core::ServicePtr<windows::LockerController> locker{"dispatch::StoreMessageServices::locker"};
};

}  // namespace dispatch
