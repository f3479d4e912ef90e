"""The requests a client sends, as the server reads them.

Each request is a family, an action and a fixed sequence of fields. Some
family and action pairs carry several requests that a leading fixed number
tells apart; read() tries them in turn and takes the one that fits the bytes
exactly. The fields of a message are what follows the sequence byte
(codec.read_client_message hands them over).

Field kinds:
  Num(name, width)     a number in the number code, fixed width
  Value(number, width) a fixed number that marks the request
  Sep()                the separator byte 255
  Text(name)           raw bytes up to the next 255, or to the end when last
  Word(text)           a fixed text
  Session(width)       the session id the server gave out
  Stamp(name)          a time of day in centiseconds, width 3
  Maybe(*fields)       fields that are there only when bytes are left
  Either(a, b)         the first field list that fits
  Rest(name)           whatever bytes are left
Numbers and texts that the player chose are "arguments": Request.arguments
lists their names in the order the fields carry them.
"""

from . import codec


class Malformed(ValueError):
    """The bytes do not fit the request."""


class Unknown(KeyError):
    """No request of this family and action."""


# --- field kinds ---------------------------------------------------------------

class Num:
    """grows: as the last field, a value too large for the width comes with
    all its digits (up to four), as the number code writes it."""

    def __init__(self, name, width, argument=True, grows=False):
        self.name, self.width, self.argument, self.grows = name, width, argument, grows

    def read(self, data, at, values, last):
        width = max(self.width, min(len(data) - at, 4)) if self.grows and last else self.width
        field = data[at:at + width]
        if len(field) < width or codec.SEP in field:
            raise Malformed(f"{self.name}: no number of width {width} at {at}")
        values[self.name] = codec.decode_number(field)
        return at + width

    def names(self):
        return [self.name] if self.argument else []


def Session(width):
    return Num("session", width, argument=False)


def Stamp(name):
    """A time in centiseconds of the day (width 3), taken by the client itself."""
    return Num(name, 3, argument=False)


class Value:
    def __init__(self, number, width):
        self.number, self.width = number, width

    def read(self, data, at, values, last):
        field = data[at:at + self.width]
        if len(field) < self.width or codec.SEP in field:
            raise Malformed(f"no fixed value at {at}")
        if codec.decode_number(field) != self.number:
            raise Malformed(f"value {codec.decode_number(field)} is not {self.number}")
        return at + self.width

    def names(self):
        return []


class Sep:
    def read(self, data, at, values, last):
        if at >= len(data) or data[at] != codec.SEP:
            raise Malformed(f"no separator at {at}")
        return at + 1

    def names(self):
        return []


class Text:
    def __init__(self, name, argument=True):
        self.name, self.argument = name, argument

    def read(self, data, at, values, last):
        end = len(data) if last else data.find(codec.SEP, at)
        if end < 0:
            end = len(data)
        values[self.name] = bytes(data[at:end])
        return end

    def names(self):
        return [self.name] if self.argument else []


class Word:
    def __init__(self, text):
        self.text = text

    def read(self, data, at, values, last):
        end = len(data) if last else data.find(codec.SEP, at)
        if end < 0:
            end = len(data)
        if data[at:end] != self.text:
            raise Malformed(f"{bytes(data[at:end])!r} is not {self.text!r}")
        return end

    def names(self):
        return []


class Rest(Text):
    def read(self, data, at, values, last):
        values[self.name] = bytes(data[at:])
        return len(data)


class Maybe:
    def __init__(self, *fields):
        self.fields = fields

    def read(self, data, at, values, last):
        if at >= len(data):
            for name in self.names():
                values[name] = None
            return at
        return _read_fields(self.fields, data, at, values, last)

    def names(self):
        return [n for f in self.fields for n in f.names()]


class Either:
    def __init__(self, first, second):
        self.choices = (first, second)

    def read(self, data, at, values, last):
        failure = None
        for fields in self.choices:
            trial = {}
            try:
                end = _read_fields(fields, data, at, trial, last)
            except Malformed as error:
                failure = error
                continue
            for name in self.names():
                values[name] = trial.get(name)
            return end
        raise failure

    def names(self):
        seen = []
        for fields in self.choices:
            for f in fields:
                seen += [n for n in f.names() if n not in seen]
        return seen


def _read_fields(fields, data, at, values, last):
    for i, field in enumerate(fields):
        at = field.read(data, at, values, last and i == len(fields) - 1)
    return at


