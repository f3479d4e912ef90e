"""A trade with the other character of the entering script (option --trade):
the server's Trade messages (family 32) and its answers to the client's trade
requests, as a scripted partner.

With cues (loopback.cues):
    trade request          the other character asks to trade (Trade 1)
    trade end              the partner ends the trade (Trade 14)

Answers: the client's acceptance (Trade 2) opens the window (Trade 13, the
partner's side first); an offered item (Trade 7) or one taken back (Trade 4)
brings the offer update (Trade 3) of both lists, the partner always offering
PARTNER_OFFER; the own agreement (Trade 5 value 1) is held (Trade 16), the
partner agrees (Trade 5) and the trade completes (Trade 10); a withdrawn
agreement (Trade 5 value 0) is held as withdrawn (Trade 16); the client's end
(Trade 14) is only logged. Each is logged ("trade heard <request>
<field>=<value> ..." and "trade sent 32 <action>").
"""

from . import codec, entering

TRADE = 32
REQUEST, OFFERS, AGREEMENT, COMPLETED, OPENED, ENDED, HELD = 1, 3, 5, 10, 13, 14, 16
GOLD = 1
MINT_TEA = 23
# What the partner offers: (item, amount).
PARTNER_OFFER = [(MINT_TEA, 2), (GOLD, 50)]


def _num(value, width):
    return codec.encode_number(value, width)


def side(character, records):
    """One side of an offer list: the id and the 6-byte records."""
    return _num(character, 2) + b"".join(_num(item, 2) + _num(amount, 4)
                                         for item, amount in records)


class Trade:
    def __init__(self, send, log, own_id, own_name):
        self.send = send
        self.log = log
        self.own_id = own_id
        # The own character's name once it is chosen.
        self.own_name = own_name
        self.own_offer = []

    def reply(self, action, fields):
        self.send(action, TRADE, fields)
        self.log("trade sent", TRADE, action)

    def offers(self, action):
        sep = bytes([codec.SEP])
        self.reply(action, side(entering.ARRIVING_ID, PARTNER_OFFER) + sep
                   + side(self.own_id, self.own_offer))

    def observe(self, name, values):
        if not name.startswith("SendTrade"):
            return
        shown = " ".join("%s=%s" % (key, values[key]) for key in sorted(values))
        self.log("trade heard", name, shown)
        if name == "SendTrade2":
            self.own_offer = []
            sep = bytes([codec.SEP])
            self.reply(OPENED, _num(entering.ARRIVING_ID, 2) + entering.ARRIVING_NAME + sep
                       + _num(self.own_id, 2) + self.own_name())
        elif name == "SendTrade7":
            self.own_offer.append((values["item"], values["amount"]))
            self.offers(OFFERS)
        elif name == "SendTrade4":
            kept = [offer for offer in self.own_offer if offer[0] != values["item"]]
            self.own_offer = kept
            self.offers(OFFERS)
        elif name == "SendTrade5":
            self.reply(HELD, _num(1, 1))
            self.reply(AGREEMENT, _num(entering.ARRIVING_ID, 2) + _num(1, 1))
            self.offers(COMPLETED)
            self.own_offer = []
        elif name == "SendTrade5_2":
            self.reply(HELD, _num(0, 1))

    def act(self, words):
        if words[:1] != ["trade"]:
            return
        rest = words[1:]
        if rest == ["request"]:
            self.reply(REQUEST, _num(0, 1) + _num(entering.ARRIVING_ID, 2)
                       + entering.ARRIVING_NAME.lower())
        elif rest == ["end"]:
            self.reply(ENDED, _num(entering.ARRIVING_ID, 2))
