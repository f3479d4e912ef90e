// Tolvane's settings file over arbitrary bytes: read as the program reads it
// (the settings, and the lines a save edits in place), every kind of value
// written, and the saved text read back line for line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config_tool/settings_file_writer.h"
#include "core/config.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::Folder().Write("config/setup.ini", text);
  const core::Config config(core::Config::Mode::ConfigurationProgram, fuzz::Folder().Path());
  config_tool::SettingsFileWriter file;
  file.LoadText(std::string(text));
  // Keys and values from the bytes too: a save writes what the form holds,
  // whose fields hold no line break.
  std::string key(text.substr(0, 8));
  std::string value(text.substr(size / 2, 16));
  for (std::string* field : {&key, &value})
    std::erase_if(*field, [](char c) { return c == '\r' || c == '\n'; });
  file.WriteSetting("HOST", config.GetHost(), false);
  file.WriteSetting(key, value, (size & 1) != 0);
  file.WriteSwitch("SHADOWS", config.GetShowShadows());
  file.WriteNumber("PORT", config.GetPort(), true);
  file.WriteColour("DEFAULTCOLOR", static_cast<std::int32_t>(size) * 7919);
  const std::vector<std::string> lines = file.Lines();
  config_tool::SettingsFileWriter reread;
  reread.LoadText(file.Text());
  if (reread.Lines() != lines) __builtin_trap();
  return 0;
}
