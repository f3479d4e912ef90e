"""The loopback shop: its opening message read back with the server's codec,
and its answers to buying, selling and crafting, which keep the gold, the
items and the weight."""

import unittest

from loopback import codec, shops


def number(data, at, width):
    return codec.decode_number(data[at:at + width])


class Shop(unittest.TestCase):
    def setUp(self):
        self.sent, self.logged = [], []
        self.shop = shops.Shop(lambda *message: self.sent.append(message),
                               lambda *words: self.logged.append(words))

    def test_the_opening_message_holds_the_offers_and_the_recipe(self):
        self.shop.observe("SendShop13", {"npc": 12})
        action, family, fields = self.sent[-1]
        self.assertEqual((action, family), (13, shops.SHOP))
        head, offers, recipes, rest = fields.split(bytes([codec.SEP]))
        self.assertEqual(number(head, 0, 2), shops.SHOP_ID)
        self.assertEqual(head[2:].decode("latin-1"), shops.SHOP_NAME)
        self.assertEqual(len(offers), 9 * len(shops.OFFERS))
        self.assertEqual([number(offers, 9 * k, 2) for k in range(len(shops.OFFERS))],
                         list(shops.OFFERS))
        self.assertEqual(len(recipes), 14)
        self.assertEqual(number(recipes, 0, 2), shops.HERBAL_SALVE)
        self.assertEqual(rest, b"")
        self.assertIn(("shop heard", "SendShop13", "npc=12"), self.logged)

    def test_buying_selling_and_crafting_keep_the_gold_and_the_items(self):
        self.shop.observe("SendShop11", {"item": shops.RED_TONIC, "amount": 3, "window": 77})
        _, _, bought = self.sent[-1]
        self.assertEqual(number(bought, 0, 4), shops.START_GOLD - 15)
        self.assertEqual(number(bought, 6, 4), 3)
        self.shop.observe("SendShop11", {"item": shops.MINT_TEA, "amount": 1, "window": 77})
        self.shop.observe("SendShop12", {"item": shops.WOODEN_TOKEN, "amount": 2, "window": 77})
        _, _, sold = self.sent[-1]
        self.assertEqual(number(sold, 0, 4), 1)
        self.assertEqual(number(sold, 6, 4), shops.START_GOLD - 15 - 3 + 2)
        self.shop.observe("SendShop6", {"item": shops.HERBAL_SALVE, "window": 77})
        action, _, crafted = self.sent[-1]
        self.assertEqual(action, 6)
        self.assertEqual(number(crafted, 0, 2), shops.HERBAL_SALVE)
        # Mint tea now 0, red tonic 1.
        self.assertEqual([(number(crafted, 4 + 6 * k, 2), number(crafted, 6 + 6 * k, 4))
                          for k in range(2)], [(shops.MINT_TEA, 0), (shops.RED_TONIC, 1)])


if __name__ == "__main__":
    unittest.main()
