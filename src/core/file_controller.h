#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/random_source.h"

namespace core {

// The data-file locator: the path of every numbered data, graphics, sound and
// music file, and the start-up check that the files the client cannot run
// without are present. Paths are relative to the working folder, or start
// in the folder given (a test's).
//
// Where each family lives:
//   data files            data/dataNNN.qdf
//   graphics files        gfx/gfxNNN.qgf
//   first effect sounds   sfx/client/soundNNN.wav   (screens, windows, the map)
//   second effect sounds  sfx/effect/hitNNN-V.wav   (weapon hits, variants V 1 to 4)
//   third effect sounds   sfx/ctrl/cueNNN.wav       (sounds the server cues)
//   fourth effect sounds  sfx/effect/spellNNN.wav   (spell effects)
//   ambient sounds        sfx/ctrl/ambientNNN.wav
//   instrument sounds     sfx/instr/instrumentNNN.wav
//   music                 music/trackNNN.mid
//   second music          music/jukebox/songNNN.mid
class FileController {
 public:
  // The name of the client's own program file, the first file checked.
  static constexpr const char* kProgramFile = "quarvel";

  // One entry of the presence check. An entry holds one path, except the
  // second-family effect sound, whose four variants must all be present
  // because any of them may be asked for.
  struct RequiredFile {
    std::vector<std::string> paths;
    std::string kind;  // "D" program and data, "G" graphics, "M" music, "V3" sound
  };

  // random picks the variant of a second-family effect sound on every call.
  explicit FileController(platform::RandomSource& random, std::filesystem::path folder = {});

  // True when every required file exists. Otherwise ErrorText() names the
  // first missing path and FailingKind() the kind of its entry.
  bool Check();
  const std::string& ErrorText() const { return errorText_; }
  const std::string& FailingKind() const { return failingKind_; }
  const std::vector<RequiredFile>& RequiredFiles() const { return requiredFiles_; }

  // At least three digits from 0 up ("007", "042", "123", "1000"); negative
  // numbers as they are.
  static std::string NumberText(std::int32_t n);

  std::string DataFilePath(std::int32_t n) const;
  std::string GraphicsFilePath(std::int32_t n) const;
  std::string EffectPath(std::int32_t n) const;
  // A variant from 1 to 4 chosen at random on every call.
  std::string EffectPath2(std::int32_t n) const;
  std::string EffectPath2Variant(std::int32_t n, std::int32_t variant) const;
  std::string EffectPath3(std::int32_t n) const;
  std::string EffectPath4(std::int32_t n) const;
  std::string AmbientPath(std::int32_t n) const;
  // Ids 49 and 50 (the character codes of "1" and "2") stand for 1 and 2.
  std::string InstrumentPath(std::int32_t n) const;
  std::string MusicPath(std::int32_t n) const;
  std::string MusicPath2(std::int32_t n) const;

 private:
  void ListRequiredFiles();

  platform::RandomSource& random_;
  std::filesystem::path folder_;
  std::string errorText_;
  std::string failingKind_;
  std::vector<RequiredFile> requiredFiles_;
};

}  // namespace core
