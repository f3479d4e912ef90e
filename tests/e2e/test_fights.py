"""Fights against NPCs and the own status values, played as a player sees
them: the server's status values move the game bars at the top of the view
and Alt+E shows their numbers; an NPC beside the own character is hit, shows
its damage and dies with a drop, experience and a level-up; a boss bar shows
while the server reports its boss; Alt+Q asks for the quests at most once in
a while, by the bar strip's button as by the key; the status tab's training
button asks first and its confirm trains the row; health at 18 percent or
less tints the view's corners red; a level-up flashes over the own
character; Tab twice shows the radar; Space attacks with a blade in hand,
but with a sling and no pebbles at hand only says so."""

import json
import os
import re
import sys
import unittest

from harness import SERVER_FOLDER
from picture import changed_pixels, pixels_of
from test_interface import BAR_SHEET
from test_world import (CENTRE, CRAB_INDEX, DOCK_CRAB, GROUND, HP_FILL_END, LEVEL_UP_EFFECT, VIEW,
                        WALL, WorldCase, cell_point)

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering  # noqa: E402
from loopback import outfits  # noqa: E402
from loopback.server import OWN_ID  # noqa: E402

# The numbers' backdrops hang below the bar strip's frames; the frames show
# some 200 pixels of the bars' sheet in the numbers' box.
HP_NUMBERS = (101, 10, 210, 30)
NUMBER_BACKDROPS = 1000
# The boss bars stand from (410, 30) of the view, which lies at (9, 8).
FIRST_BOSS_BAR = (415, 30, 629, 62)
CRAB_CELL = (8, 8)
# The cues of the hits on the crab.
HITS = range(1, 6)
# Record 4 of the sample NPC table, the Tide king, is a boss.
BOSS_RECORD = 4
# The training button of the status tab's second row.
TRAINING_ROW_2 = (217, 363)
# The quest button of the bar strip, at the top of the screen.
QUEST_BUTTON = (85, 6)
# The confirm button of the message box where it first opens (190, 100).
MESSAGE_CONFIRM = (324, 196)
# The tip of the view's top-left corner, which the tints colour most.
TOP_LEFT_TIP = (9, 8, 21, 16)
# Cells of the full-map overlay's left edge, beside the pebbles, where
# nothing else changes; the fewest of their pixels its tiles change.
OVERLAY_EDGE = (95, 150, 180, 172)
OVERLAY_LEAST = 300
# The radar at its first position, from (104, 192) of the view: its right
# part, clear of the water's animated cells, and the fewest of its pixels
# the radar's dots change (the overlay's tiles change some 450).
RADAR = (100, 195, 200, 285)
RADAR_LEAST = 1000
# Both, for a reference picture that holds still.
MINIMAPS = (95, 150, 200, 285)
# The sample sling, a weapon that needs ammunition (the pebble pouch) in the
# shield slot.
SLING = 31
# The attack request (Attack 10) and the status line's text of a missing
# ammunition.
ATTACK_REQUEST = r"trace: request 11 10\b"
NO_AMMUNITION = r"trace: status .*\bThis weapon needs ammunition in the shield slot\."
# The own character's body.
OWN_FIGURE = (CENTRE[0] - 30, CENTRE[1] - 70, CENTRE[0] + 30, CENTRE[1] + 10)


