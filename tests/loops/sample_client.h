#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/sample_data_copy.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace loop_test {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The sample data set in a folder of its own, the working folder meanwhile,
// with the dummy video and audio drivers.
class SampleClient {
 public:
  // The sample settings, pointed at the server on port, without the intro.
  void WriteSettings(int port) const {
    std::ofstream(data / "config/setup.ini", std::ios::binary)
        << settings_ << "\r\nHOST=127.0.0.1\r\nPORT=" << port << "\r\nSKIPINTRO=on\r\n";
  }

 private:
  static std::filesystem::path Written(const std::filesystem::path& folder) {
    test_support::CopySampleDataSet(folder);
    return folder;
  }

  test_support::TempFolder folder_;
  test_support::ScopedEnvironment video_{"SDL_VIDEODRIVER", "dummy"};
  test_support::ScopedEnvironment audio_{"SDL_AUDIODRIVER", "dummy"};
  test_support::ScopedEnvironment config_{"XDG_CONFIG_HOME", (folder_.Path() / "home").string()};

 public:
  const std::filesystem::path data = Written(folder_.Path() / "data");

 private:
  test_support::WorkingDirectory inData_{data};
  const std::string settings_ = ReadFile(data / "config/setup.ini");
};

}  // namespace loop_test
