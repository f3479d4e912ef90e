"""The information window's server side: the lookup answers read back
section by section, the ping's answer, the logged question and report, and
the cued notices and pages."""

import unittest

from loopback import codec, info


def num(value, width):
    return codec.encode_number(value, width)


SEP = bytes([codec.SEP])


class Info(unittest.TestCase):
    def setUp(self):
        self.sent, self.log = [], []
        self.info = info.Info(lambda a, f, fields: self.sent.append((f, a, fields)),
                              lambda *words: self.log.append(" ".join(map(str, words))))

    def test_the_item_answer_has_its_five_sections(self):
        self.info.observe("SendInfo9", {"item": 4})
        [(family, action, fields)] = self.sent
        self.assertEqual((family, action), (48, 2))
        at = 0

        def take(width):
            nonlocal at
            value = codec.decode_number(fields[at:at + width])
            at += width
            return value

        self.assertEqual(take(1), 1)
        self.assertEqual(take(1), 1)
        self.assertEqual((take(2), take(2)), (info.DOCK_CRAB, 1205))
        self.assertEqual(take(1), 0)
        self.assertEqual(take(1), 1)
        length = take(1)
        self.assertEqual(fields[at:at + length], b"Grocer Ansel")
        at += length
        self.assertEqual(take(1), 0)
        self.assertEqual((take(2), take(2)), (3, 0))
        self.assertEqual(at, len(fields))
        self.assertEqual(self.log, ["info answered item 4", "info sent 48 2"])

    def test_the_npc_answer_the_ping_and_the_logged_requests(self):
        self.info.observe("SendInfo9_2", {"npc": 2})
        self.info.observe("SendCommand240", {})
        self.info.observe("SendInfo20", {"text": b"where is the inn"})
        self.info.observe("SendInfo21", {"first": b"eve", "second": b"cheats"})
        self.info.observe("SendWalk8", {})
        self.assertEqual(self.sent, [
            (48, 2, num(2, 1) + num(1, 1) + num(4, 2) + num(1205, 2) + num(2, 2) + num(0, 2)),
            (35, 241, b"")])
        self.assertEqual(self.log, ["info answered npc 2", "info sent 48 2", "info pong",
                                    "info sent 35 241", "info question where is the inn",
                                    "info report eve cheats"])

    def test_cues_send_the_notices_and_pages(self):
        cases = [
            ("info announce", (45, 24, b"")),
            ("info pair", (45, 16, num(4321, 2) + SEP + num(1, 1) + SEP + num(3, 1) + SEP
                           + b"bob" + SEP + b"ann")),
            ("info notice", (35, 13, info.NOTICE)),
            ("info page", (35, 2, b"Harbour rules" + SEP + b"Be kind to the crabs." + SEP + SEP
                           + b"Trade fair.")),
        ]
        for cue, message in cases:
            self.sent.clear()
            self.info.act(cue.split())
            self.assertEqual(self.sent, [message], cue)
        self.sent.clear()
        self.info.act(["info", "player"])
        [(family, action, fields)] = self.sent
        name, minutes, unused, record = fields.split(SEP)
        self.assertEqual((family, action, name, codec.decode_number(minutes), unused),
                         (48, 20, b"zelda", 135, b""))
        self.assertEqual(len(record), 55)
        self.sent.clear()
        for other in (["party", "gone"], ["info"], ["info", "nothing"]):
            self.info.act(other)
        self.assertEqual(self.sent, [])


if __name__ == "__main__":
    unittest.main()
