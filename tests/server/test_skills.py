"""The skill master's answers of the test server, read back field by field."""

import unittest

from loopback import codec, pack, skills


def num(data, at, width):
    return codec.decode_number(data[at:at + width])


class SkillsTest(unittest.TestCase):
    def setUp(self):
        self.sent = []
        self.lines = []
        self.master = skills.SkillMaster(lambda action, family, fields: self.sent.append(
            (family, action, fields)), lambda *words: self.lines.append(words))

    def test_the_opening_holds_the_master_the_title_and_whole_offers(self):
        self.master.observe("SendStatSkill13", {"npc": 6})
        family, action, fields = self.sent[-1]
        self.assertEqual((family, action), (16, 13))
        header, offers, rest = fields.split(b"\xff")
        self.assertEqual(num(header, 0, 2), skills.MASTER)
        self.assertEqual(header[2:], skills.TITLE)
        self.assertEqual(rest, b"")
        self.assertEqual(len(offers), 28 * len(skills.OFFERS))
        skill, level, cls, price = skills.OFFERS[1][:4]
        record = offers[28:56]
        self.assertEqual((num(record, 0, 2), num(record, 2, 1), num(record, 3, 1),
                          num(record, 4, 4)), (skill, level, cls, price))
        self.assertEqual(num(record, 8, 2), skills.OFFERS[1][4][0])
        self.assertEqual(num(record, 20, 2), skills.OFFERS[1][5][2])

    def test_a_lesson_takes_the_offer_and_its_price(self):
        self.master.observe("SendStatSkill9", {"window": 12, "skill": 3})
        family, action, fields = self.sent[-1]
        self.assertEqual((family, action, len(fields)), (16, 9, 7))
        self.assertEqual((num(fields, 0, 2), num(fields, 2, 4)), (3, pack.START_GOLD - 40))
        # Not offered any more: the notice.
        self.master.observe("SendStatSkill9", {"window": 12, "skill": 3})
        self.assertEqual(self.sent[-1], (16, 3, codec.encode_number(1, 2)))
        # Offered, but dearer than the gold left: the notice, and no gold taken.
        self.master.carried.gold = 10
        self.master.observe("SendStatSkill9", {"window": 12, "skill": 4})
        self.assertEqual(self.sent[-1], (16, 3, codec.encode_number(1, 2)))
        self.assertEqual(self.master.carried.gold, 10)

    def test_training_answers_by_its_kind(self):
        self.master.observe("SendStatSkill7", {"stat": 2})
        family, action, fields = self.sent[-1]
        self.assertEqual((family, action, len(fields)), (16, 8, 32))
        self.assertEqual((num(fields, 0, 2), num(fields, 4, 2)), (2, 5))
        self.master.observe("SendStatSkill7_2", {"skill": 1})
        self.assertEqual(self.sent[-1][1], 2)
        self.assertEqual(num(self.sent[-1][2], 2, 2), 1)

    def offered(self, fields):
        """The skills of an opening's offers."""
        offers = fields.split(b"\xff")[1]
        return [num(offers, at, 2) for at in range(0, len(offers), 28)]

    def test_what_is_forgotten_is_offered_again_at_once(self):
        every = [offer[0] for offer in skills.OFFERS]
        self.master.observe("SendStatSkill9", {"window": 12, "skill": 3})
        self.master.observe("SendStatSkill9", {"window": 12, "skill": 7})
        cases = [
            # A lesson learnt here; a spell the character entered with, which
            # the master offers all along; the reset, which forgets them all.
            ("SendStatSkill4", {"window": 12, "skill": 3}, (4, 2),
             [skill for skill in every if skill != 7]),
            ("SendStatSkill4", {"window": 12, "skill": 1}, (4, 2),
             [skill for skill in every if skill != 7]),
            ("SendStatSkill25", {"window": 12}, (25, 36), every),
        ]
        for request, values, answer, offered in cases:
            with self.subTest(request=request, values=values):
                del self.sent[:]
                self.master.observe(request, values)
                [(_, action, fields), (family, opening, offers)] = self.sent
                self.assertEqual((action, len(fields)), answer)
                if "skill" in values:
                    self.assertEqual(num(fields, 0, 2), values["skill"])
                self.assertEqual((family, opening), (16, 13))
                self.assertEqual(self.offered(offers), offered)

if __name__ == "__main__":
    unittest.main()
