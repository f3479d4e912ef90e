#pragma once

// A chat controller for tests: texts measured at fixed widths, lines logged
// to a real chat log in a folder of its own, the global channel's requests
// recorded.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/f_file_log.h"
#include "protocol/action_throttle.h"
#include "protocol/packet_operator.h"
#include "support/fake_clock.h"
#include "support/fake_machine_identity.h"
#include "support/recording_request_sink.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"
#include "ui/chat_controller.h"
#include "ui/chat_text_measurer.h"

namespace test_support {

// Every character 10 pixels wide but "W", which is 15.
class FixedWidthMeasurer final : public ui::ChatTextMeasurer {
 public:
  static constexpr int kWidth = 10;
  static constexpr int kWideWidth = 15;

  bool BeginText() override { return canBegin; }
  int TextWidth(std::string_view text) override {
    measuredCharacters += text.size();
    int width = 0;
    for (char c : text) width += c == 'W' ? kWideWidth : kWidth;
    return width;
  }
  void EndText() override {}

  bool canBegin = true;
  // Every character of every text measured, counted.
  std::size_t measuredCharacters = 0;
};

// A real chat log, in a folder that is the working folder meanwhile.
class ChatLogCapture {
 public:
  ChatLogCapture() {
    folder_.Write("chatlog.txt", "");
    log_ = std::make_unique<core::FFileLog>(true, "chatlog.txt", [] { return std::string("t"); });
  }
  core::FFileLog& Log() { return *log_; }
  // Each line as "[K] text", the stamp left out; the log is flushed first.
  std::vector<std::string> Lines() {
    log_->Close();
    std::ifstream in(folder_.Path() / "chatlog.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line.substr(line.find(' ') + 1));
    }
    log_->Open("chatlog.txt");
    // Lines already read are not read again.
    std::filesystem::resize_file(folder_.Path() / "chatlog.txt", 0);
    return lines;
  }

 private:
  TempFolder folder_;
  WorkingDirectory inside_{folder_.Path()};
  std::unique_ptr<core::FFileLog> log_;
};

// The global channel's requests as "family/action fields".
inline std::vector<std::string> Sent(const RecordingRequestSink& sink) {
  std::vector<std::string> out;
  for (const auto& r : sink.sent)
    out.push_back(std::to_string(static_cast<int>(r.family)) + "/" + std::to_string(r.action) +
                  " " + r.fields);
  return out;
}

struct ChatRig {
  ChatRig() {
    services.measurer = &measurer;
    services.log = &log.Log();
    services.requests = &requests;
  }
  ui::ChatController& Make() {
    chat = std::make_unique<ui::ChatController>(services);
    return *chat;
  }

  FixedWidthMeasurer measurer;
  ChatLogCapture log;
  RecordingRequestSink sink;
  FakeClock clock;
  FakeMachineIdentity machine;
  protocol::ActionThrottle throttle{clock};
  protocol::PacketOperator requests{sink, throttle, clock, machine};
  ui::ChatServices services;
  std::unique_ptr<ui::ChatController> chat;
};

}  // namespace test_support
