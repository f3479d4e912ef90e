// Book 3 and Captcha 13, 5 and 14 through the dispatcher, into the real
// book and captcha windows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch_fixture.h"
#include "game_fakes.h"
#include "platform/random_source.h"
#include "support/recording_own_values.h"
#include "ui/edits.h"
#include "windows/book_controller.h"
#include "windows/captcha_controller.h"
#include "world/class_values.h"
#include "world/table_fixtures.h"

namespace dispatch::test {
namespace {

constexpr std::uint8_t kBook = 51;
constexpr std::uint8_t kCaptcha = 249;

// Numbers that always come out as the same bound − 1.
class HighRandom final : public platform::RandomSource {
 public:
  // A bound of zero or less gives 0, so the result is never negative. Every challenge the window
  // makes up is then the same, written "XXXXX" below.
  int Next(int bound) override { return bound > 0 ? bound - 1 : 0; }
};

struct BookCaptchaFixture : DispatchFixture {
  // Wires the recording game, the class table, own values, the book and the captcha into services,
  // and logs each viewport redraw.
  BookCaptchaFixture() {
    recorder.Connect(services);
    services.classTable = &classes;
    services.itemMessages.own = &own;
    services.raiseViewportRedraw = [this] { log.push_back("viewport redraw"); };
    services.bookCaptcha.book = &book;
    services.bookCaptcha.captcha = &captcha;
  }
  void Send(std::uint8_t family, std::uint8_t action, const std::string& fields) {
    log.clear();
    Dispatch(family, action, fields);
  }

