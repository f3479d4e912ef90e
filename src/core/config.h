#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/geometry.h"

namespace core {

// The settings keys in the order in which the reader compares a line's key
// with them.
enum class SettingKey : std::uint8_t {
  Host,
  Port,
  BuildVersion,
  AutoAccountName,
  DDrawHardware,
  Fullscreen,
  Lighting,
  SkipIntro,
  SkipSoftPad,
  PageFlipping,
  BlockTransfer,
  ForceBuffer,
  StayOnTop,
  ForceClientSize,
  Sizeable,
  Scale,
  Position,
  StaticSprites,
  StaticObjects,
  StaticTiles,
  Language,
  Keyboard,
  WasdKeys,
  AlwaysGhost,
  Filter,
  FilterAll,
  ThemeFile,
  Sound,
  Music,
  SoundBuffers,
  ShowBaloons,
  ShowBaloonName,
  AutoOpenInventory,
  ExtendedTooltip,
  ElementalIcons,
  HotkeyNotifications,
  StatusWidget,
  AutoDropGamebarsDamage,
  AutoDropGamebarsRecover,
  AutoDropGamebarsExp,
  MiniMapMode,
  RadarPosition,
  RadarCoords,
  MiniMapIcons,
  MiniMapGrid,
  ShowShadows,
  HearWhisper,
  Interaction,
  IdleDisconnect,
  LogChat,
  LogFile,
  DefaultColor,
  NpcColor,
  GroupColor,
  Debug,
  ShowGridCursor,
  Count
};

// The client's settings, read once from "config/setup.ini" in the working
// folder. The client never writes that file: setters change values in memory
// until the program ends. The configuration program reads the file with the
// same class before it rewrites the file's lines.
class Config {
 public:
  enum class Mode {
    Client,
    // Keeps THEMEFILE as read instead of completing it with ".ini".
    ConfigurationProgram,
  };

  static constexpr std::size_t kKeyCount = static_cast<std::size_t>(SettingKey::Count);
  // Keys whose lines count towards a complete file; the other six count apart.
  static constexpr int kCountedKeys = 50;

  // Reads workingFolder/config/setup.ini. programFile is the running program's
  // path (empty: this process's own executable); its folder is the program
  // directory, where a "screen" folder enables screenshots.
  explicit Config(Mode mode, const std::filesystem::path& workingFolder = ".",
                  const std::filesystem::path& programFile = {});

  // Whether the file was found and read.
  bool GetReadResult() const { return readResult_; }
  std::int16_t GetTotalFound() const { return totalFound_; }
  std::int16_t GetCountedFound() const { return countedFound_; }
  std::int16_t GetOtherFound() const { return otherFound_; }

