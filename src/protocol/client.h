#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "core/startup_dialogs.h"
#include "platform/clock.h"
#include "platform/machine_identity.h"
#include "platform/random_source.h"
#include "platform/stream_socket.h"
#include "protocol/action_throttle.h"
#include "protocol/connection_services.h"
#include "protocol/handshake.h"
#include "protocol/map_distance.h"
#include "protocol/number_code.h"
#include "protocol/packet_builder.h"
#include "protocol/packet_family.h"
#include "protocol/packet_operator.h"
#include "protocol/receive_buffer.h"
#include "protocol/request_sink.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "protocol/word_filter.h"

namespace core {
class AnimationController;
class Config;
class SfxControllerService;
}  // namespace core

namespace protocol {

struct InitReply;

// What the connection is wired to. Every pointer may be empty: what an
// absent object would do is then left out.
struct ClientServices {
  core::ServicePtr<platform::StreamSocket> socket{"protocol::ClientServices::socket"};
  core::ServicePtr<core::Config> config{"protocol::ClientServices::config"};
  // Program state, menu screen, and the in-game message box.
  core::ServicePtr<core::AnimationController> hub{"protocol::ClientServices::hub"};
  core::ServicePtr<core::SfxControllerService> sfx{"protocol::ClientServices::sfx"};
  core::ServicePtr<MenuConnectionService> menu{"protocol::ClientServices::menu"};
  core::ServicePtr<CreditsConnectionService> credits{"protocol::ClientServices::credits"};
  core::ServicePtr<EditsConnectionService> edits{"protocol::ClientServices::edits"};
  core::ServicePtr<MenuGraphicsConnectionService> graphics{"protocol::ClientServices::graphics"};
  core::ServicePtr<PacketProcessorService> dispatcher{"protocol::ClientServices::dispatcher"};
  core::ServicePtr<platform::RandomSource> random{"protocol::ClientServices::random"};
  core::ServicePtr<const platform::Clock> clock{"protocol::ClientServices::clock"};
  // Language texts: a pair's first (false) or second (true) line, and a text.
  core::Hook<std::string(std::int32_t, bool)> pairedText{"protocol::ClientServices::pairedText"};
  core::Hook<std::string(std::int32_t)> text{"protocol::ClientServices::text"};
  // The client's version as the init request states it.
  core::Hook<core::StartupDialogs::Version()> version{"protocol::ClientServices::version"};
  // This machine, whose volume serial the init request states.
  core::ServicePtr<const platform::MachineIdentity> machine{"protocol::ClientServices::machine"};
  // The word-filter list file.
  std::filesystem::path wordFilterFile;
};

// The client's one connection to the game server: the handshake, the init
// replies, the receive and send paths, the disconnect messages, and the
// small services the rest of the client reaches through it (the shared token
// reader, the word filter, the action throttle, map distances, texts).
//
// All of it runs under the client's world lock: socket events and the
// receive path on the main thread, sends from both threads. The lock keeps
// each send's counter advance, frame build and socket write together.
class Client final : public platform::SocketEvents, public RequestSink {
 public:
  // More bytes than this waiting in the receive buffer close the socket.
  static constexpr std::size_t kReceiveLimit = 400'000;
  // The frames of a read are handled for this long (one frame at least);
  // the rest wait for the next read event, at the next render tick, and the
  // socket's further bytes wait with them. So a flood of messages neither
  // holds up input, drawing and a close request nor piles up in memory.
  static constexpr std::int64_t kReceiveBudgetMs = 4;

  explicit Client(ClientServices services);

  // Opens the socket to the HOST and PORT settings: HOST as a numeric
  // address when it is a dotted one, else as a host name. Without a HOST the
  // socket fails as on a name that does not resolve, so Play tells the
  // player that no server answered.
  void Connect();
  // Whether the settings name a server; creating an account asks first.
  bool HasServer() const;