  RecordingGame recorder{log};
  test_support::RecordingOwnValues own{log};
  // Class table with "warrior" and "mage"; a book shows the class named by its id, capitalised.
  world::ClassValues classes = world::fixtures::LoadedFrom<world::ClassValues>(
      {world::fixtures::OnePiece(world::fixtures::Numbered<world::ClassValue>(
                                     {world::fixtures::Named<world::ClassValue>("warrior"),
                                      world::fixtures::Named<world::ClassValue>("mage")}),
                                 2)});
  windows::BookController book;
  HighRandom random;
  ui::Edits boxes{platform::Colour{0}};
  // Built by an immediately called lambda. random and boxes are declared above captcha, so they
  // exist before the controller keeps their addresses.
  windows::CaptchaController captcha{[this] {
    windows::CaptchaServices s;
    s.random = &random;
    s.edits = &boxes;
    return s;
  }()};
};

// The six texts, the numbers' token (id 2, class, gender, further number,
// icon), then the entries as given.
std::string BookFields(const std::string& third, std::uint32_t classId,
                       const std::vector<std::string>& entries) {
  std::string fields = "aldo" + kSep + "second" + kSep + third + kSep + "fourth" + kSep +
                       "fifth" + kSep + "sixth" + kSep + Num(77, 2) + Num(classId, 1) +
                       Num(1, 1) + Num(3, 1) + Num(5, 1);
  for (const std::string& entry : entries) fields += kSep + entry;
  return fields;
}

TEST(BookCaptchaMessagesTest, ABookOpensWithItsTextsClassAndEntries) {
  BookCaptchaFixture f;
  f.Send(kBook, 3, BookFields("abc", 2, {"first entry", "Second entry", "", "never read"}));
  ASSERT_TRUE(f.book.IsOpen());
  // The class name takes slot 4, between the fourth and fifth texts. Texts are capitalised, and
  // slot 2 is expected empty for the "abc" given.
  const windows::BookController::DetailTexts expected = {"Aldo", "Second", "",     "Fourth",
                                                         "Mage", "Fifth",  "Sixth"};
  EXPECT_EQ(f.book.Texts(), expected);
  EXPECT_EQ(f.book.IconKind(), 5);
  // Reading stops at the empty entry, so "never read" is dropped.
  EXPECT_EQ(f.book.Lines(), (std::vector<std::string>{"first entry", "Second entry"}));
  EXPECT_EQ(f.log, (std::vector<std::string>{"viewport redraw"}));

  // A second book while the first is shown is dropped.
  f.Send(kBook, 3, BookFields("third", 1, {"other"}));
  EXPECT_EQ(f.book.Texts()[4], "Mage");
  EXPECT_EQ(f.book.Lines().size(), 2u);
  // The second book is dropped entirely: not even a redraw is logged.
  EXPECT_TRUE(f.log.empty());
}

TEST(BookCaptchaMessagesTest, ACutBookRecordReadsAsEmptyTextsAndTheFirstClass) {
  // A cut record still opens the book. Missing texts read empty, a missing class reads as the
  // first one, Warrior, and id 1 is Warrior too.
  const struct {
    std::string fields;
    const char* text1;
    const char* className;
    std::size_t lines;
  } cases[] = {
      {"", "", "Warrior", 0},
      {"zed" + kSep + "b", "Zed", "Warrior", 0},
      {BookFields("third", 9, {"x"}), "Aldo", "Mage", 1},  // the class table clamps
      {BookFields("third", 1, {}), "Aldo", "Warrior", 0},
  };
  for (const auto& c : cases) {
    BookCaptchaFixture f;
    f.Send(kBook, 3, c.fields);
    ASSERT_TRUE(f.book.IsOpen());
    EXPECT_EQ(f.book.Texts()[0], c.text1);
    EXPECT_EQ(f.book.Texts()[4], c.className);
    EXPECT_EQ(f.book.Lines().size(), c.lines);
  }
}

TEST(BookCaptchaMessagesTest, AChallengeOpensTheWindowWithItsLettersOrTheClientsOwn) {
  // Action 13 reads a two-byte id, a four-byte reward and the letters. With five or more letters,
  // the first five are kept and upper-cased; with fewer, the window uses its own letters and
  // clears FromServer.
  const struct {
    std::string fields;
    const char* challenge;
    bool fromServer;
  } cases[] = {
      {Num(300, 2) + Num(250, 4) + "abcde", "ABCDE", true},
      // Ten bytes: four letters, so the window makes up its own.
      {Num(300, 2) + Num(250, 4) + "abcd", "XXXXX", false},
      {Num(300, 2) + Num(250, 4) + "abcdefg", "ABCDE", true},
  };
  for (const auto& c : cases) {
    BookCaptchaFixture f;
    f.Send(kCaptcha, 13, c.fields);
    ASSERT_TRUE(f.captcha.IsOpen());
    EXPECT_EQ(f.captcha.Challenge(), c.challenge) << c.fields.size();
    EXPECT_EQ(f.captcha.FromServer(), c.fromServer);
    EXPECT_EQ(f.captcha.Id(), 300);
    EXPECT_EQ(f.captcha.Reward(), 250u);
  }
}

TEST(BookCaptchaMessagesTest, NewLettersReachTheWindowOpenOrNot) {
  BookCaptchaFixture f;
  // Action 5 with the window closed stores the letters without opening it.
  f.Send(kCaptcha, 5, Num(12, 2) + "qwert");
  EXPECT_FALSE(f.captcha.IsOpen());
  EXPECT_EQ(f.captcha.Challenge(), "QWERT");
  f.Send(kCaptcha, 13, Num(300, 2) + Num(250, 4) + "abcde");
  // Kept to show that an update while open leaves the window where it was.
  const platform::Point corner = f.captcha.Corner();
  // Three letters are too few, so the id changes and the window falls back to its own challenge.
  f.Send(kCaptcha, 5, Num(301, 2) + "abc");
  EXPECT_TRUE(f.captcha.IsOpen());
  EXPECT_EQ(f.captcha.Corner(), corner);
  EXPECT_EQ(f.captcha.Id(), 301);
  EXPECT_EQ(f.captcha.Challenge(), "XXXXX");
  EXPECT_FALSE(f.captcha.FromServer());
}

TEST(BookCaptchaMessagesTest, ASolvedChallengeShowsTheStoredReward) {
  const struct {
    std::string opening;
    const char* line;
  } cases[] = {
      {Num(300, 2) + Num(250, 4) + "abcde",
       "status 3 'You earned 250 exp for solving the captcha challenge.'"},
      // Above 2^31 the reward stays a reward.
      {Num(300, 2) + Num(3'000'000'000u, 4) + "abcde",
       "status 3 'You earned 3000000000 exp for solving the captcha challenge.'"},
      // Before any challenge: none.
      {"", "status 3 'You earned 0 exp for solving the captcha challenge.'"},
  };
  for (const auto& c : cases) {
    BookCaptchaFixture f;
    // The empty row sends no challenge, leaving the stored reward at 0.
    if (!c.opening.empty()) f.Send(kCaptcha, 13, c.opening);
    // Action 14 reads the new experience in four bytes. It is set on own, sound 17 plays, the
    // status line shows the stored reward and the window closes.
    f.Send(kCaptcha, 14, Num(123'456, 4));
    EXPECT_EQ(f.log, (std::vector<std::string>{"experience 123456", "sound 17", c.line}));
    EXPECT_FALSE(f.captcha.IsOpen());
    EXPECT_EQ(f.own.experience, 123'456);
  }
}

}  // namespace
}  // namespace dispatch::test
