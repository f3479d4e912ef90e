"""The server's lists of players once the client is in the game: the players
online for the player-list tab, sent for every PlayerLookup 1, and the names
online for the friends and ignore window, sent for every PlayerLookup 18.
A player looked up by name (PlayerLookup 2, the chat line's "#find NAME")
is answered with one line about that player: online (the own character,
the one beside it and the players of the list), not online (the account's
other characters) or no player of this world (any other name); the name is
matched without regard to case. Each answer is logged ("player list sent
N", "online names sent N", "player lookup NAME online|offline|unknown")."""

from . import codec, entering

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
# The answers to a player looked up by name, each followed by the name.
FOUND_ONLINE, FOUND_OFFLINE, FOUND_NOBODY = 240, 241, 242
LOOKUP_ANSWERS = {FOUND_ONLINE: "online", FOUND_OFFLINE: "offline", FOUND_NOBODY: "unknown"}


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
    """observe(name, values) answers the player lookups. own_name() is the
    own character's name (empty before one is chosen) and account() the
    names of the account's characters, as the menu session holds them."""

    def __init__(self, send, log, own_name=lambda: b"", account=lambda: ()):
        self.send = send
        self.log = log
        self.own_name = own_name
        self.account = account

    def observe(self, name, values):
        if name == "SendPlayerLookup1":
            self.send(LIST_ACTION, PLAYER_LOOKUP, player_list())
            self.log("player list sent", len(PLAYERS))
        elif name == "SendPlayerLookup18":
            self.send(ONLINE_ACTION, PLAYER_LOOKUP, online_names())
            self.log("online names sent", len(ONLINE))
        elif name == "SendPlayerLookup2":
            self._find(values["text"])

    def _find(self, typed):
        answer, name = self.answer_about(typed)
        self.send(answer, PLAYER_LOOKUP, name)
        self.log("player lookup", typed.decode("latin-1"), LOOKUP_ANSWERS[answer])

    def answer_about(self, typed):
        """The answer's action for a name as typed, and the name it tells:
        as the server spells it, or as typed when nobody has it."""
        online = [self.own_name(), entering.ARRIVING_NAME] + [player[0] for player in PLAYERS]
        for answer, names in ((FOUND_ONLINE, online), (FOUND_OFFLINE, self.account())):
            for name in names:
                if name and name.lower() == typed.lower():
                    return answer, name
        return FOUND_NOBODY, typed
