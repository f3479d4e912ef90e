#include "platform/url_opener.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
