#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A small registry of keys holding named text values, kept in one INI file:
// a key is a "[section]" whose name is the key's path, a value a
// "name=text" line below it. Key paths and value names match regardless of
// ASCII case. Every byte that could end a line, a name or a section head is
// written as %XX, so no name or text read from outside can add a line, a
// value or a key of its own.
//
// Two clients may share the file: a key's writes are merged into the file
// when the key is closed, under an exclusive lock on a lock file beside it,
// into the file as it stands then, written to a temporary file and renamed.
class RegistryStore {
 public:
  // $XDG_CONFIG_HOME/quarvel/registry.ini, or ~/.config/quarvel/registry.ini
  // when XDG_CONFIG_HOME is unset or not absolute; without HOME, below the
  // user's private temporary folder (PrivateTempFolder). Empty when even
  // that cannot be had: a store on an empty path keeps nothing.
  static std::filesystem::path DefaultPath();

  explicit RegistryStore(std::filesystem::path file) : file_(std::move(file)) {}
  const std::filesystem::path& File() const { return file_; }

  // One open key: its values as they stood when it was opened, and the
  // values written to it since.
  class Key {
   public:
    ~Key() { Close(); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    const std::string& Path() const { return path_; }
    std::optional<std::string> ReadString(std::string_view name) const;
    void WriteString(std::string_view name, std::string_view text);
    // Merges what was written into the file, and creates the key there when
    // it was missing. False when the file could not be written. Once closed
    // the key takes no more writes.
    bool Close();

   private:
    friend class RegistryStore;
    using Values = std::vector<std::pair<std::string, std::string>>;
    Key(std::filesystem::path file, std::string path, bool existed, Values values)
        : file_(std::move(file)),
          path_(std::move(path)),
          existed_(existed),
          values_(std::move(values)) {}

    std::filesystem::path file_;
    std::string path_;
    bool existed_;
    bool closed_ = false;
    Values values_;
    Values written_;
  };

  // Opens the key, creating it (in the file, when it is closed) if missing.
  std::unique_ptr<Key> OpenKey(std::string_view path) const;

  // One part of a key path made from outside text: its path separator "\"
  // (and the escape character "%") become %XX, so the part stays one part.
  static std::string EscapeKeyPart(std::string_view part);

 private:
  struct Section {
    std::string name;
    Key::Values values;
  };
  using Sections = std::vector<Section>;

  static Sections Parse(std::string_view text);
  static std::string Serialize(const Sections& sections);
  static Sections ReadSections(const std::filesystem::path& file);
  static bool Merge(const std::filesystem::path& file, const std::string& path,
                    const Key::Values& written);

  std::filesystem::path file_;
};

}  // namespace platform
