"""The information window's server side once the client is in the game
(option --info): the answers to the lookups of the chat line's "#item " and
"#npc " commands (Info 9, answered with Info 2), the ping's answer (Command
240, answered with Command 241), and the report window's question (Info 20)
and report (Info 21), which are only logged.

With cues (loopback.cues):
    info announce     the opening notice (Announce 24)
    info pair         a two-name notice with a count of 3 (Announce 16)
    info notice       a status notice (Command 13, NOTICE)
    info page         a text page of the information window (Command 2)
    info player       a character's details page (Info 20)

Logged: "info answered item ID", "info answered npc ID", "info pong",
"info question TEXT", "info report NAME REASON", "info sent FAMILY ACTION".

Every message is built here from the server's own reading of the protocol.
"""

from . import codec

INFO, COMMAND, ANNOUNCE = 48, 35, 45
ITEM_LOOKUP, NPC_LOOKUP = 1, 2
# Sample data (tools/sampledata/table_writer.cpp): Dock crab drops the item
# at 12.05%; any item is sold by the grocer and gathered on 3 spots.
DOCK_CRAB = 2
SELLER = b"Grocer Ansel"
RED_TONIC = 4
DROP_RATE = 1205
GATHER_SPOTS = 3
SPAWN_MAPS = 2
NOTICE = b"The harbour closes at dusk"
PAGE = (b"Harbour rules", b"Be kind to the crabs.", b"", b"Trade fair.")
PLAYER = b"zelda"
PLAYER_MINUTES = 135


def _num(value, width):
    return codec.encode_number(value, width)


def item_answer():
    """Info 2, mode 1: one NPC drop, no craft, one seller, no quest, spots."""
    return (_num(ITEM_LOOKUP, 1) + _num(1, 1) + _num(DOCK_CRAB, 2) + _num(DROP_RATE, 2)
            + _num(0, 1) + _num(1, 1) + _num(len(SELLER), 1) + SELLER + _num(0, 1)
            + _num(GATHER_SPOTS, 2) + _num(0, 2))


def npc_answer():
    """Info 2, mode 2: one item drop and the spawn maps."""
    return (_num(NPC_LOOKUP, 1) + _num(1, 1) + _num(RED_TONIC, 2) + _num(DROP_RATE, 2)
            + _num(SPAWN_MAPS, 2) + _num(0, 2))


def tokens(*parts):
    return bytes([codec.SEP]).join(parts)


def player_record():
    """The 55 bytes of a character's details: A, B, C1 to C24, D, E."""
    return (_num(52000, 4) + _num(7, 1) + b"".join(_num(10 + k, 2) for k in range(24))
            + _num(3, 1) + _num(5, 1))


# cue words -> (family, action, fields)
CUED = {
    "announce": (ANNOUNCE, 24, b""),
    "pair": (ANNOUNCE, 16, tokens(_num(4321, 2), _num(1, 1), _num(3, 1), b"bob", b"ann")),
    "notice": (COMMAND, 13, NOTICE),
    "page": (COMMAND, 2, tokens(*PAGE)),
    "player": (INFO, 20, tokens(PLAYER, _num(PLAYER_MINUTES, 2), b"", player_record())),
}


class Info:
    """observe(request_name, values) answers through send(action, family,
    fields); act(words) sends the cued messages."""

    def __init__(self, send, log):
        self.send = send
        self.log = log

    def _send(self, family, action, fields):
        self.send(action, family, fields)
        self.log("info sent", family, action)

    def observe(self, name, values):
        if name == "SendInfo9":
            self.log("info answered item", values["item"])
            self._send(INFO, 2, item_answer())
        elif name == "SendInfo9_2":
            self.log("info answered npc", values["npc"])
            self._send(INFO, 2, npc_answer())
        elif name == "SendCommand240":
            self.log("info pong")
            self._send(COMMAND, 241, b"")
        elif name == "SendInfo20":
            self.log("info question", values["text"].decode("latin-1"))
        elif name == "SendInfo21":
            self.log("info report", values["first"].decode("latin-1"),
                     values["second"].decode("latin-1"))

    def act(self, words):
        if words[:1] != ["info"] or len(words) != 2 or words[1] not in CUED:
            return
        self._send(*CUED[words[1]])
