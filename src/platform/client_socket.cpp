#include "platform/client_socket.h"

#define ASIO_STANDALONE
#define ASIO_NO_DEPRECATED
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

// Opens the socket with close-on-exec set from the start (asio's own open
// leaves it off), so that no program the client starts inherits the
// connection, not even one started by another thread in between.
bool OpenCloseOnExec(asio::ip::tcp::socket& socket, const asio::ip::tcp& protocol) {
  const int fd = ::socket(protocol.family(), SOCK_STREAM | SOCK_CLOEXEC, protocol.protocol());
  if (fd < 0) return false;
  std::error_code error;
  socket.assign(protocol, fd, error);
  if (error) ::close(fd);
  return !error;
}

}  // namespace

// One connection attempt, from Open to the end. The asynchronous handlers
// keep it alive until they have run, and drop their results once another
// session has become the current one.
struct ClientSocket::Session {
  Session(asio::io_context& io, std::uint64_t id) : id(id), resolver(io), socket(io) {}
  std::uint64_t id;
  asio::ip::tcp::resolver resolver;
  asio::ip::tcp::socket socket;
  // The addresses to try in turn, and the next one.
  std::vector<asio::ip::tcp::endpoint> endpoints;
  std::size_t nextEndpoint = 0;
  bool connected = false;
  bool reading = false;
  // Set once an error or the peer's close is queued: nothing more is read or
  // written, the disconnect is on its way.
  bool ending = false;
  std::array<char, kReadChunk> readBuffer{};
  std::deque<std::string> writes;
  bool writing = false;
};

struct ClientSocket::Impl {
  asio::io_context io;
  std::shared_ptr<Session> current;
  std::uint64_t lastId = 0;
  std::deque<std::pair<std::uint64_t, EventKind>> events;
  std::string inbox;
  bool readQueued = false;

  bool IsCurrent(const Session& session) const {
    return current != nullptr && current.get() == &session;
  }
};

ClientSocket::ClientSocket(SocketEvents& events)
    : events_(events), impl_(std::make_unique<Impl>()) {}

ClientSocket::~ClientSocket() { EndSession(); }

void ClientSocket::Open(const std::string& host, bool numericAddress, int port) {
  if (impl_->current) return;
  auto session = std::make_shared<Session>(impl_->io, ++impl_->lastId);
  impl_->current = session;
  if (port < 1 || port > 65535) {
    Fail(*session);
    return;
  }
  // An empty name would be resolved as this machine's loopback address: it
  // names no server, and fails as a name that does not resolve.
  if (!numericAddress && host.empty()) {
    Fail(*session);
    return;
  }
  if (numericAddress) {
    std::error_code error;
    const asio::ip::address_v4 address = asio::ip::make_address_v4(host, error);
    // 0.0.0.0 names no host either, yet the kernel connects it to this
    // machine.
    if (error || address.is_unspecified()) {
      Fail(*session);
      return;
    }
    session->endpoints = {asio::ip::tcp::endpoint(address, static_cast<std::uint16_t>(port))};
    ConnectNext(session);
    return;
  }
  // getaddrinfo runs on asio's own resolver thread; its answer comes back
  // through Poll like every other event.
  session->resolver.async_resolve(
      host, std::to_string(port),
      [this, session](const std::error_code& error,
                      const asio::ip::tcp::resolver::results_type& results) {
        if (!impl_->IsCurrent(*session) || error == asio::error::operation_aborted) return;
        if (error) {
          Fail(*session);
          return;
        }
        // A name resolved to the unspecified address (a blocked name in a
        // hosts file) would reach this machine too.
        for (const auto& result : results) {
          if (!result.endpoint().address().is_unspecified())
            session->endpoints.push_back(result.endpoint());
        }
        ConnectNext(session);
      });
}

void ClientSocket::ConnectNext(const std::shared_ptr<Session>& session) {
  // An address whose family this machine cannot open is passed over.
  while (session->nextEndpoint < session->endpoints.size() &&
         !OpenCloseOnExec(session->socket,
                          session->endpoints[session->nextEndpoint].protocol()))
    ++session->nextEndpoint;
  if (session->nextEndpoint >= session->endpoints.size()) {
    Fail(*session);
    return;
  }
  const asio::ip::tcp::endpoint endpoint = session->endpoints[session->nextEndpoint++];
  session->socket.async_connect(endpoint, [this, session](const std::error_code& error) {
    if (!impl_->IsCurrent(*session) || error == asio::error::operation_aborted) return;
    if (error) {
      std::error_code ignored;
      session->socket.close(ignored);
      ConnectNext(session);
      return;
    }
    session->connected = true;
    Queue(*session, EventKind::Connect);
    StartRead(session);
  });
}

