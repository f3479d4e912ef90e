"""Warps and doors in the harbour: a step onto the warp takes the own
character into the cave, whose newer file the client fetches first while
its load screen says so, and a warp asked for meanwhile waits; walking into
the door by the top wall asks the server to open it, and once open the next
step goes through."""

import os
import re
import sys
import unittest

from harness import SERVER_FOLDER
from test_chat import CHAT_PANEL
from test_world import GROUND, PANEL, VIEW, WorldCase

sys.path.insert(0, SERVER_FOLDER)
from loopback import warps  # noqa: E402

# The cave's floor (tools/sampledata/map_pictures.cpp) and the open door's
# own colour: the door is wall graphic 5, the open door the next one.
CAVE_FLOOR = (0x6A, 0x50, 0x38)
OPEN_DOOR = (0x3A, 0x2A, 0x1A)
# Where the load screen writes "Loading world data [...]" and "Please wait":
# small smoothed text, light on the view's dark fill.
LOAD_TEXT = (278, 144, 470, 182)
# Below the warp, facing it: the own character enters facing y - 1. A few
# cells south of the doorway in the harbour's top wall.
BELOW_WARP = (warps.WARP_CELL[0], warps.WARP_CELL[1] + 1)
SOUTH_OF_THE_DOOR = (7, 3)
# How often the server opens the door again for a screenshot to see it.
DOOR_OPENINGS = 5


def light_pixels(picture, box):
    left, top, right, bottom = box
    scale_x, scale_y = picture.width / 640, picture.height / 480
    return sum(1 for y in range(top, bottom) for x in range(left, right)
               if min(picture.pixel(int((x + 0.5) * scale_x), int((y + 0.5) * scale_y))) >= 150)


class WarpsTest(WorldCase):
    def map_file(self, number):
        with open(os.path.join(self.data, "maps", "%05d.qmf" % number), "rb") as read:
            return read.read()

    def enter_at(self, cell, *options, **session):
        client = self.enter_game("--warps", "--own-cell", *map(str, cell), *options, **session)
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        return client

    def test_a_step_onto_the_warp_fetches_the_cave_and_shows_it(self):
        client = self.enter_at(BELOW_WARP, "--cues", LogChat="on", files=("chatlog.txt",))
        cave_before = self.map_file(2)
        self.display.tap("Up")
        self.server.expect(r"step to %d %d\n" % warps.WARP_CELL)
        self.server.expect(r"warp asked into 2\n")
        # The cave the client has is older: it asks for the file, and the
        # load screen shows its size until it comes.
        self.server.expect(r"map asked 2 echo %d\n" % warps.ECHO)
        self.wait_for_picture("downloading", lambda p: light_pixels(p, LOAD_TEXT) >= 100
                              and not self.shows(p, GROUND, VIEW))
        self.server.write_line("map file")
        sent = int(self.server.expect(r"map sent (\d+)\n").group(1))
        self.server.expect(r"warp accepted 2 echo %d\n" % warps.ECHO)
        self.server.expect(r"warp done into 2\n")
        self.wait_for_picture("cave", lambda p: self.shows(p, CAVE_FLOOR, VIEW)
                              and not self.shows(p, GROUND, VIEW))
        # The map's name stands on the chat's system tab (and in the chat
        # log, read below).
        self.display.tap("alt+n")
        self.wait_for_picture("system-tab", lambda p: self.shows(p, CHAT_PANEL, PANEL))

        cave_after = self.map_file(2)
        self.assertEqual(cave_after, warps.raised_revision(cave_before))
        self.assertEqual(len(cave_after), sent)
        log = self.server.text()
        self.assertEqual(log.count("map asked"), 1, log[-3000:])
        self.assertNotIn("\nbad", log)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        with open(os.path.join(self.data, "chatlog.txt"), encoding="latin-1") as chat:
            lines = chat.read()
        self.assertIn("[S] %s Tide cave\n" % self.language_text(32), lines)

    def test_a_warp_asked_while_the_cave_downloads_waits_and_the_cave_comes(self):
        client = self.enter_at(BELOW_WARP, "--cues")
        harbour = self.map_file(1)
        self.display.tap("Up")
        self.server.expect(r"map asked 2 echo %d\n" % warps.ECHO)
        self.server.expect(r"map held\n")
        # A warp within the harbour is asked for before the cave's file
        # comes; the file follows it at once (both cues in one write, well
        # within the 20 ticks after which the client applies a held request).
        self.server.write_line("warp within\nmap file")
        self.server.expect(r"map sent \d+\n")
        self.server.expect(r"warp accepted 2 echo %d\n" % warps.ECHO)
        self.server.expect(r"warp done into 2\n")
        self.wait_for_picture("cave", lambda p: self.shows(p, CAVE_FLOOR, VIEW)
                              and not self.shows(p, GROUND, VIEW))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        log = self.server.text()
        self.assertNotIn("warp accepted 1 ", log)
        self.assertNotIn("\nbad", log)
        # The cave's file was written under the cave's number only.
        self.assertEqual(self.map_file(1), harbour)

    def walk_up_to_a_door(self):
        """Steps the own character north until a step runs into a door; the
        door's cell, from the request the server saw. Up is pressed again
        while the server saw neither: a press within the pace of steps goes
        nowhere."""
        for _ in range(6):
            moved = self.tap_until("Up", r"door asked (\d+) (\d+)\n|step to \d+ \d+\n",
                                   wait=2.0, log=self.server)
            if moved.group(1):
                return int(moved.group(1)), int(moved.group(2))
        self.fail("no door stood north of the own character")

    def test_a_door_opens_on_the_servers_word_and_lets_the_next_step_through(self):
        client = self.enter_at(SOUTH_OF_THE_DOOR, "--cues")
        self.assertFalse(self.shows(self.step("door-closed"), OPEN_DOOR, VIEW))
        door = self.walk_up_to_a_door()
        self.server.expect(r"door opened\n")
        # The door stays open 24 steps of 120 ms, which a loaded machine's
        # screenshots can miss: the server opens it again until one shows it.
        self.until_shown([lambda: None] + [lambda: self.cue("door open", r"door opened\n")]
                         * DOOR_OPENINGS, "door-open", lambda p: self.shows(p, OPEN_DOOR, VIEW))
        # Walking into the door holds further steps a moment: Up is pressed
        # again until the step through comes. A press that finds the door
        # closed again asks for it again.
        self.tap_until("Up", r"step to %d %d\n" % door, wait=0.5, log=self.server)
        log = self.server.text()
        self.assertEqual(set(re.findall(r"door asked \d+ \d+", log)), {"door asked %d %d" % door})
        self.assertNotIn("\nbad", log)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

if __name__ == "__main__":
    unittest.main()
