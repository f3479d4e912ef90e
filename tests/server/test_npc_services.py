"""The loopback priest, law office and inn: their messages read back with the
server's codec, on the requests and the cues that send them."""

import unittest

from loopback import codec, npc_services


def number(data, at, width):
    return codec.decode_number(data[at:at + width])


class NpcServices(unittest.TestCase):
    def setUp(self):
        self.sent, self.logged = [], []
        self.services = npc_services.NpcServices(lambda *message: self.sent.append(message),
                                                 lambda *words: self.logged.append(words))

    def answer(self, request, values):
        self.sent.clear()
        self.services.observe(request, values)
        return list(self.sent)

    def test_the_inn_opens_with_its_questions_and_answers_its_requests(self):
        [(action, family, fields)] = self.answer("SendInn13", {"npc": 12})
        self.assertEqual((family, action), (npc_services.INN, 13))
        head, *questions = fields.split(bytes([codec.SEP]))
        self.assertEqual((number(head, 0, 3), number(head, 3, 1), number(head, 4, 2)),
                         (npc_services.INN_ID, 0, npc_services.INN_SESSION))
        self.assertEqual([q.decode("latin-1") for q in questions], npc_services.QUESTIONS)
        [(action, _, price)] = self.answer("SendInn1", {"session": 1357, "number": 4})
        self.assertEqual((action, number(price, 0, 4)), (1, npc_services.REST_PRICE))
        [(action, _, gold)] = self.answer("SendInn2", {"session": 1357, "window": 4})
        self.assertEqual((action, number(gold, 0, 4)),
                         (2, npc_services.START_GOLD - npc_services.REST_PRICE))
        self.assertEqual([(a, number(f, 0, 1)) for a, _, f in
                          self.answer("SendInn3", {"session": 1357, "window": 4, "first": b"a",
                                                   "second": b"b", "third": b"c"})
                          + self.answer("SendInn4", {"number": 4})],
                         [(3, npc_services.ANSWERS_RESULT), (4, npc_services.CONFIRM_RESULT)])
        self.assertIn(("npc service heard", "SendInn3",
                       "first=a second=b session=1357 third=c window=4"), self.logged)

    def test_the_law_office_opens_and_answers_a_name(self):
        [(action, family, fields)] = self.answer("SendLaw13", {"npc": 3})
        self.assertEqual((family, action, number(fields, 0, 3)),
                         (npc_services.LAW, 13, npc_services.OFFICE_ID))
        for request in ("SendLaw1", "SendLaw1_2"):
            [(action, _, fields)] = self.answer(request, {"window": 9, "text": "abcd"})
            self.assertEqual((action, number(fields, 0, 2)), (3, npc_services.LAW_ANSWER))

    def test_the_priest_asks_and_the_cues_send_its_other_messages(self):
        [(action, family, fields)] = self.answer("SendPriest13", {"npc": 5})
        # The codec reads 4-byte numbers as the client does, in 32 signed bits.
        self.assertEqual((family, action, number(fields, 0, 4) % 2**32),
                         (npc_services.PRIEST, 13, npc_services.PRIEST_NUMBER))
        self.assertEqual(self.answer("SendPriest1", {"window": 1, "text": "Bobo"}), [])
        self.sent.clear()
        self.services.act(["priest", "offer", "anna"])
        self.services.act(["priest", "answer", "6"])
        self.services.act(["party", "gone"])
        self.services.act(["law", "open"])
        self.assertEqual([(a, f) for a, f, _ in self.sent], [(1, 46), (3, 46), (13, 47)])
        self.assertEqual(self.sent[0][2][2:], b"anna")
        self.assertEqual(number(self.sent[1][2], 0, 2), 6)


if __name__ == "__main__":
    unittest.main()
