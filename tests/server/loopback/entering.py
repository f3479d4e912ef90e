"""The server's side of choosing a character and entering the game: the
data-file check, the downloads and the enter reply.

The client's data folder (the test's sample set) tells what the client has:
the server's map 1 is one revision newer than the client's, and its item
table has 900 records, so both are downloaded (the table in two pieces, the
first of them as an init code's bulk data); the NPC, skill and class tables
are the client's own. Every layout here is the server's own reading of the
protocol, written apart from the client.
"""

import os

from . import codec, outfits
from .menu_replies import Looks

WELCOME = 5
ACTION_REPLY = 3
ACTION_MAP = 240
ACTION_ITEM_PIECE = 241
INIT_ITEM_PIECE = 6

REPLY_CHOSEN, REPLY_ENTER, REPLY_REFUSED = 1, 2, 3
SESSION_ID = 2468
ENTER_ID = 8086420
MAP_ID = 1
ITEM_RECORDS = 900
RECORDS_PER_PIECE = 900

# What the script does wrong on request.
FAULTS = ("none", "duplicate", "drop", "mark", "refuse")


def _num(value, width):
    return codec.encode_number(value, width)


def _sep():
    return bytes([codec.SEP])


def table_header(magic, revision1, revision2, count, further=0):
    return magic + _num(revision1, 2) + _num(revision2, 2) + _num(count, 2) + _num(further, 1)


def read_header(path):
    """(revision 1, revision 2, record count) of a piece or map file."""
    with open(path, "rb") as piece:
        data = piece.read(9)
    return (codec.decode_number(data[3:5]), codec.decode_number(data[5:7]),
            codec.decode_number(data[7:9]))


def item_records(path, count):
    """count item records made from the first record of the client's item
    table, each with a short name of its own. A record is its name (a
    length byte and the text) and a part of one fixed size, found by
    splitting the table's records with every size until one fits."""
    with open(path, "rb") as piece:
        data = piece.read()
    records, blob = codec.decode_number(data[7:9]), data[10:]
    for fixed in range(1, 256):
        at = 0
        for _ in range(records):
            if at >= len(blob):
                break
            at += 1 + codec.decode_number(blob[at:at + 1]) + fixed
        else:
            if at == len(blob):
                break
    else:
        raise ValueError("the item records do not split")
    name_length = codec.decode_number(blob[0:1])
    fixed_part = blob[1 + name_length:1 + name_length + fixed]
    out = []
    for number in range(1, count + 1):
        name = b"C%d" % number
        out.append(_num(len(name), 1) + name + fixed_part)
    return out


