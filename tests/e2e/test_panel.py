"""The bottom panel played as a player: its tab buttons, the hover help of
its buttons, and closing the window in the game, which leaves the game
first."""

import unittest

import test_world
from menu_flow import MenuTestCase
from test_chat import CHAT_BUTTON, CHAT_PANEL
from test_interface import THEME_FILE_2
from test_world import PANEL

# The middle of each button, logical pixels.
PLAYER_LIST_BUTTON = (611, 399)
INVENTORY_BUTTON = (80, 359)
# The family of the player list's request.
PLAYER_LOOKUP = 22
PLAYER_LIST_PANEL = test_world.bitmap_colour(2, 136, THEME_FILE_2)


class PanelTest(MenuTestCase):
    def panel_shows(self, name, colour):
        self.wait_for_picture(name, lambda p: test_world.WorldTest.shows(p, colour, PANEL))

    def test_tab_buttons_hover_help_and_closing_in_the_game(self):
        client = self.enter_game()
        self.step("entered")

        self.click(*PLAYER_LIST_BUTTON)
        self.expect_request(PLAYER_LOOKUP, 1)
        client.expect(r"trace: screen 12\b")
        # The panel ignores presses for five 600 ms steps after the list is
        # asked for (longer when a loaded client drops steps): pressed again
        # until one counts, the list is asked for again; the presses it
        # ignored ask nothing.
        self.click_until(*PLAYER_LIST_BUTTON, r"trace: request %d 1\b" % PLAYER_LOOKUP)
        self.panel_shows("player-list", PLAYER_LIST_PANEL)

        self.click_until(*CHAT_BUTTON, r"trace: screen 11\b")
        self.panel_shows("chat", CHAT_PANEL)
        for _ in range(2):
            self.server.expect(r"request SendPlayerLookup1\n")
        self.assertEqual(client.text().count("trace: screen 12\n"), 1, "the list is shown once")
        self.assertEqual(self.server.text().count("request SendPlayerLookup1\n"), 2,
                         "asked for on every press that counts")

        self.point_at(*INVENTORY_BUTTON)
        client.expect(r"trace: status \[ Help \] Inventory\n")
        self.step("inventory-help")

        self.display.request_close(self.window)
        client.expect(r"trace: state 2\b")
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
