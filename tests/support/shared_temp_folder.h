#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace test_support {

// A fresh folder that stands in for the shared temporary folder ($TMPDIR)
// for its lifetime.
class SharedTempFolder {
 public:
  const std::filesystem::path& Path() const { return folder_.Path(); }
  // Where this user's private folder belongs in it.
  std::filesystem::path Own() const {
    return folder_.Path() / ("quarvel-" + std::to_string(geteuid()));
  }
  void Write(const std::filesystem::path& relative, std::string_view bytes) const {
    folder_.Write(relative, bytes);
  }

 private:
  TempFolder folder_;
  ScopedEnvironment tmpdir_{"TMPDIR", folder_.Path().string()};
};

}  // namespace test_support
