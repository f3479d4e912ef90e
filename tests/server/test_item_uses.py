"""The answers to item uses, read back with the server's codec: the stock
given on entering, Item 3 with the effect of each type, the warp the
teleport item asks for and its end, and the cued level rise."""

import unittest

from loopback import codec, entering, item_uses, menu_replies, pack, shops, warps

OWN_ID = 1234
ARIA = menu_replies.LOGIN_CHARACTERS[0]


def num(value, width):
    return codec.encode_number(value, width)


def read(fields, widths):
    """The numbers of fields laid out in the widths given, and the rest."""
    numbers, at = [], 0
    for width in widths:
        numbers.append(codec.decode_number(fields[at:at + width]))
        at += width
    return numbers, fields[at:]


class Layouts(unittest.TestCase):
    def test_each_message_lays_out_its_fields(self):
        cases = [
            (item_uses.given(23, 3, 11), (26, 14, num(23, 2) + num(3, 3) + num(11, 1) + num(0, 1))),
            (item_uses.used(22, 23, 2, 10),
             (3, 14, num(22, 1) + num(23, 2) + num(2, 4) + num(10, 1) + num(50, 1))),
            (item_uses.used(7, 40, 1, 9, num(8, 2)),
             (3, 14, num(7, 1) + num(40, 2) + num(1, 4) + num(9, 1) + num(50, 1) + num(8, 2))),
            (item_uses.level_rose(2301), (2, 14, num(2301, 2))),
        ]
        for built, wanted in cases:
            with self.subTest(wanted=wanted[:2]):
                self.assertEqual(built, wanted)

    def test_the_experience_effect_holds_level_points_and_maxima(self):
        numbers, rest = read(item_uses.experience_effect(15000, 8), [4, 1, 2, 2, 2, 2, 2])
        self.assertEqual(numbers, [15000, 8, 3, 1, 30, 10, 12])
        self.assertEqual(rest, b"")


class Uses(unittest.TestCase):
    def setUp(self):
        self.sent, self.logged = [], []
        self.uses = item_uses.ItemUses(lambda *m: self.sent.append(m),
                                       lambda *w: self.logged.append(" ".join(map(str, w))),
                                       OWN_ID, lambda: ARIA)
        self.uses.observe("Welcome15", {})

    def use(self, item):
        """The answer to one use: (type, item, left, weight, maximum), effect."""
        del self.sent[:]
        self.uses.observe("SendItem10", {"item": item})
        if not self.sent:
            return None
        (action, family, fields), = self.sent
        self.assertEqual((action, family), (3, 14))
        numbers, effect = read(fields, [1, 2, 4, 1, 1])
        return tuple(numbers), effect

    def test_the_stock_is_given_on_entering_with_its_weight(self):
        given = [read(fields, [2, 3, 1, 1])[0] for _, _, fields in self.sent]
        self.assertEqual(sorted(g[0] for g in given), sorted(item_uses.STOCK))
        self.assertEqual({g[0]: g[1] for g in given}, item_uses.STOCK)
        # 4 for the gold, the tokens and what is worn, and 1 for each of the
        # 11 items.
        self.assertEqual({g[2] for g in given}, {15})
        self.assertEqual({g[3] for g in given}, {0})
        self.assertEqual(self.logged, ["item stock given"])

    def test_a_drink_carries_nothing_but_its_amount_and_weight(self):
        self.assertEqual(self.use(item_uses.MINT_TEA), ((22, 23, 4, 14, 50), b""))
        self.assertEqual(self.logged[-1], "item use answered 22")

    def test_a_teleport_asks_for_a_warp_within_the_map_and_its_accept_ends_it(self):
        numbers, effect = self.use(item_uses.HOMING_STONE)
        self.assertEqual(numbers, (4, 5, 0, 14, 50))
        self.assertEqual(effect, warps.request_within(1, item_uses.WARP_ECHO)[2])
        del self.sent[:]
        self.uses.observe("Warp2", {"map": 1, "echo": warps.ECHO})
        self.assertEqual(self.sent, [], "another warp's accept is not this one's")
        self.uses.observe("Warp2", {"map": 1, "echo": item_uses.WARP_ECHO})
        (action, family, fields), = self.sent
        self.assertEqual((action, family, fields[:1]), (5, 19, num(1, 1)))
        # The own character, as the character list shows it.
        self.assertEqual(entering.first_character(fields[1:]),
                         (b"aria", OWN_ID, entering.OWN_CELL, ARIA.looks, ARIA.graphics))
        self.assertEqual(self.logged[-1], "item warp done")

    def test_skill_books_teach_their_spell_as_long_as_one_is_held(self):
        spell = num(item_uses.TIDE_SENSE, 2)
        self.assertEqual(self.use(item_uses.TIDE_PRIMER), ((7, 40, 1, 14, 50), spell))
        self.assertEqual(self.use(item_uses.TIDE_PRIMER), ((7, 40, 0, 13, 50), spell))
        self.assertIsNone(self.use(item_uses.TIDE_PRIMER))
        self.assertEqual(self.logged[-1], "bad item use 40")

    def test_an_experience_reward_raises_the_level_of_the_chosen_character(self):
        numbers, effect = self.use(item_uses.TUTORS_LEDGER)
        self.assertEqual(numbers, (6, 7, 0, 14, 50))
        self.assertEqual(read(effect, [4, 1])[0], [15000, ARIA.level + 1])

    def test_each_salve_raises_the_maximum_hp_in_the_statistics_block(self):
        for uses, left in ((1, 1), (2, 0)):
            with self.subTest(uses=uses):
                numbers, effect = self.use(item_uses.HERBAL_SALVE)
                self.assertEqual(numbers, (25, 26, left, 15 - uses, 50))
                values, rest = read(effect, [2] * 13)
                self.assertEqual(values, [item_uses.MAX_HP + uses * item_uses.SALVE_HP,
                                          item_uses.MAX_TP] + [0] * 11)
                self.assertEqual(rest, b"")

    def test_a_potion_leaves_hp_and_tp_full(self):
        self.uses.carried.change(item_uses.RED_TONIC, 1)
        numbers, effect = self.use(item_uses.RED_TONIC)
        self.assertEqual(numbers, (3, 4, 0, 15, 50))
        self.assertEqual(read(effect, [4, 2, 2]), ([0, item_uses.MAX_HP, item_uses.MAX_TP], b""))

    def test_an_item_not_held_or_not_to_be_used_is_not_answered(self):
        for item in (item_uses.RED_TONIC, pack.WOODEN_TOKEN):
            with self.subTest(item=item):
                self.assertIsNone(self.use(item))
                self.assertEqual(self.logged[-2:],
                                 ["item use heard %d" % item, "bad item use %d" % item])

    def test_the_pack_shared_with_the_shop_holds_what_is_bought_and_used(self):
        shop = shops.Shop(lambda *m: None, lambda *w: None, self.uses.carried)
        shop.observe("SendShop11", {"item": shops.RED_TONIC, "amount": 1, "window": 77})
        self.assertEqual(self.use(item_uses.RED_TONIC)[0][:3], (3, 4, 0))
        self.assertEqual(shop.carried.amount(item_uses.MINT_TEA),
                         item_uses.STOCK[item_uses.MINT_TEA])

    def test_the_cue_raises_the_arriving_characters_level(self):
        del self.sent[:]
        self.uses.act(["level", "rose"])
        self.assertEqual(self.sent, [item_uses.level_rose(entering.ARRIVING_ID)])
        self.uses.act(["something", "else"])
        self.assertEqual(len(self.sent), 1)


if __name__ == "__main__":
    unittest.main()
