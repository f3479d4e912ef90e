#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace config_tool {

// The settings file as a list of lines that a save edits in place: each
// setting rewrites the line that already holds its key, so comments,
// sections, blank lines, unknown keys and the order of lines stay as they
// are. Nothing is ever added; a key without a line is not written. The lines
// are held as one text, which an edit writes anew once: a file of any number
// of lines is held in about its own size, and a save costs each of its
// settings one pass over it.
class SettingsFileWriter {
 public:
  // Starts with the built-in template.
  SettingsFileWriter();

  // Replaces the lines by those of a file's bytes, split at CR LF, CR or LF;
  // a final line break adds no empty line. The bytes become the lines' text.
  void LoadText(std::string text);
  std::vector<std::string> Lines() const;

  // Rewrites every line that sets `key` to `key as written` + "=" + the value
  // in its single-line form; with `drop`, a value whose form is "-1" or ""
  // removes those lines instead.
  void WriteSetting(std::string_view key, std::string_view value, bool drop);
  void WriteSwitch(std::string_view key, bool on);
  void WriteNumber(std::string_view key, std::int32_t number, bool drop);
  void WriteColour(std::string_view key, std::int32_t number);

  // The value forms. A text is written as it stands but for its CRs and LFs,
  // which are left out: a break inside a value would end its line there and
  // leave the rest as a line that no later save of the key reaches.
  static std::string SingleLineText(std::string_view text);
  static std::string SwitchText(bool on) { return on ? "on" : "off"; }
  static std::string ColourText(std::int32_t number);
  static std::string VolumeText(bool checked, std::int32_t volume);

  // Every line followed by CR LF.
  std::string Text() const;
  // Writes Text() to a temporary file beside path and renames it over path.
  bool SaveTo(const std::filesystem::path& path) const;

 private:
  // Every line followed by a line feed (the last one's may be missing); a
  // line holds no CR and no LF.
  std::string lines_;
};

}  // namespace config_tool
