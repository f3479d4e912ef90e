"""The Priest (46), Law (47) and Inn (49) families as the server sends them:
the innkeeper "Innkeeper Bree" opens the inn with its three questions and
answers the rest, the answers and the confirmation; the law office "Notary
Quill" opens and takes a complaint about a name (LODGED) or withdraws one
(WITHDRAWN); the priest "Sister Wren" asks its question and weds the own
character to the one it names: a name of no one near is answered with
NOBODY, the own name with NOT_YOURSELF, a second wedding with WED_ALREADY,
and the arriving character's (loopback.entering) with the question of the
fee (ASK_FEE), whose confirm pays WEDDING_PRICE and weds them (WED), or is
answered with NO_GOLD (with NOBODY when no one was named). The rest and the
wedding take their gold from the character's pack (loopback.pack) and tell
the gold left at once (Item 28); a rest it cannot pay gets no answer. Cues send the
priest's other two messages, and the law office's opening while another
window takes the clicks:

    priest offer NAME   Priest 1: another character, NAME, asks; its accept
                        (Priest 2) weds them
    priest answer CODE  Priest 3: the priest's answer of that code
    law open            Law 13, as the law office's open request has it

Every request of the three families is logged as
"npc service heard <request> <field>=<value> ..." (the fields in name
order) and every message sent as "npc service sent <family> <action>".
"""

from . import codec, entering, pack

PRIEST = 46
ITEM, AMOUNT_SET = 14, 28
LAW = 47
INN = 49
INN_ID = 4
# The session id the inn's opening message gives; the inn's requests carry it.
INN_SESSION = 1357
QUESTIONS = ["Your name?", "Your home?", "Your trade?"]
REST_PRICE = 20
START_GOLD = pack.START_GOLD
OFFICE_ID = 9
PRIEST_NUMBER = 3_000_000_000
OFFER_NUMBER = 700
WEDDING_PRICE = 100
# The priest's answers (Priest 3).
WED, NOBODY, NOT_YOURSELF, NO_GOLD, ASK_FEE, WED_ALREADY = 1, 2, 4, 5, 6, 8
# Answers: the inn's questions answered well, the confirmation taken, the
# law office's complaint lodged and withdrawn.
ANSWERS_RESULT = 2
CONFIRM_RESULT = 1
LODGED, WITHDRAWN = 1, 2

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
    and act(words) their cues, through send(action, family, fields); carried
    is the character's pack and own_name() the own character's name."""

    def __init__(self, send, log, carried=None, own_name=lambda: b""):
        self.send = send
        self.log = log
        self.carried = carried or pack.Pack()
        self.own_name = own_name
        # Who asked through the priest (a cue), the one the fee question is
        # about, and the one the own character wed.
        self.asking = None
        self.betrothed = None
        self.spouse = None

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
            if self.carried.pay(REST_PRICE):
                self.reply(INN, 2, _num(self.carried.gold, 4))
            else:
                self.log("npc service refused the rest")
        elif request_name == "SendInn3":
            self.reply(INN, 3, _num(ANSWERS_RESULT, 1))
        elif request_name == "SendInn4":
            self.reply(INN, 4, _num(CONFIRM_RESULT, 1))
        elif request_name == "SendLaw13":
            self.reply(LAW, 13, _num(OFFICE_ID, 3))
        elif request_name == "SendLaw1":
            self.reply(LAW, 3, _num(LODGED, 2))
        elif request_name == "SendLaw1_2":
            self.reply(LAW, 3, _num(WITHDRAWN, 2))
        elif request_name == "SendPriest13":
            self.reply(PRIEST, 13, _num(PRIEST_NUMBER, 4))
        elif request_name == "SendPriest1":
            self.name_partner(values["text"])
        elif request_name == "SendPriest10":
            self.pay_wedding()
        elif request_name == "SendPriest2" and self.asking is not None:
            self.wed(self.asking)

    def priest_answer(self, code):
        self.reply(PRIEST, 3, _num(code, 2))

    def name_partner(self, name):
        if self.spouse is not None:
            self.priest_answer(WED_ALREADY)
        elif name.lower() == self.own_name().lower():
            self.priest_answer(NOT_YOURSELF)
        elif name.lower() == entering.ARRIVING_NAME.lower():
            self.betrothed = entering.ARRIVING_NAME
            self.priest_answer(ASK_FEE)
        else:
            self.priest_answer(NOBODY)

    def pay_wedding(self):
        if self.betrothed is None:
            self.priest_answer(NOBODY)
        elif not self.carried.pay(WEDDING_PRICE):
            self.priest_answer(NO_GOLD)
        else:
            # No priest message carries gold: the gold left follows at once
            # as the amount of gold held (Item 28), as a server tells any
            # change of an item's amount it makes.
            self.reply(ITEM, AMOUNT_SET, _num(pack.GOLD, 2) + _num(self.carried.gold, 4)
                       + _num(self.carried.weight(), 1))
            self.wed(self.betrothed)

    def wed(self, partner):
        self.spouse, self.betrothed = partner, None
        self.priest_answer(WED)

    def act(self, words):
        if words == ["law", "open"]:
            self.reply(LAW, 13, _num(OFFICE_ID, 3))
        if words[:1] != ["priest"] or len(words) != 3:
            return
        if words[1] == "offer":
            self.asking = words[2].encode("latin-1")
            self.reply(PRIEST, 1, _num(OFFER_NUMBER, 2) + self.asking)
        elif words[1] == "answer":
            self.reply(PRIEST, 3, _num(int(words[2]), 2))

    def reply(self, family, action, fields):
        self.send(action, family, fields)
        self.log("npc service sent", family, action)
