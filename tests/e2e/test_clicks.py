"""Clicks in the game, as a player makes them in the harbour: a free cell
walks the own character there step by step, the sign shows its box, which
follows a drag, until its button closes it, a right click on the other character opens its menu whose
whisper entry starts a whisper on the chat line, and the leave strip asks
before it returns to the main menu."""

import os
import sys
import unittest

from harness import SERVER_FOLDER
from picture import close_to
from test_interface import MESSAGE_COLOUR, THEME_FILE_2
from test_world import (DAY_CS, GROUND, IN_MESSAGE_BOX, VIEW, WorldCase, bitmap_colour,
                        cell_point)

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering, request_log  # noqa: E402

# Three steps straight down the map from where the own character enters:
# the paved walk, then open ground.
WALK_TARGET = (7, 10)
STEPS = 3
# The action throttle spaces steps 0.44 s apart and the click walk takes one
# per fourth 120 ms tick: about 480 ms. A busy machine makes them later (by
# as long as it stalls the client), never sooner. The stamps are the
# client's clock in centiseconds.
LEAST_GAP_CS = 40
# The harbour's sign (tools/sampledata/map_writer.cpp); a press finds it from
# 21 pixels left to 14 right of where a character on its cell stands, and
# from 8 above to 54 below.
SIGN_CELL = (5, 5)
# The game's message box opens at 190, 100; its right button lies at 184 to
# 272, 83 to 109 of it, the confirm button at 90 to 178.
MESSAGE_BOX = (190, 100)
RIGHT_BUTTON = (MESSAGE_BOX[0] + 228, MESSAGE_BOX[1] + 96)
LEFT_BUTTON = (MESSAGE_BOX[0] + 134, MESSAGE_BOX[1] + 96)
DRAG_DOWN = 50
# The leave strip in the panel's corner.
LEAVE_STRIP = (608, 340)
# The player menu opens 20 pixels right of and above the character's box
# corner; its entries are 15 pixels tall from 17 below its top, the whisper
# the sixth; its picture (2:141).
MENU_SHIFT = (20, -20)
WHISPER_ENTRY = 5
POPUP_MENU = bitmap_colour(2, 141, THEME_FILE_2)


def pointer_on_cell(x, y, own=entering.OWN_CELL):
    """The logical point whose map cell is (x, y) with the own character's
    cell, own, at the view's centre: the middle of the cell's diamond, by the
    map's rule for the cell under the pointer."""
    own_x, own_y = own
    along_x = 32 * (39 + x - own_x) + 16
    along_y = 32 * (10 + y - own_y) + 16
    return (along_x - along_y + 4) - 620, (along_x + along_y - 4) // 2 - 640


def character_box(x, y):
    """The top-left of the box (20 by 58) a press finds a character on cell
    (x, y) in, the own character's cell at the view's centre."""
    own_x, own_y = entering.OWN_CELL
    dx, dy = x - own_x, y - own_y
    return 310 + 32 * (dx - dy), 102 + 16 * (dx + dy)


