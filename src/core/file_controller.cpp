/*
 * Builds the paths of the client's numbered data, graphics, sound and music files, and checks that
 * a fixed set of them exists. Each path is the folder, a family's start, the number padded to
 * three digits and the family's ending. The second effect family adds a variant suffix, either
 * given or chosen at random. The constructor lists the required files once, and Check walks them
 * in that order, stopping at the first missing one and keeping its path and kind letter.
 */
#include "core/file_controller.h"

#include <string_view>

#include "platform/file_lookup.h"

namespace core {

namespace {

// A family's path is its folder and name start, the number text, its ending.
struct Family {
  std::string_view start;
  std::string_view ending;
};

constexpr Family kData{"data/data", ".qdf"};
constexpr Family kGraphics{"gfx/gfx", ".qgf"};
constexpr Family kEffect{"sfx/client/sound", ".wav"};
constexpr Family kEffect2{"sfx/effect/hit", ".wav"};
constexpr Family kEffect3{"sfx/ctrl/cue", ".wav"};
constexpr Family kEffect4{"sfx/effect/spell", ".wav"};
constexpr Family kAmbient{"sfx/ctrl/ambient", ".wav"};
constexpr Family kInstrument{"sfx/instr/instrument", ".wav"};
constexpr Family kMusic{"music/track", ".mid"};
constexpr Family kMusic2{"music/jukebox/song", ".mid"};

// The number of variant files per second-family effect; ListRequiredFiles requires every variant
// of effect 1.
constexpr int kSecondFamilyVariants = 4;

std::string PathOf(const std::filesystem::path& folder, const Family& family,
                   std::string_view numberText) {
  // An empty folder gives relative paths; otherwise one trailing separator is appended, so folder
  // "game" and data file 5 give "game/data/data005.qdf".
  std::string path = folder.empty() ? std::string() : (folder / "").string();
  path.append(family.start).append(numberText).append(family.ending);
  return path;
}

}  // namespace

FileController::FileController(platform::RandomSource& random, std::filesystem::path folder)
    : random_(random), folder_(std::move(folder)) {
  ListRequiredFiles();
}

void FileController::ListRequiredFiles() {
  // The program file itself, with no number and no ending, is the first entry checked and reports
  // kind "D".
  requiredFiles_.push_back({{PathOf(folder_, {kProgramFile, ""}, "")}, "D"});
  for (int n = 1; n <= 13; ++n) requiredFiles_.push_back({{DataFilePath(n)}, "D"});
  for (int n = 1; n <= 25; ++n) requiredFiles_.push_back({{GraphicsFilePath(n)}, "G"});
  for (int n = 1; n <= 41; ++n) requiredFiles_.push_back({{MusicPath(n)}, "M"});
  requiredFiles_.push_back({{EffectPath(1)}, "V3"});
  // A single entry holds all four hit variants, so any missing one is reported under "V3".
  RequiredFile hits{{}, "V3"};
  for (int variant = 1; variant <= kSecondFamilyVariants; ++variant)
    hits.paths.push_back(EffectPath2Variant(1, variant));
  requiredFiles_.push_back(std::move(hits));
  requiredFiles_.push_back({{InstrumentPath(1)}, "V3"});
}

// Clears the previous result first, so a passing check leaves errorText_ and failingKind_ empty.
bool FileController::Check() {
  errorText_.clear();
  failingKind_.clear();
  for (const RequiredFile& entry : requiredFiles_) {
    for (const std::string& path : entry.paths) {
      if (platform::FindFileCaseInsensitive(path)) continue;
      errorText_ = "Corrupt file : " + path;
      failingKind_ = entry.kind;
      return false;
    }
  }
  return true;
}

// 7 gives "007", 42 gives "042" and 123 gives "123"; negative numbers get no padding, so -5 gives
// "-5".
std::string FileController::NumberText(std::int32_t n) {
  std::string digits = std::to_string(n);
  if (n >= 0 && n <= 9) return "00" + digits;
  if (n >= 10 && n <= 99) return "0" + digits;
  return digits;
}

std::string FileController::DataFilePath(std::int32_t n) const {
  return PathOf(folder_, kData, NumberText(n));
}

std::string FileController::GraphicsFilePath(std::int32_t n) const {
  return PathOf(folder_, kGraphics, NumberText(n));
}

std::string FileController::EffectPath(std::int32_t n) const {
  return PathOf(folder_, kEffect, NumberText(n));
}

std::string FileController::EffectPath2(std::int32_t n) const {
  // Adds 1 to the value random_.Next(kSecondFamilyVariants) returns and passes it to
  // EffectPath2Variant as the variant.
  return EffectPath2Variant(n, random_.Next(kSecondFamilyVariants) + 1);
}

std::string FileController::EffectPath2Variant(std::int32_t n, std::int32_t variant) const {
  return PathOf(folder_, kEffect2, NumberText(n) + "-" + std::to_string(variant));
}

std::string FileController::EffectPath3(std::int32_t n) const {
  return PathOf(folder_, kEffect3, NumberText(n));
}

std::string FileController::EffectPath4(std::int32_t n) const {
  return PathOf(folder_, kEffect4, NumberText(n));
}

std::string FileController::AmbientPath(std::int32_t n) const {
  return PathOf(folder_, kAmbient, NumberText(n));
}

std::string FileController::InstrumentPath(std::int32_t n) const {
  // A character '1' or '2' passed as its code is taken as instrument 1 or 2, so it gives the same
  // path as the plain number, "instrument001.wav" for 1.
  if (n == '1') n = 1;
  if (n == '2') n = 2;
  return PathOf(folder_, kInstrument, NumberText(n));
}

std::string FileController::MusicPath(std::int32_t n) const {
  return PathOf(folder_, kMusic, NumberText(n));
}

std::string FileController::MusicPath2(std::int32_t n) const {
  return PathOf(folder_, kMusic2, NumberText(n));
}

}  // namespace core
