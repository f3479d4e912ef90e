"""Walking in the harbour: the right arrow held walks the own character one
cell at a time at the pace of the action throttle, and the view follows it;
another character the client does not know is asked for once, and once a
nearby record adds it, it walks and leaves where the player can see it."""

import os
import re
import sys
import unittest

from harness import SERVER_FOLDER
from test_world import ARRIVING_SKIN, CENTRE, DAY_CS, OWN_SKIN, SKIN_COLOURS, VIEW, WorldCase
from waiting import wait_until

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering  # noqa: E402

# Skin 9 of the sample characters: the stranger, the only one of its colour.
SKIN_9 = SKIN_COLOURS[9]
STRANGER = 2302
# Its cells: in view wherever along row 7 the own character stops. It steps
# the way it faces (a nearby record's characters face north), so that its
# outline stays the same and the screenshots show the step alone.
STRANGER_CELL = (12, 10)
STRANGER_STEP = (2, 12, 9)
# The character that arrived beside the own one steps out of its way.
ARRIVED_STEP = (0, 9, 8)
STEPS_HELD = 4
# The throttle spaces steps 0.44 s apart; steps can come later on a busy
# machine, never sooner. The stamps are the client's own clock, so the gap
# between them does not depend on how fast the server reads.
LEAST_GAP_CS = 40
# A turn holds further steps and turns back until two of the client's
# 120 ms steps have run.
TURN_LOCK_STEPS = 2

SCRIPT = """\
walk {arrived} {arrived_step}
# Each turn of the player after its walk cues the next part: down, the
# stranger walks, unknown; left, a nearby record adds it; up, it walks;
# right, it leaves.
on SendWalk8
on SendFace8
walk {stranger} {stranger_step}
on PlayerRequest1
on SendFace8
add {stranger} {stranger_cell} stranger 9
on SendFace8
walk {stranger} {stranger_step}
on SendFace8
leave {stranger}
"""

STEP_LINE = re.compile(r"walk 8 direction (\d+) to (\d+) (\d+) stamp (\d+) at ([\d.]+)\n")


def centre_of(picture, colour, box=VIEW, tolerance=6):
    """The mean logical position of the pixels of box that show the colour;
    None when none does."""
    left, top, right, bottom = box
    scale_x, scale_y = picture.width / 640, picture.height / 480
    xs, ys = [], []
    for y in range(top, bottom):
        row = int((y + 0.5) * scale_y)
        for x in range(left, right):
            pixel = picture.pixel(int((x + 0.5) * scale_x), row)
            if all(abs(a - b) <= tolerance for a, b in zip(pixel, colour)):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return sum(xs) / len(xs), sum(ys) / len(ys)


def moved_by(before, after, shift, tolerance=2.0):
    return (before is not None and after is not None
            and abs(after[0] - before[0] - shift[0]) <= tolerance
            and abs(after[1] - before[1] - shift[1]) <= tolerance)


class WalkingTest(WorldCase):
    def still(self, name, colour):
        """Waits until the colour stands still on three screenshots in a row;
        its centre."""
        seen = []

        def standing():
            seen[:] = (seen + [centre_of(self.display.screenshot(self.window), colour)])[-3:]
            return len(seen) == 3 and None not in seen and all(
                moved_by(seen[0], later, (0, 0), 0.5) for later in seen[1:])

        wait_until(standing, interval=0.3)
        picture = self.step(name)
        centre = centre_of(picture, colour)
        self.assertIsNotNone(centre, "%s shows nobody of colour %s" % (name, colour))
        return centre

    def hold_right(self, standing):
        """Holds the right arrow for STEPS_HELD steps; every step the server
        saw, once the view stands still again (of colour standing)."""
        self.display.xdotool("keydown", "Right")
        try:
            for _ in range(STEPS_HELD):
                self.server.expect(STEP_LINE.pattern)
        finally:
            self.display.xdotool("keyup", "Right")
        # A step already under way when the key came up still arrives; the
        # view slides while one does.
        self.still("walk-ended", standing)
        return [tuple(map(int, m.groups()[:4])) + (float(m.group(5)),)
                for m in STEP_LINE.finditer(self.server.text())]

    def turn(self, key):
        """Taps the arrow key once the last turn's lock has passed."""
        self.let_steps_pass(TURN_LOCK_STEPS)
        self.display.tap(key)

    def record_pace(self, steps):
        with open(os.path.join(self.artefacts, "walk-pace.txt"), "w") as out:
            out.write("cell  stamp gap (ms)  arrival gap (ms)\n")
            for before, after in zip(steps, steps[1:]):
                stamp_gap = (after[3] - before[3]) % DAY_CS * 10
                out.write("%d,%d  %d  %.0f\n" % (after[1], after[2], stamp_gap,
                                                  (after[4] - before[4]) * 1000))

    def test_the_held_arrow_walks_and_others_walk_and_leave(self):
        script = os.path.join(self.temp, "walking.txt")
        with open(script, "w") as out:
            out.write(SCRIPT.format(
                arrived=entering.ARRIVING_ID, arrived_step=" ".join(map(str, ARRIVED_STEP)),
                stranger=STRANGER, stranger_step=" ".join(map(str, STRANGER_STEP)),
                stranger_cell=" ".join(map(str, STRANGER_CELL))))
        client = self.enter_game("--walk-script", script)
        self.server.expect(r"script walk %d\b" % entering.ARRIVING_ID)
        arrived_before = self.still("arrived-aside", ARRIVING_SKIN)

        # The first press turns the character east; held, the arrow steps.
        steps = self.hold_right(ARRIVING_SKIN)
        self.record_pace(steps)
        own_x, own_y = entering.OWN_CELL
        self.assertGreaterEqual(len(steps), STEPS_HELD)
        for number, (direction, x, y, _, _) in enumerate(steps, start=1):
            self.assertEqual((direction, x, y), (3, own_x + number, own_y), "step %d" % number)
        for before, after in zip(steps, steps[1:]):
            self.assertGreaterEqual((after[3] - before[3]) % DAY_CS, LEAST_GAP_CS,
                                    "steps to %d and %d" % (before[1], after[1]))
        # The view follows: what stands still on the map slides back as many
        # cells as the character stepped, and the own body stays in the middle.
        walked = len(steps)
        shift = (-32 * walked, -16 * walked)
        picture = self.wait_for_picture("walked", lambda p: moved_by(
            arrived_before, centre_of(p, ARRIVING_SKIN), shift))
        self.assertTrue(self.shows(picture, OWN_SKIN, self.around(CENTRE)), "the own body")

        # A stranger walks: the client asks for it and shows nothing. Each
        # turn comes once the last one's lock has passed: a turn pressed
        # again would be a step.
        self.display.tap("Down")
        self.server.expect(r"asked PlayerRequest1 %d\n" % STRANGER)
        self.assertIsNone(centre_of(self.step("stranger-unknown"), SKIN_9))
        self.turn("Left")
        self.server.expect(r"script add %d\b" % STRANGER)
        added = self.still("stranger-added", SKIN_9)
        self.turn("Up")
        self.server.expect(r"script walk %d\b" % STRANGER)
        self.wait_for_picture("stranger-walked", lambda p: moved_by(
            added, centre_of(p, SKIN_9), (32, -16)))
        self.turn("Right")
        self.server.expect(r"script leave %d\b" % STRANGER)
        self.wait_for_picture("stranger-left", lambda p: centre_of(p, SKIN_9) is None)

        log = self.server.text()
        self.assertEqual(log.count("asked PlayerRequest1"), 1, log[-3000:])
        self.assertNotIn("\nbad", log)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
