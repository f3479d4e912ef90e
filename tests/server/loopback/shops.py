"""The Shop family (13) as the server sends it: the shop NPC "Grocer Ansel"
answers its open request with what it sells, buys and crafts, and every buy,
sell and craft request with its result, keeping the character's gold, items
and weight in its pack (loopback.pack). A purchase the pack cannot pay is
logged as "shop refused" and gets no answer.

Every shop request the client sends is logged as
"shop heard <request> <field>=<value> ..." (the fields in name order) and
every message sent as "shop sent 13 <action>".
"""

from . import codec, pack

SHOP = 13
SHOP_ID = 77
SHOP_NAME = "Grocer Ansel"
GOLD = pack.GOLD
# Sample items (tools/sampledata/table_writer.cpp).
WOODEN_TOKEN = pack.WOODEN_TOKEN
RED_TONIC = 4
MINT_TEA = 23
HERBAL_SALVE = 26
# item: (buy price, sell price, offer amount)
OFFERS = {
    MINT_TEA: (3, 0, 1),
    RED_TONIC: (5, 2, 5),
    WOODEN_TOKEN: (0, 1, 9),
}
# result: [(ingredient, amount), ...]
RECIPES = {HERBAL_SALVE: [(MINT_TEA, 1), (RED_TONIC, 2)]}
START_GOLD = pack.START_GOLD
MAX_WEIGHT = pack.MAX_WEIGHT


def _num(value, width):
    return codec.encode_number(value, width)


def open_fields():
    """Shop 13: the shop id and name, the 9-byte offers, the 14-byte recipes."""
    offers = b"".join(_num(item, 2) + _num(buy, 3) + _num(sell, 3) + _num(amount, 1)
                      for item, (buy, sell, amount) in OFFERS.items())
    recipes = b""
    for result, ingredients in RECIPES.items():
        padded = ingredients + [(0, 0)] * (4 - len(ingredients))
        recipes += _num(result, 2) + b"".join(_num(i, 2) + _num(a, 1) for i, a in padded)
    sep = bytes([codec.SEP])
    return _num(SHOP_ID, 2) + SHOP_NAME.encode("latin-1") + sep + offers + sep + recipes + sep


class Shop:
    """observe(request_name, values) answers the shop requests through
    send(action, family, fields); carried is the character's pack."""

    def __init__(self, send, log, carried=None):
        self.send = send
        self.log = log
        self.carried = carried or pack.Pack()

    def observe(self, request_name, values):
        if not request_name.startswith("SendShop"):
            return
        shown = " ".join("%s=%s" % (key, values[key]) for key in sorted(values))
        self.log("shop heard", request_name, shown)
        if request_name == "SendShop13":
            self.reply(13, open_fields())
        elif request_name == "SendShop11":
            self.buy(values["item"], values["amount"])
        elif request_name == "SendShop12":
            self.sell(values["item"], values["amount"])
        elif request_name == "SendShop6":
            self.craft(values["item"])

    def reply(self, action, fields):
        self.send(action, SHOP, fields)
        self.log("shop sent", SHOP, action)

    def buy(self, item, amount):
        if not self.carried.pay(OFFERS.get(item, (0, 0, 0))[0] * amount):
            self.log("shop refused", item, amount)
            return
        self.carried.change(item, amount)
        self.reply(11, _num(self.carried.gold, 4) + _num(item, 2) + _num(amount, 4)
                   + _num(self.carried.weight(), 1) + _num(MAX_WEIGHT, 1))

    def sell(self, item, amount):
        amount = min(amount, self.carried.amount(item))
        self.carried.change(item, -amount)
        self.carried.change(GOLD, OFFERS.get(item, (0, 0, 0))[1] * amount)
        self.reply(12, _num(self.carried.amount(item), 4) + _num(item, 2)
                   + _num(self.carried.gold, 4) + _num(self.carried.weight(), 1)
                   + _num(MAX_WEIGHT, 1))

    def craft(self, result):
        updates = b""
        for ingredient, amount in RECIPES.get(result, []):
            self.carried.change(ingredient, -amount)
            updates += _num(ingredient, 2) + _num(self.carried.amount(ingredient), 4)
        self.carried.change(result, 1)
        self.reply(6, _num(result, 2) + _num(self.carried.weight(), 1) + _num(MAX_WEIGHT, 1)
                   + updates)
