"""The Guild family (39) as the server sends it: the guild NPC "Warden Hale"
opens the guild window, a creation gathers its founders and founds the
guild, and the guild bank shows its balance and books deposits. The other
guild requests get the answers a guild server would give, and with --cues
the messages no request asks for are sent on a cue:

    guild invite       another player asks the own character to join (Guild 1)
    guild applicant    a player asks to join the own guild (Guild 3 code 13)
    guild joined       the own character joined a guild (Guild 5)
    guild rank N NAME  the own rank changed (Guild 2)
    guild ranks        the form of the nine rank names (Guild 29)
    guild left         the own character left its guild (Guild 28)
    guild reply N      reply code N (Guild 3)

The character enters without a guild and with START_GOLD gold; the founding
and the deposits take it from the character's pack (loopback.pack), and a
founding the pack cannot pay is answered with NO_FOUNDING_GOLD. A new member
taken in costs the guild bank TAKING_IN_COST (BANK_SHORT when it holds
less). A member named for a dismissal or a rank is answered by whether the
guild has one of that name (MEMBERS). Every guild request is logged as
"guild heard <request> <field>=<value> ..." (the fields in name order, texts
in latin-1) and every message sent as "guild sent 39 <action>".
"""

from . import codec, entering, pack

GUILD = 39
# The window number Guild 13 gives; the client sends it back first.
WINDOW = 4242
START_GOLD = 60000
FOUNDING_COST = 50000
START_BALANCE = 2500
NO_GUILD = b"   "
# The founders who join a creation, the last one asking to found.
FOUNDERS = (b"mara", b"tobin")
FOUNDER_RANK = b"Founder"
NEW_MEMBER_RANK = b"Novice"
RANK_NAMES = (b"Founder", b"Elder", b"Warden", b"", b"", b"", b"", b"", b"Novice")
MEMBERS = ((1, b"quill", b"founder"), (2, b"mara", b"elder"), (9, b"tobin", b"novice"))
DESCRIPTION = b"Quarry diggers of the harbour, founded to keep the old pier's stones."
# Reply codes (Guild 3).
FOUNDERS_START, LAST_FOUNDER, ONE_MORE_FOUNDER = 6, 7, 8
APPLIED, RECRUITED, NO_FOUNDING_GOLD, RANKS_STORED, APPLICANT, TAKEN_IN = 1, 2, 5, 9, 13, 15
BANK_SHORT = 17
# What taking a member in costs the guild bank.
TAKING_IN_COST = 1000
NO_SUCH_MEMBER, DISMISSED, RANK_GIVEN, NO_SUCH_MEMBER_TO_RANK = 20, 21, 22, 23


def _num(value, width):
    return codec.encode_number(value, width)


def _shown(value):
    return value.decode("latin-1") if isinstance(value, bytes) else value


def _tokens(*parts):
    return bytes([codec.SEP]).join(parts)


