"""Picking up what lies on the ground: the server's answers read back with
its codec, and what they leave in the pack."""

import unittest

from loopback import codec, entering, pack, pickups

ITEM = 14


def number(data, at, width):
    return codec.decode_number(data[at:at + width])


def picked_up(fields):
    """Item 27's uid, item, amount, weight and maximum weight."""
    return tuple(number(fields, at, width)
                 for at, width in ((0, 2), (2, 2), (4, 3), (7, 1), (8, 1)))


class Pickups(unittest.TestCase):
    def setUp(self):
        self.sent, self.logged = [], []
        self.carried = pack.Pack()

    def pickups(self):
        return pickups.Pickups(lambda *message: self.sent.append(message),
                               lambda *words: self.logged.append(words), self.carried)

    def pick_up(self, ground, uid):
        self.sent.clear()
        ground.observe("SendItem27", {"uid": uid})
        [message] = self.sent
        return message

    def test_each_thing_on_the_ground_goes_into_the_pack_once(self):
        ground = self.pickups()
        (gold_one, *_, one), (gold_pile, *_, pile) = entering.GOLD
        token, token_item, *_, tokens = entering.ITEM
        weight = self.carried.weight()
        cases = [(gold_one, pack.GOLD, one, weight), (gold_pile, pack.GOLD, pile, weight),
                 (token, token_item, tokens, weight + tokens)]
        for uid, item, amount, weight_after in cases:
            with self.subTest(uid=uid):
                action, family, fields = self.pick_up(ground, uid)
                self.assertEqual((action, family), (pickups.PICKED_UP, ITEM))
                self.assertEqual(picked_up(fields),
                                 (uid, item, amount, weight_after, pack.MAX_WEIGHT))
        self.assertEqual(self.carried.gold, pack.START_GOLD + one + pile)
        self.assertEqual(self.carried.amount(token_item),
                         pack.START_ITEMS.get(token_item, 0) + tokens)
        self.assertIn(("pickup took", gold_pile, pack.GOLD, pile), self.logged)

        # Taken already, or never there: refused, and the pack stays.
        for uid in (gold_pile, 999):
            with self.subTest(uid=uid):
                self.assertEqual(self.pick_up(ground, uid), (pickups.REFUSED, ITEM, b""))
                self.assertIn(("pickup refused", uid), self.logged)
        self.assertEqual(self.carried.gold, pack.START_GOLD + one + pile)

    def test_a_full_pack_takes_the_gold_but_not_the_item(self):
        self.carried.items[pack.WOODEN_TOKEN] = pack.MAX_WEIGHT - pack.WORN_WEIGHT
        ground = self.pickups()
        token, item, *_ = entering.ITEM
        self.assertEqual(self.pick_up(ground, token), (pickups.REFUSED, ITEM, b""))
        self.assertEqual(self.carried.weight(), pack.MAX_WEIGHT)
        gold_pile, _, _, pile = entering.GOLD[1]
        self.assertEqual(self.pick_up(ground, gold_pile)[0], pickups.PICKED_UP)
        self.assertEqual(self.carried.gold, pack.START_GOLD + pile)
        # Once there is room, the item still lies there to be taken.
        self.carried.change(item, -1)
        self.assertEqual(self.pick_up(ground, token)[0], pickups.PICKED_UP)


if __name__ == "__main__":
    unittest.main()
