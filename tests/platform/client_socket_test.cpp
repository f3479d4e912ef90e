// The client socket against small servers on loopback, run by the test on
// threads of its own.
#include "platform/client_socket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/refusing_port.h"
#include "support/wait_until.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A listening socket on 127.0.0.1 at a port of the kernel's choice.
class Listener {
 public:
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd_, 4) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      ADD_FAILURE() << "no listening socket";
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { Stop(); }
  int Port() const { return port_; }
  // A connected peer, or -1 when none came within the time.
  int Accept(std::chrono::milliseconds timeout = test_support::kHangBound) const {
    pollfd waiting{fd_, POLLIN, 0};
    if (::poll(&waiting, 1, static_cast<int>(timeout.count())) != 1) return -1;
    return ::accept(fd_, nullptr, nullptr);
  }
  void Stop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Every byte value, over and over, so that nothing is taken for text.
std::string Pattern(std::size_t size, int seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + seed) % 256);
  return bytes;
}

void SendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

std::string ReceiveUntilClosed(int fd) {
  std::string bytes;
  char buffer[65536];
  for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) bytes.append(buffer, n);
  return bytes;
}

// Logs the events in order and takes the bytes as they arrive.
class Recorder final : public SocketEvents {
 public:
  ClientSocket socket{*this};
  std::vector<std::string> log;
  std::string received;
  std::size_t largestRead = 0;
  bool closeOnError = false;
  // Read events answered with work left, as a handler still busy with the
  // bytes of an earlier read answers them: the bytes wait in the socket.
  int busyReads = 0;
  int reads = 0;

  void OnConnect() override { log.push_back("connect"); }
  bool OnRead() override {
    ++reads;
    if (busyReads > 0) {
      --busyReads;
      return true;
    }
    const std::string bytes = socket.ReceiveText();
    largestRead = std::max(largestRead, bytes.size());
    received += bytes;
    if (log.empty() || log.back() != "read") log.push_back("read");
    return false;
  }
  void OnDisconnect() override { log.push_back("disconnect"); }
  void OnError() override {
    log.push_back("error");
    if (closeOnError) socket.Close();
  }

  bool PollUntil(const std::function<bool()>& done) {
    return test_support::WaitUntil(
        [&] {
          if (done()) return true;
          socket.Poll();
          return false;
        },
        test_support::kHangBound, 1ms);
  }
  bool Disconnected() const { return !log.empty() && log.back() == "disconnect"; }
};

TEST(ClientSocketTest, ConnectsToAnAddressOrANameAndReadsEveryByteUntilThePeerCloses) {
  const struct {
    const char* host;
    bool numeric;
  } targets[] = {{"127.0.0.1", true}, {"localhost", false}};
  for (const auto& target : targets) {
    SCOPED_TRACE(target.host);
    Listener listener;
    // More than one Poll may read, so the budget shows.
    const std::string sent = Pattern(3 * ClientSocket::kReadBudget, 1);
    std::thread server([&] {
      const int peer = listener.Accept();
      SendAll(peer, sent);
      ::close(peer);
    });
    Recorder client;
    client.socket.Open(target.host, target.numeric, listener.Port());
    EXPECT_TRUE(client.socket.IsActive());
    EXPECT_TRUE(client.PollUntil([&] { return client.Disconnected(); }));
    server.join();
    EXPECT_EQ(client.log, (std::vector<std::string>{"connect", "read", "disconnect"}));
    EXPECT_TRUE(client.received == sent) << client.received.size() << " of " << sent.size();
    EXPECT_LE(client.largestRead, ClientSocket::kReadBudget + 64 * 1024);
    EXPECT_FALSE(client.socket.IsActive());
  }
}

TEST(ClientSocketTest, ReadsLeftWithWorkComeAgainBeforeThePeersClose) {
  Listener listener;
  const std::string sent = Pattern(1000, 3);
  std::thread server([&] {
    const int peer = listener.Accept();
    SendAll(peer, sent);
    ::close(peer);
  });
  Recorder client;
  client.busyReads = 3;
  client.socket.Open("127.0.0.1", true, listener.Port());
  // The read event comes again at each poll while work is left; the close
  // that came after the bytes waits for them.
  EXPECT_TRUE(client.PollUntil([&] { return client.Disconnected(); }));
  server.join();
  EXPECT_EQ(client.log, (std::vector<std::string>{"connect", "read", "disconnect"}));
  EXPECT_TRUE(client.received == sent);
  EXPECT_GE(client.reads, 4);
}

// The descriptors the process holds.
std::set<int> OpenDescriptors() {
  std::set<int> fds;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    fds.insert(std::stoi(entry.path().filename().string()));
  return fds;
}

