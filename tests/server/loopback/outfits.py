"""What the own character wears. With --outfits, on its n-th entering,
counted over the server's connections, it wears OUTFITS[n] (again from the
first after the last), so that a test sees a character that left and came
back in other clothes; with --wardrobe, each sample character wears its own
clothes (WARDROBE). The outfit stands in the own character record of the
chosen reply, and the own paperdoll that Paperdoll 1 asks for (answered
with Paperdoll 3) shows the same; with --wardrobe, the paperdoll of the
character who arrives beside the own one (loopback.entering) shows its
clothes too, and the own character takes its clothes off (Paperdoll 4,
answered with Paperdoll 4) into its pack (loopback.pack) and puts them on
again (Paperdoll 7, answered with Paperdoll 5) in the slot they came from;
the figure then wears the graphics of the items in its drawn slots (LOOKS),
which for each sample character are those of the character list
(loopback.menu_replies). An item the pack does not hold, or one that
was not taken off, is refused ("paperdoll refused ITEM").

Every layout here is the server's own reading of the protocol.
"""

from . import codec, entering

PAPERDOLL = 30
ACTION_VIEW = 3

# The paperdoll's slots (1 to 15) in the order the fifteen item ids stand in
# the own character record (from its byte 53) and in the paperdoll view
# record (from byte 6 of its numbers).
RECORD_SLOTS = (8, 7, 15, 3, 6, 2, 1, 5, 4, 9, 10, 11, 12, 13, 14)
VIEW_SLOTS = (8, 15, 7, 6, 3, 2, 1, 5, 4, 9, 10, 11, 12, 13, 14)
RECORD_ITEMS_AT = 53

# Slots and sample items (tools/sampledata/table_writer.cpp) of the outfits.
HAT, NECKLACE, ARMOUR, WEAPON, SHIELD, BOOTS, RING = 1, 2, 3, 4, 5, 8, 9
SHORT_BLADE, PLANK_SHIELD, FELT_CAP, SHELL_NECKLACE, TIN_RING = 11, 12, 14, 19, 20
GOLD_CIRCLET, GREY_MAIL, BOW, ROUND_SHIELD, GREY_BOOTS = 41, 42, 43, 44, 45
IRON_HELM, LEATHER_ARMOUR, RED_BUCKLER, LEATHER_BOOTS = 46, 47, 48, 49
OUTFITS = ({WEAPON: SHORT_BLADE}, {SHIELD: PLANK_SHIELD}, {HAT: FELT_CAP})
# The sample characters' own clothes, by name (loopback.menu_replies): what
# their figures show, and a necklace or a ring besides. Each armour fits its
# wearer's gender.
WARDROBE = {
    b"aria": {HAT: GOLD_CIRCLET, NECKLACE: SHELL_NECKLACE, ARMOUR: GREY_MAIL, WEAPON: BOW,
              SHIELD: ROUND_SHIELD, BOOTS: GREY_BOOTS},
    b"brom": {HAT: IRON_HELM, ARMOUR: LEATHER_ARMOUR, WEAPON: SHORT_BLADE, SHIELD: RED_BUCKLER,
              BOOTS: LEATHER_BOOTS, RING: TIN_RING},
}
# The graphic each of those items draws on the figure in its slot
# (tools/sampledata/character_pictures.cpp).
LOOKS = {GOLD_CIRCLET: 10, GREY_MAIL: 3, BOW: 74, ROUND_SHIELD: 14, GREY_BOOTS: 2,
         IRON_HELM: 18, LEATHER_ARMOUR: 1, RED_BUCKLER: 2, SHORT_BLADE: 5, LEATHER_BOOTS: 1}
# The character arriving beside the own one (loopback.entering) is no
# sample character of the account: it stands there without clothes drawn,
# and wears only what its figure does not show.
ARRIVING_OUTFIT = {NECKLACE: SHELL_NECKLACE, RING: TIN_RING}

# The view's numbers past the character's id and gender: class, a further
# number, and after the items the icon.
CLASS, FURTHER, ICON = 2, 0, 6

# The own record's maximum HP and TP (loopback.entering); its base
# statistics and derived values are 0.
MAX_HP, MAX_TP = 30, 10

TAKEN_OFF, PUT_ON = 4, 5
# The slots drawn on the figure, in the order of the appearance record's
# graphics.
DRAWN_SLOTS = (BOOTS, ARMOUR, HAT, WEAPON, SHIELD)
EQUIPMENT_CHANGE = 1
# The second slot of each pair, taken by sub-slot 1.
SECOND_OF_PAIR = (10, 12, 14)


def _num(value, width):
    return codec.encode_number(value, width)


def outfit_of(entering):
    """The outfit of the entering numbered from 0."""
    return OUTFITS[entering % len(OUTFITS)]


