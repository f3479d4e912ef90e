/*
 * Sends family 32 messages through the dispatcher to a real trade controller and inventory.
 * Callbacks report whether a message box or the chest is open and what the own gold is. An offer
 * token is a 2-byte player id followed by 6-byte records of item 2 and amount 4, and two tokens
 * joined by byte 255 form an offer list in either order. The tests cover requests, the opening,
 * offer updates, the removal warning, agreements, the lock, completion and the end of a trade,
 * each comparing one message's whole log.
 */
#include "dispatch/trade_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../windows/item_fixtures.h"
#include "dispatch_fixture.h"
#include "game_fakes.h"
#include "support/recording_own_values.h"
#include "windows/inventory_controller.h"
#include "windows/trade_controller.h"

namespace dispatch::test {
namespace {

using namespace windows::fixtures;

// The fixture sets kOwn as client.ownId, and the tests show the sides are told apart by this id
// rather than by position.
constexpr std::int32_t kOwn = 7;
constexpr std::int32_t kPartner = 9;
const std::string kSep(1, static_cast<char>(255));

// One side of an offer list: the player's id and its (item, amount) records.
std::string Side(std::int32_t id, const std::vector<std::pair<int, int>>& records) {
  std::string token = Num(id, 2);
  for (const auto& [item, amount] : records) token += Num(item, 2) + Num(amount, 4);
  return token;
}
std::string Offers(const std::string& first, const std::string& second) {
  return first + kSep + second;
}
// Names are sent in lower case here; the window shows them capitalised, so 'me' becomes 'Me'.
std::string Opening(std::int32_t firstId, const std::string& firstName, std::int32_t secondId,
                    const std::string& secondName) {
  return Num(firstId, 2) + firstName + kSep + Num(secondId, 2) + secondName;
}

class TradeMessagesTest : public ::testing::Test {
 protected:
  // Interaction starts on and the own id is 7. The three lambdas read the members below, so a test
  // changes the box, the chest or the gold by setting those members before Dispatch.
  TradeMessagesTest() {
    DispatchServices& s = f_.services;
    recorder_.Connect(s);
    f_.client.ownId = kOwn;
    f_.config.SetInteraction(true);
    s.config = &f_.config;
    s.text = [](std::int32_t n) { return Text(n); };
    s.inventory = &inventory_;
    s.raiseViewportRedraw = [this] { f_.log.push_back("viewport redraw"); };
    s.itemMessages.own = &own_;
    s.tradeMessages.trade = &trade_;
    s.tradeMessages.setPendingRequester = [this](std::int32_t id) {
      f_.log.push_back("requester " + std::to_string(id));
    };
    s.tradeMessages.messageBoxOpen = [this] { return messageBoxOpen_; };
    s.tradeMessages.chestOpen = [this] { return chestOpen_; };
    s.tradeMessages.ownGold = [this] { return gold_; };
  }
  void Dispatch(std::uint8_t action, const std::string& fields) {
    f_.log.clear();
    f_.Dispatch(32, action, fields);
  }
  // Opens the window directly instead of through message 13, with the names already capitalised.
  void Open() { trade_.Open("Me", "Bo", kOwn, kPartner); }
  // An offer update of the partner's items, given by count, with no own offer.
  void PartnerOffers(std::uint8_t action, int count) {
    std::vector<std::pair<int, int>> records;
    for (int i = 0; i < count; ++i) records.push_back({kHat, 1});
    Dispatch(action, Offers(Side(kPartner, records), Side(kOwn, {})));
  }

