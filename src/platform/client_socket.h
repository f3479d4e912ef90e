#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/stream_socket.h"

namespace platform {

// A non-blocking TCP client socket whose events are delivered by Poll, so
// that they arrive on the thread that polls it (the main thread, once per
// render tick). Names are resolved in the background; writes go out in the
// order they were made, however the kernel splits them; bytes pass
// unchanged in both directions.
//
// Not thread-safe: every call, Poll included, must be serialised by the
// caller (the client holds its world lock for all of them).
class ClientSocket final : public StreamSocket {
 public:
  // Bytes read per Poll before reading pauses until the next one, so that a
  // flooding peer cannot keep a render tick busy.
  static constexpr std::size_t kReadBudget = 256 * 1024;

  explicit ClientSocket(SocketEvents& events);
  // Closes without events.
  ~ClientSocket() override;
  ClientSocket(const ClientSocket&) = delete;
  ClientSocket& operator=(const ClientSocket&) = delete;

  void Open(const std::string& host, bool numericAddress, int port) override;
  void Close() override;
  bool IsActive() const override;
  void Write(std::string_view bytes) override;
  std::string ReceiveText() override;

  // True once the connect event has been queued, until the connection ends.
  bool IsConnected() const;
  // Runs the ready network work and delivers its events in order.
  void Poll();

 private:
  struct Session;
  enum class EventKind { Connect, Read, Error, Disconnect };

  void Queue(const Session& session, EventKind kind);
  // Connects to the session's next address, and on failure to the one after.
  void ConnectNext(const std::shared_ptr<Session>& session);
  void StartRead(const std::shared_ptr<Session>& session);
  void StartWrite(const std::shared_ptr<Session>& session);
  void Fail(Session& session);
  // Ends the current session; true when there was one.
  bool EndSession();

  struct Impl;
  SocketEvents& events_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
