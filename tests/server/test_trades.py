"""The scripted trade partner: the cued Trade messages and the answers to the
client's trade requests, read back field by field."""

import unittest

from loopback import codec, entering, trades


def num(value, width):
    return codec.encode_number(value, width)


SEP = bytes([codec.SEP])
OWN = 1234
PARTNER = entering.ARRIVING_ID


class Trade(unittest.TestCase):
    def setUp(self):
        self.sent, self.log = [], []
        self.trade = trades.Trade(lambda a, f, fields: self.sent.append((f, a, fields)),
                                  lambda *words: self.log.append(" ".join(map(str, words))),
                                  OWN, lambda: b"me")

    def actions(self):
        return [(family, action) for family, action, _ in self.sent]

    def test_a_cued_request_names_the_other_character(self):
        self.trade.act(["trade", "request"])
        self.assertEqual(self.sent,
                         [(32, 1, num(0, 1) + num(PARTNER, 2) + entering.ARRIVING_NAME.lower())])
        self.trade.act(["party", "request"])
        self.assertEqual(len(self.sent), 1)

    def test_accepting_opens_with_the_partner_first(self):
        self.trade.observe("SendTrade2", {"player": PARTNER})
        self.assertEqual(self.sent, [(32, 13, num(PARTNER, 2) + entering.ARRIVING_NAME + SEP
                                      + num(OWN, 2) + b"me")])
        self.assertEqual(self.log[0], "trade heard SendTrade2 player=%d" % PARTNER)

    def test_offers_come_back_in_both_lists(self):
        self.trade.observe("SendTrade2", {"player": PARTNER})
        self.trade.observe("SendTrade7", {"item": 2, "amount": 3})
        partner = trades.side(PARTNER, trades.PARTNER_OFFER)
        self.assertEqual(self.sent[-1], (32, 3, partner + SEP + num(OWN, 2) + num(2, 2)
                                         + num(3, 4)))
        self.trade.observe("SendTrade4", {"item": 2})
        self.assertEqual(self.sent[-1], (32, 3, partner + SEP + num(OWN, 2)))

    def test_the_own_agreement_completes_the_trade(self):
        self.trade.observe("SendTrade2", {"player": PARTNER})
        self.trade.observe("SendTrade7", {"item": 2, "amount": 1})
        self.trade.observe("SendTrade5", {})
        self.assertEqual(self.actions()[-3:], [(32, 16), (32, 5), (32, 10)])
        self.assertEqual(self.sent[-3][2], num(1, 1))
        self.assertEqual(self.sent[-2][2], num(PARTNER, 2) + num(1, 1))
        self.trade.observe("SendTrade5_2", {})
        self.assertEqual(self.sent[-1], (32, 16, num(0, 1)))
        self.trade.observe("SendTrade14", {})
        self.assertEqual(self.log[-1], "trade heard SendTrade14 ")
        self.trade.act(["trade", "end"])
        self.assertEqual(self.sent[-1], (32, 14, num(PARTNER, 2)))


if __name__ == "__main__":
    unittest.main()
