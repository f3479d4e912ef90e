"""What the own character carries over one connection: its gold and its other
items by id, as the enter reply gives them (loopback.entering). Every
script that takes or gives gold or items keeps the same pack, so that the
shop, the bank and locker, the guild, the inn, the jukebox, the priest, the
barber, the skill master, the items used and the items picked up agree on
what is carried.
"""

GOLD = 1
WOODEN_TOKEN = 2
# What the enter reply carries in: the gold and three wooden tokens.
START_GOLD = 120
START_ITEMS = {WOODEN_TOKEN: 3}
# Gold weighs nothing and every sample item 1 (tools/sampledata/table_writer.cpp);
# the enter reply counts 1 more for what the character wears.
WORN_WEIGHT = 1
MAX_WEIGHT = 50


class Pack:
    def __init__(self, gold=START_GOLD, items=None):
        self.gold = gold
        self.items = dict(START_ITEMS if items is None else items)

    def weight(self):
        return WORN_WEIGHT + sum(self.items.values())

    def amount(self, item):
        return self.gold if item == GOLD else self.items.get(item, 0)

    def change(self, item, by):
        """Adds by (or takes -by) pieces of item; an amount never drops below 0."""
        if item == GOLD:
            self.gold = max(0, self.gold + by)
        else:
            self.items[item] = max(0, self.items.get(item, 0) + by)

    def can_carry(self, item, amount):
        """Whether amount pieces of item more stay within the maximum weight."""
        return item == GOLD or self.weight() + amount <= MAX_WEIGHT

    def pay(self, price):
        """Takes price gold when the pack holds that much; whether it did."""
        if price > self.gold:
            return False
        self.gold -= price
        return True
