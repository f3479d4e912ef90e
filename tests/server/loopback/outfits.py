"""What the own character wears (option --outfits): on its n-th entering,
counted over the server's connections, it wears OUTFITS[n] (again from the
first after the last). The outfit stands in the own character record of the
chosen reply, and the own paperdoll that Paperdoll 1 asks for (answered
with Paperdoll 3) shows the same, so that a test sees a character that left
and came back in other clothes.

Every layout here is the server's own reading of the protocol.
"""

from . import codec

PAPERDOLL = 30
ACTION_VIEW = 3

# The paperdoll's slots (1 to 15) in the order the fifteen item ids stand in
# the own character record (from its byte 53) and in the paperdoll view
# record (from byte 6 of its numbers).
RECORD_SLOTS = (8, 7, 15, 3, 6, 2, 1, 5, 4, 9, 10, 11, 12, 13, 14)
VIEW_SLOTS = (8, 15, 7, 6, 3, 2, 1, 5, 4, 9, 10, 11, 12, 13, 14)
RECORD_ITEMS_AT = 53

# Slots and sample items (tools/sampledata/table_writer.cpp) of the outfits.
HAT, WEAPON, SHIELD = 1, 4, 5
SHORT_BLADE, PLANK_SHIELD, FELT_CAP = 11, 12, 14
OUTFITS = ({WEAPON: SHORT_BLADE}, {SHIELD: PLANK_SHIELD}, {HAT: FELT_CAP})

# The view's numbers past the character's id: class, gender, a further
# number, and after the items the icon.
CLASS, GENDER, FURTHER, ICON = 2, 0, 0, 6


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


def view(name, own_id, outfit):
    """Paperdoll 3 for the own character: six texts, then the numbers."""
    sep = bytes([codec.SEP])
    texts = [name, b"Wanderer", b"", b"", b"", b""]
    numbers = (_num(own_id, 2) + _num(CLASS, 1) + _num(GENDER, 1) + _num(FURTHER, 1)
               + items(outfit, VIEW_SLOTS) + _num(ICON, 1))
    return ACTION_VIEW, PAPERDOLL, sep.join(texts) + sep + numbers


class Outfits:
    """Answers the own paperdoll's request with the outfit worn:
    observe(name, values) for every request of the client."""

    def __init__(self, send, log, own_id, own_name, outfit):
        self.send = send
        self.log = log
        self.own_id = own_id
        # The entering script knows the own name once a character is chosen.
        self.own_name = own_name
        self.outfit = outfit

    def observe(self, name, values):
        if name != "SendPaperdoll1" or values["player"] != self.own_id:
            return
        self.send(*view(self.own_name(), self.own_id, self.outfit))
        self.log("paperdoll shown", *sorted(self.outfit.values()))
