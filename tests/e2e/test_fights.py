"""Fights against NPCs and the own status values, played as a player sees
them: the server's status values move the game bars at the top of the view
and Alt+E shows their numbers; an NPC beside the own character is hit, shows
its damage and dies with a drop, experience and a level-up; a boss bar shows
while the server reports its boss; Alt+Q asks for the quests at most once in
a while; the status tab's training button asks first."""

import json
import os
import re
import sys
import unittest

from harness import SERVER_FOLDER
from test_world import CRAB_INDEX, GROUND, VIEW, WALL, WorldCase, cell_point

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering  # noqa: E402
from loopback.server import OWN_ID  # noqa: E402

# The bar strip at the top of the screen (logical pixels): the HP fill runs
# from x 125 four pixels per level, 80 pixels when full; the numbers'
# backdrops hang below the frames.
HP_FILL_END = (180, 4, 205, 9)
HP_NUMBERS = (101, 10, 210, 30)
# The boss bars stand from (410, 30) of the view, which lies at (9, 8).
FIRST_BOSS_BAR = (415, 30, 629, 62)
CRAB_CELL = (8, 8)
# Record 4 of the sample NPC table, the Tide king, is a boss.
BOSS_RECORD = 4
# The training button of the status tab's second row.
TRAINING_ROW_2 = (217, 363)


class FightsTest(WorldCase):
    def script(self, steps):
        path = os.path.join(self.temp, "fights.json")
        with open(path, "w") as out:
            json.dump(steps, out)
        return path

    def test_status_values_move_the_bars_and_alt_e_shows_their_numbers(self):
        script = self.script([
            {"on": "cue hurt", "message": "own values", "hp": 6, "tp": 10},
            {"on": "cue heal", "message": "own values", "hp": 30, "tp": 10}])
        client = self.enter_game("--npcs", script, "--cues")
        full = self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.server.write_line("hurt")
        self.server.expect(r"fight own values\n")
        hurt = self.wait_for_change("hp-low", full, HP_FILL_END)
        self.display.tap("alt+e")
        self.wait_for_change("bar-numbers", hurt, HP_NUMBERS)
        self.server.write_line("heal")
        self.server.expect(r"fight own values\n")
        self.wait_for_picture("hp-full", lambda p: p.area(self.window_box(HP_FILL_END))
                              == full.area(self.window_box(HP_FILL_END)))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_an_npc_is_hit_and_killed_with_a_drop_experience_and_a_level_up(self):
        script = self.script([
            {"on": "cue appear", "action": 5, "npcs": [[CRAB_INDEX, 2, *CRAB_CELL, 0]]},
            {"on": "cue hit", "message": "npc hit", "attacker": OWN_ID, "direction": 3,
             "index": CRAB_INDEX, "damage": 25, "percent": 40},
            {"on": "cue kill", "message": "npc kill", "level_up": True, "killer": OWN_ID,
             "direction": 3, "index": CRAB_INDEX, "drop": [701, 1, *CRAB_CELL, 40],
             "damage": 12, "experience": 5000, "level": 8, "stat_points": 3,
             "skill_points": 1, "max_hp": 40, "max_tp": 12, "max_sp": 15}])
        client = self.enter_game("--npcs", script, "--cues")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.server.write_line("appear")
        self.server.expect(r"npc update 5\n")
        x, y = cell_point(*CRAB_CELL)
        around_crab = (x - 40, y - 60, x + 40, y + 60)
        before = self.step("crab")
        self.server.write_line("hit")
        self.server.expect(r"fight npc hit\n")
        # The damage number and the health bar over the crab.
        self.wait_for_change("crab-hit", before, around_crab)
        self.server.write_line("kill")
        self.server.expect(r"fight npc kill\n")
        client.expect(r"trace: status \[ Sample text 41 \] Sample text 87 5000 EXP\n")
        self.step("crab-killed")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.server.expect(r"client closed\n")
        self.assertNotIn("PlayerRequest", self.server.text(), "the own character is known")

    def test_a_boss_bar_shows_while_its_boss_is_reported(self):
        script = self.script([
            {"on": "cue boss", "message": "boss bar", "index": 30, "record": BOSS_RECORD,
             "percent": 70}])
        client = self.enter_game("--npcs", script, "--cues")
        # The walls under the bar load a few frames after the ground.
        before = self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW)
                                       and self.shows(p, WALL, FIRST_BOSS_BAR))
        self.server.write_line("boss")
        self.server.expect(r"fight boss bar\n")
        shown = self.wait_for_change("boss-bar", before, FIRST_BOSS_BAR)
        # Five seconds after the last report it goes again.
        self.wait_for_picture("boss-bar-gone", lambda p: p.area(self.window_box(FIRST_BOSS_BAR))
                              == before.area(self.window_box(FIRST_BOSS_BAR)), timeout=20)
        self.assertIsNotNone(shown)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_two_quick_quest_requests_send_one(self):
        client = self.enter_game()
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.display.tap("alt+q")
        self.display.tap("alt+q")
        self.server.expect(r"request SendQuest18\n")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.server.expect(r"client closed\n")
        self.assertEqual(self.server.text().count("request SendQuest18\n"), 1)

    def test_a_training_press_asks_first(self):
        script = self.script([{"on": "cue points", "message": "status points",
                               "stat_points": 3, "skill_points": 0}])
        client = self.enter_game("--npcs", script, "--cues")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.server.write_line("points")
        self.server.expect(r"fight status points\n")
        self.display.tap("alt+f")
        client.expect(r"trace: screen 10\b")
        self.click(*TRAINING_ROW_2)
        client.expect(r"trace: popup message 17\n")
        self.step("training-question")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertIsNone(re.search(r"trained \d", self.server.text()),
                          "nothing is trained before the answer")


if __name__ == "__main__":
    unittest.main()
