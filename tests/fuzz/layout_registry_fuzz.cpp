// The per-character layout store over arbitrary bytes as its registry file,
// with server and character names taken from the same bytes (the server
// sends them): every section opened, read, written and closed, and what was
// written read back as written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/win_register.h"
#include "fuzz/fuzz_folder.h"
#include "platform/registry_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  fuzz::Folder().Write("registry.ini", input);
  platform::RegistryStore store(fuzz::Folder().Path() / "registry.ini");
  core::WinRegister layouts(store);
  layouts.SetServer(std::string(input.substr(0, 12)));
  layouts.SetPort(static_cast<std::int32_t>(size));
  layouts.SetCharacter(std::string(input.substr(size / 2, 12)));
  layouts.BuildPaths();
  const std::string text(input.substr(size / 3, 20));
  for (std::int32_t section = core::WinRegister::kInventory;
       section <= core::WinRegister::kHotkeys; ++section) {
    layouts.OpenSection(section);
    for (std::int32_t index = 0; index < 4; ++index) {
      (void)layouts.ReadInteger(index);
      (void)layouts.ReadString(index);
    }
    layouts.WriteInteger(1, -section);
    layouts.WriteString(2, text);
    layouts.CloseSection();
  }
  for (std::int32_t section = core::WinRegister::kInventory;
       section <= core::WinRegister::kHotkeys; ++section) {
    layouts.OpenSection(section);
    if (layouts.ReadInteger(1) != -section || layouts.ReadString(2) != text) __builtin_trap();
    layouts.CloseSection();
  }
  return 0;
}
