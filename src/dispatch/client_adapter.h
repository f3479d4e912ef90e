/*
 * Declares the adapter that exposes the connection client to dispatch code through
 * ConnectionService. It holds a reference, so the client must outlive the adapter.
 */
#pragma once

#include "dispatch/dispatch_services.h"

namespace protocol {
// Declared only by name; the .cpp includes the full client.
class Client;
}

namespace dispatch {

// The connection client as the replies use it.
class ClientAdapter final : public ConnectionService {
 public:
  explicit ClientAdapter(protocol::Client& client) : client_(client) {}

  bool IsAccepted() const override;
  std::int32_t GetChallenge() const override;
  std::int32_t GetServerAnswer() const override;
  void SetSessionId(std::int32_t id) override;
  void SetSequenceStart(std::int32_t start) override;
  std::int32_t GetFailedLogins() const override;
  void SetFailedLogins(std::int32_t count) override;
  void SetBanned(bool on) override;
  void SetReasonFlag(int n, bool on) override;
  void BeginRead(std::string_view text, char delimiter) override;
  std::string ReadToken() override;
  std::string ReadRest() override;
  std::int32_t GetSessionId() const override;
  std::int32_t GetOwnId() const override;
  void SetPrivilegeLevel(std::int32_t level) override;
  void Send(std::uint8_t action, std::uint8_t family, std::string_view fields) override;

 private:
  // Non-owning reference set at construction; every call goes through it.
  protocol::Client& client_;
};

}  // namespace dispatch
