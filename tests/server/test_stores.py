"""The loopback banker, locker and chest: their messages read back with the
server's codec, the gold and items they keep, and the cued refusals."""

import unittest

from loopback import codec, shops, stores


def number(data, at, width):
    return codec.decode_number(data[at:at + width])


def listed(data):
    """(item, amount) of each 5-byte record."""
    return [(number(data, at, 2), number(data, at + 2, 3)) for at in range(0, len(data), 5)]


class Stores(unittest.TestCase):
    def setUp(self):
        self.sent, self.logged = [], []
        self.stores = stores.Stores(lambda *message: self.sent.append(message),
                                    lambda *words: self.logged.append(words))

    def last(self):
        return self.sent[-1]

    def test_the_bank_opens_moves_gold_both_ways_and_sells_an_upgrade(self):
        self.stores.observe("SendBank13", {"npc": 14})
        action, family, fields = self.last()
        self.assertEqual((action, family), (13, stores.BANK))
        self.assertEqual([number(fields, 0, 4), number(fields, 4, 3), number(fields, 7, 1)],
                         [stores.BANK_START_GOLD, stores.BANK_NUMBER, 0])
        self.assertIn(("stores heard", "SendBank13", "npc=14"), self.logged)

        cases = [("SendBank7", 40, shops.START_GOLD - 40, stores.BANK_START_GOLD + 40),
                 # More than held moves what there is.
                 ("SendBank7", 999, 0, stores.BANK_START_GOLD + shops.START_GOLD),
                 ("SendBank9", 1000, 1000, shops.START_GOLD)]
        for request, amount, held, banked in cases:
            with self.subTest(request=request, amount=amount):
                self.stores.observe(request, {"amount": amount, "window": stores.BANK_NUMBER})
                action, family, fields = self.last()
                self.assertEqual((action, family), (3, stores.BANK))
                self.assertEqual((number(fields, 0, 4), number(fields, 4, 4)), (held, banked))

        self.stores.observe("SendLocker11", {})
        action, family, fields = self.last()
        self.assertEqual((action, family), (11, stores.LOCKER))
        self.assertEqual((number(fields, 0, 4), number(fields, 4, 1)), (0, 1))
        # Level 1 costs 2000: too little gold is refused without a message.
        sent = len(self.sent)
        self.stores.observe("SendLocker11", {})
        self.assertEqual(len(self.sent), sent)
        self.assertIn(("stores refused upgrade",), self.logged)

    def test_the_locker_and_the_chest_open_take_in_and_give_out(self):
        for family, request, start, cell in [
                (stores.LOCKER, "SendLocker", stores.LOCKER_START, stores.LOCKER_CELL),
                (stores.CHEST, "SendChest", stores.CHEST_START, stores.CHEST_CELL)]:
            with self.subTest(family=family):
                where = {"x": cell[0], "y": cell[1]}
                self.stores.observe(request + "13", where)
                action, got, fields = self.last()
                self.assertEqual((action, got), (13, family))
                self.assertEqual((number(fields, 0, 1), number(fields, 1, 1)), cell)
                self.assertEqual(listed(fields[2:]), start)

                # Two of the three wooden tokens go in: a new record at the end.
                self.stores.observe(request + "7", dict(where, item=shops.WOODEN_TOKEN, amount=2))
                action, _, fields = self.last()
                self.assertEqual(action, 3)
                self.assertEqual([number(fields, 0, 2), number(fields, 2, 4), number(fields, 6, 1),
                                  number(fields, 7, 1)],
                                 [shops.WOODEN_TOKEN, 1, self.stores.carried.weight(),
                                  shops.MAX_WEIGHT])
                self.assertEqual(listed(fields[8:]), start + [(shops.WOODEN_TOKEN, 2)])

                # A take gives one piece back.
                self.stores.observe(request + "9", dict(where, item=shops.WOODEN_TOKEN))
                action, _, fields = self.last()
                self.assertEqual(action, 27)
                self.assertEqual((number(fields, 0, 2), number(fields, 2, 3)),
                                 (shops.WOODEN_TOKEN, 1))
                self.assertEqual(listed(fields[7:]), start + [(shops.WOODEN_TOKEN, 1)])
                self.stores.observe(request + "9", dict(where, item=shops.WOODEN_TOKEN))
                self.assertEqual(listed(self.last()[2][7:]), start)

        # The chest's gold comes out a piece at a time too.
        self.stores.observe("SendChest9", {"x": 3, "y": 3, "item": stores.GOLD})
        fields = self.last()[2]
        self.assertEqual((number(fields, 0, 2), number(fields, 2, 3)), (stores.GOLD, 1))
        self.assertEqual(listed(fields[7:])[0], (stores.GOLD, 49))
        self.assertEqual(self.stores.carried.gold, shops.START_GOLD + 1)

    def test_a_full_locker_refuses_a_new_kind(self):
        self.stores.locker.items = [(100 + k, 1) for k in range(stores.BASE_KINDS)]
        self.stores.observe("SendLocker7", {"x": 2, "y": 10, "item": shops.WOODEN_TOKEN,
                                            "amount": 1})
        self.assertEqual(self.last(), (16, stores.LOCKER, codec.encode_number(0, 1)))
        self.assertEqual(self.stores.carried.amount(shops.WOODEN_TOKEN), 3)

    def test_cues_send_the_refusals(self):
        cases = [(["chest", "locked", "10"], (14, stores.CHEST, codec.encode_number(10, 2))),
                 (["chest", "locked"], (14, stores.CHEST, b"")),
                 (["chest", "refused"], (16, stores.CHEST, b"")),
                 (["locker", "full"], (16, stores.LOCKER, codec.encode_number(0, 1)))]
        for words, message in cases:
            with self.subTest(words=words):
                self.stores.act(words)
                self.assertEqual(self.last(), message)
        sent = len(self.sent)
        self.stores.act(["party", "gone"])
        self.assertEqual(len(self.sent), sent)


if __name__ == "__main__":
    unittest.main()
