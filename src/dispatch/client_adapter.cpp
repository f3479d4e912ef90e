/*
 * Passes each ConnectionService call straight to the protocol client and keeps no state of its
 * own. Session, login and read values are therefore those of the client. BeginRead and ReadToken
 * or ReadRest share the client's read position, so token calls continue the most recent read on
 * that client.
 */
#include "dispatch/client_adapter.h"

#include "protocol/client.h"

namespace dispatch {

bool ClientAdapter::IsAccepted() const { return client_.IsAccepted(); }
std::int32_t ClientAdapter::GetChallenge() const { return client_.GetChallenge(); }
std::int32_t ClientAdapter::GetServerAnswer() const { return client_.GetServerAnswer(); }
void ClientAdapter::SetSessionId(std::int32_t id) { client_.SetSessionId(id); }
void ClientAdapter::SetSequenceStart(std::int32_t start) { client_.SetSequenceStart(start); }
std::int32_t ClientAdapter::GetFailedLogins() const { return client_.GetFailedLogins(); }
void ClientAdapter::SetFailedLogins(std::int32_t count) { client_.SetFailedLogins(count); }
void ClientAdapter::SetBanned(bool on) { client_.SetBanned(on); }
void ClientAdapter::SetReasonFlag(int n, bool on) { client_.SetReasonFlag(n, on); }
void ClientAdapter::BeginRead(std::string_view text, char delimiter) {
  client_.BeginRead(text, delimiter);
}
std::string ClientAdapter::ReadToken() { return client_.ReadToken(); }
std::string ClientAdapter::ReadRest() { return client_.ReadRest(); }
std::int32_t ClientAdapter::GetSessionId() const { return client_.GetSessionId(); }
std::int32_t ClientAdapter::GetOwnId() const { return client_.GetOwnId(); }
void ClientAdapter::SetPrivilegeLevel(std::int32_t level) { client_.SetPrivilegeLevel(level); }
// Action and family are passed on in that order, with the already encoded fields.
void ClientAdapter::Send(std::uint8_t action, std::uint8_t family, std::string_view fields) {
  client_.Send(action, family, fields);
}

}  // namespace dispatch