def items(outfit, slots):
    """The fifteen item ids of the outfit (0 for a bare slot), two bytes
    each, in the order of slots."""
    return b"".join(_num(outfit.get(slot, 0), 2) for slot in slots)


def dress(record_numbers, outfit):
    """The own character record's numbers token with the outfit in it."""
    worn = items(outfit, RECORD_SLOTS)
    at = RECORD_ITEMS_AT - 1
    return record_numbers[:at] + worn + record_numbers[at + len(worn):]


def view(name, character_id, gender, outfit):
    """Paperdoll 3 for a character: six texts, then the numbers."""
    sep = bytes([codec.SEP])
    texts = [name, b"Wanderer", b"", b"", b"", b""]
    numbers = (_num(character_id, 2) + _num(CLASS, 1) + _num(gender, 1) + _num(FURTHER, 1)
               + items(outfit, VIEW_SLOTS) + _num(ICON, 1))
    return ACTION_VIEW, PAPERDOLL, sep.join(texts) + sep + numbers


class Outfits:
    """Answers the own paperdoll's request with the outfit worn, and with
    others (id: (name, gender, outfit)) those of other characters:
    observe(name, values) for every request of the client."""

    def __init__(self, send, log, own_id, own, outfit, others=None):
        self.send = send
        self.log = log
        self.own_id = own_id
        # The entering script knows the own character (loopback.menu_replies)
        # and its outfit once a character is chosen: both are asked for when
        # the paperdoll is.
        self.own = own
        self.outfit = outfit
        self.others = others or {}

    def observe(self, name, values):
        if name != "SendPaperdoll1":
            return
        player = values["player"]
        if player == self.own_id:
            own = self.own()
            worn_name, gender, outfit = entering.name_of(own), own.looks.gender, self.outfit()
        elif player in self.others:
            worn_name, gender, outfit = self.others[player]
        else:
            return
        self.send(*view(worn_name, player, gender, outfit))
        self.log("paperdoll shown", *sorted(outfit.values()))


def statistics_block(max_hp=MAX_HP, max_tp=MAX_TP):
    """The 26 bytes of the maxima, the six base statistics and the five
    derived values."""
    return _num(max_hp, 2) + _num(max_tp, 2) + _num(0, 2) * 11


def appearance(character_id, graphics):
    """The appearance record of an equipment change, without its sound:
    graphics is slot: graphic of the drawn slots."""
    return (_num(character_id, 2) + _num(EQUIPMENT_CHANGE, 1) + _num(0, 1)
            + b"".join(_num(graphics.get(slot, 0), 2) for slot in DRAWN_SLOTS))


def drawn_graphics(outfit):
    """Slot: graphic of what an outfit shows on the figure."""
    return {slot: LOOKS.get(outfit.get(slot), 0) for slot in DRAWN_SLOTS}


class Dressing:
    """Takes the own character's clothes off into carried, its pack, and
    puts them on again: observe(name, values) for every request of the
    client. outfit() is the own outfit (slot: item), changed in place."""

    def __init__(self, send, log, own_id, outfit, carried):
        self.send = send
        self.log = log
        self.own_id = own_id
        self.outfit = outfit
        self.carried = carried
        # Item: the slot it was taken off.
        self.taken_off = {}

    def observe(self, name, values):
        if name == "SendPaperdoll4":
            self._take_off(values["item"], values["slot"])
        elif name == "SendPaperdoll7":
            self._put_on(values["item"], values["slot"])

    def _appearance(self):
        return appearance(self.own_id, drawn_graphics(self.outfit()))

    def _take_off(self, item, sub_slot):
        worn = self.outfit()
        slots = [slot for slot, worn_item in worn.items() if worn_item == item
                 and (slot in SECOND_OF_PAIR) == (sub_slot == 1)]
        if not slots:
            self.log("paperdoll refused", item)
            return
        del worn[slots[0]]
        self.taken_off[item] = slots[0]
        self.carried.change(item, 1)
        self.send(TAKEN_OFF, PAPERDOLL, self._appearance() + _num(item, 2) + _num(sub_slot, 1)
                  + statistics_block())
        self.log("paperdoll took off", item)

    def _put_on(self, item, sub_slot):
        worn = self.outfit()
        slot = self.taken_off.get(item)
        if slot is None or worn.get(slot) or self.carried.amount(item) < 1:
            self.log("paperdoll refused", item)
            return
        del self.taken_off[item]
        worn[slot] = item
        self.carried.change(item, -1)
        self.send(PUT_ON, PAPERDOLL, self._appearance() + _num(item, 2)
                  + _num(self.carried.amount(item), 3) + _num(sub_slot, 1)
                  + statistics_block())
        self.log("paperdoll put on", item)


def others_in_wardrobe():
    """The character who arrives beside the own one, in its own clothes."""
    return {entering.ARRIVING_ID: (entering.ARRIVING_NAME, entering.ARRIVING_LOOKS.gender,
                                   ARRIVING_OUTFIT)}
