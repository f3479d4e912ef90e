"""Sitting and emotes as the server answers them (option --poses, with
--menu): the own character sits on the floor (Sit 1 value 1, answered with
Sit 3) or on a chair (Chair 1 value 1, Chair 3) at the cell it asks for,
facing where it last turned or stepped, and stands up again on the cell it
sat on (value 2: Sit 14 or Chair 14). A request to stand while not seated
that way, or to sit while seated, gets no answer. An emote of the own
character goes to the characters around it, and the one who arrived beside
it (loopback.entering) answers with the same emote (Emote 8).

Logged: "pose sat X Y DIR", "pose sat on a chair X Y DIR", "pose stood X Y",
"pose emote N answered"; a refused request as "pose refused REQUEST".
Every layout is the server's own reading of the protocol.
"""

from . import codec, entering

CHAIR, EMOTE, SIT = 8, 9, 41
# What the own character's answers carry in place of an id the client does
# not read.
UNREAD_ID = 0
# The direction of the own character in the enter reply's nearby record.
ENTERING_DIRECTION = 2


def _num(value, width):
    return codec.encode_number(value, width)


def seated(family, x, y, direction):
    """Sit 3 or Chair 3: the own character sits at (x, y) facing direction."""
    return 3, family, _num(UNREAD_ID, 2) + _num(x, 1) + _num(y, 1) + _num(direction, 1)


def stood(family, x, y):
    """Sit 14 or Chair 14: the own character stands up at (x, y)."""
    return 14, family, _num(UNREAD_ID, 2) + _num(x, 1) + _num(y, 1)


def emote(character, number):
    """Emote 8: a character plays an emote."""
    return 8, EMOTE, _num(character, 2) + _num(number, 1)


class Poses:
    """observe(name, values) for every request of the client; messages go out
    through send(action, family, fields)."""

    def __init__(self, send, log):
        self.send = send
        self.log = log
        self.direction = ENTERING_DIRECTION
        # (family, x, y) while the own character sits, else None.
        self.seat = None

    def observe(self, name, values):
        if name in ("SendFace8", "SendWalk8", "SendWalk16", "SendWalk17"):
            self.direction = values["direction"]
        elif name in ("SendSit1", "SendChair1"):
            self._sit(name, SIT if name == "SendSit1" else CHAIR, values["x"], values["y"])
        elif name in ("SendSit1_2", "SendChair1_2"):
            self._stand(name, SIT if name == "SendSit1_2" else CHAIR)
        elif name == "SendEmote21":
            self.send(*emote(entering.ARRIVING_ID, values["emote"]))
            self.log("pose emote", values["emote"], "answered")

    def _sit(self, name, family, x, y):
        if self.seat is not None:
            self.log("pose refused", name)
            return
        self.seat = (family, x, y)
        self.send(*seated(family, x, y, self.direction))
        self.log("pose sat", *(("on a chair",) if family == CHAIR else ()), x, y, self.direction)

    def _stand(self, name, family):
        if self.seat is None or self.seat[0] != family:
            self.log("pose refused", name)
            return
        _, x, y = self.seat
        self.seat = None
        self.send(*stood(family, x, y))
        self.log("pose stood", x, y)
