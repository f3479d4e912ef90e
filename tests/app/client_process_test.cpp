// The real client binary, started headless as a player's desktop would start it.
#include <signal.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "support/build_paths.h"
#include "support/child_process.h"
#include "support/client_folder.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {

using namespace std::chrono_literals;
using test_support::ChildProcess;
using test_support::TempFolder;

// The path string is joined at compile time from the build-folder macro.
const std::filesystem::path kClient = QUARVEL_BINARY_DIR "/src/app/quarvel";

// A working folder with every required file, so that start-up gets through.
void PrepareFolder(const TempFolder& folder) {
  test_support::WriteRequiredFiles(folder.Path());
  std::filesystem::create_directories(folder.Path() / "config");
  // Turns the intro off so the client reaches the menu without it.
  std::ofstream(folder.Path() / "config/setup.ini") << "SKIPINTRO=on\n";
}

std::unique_ptr<ChildProcess> StartClient(const TempFolder& folder) {
  // The folder is prepared only when its setup file is missing, so several clients can share one
  // folder and a setup file written by a test is kept.
  if (!std::filesystem::exists(folder.Path() / "config/setup.ini")) PrepareFolder(folder);
  return std::make_unique<ChildProcess>(kClient, std::vector<std::string>{},
                                        test_support::HeadlessEnvironment(folder.Path()),
                                        folder.Path());
}

bool LockIsHeld(const std::filesystem::path& lockFile) {
  // A lock file that cannot be opened counts as not held.
  const int fd = open(lockFile.c_str(), O_RDWR);
  if (fd < 0) return false;
  // A failed non-blocking exclusive lock means another process holds it; if this call does get the
  // lock, closing the descriptor releases it again.
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);
  return held;
}

bool WaitForLock(const std::filesystem::path& lockFile) {
  // Polls every 10 ms until the lock is held, and gives up after the hang bound.
  return test_support::WaitUntil([&] { return LockIsHeld(lockFile); }, test_support::kHangBound,
                                 10ms);
}

void ExpectNoSanitizerReport(const std::string& stderrText) {
  // Sanitizer and undefined-behaviour reports go to stderr, so either marker string fails the
  // test.
  EXPECT_EQ(stderrText.find("Sanitizer"), std::string::npos) << stderrText;
  EXPECT_EQ(stderrText.find("runtime error"), std::string::npos) << stderrText;
}

TEST(ClientProcessTest, RunsItsLoopsAndClosesOnATerminationSignal) {
  // Each signal gets its own folder and client, so the first lock file is expected both times.
  for (const int signal : {SIGTERM, SIGINT}) {
    TempFolder folder;
    auto client = StartClient(folder);
    ASSERT_TRUE(client->Started());
    ASSERT_TRUE(WaitForLock(folder.Path() / "QVINST-1.lock"));
    // Both loops ran: the logic tick took the menu, the render tick showed it.
    ASSERT_TRUE(client->WaitForStderr("trace: menu frame")) << client->Stderr();
    // A zero wait that returns a value would mean the client had already exited.
    ASSERT_FALSE(client->WaitFor(0ms).has_value()) << "the client ended by itself";
    client->Signal(signal);
    const auto exitCode = client->WaitFor();
    ASSERT_TRUE(exitCode.has_value()) << "still running after signal " << signal;
    EXPECT_EQ(*exitCode, 0);
    ExpectNoSanitizerReport(client->Stderr());
  }
}

// Two clients take lock files 1 and 2; a third finds both held and exits with code 0 while the
// first two keep running.
TEST(ClientProcessTest, AThirdClientEndsAtOnce) {
  TempFolder folder;
  auto first = StartClient(folder);
  ASSERT_TRUE(WaitForLock(folder.Path() / "QVINST-1.lock"));
  auto second = StartClient(folder);
  ASSERT_TRUE(WaitForLock(folder.Path() / "QVINST-2.lock"));

  auto third = StartClient(folder);
  const auto thirdExit = third->WaitFor();
  ASSERT_TRUE(thirdExit.has_value()) << "a third client kept running";
  EXPECT_EQ(*thirdExit, 0);
  EXPECT_FALSE(first->WaitFor(0ms).has_value());
  EXPECT_FALSE(second->WaitFor(0ms).has_value());

  // With the first gone, its lock is free for a new client again.
  first->Signal(SIGTERM);
  // WaitFor returns an optional, so comparing it with 0 checks that it holds exit code 0.
  ASSERT_EQ(first->WaitFor(), 0);
  auto replacement = StartClient(folder);
  EXPECT_TRUE(WaitForLock(folder.Path() / "QVINST-1.lock"));
  EXPECT_FALSE(replacement->WaitFor(0ms).has_value());
  for (auto* client : {second.get(), replacement.get()}) {
    client->Signal(SIGTERM);
    EXPECT_EQ(client->WaitFor(), 0);
    ExpectNoSanitizerReport(client->Stderr());
  }
}

}  // namespace

namespace {

TEST(ClientProcessTest, AMissingDataFileEndsStartupWithTheFileDialog) {
  TempFolder folder;
  // Started without PrepareFolder, so the folder holds none of the required files.
  auto client = std::make_unique<ChildProcess>(
      kClient, std::vector<std::string>{}, test_support::HeadlessEnvironment(folder.Path()),
      folder.Path());
  const auto exitCode = client->WaitFor();
  ASSERT_TRUE(exitCode.has_value());
  EXPECT_EQ(*exitCode, 0);
  const std::string err = client->Stderr();
  EXPECT_NE(err.find("Quarvel File Protection Error"), std::string::npos) << err;
  EXPECT_NE(err.find("Corrupt file : quarvel"), std::string::npos) << err;
  EXPECT_NE(err.find("trace: messagebox error"), std::string::npos) << err;
}

TEST(ClientProcessTest, TheIntroHandsOverToTheMenu) {
  TempFolder folder;
  PrepareFolder(folder);
  // Written after PrepareFolder, so StartClient finds the setup file, keeps it, and the intro
  // stays on.
  std::ofstream(folder.Path() / "config/setup.ini") << "SKIPINTRO=off\n";
  auto client = StartClient(folder);
  // Waits for the state-2 step-19 trace, then checks that a state-1 trace also appears in stderr.
  ASSERT_TRUE(client->WaitForStderr("trace: state 2 step 19")) << client->Stderr();
  EXPECT_NE(client->Stderr().find("trace: state 1"), std::string::npos);
  client->Signal(SIGTERM);
  EXPECT_EQ(client->WaitFor(), 0);
  ExpectNoSanitizerReport(client->Stderr());
}

}  // namespace
