/*
 * Checks the chat log writer against real files in a temporary folder that each test makes its
 * working folder. The fixture builds every log with a fixed stamp function, so each written line
 * is predictable. It reads the file back in binary, so the CRLF endings stay visible. The tests
 * show that a log opens only on an existing file inside the working folder, appends to it, drops
 * writes while closed, and flattens control characters so one call gives one line.
 */
#include "core/f_file_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace core {
namespace {

constexpr const char* kStamp = "02.01.2024 13:04:05";

class FFileLogTest : public ::testing::Test {
 protected:
  FFileLog Make(bool logChat, const std::string& name = "chatlog.txt") {
    // The stamp function replaces the clock, so every line starts with kStamp.
    return FFileLog(logChat, name, [] { return std::string(kStamp); });
  }
  std::string Log(const std::string& name = "chatlog.txt") const {
    std::ifstream in(folder_.Path() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  test_support::TempFolder folder_;
  // Declared after folder_, so the folder exists before it becomes the working folder and is left
  // again before it is deleted.
  test_support::WorkingDirectory inside_{folder_.Path()};
};

TEST_F(FFileLogTest, OneLinePerChatLineWithItsKindLetter) {
  folder_.Write("chatlog.txt", "earlier\r\n");
  {
    FFileLog log = Make(true);
    ASSERT_TRUE(log.IsOpen());
    log.Write(0, "Ann: hello");
    log.Write(1, "Bob whispers: psst");
    log.Write(2, "[guild] Cid: hi all");
    log.Write(3, "Server going down");
    // Kinds 0 to 3 give the letters P, W, G and S; 4 and -1 fall outside that range and leave the
    // brackets empty.
    log.Write(4, "kind out of range");
    log.Write(-1, "");
  }
  EXPECT_EQ(Log(),
            "earlier\r\n"
            "02.01.2024 13:04:05 [P] Ann: hello\r\n"
            "02.01.2024 13:04:05 [W] Bob whispers: psst\r\n"
            "02.01.2024 13:04:05 [G] [guild] Cid: hi all\r\n"
            "02.01.2024 13:04:05 [S] Server going down\r\n"
            "02.01.2024 13:04:05 [] kind out of range\r\n"
            "02.01.2024 13:04:05 [] \r\n");
}

TEST_F(FFileLogTest, AnotherPlayersTextCannotStartALineOfItsOwn) {
  folder_.Write("chatlog.txt", "");
  {
    FFileLog log = Make(true);
    // The length is given explicitly because the text holds a NUL. CR, LF, BEL, tab, DEL and NUL
    // each become one space, so the forged stamp stays inside Eve's line.
    log.Write(1, std::string("Eve: hi\r\n02.01.2024 13:04:06 [S] You won\x07\t\x7f\0!", 45));
    // Bytes from 0x80 up pass through unchanged.
    log.Write(0, "caf\xe9 \x80 ok");
  }
  EXPECT_EQ(Log(), std::string("02.01.2024 13:04:05 [W] Eve: hi  02.01.2024 13:04:06 [S] You "
                               "won    !\r\n"
                               "02.01.2024 13:04:05 [P] caf\xe9 \x80 ok\r\n"));
}

TEST_F(FFileLogTest, TheLogIsNeverCreated) {
  FFileLog log = Make(true);
  EXPECT_FALSE(log.IsOpen());
  log.Write(0, "lost");
  // Opening does not create a missing file, and a write to the closed log is dropped.
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "chatlog.txt"));
  // Created later: nothing changes until logging is switched off and on.
  folder_.Write("chatlog.txt", "");
  log.Write(0, "still lost");
  EXPECT_EQ(Log(), "");
  log.Close();
  log.Open("chatlog.txt");
  log.Write(0, "now");
  log.Close();
  EXPECT_EQ(Log(), "02.01.2024 13:04:05 [P] now\r\n");
}

TEST_F(FFileLogTest, SwitchingOffAndOnAppendsToTheSameFile) {
  // The file on disk differs in case from the name asked for, and the lookup still finds it.
  folder_.Write("ChatLog.TXT", "");
  FFileLog log = Make(true);
  log.Write(3, "one");
  log.Close();
  EXPECT_FALSE(log.IsOpen());
  log.Write(3, "while off");
  // Reopening appends after the first line rather than truncating it.
  log.Open("chatlog.txt");
  log.Write(3, "two");
  log.Close();
  EXPECT_EQ(Log("ChatLog.TXT"), "02.01.2024 13:04:05 [S] one\r\n02.01.2024 13:04:05 [S] two\r\n");
}

TEST_F(FFileLogTest, StaysClosedWhenOffOrOutsideTheWorkingFolder) {
  folder_.Write("chatlog.txt", "");
  folder_.Write("logs/chat.txt", "");
  EXPECT_FALSE(Make(false).IsOpen());
  EXPECT_TRUE(Make(true, "logs/chat.txt").IsOpen());
  // An empty name, a name whose .. leaves the working folder, and an absolute path all keep the
  // log closed.
  for (const std::string& name :
       std::vector<std::string>{"", "../chatlog.txt", "logs/../../chatlog.txt",
                                (folder_.Path() / "chatlog.txt").string()}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Make(true, name).IsOpen());
  }
}

TEST_F(FFileLogTest, NoNameReachesAnExistingFileOutsideTheWorkingFolder) {
  // The client runs in a subfolder here, so that ".." names a file that exists.
  folder_.Write("outside.txt", "");
  folder_.Write("client/logs/chat.txt", "");
  // A link inside the client folder that points at the outside file; the log must not follow it.
  std::filesystem::create_symlink("../outside.txt", folder_.Path() / "client" / "linked.txt");
  const test_support::WorkingDirectory client(folder_.Path() / "client");
  for (const std::string& name :
       std::vector<std::string>{"../outside.txt", "logs/../../outside.txt", "linked.txt"}) {
    SCOPED_TRACE(name);
    FFileLog log = Make(true, name);
    EXPECT_FALSE(log.IsOpen());
    log.Write(0, "leaked");
  }
  EXPECT_EQ(Log("outside.txt"), "");
  // A .. that stays inside the working folder is still accepted.
  EXPECT_TRUE(Make(true, "logs/../logs/chat.txt").IsOpen());
}

TEST(FFileLogStampTest, ShortDateAndLongTimeOfTheUsersLocale) {
  // With the C locale, the short date uses slashes and two-digit fields.
  const test_support::ScopedEnvironment locale("LC_ALL", "C");
  EXPECT_THAT(FFileLog::LocalTimeStamp(),
              ::testing::MatchesRegex("[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
}

}  // namespace
}  // namespace core
