"""The own status played with the mouse: two quick clicks on the game bars'
quest button ask for the quests once; a press on a training button and a
click on the question's confirm button train that row; health at 18 percent
or less tints the view's corners red; a level-up flashes over the own
character; Tab twice shows the radar with the map around the own
character."""

import json
import os
import unittest

from test_world import CENTRE, GROUND, VIEW, WorldCase

# The quest button of the bar strip, at the top of the screen.
QUEST_BUTTON = (85, 6)
# The training button of the status tab's second row.
TRAINING_ROW_2 = (217, 363)
# The confirm button of the message box where it first opens (190, 100).
MESSAGE_CONFIRM = (324, 196)
# The tip of the view's top-left corner, which the tints colour most.
TOP_LEFT_TIP = (9, 8, 21, 16)
# Cells of the full-map overlay's left edge, beside the pebbles.
OVERLAY_EDGE = (95, 150, 180, 172)
# The radar at its first position, from (104, 192) of the view: its right
# part, clear of the water's animated cells.
RADAR = (100, 195, 200, 285)
# The own character's body.
OWN_FIGURE = (CENTRE[0] - 30, CENTRE[1] - 70, CENTRE[0] + 30, CENTRE[1] + 10)


class StatusClicksTest(WorldCase):
    def script(self, steps):
        path = os.path.join(self.temp, "status.json")
        with open(path, "w") as out:
            json.dump(steps, out)
        return path

    def enter_harbour(self, *steps):
        client = self.enter_game("--npcs", self.script(list(steps)), "--cues")
        picture = self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        return client, picture

    def reddest(self, picture, box):
        """The largest red lead over green in the logical box."""
        left, top, right, bottom = self.window_box(box)
        return max(r - g for y in range(top, bottom) for x in range(left, right)
                   for r, g, _ in [picture.pixel(x, y)])

    def test_two_quick_clicks_on_the_quest_button_ask_once(self):
        client, _ = self.enter_harbour()
        self.click(*QUEST_BUTTON)
        self.click(*QUEST_BUTTON)
        self.server.expect(r"request SendQuest18\n")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.server.expect(r"client closed\n")
        self.assertEqual(self.server.text().count("request SendQuest18\n"), 1)

    def test_a_training_press_and_its_confirm_train_the_row(self):
        client, _ = self.enter_harbour({"on": "cue points", "message": "status points",
                                        "stat_points": 3, "skill_points": 0})
        self.server.write_line("points")
        self.server.expect(r"fight status points\n")
        self.display.tap("alt+f")
        client.expect(r"trace: screen 10\b")
        self.click(*TRAINING_ROW_2)
        client.expect(r"trace: popup message 17\n")
        self.step("training-question")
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
        client, before = self.enter_harbour(
            {"on": "cue level", "message": "experience", "experience": 900,
             "alignment": 1000, "level": 4, "stat_points": 5, "skill_points": 2})
        self.server.write_line("level")
        self.server.expect(r"fight experience\n")
        self.wait_for_change("level-up-flash", before, OWN_FIGURE)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_tab_twice_shows_the_radar(self):
        client, before = self.enter_harbour()
        box = self.window_box(RADAR)
        self.display.tap("Tab")
        overlay = self.wait_for_change("overlay", before, OVERLAY_EDGE)
        self.display.tap("Tab")
        self.wait_for_picture("radar", lambda p: p.area(box) not in (before.area(box),
                                                                      overlay.area(box)))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
