"""The Bank (36), Locker (37) and Chest (33) families as the server sends
them: the banker "Clerk Doran" answers its open, deposit, withdraw and
locker upgrade requests; the locker on cell (2, 10) and the chest on cell
(3, 3) answer their open, put-in and take-out requests, a take-out giving one
piece (of gold too), keeping the character's gold, items and weight in its
pack (loopback.pack).

Cues (loopback.cues), each logged as "stores sent <family> <action>":

    chest locked [KEY]  Chest 14: the chest is locked, with the key's number
                        or without one
    chest refused       Chest 16: the chest refuses
    locker full         Locker 16: the locker is full at its upgrade level

Every store request is logged as "stores heard <request> <field>=<value> ..."
(the fields in name order) and every message sent as
"stores sent <family> <action>".
"""

from . import codec, pack, shops

CHEST, BANK, LOCKER = 33, 36, 37
BANK_NUMBER = 55
BANK_START_GOLD = 1000
GOLD = shops.GOLD
RED_TONIC = shops.RED_TONIC
MINT_TEA = shops.MINT_TEA
LOCKER_CELL = (2, 10)
CHEST_CELL = (3, 3)
# What the locker and the chest hold when first opened, in list order.
LOCKER_START = [(RED_TONIC, 5), (MINT_TEA, 2)]
CHEST_START = [(GOLD, 50), (MINT_TEA, 2)]
LEVEL_PRICE = 1000
MOST_LEVEL = 7
BASE_KINDS = 25
KINDS_PER_LEVEL = 5


def _num(value, width):
    return codec.encode_number(value, width)


def records(stored):
    """The 5-byte item records: id (2), amount (3)."""
    return b"".join(_num(item, 2) + _num(amount, 3) for item, amount in stored)


class Store:
    """The contents of a locker or chest in list order."""

    def __init__(self, start):
        self.items = list(start)

    def amount(self, item):
        return next((n for i, n in self.items if i == item), 0)

    def change(self, item, by):
        for k, (i, n) in enumerate(self.items):
            if i == item:
                if n + by > 0:
                    self.items[k] = (i, n + by)
                else:
                    del self.items[k]
                return
        if by > 0:
            self.items.append((item, by))


class Stores:
    """observe(request_name, values) answers the store requests and
    act(words) the cues, through send(action, family, fields); carried is
    the character's pack."""

    def __init__(self, send, log, carried=None):
        self.send = send
        self.log = log
        self.carried = carried or pack.Pack()
        self.bank_gold = BANK_START_GOLD
        self.level = 0
        self.locker = Store(LOCKER_START)
        self.chest = Store(CHEST_START)

    def observe(self, request_name, values):
        if not request_name.startswith(("SendBank", "SendLocker", "SendChest")):
            return
        shown = " ".join("%s=%s" % (key, values[key]) for key in sorted(values))
        self.log("stores heard", request_name, shown)
        if request_name == "SendBank13":
            self.reply(13, BANK, _num(self.bank_gold, 4) + _num(BANK_NUMBER, 3)
                       + _num(self.level, 1))
        elif request_name == "SendBank7":
            self.move_gold(min(values["amount"], self.carried.gold))
        elif request_name == "SendBank9":
            self.move_gold(-min(values["amount"], self.bank_gold))
        elif request_name == "SendLocker11":
            self.upgrade()
        elif request_name == "SendLocker13":
            self.reply(13, LOCKER, _num(values["x"], 1) + _num(values["y"], 1)
                       + records(self.locker.items))
        elif request_name == "SendChest13":
            self.reply(13, CHEST, _num(values["x"], 1) + _num(values["y"], 1)
                       + records(self.chest.items))
        elif request_name == "SendLocker7":
            self.put(LOCKER, self.locker, values["item"], values["amount"])
        elif request_name == "SendChest7":
            self.put(CHEST, self.chest, values["item"], values["amount"])
        elif request_name == "SendLocker9":
            self.take(LOCKER, self.locker, values["item"])
        elif request_name == "SendChest9":
            self.take(CHEST, self.chest, values["item"])

    def act(self, words):
        if words[:2] == ["chest", "locked"] and len(words) in (2, 3):
            self.reply(14, CHEST, _num(int(words[2]), 2) if len(words) == 3 else b"")
        elif words == ["chest", "refused"]:
            self.reply(16, CHEST, b"")
        elif words == ["locker", "full"]:
            self.reply(16, LOCKER, _num(self.level, 1))

    def reply(self, action, family, fields):
        self.send(action, family, fields)
        self.log("stores sent", family, action)

    def move_gold(self, deposit):
        self.carried.change(GOLD, -deposit)
        self.bank_gold += deposit
        self.reply(3, BANK, _num(self.carried.gold, 4) + _num(self.bank_gold, 4))

    def upgrade(self):
        price = self.level * LEVEL_PRICE + LEVEL_PRICE
        if self.level >= MOST_LEVEL or not self.carried.pay(price):
            self.log("stores refused upgrade")
            return
        self.level += 1
        self.reply(11, LOCKER, _num(self.carried.gold, 4) + _num(self.level, 1))

    def put(self, family, store, item, amount):
        amount = min(amount, self.carried.amount(item))
        kinds = BASE_KINDS + KINDS_PER_LEVEL * self.level
        if family == LOCKER and store.amount(item) == 0 and len(store.items) >= kinds:
            self.reply(16, LOCKER, _num(self.level, 1))
            return
        self.carried.change(item, -amount)
        store.change(item, amount)
        self.reply(3, family, _num(item, 2) + _num(self.carried.amount(item), 4)
                   + _num(self.carried.weight(), 1) + _num(pack.MAX_WEIGHT, 1)
                   + records(store.items))

    def take(self, family, store, item):
        # The client checks that one piece fits the pack, not a whole pile.
        amount = min(1, store.amount(item))
        store.change(item, -amount)
        self.carried.change(item, amount)
        self.reply(27, family, _num(item, 2) + _num(amount, 3) + _num(self.carried.weight(), 1)
                   + _num(pack.MAX_WEIGHT, 1) + records(store.items))
