/*
 * Runs a five-letter captcha window. Open places it at a random spot, picks the challenge (the
 * server's text when exactly five characters, otherwise random letters), adds the answer box and
 * creates the graphics. Submit checks the box against the challenge, and on repeated misses renews
 * it through the server or locally. Tick drives the sway phase, letter offsets and hidden letters,
 * and NextFrame picks each frame's noise and decoy. Close and Hide both remove the answer box;
 * only Close returns focus to chat, frees the graphics and redraws. Every random pick goes through
 * Random, which gives 0 without a random source.
 */
#include "windows/captcha_controller.h"

#include <algorithm>
#include <cctype>

#include "core/sound_service.h"
#include "platform/random_source.h"
#include "protocol/packet_operator.h"
#include "ui/edits.h"

namespace windows {

namespace {

// Spread of the random placement added to kLeftBase and kTopBase.
constexpr int kPositionRangeX = 20;
constexpr int kPositionRangeY = 16;
constexpr std::int32_t kLeftBase = 200;
constexpr std::int32_t kTopBase = 60;
constexpr int kPhaseSteps = 4;
constexpr std::uint8_t kPhaseStep = 10;
constexpr std::uint8_t kOffsetRedrawEvery = 40;
constexpr int kOffsetRange = 5;
constexpr int kDecoyExtraRange = 4;
constexpr int kDecoySlots = 4;
constexpr int kDecoyDrops = 2;

const std::string kTooShortText = "Please enter the 5 characters of the captcha.";
const std::string kWrongText = "Wrong captcha answer, please try again.";

// The unsigned char cast keeps std::toupper defined for bytes above 127.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Without a random source every pick is 0: the window opens at (200, 60), phase 0, and a local
// challenge is "AAAAA".
int CaptchaController::Random(int bound) const { return s_.random ? s_.random->Next(bound) : 0; }

std::string CaptchaController::RandomLetters() const {
  std::string letters;
  for (std::size_t i = 0; i < kLetters; ++i)
    letters.push_back(static_cast<char>('A' + Random(kLetterRange)));
  return letters;
}

void CaptchaController::DrawOffsets() {
  for (std::uint8_t& offset : letterOffsets_) offset = static_cast<std::uint8_t>(Random(kOffsetRange));
}

void CaptchaController::DrawHidden() {
  // Both picks are offset by 1, so neither is ever 0.
  hiddenA_ = static_cast<std::uint8_t>(1 + Random(static_cast<int>(kLetters)));
  hiddenB_ = static_cast<std::uint8_t>(1 + Random(static_cast<int>(kLetters)));
}

void CaptchaController::Sound(std::int32_t effect) const {
  if (s_.sfx) s_.sfx->PlayEffectFull(effect);
}

void CaptchaController::Status(const std::string& text) const {
  if (s_.statusMessage) s_.statusMessage(kStatusKind, text);
}

void CaptchaController::AddAnswerBox() {
  ui::Edits* edits = s_.edits;
  if (!edits) return;
  edits->Add(kAnswerBox, kBoxGroup, frame_.x + kBoxOffset.x, frame_.y + kBoxOffset.y,
             kBoxSize.width, kBoxSize.height);
  edits->SetDrawBackground(kAnswerBox, false);
  if (s_.popupEditsColour) edits->SetColor(kAnswerBox, s_.popupEditsColour());
  edits->SetMaxLength(kAnswerBox, static_cast<std::int32_t>(kLetters));
  edits->SetCaseRule(kAnswerBox, kUpperCase);
  edits->SetAllowSpace(kAnswerBox, false);
  edits->SetFilter(kAnswerBox, kBoxFilter);
  edits->Focus(kAnswerBox);
}

bool CaptchaController::Open(std::int32_t id, const std::string& text, std::uint32_t reward) {
  // Reopening closes first, so the old box is removed and its graphics freed before new ones are
  // added.
  if (frame_.open) Close();
  frame_.x = kLeftBase + Random(kPositionRangeX);
  frame_.y = kTopBase + Random(kPositionRangeY);
  // The starting phase is always a multiple of kPhaseStep.
  phase_ = static_cast<std::uint8_t>(kPhaseStep * Random(kPhaseSteps));
  DrawOffsets();
  DrawHidden();
  SetText(id, text);
  reward_ = reward;
  frame_.open = 1;
  Redraw();
  AddAnswerBox();
  if (s_.createGraphics) s_.createGraphics();
  // The window stays open when glyphs are not ready; the false result and glyphsMissing_ record
  // it.
  const bool ready = s_.glyphsReady && s_.glyphsReady();
  glyphsMissing_ = ready ? 0 : 1;
  return ready;
}

void CaptchaController::SetText(std::int32_t id, const std::string& text) {
  // Exactly five: the letters are drawn by position and a longer text would
  // reach past the five places.
  if (text.size() == kLetters) {
    // Upper-cased to match the box's upper-case rule, so a typed answer can equal it.
    challenge_ = Upper(text);
    fromServer_ = 1;
  } else {
    challenge_ = RandomLetters();
    fromServer_ = 0;
  }
  captchaId_ = id;
  wrongCount_ = 0;
}

void CaptchaController::Submit() {
  const std::string answer = s_.edits ? s_.edits->GetText(kAnswerBox) : std::string();
  // A short answer is not counted as a miss and leaves the box text as it is.
  if (answer.size() < kLetters) {
    Sound(kWrongSound);
    Status(kTooShortText);
    return;
  }
  if (answer == challenge_) {
    // A server challenge stays open until the server confirms or renews it.
    if (fromServer_) {
      if (s_.requests) s_.requests->SendCaptcha3(answer);
      return;
    }
    // A solved local challenge is reported only when it carries a reward.
    if (reward_ > 0 && s_.requests) s_.requests->SendCaptcha3(answer);
    Sound(kSolvedSound);
    Close();
    return;
  }
  // Each miss clears the box. The first kWrongBeforeRenewal misses only count; the next one renews
  // the challenge and restarts the count.
  if (s_.edits) s_.edits->SetText(kAnswerBox, "");
  if (wrongCount_ < kWrongBeforeRenewal) {
    ++wrongCount_;
    Sound(kWrongSound);
  } else {
    Sound(kRenewSound);
    wrongCount_ = 0;
    if (fromServer_) {
      if (s_.requests) s_.requests->SendCaptcha1(captchaId_);
    } else {
      challenge_ = RandomLetters();
    }
  }
  Status(kWrongText);
}

void CaptchaController::Close() {
  if (ui::Edits* edits = s_.edits) {
    edits->Remove(kAnswerBox);
    // Focus goes back to the chat line, since the answer box no longer exists.
    edits->Focus(kChatLine);
  }
  if (s_.freeGraphics) s_.freeGraphics();
  frame_.open = 0;
  Redraw();
}

void CaptchaController::Hide() {
  frame_.open = 0;
  // Unlike Close, the graphics stay, focus is not moved and no redraw is raised.
  if (s_.edits) s_.edits->Remove(kAnswerBox);
}

void CaptchaController::Tick() {
  if (!frame_.open) return;
  Redraw();
  // The phase wraps at kPhases, and offsets are redrawn whenever it passes a multiple of 40,
  // including the wrap to 0.
  if (++phase_ >= kPhases) phase_ = 0;
  if (phase_ % kOffsetRedrawEvery == 0) DrawOffsets();
  // Hidden letters are picked again once the timer goes past kHideTicks.
  if (++hideTimer_ > kHideTicks) {
    hideTimer_ = 0;
    DrawHidden();
  }
}

// The sway rises, then falls. Example: phase 0 gives 8, phase 60 gives 14, and phase 35 and phase
// 95 both give 11.
std::int32_t CaptchaController::Sway() const {
  std::int32_t s = phase_ / kPhaseStep;
  if (s > 6) s = 12 - s;
  return s + 8;
}

CaptchaController::FramePicks CaptchaController::NextFrame() {
  FramePicks picks;
  picks.noise = {Random(kNoiseLeftRange), Random(kNoiseTopRange)};
  ++decoyTimer_;
  // The threshold is re-drawn every frame. Past it a decoy is picked on each frame until the timer
  // exceeds kDecoyCycle and restarts.
  if (decoyTimer_ > kDecoyShortest + Random(kDecoyExtraRange)) {
    Decoy decoy;
    decoy.letter = static_cast<char>('A' + Random(kLetterRange));
    decoy.slot = Random(kDecoySlots);
    decoy.drop = Random(kDecoyDrops);
    picks.decoy = decoy;
    if (decoyTimer_ > kDecoyCycle) decoyTimer_ = 0;
  }
  return picks;
}

void CaptchaController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  if (frame_.Hit(kConfirmButton, x, y)) {
    Submit();
    return;
  }
  // A press outside the confirm button may start a window drag.
  frame_.Press(x, y, kWidth, kHeight, false, false);
}

void CaptchaController::MouseMove(std::int32_t x, std::int32_t y) {
  if (frame_.dragging) {
    frame_.Drag(x, y, kRightLimit, kBottomLimit);
    // The box is moved with the window so it stays at kBoxOffset from the corner.
    if (s_.edits)
      s_.edits->SetPosition(kAnswerBox, frame_.x + kBoxOffset.x, frame_.y + kBoxOffset.y);
    Redraw();
  } else if (WindowFrame::SetHover(confirmHover_, frame_.Hit(kConfirmButton, x, y))) {
    Redraw();
  }
}

}  // namespace windows
