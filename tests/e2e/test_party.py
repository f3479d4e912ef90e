"""The own party, played as a player: another character's party request
shows its box, confirming it answers the server and the party's list comes;
the party tab asks for the list once in its pause and shows the members with
their health bars; a member's health turns a bar yellow, a row button takes
a member off the party, and the party's end empties the tab."""

import sys
import unittest

from harness import SERVER_FOLDER
from test_interface import MESSAGE_BOX, MESSAGE_COLOUR, THEME_FILE_2
from test_world import GROUND, VIEW, WorldCase, bitmap_colour

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering  # noqa: E402

# The message box's confirm button (the box opens at 190, 100).
CONFIRM_BUTTON = (190 + 134, 100 + 96)
# The party tab's button in the panel's right column.
GROUP_BUTTON = (611, 419)
GROUP_PANEL = bitmap_colour(2, 142, THEME_FILE_2)
PANEL_ROWS = (124, 350, 560, 392)
# The row buttons' column; row k from y 350 + 14k.
ROW_BUTTON_X = 490
# The health bars' colours: above 40 %, from 21 % to 40 %.
GREEN = (60, 130, 0)
YELLOW = (202, 164, 0)
CORIN = entering.ARRIVING_ID


def bar(row):
    """A box inside the health bar of a shown row."""
    return (355, 354 + 14 * row, 400, 358 + 14 * row)


class PartyTest(WorldCase):
    def count(self, pattern):
        return len([line for line in self.server.text().splitlines() if line.startswith(pattern)])

    def test_a_confirmed_request_fills_the_party_tab_and_the_tab_follows_the_party(self):
        client = self.enter_game("--party", "--cues", "--request-log")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))

        self.server.write_line("party request 0")
        self.server.expect(r"party sent request 0\n")
        client.expect(r"trace: popup message 3\n")
        self.wait_for_window("party-request", MESSAGE_COLOUR, MESSAGE_BOX)
        self.click(*CONFIRM_BUTTON)
        # The server answers before it logs the request's fields.
        self.server.expect(r"party listed 3\n")
        self.server.expect(r"fields SendParty2 at \S+ player=%d\n" % CORIN)

        self.click(*GROUP_BUTTON)
        self.server.expect(r"party list sent 3\n")
        self.server.expect(r"fields Party9 at \S+ number=3\n")
        # A second press within the pause (six seconds) asks nothing: it
        # comes at once, before the screenshots that a loaded machine takes
        # slowly.
        self.click(*GROUP_BUTTON)
        self.wait_for_picture(
            "party-tab", lambda p: self.shows(p, GROUP_PANEL, PANEL_ROWS)
            and all(self.shows(p, GREEN, bar(row), 8) for row in range(3)))

        self.server.write_line("party health %d 30" % CORIN)
        self.server.expect(r"party sent health %d 30\n" % CORIN)
        self.wait_for_picture("yellow-bar", lambda p: self.shows(p, YELLOW, bar(1), 8)
                              and not self.shows(p, GREEN, bar(1), 8))

        # The own character leads: every row's button takes a press.
        self.click(ROW_BUTTON_X, 350 + 14 + 5)
        self.server.expect(r"party left %d\n" % CORIN)
        self.server.expect(r"fields Party4 at \S+ player=%d\n" % CORIN)
        # The server reads the requests in the order they were sent.
        self.assertEqual(self.count("fields Party9 "), 1, "one list request in the pause")
        self.wait_for_picture("member-left", lambda p: not self.shows(p, YELLOW, bar(1), 8)
                              and self.shows(p, GREEN, bar(1), 8)
                              and not self.shows(p, GREEN, bar(2), 8))

        self.server.write_line("party gone")
        self.server.expect(r"party sent gone\n")
        self.wait_for_picture("party-gone",
                              lambda p: not any(self.shows(p, GREEN, bar(row), 8) for row in range(3)))
        self.display.request_close(self.window)
        client.expect(r"trace: state 2\b")
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
