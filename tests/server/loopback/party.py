"""The own party once the client is in the game (option --party): the
server's Party messages (family 24) and its answers to the client's party
requests.

With cues (loopback.cues):
    party request KIND     the other character of the entering script asks
                           (Party 1, kind 0 or 1)
    party health ID P      a member's health in percent (Party 5)
    party join ID NAME     a member joins (Party 7, no icon flag)
    party experience ID GAIN LEVEL
                           an experience record (Party 33)
    party notice CODE NAME a request notice (Party 3)
    party gone             the party ends (Party 14)

Answers: the client's confirm of a request (Party 2) is answered with the
party's list and its notice (Party 6): the own character leading, the
requester and THIRD; the list request (Party 9) with the list (Party 18);
a row button's request (Party 4) with the member leaving (Party 4). Each is
logged ("party listed N", "party list sent N", "party left ID").

Every message is built here from the server's own reading of the protocol.
"""

from . import codec, entering

PARTY = 24
REQUEST, LEFT, HEALTH, LISTED, JOINED, GONE, LIST, NOTICE, EXPERIENCE = (
    1, 4, 5, 6, 7, 14, 18, 3, 33)
# The client's requests: the two answers to a request, the list, a removal.
CONFIRMED = ("SendParty2", "SendParty2_2")
ASK_LIST, REMOVE = "Party9", "Party4"
# The levels of the one whose request was confirmed and of a member who
# joins; the third member's id, name and level.
REQUESTER_LEVEL, JOINED_LEVEL = 12, 1
THIRD = (2402, b"Ilse", 8)
HEALTH_AT_START = 80


def member(character, flag, level, health, name):
    """One member record of a list or of Party 7."""
    return (codec.encode_number(character, 2) + codec.encode_number(flag, 1)
            + codec.encode_number(level, 1) + codec.encode_number(health, 1) + name)


def party_list(members):
    """Member records, each ended by the separator."""
    return b"".join(record + bytes([codec.SEP]) for record in members)


class Party:
    def __init__(self, send, log, own_id, own):
        self.send = send
        self.log = log
        self.own_id = own_id
        # The own character (loopback.menu_replies) once it is chosen.
        self.own = own
        # Id, name and level of each member.
        self.members = []

    def _records(self):
        return [member(character, 1 if character == self.own_id else 0, level, HEALTH_AT_START,
                       name) for character, name, level in self.members]

    def observe(self, name, values):
        if name in CONFIRMED:
            own = self.own()
            self.members = [(self.own_id, entering.name_of(own), own.level),
                            (values["player"], entering.ARRIVING_NAME, REQUESTER_LEVEL), THIRD]
            self.send(LISTED, PARTY, party_list(self._records()))
            self.log("party listed", len(self.members))
        elif name == ASK_LIST:
            self.send(LIST, PARTY, party_list(self._records()))
            self.log("party list sent", len(self.members))
        elif name == REMOVE:
            character = values["player"]
            self.members = [m for m in self.members if m[0] != character]
            self.send(LEFT, PARTY, codec.encode_number(character, 2))
            self.log("party left", character)

    def act(self, words):
        if words[:1] != ["party"]:
            return
        rest = words[1:]
        if rest[:1] == ["request"] and len(rest) == 2:
            self.send(REQUEST, PARTY, codec.encode_number(int(rest[1]), 1)
                      + codec.encode_number(entering.ARRIVING_ID, 2) + entering.ARRIVING_NAME)
        elif rest[:1] == ["health"] and len(rest) == 3:
            self.send(HEALTH, PARTY, codec.encode_number(int(rest[1]), 2)
                      + codec.encode_number(int(rest[2]), 1))
        elif rest[:1] == ["join"] and len(rest) == 3:
            joined = (int(rest[1]), rest[2].encode("latin-1"), JOINED_LEVEL)
            self.members.append(joined)
            self.send(JOINED, PARTY, member(joined[0], 0, joined[2], HEALTH_AT_START, joined[1]))
        elif rest[:1] == ["experience"] and len(rest) == 4:
            self.send(EXPERIENCE, PARTY, codec.encode_number(int(rest[1]), 2)
                      + codec.encode_number(int(rest[2]), 4) + codec.encode_number(int(rest[3]), 1))
        elif rest[:1] == ["notice"] and len(rest) == 3:
            self.send(NOTICE, PARTY, codec.encode_number(int(rest[1]), 1) + rest[2].encode("latin-1"))
        elif rest == ["gone"]:
            self.members = []
            self.send(GONE, PARTY, b"")
        else:
            return
        self.log("party sent", *rest)