class ClickTest(WorldCase):
    def enter(self):
        client = self.enter_game("--request-log")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        return client

    def requests_of(self, name):
        return [r for r in request_log.parse(self.server.text()) if r[0] == name]

    def box_at(self, picture, point):
        """The message box's picture shows at the logical point."""
        return close_to(self.at(picture, point), MESSAGE_COLOUR, 6)

    def at(self, picture, point):
        scale_x, scale_y = picture.width / 640, picture.height / 480
        return picture.pixel(int((point[0] + 0.5) * scale_x), int((point[1] + 0.5) * scale_y))

    def test_a_click_on_a_free_cell_walks_there_a_step_at_a_time(self):
        client = self.enter()
        self.click(*pointer_on_cell(*WALK_TARGET))
        for _ in range(STEPS):
            self.server.expect(r"fields SendWalk8 ")
        walks = self.requests_of("SendWalk8")
        cells = [(int(f["x"]), int(f["y"])) for _, _, f in walks]
        stamps = [int(f["stamp"]) for _, _, f in walks]
        gaps = [(later - earlier) % DAY_CS for earlier, later in zip(stamps, stamps[1:])]
        with open(os.path.join(self.artefacts, "walk-gaps.txt"), "w") as out:
            out.write("cells %s\nstamp gaps (cs) %s\n" % (cells, gaps))
        own_x, own_y = entering.OWN_CELL
        self.assertEqual(cells, [(own_x, own_y + n) for n in range(1, STEPS + 1)])
        for gap in gaps:
            self.assertGreaterEqual(gap, LEAST_GAP_CS)
        self.step("walked")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_signs_box_shows_and_its_button_closes_it(self):
        client = self.enter()
        sx, sy = cell_point(*SIGN_CELL)
        self.click(sx + 5, sy + 30)
        client.expect(r"trace: popup message 0\n")
        self.wait_for_picture("sign-box", lambda p: self.box_at(p, IN_MESSAGE_BOX))
        # Dragged by its top 50 pixels down, the box follows the pointer and
        # stays where the button is released.
        below = (IN_MESSAGE_BOX[0], IN_MESSAGE_BOX[1] + DRAG_DOWN)
        self.assertFalse(self.box_at(self.step("before-drag"), below))
        self.drag((MESSAGE_BOX[0] + 60, MESSAGE_BOX[1] + 10),
                  (MESSAGE_BOX[0] + 60, MESSAGE_BOX[1] + 10 + DRAG_DOWN))
        self.wait_for_picture("sign-box-dragged", lambda p: self.box_at(p, below))
        self.click(RIGHT_BUTTON[0], RIGHT_BUTTON[1] + DRAG_DOWN)
        self.wait_for_picture("sign-box-closed", lambda p: not self.box_at(p, below))
        self.assertEqual(self.requests_of("SendWalk8"), [], "a press on the sign walks nowhere")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_other_characters_menu_starts_a_whisper(self):
        client = self.enter()
        left, top = character_box(*entering.ARRIVING_CELL)
        on_corin = (left + 9, top + 30)
        # The pointer rests on it first: the hover pass shows its name tag,
        # which the right click looks for.
        self.move(*on_corin)
        before = self.step("before-menu")
        self.click(*on_corin, button=3)
        client.expect(r"trace: status .*%s\n" % entering.ARRIVING_NAME.decode())
        corner = (left + MENU_SHIFT[0], top + MENU_SHIFT[1])
        # The menu's panel is drawn at its corner in the view, 9 and 8
        # pixels in from the screen's edges.
        in_panel = (corner[0] + 9 + 5, corner[1] + 8 + 5)
        self.assertFalse(close_to(self.at(before, in_panel), POPUP_MENU, 6))
        self.wait_for_picture("player-menu",
                              lambda p: close_to(self.at(p, in_panel), POPUP_MENU, 6))
        entry = (corner[0] + 50, corner[1] + 17 + 15 * WHISPER_ENTRY + 7)
        self.move(*entry)
        self.step("whisper-lit")
        self.click(*entry)
        self.step("whisper-chosen")
        self.display.type_text("hello")
        self.display.tap("Return")
        self.server.expect(r"fields SendTalk20 ")
        _, _, fields = self.requests_of("SendTalk20")[-1]
        self.assertEqual((fields["recipient"], fields["text"]),
                         (entering.ARRIVING_NAME.decode().lower(), "hello"))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_leave_strip_asks_and_confirming_returns_to_the_main_menu(self):
        client = self.enter()
        self.click(*LEAVE_STRIP)
        client.expect(r"trace: popup message 2\n")
        self.step("leave-question")
        self.click(*LEFT_BUTTON)
        client.expect(r"trace: state 2\b")
        client.expect(r"trace: screen 1\n")
        self.step("main-menu")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
