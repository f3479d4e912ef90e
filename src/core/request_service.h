#pragma once

#include <array>
#include <string>

namespace core {

// The requests the core itself sends to the server.
class CoreRequestService {
 public:
  virtual ~CoreRequestService() = default;
  virtual void SendAccount2(const std::string& account, const std::string& email) = 0;
  virtual void SendAccount6Basic(const std::array<std::string, 5>& accountTexts) = 0;
  virtual void SendRefresh1() = 0;
};

}  // namespace core
