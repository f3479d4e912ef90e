"""The marsh toad of the harbour (entering.TOAD) hops now and then once the
character is in the game: after a pause of HOP_PAUSE seconds (at random
within) it hops one cell on along ROUND, a small round of open cells by the
marsh, and faces the way it hopped. Each hop is an NpcUpdate 8 walk, logged
as "toad hopped X Y". The server's wait for the client (loopback.cues) makes
it hop when due."""

import random
import time

from . import entering, npc_updates

INDEX, _, HOME, _ = entering.TOAD
# From the toad's home a step along x, one back along y, one back along x
# and home again: open ground, clear of the NPCs beside it (the tutor on 6,
# 11 and the fisher on 7, 13).
ROUND = (HOME, (HOME[0] + 1, HOME[1]), (HOME[0] + 1, HOME[1] - 1), (HOME[0], HOME[1] - 1))
HOP_PAUSE = (3.0, 9.0)
# The direction (0 to 3) of a step by (dx, dy).
DIRECTIONS = {(0, 1): 0, (-1, 0): 1, (0, -1): 2, (1, 0): 3}


class Toad:
    """observe(name, values) for every request of the client; due is the
    clock's second of the next hop (None until the character entered), and
    fire() makes it."""

    def __init__(self, send, log, clock=time.monotonic, rng=None):
        self.send = send
        self.log = log
        self.clock = clock
        self.rng = rng or random.Random()
        self.due = None
        self.step = 0

    def observe(self, name, values):
        if name == "Welcome15":
            self._wait()

    def fire(self):
        (x, y), (to_x, to_y) = ROUND[self.step], ROUND[(self.step + 1) % len(ROUND)]
        self.step = (self.step + 1) % len(ROUND)
        direction = DIRECTIONS[(to_x - x, to_y - y)]
        self.send(8, npc_updates.NPC_UPDATE, npc_updates.report(walks=[(INDEX, to_x, to_y,
                                                                        direction)]))
        self.log("toad hopped", to_x, to_y)
        self._wait()

    def _wait(self):
        self.due = self.clock() + self.rng.uniform(*HOP_PAUSE)