class Request:
    def __init__(self, name, family, action, *fields, order=None):
        self.name, self.family, self.action, self.fields = name, family, action, fields
        self.order = order

    @property
    def arguments(self):
        """The builder's arguments: the fields' names in wire order, unless the
        builder takes them in an order of its own."""
        if self.order:
            return list(self.order)
        return [n for f in self.fields for n in f.names()]

    def read(self, data):
        values = {}
        end = _read_fields(self.fields, data, 0, values, True)
        if end != len(data):
            raise Malformed(f"{len(data) - end} bytes left over")
        return values


# --- families ------------------------------------------------------------------

CONNECTION, ACCOUNT, CHARACTER, LOGIN, WELCOME, WALK, FACE, CHAIR, EMOTE = 1, 2, 3, 4, 5, 6, 7, 8, 9
ATTACK, SPELL, SHOP, ITEM, STAT_SKILL, TOGGLE, TALK, WARP = 11, 12, 13, 14, 16, 17, 18, 19
JUKEBOX, PLAYER_LOOKUP, PARTY, REFRESH = 21, 22, 24, 25
PLAYER_REQUEST, NPC_REQUEST, RANGE_REQUEST, PAPERDOLL = 27, 28, 29, 30
TRADE, CHEST, DOOR, COMMAND, BANK, LOCKER, BARBER, GUILD = 32, 33, 34, 35, 36, 37, 38, 39
SIT, BOARD, PRIEST, LAW, INFO, INN, QUEST, BOOK, CAPTCHA = 41, 43, 46, 47, 48, 49, 50, 51, 249


def _guild_texts(count):
    fields = []
    for i in range(1, count + 1):
        fields += [Text(f"text{i}"), Sep()]
    return fields


def _walk(name, action):
    return Request(name, WALK, action, Num("direction", 1), Stamp("stamp"), Num("x", 1),
                   Num("y", 1))


# Requests with one field of one kind, by name, family, action, width.
_ONE_NUMBER = [
    ("SendCharacter9", CHARACTER, 9, "character", 4),
    ("SendWelcome1", WELCOME, 1, "character", 4),
    ("SendFace8", FACE, 8, "direction", 1),
    ("SendEmote21", EMOTE, 21, "emote", 1),
    ("SendShop13", SHOP, 13, "npc", 2),
    ("SendItem10", ITEM, 10, "item", 2),
    ("SendItem27", ITEM, 27, "uid", 2),
    ("SendStatSkill13", STAT_SKILL, 13, "npc", 2),
    ("SendStatSkill25", STAT_SKILL, 25, "window", 4),
    ("SendPaperdoll1", PAPERDOLL, 1, "player", 2),
    ("SendTrade4", TRADE, 4, "item", 2),
    ("SendBank13", BANK, 13, "npc", 2),
    ("SendBarber13", BARBER, 13, "npc", 2),
    ("SendGuild10", GUILD, 10, "number", 2),
    ("SendGuild13", GUILD, 13, "npc", 2),
    ("SendGuild25", GUILD, 25, "window", 4),
    ("SendBoard13", BOARD, 13, "board", 2),
    ("SendPriest2", PRIEST, 2, "window", 2),
    ("SendPriest10", PRIEST, 10, "window", 4),
    ("SendPriest13", PRIEST, 13, "npc", 2),
    ("SendLaw13", LAW, 13, "npc", 2),
    ("SendInn4", INN, 4, "number", 2),
    ("SendInn13", INN, 13, "npc", 2),
    ("SendBook1", BOOK, 1, "player", 2),
    ("SendCaptcha1", CAPTCHA, 1, "number", 2),
]
_ONE_VALUE = [
    ("SendChair1_2", CHAIR, 1, 2, 1),
    ("SendTrade5", TRADE, 5, 1, 1),
    ("SendTrade5_2", TRADE, 5, 0, 1),
    ("SendTrade14", TRADE, 14, 0, 1),
    ("SendCommand240", COMMAND, 240, 2, 2),
    ("SendLocker11", LOCKER, 11, 1, 1),
    ("SendSit1_2", SIT, 1, 2, 1),
    ("SendQuest18", QUEST, 18, 1, 1),
    ("SendQuest18_2", QUEST, 18, 2, 1),
]
_ONE_TEXT = [
    ("SendAccount1", ACCOUNT, 1),
    ("SendLogin2", LOGIN, 2),
    ("SendLogin6", LOGIN, 6),
    ("SendTalk1", TALK, 1),
    ("SendTalk13", TALK, 13),
    ("SendTalk15", TALK, 15),
    ("SendTalk17", TALK, 17),
    ("SendTalk21", TALK, 21),
    ("SendTalk22", TALK, 22),
    ("SendPlayerLookup2", PLAYER_LOOKUP, 2),
    ("SendInfo20", INFO, 20),
]
_ONE_WORD = [
    ("SendConnection240", CONNECTION, 240, b"k"),
    ("SendToggle4", TOGGLE, 4, b"n"),
    ("SendToggle8", TOGGLE, 8, b"y"),
    ("SendToggle13", TOGGLE, 13, b"y"),
    ("SendToggle14", TOGGLE, 14, b"n"),
]
_ONE_SEPARATOR = [
    ("SendPlayerLookup1", PLAYER_LOOKUP, 1),
    ("SendPlayerLookup18", PLAYER_LOOKUP, 18),
    ("SendRefresh1", REFRESH, 1),
]

