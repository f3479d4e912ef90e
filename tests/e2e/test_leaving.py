"""Leaving the game puts the windows away: the paperdoll, moved aside before
the character leaves, is gone when it enters again; so is the hotkey bar,
moved aside before the next leave. Entering a third time, the paperdoll
opens at its first place, 120, 16, showing what the new enter record says
the character wears, and the hotkey bar at 97, 135; the message box opens
20 pixels left of where it first did. The server dresses the character
differently on each entering (loopback.outfits)."""

import sys
import unittest

from harness import SERVER_FOLDER
from menu_flow import ACCOUNT, PASSWORD, SCREEN_CHARACTERS, SLOT_SELECT
from picture import close_to
from test_interface import HOTKEY_COLOUR, MESSAGE_COLOUR, PAPERDOLL_COLOUR
from test_world import GROUND, VIEW, WorldCase

sys.path.insert(0, SERVER_FOLDER)
from loopback import outfits  # noqa: E402

PAPERDOLL_BUTTON = (611, 359)
HOTKEYS_BUTTON = (611, 379)
# The quit question's confirm button, 90 to 178 and 83 to 109 of the
# message box, wherever the box opens of its two places (190, 100 at first,
# 170, 100 after a game was left).
LEAVE_CONFIRM = (305, 196)
# A stretch of the message box's left margin that it covers only from
# 170, 100.
MESSAGE_AFTER_A_GAME = (172, 150, 186, 160)

# The paperdoll (405 x 290, its caption in rows 3 to 16) and a stretch of
# its picture right of where the paperdoll moved aside can reach, below its
# caption and above its texts, while it stands at 120, 16.
PAPERDOLL = (120, 16)
PAPERDOLL_AT_HOME = (440, 36, 510, 46)
PAPERDOLL_GRIP = (PAPERDOLL[0] + 300, PAPERDOLL[1] + 24)
ASIDE = 100
# The zones of the slots the outfits use, relative to the paperdoll.
SLOT_ZONES = {outfits.HAT: (86, 19, 141, 72), outfits.WEAPON: (21, 81, 76, 178),
              outfits.SHIELD: (151, 81, 206, 178)}

# The hotkey bar (455 x 170) and a stretch of its picture right of its
# close button, while it stands at 97, 135.
HOTKEY_BAR = (97, 135)
HOTKEYS_AT_HOME = (HOTKEY_BAR[0] + 300, HOTKEY_BAR[1] + 140,
                   HOTKEY_BAR[0] + 440, HOTKEY_BAR[1] + 160)
HOTKEYS_GRIP = (HOTKEY_BAR[0] + 10, HOTKEY_BAR[1] + 10)
HOTKEYS_ASIDE = (30, 50)


def slot_box(slot):
    left, top, right, bottom = SLOT_ZONES[slot]
    return (PAPERDOLL[0] + left, PAPERDOLL[1] + top, PAPERDOLL[0] + right, PAPERDOLL[1] + bottom)


class LeavingTest(WorldCase):
    def enter_again(self, name, *put_away):
        """From the main screen after leaving: the login, the same character
        and the game, on the server's next connection; the first picture of
        the game, on which none of the windows put away, each (what, colour),
        shows, nor on the few after it."""
        self.play()
        self.log_in(ACCOUNT, PASSWORD)
        self.expect_screen(SCREEN_CHARACTERS)
        self.click(*SLOT_SELECT[1])
        self.expect_request(5, 1)
        self.server.expect(r"character chosen 70001\n")
        self.server.expect(r"entered\n", timeout=60)
        self.client.expect(r"trace: state 3\b")
        return self.assert_put_away_once_drawn(
            name, lambda p: self.shows(p, GROUND, VIEW),
            {what: (colour, VIEW) for what, colour in put_away})

    def leave(self, name, box_moved):
        """The quit key and the question's confirm (an open window takes the
        presses on the leave strip); the question's box stands at 170, 100
        once a game was left, else at 190, 100."""
        self.display.tap("alt+F4")
        self.client.expect(r"trace: popup message 2\n")
        question = self.wait_for_picture(name, lambda p: self.shows(p, MESSAGE_COLOUR, VIEW))
        self.assertEqual(self.shows(question, MESSAGE_COLOUR, MESSAGE_AFTER_A_GAME), box_moved)
        self.click(*LEAVE_CONFIRM)
        self.client.expect(r"trace: state 2\b")
        self.client.expect(r"trace: screen 1\n")
        self.server.expect(r"client closed\n")

    def open_paperdoll(self, name, outfit):
        """The paperdoll at its home with a picture in each slot the outfit
        fills (a slot's picture may come some frames after the window's)."""
        self.click(*PAPERDOLL_BUTTON)
        self.expect_request(30, 1)
        self.server.expect(r"paperdoll shown %s\n" % " ".join(map(str, sorted(outfit.values()))))

        def filled(picture, slot):
            return any(not close_to(colour, PAPERDOLL_COLOUR)
                       for colour in picture.logical_pixels(slot_box(slot)))
        return self.wait_for_picture(
            name, lambda p: (self.shows(p, PAPERDOLL_COLOUR, PAPERDOLL_AT_HOME)
                             and all(filled(p, slot) for slot in outfit)))

    def test_windows_left_open_are_gone_on_entering_again_and_open_at_their_places(self):
        client = self.enter_game("--outfits", "--connections", "3")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))

        # The first outfit: the paperdoll shows it, and is moved aside.
        first = self.open_paperdoll("paperdoll-first", outfits.outfit_of(0))
        self.drag(PAPERDOLL_GRIP, (PAPERDOLL_GRIP[0] - ASIDE, PAPERDOLL_GRIP[1]))
        self.wait_for_picture("paperdoll-aside", lambda p: not self.shows(p, PAPERDOLL_COLOUR,
                                                                          PAPERDOLL_AT_HOME))
        self.leave("leave-question-first", box_moved=False)

        # The second entering: no paperdoll. The hotkey bar opens at its
        # start, and is moved aside.
        self.enter_again("entered-second", ("the paperdoll", PAPERDOLL_COLOUR))
        self.display.tap("alt+h")
        self.wait_for_picture("hotkey-bar", lambda p: self.shows(p, HOTKEY_COLOUR, HOTKEYS_AT_HOME))
        self.drag(HOTKEYS_GRIP, HOTKEYS_ASIDE)
        self.wait_for_picture("hotkey-bar-aside", lambda p: not self.shows(p, HOTKEY_COLOUR,
                                                                           HOTKEYS_AT_HOME))
        self.leave("leave-question-second", box_moved=True)

        # The third entering: neither; the paperdoll at its place in the
        # third outfit, then the hotkey bar at its start.
        self.enter_again("entered-third", ("the paperdoll", PAPERDOLL_COLOUR),
                         ("the hotkey bar", HOTKEY_COLOUR))
        self.open_paperdoll("paperdoll-third", outfits.outfit_of(2))

        def dressed_anew(picture):
            """The blade of the first outfit gone, the cap of the third on."""
            def unchanged(slot):
                box = self.window_box(slot_box(slot))
                return first.area(box) == picture.area(box)
            return all(unchanged(slot) == ((slot in outfits.outfit_of(0)) ==
                                           (slot in outfits.outfit_of(2)))
                       for slot in SLOT_ZONES)
        self.wait_for_picture("paperdoll-third-dressed", dressed_anew)
        self.click(*HOTKEYS_BUTTON)
        self.wait_for_picture("hotkey-bar-again",
                              lambda p: self.shows(p, HOTKEY_COLOUR, HOTKEYS_AT_HOME))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
