"""The StatSkill family (16) as a skill master and a trainer answer the
client's requests, once it is in the game:

- the skill master's opening (SendStatSkill13) answers StatSkill 13 with the
  master's number, its title and its offers;
- a lesson (SendStatSkill9) answers StatSkill 9 with the skill and the gold
  left after its price (taken from the character's pack, loopback.pack), or
  StatSkill 3 kind 1 (the notice) for a skill the master does not offer or
  the pack cannot pay;
- forgetting (SendStatSkill4) answers StatSkill 4, resetting
  (SendStatSkill25) StatSkill 25 with fresh values; a lesson forgotten (or
  every lesson, by the reset) is offered again, and the master's opening
  follows, so that the open window counts it at once;
- training a statistic (SendStatSkill7 value 1) answers StatSkill 8, a
  skill (value 2) StatSkill 2.

Every request is logged as "skills heard <request> <field>=<value> ...", every
message sent as "skills sent ACTION".
"""

from loopback import codec, pack

STAT_SKILL = 16
SEPARATOR = b"\xff"
HEARD = ("SendStatSkill4", "SendStatSkill7", "SendStatSkill7_2", "SendStatSkill9",
         "SendStatSkill13", "SendStatSkill25")

# The master's number in its messages and its title.
MASTER = 12
TITLE = b"Tutor Mabe's lessons"

# Offers of the sample skills (tools/sampledata SampleSkills): skill id,
# level, class, price, four required skills, six statistic minima. The last
# two are the spells the character enters with (loopback.entering), which the
# client lists only once they are forgotten.
OFFERS = (
    (3, 1, 0, 40, (0, 0, 0, 0), (0, 0, 0, 0, 0, 0)),
    (4, 2, 2, 60, (1, 0, 0, 0), (0, 0, 3, 0, 0, 0)),
    (5, 3, 0, 90, (1, 0, 0, 0), (0, 4, 0, 0, 2, 0)),
    (6, 5, 3, 150, (2, 0, 0, 0), (5, 0, 5, 0, 0, 0)),
    (7, 1, 1, 25, (0, 0, 0, 0), (0, 0, 0, 0, 0, 1)),
    (1, 1, 0, 20, (0, 0, 0, 0), (0, 0, 0, 0, 0, 0)),
    (2, 1, 0, 30, (0, 0, 0, 0), (0, 0, 0, 0, 0, 0)),
)


def _num(value, width):
    return codec.encode_number(value, width)


def offer_record(skill, level, cls, price, skills, stats):
    """One 28-byte offer."""
    return (_num(skill, 2) + _num(level, 1) + _num(cls, 1) + _num(price, 4)
            + b"".join(_num(s, 2) for s in skills) + b"".join(_num(s, 2) for s in stats))


def opening(offers=OFFERS):
    """StatSkill 13: the header token and the offers token."""
    return (_num(MASTER, 2) + TITLE + SEPARATOR
            + b"".join(offer_record(*offer) for offer in offers) + SEPARATOR)


class SkillMaster:
    """observe(request_name, values) answers the StatSkill requests through
    send(action, family, fields); a lesson takes its price from carried, the
    character's pack."""

    def __init__(self, send, log, carried=None):
        self.send = send
        self.log = log
        self.carried = carried or pack.Pack()
        self.offers = list(OFFERS)
        self.stat_points = 3
        self.skill_points = 2
        self.stats = [4, 4, 4, 4, 4, 4]

    def _send(self, action, fields):
        self.send(action, STAT_SKILL, fields)
        self.log("skills sent", action)

    def observe(self, name, values):
        if name not in HEARD:
            return
        shown = " ".join("%s=%s" % (key, value) for key, value in sorted(values.items())
                         if isinstance(value, int))
        self.log("skills heard", name, shown)
        if name == "SendStatSkill13":
            self._send(13, opening(self.offers))
        elif name == "SendStatSkill9":
            self._learn(values["skill"])
        elif name == "SendStatSkill4":
            self._send(4, _num(values["skill"], 2))
            self._offer_again([values["skill"]])
        elif name == "SendStatSkill25":
            self._send(25, self._reset())
            self._offer_again([offer[0] for offer in OFFERS])
        elif name == "SendStatSkill7":
            self._train_stat(values["stat"])
        elif name == "SendStatSkill7_2" and self.skill_points > 0:
            self.skill_points -= 1
            self._send(2, _num(self.skill_points, 2) + _num(values["skill"], 2) + _num(1, 2))

    def _learn(self, skill):
        offer = next((o for o in self.offers if o[0] == skill), None)
        if offer is None or not self.carried.pay(offer[3]):
            self._send(3, _num(1, 2))
            return
        self.offers.remove(offer)
        # The gold field is five bytes wide; the number code fills four.
        self._send(9, _num(skill, 2) + _num(self.carried.gold, 4) + _num(0, 1))

    def _offer_again(self, forgotten):
        """The offers of the forgotten skills back in their places, and the
        master's opening sent again."""
        self.offers = [offer for offer in OFFERS
                       if offer in self.offers or offer[0] in forgotten]
        self._send(13, opening(self.offers))

    def _values(self):
        return b"".join(_num(v, 2) for v in self.stats) + b"".join(_num(v, 2) for v in
                                                                    (3, 5, 2, 4, 6))

    def _reset(self):
        self.stats = [4, 4, 4, 4, 4, 4]
        return (_num(self.stat_points, 2) + _num(self.skill_points, 2) + _num(30, 2)
                + _num(30, 2) + _num(10, 2) + _num(10, 2) + _num(12, 2) + self._values())

    def _train_stat(self, row):
        if self.stat_points <= 0 or not 1 <= row <= 6:
            return
        self.stat_points -= 1
        self.stats[row - 1] += 1
        self._send(8, _num(self.stat_points, 2) + b"".join(_num(v, 2) for v in self.stats)
                   + _num(32, 2) + _num(12, 2) + _num(14, 2) + _num(100, 2)
                   + b"".join(_num(v, 2) for v in (3, 5, 2, 4, 6)))
