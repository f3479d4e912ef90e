/*
 * Runs one server connection. It opens the socket from the config and sends the init request.
 * Received bytes are buffered and split into frames; the init reply sets keys and opens the
 * pending menu screen, and later frames are unscrambled for the dispatcher. A generation counter,
 * bumped by SendInit and OnDisconnect, lets frame handling notice that the connection ended
 * midway, and each pass of frame handling has a time budget, with leftover frames resumed by
 * OnRead. On disconnect it picks the message to show from the refused, banned and reason flags.
 */
#include "protocol/client.h"

#include <ctime>
#include <optional>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/main_form.h"
#include "core/program_state.h"
#include "core/sound_service.h"
#include "platform/file_lookup.h"
#include "platform/trace.h"
#include "protocol/init_reply.h"
#include "protocol/packet_scrambler.h"

namespace protocol {

namespace {

// Language text pairs of the messages the connection shows.
constexpr std::int32_t kVersionPair = 11;
constexpr std::int32_t kBannedPair = 12;
constexpr std::int32_t kAccountReasonPair = 13;
constexpr std::int32_t kLoginReasonPair = 14;
constexpr std::int32_t kConnectionLostPair = 15;
constexpr std::int32_t kPermanentBanPair = 16;
constexpr std::int32_t kTemporaryBanPair = 17;
constexpr std::int32_t kNotConnectedPair = 18;
constexpr std::int32_t kLostInGamePair = 35;
constexpr std::int32_t kRefusedPair = 109;
// The texts the account screen's list box opens with.
constexpr std::int32_t kAccountIntroTexts[] = {358, 359, 360};

constexpr std::int32_t kMenuMessageType = 1;
constexpr std::int32_t kOneButton = 1;
constexpr std::int32_t kConnectionLostPurpose = 1;
constexpr std::int32_t kBanSound = 7;

// Ban minutes are followed by this word; like the client's other fixed
// texts it is not kept in plain sight.
constexpr auto kMinutesWord = TextServices::StoredLiteral(" minutes");

// The connection's own frames.
constexpr std::uint8_t kFamilyConnection = 1;
constexpr std::uint8_t kActionAcceptAnswer = 2;
constexpr std::uint8_t kInitByte = 255;

// Text boxes of the menu screens the connection opens (group 2, 20 high).
constexpr std::int32_t kMenuGroup = 2;
constexpr std::int32_t kBoxHeight = 20;
constexpr std::int32_t kNameLength = 16;
struct BoxPlace {
  std::int32_t id, x, y, width;
};
struct BoxFilter {
  std::int32_t id, level;
};
constexpr BoxPlace kAccountBoxes[] = {{1, 358, 69, 242},  {3, 358, 120, 242}, {4, 358, 171, 242},
                                      {8, 358, 260, 242}, {9, 358, 311, 242}, {10, 358, 362, 221}};
constexpr BoxFilter kAccountFilters[] = {{1, 4}, {3, 3}, {4, 3}, {8, 5}, {9, 5}, {10, 2}};
constexpr BoxPlace kLoginBoxes[] = {{1, 402, 309, 141}, {2, 402, 340, 141}};
constexpr BoxFilter kLoginFilters[] = {{1, 4}, {2, 3}};
constexpr BoxPlace kAccountOnlyBox = {1, 402, 353, 161};

// All menu boxes share one group and one height; only the id, position and width vary.
void AddBox(EditsConnectionService& edits, const BoxPlace& box) {
  edits.Add(box.id, kMenuGroup, box.x, box.y, box.width, kBoxHeight);
}

}  // namespace

// clock_ and the operator pick their fallbacks in the initialiser list itself, since they are
// bound before the body fills in the missing services; the default random source is seeded from
// the current time.
Client::Client(ClientServices services)
    : services_(std::move(services)),
      defaultRandom_(static_cast<std::uint32_t>(std::time(nullptr))),
      clock_(services_.clock != nullptr ? *services_.clock : defaultClock_),
      throttle_(clock_),
      operator_(*this, throttle_, clock_,
                services_.machine != nullptr ? *services_.machine : defaultMachine_) {
  // From here on services_.random and services_.machine are never null, which SendInit and
  // MakeDrunkText rely on.
  if (services_.random == nullptr) services_.random = &defaultRandom_;
  if (services_.machine == nullptr) services_.machine = &defaultMachine_;
  LoadWordFilter();
}

void Client::Connect() {
  if (services_.socket == nullptr || services_.config == nullptr) return;
  const std::string host = services_.config->GetHost();
  services_.socket->Open(host, IsDottedAddress(host), services_.config->GetPort());
}

bool Client::HasServer() const {
  return services_.config != nullptr && !services_.config->GetHost().empty();
}

// Frames left over from an earlier pass are handled first; if they all fit the budget, new socket
// text is read and handled under the same deadline. The result is true while buffered frames still
// wait.
bool Client::OnRead() {
  const std::int64_t deadline = ReceiveDeadline();
  if (framesLeft_ && HandleFrames(deadline)) return true;
  return services_.socket != nullptr && Receive(services_.socket->ReceiveText(), deadline);
}

void Client::OnError() {
  if (services_.socket != nullptr) services_.socket->Close();
}

void Client::SendInit() {
  // A new connection starts from an empty buffer and reader: what an old one
  // left half-cut would misalign every frame of this one.
  ++generation_;
  receive_.Clear();
  framesLeft_ = false;
  tokens_.BeginRead({}, TokenReader::kFieldDelimiter);
  // An exception from the version callback, the random source or the frame builder abandons the
  // request without sending anything.
  try {
    const core::StartupDialogs::Version version =
        services_.version ? services_.version() : core::StartupDialogs::Version{};
    challenge_ = services_.random->Next(1'000'000);
    const std::string frame = PacketBuilder::BuildInitRequest(
        static_cast<std::uint32_t>(challenge_), static_cast<std::uint32_t>(version.major),
        static_cast<std::uint32_t>(version.minor), static_cast<std::uint32_t>(version.revision),
        std::to_string(services_.machine->VolumeSerial()));
    // The sequence restarts for every connection; SetKeys later sets its start from the accepted
    // init reply.
    builder_.ResetSequence();
    // Without a socket the request is built but neither sent nor traced.
    if (services_.socket == nullptr) return;
    services_.socket->Write(frame);
    platform::Trace::Line("request", "255 255");
  } catch (...) {
    // Nothing is sent.
  }
}

bool Client::OnReceive(std::string_view bytes) {
  return Receive(bytes, ReceiveDeadline());
}

std::int64_t Client::ReceiveDeadline() const {
  return clock_.SteadyMilliseconds() + kReceiveBudgetMs;
}

bool Client::Receive(std::string_view bytes, std::int64_t deadline) {
  receive_.Append(bytes);
  // Once the buffered bytes exceed kReceiveLimit, the connection is closed and none of the
  // buffered bytes are handled.
  if (receive_.Size() > kReceiveLimit) {
    if (services_.socket != nullptr) services_.socket->Close();
    // Without a socket to close there is no disconnect to empty the buffer.
    receive_.Clear();
    framesLeft_ = false;
    return false;
  }
  return HandleFrames(deadline);
}

bool Client::HandleFrames(std::int64_t deadline) {
  // The generation is captured so the loop stops as soon as a handled frame disconnects or starts
  // a new connection.
  const std::uint64_t generation = generation_;
  std::string_view payload;
  framesLeft_ = false;
  // A frame's handling may end the connection (and empty the buffer); the
  // frames after it belong to no connection any more.
  while (generation == generation_ && receive_.NextPayload(payload)) {
    HandlePayload(payload);
    // The deadline is checked only after a frame has been handled, and only while
    // receive_.HasFrame() holds, so each pass handles at least one available frame and framesLeft_
    // is set only when more wait.
    if (generation == generation_ && receive_.HasFrame() &&
        clock_.SteadyMilliseconds() >= deadline) {
      framesLeft_ = true;
      break;
    }
  }
  return framesLeft_;
}

void Client::HandlePayload(std::string_view payload) {
  // Init payloads are handled before the acceptance check, because the accepted init reply is what
  // sets accepted_.
  if (HandleInitReply(payload)) return;
  // Too short to name a message; and before the accepted init reply no keys
  // of this connection exist to unscramble with.
  if (payload.size() < 2 || !accepted_) return;
  // Unscrambling writes into the reused plain_ buffer; the first two plain bytes select the
  // message, and the rest are its fields.
  if (!PacketScrambler::UnscramblePayload(receiveKey_, payload, plain_) || plain_.size() < 2)
    return;
  if (services_.dispatcher == nullptr) return;
  try {
    services_.dispatcher->Dispatch(static_cast<std::uint8_t>(plain_[0]),
                                   static_cast<std::uint8_t>(plain_[1]),
                                   std::string_view(plain_).substr(2));
  } catch (...) {
    // A message that fails is dropped alone; the next frame is handled.
  }
}

bool Client::HandleInitReply(std::string_view payload) {
  if (payload.size() < 2 || static_cast<std::uint8_t>(payload[0]) != kInitByte ||
      static_cast<std::uint8_t>(payload[1]) != kInitByte)
    return false;
  try {
    ApplyInitReply(InitReply::Read(payload));
  } catch (...) {
    // The tests end here; the payload still was an init payload.
  }
  // Returns true even when reading or applying the reply threw, so an init payload is never
  // treated as a scrambled message.
  return true;
}

void Client::ApplyInitReply(const InitReply& reply) {
  // Refused and banned replies only set flags here; their messages are shown by the disconnect
  // handlers when the connection drops.
  switch (reply.kind) {
    case InitReply::Kind::kRefused:
      refused_ = true;
      break;
    case InitReply::Kind::kBanned:
      banned_ = true;
      if (reply.permanent) permanentBan_ = true;
      if (reply.banMinutes) banMinutes_ = *reply.banMinutes;
      break;
    case InitReply::Kind::kProtocolMismatch:
      // versionMessage_ makes OnDisconnect skip its own messages, since this one is already on
      // screen.
      versionMessage_ = true;
      SetInputEnabled(false);
      ShowMenuMessage(PairedText(kVersionPair, false),
                      "Incompatible server protocol ( " + std::to_string(reply.protocolNumber) +
                          " ) Use the latest client to connect this server.");
      break;
    case InitReply::Kind::kOldClient:
      versionMessage_ = true;
      SetInputEnabled(false);
      // The server names three numbers, so the oldest version goes without a letter.
      ShowMenuMessage(PairedText(kVersionPair, false),
                      PairedText(kVersionPair, true) + " " +
                          core::TMainForm::VersionString(reply.major, reply.minor, reply.revision,
                                                         '0') +
                          ".");
      break;
    case InitReply::Kind::kAccepted: {
      // The receive side's reversal divides by its key and the send side
      // refuses a key of 0: such a reply cannot start a connection.
      if (reply.receiveKey == 0 || reply.sendKey == 0) break;
      // The sequence start and both keys are set before the answer is sent, so the answer is built
      // with this connection's keys.
      SetKeys(Handshake::SequenceStartFromInitReply(reply.sequenceInput1, reply.sequenceInput2),
              reply.receiveKey, reply.sendKey);
      serverAnswer_ = reply.serverAnswer;
      ownId_ = reply.ownId;
      accepted_ = true;
      ContinueMenuAfterInit();
      // The answer carries the send key, the receive key and the own id, each encoded two wide.
      std::string fields = EncodeNumber(sendKey_, 2);
      NumberCode::AppendNumber(fields, receiveKey_, 2);
      NumberCode::AppendNumber(fields, static_cast<std::uint32_t>(ownId_), 2);
      Send(kActionAcceptAnswer, kFamilyConnection, fields);
      break;
    }
    case InitReply::Kind::kBulkData:
      // Bulk data writes map and table files: it is taken only from a
      // server whose handshake this connection has accepted.
      if (accepted_ && services_.dispatcher != nullptr)
        services_.dispatcher->DispatchInitData(reply.code, reply.bulk);
      break;
    case InitReply::Kind::kNotInit:
    case InitReply::Kind::kIgnored:
      break;
  }
}

void Client::ContinueMenuAfterInit() {
  // A pending account creation takes precedence over a pending login; with neither pending, only
  // kOther is cleared.
  if (ProgramState() != core::kStateMenu) return;
  MenuConnectionService* menu = services_.menu;
  EditsConnectionService* edits = services_.edits;
  core::AnimationController* hub = services_.hub;
  if (menu == nullptr) return;
  menu->ClearPending(MenuConnectionService::kOther);
  const auto stopCredits = [this] {
    if (services_.credits != nullptr && services_.credits->IsRunning()) services_.credits->Stop();
  };

  if (menu->IsPending(MenuConnectionService::kAccountCreation)) {
    menu->ClearPending(MenuConnectionService::kAccountCreation);
    stopCredits();
    if (edits != nullptr) edits->RemoveAll();
    hub->SetSubState(core::kScreenAccountCreation);
    if (services_.graphics != nullptr) services_.graphics->LoadMenuScreen();
    if (edits != nullptr) {
      for (const BoxPlace& box : kAccountBoxes) AddBox(*edits, box);
      // Boxes 3 and 4 are masked, and box 3 also gets the strength meter; boxes 1, 8 and 9 refuse
      // leading and doubled spaces.
      edits->SetPassword(3, true);
      edits->SetPassword(4, true);
      edits->SetStrengthMeter(3, true);
      edits->SetAllowSpace(1, true);
      for (const std::int32_t id : {3, 4, 10}) edits->SetAllowSpace(id, false);
      for (const std::int32_t id : {1, 8, 9}) {
        edits->SetNoLeadingSpace(id);
        edits->SetNoDoubleSpace(id);
      }
      for (const BoxFilter& filter : kAccountFilters) edits->SetFilter(filter.id, filter.level);
      for (const std::int32_t id : {1, 3, 4}) edits->SetMaxLength(id, kNameLength);
    }
    menu->OpenListBox();
    for (const std::int32_t n : kAccountIntroTexts) {
      const std::string text = services_.text ? services_.text(n) : std::string();
      // The second argument is true for every intro text except the last.
      menu->AddWrappedText(text, n != kAccountIntroTexts[2]);
    }
    if (edits != nullptr) edits->Focus(1);
    return;
  }

  if (!menu->IsPending(MenuConnectionService::kLogin)) return;
  menu->ClearPending(MenuConnectionService::kLogin);
  stopCredits();
  if (edits != nullptr) edits->RemoveAll();
  // The count of failed logins restarts with each new login screen.
  failedLogins_ = 0;
  if (services_.graphics != nullptr) services_.graphics->LoadMenuListScreen2();
  const bool skipSoftPad = services_.config != nullptr && services_.config->GetSkipSoftPad();
  hub->SetSubState(skipSoftPad ? core::kScreenLogin : core::kScreenAccountLogin);
  if (edits == nullptr) return;
  // With GetSkipSoftPad set, both the name and password boxes are laid out here; without it, only
  // the account box is.
  if (skipSoftPad) {
    for (const BoxPlace& box : kLoginBoxes) AddBox(*edits, box);
    for (const BoxFilter& filter : kLoginFilters) edits->SetFilter(filter.id, filter.level);
    edits->SetAllowSpace(1, true);
    edits->SetAllowSpace(2, false);
    edits->SetPassword(2, true);
    edits->SetMaxLength(1, kNameLength);
    edits->SetMaxLength(2, kNameLength);
    const std::string account =
        services_.config != nullptr ? services_.config->GetAutoAccountName() : std::string();
    // A stored account name longer than one character is filled in, and focus moves to the
    // password box; otherwise focus starts on the name box.
    if (account.size() > 1) {
      edits->SetText(1, account);
      edits->Focus(2);
    } else {
      edits->Focus(1);
    }
  } else {
    AddBox(*edits, kAccountOnlyBox);
    edits->SetFilter(1, 5);
    edits->SetAllowSpace(1, true);
    edits->SetMaxLength(1, kNameLength);
    edits->Focus(1);
  }
}

int Client::Send(std::uint8_t action, std::uint8_t family, std::string_view fields) {
  // Requests go out only on an active socket, and every path returns 0.
  if (services_.socket == nullptr || !services_.socket->IsActive()) return 0;
  try {
    const std::string frame = builder_.BuildPacket(sendKey_, action, family, fields);
    // An empty frame from the builder means nothing is written or traced.
    if (frame.empty()) return 0;
    services_.socket->Write(frame);
    platform::Trace::Line("request", std::to_string(family) + " " + std::to_string(action));
  } catch (...) {
    // Requests are fire-and-forget.
  }
  return 0;
}

void Client::OnDisconnect() {
  // Whatever the old connection left unread must not reach the next one.
  ++generation_;
  receive_.Clear();
  framesLeft_ = false;
  tokens_.BeginRead({}, TokenReader::kFieldDelimiter);

  // The state is read before anything is reset, so the handlers can choose between in-game and
  // menu messages.
  const std::int32_t state = ProgramState();
  // Only one branch shows anything: a version message already on screen comes first, then an
  // accepted connection, then an unaccepted one in the menu state.
  if (versionMessage_) {
    // The version or protocol message is on screen already.
  } else if (accepted_) {
    DisconnectWhileAccepted(state);
  } else if (state == core::kStateMenu) {
    DisconnectBeforeAccepted();
  }

  // After the handlers, accepted_, versionMessage_ and banned_ are reset, and every pending menu
  // action is cleared.
  accepted_ = false;
  versionMessage_ = false;
  banned_ = false;
  if (MenuConnectionService* menu = services_.menu) {
    menu->ClearPending(MenuConnectionService::kAccountCreation);
    menu->ClearPending(MenuConnectionService::kOther);
    menu->ClearPending(MenuConnectionService::kLogin);
  }
  if (services_.socket != nullptr) services_.socket->Close();
}

void Client::DisconnectWhileAccepted(std::int32_t state) {
  // In game, the lost-connection box is shown through the game controller when there is one, and
  // input is disabled either way.
  if (state == core::kStateGame) {
    if (services_.hub != nullptr) {
      if (core::GameControllerService* game = services_.hub->Controllers().game.get())
        game->ShowMessage(kOneButton, kConnectionLostPurpose,
                          PairedText(kLostInGamePair, false), PairedText(kLostInGamePair, true));
    }
    SetInputEnabled(false);
    return;
  }
  if (state != core::kStateMenu) return;
  if (MenuConnectionService* menu = services_.menu) {
    menu->SetBusyWaiting(false);
    menu->ClearBusyFlag();
  }
  ReturnToMainMenu();
  SetInputEnabled(false);
  // A refusal and a ban may both show; the later box covers the earlier.
  if (refused_) ShowMenuPair(kRefusedPair);
  if (banned_) ShowMenuPair(kBannedPair);
  if (!refused_ && !banned_) {
    // Reason flags are tested in order from 3 to 6, and only the first one set shows a message;
    // flag 4 also restores the saved login. With none set, the generic connection-lost text shows.
    if (GetReasonFlag(3)) {
      ShowMenuPair(kAccountReasonPair);
    } else if (GetReasonFlag(4)) {
      if (services_.menu != nullptr) services_.menu->RestoreSavedLogin();
      ShowMenuPair(kLoginReasonPair);
    } else if (GetReasonFlag(5)) {
      ShowMenuMessage("Login Refused",
                      "Too many account lookups from this connection. Try again in a few minutes.");
    } else if (GetReasonFlag(6)) {
      ShowMenuMessage("Server Busy",
                      "The server is very busy at this moment. Please try again shortly.");
    } else {
      ShowMenuPair(kConnectionLostPair);
    }
  }
  // Ban state and every reason flag are cleared so they cannot carry into a later disconnect.
  banned_ = false;
  permanentBan_ = false;
  for (bool& flag : reasonFlags_) flag = false;
  accepted_ = false;
  if (MenuConnectionService* menu = services_.menu) {
    menu->CloseListBox();
    menu->ClosePrompt();
  }
}

void Client::DisconnectBeforeAccepted() {
  ReturnToMainMenu();
  // The flags are copied first because each branch clears its own flag, while the final check
  // needs the values from before.
  const bool refused = refused_;
  const bool banned = banned_;
  if (refused) {
    accepted_ = false;
    refused_ = false;
    SetInputEnabled(false);
    ShowMenuPair(kRefusedPair);
  }
  if (banned) {
    accepted_ = false;
    banned_ = false;
    SetReasonFlag(3, false);
    SetReasonFlag(4, false);
    // A ban plays a sound and shows either the permanent text or the temporary text followed by
    // the minutes; e.g. banMinutes_ 30 gives "<text> 30 minutes".
    if (services_.sfx != nullptr) services_.sfx->PlayEffectFull(kBanSound);
    if (permanentBan_) {
      ShowMenuPair(kPermanentBanPair);
    } else {
      ShowMenuMessage(PairedText(kTemporaryBanPair, false),
                      PairedText(kTemporaryBanPair, true) + " " + std::to_string(banMinutes_) +
                          TextServices::UnscrambleString(kMinutesWord));
    }
    permanentBan_ = false;
  }
  if (!refused && !banned) {
    accepted_ = false;
    SetInputEnabled(false);
    ShowMenuPair(kNotConnectedPair);
  }
}

void Client::ReturnToMainMenu() {
  // While credits run, the boxes, background and sub-state are left as they are.
  if (services_.credits != nullptr && services_.credits->IsRunning()) return;
  if (services_.edits != nullptr) services_.edits->RemoveAll();
  if (services_.graphics != nullptr) services_.graphics->ReloadMenuBackground();
  if (services_.hub != nullptr) services_.hub->SetSubState(core::kScreenMain);
}

void Client::SetKeys(std::int32_t sequenceStart, std::uint8_t receiveKey, std::uint8_t sendKey) {
  builder_.SetSequenceStart(sequenceStart);
  receiveKey_ = receiveKey;
  sendKey_ = sendKey;
}

// Flags 3 to 6 map to reasonFlags_[0] to [3]; any other number reads false, and setting it does
// nothing.
bool Client::GetReasonFlag(int n) const { return n >= 3 && n <= 6 && reasonFlags_[n - 3]; }

void Client::SetReasonFlag(int n, bool on) {
  if (n >= 3 && n <= 6) reasonFlags_[n - 3] = on;
}

void Client::LoadWordFilter() {
  // A missing or unreadable list leaves the filter empty, without a word.
  const std::optional<std::string> stored = platform::ReadWholeFile(services_.wordFilterFile);
  words_.LoadStored(stored ? *stored : std::string());
}

std::string Client::FilterWords(std::string_view text) const {
  // Without a config, both filter switches are off.
  const bool filter = services_.config != nullptr && services_.config->GetFilter();
  const bool filterAll = services_.config != nullptr && services_.config->GetFilterAll();
  return words_.FilterWords(text, filter, filterAll);
}

std::string Client::MakeDrunkText(std::string_view text) {
  // Relies on services_.random, which the constructor always sets.
  return TextServices::MakeDrunkText(text, *services_.random);
}

void Client::ShowMenuPair(std::int32_t pair) {
  ShowMenuMessage(PairedText(pair, false), PairedText(pair, true));
}

void Client::ShowMenuMessage(const std::string& title, const std::string& text) {
  if (services_.menu != nullptr) services_.menu->ShowMessage(kMenuMessageType, title, text);
}

void Client::SetInputEnabled(bool enabled) {
  if (services_.edits != nullptr) services_.edits->SetInputEnabled(enabled);
}

std::string Client::PairedText(std::int32_t pair, bool second) const {
  // A missing text service yields an empty string, and a missing hub yields state 0.
  return services_.pairedText ? services_.pairedText(pair, second) : std::string();
}

std::int32_t Client::ProgramState() const {
  return services_.hub != nullptr ? services_.hub->GetState() : 0;
}

}  // namespace protocol
