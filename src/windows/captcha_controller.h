#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"

namespace core {
class SfxControllerService;
}
namespace platform {
class RandomSource;
}
namespace protocol {
class PacketOperator;
}
namespace ui {
class Edits;
}

namespace windows {

// What the captcha window reaches. Any may be missing; what it serves is
// then left out.
struct CaptchaServices {
  core::ServicePtr<platform::RandomSource> random{"windows::CaptchaServices::random"};
  // The answer box 23 lives in the text boxes while the window is open.
  core::ServicePtr<ui::Edits> edits{"windows::CaptchaServices::edits"};
  core::Hook<platform::Colour()> popupEditsColour{"windows::CaptchaServices::popupEditsColour"};
  core::ServicePtr<core::SfxControllerService> sfx{"windows::CaptchaServices::sfx"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::CaptchaServices::requests"};
  core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage{
      "windows::CaptchaServices::statusMessage"};
  // The background and glyph surfaces, made on opening and freed on
  // closing; glyphsReady loads the glyph data into them (false when it
  // cannot).
  core::Hook<void()> createGraphics{"windows::CaptchaServices::createGraphics"};
  core::Hook<void()> freeGraphics{"windows::CaptchaServices::freeGraphics"};
  core::Hook<bool()> glyphsReady{"windows::CaptchaServices::glyphsReady"};
  core::Hook<void()> raiseViewportRedraw{"windows::CaptchaServices::raiseViewportRedraw"};
};

// Five letters to type, shown swaying, two of them hidden at a time, with a
// faint decoy between them. The server poses the challenge and confirms it;
// the chat line can pose one of the client's own. It has no close button
// and Escape leaves it alone.
class CaptchaController final : public WindowController {
 public:
  static constexpr platform::Point kHome{190, 80};
  static constexpr std::int32_t kWidth = 225;
  static constexpr std::int32_t kHeight = 185;
  // The window stops at x 404 and y 123.
  static constexpr std::int32_t kRightLimit = 403;
  static constexpr std::int32_t kBottomLimit = 122;
  static constexpr platform::Rect kConfirmButton{116, 144, 206, 175};
  static constexpr std::int32_t kAnswerBox = 23;
  static constexpr std::int32_t kChatLine = 11;
  static constexpr std::int32_t kBoxGroup = 3;
  static constexpr platform::Point kBoxOffset{118, 116};
  static constexpr platform::Size kBoxSize{100, 20};
  static constexpr std::int32_t kBoxFilter = 5;
  static constexpr std::int32_t kUpperCase = 1;
  static constexpr std::size_t kLetters = 5;
  // Client challenges use "A" to "X" only.
  static constexpr int kLetterRange = 24;
  static constexpr std::size_t kOffsets = 7;
  static constexpr std::uint8_t kPhases = 140;
  static constexpr std::uint8_t kHideTicks = 10;
  static constexpr std::uint8_t kWrongBeforeRenewal = 4;
  static constexpr std::int32_t kSolvedSound = 17;
  static constexpr std::int32_t kWrongSound = 52;
  static constexpr std::int32_t kRenewSound = 53;
  static constexpr std::int32_t kStatusKind = 3;
  static constexpr std::int32_t kLetterPitch = 34;
  // The noise slice's corner and the decoy's place move every frame.
  static constexpr int kNoiseLeftRange = 30;
  static constexpr int kNoiseTopRange = 160;
  static constexpr std::uint8_t kDecoyShortest = 12;
  static constexpr std::uint8_t kDecoyCycle = 16;

  // The picks of one drawn frame.
  struct Decoy {
    char letter = 'A';
    // Between letter places slot and slot + 1 (0-based).
    std::int32_t slot = 0;
    std::int32_t drop = 0;
  };
  struct FramePicks {
    platform::Point noise;
    std::optional<Decoy> decoy;
  };

  explicit CaptchaController(CaptchaServices services = {}) : s_(std::move(services)) {}

  // Closes a shown challenge first; true when the glyphs are ready.
  bool Open(std::int32_t id, const std::string& text, std::uint32_t reward);
  // The chat line's challenge: the client makes the letters.
  bool OpenLocal(std::int32_t id, std::uint32_t reward) { return Open(id, "", reward); }
  // A new challenge, open or not. A text of exactly five letters is the
  // server's; anything else makes the client draw its own.
  void SetText(std::int32_t id, const std::string& text);
  // The confirm button or Enter on the answer box.
  void Submit();

  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  void Tick() override;
  // The answer box goes with the window's open byte.
  void Hide();

  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override { frame_.Release(); }
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  // Drawn by the captcha's own drawing.
  void DrawWindow() override {}

  // Drawing: called once per drawn frame, it moves the decoy's count.
  FramePicks NextFrame();
  // The letters' sideways sway, 7 to 14 over the phase cycle.
  std::int32_t Sway() const;
  // Letter position i, 1 to 5.
  bool LetterHidden(std::size_t i) const { return i == hiddenA_ || i == hiddenB_; }
  std::int32_t LetterOffset(std::size_t i) const { return letterOffsets_[i]; }
  const std::string& Challenge() const { return challenge_; }
  bool FromServer() const { return fromServer_ != 0; }
  std::int32_t Id() const { return captchaId_; }
  std::uint32_t Reward() const { return reward_; }
  bool GlyphsMissing() const { return glyphsMissing_ != 0; }
  bool ConfirmHover() const { return confirmHover_ != 0; }
  std::uint8_t Phase() const { return phase_; }
  std::uint8_t WrongCount() const { return wrongCount_; }

 private:
  int Random(int bound) const;
  std::string RandomLetters() const;
  void DrawOffsets();
  void DrawHidden();
  void AddAnswerBox();
  void Sound(std::int32_t effect) const;
  void Status(const std::string& text) const;
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  CaptchaServices s_;
  WindowFrame frame_{kHome.x, kHome.y};
  std::uint8_t confirmHover_ = 0;
  std::array<std::uint8_t, kOffsets> letterOffsets_{};
  std::uint8_t phase_ = 0;
  std::uint8_t hiddenA_ = 1;
  std::uint8_t hiddenB_ = 1;
  std::uint8_t hideTimer_ = 0;
  std::uint8_t decoyTimer_ = 0;
  std::int32_t captchaId_ = 0;
  std::string challenge_;
  std::uint8_t fromServer_ = 0;
  // Unsigned: the server's four bytes may exceed 2^31. Zero until a first
  // challenge names one.
  std::uint32_t reward_ = 0;
  std::uint8_t wrongCount_ = 0;
  std::uint8_t glyphsMissing_ = 0;
};

}  // namespace windows