TEST(ClientSocketTest, NoProgramTheClientStartsInheritsTheConnection) {
  for (const char* host : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(host);
    Listener listener;
    const std::set<int> before = OpenDescriptors();
    Recorder client;
    client.socket.Open(host, host[0] == '1', listener.Port());
    // Connected through the listener's backlog: accepted only after the look.
    ASSERT_TRUE(client.PollUntil([&] { return client.socket.IsConnected(); }));
    int added = 0;
    for (const int fd : OpenDescriptors()) {
      const int flags = ::fcntl(fd, F_GETFD);
      if (before.count(fd) || flags < 0) continue;
      ++added;
      EXPECT_TRUE(flags & FD_CLOEXEC) << "descriptor " << fd;
    }
    EXPECT_GE(added, 1);
    const int peer = listener.Accept();
    if (peer >= 0) ::close(peer);
  }
}

TEST(ClientSocketTest, WritesGoOutWholeAndInTheirOrder) {
  Listener listener;
  std::string received;
  std::atomic<std::size_t> receivedSize = 0;
  std::thread server([&] {
    const int peer = listener.Accept();
    char buffer[65536];
    for (ssize_t n; (n = ::recv(peer, buffer, sizeof buffer, 0)) > 0;) {
      received.append(buffer, n);
      receivedSize = received.size();
    }
    ::close(peer);
  });
  Recorder client;
  client.socket.Open("127.0.0.1", true, listener.Port());
  client.socket.Write("before the connection");  // dropped: nothing is connected yet
  ASSERT_TRUE(client.PollUntil([&] { return client.socket.IsConnected(); }));
  // Far more than the kernel takes at once, so writes are split and queued.
  std::string expected;
  for (int i = 0; i < 400; ++i) {
    const std::string piece = Pattern(1 + (i * 3797) % 20000, i);
    client.socket.Write(piece);
    expected += piece;
  }
  client.socket.Write("");
  EXPECT_TRUE(client.PollUntil([&] { return receivedSize >= expected.size(); }));
  client.socket.Close();
  server.join();
  EXPECT_EQ(client.log, (std::vector<std::string>{"connect", "disconnect"}));
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected);
}

TEST(ClientSocketTest, AFailureIsAnErrorFollowedByOneDisconnect) {
  const test_support::RefusingPort refusing;
  // A server listens on this machine at the port that the other cases ask
  // for, so a name or an address read as this machine would reach it.
  Listener listener;
  const int listening = listener.Port();
  const struct {
    const char* name;
    const char* host;
    bool numeric;
    int port;
  } cases[] = {
      {"connection refused", "127.0.0.1", true, refusing.Port()},
      {"not an address", "1..2.3", true, listening},
      {"address out of range", "300.1.1.1", true, listening},
      {"port 0", "127.0.0.1", true, 0},
      {"port above 65535", "127.0.0.1", true, 70000},
      {"no name", "", false, listening},
      {"the unspecified address", "0.0.0.0", true, listening},
      {"a name of the unspecified address", "0", false, listening},
  };
  for (const auto& c : cases) {
    for (const bool closeOnError : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (closeOnError ? ", handler closes" : ""));
      Recorder client;
      client.closeOnError = closeOnError;
      client.socket.Open(c.host, c.numeric, c.port);
      // Failures arrive as events, never inside Open.
      EXPECT_TRUE(client.log.empty());
      EXPECT_TRUE(client.PollUntil([&] { return client.Disconnected(); }));
      client.socket.Poll();
      EXPECT_EQ(client.log, (std::vector<std::string>{"error", "disconnect"}));
      EXPECT_FALSE(client.socket.IsActive());
      const int reached = listener.Accept(0ms);
      EXPECT_EQ(reached, -1);
      if (reached >= 0) ::close(reached);
    }
  }
}

TEST(ClientSocketTest, CloseDisconnectsAtOnceAndOnlyOnce) {
  Listener listener;
  Recorder client;
  // While connecting.
  client.socket.Open("127.0.0.1", true, listener.Port());
  client.socket.Close();
  EXPECT_EQ(client.log, (std::vector<std::string>{"disconnect"}));
  // Open while active does nothing; a connection's events come once.
  client.socket.Open("127.0.0.1", true, listener.Port());
  client.socket.Open("127.0.0.1", true, 1);
  ASSERT_TRUE(client.PollUntil([&] { return client.socket.IsConnected(); }));
  // The first attempt may have reached the listener before it was closed;
  // the live connection is the last one accepted.
  int first = listener.Accept();
  int second = listener.Accept(200ms);
  if (second < 0) std::swap(first, second);
  ASSERT_GE(second, 0);
  SendAll(second, "late");
  std::this_thread::sleep_for(20ms);
  client.socket.Close();
  EXPECT_EQ(client.log, (std::vector<std::string>{"disconnect", "connect", "disconnect"}));
  client.socket.Close();
  client.socket.Poll();
  EXPECT_EQ(client.log.size(), 3u);
  EXPECT_EQ(client.received, "");  // bytes of an ended connection are not handed out
  EXPECT_EQ(ReceiveUntilClosed(second), "");  // the server sees the end
  if (first >= 0) ::close(first);
  ::close(second);
}

}  // namespace
}  // namespace platform
