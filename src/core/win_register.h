#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/registry_store.h"

namespace core {

// The per-character layout store: where each inventory item, spell, skill
// and hotkey sits, kept as numbered text values ("item" and an index) in one
// section per character and kind. Callers open one section, read or write
// values, and close it; errors never reach them (a read gives -1 or an
// empty text, a write is dropped).
class WinRegister {
 public:
  static constexpr std::int32_t kInventory = 1;
  static constexpr std::int32_t kSpells = 2;
  static constexpr std::int32_t kSkills = 3;
  static constexpr std::int32_t kMacros = 4;
  static constexpr std::int32_t kHotkeys = 5;

  explicit WinRegister(platform::RegistryStore& store);
  WinRegister(const WinRegister&) = delete;
  WinRegister& operator=(const WinRegister&) = delete;

  void SetServer(const std::string& server) { server_ = server; }
  void SetPort(std::int32_t port) { port_ = std::to_string(port); }
  // Takes the account name and keeps nothing: the account part of the paths
  // stays empty.
  void SetAccount(const std::string& /*account*/) {}
  void SetCharacter(const std::string& character) { character_ = character; }
  // Builds the character key and the five section keys from the server,
  // port, account and character.
  void BuildPaths();

  // The key of section 1 to 5; empty for any other number.
  std::string SectionPath(std::int32_t number) const;
  void OpenSection(std::int32_t number);
  void CloseSection();
  bool IsSectionOpen() const { return openSection_ != nullptr; }

  void WriteInteger(std::int32_t index, std::int32_t value);
  // -1 when no section is open, the value is missing or is no number.
  std::int32_t ReadInteger(std::int32_t index) const;
  void WriteString(std::int32_t index, const std::string& text);
  std::string ReadString(std::int32_t index) const;

  const std::string& CharacterKey() const { return characterKey_; }
  const std::string& OpenKey() const { return openKey_; }

 private:
  std::string ValueName(std::int32_t index) const { return valuePrefix_ + std::to_string(index); }

  platform::RegistryStore& store_;
  std::unique_ptr<platform::RegistryStore::Key> openSection_;
  std::string baseKey_ = "Software\\QuarvelOnline";
  std::string characterKey_;
  std::string inventoryKey_;
  std::string spellsKey_;
  std::string skillsKey_;
  std::string macrosKey_;
  std::string hotkeysKey_;
  std::string valuePrefix_ = "item";
  std::string separator_ = "\\";
  std::string openKey_;
  std::string server_;
  std::string port_ = "0";
  std::string account_;
  std::string character_;
};

}  // namespace core
