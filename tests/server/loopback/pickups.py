"""Picking up what lies on the ground, as the server answers it (option
--pickups, with --menu and --data): the gold and the item that the enter
reply lays around the own character (loopback.entering) stay on the ground
of this connection until they are picked up.

A pick-up (Item 27 request) of one still on the ground that the character's
pack (loopback.pack) can carry moves it into the pack and is answered with
Item 27: the ground item's uid, its item id, the amount, the weight and the
maximum weight, on which the client takes it off the ground, adds it to the
inventory and, for gold, to the gold figure. Any other pick-up (one taken
already, one never there, one too heavy) is refused with Item 16, whose
text the client shows. The server does not follow the own character's
steps: whether the item lies within its reach is the client's check.

Logged: "pickup heard UID", then "pickup took UID ITEM AMOUNT" or
"pickup refused UID".
"""

from . import codec, entering, pack

ITEM = 14
PICKED_UP, REFUSED = 27, 16


def _num(value, width):
    return codec.encode_number(value, width)


def picked_up(uid, item, amount, weight):
    """Item 27: (action, family, fields)."""
    return PICKED_UP, ITEM, (_num(uid, 2) + _num(item, 2) + _num(amount, 3) + _num(weight, 1)
                             + _num(pack.MAX_WEIGHT, 1))


def refused():
    """Item 16, which has no fields."""
    return REFUSED, ITEM, b""


def ground_items():
    """{uid: (item, amount)} of what the enter reply lays on the ground."""
    lying = {uid: (pack.GOLD, amount) for uid, _, _, amount in entering.GOLD}
    uid, item, _, _, amount = entering.ITEM
    lying[uid] = (item, amount)
    return lying


class Pickups:
    """observe(name, values) for every request of the client; messages go
    out through send(action, family, fields), and what is picked up goes
    into carried, the character's pack."""

    def __init__(self, send, log, carried=None):
        self.send = send
        self.log = log
        self.carried = carried or pack.Pack()
        self.ground = ground_items()

    def observe(self, name, values):
        if name != "SendItem27":
            return
        uid = values["uid"]
        self.log("pickup heard", uid)
        lying = self.ground.get(uid)
        if lying is None or not self.carried.can_carry(*lying):
            self.send(*refused())
            self.log("pickup refused", uid)
            return
        del self.ground[uid]
        item, amount = lying
        self.carried.change(item, amount)
        self.send(*picked_up(uid, item, amount, self.carried.weight()))
        self.log("pickup took", uid, item, amount)
