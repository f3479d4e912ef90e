"""The marsh toad: once the character is in the game it hops now and then,
a cell at a time round its marsh and home again, never onto an NPC's cell."""

import json
import os
import random
import unittest

from loopback import codec, entering, npc_updates, toad

WORLD_NPCS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "world", "npcs.json")


class Toad(unittest.TestCase):
    def setUp(self):
        self.now = 500.0
        self.sent, self.logged = [], []
        self.toad = toad.Toad(lambda *message: self.sent.append(message),
                              lambda *words: self.logged.append(" ".join(map(str, words))),
                              clock=lambda: self.now, rng=random.Random(7))

    def hop(self):
        """Lets the clock run to the next hop and makes it: the pause before
        it, and the walk (x, y, direction) it sent."""
        pause = self.toad.due - self.now
        self.now = self.toad.due
        self.toad.fire()
        action, family, fields = self.sent[-1]
        self.assertEqual((action, family), (8, npc_updates.NPC_UPDATE))
        walks = fields.split(bytes([codec.SEP]))[0]
        self.assertEqual(len(walks), 4)
        index, x, y, direction = (codec.decode_number(walks[k:k + 1]) for k in range(4))
        self.assertEqual(index, entering.TOAD[0])
        return pause, (x, y, direction)

    def test_it_waits_for_the_character_to_enter(self):
        self.toad.observe("SendWelcome1", {"character": 70001})
        self.assertIsNone(self.toad.due)
        self.toad.observe("Welcome15", {"session": 1, "enter": 2})
        self.assertEqual(self.sent, [])
        self.assertGreaterEqual(self.toad.due, self.now + toad.HOP_PAUSE[0])

    def test_it_hops_now_and_then_a_cell_at_a_time_facing_the_way_it_went(self):
        self.toad.observe("Welcome15", {"session": 1, "enter": 2})
        at = entering.TOAD[2]
        # Twice round the marsh.
        for hop in range(2 * len(toad.ROUND)):
            with self.subTest(hop=hop):
                pause, (x, y, direction) = self.hop()
                self.assertGreaterEqual(pause, toad.HOP_PAUSE[0])
                self.assertLessEqual(pause, toad.HOP_PAUSE[1])
                self.assertEqual(toad.DIRECTIONS[(x - at[0], y - at[1])], direction)
                self.assertEqual(self.logged[-1], "toad hopped %d %d" % (x, y))
                at = (x, y)
        self.assertEqual(at, entering.TOAD[2])

    def test_no_cell_of_its_round_is_an_npcs(self):
        with open(WORLD_NPCS, encoding="utf-8") as script:
            steps = json.load(script)
        taken = {(x, y) for step in steps for _, _, x, y, _ in step.get("npcs", [])}
        self.assertTrue(taken)
        self.assertEqual(taken & set(toad.ROUND), set())


if __name__ == "__main__":
    unittest.main()