class FightsTest(WorldCase):
    def script(self, steps):
        path = os.path.join(self.temp, "fights.json")
        with open(path, "w") as out:
            json.dump(steps, out)
        return path

    def cue_until_shown(self, cues, heard, name, shows):
        """Gives the cues one after another, each once the server has acted
        on the last (its line heard), until a screenshot shows(picture)."""
        return self.until_shown([lambda words=words: self.cue(words, heard) for words in cues],
                                name, shows)

    def test_status_values_move_the_bars_and_alt_e_shows_their_numbers(self):
        script = self.script([
            {"on": "cue hurt", "message": "own values", "hp": 6, "tp": 10},
            {"on": "cue heal", "message": "own values", "hp": 30, "tp": 10}])
        client = self.enter_game("--npcs", script, "--cues")
        full = self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.server.write_line("hurt")
        self.server.expect(r"fight own values\n")
        hurt = self.wait_for_change("hp-low", full, HP_FILL_END)
        self.assertLess(pixels_of(hurt, BAR_SHEET, HP_NUMBERS), NUMBER_BACKDROPS)
        self.display.tap("alt+e")
        self.wait_for_picture("bar-numbers",
                              lambda p: pixels_of(p, BAR_SHEET, HP_NUMBERS) >= NUMBER_BACKDROPS)
        self.server.write_line("heal")
        self.server.expect(r"fight own values\n")
        self.wait_for_picture("hp-full", lambda p: p.area(self.window_box(HP_FILL_END))
                              == full.area(self.window_box(HP_FILL_END)))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_an_npc_is_hit_and_killed_with_a_drop_experience_and_a_level_up(self):
        script = self.script([
            {"on": "cue appear", "action": 5, "npcs": [[CRAB_INDEX, 2, *CRAB_CELL, 0]]},
            *[{"on": "cue hit %d" % hit, "message": "npc hit", "attacker": OWN_ID,
               "direction": 3, "index": CRAB_INDEX, "damage": 25, "percent": 40}
              for hit in HITS],
            {"on": "cue kill", "message": "npc kill", "level_up": True, "killer": OWN_ID,
             "direction": 3, "index": CRAB_INDEX, "drop": [701, 1, *CRAB_CELL, 40],
             "damage": 12, "experience": 5000, "level": 8, "stat_points": 3,
             "skill_points": 1, "max_hp": 40, "max_tp": 12, "max_sp": 15}])
        client = self.enter_game("--npcs", script, "--cues")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.server.write_line("appear")
        self.server.expect(r"npc update 5\n")
        x, y = cell_point(*CRAB_CELL)
        # Its health bar hangs 20 to 26 pixels below its cell's point, over
        # its body, clear of the own character striking it.
        over_crab = (x - 25, y + 15, x + 25, y + 32)
        self.wait_for_picture(
            "crab", lambda p: self.shows(p, DOCK_CRAB, (x - 15, y - 10, x + 12, y + 70))
            and not self.shows(p, BAR_SHEET, over_crab))
        # The damage number and the health bar over the crab show for about
        # a second, which a loaded machine's screenshots can miss: the crab
        # is hit again until one shows them.
        self.cue_until_shown(["hit %d" % hit for hit in HITS], r"fight npc hit\n", "crab-hit",
                             lambda p: self.shows(p, BAR_SHEET, over_crab))
        self.server.write_line("kill")
        self.server.expect(r"fight npc kill\n")
        client.expect(r"trace: status \[ Info \] You gained 5000 EXP\n")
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
        # The walls under the bar load a few frames after the ground, one a
        # frame, which a loaded machine spreads over a while: the reference
        # is the bar's place once it stays the same.
        before = self.wait_for_settled("harbour", FIRST_BOSS_BAR,
                                       lambda p: self.shows(p, WALL, FIRST_BOSS_BAR))
        self.server.write_line("boss")
        self.server.expect(r"fight boss bar\n")
        shown = self.wait_for_change("boss-bar", before, FIRST_BOSS_BAR)
        # Five seconds after the last report it goes again.
        self.wait_for_picture("boss-bar-gone", lambda p: p.area(self.window_box(FIRST_BOSS_BAR))
                              == before.area(self.window_box(FIRST_BOSS_BAR)))
        self.assertIsNotNone(shown)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def enter_harbour(self, *steps):
        """The game entered with the script's steps; the first picture of the
        harbour."""
        client = self.enter_game("--npcs", self.script(list(steps)), "--cues")
        picture = self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        return client, picture

    def reddest(self, picture, box):
        """The largest lead of red over green in the logical box."""
        left, top, right, bottom = self.window_box(box)
        return max(r - g for y in range(top, bottom) for x in range(left, right)
                   for r, g, _ in [picture.pixel(x, y)])

    def test_two_quick_quest_requests_send_one(self):
        client, _ = self.enter_harbour()
        # Two presses and the key in one run of xdotool, so that all three
        # come well within the button's 2.4 s pause however loaded the
        # machine: the key waits out the same pause.
        self.point_at(*QUEST_BUTTON)
        self.display.xdotool("click", "--repeat", 2, "--delay", 60, 1,
                             "keydown", "alt+q", "sleep", 0.1, "keyup", "alt+q")
        self.server.expect(r"request SendQuest18\n")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.server.expect(r"client closed\n")
        self.assertEqual(self.server.text().count("request SendQuest18\n"), 1)

    def test_a_training_press_asks_first_and_its_confirm_trains_the_row(self):
        client, _ = self.enter_harbour({"on": "cue points", "message": "status points",
                                        "stat_points": 3, "skill_points": 0})
        self.server.write_line("points")
        self.server.expect(r"fight status points\n")
        self.display.tap("alt+f")
        client.expect(r"trace: screen 10\b")
        self.click(*TRAINING_ROW_2)
        client.expect(r"trace: popup message 17\n")
        self.step("training-question")
        self.assertIsNone(re.search(r"trained \d", self.server.text()),
                          "nothing is trained before the answer")
        self.click(*MESSAGE_CONFIRM)
        self.server.expect(r"trained 2\n")
        self.step("trained")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_low_health_tints_the_corners(self):
        client, healthy = self.enter_harbour(
            {"on": "cue hurt", "message": "own values", "hp": 4, "tp": 10})
        calm = self.reddest(healthy, TOP_LEFT_TIP)
        self.server.write_line("hurt")
        self.server.expect(r"fight own values\n")
        self.wait_for_picture("low-health-tint",
                              lambda p: self.reddest(p, TOP_LEFT_TIP) > calm + 20)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_a_level_up_flashes_over_the_own_character(self):
        # The flash lasts about a second, which a loaded machine's screenshots
        # can miss: the character goes up a level again until one shows it.
        levels = range(4, 10)
        client, _ = self.enter_harbour(*[
            {"on": "cue level %d" % level, "message": "experience", "experience": 900 * level,
             "alignment": 1000, "level": level, "stat_points": 5, "skill_points": 2}
            for level in levels])
        self.cue_until_shown(["level %d" % level for level in levels], r"fight experience\n",
                             "level-up-flash", lambda p: self.shows(p, LEVEL_UP_EFFECT, OWN_FIGURE))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def attack_wielding(self, weapon, answer):
        """Enters wearing weapon and nothing else and presses Space until the
        client's trace shows the answer (the attack's pace can hold a press
        back); the client."""
        client = self.enter_game("--wield", str(weapon))
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.tap_until("space", answer)
        return client

    def test_space_attacks_with_a_blade(self):
        client = self.attack_wielding(outfits.SHORT_BLADE, ATTACK_REQUEST)
        self.assertNotRegex(client.text(), NO_AMMUNITION)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_space_with_a_sling_and_no_ammunition_only_says_so(self):
        client = self.attack_wielding(SLING, NO_AMMUNITION)
        self.step("no-ammunition")
        self.assertNotRegex(client.text(), ATTACK_REQUEST)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_tab_twice_shows_the_radar(self):
        client, _ = self.enter_harbour()
        # The objects under the minimaps load a frame at a time: the
        # reference is their place once it holds still.
        harbour = self.wait_for_settled("harbour-settled", MINIMAPS, lambda p: True)

        def overlay(picture):
            return changed_pixels(harbour, picture, OVERLAY_EDGE) >= OVERLAY_LEAST

        def radar(picture):
            return (changed_pixels(harbour, picture, RADAR) >= RADAR_LEAST
                    and changed_pixels(harbour, picture, OVERLAY_EDGE) == 0)

        # Tab acts again only 60 ticks after it last acted, which a fast
        # machine shows the overlay well within: a Tab the lock swallowed
        # is pressed again.
        self.tap_until_shown("Tab", "overlay", overlay)
        self.tap_until_shown("Tab", "radar", radar)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

if __name__ == "__main__":
    unittest.main()
