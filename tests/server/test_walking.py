"""The walking script: what it sends, when, and what it never sends."""

import unittest

from loopback import codec, walking

OWN_ID = 1234


class Script(unittest.TestCase):
    def play(self, lines, requests):
        sent, log = [], []
        script = walking.Walking(lambda a, f, fields: sent.append((f, a, fields)),
                                 lambda *words: log.append(" ".join(map(str, words))), OWN_ID,
                                 lines)
        for name, values in requests:
            script.observe(name, values)
        return sent, log

    def test_starts_on_entering_and_waits_for_its_requests(self):
        sent, _ = self.play(["walk 7 3 5 6", "on PlayerRequest1", "leave 7 1  # a comment"],
                            [("SendWalk8", {"direction": 0, "x": 5, "y": 7}),
                             ("Welcome15", {}),
                             ("SendFace8", {"direction": 1}),
                             ("PlayerRequest1", {"player": 7})])
        self.assertEqual(sent, [
            (6, 8, codec.encode_number(7, 2) + codec.encode_number(3, 1)
             + codec.encode_number(5, 1) + codec.encode_number(6, 1)),
            (23, 4, codec.encode_number(7, 2) + codec.encode_number(1, 1)),
        ])

    def test_never_walks_the_own_character_and_echoes_no_step(self):
        sent, log = self.play([f"walk {OWN_ID} 0 5 7"],
                              [("Welcome15", {}),
                               ("SendWalk8", {"direction": 0, "stamp": 4512345, "x": 5, "y": 7})])
        self.assertEqual(sent, [])
        self.assertIn("bad script walks the own character", log)
        self.assertRegex(log[-1], r"^walk 8 direction 0 to 5 7 stamp 4512345 at \d+\.\d{3}$")

    def test_add_sends_a_nearby_record_of_one_character(self):
        sent, _ = self.play(["add 7 6 6 wren", "add 8 6 7 finch 9", "hold", "release"],
                            [("Welcome15", {})])
        for (family, action, fields), (character, name, skin) in zip(
                sent, [(7, b"wren", 0), (8, b"finch", 9)]):
            self.assertEqual((family, action), (29, 3))
            tokens = fields.split(bytes([codec.SEP]))
            self.assertEqual(codec.decode_number(tokens[0]), 1)
            self.assertEqual(tokens[1], name)
            self.assertEqual(len(tokens[2]), 47)
            self.assertEqual(codec.decode_number(tokens[2][0:2]), character)
            self.assertEqual(codec.decode_number(tokens[2][17:18]), skin)
        self.assertEqual([(f, a) for f, a, _ in sent[2:]], [(6, 14), (6, 13)])


if __name__ == "__main__":
    unittest.main()
