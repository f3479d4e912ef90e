"""The loopback sitting and emotes: the answers to sitting down and standing
up, on the floor and on a chair, read back with the server's codec, and the
emote answered by the character beside the own one."""

import unittest

from loopback import codec, entering, poses


def num(value, width):
    return codec.encode_number(value, width)


class Poses(unittest.TestCase):
    def setUp(self):
        self.sent, self.logged = [], []
        self.poses = poses.Poses(lambda *message: self.sent.append(message),
                                 lambda *words: self.logged.append(" ".join(map(str, words))))

    def answer(self, name, values=None):
        del self.sent[:]
        self.poses.observe(name, values or {})
        return list(self.sent)

    def test_sitting_faces_the_last_turn_and_standing_leaves_the_seat(self):
        self.answer("SendFace8", {"direction": 1})
        cases = [
            ("SendSit1", "SendSit1_2", poses.SIT),
            ("SendChair1", "SendChair1_2", poses.CHAIR),
        ]
        for sit, stand, family in cases:
            with self.subTest(sit=sit):
                self.assertEqual(self.answer(sit, {"x": 6, "y": 8}),
                                 [(3, family, num(0, 2) + num(6, 1) + num(8, 1) + num(1, 1))])
                self.assertEqual(self.answer(stand), [(14, family, num(0, 2) + num(6, 1)
                                                       + num(8, 1))])
        self.answer("SendWalk8", {"direction": 3, "x": 8, "y": 7, "stamp": 0})
        self.assertEqual(self.answer("SendSit1", {"x": 8, "y": 7})[0][2][-1:], num(3, 1))
        self.assertIn("pose sat on a chair 6 8 1", self.logged)

    def test_a_second_sit_or_a_stand_of_the_other_kind_is_refused(self):
        self.assertEqual(self.answer("SendSit1_2"), [])
        # Not turned yet: it faces as it entered.
        self.assertEqual(self.answer("SendSit1", {"x": 7, "y": 7})[0][2][-1:],
                         num(poses.ENTERING_DIRECTION, 1))
        for name, values in (("SendSit1", {"x": 7, "y": 7}), ("SendChair1", {"x": 6, "y": 7}),
                             ("SendChair1_2", {})):
            with self.subTest(name=name):
                self.assertEqual(self.answer(name, values), [])
                self.assertEqual(self.logged[-1], "pose refused " + name)
        self.assertEqual(self.answer("SendSit1_2"), [(14, poses.SIT, num(0, 2) + num(7, 1)
                                                      + num(7, 1))])

    def test_an_emote_is_answered_by_the_character_beside(self):
        self.assertEqual(self.answer("SendEmote21", {"emote": 9}),
                         [(8, poses.EMOTE, num(entering.ARRIVING_ID, 2) + num(9, 1))])
        self.assertEqual(self.logged, ["pose emote 9 answered"])


if __name__ == "__main__":
    unittest.main()