void ClientSocket::Close() {
  if (EndSession()) events_.OnDisconnect();
}

bool ClientSocket::EndSession() {
  if (!impl_->current) return false;
  const std::shared_ptr<Session> session = std::move(impl_->current);
  impl_->current.reset();
  std::error_code ignored;
  session->resolver.cancel();
  session->socket.close(ignored);
  impl_->events.clear();
  impl_->inbox.clear();
  impl_->readQueued = false;
  return true;
}

bool ClientSocket::IsActive() const { return impl_->current != nullptr; }

bool ClientSocket::IsConnected() const {
  return impl_->current != nullptr && impl_->current->connected;
}

void ClientSocket::Write(std::string_view bytes) {
  const std::shared_ptr<Session>& session = impl_->current;
  if (!session || !session->connected || session->ending || bytes.empty()) return;
  session->writes.emplace_back(bytes);
  if (!session->writing) StartWrite(session);
}

std::string ClientSocket::ReceiveText() { return std::exchange(impl_->inbox, {}); }

void ClientSocket::Queue(const Session& session, EventKind kind) {
  if (kind == EventKind::Read) {
    if (impl_->readQueued) return;
    impl_->readQueued = true;
  }
  impl_->events.emplace_back(session.id, kind);
}

void ClientSocket::Fail(Session& session) {
  if (session.ending) return;
  session.ending = true;
  Queue(session, EventKind::Error);
}

void ClientSocket::StartRead(const std::shared_ptr<Session>& session) {
  session->reading = true;
  session->socket.async_read_some(
      asio::buffer(session->readBuffer),
      [this, session](const std::error_code& error, std::size_t size) {
        session->reading = false;
        if (!impl_->IsCurrent(*session) || session->ending) return;
        if (size > 0) {
          impl_->inbox.append(session->readBuffer.data(), size);
          Queue(*session, EventKind::Read);
        }
        if (error == asio::error::eof) {
          session->ending = true;
          Queue(*session, EventKind::Disconnect);
        } else if (error) {
          if (error != asio::error::operation_aborted) Fail(*session);
        } else if (impl_->inbox.size() < kReadBudget) {
          StartRead(session);
        }
      });
}

void ClientSocket::StartWrite(const std::shared_ptr<Session>& session) {
  session->writing = true;
  // async_write keeps writing until the whole text is out, so a partial
  // write by the kernel never loses the rest.
  asio::async_write(session->socket, asio::buffer(session->writes.front()),
                    [this, session](const std::error_code& error, std::size_t) {
                      session->writing = false;
                      if (!impl_->IsCurrent(*session) || session->ending) return;
                      if (error) {
                        if (error != asio::error::operation_aborted) Fail(*session);
                        return;
                      }
                      session->writes.pop_front();
                      if (!session->writes.empty()) StartWrite(session);
                    });
}

void ClientSocket::Poll() {
  impl_->io.restart();
  impl_->io.poll();
  bool workLeft = false;
  while (!workLeft && !impl_->events.empty()) {
    const auto [id, kind] = impl_->events.front();
    impl_->events.pop_front();
    if (!impl_->current || impl_->current->id != id) continue;
    switch (kind) {
      case EventKind::Connect:
        events_.OnConnect();
        break;
      case EventKind::Read:
        impl_->readQueued = false;
        workLeft = events_.OnRead() && impl_->current && impl_->current->id == id;
        if (workLeft) {
          // The rest of the work waits for the next poll, and so does what
          // came after it.
          impl_->events.emplace_front(id, EventKind::Read);
          impl_->readQueued = true;
        }
        break;
      case EventKind::Error:
        events_.OnError();
        // The handler may have closed the socket itself; if not, the
        // connection still ends here.
        if (impl_->current && impl_->current->id == id) Close();
        break;
      case EventKind::Disconnect:
        Close();
        break;
    }
  }
  // Reading paused at the budget goes on once the bytes have been taken.
  const std::shared_ptr<Session>& session = impl_->current;
  if (session && session->connected && !session->reading && !session->ending &&
      impl_->inbox.size() < kReadBudget)
    StartRead(session);
}

}  // namespace platform
