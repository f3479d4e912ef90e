/*
 * Tests WinRegister, which keeps numbered values per character in sections stored through a
 * RegistryStore file. Server, port and character are set and BuildPaths run before section paths
 * exist. OpenSection then selects one section for reads and writes, and CloseSection or opening
 * another section writes it out. The tests also cover case folding, a character name with
 * separators and header text that must stay one section, and two processes writing one file
 * without losing values.
 */
#include "core/win_register.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/file_lookup.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace core {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  // An unreadable or absent file reads as empty text.
  return platform::ReadWholeFile(path).value_or("");
}

class WinRegisterTest : public ::testing::Test {
 protected:
  // The register of a character, its paths built as after the character choice.
  WinRegister& Login(const std::string& host, std::int32_t port, const std::string& character) {
    reg_.SetServer(host);
    reg_.SetPort(port);
    reg_.SetAccount("SomeAccount");
    reg_.SetCharacter(character);
    // SectionPath gives empty text until BuildPaths has turned the values set above into paths.
    reg_.BuildPaths();
    return reg_;
  }

  test_support::TempFolder folder_;
  // Declared after folder_ and before store_ and reg_, which are built from it in that order.
  std::filesystem::path file_ = folder_.Path() / "quarvel" / "registry.ini";
  platform::RegistryStore store_{file_};
  WinRegister reg_{store_};
};

TEST_F(WinRegisterTest, SectionPathsOfACharacter) {
  EXPECT_EQ(reg_.SectionPath(1), "") << "nothing built yet";
  Login("10.0.0.5", 8078, "Alice");
  EXPECT_EQ(reg_.SectionPath(WinRegister::kInventory),
            "Software\\QuarvelOnline\\10.0.0.5:8078\\\\alice\\inventory");
  EXPECT_EQ(reg_.SectionPath(2), "Software\\QuarvelOnline\\10.0.0.5:8078\\\\alice\\spells");
  EXPECT_EQ(reg_.SectionPath(3), "Software\\QuarvelOnline\\10.0.0.5:8078\\\\alice\\skills");
  EXPECT_EQ(reg_.SectionPath(4), "Software\\QuarvelOnline\\10.0.0.5:8078\\\\alice\\macros");
  EXPECT_EQ(reg_.SectionPath(5), "Software\\QuarvelOnline\\10.0.0.5:8078\\\\alice\\hotkeys");
  EXPECT_EQ(reg_.SectionPath(0), "");
  EXPECT_EQ(reg_.SectionPath(6), "");

  Login("Game.Example.ORG", 99, "Alice");
  // Host and character are lowercased; host and port join as host:port, followed by two
  // backslashes and the character.
  EXPECT_EQ(reg_.CharacterKey(), "Software\\QuarvelOnline\\game.example.org:99\\\\alice\\");
  Login("", 8078, "Alice");
  // With an empty host, host:port and one backslash are dropped, leaving the character just after
  // the root.
  EXPECT_EQ(reg_.SectionPath(5), "Software\\QuarvelOnline\\\\alice\\hotkeys");
}

TEST_F(WinRegisterTest, ValuesAreNumberedTextsOfTheOpenSection) {
  Login("10.0.0.5", 8078, "Alice");
  reg_.OpenSection(WinRegister::kInventory);
  // Missing values read as -1 and as empty text.
  EXPECT_EQ(reg_.ReadInteger(5), -1);
  EXPECT_EQ(reg_.ReadString(5), "");
  reg_.WriteInteger(12, 3);
  reg_.WriteInteger(13, -77);
  reg_.WriteString(14, "sword");
  reg_.WriteString(15, "2147483648");
  reg_.WriteString(16, "12abc");
  EXPECT_EQ(reg_.ReadInteger(12), 3) << "read back before the section closes";
  reg_.CloseSection();
  // Closing writes the section, storing value 12 as the line item12=3.
  EXPECT_NE(ReadText(file_).find("item12=3\n"), std::string::npos) << ReadText(file_);

  WinRegister later(store_);
  later.SetServer("10.0.0.5");
  later.SetPort(8078);
  // A second register with the name in capitals and no account reaches the same section.
  later.SetCharacter("ALICE");
  later.BuildPaths();
  later.OpenSection(WinRegister::kInventory);
  EXPECT_EQ(later.ReadInteger(12), 3);
  EXPECT_EQ(later.ReadInteger(13), -77);
  EXPECT_EQ(later.ReadString(14), "sword");
  EXPECT_EQ(later.ReadInteger(14), -1) << "no number";
  // 2147483648 is one past the largest 32-bit int, so it reads as -1, as does "12abc", which only
  // starts with digits.
  EXPECT_EQ(later.ReadInteger(15), -1) << "beyond 32 bits";
  EXPECT_EQ(later.ReadInteger(16), -1);
  EXPECT_EQ(later.ReadString(12), "3");
  later.CloseSection();
}