  const std::string& GetHost() const { return host_; }
  std::int32_t GetPort() const { return ValueOf(SettingKey::Port); }
  std::int32_t GetBuildVersion() const { return ValueOf(SettingKey::BuildVersion); }
  std::string GetAutoAccountName() const { return autoAccountName_; }
  bool GetDDrawHardware() const { return Flag(SettingKey::DDrawHardware); }
  bool GetFullscreen() const { return Flag(SettingKey::Fullscreen); }
  std::int32_t GetLighting() const { return ValueOf(SettingKey::Lighting); }
  bool GetSkipIntro() const { return Flag(SettingKey::SkipIntro); }
  bool GetSkipSoftPad() const { return Flag(SettingKey::SkipSoftPad); }
  bool GetPageFlipping() const { return Flag(SettingKey::PageFlipping); }
  bool GetBlockTransfer() const { return Flag(SettingKey::BlockTransfer); }
  bool GetForceBuffer() const { return Flag(SettingKey::ForceBuffer); }
  bool GetStayOnTop() const { return Flag(SettingKey::StayOnTop); }
  bool GetForceClientSize() const { return Flag(SettingKey::ForceClientSize); }
  bool GetSizeable() const { return Flag(SettingKey::Sizeable); }
  std::int32_t GetScale() const { return ValueOf(SettingKey::Scale); }
  // x -1: centre on the screen; x -2: centre on the desktop; else left, top.
  platform::Point GetPosition() const { return position_; }
  bool GetStaticSprites() const { return Flag(SettingKey::StaticSprites); }
  bool GetStaticObjects() const { return Flag(SettingKey::StaticObjects); }
  bool GetStaticTiles() const { return Flag(SettingKey::StaticTiles); }
  std::int32_t GetLanguage() const { return ValueOf(SettingKey::Language); }
  std::int32_t GetKeyboard() const { return ValueOf(SettingKey::Keyboard); }
  bool GetWasdKeys() const { return Flag(SettingKey::WasdKeys); }
  bool GetAlwaysGhost() const { return Flag(SettingKey::AlwaysGhost); }
  bool GetFilter() const { return Flag(SettingKey::Filter); }
  bool GetFilterAll() const { return Flag(SettingKey::FilterAll); }
  std::string GetThemeFile() const { return themeFile_; }
  std::int32_t GetSound() const { return ValueOf(SettingKey::Sound); }
  std::int32_t GetMusic() const { return ValueOf(SettingKey::Music); }
  std::int32_t GetSoundBuffers() const { return ValueOf(SettingKey::SoundBuffers); }
  bool GetShowBaloons() const { return Flag(SettingKey::ShowBaloons); }
  bool GetShowBaloonName() const { return Flag(SettingKey::ShowBaloonName); }
  bool GetAutoOpenInventory() const { return Flag(SettingKey::AutoOpenInventory); }
  bool GetExtendedTooltip() const { return Flag(SettingKey::ExtendedTooltip); }
  bool GetElementalIcons() const { return Flag(SettingKey::ElementalIcons); }
  bool GetHotkeyNotifications() const { return Flag(SettingKey::HotkeyNotifications); }
  std::int32_t GetStatusWidget() const { return ValueOf(SettingKey::StatusWidget); }
  bool GetAutoDropGamebarsDamage() const { return Flag(SettingKey::AutoDropGamebarsDamage); }
  bool GetAutoDropGamebarsRecover() const { return Flag(SettingKey::AutoDropGamebarsRecover); }
  bool GetAutoDropGamebarsExp() const { return Flag(SettingKey::AutoDropGamebarsExp); }
  std::int32_t GetMiniMapMode() const { return ValueOf(SettingKey::MiniMapMode); }
  std::int32_t GetRadarPosition() const { return ValueOf(SettingKey::RadarPosition); }
  bool GetRadarCoords() const { return Flag(SettingKey::RadarCoords); }
  bool GetMiniMapIcons() const { return Flag(SettingKey::MiniMapIcons); }
  bool GetMiniMapGrid() const { return Flag(SettingKey::MiniMapGrid); }
  bool GetShowShadows() const { return Flag(SettingKey::ShowShadows); }
  bool GetHearWhisper() const { return Flag(SettingKey::HearWhisper); }
  bool GetInteraction() const { return Flag(SettingKey::Interaction); }
  bool GetIdleDisconnect() const { return Flag(SettingKey::IdleDisconnect); }
  bool GetLogChat() const { return Flag(SettingKey::LogChat); }
  std::string GetLogFile() const { return logFile_; }
  std::int32_t GetDefaultColor() const { return ValueOf(SettingKey::DefaultColor); }
  std::int32_t GetNpcColor() const { return ValueOf(SettingKey::NpcColor); }
  std::int32_t GetGroupColor() const { return ValueOf(SettingKey::GroupColor); }
  bool GetDebug() const { return Flag(SettingKey::Debug); }
  bool GetShowGridCursor() const { return Flag(SettingKey::ShowGridCursor); }

  // The volumes as read; below 1 the device was never started, so switching
  // the sound or music on at run time first asks to start it.
  std::int32_t GetSavedMusic() const { return savedMusic_; }
  std::int32_t GetSavedSound() const { return savedSound_; }
  // The program file's folder, with its trailing separator.
  std::string GetExeDirectory() const { return exeDirectory_; }
  bool HasScreenFolder() const { return screenFolder_; }