class Files:
    """The server's map 1 and its four tables, made from the client's folder."""

    def __init__(self, data_folder, keep_items=False):
        map_path = os.path.join(data_folder, "maps", "%05d.qmf" % MAP_ID)
        with open(map_path, "rb") as map_file:
            client_map = map_file.read()
        revision1 = codec.decode_number(client_map[3:5]) + 1
        self.map_revisions = (revision1, codec.decode_number(client_map[5:7]))
        self.map = client_map[:3] + _num(revision1, 2) + client_map[5:]

        pub = os.path.join(data_folder, "pub")
        item_revisions = read_header(os.path.join(pub, "dat001.qif"))
        self.item_pieces = []
        if keep_items:
            # The client's own table: nothing to download.
            self.items = item_revisions
            self.others = [read_header(os.path.join(pub, name))
                           for name in ("dtn001.qnf", "dsl001.qsf", "dat001.qcf")]
            return
        self.items = (item_revisions[0] + 1, item_revisions[1], ITEM_RECORDS)
        records = item_records(os.path.join(pub, "dat001.qif"), ITEM_RECORDS)
        header = table_header(b"QIF", self.items[0], self.items[1], ITEM_RECORDS)
        for first in range(0, ITEM_RECORDS // RECORDS_PER_PIECE + 1):
            part = records[first * RECORDS_PER_PIECE:(first + 1) * RECORDS_PER_PIECE]
            self.item_pieces.append(header + b"".join(part))
        self.others = [read_header(os.path.join(pub, name))
                       for name in ("dtn001.qnf", "dsl001.qsf", "dat001.qcf")]

    def check_values(self):
        """The 33 bytes of the map and table values."""
        values = (_num(MAP_ID, 2) + _num(self.map_revisions[0], 2)
                  + _num(self.map_revisions[1], 2) + _num(len(self.map), 3))
        for revision1, revision2, count in [self.items] + self.others:
            values += _num(revision1, 2) + _num(revision2, 2) + _num(count, 2)
        return values


# The own guild tag of the record, three bytes.
GUILD_TAG = b"QV "


def own_record(character, guild_tag=GUILD_TAG, outfit=None):
    """The own character record of a character (loopback.menu_replies): four
    texts and the numbers token with its level, the outfit (slot: item,
    loopback.outfits) worn."""
    numbers = bytearray(_num(0, 1) * 98)
    for position, value, width in ((1, 2, 1), (5, 1, 1), (6, character.level, 1), (15, 30, 2),
                                   (17, 30, 2), (19, 10, 2), (21, 10, 2), (23, 12, 2),
                                   (90, 4, 2)):
        numbers[position - 1:position - 1 + width] = _num(value, width)
    numbers[1:4] = guild_tag
    return (name_of(character) + _sep() + b"Wanderer" + _sep() + b"" + _sep() + b"" + _sep()
            + (outfits.dress(bytes(numbers), outfit) if outfit else bytes(numbers)))


# How a character comes onto the map: 2 with the arrival effect (3).
ENTRY_WITH_EFFECT = 2

# The harbour map (tools/sampledata/map_writer.cpp) is 16 cells square: the
# own character stands in its middle, another arrives beside it, and gold
# and an item lie around them.
OWN_CELL = (7, 7)
ARRIVING_ID = 2301
ARRIVING_NAME = b"Corin"
# A skin that none of the account's characters has, so that the map tells
# him from the own character.
ARRIVING_LOOKS = Looks(skin=0)
ARRIVING_CELL = (9, 7)
GOLD = ((601, 6, 9, 1), (602, 9, 5, 250))
ITEM = (603, 2, 5, 9, 1)
# The marsh toad, the one NPC of the record: its map index and NPC record,
# the cell it sits on and its direction.
TOAD = (1, 1, (7, 12), 0)


# Which of the entry's thirteen 2-byte values (from its byte 19) hold the
# graphics a character wears, in the character list's order: boots, armour,
# hat, shield and weapon.
WORN_VALUES = (4, 8, 10, 11, 12)
BARE = (0, 0, 0, 0, 0)


def character_entry(character_id, x, y, looks=Looks(), entry_kind=0, worn=BARE):
    """A 47-byte entry of the nearby record; worn: the five graphics as the
    character list gives them."""
    entry = (_num(character_id, 2) + _num(1, 2) + _num(x, 2) + _num(y, 2) + _num(2, 1)
             + _num(0, 1) + b"QV " + _num(0, 1)
             + b"".join(_num(value, 1) for value in looks))
    values = [0] * 13
    for at, graphic in zip(WORN_VALUES, worn):
        values[at] = graphic
    entry += b"".join(_num(value, 2) for value in values)
    return entry + _num(0, 1) + _num(0, 1) + _num(entry_kind, 1)


def name_of(character):
    """A character's name as the server keeps it."""
    return character.name.encode("latin-1")


def own_tokens(own_id, cell, character):
    """The name and entry tokens of the own character on cell, a character of
    the account (loopback.menu_replies) as the character list shows it."""
    return (name_of(character) + _sep()
            + character_entry(own_id, *cell, looks=character.looks, worn=character.graphics))


def nearby_record(character_id, x, y, name, **entry):
    """One character (entry: character_entry's looks, entry kind and worn
    graphics), no NPCs, no items."""
    return _one_character(name + _sep() + character_entry(character_id, x, y, **entry))


def own_nearby_record(own_id, cell, character):
    """The own character alone on cell, as the character list shows it."""
    return _one_character(own_tokens(own_id, cell, character))


def _one_character(tokens):
    return _num(1, 1) + _sep() + tokens + _sep() + _sep()


def first_character(record):
    """A nearby record's first character read back: its name, id, cell,
    looks and the five graphics worn (in the character list's order)."""
    tokens = record.split(_sep())
    entry = tokens[2]

    def number(at, width):
        return codec.decode_number(entry[at - 1:at - 1 + width])

    values = [number(19 + 2 * k, 2) for k in range(13)]
    return (tokens[1], number(1, 2), (number(5, 2), number(7, 2)),
            Looks(*(number(at, 1) for at in range(15, 19))),
            tuple(values[k] for k in WORN_VALUES))


def npc_entry(index, record, cell, direction):
    """A 6-byte NPC entry of the nearby record."""
    return (_num(index, 1) + _num(record, 2) + _num(cell[0], 1) + _num(cell[1], 1)
            + _num(direction, 1))


def item_entry(uid, item_id, x, y, amount):
    """A 9-byte item entry of the nearby record."""
    return _num(uid, 2) + _num(item_id, 2) + _num(x, 1) + _num(y, 1) + _num(amount, 3)


# A news text far wider than the news tab's 420 pixels: the tab wraps it
# into enough rows that it scrolls, and its down arrow blinks.
LONG_NEWS = (b"The sample world news: the ferry to the northern isles sails twice a day "
             b"from the old pier, the lighthouse keeper asks for help with the lamps, the "
             b"fishers of the north shore sell their catch until the tide turns, the "
             b"library by the market lends its maps to anyone who signs the book, the "
             b"bridge over the river is closed for repairs until the next full moon, and "
             b"the guards at the gate remind every traveller to keep the roads clean and "
             b"to report any wolves seen near the farms east of the town.")


# The gold the character carries in.
START_GOLD = 120

# What the kit (--kit) adds, by the ids of the sample tables
# (tools/sampledata/table_writer.cpp): one each of the harp and the two
# documents after the gold and the tokens, and the song that opens the
# musician's keyboard while the harp is held. The harp, once equipped, is
# weapon graphic 49.
HARP = 39
HARBOUR_CHART = 9
COASTAL_MAP = 38
KIT_ITEMS = (HARP, HARBOUR_CHART, COASTAL_MAP)
SEA_SHANTY = 3
HARP_GRAPHIC = 49


def enter_reply(character, own_id, own_cell=OWN_CELL, gold=START_GOLD, kit=False):
    """Reply 2: welcome, eight news texts, inventory, spells, nearby lists;
    the own character is the chosen character (loopback.menu_replies)."""
    news = [b"Harbour market opens at dawn", LONG_NEWS] + [b""] * 6
    carried = KIT_ITEMS if kit else ()
    inventory = (_num(4 + len(carried), 1) + _num(50, 1) + _num(1, 2) + _num(gold, 4)
                 + _num(2, 2) + _num(3, 4) + b"".join(_num(item, 2) + _num(1, 4) for item in carried))
    # Mend (a self heal) at level 1 and Spark (an attack) at level 3.
    spells = _num(1, 2) + _num(1, 2) + _num(2, 2) + _num(3, 2)
    if kit:
        spells += _num(SEA_SHANTY, 2) + _num(1, 2)
    items = b"".join(item_entry(uid, 1, x, y, amount) for uid, x, y, amount in GOLD)
    nearby = (_num(2, 1) + _sep() + own_tokens(own_id, own_cell, character) + _sep()
              + ARRIVING_NAME + _sep()
              + character_entry(ARRIVING_ID, *ARRIVING_CELL, looks=ARRIVING_LOOKS,
                                entry_kind=ENTRY_WITH_EFFECT)
              + _sep()
              + npc_entry(*TOAD) + _sep()
              + items + item_entry(*ITEM))
    fields = _num(REPLY_ENTER, 2) + _sep() + b"Welcome to the sample world" + _sep()
    for text in news:
        fields += text + _sep()
    return fields + inventory + _sep() + spells + _sep() + nearby


class Entering:
    """Answers Welcome 1, 5 and 15 of one chosen character."""

    def __init__(self, send, send_raw, log, data_folder, own_id, fault="none",
                 own_cell=OWN_CELL, keep_items=False, kit=False, outfit=None, wardrobe=False):
        self.own_id = own_id
        self.own_cell = own_cell
        self.send = send
        self.send_raw = send_raw
        self.log = log
        self.data_folder = data_folder
        self.fault = fault
        self.files = None
        # The chosen character (loopback.menu_replies) and its name.
        self.chosen = None
        self.name = b""
        self.dropped = False
        self.keep_items = keep_items
        self.kit = kit
        self.gold = START_GOLD
        self.guild_tag = GUILD_TAG
        self.outfit = outfit
        # Each sample character in its own clothes (loopback.outfits).
        self.wardrobe = wardrobe

    def choose(self, character):
        self.files = Files(self.data_folder, self.keep_items)
        self.chosen = character
        self.name = name_of(character)
        if self.wardrobe:
            self.outfit = dict(outfits.WARDROBE.get(self.name.lower(), {}))
        fields = (_num(REPLY_CHOSEN, 2) + _num(SESSION_ID, 2) + _num(ENTER_ID, 4)
                  + self.files.check_values()
                  + own_record(character, self.guild_tag, self.outfit))
        self.send(ACTION_REPLY, WELCOME, fields)
        self.log("data files checked: map", MAP_ID, "items", self.files.items[2])

    def file_asked(self, values):
        if self.files is None or values["session"] != SESSION_ID:
            self.log("bad file request", values)
            return
        if values["kind"] == 1 and values["map"] is not None:
            self.log("file request map", values["map"])
            self.send(ACTION_MAP, WELCOME, self.files.map)
            return
        kind, piece = values["kind"], values["piece"]
        self.log("file request kind", kind, "piece", piece)
        if kind != 2 or piece is None or not 1 <= piece <= len(self.files.item_pieces):
            self.log("bad file request kind", kind, "piece", piece)
            return
        contents = self.files.item_pieces[piece - 1]
        if self.fault == "mark":
            contents = b"QNF" + contents[3:]
        if self.fault == "drop" and piece == 2 and not self.dropped:
            self.dropped = True
            self.log("piece dropped", piece)
            return
        data = _num(piece, 1) + contents
        if piece == 1:
            self.send_raw(codec.init_bulk(INIT_ITEM_PIECE, data))
            if self.fault == "duplicate":
                self.send_raw(codec.init_bulk(INIT_ITEM_PIECE, data))
                self.log("piece sent twice", piece)
        else:
            self.send(ACTION_ITEM_PIECE, WELCOME, data)

    def enter_asked(self, values):
        if values["session"] != SESSION_ID or values["enter"] != ENTER_ID:
            self.log("bad enter request", values["session"], values["enter"])
            return
        self.log("enter asked")
        if self.fault == "refuse":
            self.send(ACTION_REPLY, WELCOME, _num(REPLY_REFUSED, 2))
            self.log("entering refused")
            return
        self.send(ACTION_REPLY, WELCOME,
                  enter_reply(self.chosen, self.own_id, self.own_cell, self.gold, self.kit))
        self.log("entered")
