#include "platform/url_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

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
  for (int i = 0; i < 3000 && written.empty(); ++i) {
    std::ifstream in(out);
    std::getline(in, written);
    if (written.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(written, argument);
  EXPECT_FALSE(UrlOpener::SpawnDetached({"/nonexistent/quarvel-no-such-program"}));
  EXPECT_FALSE(UrlOpener::SpawnDetached({}));
}

}  // namespace
}  // namespace platform