REQUESTS = (
    [Request(n, f, a, Num(field, w)) for n, f, a, field, w in _ONE_NUMBER]
    + [Request(n, f, a, Value(v, w)) for n, f, a, v, w in _ONE_VALUE]
    + [Request(n, f, a, Text("text")) for n, f, a in _ONE_TEXT]
    + [Request(n, f, a, Word(t)) for n, f, a, t in _ONE_WORD]
    + [Request(n, f, a, Sep()) for n, f, a in _ONE_SEPARATOR]
    + [
        Request("SendAccount2", ACCOUNT, 2, Session(2), Sep(), Text("first"), Sep(),
                Text("second")),
        Request("SendAccount5", ACCOUNT, 5, Text("first"), Sep(), Text("second"), Sep(),
                Text("third"), Sep()),
        Request("SendAccount6", ACCOUNT, 6, Session(2),
                *[f for i in range(1, 6) for f in (Sep(), Text(f"text{i}"))],
                Sep(), Text("computer", argument=False), Sep(), Text("machine", argument=False),
                Sep(), Maybe(Text("code"), Sep())),
        Request("SendCharacter1", CHARACTER, 1, Word(b"NEW"), Sep()),
        # The character number that the server's delete question carried in
        # four digits goes back in a field of width 2.
        Request("SendCharacter4", CHARACTER, 4, Session(2), Num("character", 2, grows=True)),
        Request("SendCharacter6", CHARACTER, 6, Session(2), Num("look1", 2), Num("look2", 2),
                Num("look3", 2), Num("look4", 2), Sep(), Text("name"), Sep()),
        Request("SendLogin1", LOGIN, 1, Text("account"), Sep(), Text("password"), Sep()),
        Request("SendLogin5", LOGIN, 5, Text("first"), Sep(), Text("second"), Sep(),
                Text("third"), Sep()),
        _walk("SendWalk8", 8),
        _walk("SendWalk16", 16),
        _walk("SendWalk17", 17),
        Request("SendChair1", CHAIR, 1, Value(1, 1), Num("x", 1), Num("y", 1)),
        Request("SendAttack10", ATTACK, 10, Num("direction", 1), Stamp("stamp")),
        Request("SendSpell1", SPELL, 1, Num("spell", 2), Stamp("time")),
        Request("SendSpell30", SPELL, 30, Num("kind", 1), Num("target", 2), Stamp("time")),
        # The builders take the spell first; the wire carries the target first.
        Request("SendSpell31", SPELL, 31, Value(1, 1), Stamp("stamp"), Num("target", 2),
                Num("spell", 2), Stamp("time"), order=("spell", "target")),
        Request("SendSpell31_2", SPELL, 31, Value(2, 1), Stamp("stamp"), Num("target", 2),
                Num("spell", 2), Stamp("time"), order=("spell", "target")),
        Request("SendSpell33", SPELL, 33, Num("spell", 2), Stamp("time")),
        Request("SendShop6", SHOP, 6, Num("item", 2), Num("window", 4)),
        Request("SendShop11", SHOP, 11, Num("item", 2), Num("amount", 4), Num("window", 4)),
        Request("SendShop12", SHOP, 12, Num("item", 2), Num("amount", 4), Num("window", 4)),
        Request("SendItem21", ITEM, 21, Num("item", 2), Sep(), Text("text")),
        Request("SendItem24", ITEM, 24, Num("item", 2), Num("amount", 3),
                Either([Num("x", 1), Num("y", 1)], [Sep(), Sep()])),
        Request("SendItem25", ITEM, 25, Num("item", 2), Num("amount", 3)),
        Request("SendStatSkill4", STAT_SKILL, 4, Num("window", 4), Num("skill", 2)),
        Request("SendStatSkill7", STAT_SKILL, 7, Value(1, 1), Num("stat", 2)),
        Request("SendStatSkill7_2", STAT_SKILL, 7, Value(2, 1), Num("skill", 2)),
        Request("SendStatSkill9", STAT_SKILL, 9, Num("window", 4), Num("skill", 2)),
        Request("SendTalk20", TALK, 20, Text("recipient"), Sep(), Text("text")),
        Request("SendJukebox10", JUKEBOX, 10, Num("instrument", 1), Num("note", 1)),
        Request("SendJukebox13", JUKEBOX, 13, Num("x", 1), Num("y", 1)),
        Request("SendJukebox15", JUKEBOX, 15, Num("first", 1), Num("second", 1),
                Num("song", 2)),
        Request("SendParty1", PARTY, 1, Value(0, 1), Num("player", 2)),
        Request("SendParty1_2", PARTY, 1, Value(1, 1), Num("player", 2)),
        Request("SendParty2", PARTY, 2, Value(0, 1), Num("player", 2)),
        Request("SendParty2_2", PARTY, 2, Value(1, 1), Num("player", 2)),
        Request("SendPaperdoll4", PAPERDOLL, 4, Num("item", 2), Num("slot", 1)),
        Request("SendPaperdoll7", PAPERDOLL, 7, Num("item", 2), Num("slot", 1)),
        Request("SendTrade1", TRADE, 1, Value(138, 1), Num("player", 2)),
        Request("SendTrade2", TRADE, 2, Value(0, 1), Num("player", 2)),
        Request("SendTrade7", TRADE, 7, Num("item", 2), Num("amount", 4)),
        Request("SendChest7", CHEST, 7, Num("x", 1), Num("y", 1), Num("item", 2),
                Num("amount", 3)),
        Request("SendChest9", CHEST, 9, Num("x", 1), Num("y", 1), Num("item", 2)),
        Request("SendChest13", CHEST, 13, Num("x", 1), Num("y", 1)),
        Request("SendDoor13", DOOR, 13, Num("x", 1), Num("y", 1)),
        Request("SendBank7", BANK, 7, Num("amount", 4), Num("window", 3)),
        Request("SendBank9", BANK, 9, Num("amount", 4), Num("window", 3)),
        Request("SendLocker7", LOCKER, 7, Num("x", 1), Num("y", 1), Num("item", 2),
                Num("amount", 3)),
        Request("SendLocker9", LOCKER, 9, Num("x", 1), Num("y", 1), Num("item", 2)),
        Request("SendLocker13", LOCKER, 13, Num("x", 1), Num("y", 1)),
        Request("SendBarber11", BARBER, 11, Num("first", 1), Num("second", 1),
                Num("window", 4)),
        Request("SendGuild1", GUILD, 1, Num("window", 4), Sep(), Text("first"), Sep(),
                Text("second"), Sep()),
        Request("SendGuild2", GUILD, 2, Value(20202, 4), Num("number", 2)),
        Request("SendGuild4", GUILD, 4, Num("window", 4), Text("text")),
        Request("SendGuild5", GUILD, 5, Num("window", 4), Value(2, 2), *_guild_texts(9)),
        Request("SendGuild5_2", GUILD, 5, Num("window", 4), Value(1, 2), Text("text")),
        Request("SendGuild6", GUILD, 6, Num("window", 4), Sep(), Text("first"), Sep(),
                Text("second"), Sep(), Text("third"), Sep()),
        Request("SendGuild8", GUILD, 8, Num("window", 4), Sep(), Text("first"), Sep(),
                Text("second"), Sep()),
        Request("SendGuild9", GUILD, 9, Num("window", 4), Value(1, 2), Text("text")),
        Request("SendGuild9_2", GUILD, 9, Num("window", 4), Value(3, 2)),
        Request("SendGuild9_3", GUILD, 9, Num("window", 4), Value(2, 2), Text("text")),
        Request("SendGuild11", GUILD, 11, Num("window", 4), Num("amount", 4)),
        Request("SendGuild20", GUILD, 20, Num("window", 4), Text("text")),
        Request("SendGuild21", GUILD, 21, Num("window", 4), Text("text")),
        Request("SendGuild28", GUILD, 28, Num("window", 4), Text("text")),
        Request("SendGuild29", GUILD, 29, Num("window", 4), Num("number", 1), Text("text")),
        Request("SendSit1", SIT, 1, Value(1, 1), Num("x", 1), Num("y", 1)),
        Request("SendBoard4", BOARD, 4, Num("first", 2), Num("second", 2)),
        Request("SendBoard6", BOARD, 6, Num("board", 2), Sep(), Text("subject"), Sep(),
                Text("text"), Sep()),
        Request("SendBoard9", BOARD, 9, Num("first", 2), Num("second", 2)),
        Request("SendPriest1", PRIEST, 1, Num("window", 4), Sep(), Text("text")),
        Request("SendLaw1", LAW, 1, Value(1, 1), Num("window", 4), Sep(), Text("text")),
        Request("SendLaw1_2", LAW, 1, Value(2, 1), Num("window", 4), Sep(), Text("text")),
        Request("SendInfo9", INFO, 9, Value(1, 1), Num("item", 2)),
        Request("SendInfo9_2", INFO, 9, Value(2, 1), Num("npc", 2)),
        Request("SendInfo21", INFO, 21, Text("first"), Sep(), Text("second")),
        Request("SendInn1", INN, 1, Session(2), Num("number", 2)),
        Request("SendInn2", INN, 2, Session(2), Num("window", 2)),
        Request("SendInn3", INN, 3, Session(2), Sep(), Num("window", 2), Sep(), Text("first"),
                Sep(), Text("second"), Sep(), Text("third")),
        Request("SendQuest2", QUEST, 2, Session(2), Num("first", 2), Num("second", 2),
                Num("third", 2), Value(1, 1), Value(0, 1)),
        Request("SendQuest2_2", QUEST, 2, Session(2), Num("first", 2), Num("second", 2),
                Num("third", 2), Value(2, 1), Num("reply", 1)),
        Request("SendQuest10", QUEST, 10, Num("npc", 2), Num("second", 2)),
        Request("SendCaptcha3", CAPTCHA, 3, Value(2, 2), Text("answer")),
    ]
)

