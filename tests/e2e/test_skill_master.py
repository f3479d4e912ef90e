"""The skill master and the stats window, as a player has them: a click on
the skill master asks for its lessons and its window opens; the menu's first
row shows the offers, a press on one asks whether to learn it and the
confirm sends the lesson; the server's answer puts the spell in the book and
takes the offer off the list. The stats button of the game bars opens the
stats window and its close button closes it.

The loopback server answers the StatSkill requests as a skill master
(loopback.skills); its first offer the character can take is Sea shanty
(skill 3: level 1, any class, 40 of the 120 gold held)."""

import json
import os
import unittest

from test_interface import THEME_FILE_2
from test_spells import SPELLS_PANEL, icon_colour
from test_world import GROUND, PANEL, VIEW, WorldCase, bitmap_colour, cell_point

# NPC record 12 of the sample table is Tutor Mabe, a skill master; it
# stands a cell below and right of the own character.
MASTER_INDEX = 6
MASTER_RECORD = 12
MASTER_CELL = (8, 8)
# The skill master's window where it first opens and its picture (the
# service windows'), its menu's first row, the first offer's row left of its
# link and the list, and the fewest pixels by which one list differs from
# the next.
MASTER_WINDOW = (49, 13, 333, 303)
MASTER_COLOUR = bitmap_colour(2, 152, THEME_FILE_2)
MENU_OFFERS = (49 + 140, 13 + 60)
FIRST_OFFER = (49 + 180, 13 + 60)
OFFER_LIST = (49 + 17, 13 + 44, 49 + 250, 13 + 240)
LIST_CHANGE = 300
# The message box's confirm button where the box first opens (190, 100).
CONFIRM = (190 + 134, 100 + 96)
# The bottom panel's button of the spell book, and the book's third cell,
# where the learned spell goes; Sea shanty's icon is number 3.
MAGIC_BUTTON = (80, 379)
THIRD_SPELL_CELL = (300, 339, 335, 390)
SHANTY_ICON = 3
# The game bars' stats button, the stats window and its picture, and its
# close button.
STATS_BUTTON = (65, 5)
STATS_WINDOW = (15, 53, 299, 303)
STATS_COLOUR = bitmap_colour(2, 161, THEME_FILE_2)
STATS_CLOSE = (15 + 137, 53 + 226)


class SkillMasterTest(WorldCase):
    def enter(self):
        script = os.path.join(self.temp, "npcs.json")
        with open(script, "w") as out:
            json.dump([{"on": "entered", "action": 5,
                        "npcs": [[MASTER_INDEX, MASTER_RECORD, *MASTER_CELL, 0]]}], out)
        client = self.enter_game("--npcs", script, "--skills")
        self.server.expect(r"npc update 5\n")
        return client

    def test_the_skill_master_teaches_a_spell(self):
        client = self.enter()
        x, y = cell_point(*MASTER_CELL)
        self.wait_for_figures("harbour", (MASTER_RECORD, (x, y)))
        self.click(x, y - 20)
        self.expect_request(16, 13)
        self.server.expect(r"skills heard SendStatSkill13 npc=%d\n" % MASTER_INDEX)
        self.server.expect(r"skills sent 13\n")
        menu = self.wait_for_window("master-menu", MASTER_COLOUR, MASTER_WINDOW)
        self.click(*MENU_OFFERS)
        offers = self.wait_for_page("master-offers", menu, OFFER_LIST, least=LIST_CHANGE)
        self.click(*FIRST_OFFER)
        self.step("learn-question")
        self.click(*CONFIRM)
        self.expect_request(16, 9)
        self.server.expect(r"skills heard SendStatSkill9 skill=3 window=12\n")
        self.server.expect(r"skills sent 9\n")
        self.wait_for_page("offer-learned", offers, OFFER_LIST, least=LIST_CHANGE)
        self.click(*MAGIC_BUTTON)
        self.wait_for_picture("spell-book-with-shanty", lambda p: self.shows(p, SPELLS_PANEL, PANEL)
                              and self.shows(p, icon_colour(SHANTY_ICON), THIRD_SPELL_CELL))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_stats_button_opens_the_stats_window_and_its_close_button_closes_it(self):
        client = self.enter()
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.click(*STATS_BUTTON)
        self.wait_for_picture("stats-window", lambda p: self.shows(p, STATS_COLOUR, STATS_WINDOW))
        self.click(*STATS_CLOSE)
        self.wait_for_picture("stats-closed",
                              lambda p: not self.shows(p, STATS_COLOUR, STATS_WINDOW))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
