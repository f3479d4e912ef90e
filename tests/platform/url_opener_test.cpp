#include "platform/url_opener.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace platform {
namespace {

TEST(UrlOpenerTest, OpensItsOneAddressByArgumentVector) {
  std::vector<std::vector<std::string>> started;
  const UrlOpener opener("https://quarvel.example/", [&started](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return false;
  });
  // A failed start is ignored; a second press tries again.
  opener.Open();
  opener.Open();
  const std::vector<std::string> expected = {"xdg-open", "https://quarvel.example/"};
  EXPECT_EQ(started, (std::vector<std::vector<std::string>>{expected, expected}));
}

TEST(UrlOpenerTest, TheSpawnerStartsAProgramWithoutAShell) {
  test_support::TempFolder folder;
  const std::string out = (folder.Path() / "out").string();
  // A shell would expand the quotes, the semicolon and the variable.
  const std::string argument = "a'b; echo $HOME";
  ASSERT_TRUE(UrlOpener::SpawnDetached(
      {"/bin/sh", "-c", "printf %s \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"", "sh",
       argument, out}));
  std::string written;
  // The child writes on its own time.
  test_support::WaitUntil([&] {
    std::ifstream in(out);
    std::getline(in, written);
    return !written.empty();
  });
  EXPECT_EQ(written, argument);
  EXPECT_FALSE(UrlOpener::SpawnDetached({"/nonexistent/quarvel-no-such-program"}));
  EXPECT_FALSE(UrlOpener::SpawnDetached({}));
}

TEST(UrlOpenerTest, TheStartedProgramInheritsNoDescriptorButTheStandardThree) {
  test_support::TempFolder folder;
  // A connection and a file opened without close-on-exec, as a library might.
  const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
  const std::string kept = (folder.Path() / "kept.txt").string();
  const int file = ::open(kept.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(connection, 0);
  ASSERT_GE(file, 0);
  const std::string out = (folder.Path() / "fds").string();
  // The shell's own descriptors, one target a line; the list is written
  // beside and renamed, so that it is read whole.
  ASSERT_TRUE(UrlOpener::SpawnDetached(
      {"/bin/sh", "-c", "for f in /proc/$$/fd/*; do readlink \"$f\"; done > \"$1.part\"; mv \"$1.part\" \"$1\"",
       "sh", out}));
  std::vector<std::string> targets;
  for (int i = 0; i < 3000 && targets.empty(); ++i) {
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) targets.push_back(line);
    if (targets.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::close(connection);
  ::close(file);
  ASSERT_FALSE(targets.empty());
  for (const std::string& target : targets) {
    EXPECT_FALSE(target.starts_with("socket:")) << target;
    EXPECT_NE(target, kept);
  }
}

}  // namespace
}  // namespace platform
