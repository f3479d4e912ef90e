"""The warp and door messages the server sends, read back with its codec,
and the harbour's script that plays the warp into the cave and the doorway."""

import os
import tempfile
import unittest

from loopback import codec, entering, menu_replies, warps

SEP = bytes([codec.SEP])
OWN_ID = 1234
BROM = menu_replies.LOGIN_CHARACTERS[1]


def num(value, width):
    return codec.encode_number(value, width)


def fake_map(revision1, revision2, rest=b"the rest of the file"):
    return b"QMF" + num(revision1, 2) + num(revision2, 2) + rest


class Layouts(unittest.TestCase):
    def test_each_message_lays_out_its_fields(self):
        record = num(1, 1) + SEP + b"aria" + SEP + b"entry" + SEP + SEP
        cases = [
            (warps.request_within(3, 517), (1, 19, num(1, 1) + num(3, 2) + num(517, 2))),
            (warps.request_into(2, (5, 1), 70000, 517),
             (1, 19, num(2, 1) + num(2, 2) + num(5, 2) + num(1, 2) + num(70000, 3)
              + num(517, 2))),
            (warps.done_within(record), (5, 19, num(1, 1) + record)),
            (warps.done_into(2, 2, record), (5, 19, num(2, 1) + num(2, 2) + num(2, 1) + record)),
            (warps.map_file(b"QMFxyz"), (8, 19, b"QMFxyz")),
            (warps.refresh(b"QMFxyz"), (6, 19, b"QMFxyz")),
            (warps.door_opens(7, 0), (13, 34, num(7, 1) + num(0, 1))),
            (warps.door_locked(77), (14, 34, num(77, 2))),
        ]
        for built, wanted in cases:
            with self.subTest(wanted=wanted[:2]):
                self.assertEqual(built, wanted)

    def test_a_raised_revision_changes_only_the_first_number(self):
        raised = warps.raised_revision(fake_map(2, 1))
        self.assertEqual(warps.revisions(raised), (3, 1))
        self.assertEqual(raised[7:], b"the rest of the file")


class Script(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        maps = os.path.join(self.folder.name, "maps")
        os.mkdir(maps)
        for number, data in ((1, fake_map(1, 1)), (2, fake_map(2, 1))):
            with open(os.path.join(maps, "%05d.qmf" % number), "wb") as out:
                out.write(data)
        self.sent, self.raw, self.logged = [], [], []
        self.script = warps.Warps(lambda *m: self.sent.append(m), self.raw.append,
                                  lambda *w: self.logged.append(" ".join(map(str, w))),
                                  self.folder.name, OWN_ID, lambda: BROM)

    def tearDown(self):
        self.folder.cleanup()

    def test_a_step_onto_the_warp_downloads_the_cave_and_ends_there(self):
        self.script.observe("SendWalk8", {"direction": 0, "x": 12, "y": 11})
        self.assertEqual(self.sent, [])
        self.script.observe("SendWalk8", {"direction": 0, "x": 12, "y": 12})
        cave = fake_map(3, 1)
        self.assertEqual(self.sent, [warps.request_into(2, (3, 1), len(cave), warps.ECHO)])
        self.script.observe("Warp9", {"map": 2, "echo": warps.ECHO})
        self.assertEqual(self.sent[-1], warps.map_file(cave))
        self.script.observe("Warp2", {"map": 2, "echo": warps.ECHO})
        action, family, fields = self.sent[-1]
        self.assertEqual((action, family), (5, 19))
        self.assertEqual(fields[:4], num(2, 1) + num(2, 2) + num(2, 1))
        # The own character, as the character list shows it.
        self.assertEqual(entering.first_character(fields[4:]),
                         (b"brom", OWN_ID, warps.TARGET_CELL, BROM.looks, BROM.graphics))
        self.assertNotIn(True, [line.startswith("bad") for line in self.logged])
        self.assertIn("step to 12 12", self.logged)

    def test_with_cues_the_file_waits_for_its_cue(self):
        self.script.hold_map = True
        self.script.act(["map", "file"])
        self.script.observe("SendWalk8", {"direction": 0, "x": 12, "y": 12})
        self.script.observe("Warp9", {"map": 2, "echo": warps.ECHO})
        self.assertEqual(len(self.sent), 1)
        self.script.act(["map", "file"])
        self.assertEqual(self.sent[-1], warps.map_file(fake_map(3, 1)))
        self.script.act(["map", "file"])
        self.assertEqual(len(self.sent), 2)

    def test_requests_out_of_turn_are_reported(self):
        self.script.observe("Warp9", {"map": 2, "echo": warps.ECHO})
        self.script.observe("Warp2", {"map": 2, "echo": 1})
        self.assertEqual(self.sent, [])
        self.assertEqual([line.split()[0] for line in self.logged].count("bad"), 2)

    def test_a_door_asked_for_opens_and_its_cue_opens_it_again(self):
        self.script.act(["door", "open"])
        self.assertEqual(self.sent, [], "no door was asked for yet")
        self.script.observe("SendDoor13", {"x": 7, "y": 1})
        self.assertEqual(self.sent, [warps.door_opens(7, 1)])
        self.script.act(["door", "open"])
        self.assertEqual(self.sent, [warps.door_opens(7, 1)] * 2)
        self.assertEqual(self.logged, ["door asked 7 1", "door opened", "door opened"])

    def test_a_cave_accept_while_a_warp_within_is_asked_completes_the_cave(self):
        self.script.hold_map = True
        self.script.observe("SendWalk8", {"direction": 0, "x": 12, "y": 12})
        self.script.observe("Warp9", {"map": 2, "echo": warps.ECHO})
        self.script.act(["warp", "within"])
        self.script.act(["map", "file"])
        self.script.observe("Warp2", {"map": 2, "echo": warps.ECHO})
        self.assertEqual(self.sent[-1][2][:4], num(2, 1) + num(2, 2) + num(2, 1))
        self.script.observe("Warp2", {"map": 1, "echo": warps.ECHO})
        self.assertEqual(self.sent[-1][2][:1], num(1, 1))
        self.assertEqual(self.logged[-1], "warp done within")

    def test_cues_play_the_other_messages(self):
        self.script.act(["warp", "within"])
        self.assertEqual(self.sent, [warps.request_within(1, warps.ECHO)])
        self.script.observe("Warp2", {"map": 1, "echo": warps.ECHO})
        self.assertEqual(self.sent[-1][:2], (5, 19))
        self.assertEqual(self.sent[-1][2][:1], num(1, 1))
        self.script.act(["refresh"])
        self.assertEqual(self.sent[-1], warps.refresh(fake_map(1, 1)))
        self.script.act(["refresh", "init"])
        self.assertEqual(self.raw, [codec.init_bulk(10, fake_map(1, 1))])
        self.script.act(["locked", "door"])
        self.assertEqual(self.sent[-1], warps.door_locked(warps.UNKNOWN_KEY))
        self.script.act(["something", "else"])
        self.assertEqual(len(self.sent), 4)

    def test_the_held_file_may_come_as_init_code_4(self):
        self.script.hold_map = True
        self.script.observe("SendWalk8", {"direction": 0, "x": 12, "y": 12})
        self.script.observe("Warp9", {"map": 2, "echo": warps.ECHO})
        self.script.act(["map", "file", "init"])
        self.assertEqual(self.raw, [codec.init_bulk(4, fake_map(3, 1))])
        self.assertEqual(len(self.sent), 1)


if __name__ == "__main__":
    unittest.main()
