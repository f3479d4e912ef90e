#pragma once

// libFuzzer reads its corpus folders and input files, and writes what it
// finds, by the paths of its command line long after the first input has
// run; the targets that run the whole client move into the client's data
// folder on that input. Called from LLVMFuzzerInitialize, before libFuzzer
// reads its command line, this makes every path on it absolute, so that a
// relative one still names what it named where the fuzzer was started.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class AbsoluteArguments {
 public:
  static void Apply(int& argc, char**& argv) {
    static AbsoluteArguments arguments;
    // The program's own name stays as it is (libFuzzer insists).
    arguments.texts_.assign(argv, argv + argc);
    for (std::size_t i = 1; i < arguments.texts_.size(); ++i)
      arguments.texts_[i] = Absolute(arguments.texts_[i]);
    arguments.pointers_.clear();
    for (std::string& text : arguments.texts_) arguments.pointers_.push_back(text.data());
    arguments.pointers_.push_back(nullptr);
    argv = arguments.pointers_.data();
  }

 private:
  // The options whose value is a path libFuzzer uses while it runs inputs.
  static constexpr std::array<std::string_view, 4> kPathOptions = {
      "-artifact_prefix=", "-exact_artifact_path=", "-merge_control_file=", "-features_dir="};

  static std::string Absolute(const std::string& argument) {
    if (!argument.starts_with('-')) return PathOf(argument);
    for (const std::string_view option : kPathOptions)
      if (argument.starts_with(option))
        return std::string(option) + PathOf(std::string_view(argument).substr(option.size()));
    return argument;
  }

  // An artifact prefix is a folder or the start of a file name: a relative
  // one, even empty, stands below the working folder.
  static std::string PathOf(std::string_view path) {
    return (std::filesystem::current_path() / path).string();
  }

  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

}  // namespace fuzz
