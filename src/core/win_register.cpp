/*
 * Maps a character's layout sections onto keys of the platform registry store. BuildPaths must run
 * after the server, port and character are set: it lowercases them and derives the character key
 * and the five section keys that SectionPath returns. OpenSection then opens one key through the
 * store. The read and write methods act only on that open key and do nothing when none is open.
 */
#include "core/win_register.h"

#include <charconv>
#include <optional>

namespace core {

namespace {

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The character name comes from the server: a "\" in it must not add a
// level to the key path.
std::string KeyPart(const std::string& text) {
  return platform::RegistryStore::EscapeKeyPart(LowerAscii(text));
}

}  // namespace

WinRegister::WinRegister(platform::RegistryStore& store) : store_(store) {}

void WinRegister::BuildPaths() {
  // The stored fields are lowercased themselves, so later getters and rebuilds see lowercase text.
  server_ = LowerAscii(server_);
  account_ = LowerAscii(account_);
  character_ = LowerAscii(character_);
  characterKey_ = baseKey_;
  // With no server set, the server and port part is left out. With server "A", port 7000 and
  // character "Hero", the key is base, then \a:7000, then \\hero\.
  if (!server_.empty()) characterKey_ += separator_ + KeyPart(server_) + ":" + port_;
  // The account part is always empty, so two separators stand in a row.
  characterKey_ += separator_ + KeyPart(account_) + separator_ + KeyPart(character_) + separator_;
  inventoryKey_ = characterKey_ + "inventory";
  spellsKey_ = characterKey_ + "spells";
  skillsKey_ = characterKey_ + "skills";
  macrosKey_ = characterKey_ + "macros";
  hotkeysKey_ = characterKey_ + "hotkeys";
}

std::string WinRegister::SectionPath(std::int32_t number) const {
  switch (number) {
    case kInventory:
      return inventoryKey_;
    case kSpells:
      return spellsKey_;
    case kSkills:
      return skillsKey_;
    case kMacros:
      return macrosKey_;
    case kHotkeys:
      return hotkeysKey_;
    default:
      return {};
  }
}

void WinRegister::OpenSection(std::int32_t number) {
  // Closes any earlier section first, so at most one is open at a time. An unknown number gives an
  // empty path, which is still passed to the store.
  CloseSection();
  openKey_ = SectionPath(number);
  openSection_ = store_.OpenKey(openKey_);
}

void WinRegister::CloseSection() {
  if (openSection_) openSection_->Close();
  openSection_.reset();
}

void WinRegister::WriteInteger(std::int32_t index, std::int32_t value) {
  // Integers are stored as decimal text, which ReadInteger parses back.
  WriteString(index, std::to_string(value));
}

std::int32_t WinRegister::ReadInteger(std::int32_t index) const {
  const std::string text = ReadString(index);
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Empty text, text that is not a number, trailing characters (as in "12a") and values out of the
  // int32 range all give -1, so a stored -1 looks the same as a failure.
  if (text.empty() || error != std::errc() || stop != end) return -1;
  return value;
}

void WinRegister::WriteString(std::int32_t index, const std::string& text) {
  if (openSection_) openSection_->WriteString(ValueName(index), text);
}

std::string WinRegister::ReadString(std::int32_t index) const {
  if (!openSection_) return {};
  return openSection_->ReadString(ValueName(index)).value_or(std::string());
}

}  // namespace core
