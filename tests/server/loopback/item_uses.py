"""Using items, as the server answers it (option --item-uses, with --menu and
--data): the character enters carrying a stock of the sample consumables
(STOCK), given by Item 26 once the enter reply is out and kept in the
character's pack (loopback.pack), and every use the client asks for (Item 10)
of a consumable still held is answered with Item 3: the item's type, its id,
the amount still held, the weight and the maximum weight, then the effect of
its type:

  potion (3)       the HP and TP now, both full again
  teleport (4)     a warp request within the harbour (kind 1, map 1,
                   WARP_ECHO); the client's accept of it (Warp 2) is
                   answered with Warp 5, the own character on its cell
  exp reward (6)   the experience grown by the reward, a level above the
                   chosen character's, stat and skill points and the maxima
  skill book (7)   the spell it teaches
  beverage (22)    nothing more: the client takes the strength from its own
                   item table
  medicine (25)    the statistics block, the maximum HP grown by
                   SALVE_HP for each use

The cue "level rose" (loopback.cues) sends Item 2 for the character
standing beside the own one (loopback.entering's arriving character).

Logged: "item stock given", "item use heard ITEM", then "item use answered TYPE" or, for an
item not held or not to be used, "bad item use ITEM"; "item warp done" and "item level rose".
Every layout is the server's own reading of the protocol, written apart
from the client.
"""

from . import codec, entering, outfits, pack, warps

ITEM = 14
USED, LEVEL_ROSE, GIVEN = 3, 2, 26

# The sample consumables (tools/sampledata/table_writer.cpp): id, type and
# the value of the type (the spell taught, the experience given).
RED_TONIC = 4
HOMING_STONE = 5
TUTORS_LEDGER = 7
MINT_TEA = 23
HERBAL_SALVE = 26
TIDE_PRIMER = 40
TIDE_SENSE = 8
POTION, TELEPORT, EXP_REWARD, SKILL_BOOK, BEVERAGE, MEDICINE = 3, 4, 6, 7, 22, 25
USES = {
    RED_TONIC: (POTION, 0),
    HOMING_STONE: (TELEPORT, 0),
    TUTORS_LEDGER: (EXP_REWARD, 15000),
    MINT_TEA: (BEVERAGE, 0),
    HERBAL_SALVE: (MEDICINE, 0),
    TIDE_PRIMER: (SKILL_BOOK, TIDE_SENSE),
}
# How many of each the character carries in.
STOCK = {MINT_TEA: 5, HOMING_STONE: 1, TIDE_PRIMER: 2, TUTORS_LEDGER: 1, HERBAL_SALVE: 2}
MAX_WEIGHT = pack.MAX_WEIGHT
WARP_ECHO = 518
# What the experience reward leaves besides the next level: the points to
# spend; the maxima stay those of the own record.
STAT_POINTS, SKILL_POINTS = 3, 1
MAX_HP, MAX_TP, MAX_SP = outfits.MAX_HP, outfits.MAX_TP, 12
# What each herbal salve adds to the maximum HP; the six base statistics and
# the five derived values stay the own record's (all 0).
SALVE_HP = 5


def _num(value, width):
    return codec.encode_number(value, width)


def given(item, amount, weight):
    """Item 26 adding an amount: (action, family, fields)."""
    return GIVEN, ITEM, _num(item, 2) + _num(amount, 3) + _num(weight, 1) + _num(0, 1)


def used(item_type, item, left, weight, effect=b""):
    """Item 3: the type, the item, the amount still held, the weight and the
    maximum weight, then the effect's values."""
    return USED, ITEM, (_num(item_type, 1) + _num(item, 2) + _num(left, 4) + _num(weight, 1)
                        + _num(MAX_WEIGHT, 1) + effect)


def experience_effect(experience, level):
    """Item 3's values of an experience reward that brings the level."""
    return (_num(experience, 4) + _num(level, 1) + _num(STAT_POINTS, 2) + _num(SKILL_POINTS, 2)
            + _num(MAX_HP, 2) + _num(MAX_TP, 2) + _num(MAX_SP, 2))


def level_rose(character):
    """Item 2: a character's level rose."""
    return LEVEL_ROSE, ITEM, _num(character, 2)


class ItemUses:
    """observe(name, values) for every request of the client, act(words) for
    every cue; messages go out through send(action, family, fields), and what
    is carried is kept in carried, the character's pack."""

    def __init__(self, send, log, own_id, own, own_cell=entering.OWN_CELL, carried=None):
        self.send = send
        self.log = log
        self.own_id = own_id
        # The entering script knows the own character once it is chosen.
        self.own = own
        self.own_cell = own_cell
        self.carried = carried or pack.Pack()
        self.experience = 0
        self.max_hp = MAX_HP

    def observe(self, name, values):
        if name == "Welcome15":
            for item, amount in STOCK.items():
                self.carried.change(item, amount)
            for item, amount in STOCK.items():
                self.send(*given(item, amount, self.carried.weight()))
            self.log("item stock given")
        elif name == "SendItem10":
            self._use(values["item"])
        elif name == "Warp2" and values["echo"] == WARP_ECHO:
            self.send(*warps.done_within(entering.own_nearby_record(self.own_id, self.own_cell,
                                                                    self.own())))
            self.log("item warp done")

    def _use(self, item):
        self.log("item use heard", item)
        if item not in USES or self.carried.amount(item) < 1:
            self.log("bad item use", item)
            return
        self.carried.change(item, -1)
        item_type, value = USES[item]
        effect = b""
        if item_type == POTION:
            # Positions 10 to 13 of the answer are not read.
            effect = _num(0, 4) + _num(self.max_hp, 2) + _num(MAX_TP, 2)
        elif item_type == TELEPORT:
            effect = warps.request_within(entering.MAP_ID, WARP_ECHO)[2]
        elif item_type == SKILL_BOOK:
            effect = _num(value, 2)
        elif item_type == EXP_REWARD:
            self.experience += value
            effect = experience_effect(self.experience, self.own().level + 1)
        elif item_type == MEDICINE:
            self.max_hp += SALVE_HP
            effect = outfits.statistics_block(self.max_hp)
        self.send(*used(item_type, item, self.carried.amount(item), self.carried.weight(),
                        effect))
        self.log("item use answered", item_type)

    def act(self, words):
        if words == ["level", "rose"]:
            self.send(*level_rose(entering.ARRIVING_ID))
            self.log("item level rose")
