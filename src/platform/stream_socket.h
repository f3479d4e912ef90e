#pragma once

#include <string>
#include <string_view>

namespace platform {

// The events of a client socket, delivered on the thread that polls it.
class SocketEvents {
 public:
  virtual ~SocketEvents() = default;
  // The connection is established.
  virtual void OnConnect() = 0;
  // Bytes arrived; the socket's ReceiveText hands them over. True when the
  // handler left part of its work for later: the read event then comes
  // again at the next poll, before any event that followed it (a disconnect
  // never overtakes bytes still being handled).
  virtual bool OnRead() = 0;
  // The connection is over: the peer closed it, it failed, or Close ended it.
  // Every Open is answered by exactly one disconnect, however it ends.
  virtual void OnDisconnect() = 0;
  // Resolving, connecting, reading or writing failed. The disconnect event
  // follows: from Close when the handler closes the socket, else right after
  // the handler returns.
  virtual void OnError() = 0;
};

// A TCP client connection as the game's connection uses it: opened to a
// server, written to in order, read as it arrives, closed.
class StreamSocket {
 public:
  virtual ~StreamSocket() = default;
  // Starts connecting to host:port; numericAddress says that host is a
  // dotted IPv4 address rather than a name to resolve. Does nothing while
  // the socket is active. Failures arrive as the error event.
  virtual void Open(const std::string& host, bool numericAddress, int port) = 0;
  // Ends the connection. While it was active, the disconnect event runs
  // before Close returns; otherwise nothing happens.
  virtual void Close() = 0;
  // True from Open until the connection is over (connecting included).
  virtual bool IsActive() const = 0;
  // Queues bytes to go out after everything queued before them; dropped
  // unless the connection is established.
  virtual void Write(std::string_view bytes) = 0;
  // The bytes received since the last call.
  virtual std::string ReceiveText() = 0;
};

}  // namespace platform
