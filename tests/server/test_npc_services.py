"""The loopback priest, law office and inn: their messages read back with the
server's codec, on the requests and the cues that send them."""

import unittest

from loopback import codec, entering, npc_services, pack


def number(data, at, width):
    return codec.decode_number(data[at:at + width])


class NpcServices(unittest.TestCase):
    def setUp(self):
        self.sent, self.logged = [], []
        self.carried = pack.Pack()
        self.services = npc_services.NpcServices(lambda *message: self.sent.append(message),
                                                 lambda *words: self.logged.append(words),
                                                 self.carried, lambda: b"aria")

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
        for request, answer in (("SendLaw1", npc_services.LODGED),
                                ("SendLaw1_2", npc_services.WITHDRAWN)):
            [(action, _, fields)] = self.answer(request, {"window": 9, "text": "abcd"})
            self.assertEqual((action, number(fields, 0, 2)), (3, answer))

    def test_the_priest_asks_and_the_cues_send_its_other_messages(self):
        [(action, family, fields)] = self.answer("SendPriest13", {"npc": 5})
        # The codec reads 4-byte numbers as the client does, in 32 signed bits.
        self.assertEqual((family, action, number(fields, 0, 4) % 2**32),
                         (npc_services.PRIEST, 13, npc_services.PRIEST_NUMBER))
        self.sent.clear()
        self.services.act(["priest", "offer", "anna"])
        self.services.act(["priest", "answer", "6"])
        self.services.act(["party", "gone"])
        self.services.act(["law", "open"])
        self.assertEqual([(a, f) for a, f, _ in self.sent], [(1, 46), (3, 46), (13, 47)])
        self.assertEqual(self.sent[0][2][2:], b"anna")
        self.assertEqual(number(self.sent[1][2], 0, 2), 6)

    def priest_answers(self, request, values):
        return [number(fields, 0, 2) for _, _, fields in self.answer(request, values)]

    def test_the_priest_weds_the_one_named_near_for_its_fee_once(self):
        window = {"window": npc_services.PRIEST_NUMBER}
        cases = [(b"Bobo", npc_services.NOBODY), (b"ARIA", npc_services.NOT_YOURSELF),
                 (entering.ARRIVING_NAME.lower(), npc_services.ASK_FEE)]
        for name, code in cases:
            with self.subTest(name=name):
                self.assertEqual(self.priest_answers("SendPriest1", dict(window, text=name)),
                                 [code])
        # The fee's gold leaves at once, as the amount of gold held; then the
        # wedding's answer.
        left = pack.START_GOLD - npc_services.WEDDING_PRICE
        [paid, wed] = self.answer("SendPriest10", window)
        self.assertEqual((paid[:2], number(paid[2], 0, 2), number(paid[2], 2, 4)),
                         ((npc_services.AMOUNT_SET, npc_services.ITEM), pack.GOLD, left))
        self.assertEqual((wed[:2], number(wed[2], 0, 2)),
                         ((3, npc_services.PRIEST), npc_services.WED))
        self.assertEqual(self.carried.gold, left)
        self.assertEqual(self.priest_answers("SendPriest1",
                                             dict(window, text=entering.ARRIVING_NAME)),
                         [npc_services.WED_ALREADY])

    def test_a_fee_the_pack_cannot_pay_weds_no_one_and_a_rest_gets_no_answer(self):
        self.carried.gold = npc_services.WEDDING_PRICE - 1
        window = {"window": npc_services.PRIEST_NUMBER}
        self.answer("SendPriest1", dict(window, text=entering.ARRIVING_NAME))
        self.assertEqual(self.priest_answers("SendPriest10", window), [npc_services.NO_GOLD])
        self.assertEqual(self.carried.gold, npc_services.WEDDING_PRICE - 1)
        self.carried.gold = npc_services.REST_PRICE - 1
        self.assertEqual(self.answer("SendInn2", {"session": 1357, "window": 4}), [])
        self.assertIn(("npc service refused the rest",), self.logged)

    def test_an_offer_the_player_accepts_weds_the_one_who_asked(self):
        self.services.act(["priest", "offer", "anna"])
        self.assertEqual(self.priest_answers("SendPriest2", {"window": npc_services.OFFER_NUMBER}),
                         [npc_services.WED])
        self.assertEqual(self.services.spouse, b"anna")


if __name__ == "__main__":
    unittest.main()