# Requests that the client's other parts send without a builder of their own.
DIRECT_REQUESTS = [
    Request("Connection2", CONNECTION, 2, Num("send_key", 2), Num("receive_key", 2),
            Num("own_id", 2)),
    Request("Login9", LOGIN, 9, Word(b"R")),
    Request("Warp9", WARP, 9, Num("map", 2), Num("echo", 2)),
    Request("Warp2", WARP, 2, Num("map", 2), Num("echo", 2)),
    Request("Party9", PARTY, 9, Num("number", 1)),
    Request("Party4", PARTY, 4, Num("player", 2)),
    Request("PlayerRequest1", PLAYER_REQUEST, 1, Num("player", 2)),
    Request("NpcRequest1", NPC_REQUEST, 1, Rest("numbers")),
    Request("RangeRequest1", RANGE_REQUEST, 1, Rest("fields")),
    # The busy box's data-file step: a map, a table piece, or entering.
    # Kind 1 asks for a map (width 2), kinds 2 to 5 for a table's piece.
    Request("Welcome5", WELCOME, 5, Num("kind", 1), Session(2),
            Either([Num("map", 2)], [Num("piece", 1)])),
    Request("Welcome15", WELCOME, 15, Session(3), Num("enter", 4)),
]

BY_NAME = {r.name: r for r in REQUESTS + DIRECT_REQUESTS}

_BY_KIND = {}
for _request in REQUESTS + DIRECT_REQUESTS:
    _BY_KIND.setdefault((_request.family, _request.action), []).append(_request)


def read(family, action, fields):
    """(name, values) of a client request; raises Unknown or Malformed."""
    candidates = _BY_KIND.get((family, action))
    if not candidates:
        raise Unknown((family, action))
    failure = None
    for request in candidates:
        try:
            return request.name, request.read(bytes(fields))
        except Malformed as error:
            failure = error
    raise Malformed(f"family {family} action {action}: {failure}")