  // The socket's events.
  void OnConnect() override { SendInit(); }
  // Handles the frames left from the last read, then takes the socket's
  // bytes; true when frames are left for the next read event.
  bool OnRead() override;
  void OnDisconnect() override;
  // A socket error closes the socket; its disconnect event follows.
  void OnError() override;

  // Connect event: the init request in the clear.
  void SendInit();
  // Appends to the receive buffer and handles its whole frames within the
  // budget; true when some are left.
  bool OnReceive(std::string_view bytes);
  // True when the payload is an init payload (begins 255, 255); acts on it.
  bool HandleInitReply(std::string_view payload);
  // Opens the menu screen asked for before connecting.
  void ContinueMenuAfterInit();
  // Builds one frame and writes it while the socket is active; always 0.
  int Send(std::uint8_t action, std::uint8_t family, std::string_view fields);
  // The request builders' way in.
  void Send(PacketAction action, PacketFamily family, std::string_view fields) override {
    Send(action, static_cast<std::uint8_t>(family), fields);
  }
  // The request builders, one per request message.
  PacketOperator& GetPacketOperator() { return operator_; }

  // Keys, ids and levels.
  void SetKeys(std::int32_t sequenceStart, std::uint8_t receiveKey, std::uint8_t sendKey);
  void SetSequenceStart(std::int32_t value) { builder_.SetSequenceStart(value); }
  std::int32_t GetSequenceStart() const { return builder_.SequenceStart(); }
  std::int32_t GetSequenceCounter() const { return builder_.SequenceCounter(); }
  void SetOwnId(std::int32_t id) { ownId_ = id; }
  std::int32_t GetOwnId() const { return ownId_; }
  void SetSessionId(std::int32_t id) { sessionId_ = id; }
  std::int32_t GetSessionId() const override { return sessionId_; }
  void SetPrivilegeLevel(std::int32_t level) { privilegeLevel_ = level; }
  std::int32_t GetPrivilegeLevel() const { return privilegeLevel_; }
  std::uint8_t GetReceiveKey() const { return receiveKey_; }
  std::uint8_t GetSendKey() const { return sendKey_; }

  // The handshake: the challenge of the last init request and the server's
  // answer from its accepted reply.
  static std::int32_t ComputeHandshakeAnswer(std::int32_t challenge) {
    return Handshake::ComputeHandshakeAnswer(challenge);
  }
  std::int32_t GetChallenge() const { return challenge_; }
  std::int32_t GetServerAnswer() const { return serverAnswer_; }
  static std::int32_t ByteValue(char byte) { return static_cast<std::uint8_t>(byte); }

  // Flags of the last connection; the dispatcher sets the ban and the
  // reasons from the server's replies. Reason flags are numbered 3 to 6.
  bool IsRefused() const { return refused_; }
  bool IsAccepted() const { return accepted_; }
  bool IsBanned() const { return banned_; }
  void SetBanned(bool on) { banned_ = on; }
  bool IsPermanentBan() const { return permanentBan_; }
  std::int32_t GetBanMinutes() const { return banMinutes_; }
  bool GetReasonFlag(int n) const;
  void SetReasonFlag(int n, bool on);
  bool HasVersionMessage() const { return versionMessage_; }
  std::int32_t GetFailedLogins() const { return failedLogins_; }
  void SetFailedLogins(std::int32_t count) { failedLogins_ = count; }

  // The number code.
  static std::string EncodeNumber(std::uint32_t value, int width) {
    return NumberCode::EncodeNumber(value, width);
  }
  static std::int32_t DecodeNumber(std::string_view field) {
    return NumberCode::DecodeNumber(field);
  }

  // The one shared token reader.
  void BeginRead(std::string_view text, char delimiter) { tokens_.BeginRead(text, delimiter); }
  std::string ReadToken() { return tokens_.ReadToken(); }
  std::string ReadRest() { return tokens_.ReadRest(); }

