"""The server's lists of players once the client is in the game: the players
online for the player-list tab, sent for every PlayerLookup 1, and the names
online for the friends and ignore window, sent for every PlayerLookup 18.
Each answer is logged ("player list sent N", "online names sent N")."""

from . import codec

PLAYER_LOOKUP = 22
LIST_ACTION = 18
ONLINE_ACTION = 3
# name, title, first value, icon code, class id, guild tag (three raw bytes)
PLAYERS = (
    (b"zelda", b"the swift", 1, 4, 1, b"QV "),
    (b"tamsin", b"", 2, 9, 2, b"   "),
    (b"ilse", b"healer", 3, 6, 1, b"0  "),
)
ONLINE = (b"zelda", b"ilse")


def _list(count, tokens):
    """The count in its own token, then the entries' tokens."""
    return bytes([codec.SEP]).join([codec.encode_number(count, 2)] + list(tokens))


def player_list(players=PLAYERS):
    entries = []
    for name, title, first, icon, class_id, tag in players:
        record = (codec.encode_number(first, 1) + codec.encode_number(icon, 1)
                  + codec.encode_number(class_id, 1) + tag)
        entries += [name, title, record]
    return _list(len(players), entries)


def online_names(names=ONLINE):
    return _list(len(names), names)


class PlayerLists:
    def __init__(self, send, log):
        self.send = send
        self.log = log

    def observe(self, name, values):
        if name == "SendPlayerLookup1":
            self.send(LIST_ACTION, PLAYER_LOOKUP, player_list())
            self.log("player list sent", len(PLAYERS))
        elif name == "SendPlayerLookup18":
            self.send(ONLINE_ACTION, PLAYER_LOOKUP, online_names())
            self.log("online names sent", len(ONLINE))