TEST_F(WinRegisterTest, NothingHappensWithoutAnOpenSection) {
  Login("10.0.0.5", 8078, "Alice");
  EXPECT_EQ(reg_.ReadInteger(1), -1);
  EXPECT_EQ(reg_.ReadString(1), "");
  reg_.WriteInteger(1, 5);
  reg_.CloseSection();
  // The write without an open section never reached the store, so no file was created.
  EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(WinRegisterTest, OpeningASectionClosesTheOpenOne) {
  Login("10.0.0.5", 8078, "Alice");
  reg_.OpenSection(WinRegister::kInventory);
  reg_.WriteInteger(1, 11);
  reg_.OpenSection(WinRegister::kSpells);
  EXPECT_EQ(reg_.OpenKey(), reg_.SectionPath(2));
  EXPECT_EQ(reg_.ReadInteger(1), -1) << "the spells section has its own values";
  EXPECT_NE(ReadText(file_).find("item1=11"), std::string::npos) << "written when closed";
  reg_.CloseSection();
  EXPECT_FALSE(reg_.IsSectionOpen());
}

TEST_F(WinRegisterTest, ANameFromTheServerStaysOneCharacterSection) {
  // The name holds backslashes, "..", a closing bracket, CR LF and a whole section header line.
  const std::string hostile = "Eve\\..\\..\\Bob]\r\n[software\\quarvelonline\\\\\\bob\\inventory]";
  Login("", 8078, "Bob");
  reg_.OpenSection(WinRegister::kInventory);
  reg_.WriteInteger(1, 100);
  reg_.CloseSection();

  Login("", 8078, hostile);
  reg_.OpenSection(WinRegister::kInventory);
  EXPECT_EQ(reg_.ReadInteger(1), -1) << "Bob's values are not Eve's";
  reg_.WriteInteger(1, 666);
  reg_.CloseSection();

  const std::string text = ReadText(file_);
  std::istringstream lines(text);
  int heads = 0;
  for (std::string line; std::getline(lines, line);) heads += !line.empty() && line[0] == '[';
  // Two headers, one for Bob and one for the odd name: the name's embedded header text added none.
  EXPECT_EQ(heads, 2) << text;

  Login("", 8078, "Bob");
  reg_.OpenSection(WinRegister::kInventory);
  EXPECT_EQ(reg_.ReadInteger(1), 100);
  reg_.CloseSection();
  Login("", 8078, hostile);
  reg_.OpenSection(WinRegister::kInventory);
  EXPECT_EQ(reg_.ReadInteger(1), 666);
  reg_.CloseSection();
}

// Two client processes write the same character's section at once, each
// opening, writing and closing it many times; no value may be lost.
TEST(WinRegisterProcessesTest, TwoClientsWritingAtOnceLoseNothing) {
  test_support::TempFolder folder;
  // DefaultPath resolves under XDG_CONFIG_HOME, so pointing it at the temporary folder keeps the
  // children's file inside it.
  const test_support::ScopedEnvironment config("XDG_CONFIG_HOME", folder.Path().string());
  const std::filesystem::path file = platform::RegistryStore::DefaultPath();
  EXPECT_EQ(file, folder.Path() / "quarvel" / "registry.ini");

  constexpr int kClients = 2;
  constexpr int kRounds = 60;
  // The children wait on the pipe until both exist, then start together.
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::vector<pid_t> children;
  for (int client = 0; client < kClients; ++client) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(start[1]);
      char byte;
      // read returns 0 only once every write end is closed; each child closes its copy, and the
      // parent closes its own after both children exist, releasing them together.
      while (read(start[0], &byte, 1) > 0) {
      }
      platform::RegistryStore store(platform::RegistryStore::DefaultPath());
      WinRegister reg(store);
      reg.SetServer("127.0.0.1");
      reg.SetPort(8078);
      reg.SetCharacter("shared");
      reg.BuildPaths();
      for (int round = 0; round < kRounds; ++round) {
        reg.OpenSection(round % 2 == 0 ? WinRegister::kInventory : WinRegister::kHotkeys);
        // Keys client*1000+round never overlap between clients; even rounds go to inventory and
        // odd ones to hotkeys, so client 1 round 7 writes key 1007 in hotkeys.
        reg.WriteInteger(client * 1000 + round, round);
        reg.CloseSection();
      }
      // _exit ends the child without running the exit handlers and stream flushes it inherited
      // from the test runner.
      _exit(0);
    }
    children.push_back(pid);
  }
  close(start[0]);
  close(start[1]);
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  platform::RegistryStore store(file);
  WinRegister reg(store);
  reg.SetServer("127.0.0.1");
  reg.SetPort(8078);
  reg.SetCharacter("shared");
  reg.BuildPaths();
  for (const std::int32_t section : {WinRegister::kInventory, WinRegister::kHotkeys}) {
    reg.OpenSection(section);
    for (int client = 0; client < kClients; ++client) {
      // Inventory is checked at rounds 0, 2 up to 58 and hotkeys at 1, 3 up to 59, matching where
      // each round wrote.
      for (int round = section == WinRegister::kInventory ? 0 : 1; round < kRounds; round += 2)
        EXPECT_EQ(reg.ReadInteger(client * 1000 + round), round) << client << " " << round;
    }
    reg.CloseSection();
  }
}

}  // namespace
}  // namespace core