  // Text services.
  void LoadWordFilter();
  std::string FilterWords(std::string_view text) const;
  static std::string Capitalize(std::string_view text) { return TextServices::Capitalize(text); }
  std::string MakeDrunkText(std::string_view text);
  static bool IsDottedAddress(std::string_view text) { return TextServices::IsDottedAddress(text); }
  static std::string UnscrambleString(std::string_view stored) {
    return TextServices::UnscrambleString(stored);
  }

  // The action throttle.
  bool CanAct() { return throttle_.CanAct(); }
  void CommitAction() { throttle_.CommitAction(); }
  std::int32_t GetLastActionStamp() const { return throttle_.LastActionStamp(); }

  // Map distances.
  static bool IsWithinTwo(int x1, int y1, int x2, int y2) {
    return MapDistance::IsWithinTwo(x1, y1, x2, y2);
  }
  static bool IsWithinFourteen(int x1, int y1, int x2, int y2) {
    return MapDistance::IsWithinFourteen(x1, y1, x2, y2);
  }
  static bool IsInRangeA(int x1, int y1, int x2, int y2) {
    return MapDistance::IsInRangeA(x1, y1, x2, y2);
  }
  static bool IsInRangeB(int x1, int y1, int x2, int y2) {
    return MapDistance::IsInRangeB(x1, y1, x2, y2);
  }
  static bool IsInRangeC(int x1, int y1, int x2, int y2) {
    return MapDistance::IsInRangeC(x1, y1, x2, y2);
  }
  static bool IsInRangeD(int x1, int y1, int x2, int y2) {
    return MapDistance::IsInRangeD(x1, y1, x2, y2);
  }
  static int GetAdjacentDirection(int x1, int y1, int x2, int y2) {
    return MapDistance::GetAdjacentDirection(x1, y1, x2, y2);
  }

  // The dispatcher is made after the connection.
  void SetDispatcher(PacketProcessorService* dispatcher) { services_.dispatcher = dispatcher; }

 private:
  // Handles whole frames until the deadline (steady milliseconds) has
  // passed; true when it stopped with frames left.
  bool HandleFrames(std::int64_t deadline);
  bool Receive(std::string_view bytes, std::int64_t deadline);
  std::int64_t ReceiveDeadline() const;
  void HandlePayload(std::string_view payload);
  void ApplyInitReply(const InitReply& reply);
  void ShowMenuPair(std::int32_t pair);
  void ShowMenuMessage(const std::string& title, const std::string& text);
  void DisconnectWhileAccepted(std::int32_t state);
  void DisconnectBeforeAccepted();
  void ReturnToMainMenu();
  void SetInputEnabled(bool enabled);
  std::string PairedText(std::int32_t pair, bool second) const;
  std::int32_t ProgramState() const;

  ClientServices services_;
  platform::SystemClock defaultClock_;
  platform::SeededRandom defaultRandom_;
  platform::SystemMachineIdentity defaultMachine_;
  const platform::Clock& clock_;
  ActionThrottle throttle_;
  PacketOperator operator_;
  PacketBuilder builder_;
  ReceiveBuffer receive_;
  TokenReader tokens_;
  WordFilter words_;
  std::string plain_;  // the unscrambled payload being dispatched
  // The last read stopped at its budget with whole frames still waiting.
  bool framesLeft_ = false;
  // Counts connections begun and ended, so that a receive loop notices when
  // the handling of a frame ended its connection.
  std::uint64_t generation_ = 0;

  bool refused_ = false;
  bool accepted_ = false;
  bool banned_ = false;
  bool reasonFlags_[4] = {};  // reasons 3 to 6
  bool permanentBan_ = false;
  std::int32_t banMinutes_ = 1;
  std::int32_t failedLogins_ = 0;
  bool versionMessage_ = false;
  std::int32_t serverAnswer_ = 0;
  std::int32_t challenge_ = 0;
  std::uint8_t receiveKey_ = 0;
  std::uint8_t sendKey_ = 0;
  std::int32_t ownId_ = 0;
  std::int32_t sessionId_ = 0;
  std::int32_t privilegeLevel_ = 0;
};

}  // namespace protocol
