"""The Priest (46), Law (47) and Inn (49) families as the server sends them:
the innkeeper "Innkeeper Bree" opens the inn with its three questions and
answers the rest, the answers and the confirmation; the law office "Notary
Quill" opens and answers a name; the priest "Sister Wren" asks its question.
Cues send the priest's other two messages, and the law office's opening
while another window takes the clicks:

    priest offer NAME   Priest 1: another character, NAME, asks
    priest answer CODE  Priest 3: the priest's answer of that code
    law open            Law 13, as the law office's open request has it

Every request of the three families is logged as
"npc service heard <request> <field>=<value> ..." (the fields in name
order) and every message sent as "npc service sent <family> <action>".
"""

from . import codec

PRIEST = 46
LAW = 47
INN = 49
INN_ID = 4
# The session id the inn's opening message gives; the inn's requests carry it.
INN_SESSION = 1357
QUESTIONS = ["Your name?", "Your home?", "Your trade?"]
REST_PRICE = 20
START_GOLD = 120
OFFICE_ID = 9
PRIEST_NUMBER = 3_000_000_000
OFFER_NUMBER = 700
# Answers: the inn's questions answered well, the confirmation taken, the
# law office's request taken.
ANSWERS_RESULT = 2
CONFIRM_RESULT = 1
LAW_ANSWER = 1

SEP = bytes([codec.SEP])


def _num(value, width):
    return codec.encode_number(value, width)


def _shown(value):
    """Texts as the player typed them, numbers as they are."""
    return value.decode("latin-1") if isinstance(value, bytes) else value


def inn_open_fields(refusal=0):
    """Inn 13: the inn's number, the refusal byte and the session id, then
    the three questions."""
    head = _num(INN_ID, 3) + _num(refusal, 1) + _num(INN_SESSION, 2)
    return SEP.join([head] + [q.encode("latin-1") for q in QUESTIONS])


class NpcServices:
    """observe(request_name, values) answers the three families' requests
    and act(words) their cues, through send(action, family, fields)."""

    def __init__(self, send, log):
        self.send = send
        self.log = log
        self.gold = START_GOLD

    def observe(self, request_name, values):
        if not request_name.startswith(("SendPriest", "SendLaw", "SendInn")):
            return
        shown = " ".join("%s=%s" % (key, _shown(values[key])) for key in sorted(values))
        self.log("npc service heard", request_name, shown)
        if request_name == "SendInn13":
            self.reply(INN, 13, inn_open_fields())
        elif request_name == "SendInn1":
            self.reply(INN, 1, _num(REST_PRICE, 4))
        elif request_name == "SendInn2":
            self.gold -= REST_PRICE
            self.reply(INN, 2, _num(self.gold, 4))
        elif request_name == "SendInn3":
            self.reply(INN, 3, _num(ANSWERS_RESULT, 1))
        elif request_name == "SendInn4":
            self.reply(INN, 4, _num(CONFIRM_RESULT, 1))
        elif request_name == "SendLaw13":
            self.reply(LAW, 13, _num(OFFICE_ID, 3))
        elif request_name in ("SendLaw1", "SendLaw1_2"):
            self.reply(LAW, 3, _num(LAW_ANSWER, 2))
        elif request_name == "SendPriest13":
            self.reply(PRIEST, 13, _num(PRIEST_NUMBER, 4))

    def act(self, words):
        if words == ["law", "open"]:
            self.reply(LAW, 13, _num(OFFICE_ID, 3))
        if words[:1] != ["priest"] or len(words) != 3:
            return
        if words[1] == "offer":
            self.reply(PRIEST, 1, _num(OFFER_NUMBER, 2) + words[2].encode("latin-1"))
        elif words[1] == "answer":
            self.reply(PRIEST, 3, _num(int(words[2]), 2))

    def reply(self, family, action, fields):
        self.send(action, family, fields)
        self.log("npc service sent", family, action)