  DispatchFixture f_;
  RecordingGame recorder_{f_.log};
  world::ItemValues items_ = Items();
  test_support::RecordingOwnValues own_{f_.log};
  windows::InventoryController inventory_{{&items_, nullptr, nullptr, {}, {}}};
  windows::TradeController trade_{[] {
    windows::TradeServices s;
    s.text = Text;
    return s;
  }()};
  bool messageBoxOpen_ = false;
  bool chestOpen_ = false;
  std::int32_t gold_ = 0;
};

struct RequestCase {
  const char* name;
  bool interaction;
  bool messageBox;
  bool tradeOpen;
  bool chestOpen;
  Log log;
};

TEST_F(TradeMessagesTest, ARequestIsRememberedAndAskedOnlyWhenNothingElseShows) {
  const Log asked = {"requester 12", "game message 3 7 'T41' 'Zed M41'", "typing off"};
  // The requester 12 is stored whenever interaction is on, but the question is asked only when no
  // message box, trade window or chest window is open. With interaction off nothing is stored, and
  // 'zed' is shown as 'Zed'.
  const std::vector<RequestCase> cases = {
      {"asked", true, false, false, false, asked},
      {"interaction off: nothing at all", false, false, false, false, {}},
      {"a message box is open", true, true, false, false, {"requester 12"}},
      {"the trade window is open", true, false, true, false, {"requester 12"}},
      {"the chest window is open", true, false, false, true, {"requester 12"}},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    f_.config.SetInteraction(c.interaction);
    messageBoxOpen_ = c.messageBox;
    chestOpen_ = c.chestOpen;
    if (c.tradeOpen) Open();
    Dispatch(1, Num(0, 1) + Num(12, 2) + "zed");
    EXPECT_EQ(f_.log, c.log);
    // Closing here lets the next case start with the window closed.
    if (trade_.IsOpen()) trade_.Close();
  }
}

TEST_F(TradeMessagesTest, TheOpeningFindsTheOwnSideInEitherOrder) {
  for (const bool ownFirst : {true, false}) {
    SCOPED_TRACE(ownFirst ? "own first" : "partner first");
    // Either order gives the same window, because the own id 7 decides which name is the own one.
    Dispatch(13, ownFirst ? Opening(kOwn, "me", kPartner, "bo") : Opening(kPartner, "bo", kOwn, "me"));
    EXPECT_EQ(f_.log, (Log{"status 2 'T99 Bo T116'"}));
    EXPECT_TRUE(trade_.IsOpen());
    EXPECT_EQ(trade_.OwnName(), "Me");
    EXPECT_EQ(trade_.PartnerName(), "Bo");
    EXPECT_EQ(trade_.OwnId(), kOwn);
    EXPECT_EQ(trade_.PartnerId(), kPartner);
    EXPECT_EQ(trade_.OwnAgreeText(), "T106");
    EXPECT_EQ(trade_.PartnerAgreeText(), "T106");
    EXPECT_TRUE(trade_.RemovalWarningArmed());
  }
}

TEST_F(TradeMessagesTest, AnOfferUpdateRebuildsBothListsAndWithdrawsEveryAgreement) {
  Open();
  trade_.SetOwnAgreed(true);
  trade_.SetOwnAgreeText("T105");
  trade_.SetPartnerAgreeText("T105");
  // The partner's side comes first; a repeated item is a second entry and
  // the trailing bytes of a record are dropped.
  Dispatch(3, Offers(Side(kPartner, {{kHat, 2}, {kHat, 3}}) + "abc",
                     Side(kOwn, {{kGold, 150}})));
  // The update logs a redraw and sound 4, keeps both hat records and drops the 3 extra bytes after
  // them, which fall short of a 6-byte record.
  EXPECT_EQ(f_.log, (Log{"viewport redraw", "sound 4"}));
  ASSERT_EQ(trade_.PartnerOffers().size(), 2u);
  EXPECT_EQ(trade_.PartnerOffers()[1].id, kHat);
  EXPECT_EQ(trade_.PartnerOffers()[1].amount, 3);
  ASSERT_EQ(trade_.OwnOffers().size(), 1u);
  EXPECT_EQ(trade_.OwnOffers()[0].amount, 150);
  // Any update resets both labels to T106, clears the own agreement and restarts the cooldown.
  EXPECT_EQ(trade_.OwnAgreeText(), "T106");
  EXPECT_EQ(trade_.PartnerAgreeText(), "T106");
  EXPECT_FALSE(trade_.OwnAgreed());
  EXPECT_EQ(trade_.Cooldown(), windows::TradeController::kCooldown);

  // A 2-byte token empties its side; a shorter one leaves both lists.
  Dispatch(3, Offers(Side(kOwn, {}), Side(kPartner, {{kRing, 1}})));
  EXPECT_TRUE(trade_.OwnOffers().empty());
  ASSERT_EQ(trade_.PartnerOffers().size(), 1u);
  // A 1-byte second token is shorter than an id, so the whole update is dropped and nothing is
  // logged.
  Dispatch(3, Offers(Num(kOwn, 2), "x"));
  EXPECT_EQ(f_.log, Log{});
  EXPECT_EQ(trade_.PartnerOffers().size(), 1u);
}

struct UpdateCase {
  const char* name;
  std::uint8_t action;
  bool locked;
  Log log;
};

TEST_F(TradeMessagesTest, AnUpdateWarnsWhenTheLockWasSetOrThePartnerTookBack) {
  const Log warned = {"game message 1 0 'T49' 'M49'", "status 3 'T110'", "viewport redraw",
                      "sound 4"};
  // Action 3 warns only if the lock was set, while action 17 always warns; either way the lock
  // ends cleared.
  const std::vector<UpdateCase> cases = {
      {"Trade 3 with the lock clear", 3, false, {"viewport redraw", "sound 4"}},
      {"Trade 3 with the lock set", 3, true, warned},
      {"Trade 17 with the lock clear", 17, false, warned},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    trade_.SetAgreementLock(c.locked);
    Dispatch(c.action, Offers(Side(kOwn, {}), Side(kPartner, {})));
    EXPECT_EQ(f_.log, c.log);
    EXPECT_FALSE(trade_.AgreementLock());
  }
}

TEST_F(TradeMessagesTest, TheSecondShorteningOfThePartnersOfferWarnsOncePerTrade) {
  const Log warning = {"viewport redraw", "sound 4", "game message 1 0 'T64' 'M64'"};
  Open();
  PartnerOffers(3, 5);
  PartnerOffers(3, 4);
  EXPECT_EQ(f_.log, (Log{"viewport redraw", "sound 4"}));
  // Five to four hats is the first shortening: it is counted, but there is no warning.
  EXPECT_EQ(trade_.RemovalCount(), 1);
  // While a box is open the warning waits, still armed, for the next one.
  messageBoxOpen_ = true;
  PartnerOffers(3, 3);
  EXPECT_EQ(f_.log, (Log{"viewport redraw", "sound 4"}));
  EXPECT_TRUE(trade_.RemovalWarningArmed());
  messageBoxOpen_ = false;
  // Three to two is the third shortening, now with the box shut, so the still-armed warning fires
  // and disarms.
  PartnerOffers(3, 2);
  EXPECT_EQ(f_.log, warning);
  // Two to one counts a fourth time but no longer warns.
  PartnerOffers(3, 1);
  EXPECT_EQ(f_.log, (Log{"viewport redraw", "sound 4"}));
  EXPECT_EQ(trade_.RemovalCount(), 4);
  // A new opening zeroes the count and arms the warning again.
  Dispatch(13, Opening(kOwn, "me", kPartner, "bo"));
  EXPECT_EQ(trade_.RemovalCount(), 0);
  // Two is no shortening, two to one is the first and one to zero the second, which warns.
  PartnerOffers(3, 2);
  PartnerOffers(3, 1);
  PartnerOffers(3, 0);
  EXPECT_EQ(f_.log, warning);
}

struct AgreementCase {
  const char* name;
  bool open;
  std::int32_t id;
  std::int32_t value;
  Log log;
  std::string ownText;
  std::string partnerText;
};

TEST_F(TradeMessagesTest, AnAgreementChangesTheLabelOfTheSideItNames) {
  // Value 1 plays sound 17 and labels the named side T105; value 0 plays sound 16 and sets T106.
  // Other values only redraw, and a foreign id or a hidden window leaves everything unchanged.
  const std::vector<AgreementCase> cases = {
      {"partner agrees", true, kPartner, 1, {"sound 17", "status 2 'T100'", "viewport redraw"},
       "T106", "T105"},
      {"own agreement", true, kOwn, 1, {"sound 17", "status 2 'T100'", "viewport redraw"},
       "T105", "T106"},
      {"partner withdraws", true, kPartner, 0,
       {"sound 16", "status 2 'T102'", "viewport redraw"}, "T106", "T106"},
      {"another value only redraws", true, kPartner, 2, {"viewport redraw"}, "T106", "T106"},
      {"a foreign id", true, 44, 1, {}, "T106", "T106"},
      {"the window is closed", false, kPartner, 1, {}, "T106", "T106"},
  };
  for (const AgreementCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    if (!c.open) trade_.Hide();
    Dispatch(5, Num(c.id, 2) + Num(c.value, 1));
    EXPECT_EQ(f_.log, c.log);
    EXPECT_EQ(trade_.OwnAgreeText(), c.ownText);
    EXPECT_EQ(trade_.PartnerAgreeText(), c.partnerText);
  }
}

TEST_F(TradeMessagesTest, TheServersOwnAgreementSetsTheLock) {
  // Action 16 with 1 sets the lock and with 2 clears it, logging nothing either way.
  Dispatch(16, Num(1, 1));
  EXPECT_TRUE(trade_.AgreementLock());
  Dispatch(16, Num(2, 1));
  EXPECT_FALSE(trade_.AgreementLock());
  EXPECT_EQ(f_.log, Log{});
}

TEST_F(TradeMessagesTest, ACompletedTradeMovesItemsAndGold) {
  // The own side gives 1000 of its 1500 gold and receives 2 swords, so the gold becomes 1500 -
  // 1000 = 500. The window closes, the lock is set and the own label shows T105.
  for (const bool ownFirst : {true, false}) {
    SCOPED_TRACE(ownFirst ? "own first" : "partner first");
    inventory_.Clear();
    inventory_.AddAmount(kGold, 1500);
    gold_ = 1500;
    Open();
    const std::string own = Side(kOwn, {{kGold, 1000}});
    const std::string partner = Side(kPartner, {{kSword, 2}});
    Dispatch(10, ownFirst ? Offers(own, partner) : Offers(partner, own));
    EXPECT_EQ(inventory_.GetAmount(kGold), 500);
    EXPECT_EQ(inventory_.GetAmount(kSword), 2);
    EXPECT_FALSE(trade_.IsOpen());
    EXPECT_TRUE(trade_.AgreementLock());
    EXPECT_EQ(trade_.OwnAgreeText(), "T105");
    EXPECT_EQ(f_.log,
              (Log{"gold 500", "game message 1 0 'T42' 'M42'", "typing off", "viewport redraw",
                   "weight " + std::to_string(inventory_.TotalWeight()), "invalidate"}));
  }
}

TEST_F(TradeMessagesTest, ACompletedTradeHoldsTheGoldWithin32Bits) {
  // The new gold is the ownGold callback minus the own offer plus the partner's. So 2000000000 +
  // 2000000000 is held at 2147483647, and 100 - 2000000000 is held at 0.
  const std::vector<std::pair<std::int32_t, std::string>> cases = {
      {2000000000, Offers(Side(kOwn, {}), Side(kPartner, {{kGold, 2000000000}}))},
      {100, Offers(Side(kOwn, {{kGold, 2000000000}}), Side(kPartner, {}))},
  };
  const std::vector<std::string> expected = {"gold 2147483647", "gold 0"};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    gold_ = cases[i].first;
    Open();
    Dispatch(10, cases[i].second);
    EXPECT_EQ(f_.log.front(), expected[i]);
  }
}

TEST_F(TradeMessagesTest, AShortTokenOnCompletionStillSetsTheLabelsAndTheWeight) {
  Open();
  trade_.AddOffer(2, kHat, 1);
  // With a 1-byte second token no items move and the window stays open, but the partner label
  // still turns T105 and the weight is reported.
  Dispatch(10, Offers(Num(kOwn, 2), "x"));
  EXPECT_TRUE(trade_.IsOpen());
  EXPECT_EQ(trade_.OwnOffers().size(), 1u);
  EXPECT_EQ(trade_.PartnerAgreeText(), "T105");
  EXPECT_EQ(f_.log, (Log{"weight " + std::to_string(inventory_.TotalWeight()), "invalidate"}));
}

TEST_F(TradeMessagesTest, WhileOpenTheEndClosesForEitherSideAndEndsADragForAnyId) {
  inventory_.AddAmount(kPlain, 1);
  // Presses 5 pixels inside the grid origin to pick up the single kPlain item.
  const auto lift = [this] {
    const platform::Point grid = windows::InventoryController::kGridAt;
    inventory_.MouseDown(grid.x + 5, grid.y + 5, false);
    ASSERT_TRUE(inventory_.GetHeld().holding);
  };
  Open();
  // Another player's id leaves the trade open but lets a held item go.
  lift();
  // Action 14 with id 44 releases the held item, although 44 is neither side.
  Dispatch(14, Num(44, 2));
  EXPECT_TRUE(trade_.IsOpen());
  EXPECT_EQ(f_.log, Log{});
  EXPECT_FALSE(inventory_.GetHeld().holding);
  // The partner's id closes the window with sound 3 and status text T104.
  Dispatch(14, Num(kPartner, 2));
  EXPECT_FALSE(trade_.IsOpen());
  EXPECT_EQ(f_.log, (Log{"sound 3", "viewport redraw", "status 2 'T104'"}));
  // Closed: nothing at all, and a held item stays held.
  lift();
  // With the window closed, action 14 logs nothing and the drag continues.
  Dispatch(14, Num(kPartner, 2));
  EXPECT_EQ(f_.log, Log{});
  EXPECT_TRUE(inventory_.GetHeld().holding);
}

}  // namespace
}  // namespace dispatch::test