class Guilds:
    """observe(request_name, values) answers the guild requests and act(words)
    the guild cues, through send(action, family, fields); carried is the
    character's pack."""

    def __init__(self, send, log, own_id, carried=None):
        self.send = send
        self.log = log
        self.own_id = own_id
        self.carried = carried or pack.Pack(START_GOLD)
        self.balance = START_BALANCE
        self.tag = b""
        self.name = b""
        self.description = DESCRIPTION

    def observe(self, request_name, values):
        if not request_name.startswith("SendGuild"):
            return
        shown = " ".join("%s=%s" % (key, _shown(values[key])) for key in sorted(values))
        self.log("guild heard", request_name, shown)
        handler = getattr(self, "_" + request_name[len("Send"):], None)
        if handler is not None:
            handler(values)

    def reply(self, action, fields):
        self.send(action, GUILD, fields)
        self.log("guild sent", GUILD, action)

    def code(self, code, rest=b""):
        self.reply(3, _num(code, 2) + rest)

    # The window and the bank.
    def _Guild13(self, values):
        self.reply(13, _num(WINDOW, 3))

    def _Guild9_2(self, values):
        self.reply(12, _num(self.balance, 4))

    def _Guild11(self, values):
        amount = min(values["amount"], self.carried.gold)
        self.carried.change(pack.GOLD, -amount)
        self.balance += amount
        self.reply(11, _num(self.carried.gold, 4))

    # Founding: the own name starts the founders, two more join, the last
    # one asks to found; the confirmed founding makes the own character the
    # founder and takes the cost.
    def _Guild1(self, values):
        self.tag, self.name = values["first"], values["second"]
        self.code(FOUNDERS_START)
        self.code(ONE_MORE_FOUNDER, FOUNDERS[0])
        self.code(LAST_FOUNDER, FOUNDERS[1])

    def _Guild6(self, values):
        if not self.carried.pay(FOUNDING_COST):
            self.code(NO_FOUNDING_GOLD)
            return
        self.tag, self.name = values["first"], values["second"]
        self.description = values["third"]
        self.reply(6, _tokens(_num(self.own_id, 2), self.tag, self.name, FOUNDER_RANK,
                              _num(self.carried.gold, 4)))

    # The officers' page.
    def _Guild9(self, values):
        records = [_num(len(MEMBERS), 1)]
        for rank, name, rank_name in MEMBERS:
            records += [_num(rank, 1), name, rank_name]
        self.reply(20, _tokens(*records))

    def _Guild9_3(self, values):
        self.reply(9, self.description)

    def _Guild5_2(self, values):
        self.description = values["text"]
        self.reply(9, self.description)

    def _Guild5(self, values):
        self.code(RANKS_STORED)

    def _Guild28(self, values):
        self.code(DISMISSED if self._member(values["text"]) else NO_SUCH_MEMBER)

    def _Guild29(self, values):
        self.code(RANK_GIVEN if self._member(values["text"]) else NO_SUCH_MEMBER_TO_RANK)

    @staticmethod
    def _member(name):
        return any(name.lower() == member for _, member, _ in MEMBERS)

    def _Guild25(self, values):
        self.reply(28, b"")

    # Looking a guild up, asking to join it, recruiting, leaving.
    def _Guild20(self, values):
        listed = [_num(len(MEMBERS), 2)]
        for rank, name, _ in MEMBERS:
            listed += [_num(rank, 1), name]
        self.reply(21, _tokens(self.name or b"Quarry", values["text"], b"3", b"12",
                               str(self.balance).encode(), *RANK_NAMES, *listed))

    def _Guild21(self, values):
        self.code(APPLIED)

    def _Guild8(self, values):
        self.code(RECRUITED)

    def _Guild4(self, values):
        self.reply(28, b"")

    def _Guild2(self, values):
        self.reply(5, _tokens(_num(values["number"], 2), b"QV", b"Quarry", NEW_MEMBER_RANK))

    def _Guild10(self, values):
        if self.balance < TAKING_IN_COST:
            self.code(BANK_SHORT)
            return
        self.balance -= TAKING_IN_COST
        self.code(TAKEN_IN)

    def act(self, words):
        if words[:1] != ["guild"]:
            return
        rest = words[1:]
        if rest == ["invite"]:
            self.reply(1, _num(entering.ARRIVING_ID, 2) + entering.ARRIVING_NAME)
        elif rest == ["applicant"]:
            self.code(APPLICANT, _num(entering.ARRIVING_ID, 2) + entering.ARRIVING_NAME)
        elif rest == ["joined"]:
            self.reply(5, _tokens(_num(0, 2), b"QV", b"Quarry", NEW_MEMBER_RANK))
        elif rest[:1] == ["rank"] and len(rest) == 3:
            self.reply(2, _num(int(rest[1]), 1) + rest[2].encode("latin-1"))
        elif rest == ["ranks"]:
            self.reply(29, _tokens(*RANK_NAMES))
        elif rest == ["left"]:
            self.reply(28, b"")
        elif rest[:1] == ["reply"] and len(rest) == 2:
            self.code(int(rest[1]))
        else:
            return
        self.log("guild cue", *rest)
