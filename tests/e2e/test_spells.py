"""Spells in the game, as a player has them: Alt+S shows the spell book; a
right click on a spell on oneself chants it (the chant goes to the server at
once, the cast after the spell's cast time) and the server's heal shows its
number over the own character; the pointer resting on a spell shows its
tooltip; Alt+H shows the hotkey bar.

The loopback server's character knows Mend (a self heal, cast time 1) in the
first cell of the book and Spark (an attack) in the second."""

import json
import os
import sys
import unittest

from harness import SERVER_FOLDER
from picture import changed_pixels
from test_interface import BAR_SHEET, HOTKEY_COLOUR, THEME_FILE_2
from test_world import CENTRE, GROUND, PANEL, VIEW, WorldCase, bitmap_colour

sys.path.insert(0, SERVER_FOLDER)
from loopback import server as loopback_server  # noqa: E402

# The spell book's first two cells on the bottom panel.
MEND = (221, 359)
SPARK = (266, 359)
# The spell book's tab picture.
SPELLS_PANEL = bitmap_colour(2, 162, THEME_FILE_2)
# Over the own character's head, where a heal number rises in the digits of
# the bars' sheet (and the chant's words blink).
OVER_HEAD = (CENTRE[0] - 30, CENTRE[1] - 70, CENTRE[0] + 30, CENTRE[1] - 10)
# Where the tooltip of the second cell hangs, over the panel.
SPARK_TOOLTIP = (300, 345, 420, 440)
# The hotkey bar at its start.
HOTKEY_BAR = (97, 135, 552, 305)
MEND_HEALED = 25


def icon_colour(icon):
    """The fill of a spell's icon in the book: graphics file 25's picture
    100 + its icon number."""
    return bitmap_colour(25, 100 + icon)


def self_heal(amount):
    """Spell 30: the own character healed itself, 12 bytes (no own values)."""
    return {"on": "SendSpell30", "family": 12, "action": 30,
            "fields": [[loopback_server.OWN_ID, 2], [1, 2], [amount, 4], [90, 1], [0, 2],
                       ["\u0001"]]}


class SpellsTest(WorldCase):
    def enter(self, steps):
        script = os.path.join(self.temp, "spells.json")
        with open(script, "w") as out:
            json.dump(steps, out)
        client = self.enter_game("--spells", script)
        # The pictures before a key are of the game, not of the last menu
        # screen still shown after the trace of entering.
        self.wait_for_picture("in-game", lambda p: self.shows(p, GROUND, VIEW))
        return client

    def show_spell_book(self):
        return self.tap_until_shown("alt+s", "spell-book",
                                    lambda p: self.shows(p, SPELLS_PANEL, PANEL))

    def test_a_self_spell_chants_casts_and_shows_its_heal(self):
        # The number shows for about a second, which a loaded machine's
        # screenshots can miss: Mend is chanted again until one shows it.
        attempts = range(1, 6)
        client = self.enter([dict(self_heal(MEND_HEALED), after=n) for n in attempts])
        self.assertFalse(self.shows(self.show_spell_book(), BAR_SHEET, OVER_HEAD))

        def chant():
            self.click(*MEND, button=3)
            self.expect_request(12, 1)
            self.server.expect(r"spell heard SendSpell1 .*spell=1\b")
            self.expect_request(12, 30)
            self.server.expect(r"spell heard SendSpell30 ")
            self.server.expect(r"spell sent 12 30\n")

        self.until_shown([chant] * len(attempts), "heal-number",
                         lambda p: self.shows(p, BAR_SHEET, OVER_HEAD))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_pointer_on_a_spell_shows_its_tooltip(self):
        client = self.enter([])
        book = self.show_spell_book()
        self.point_at(*SPARK)
        self.wait_for_picture("spark-tooltip",
                              lambda p: changed_pixels(book, p, SPARK_TOOLTIP) >= 300)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_alt_h_shows_the_hotkey_bar(self):
        client = self.enter([])
        self.assertFalse(self.shows(self.step("before-bar"), HOTKEY_COLOUR, HOTKEY_BAR))
        self.display.tap("alt+h")
        self.wait_for_picture("hotkey-bar", lambda p: self.shows(p, HOTKEY_COLOUR, HOTKEY_BAR))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
