/*
 * Table tests for ParseServerList and IsWellFormedHost. A body is a row of semicolon-separated
 * fields that alternate between host and port. Backslash, CR and LF are dropped wherever they
 * stand, and the end of the body ends the last field. A bad pair is skipped as a whole, so the
 * pairs after it stay aligned, and a host left without a port adds nothing.
 */
#include "config_tool/server_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace config_tool {
namespace {

using Entries = std::vector<ServerEntry>;

TEST(ServerListTest, PairsHostsAndPortsAndSkipsBadPairs) {
  struct Case {
    const char* name;
    const char* body;
    Entries entries;
  };
  // Ports must be decimal, at least two characters long and between 1 and 65535. "00" fails on
  // range, "8" fails on length and "-80" fails as non-decimal. Hosts of three characters are
  // skipped even when well formed.
  const Case cases[] = {
      {"two pairs and a final line feed",
       "alpha.example;8078;beta.example;8079;\n",
       {{"alpha.example", "8078"}, {"beta.example", "8079"}}},
      {"backslash, CR and LF are ignored anywhere",
       "al\\pha.exa\r\nmple;80\\78;\r\n",
       {{"alpha.example", "8078"}}},
      {"a host of three characters is skipped, the rest still pair up",
       "abc;8078;beta.example;8079;",
       {{"beta.example", "8079"}}},
      {"a port of one character is skipped",
       "alpha.example;8;beta.example;8079;",
       {{"beta.example", "8079"}}},
      {"ports outside 1 to 65535 or not decimal are skipped",
       "a.example;00;b.example;65536;c.example;80a;d.example;-80;e.example;65535;",
       {{"e.example", "65535"}}},
      {"malformed hosts are skipped",
       "bad host;8078;a..example;8078;-a.example;8078;a-.example;8078;a=b.example;8078;"
       "10.0.0.1;8078;",
       {{"10.0.0.1", "8078"}}},
      {"the end of the body ends the last field",
       "alpha.example;8078",
       {{"alpha.example", "8078"}}},
      {"a host without a port is nothing",
       "alpha.example;8078;beta.example",
       {{"alpha.example", "8078"}}},
      {"an empty body", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseServerList(c.body), c.entries);
  }
}

TEST(ServerListTest, WellFormedHosts) {
  for (const char* host : {"localhost", "a.b", "game-1.example.org", "127.0.0.1"}) {
    EXPECT_TRUE(IsWellFormedHost(host)) << host;
  }
  // A 64-character label is rejected inside a longer name, and so is a whole host of 254
  // characters.
  const std::string longLabel(64, 'a');
  for (const std::string& host :
       {std::string(), std::string("."), std::string("a."), longLabel + ".example",
        std::string("a_b.example"), std::string("host:80"), std::string(254, 'a')}) {
    EXPECT_FALSE(IsWellFormedHost(host)) << host;
  }
}

}  // namespace
}  // namespace config_tool
