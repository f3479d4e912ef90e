"""The own party: the answers to the client's party requests and the cued
Party messages."""

import unittest

from loopback import codec, entering, menu_replies, party


def num(value, width):
    return codec.encode_number(value, width)


SEP = bytes([codec.SEP])
OWN = 1234
BROM = menu_replies.LOGIN_CHARACTERS[1]


class Party(unittest.TestCase):
    def setUp(self):
        self.sent, self.log = [], []
        self.party = party.Party(lambda a, f, fields: self.sent.append((f, a, fields)),
                                 lambda *words: self.log.append(" ".join(map(str, words))),
                                 OWN, lambda: BROM)

    def test_a_confirmed_request_lists_three_with_the_own_character_leading(self):
        self.party.observe("SendParty2", {"player": entering.ARRIVING_ID})
        [(family, action, fields)] = self.sent
        self.assertEqual((family, action), (24, 6))
        records = fields.split(SEP)
        self.assertEqual(records[-1], b"", "every record ends with the separator")
        self.assertEqual(records[:3], [
            party.member(OWN, 1, BROM.level, 80, b"brom"),
            party.member(entering.ARRIVING_ID, 0, 12, 80, entering.ARRIVING_NAME),
            party.member(2402, 0, 8, 80, b"Ilse")])
        self.party.observe("Party9", {"number": 3})
        self.assertEqual(self.sent[-1], (24, 18, fields))
        self.party.observe("Party4", {"player": entering.ARRIVING_ID})
        self.assertEqual(self.sent[-1], (24, 4, num(entering.ARRIVING_ID, 2)))
        self.assertEqual(len(self.party.members), 2)
        self.assertEqual(self.log, ["party listed 3", "party list sent 3",
                                    "party left %d" % entering.ARRIVING_ID])

    def test_cues_send_the_other_messages(self):
        cases = [
            ("party request 1", (24, 1, num(1, 1) + num(entering.ARRIVING_ID, 2)
                                 + entering.ARRIVING_NAME)),
            ("party health 7 30", (24, 5, num(7, 2) + num(30, 1))),
            ("party join 7 cy", (24, 7, party.member(7, 0, 1, 80, b"cy"))),
            ("party experience 7 500 3", (24, 33, num(7, 2) + num(500, 4) + num(3, 1))),
            ("party notice 1 eve", (24, 3, num(1, 1) + b"eve")),
            ("party gone", (24, 14, b"")),
        ]
        for line, message in cases:
            self.sent.clear()
            self.party.act(line.split())
            self.assertEqual(self.sent, [message], line)
        self.sent.clear()
        self.party.act(["map", "file"])
        self.party.act(["party", "dance"])
        self.assertEqual(self.sent, [])


if __name__ == "__main__":
    unittest.main()