  // Setters change memory only: no clamp, no file write.
  void SetFullscreen(bool on) { SetFlag(SettingKey::Fullscreen, on); }
  void SetBlockTransfer(bool on) { SetFlag(SettingKey::BlockTransfer, on); }
  void SetScale(std::int32_t value) { SetValue(SettingKey::Scale, value); }
  void SetLanguage(std::int32_t value) { SetValue(SettingKey::Language, value); }
  void SetKeyboard(std::int32_t value) { SetValue(SettingKey::Keyboard, value); }
  void SetWasdKeys(bool on) { SetFlag(SettingKey::WasdKeys, on); }
  void SetAlwaysGhost(bool on) { SetFlag(SettingKey::AlwaysGhost, on); }
  void SetFilter(bool on) { SetFlag(SettingKey::Filter, on); }
  void SetFilterAll(bool on) { SetFlag(SettingKey::FilterAll, on); }
  void SetSound(std::int32_t value) { SetValue(SettingKey::Sound, value); }
  void SetMusic(std::int32_t value) { SetValue(SettingKey::Music, value); }
  void SetSoundBuffers(std::int32_t value) { SetValue(SettingKey::SoundBuffers, value); }
  void SetShowBaloons(bool on) { SetFlag(SettingKey::ShowBaloons, on); }
  void SetShowBaloonName(bool on) { SetFlag(SettingKey::ShowBaloonName, on); }
  void SetExtendedTooltip(bool on) { SetFlag(SettingKey::ExtendedTooltip, on); }
  void SetElementalIcons(bool on) { SetFlag(SettingKey::ElementalIcons, on); }
  void SetStatusWidget(std::int32_t value) { SetValue(SettingKey::StatusWidget, value); }
  void SetAutoDropGamebarsDamage(bool on) { SetFlag(SettingKey::AutoDropGamebarsDamage, on); }
  void SetAutoDropGamebarsRecover(bool on) { SetFlag(SettingKey::AutoDropGamebarsRecover, on); }
  void SetAutoDropGamebarsExp(bool on) { SetFlag(SettingKey::AutoDropGamebarsExp, on); }
  void SetMiniMapMode(std::int32_t value) { SetValue(SettingKey::MiniMapMode, value); }
  void SetMiniMapIcons(bool on) { SetFlag(SettingKey::MiniMapIcons, on); }
  void SetMiniMapGrid(bool on) { SetFlag(SettingKey::MiniMapGrid, on); }
  void SetShowShadows(bool on) { SetFlag(SettingKey::ShowShadows, on); }
  void SetHearWhisper(bool on) { SetFlag(SettingKey::HearWhisper, on); }
  void SetInteraction(bool on) { SetFlag(SettingKey::Interaction, on); }
  void SetLogChat(bool on) { SetFlag(SettingKey::LogChat, on); }
  void SetShowGridCursor(bool on) { SetFlag(SettingKey::ShowGridCursor, on); }
  void SetSavedMusic(std::int32_t value) { savedMusic_ = value; }
  void SetSavedSound(std::int32_t value) { savedSound_ = value; }
  // The configuration program's theme choice, written by its next save.
  void SetThemeFile(std::string name) { themeFile_ = std::move(name); }

 private:
  bool ReadFile(const std::filesystem::path& path);
  // Stores a line's value when the key's form takes it.
  bool TakeValue(SettingKey key, std::string_view value);
  void ApplyCorrections();

  std::int32_t ValueOf(SettingKey key) const { return values_[static_cast<std::size_t>(key)]; }
  bool Flag(SettingKey key) const { return ValueOf(key) != 0; }
  void SetValue(SettingKey key, std::int32_t value) {
    values_[static_cast<std::size_t>(key)] = value;
  }
  void SetFlag(SettingKey key, bool on) { SetValue(key, on ? 1 : 0); }

  Mode mode_;
  std::int16_t totalFound_ = 0;
  std::int16_t countedFound_ = 0;
  std::int16_t otherFound_ = 0;
  bool readResult_ = false;
  // Every number, flag (0 or 1) and volume by key; the text keys and
  // POSITION keep their values in the fields below.
  std::array<std::int32_t, kKeyCount> values_{};
  std::string host_;
  std::string autoAccountName_;
  std::string themeFile_;
  std::string logFile_ = "chatlog.txt";
  platform::Point position_{-1, -1};
  std::int32_t savedMusic_ = 0;
  std::int32_t savedSound_ = 0;
  std::string exeDirectory_;
  bool screenFolder_ = false;
};

}  // namespace core
