"""Other characters and the lists of players, played as a player: the player
list tab shows who is online; the friends window shows the friends' names,
lit while they are online, Escape closes it, a friend is added through the
window's input box, and the friends file is written when the game is left;
another character sits down, plays an emote and puts on armour as the
server says; F11 sits the own character down."""

import os
import sys
import unittest

from harness import SERVER_FOLDER
from test_interface import THEME_FILE_2
from test_panel import PLAYER_LIST_BUTTON, PLAYER_LIST_PANEL
from test_world import (ARRIVAL_EFFECT, ARRIVING_SKIN, CENTRE, DIALOG_LINK, GROUND, VIEW,
                        WorldCase, bitmap_colour, cell_point)

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering, players  # noqa: E402

# The friends button above the panel's right column.
FRIENDS_BUTTON = (606, 320)
# The player list's rows: name, title, guild and class columns, three rows.
PLAYER_ROWS = (124, 350, 560, 392)
# The friends window at its first place, its first two rows' names.
SOCIAL_WINDOW = (333, 13, 618, 304)
SOCIAL_PICTURE = bitmap_colour(2, 152, THEME_FILE_2)
FIRST_ROW = (333 + 22, 13 + 47, 333 + 150, 13 + 63)
SECOND_ROW = (333 + 22, 13 + 63, 333 + 150, 13 + 79)
# The sample theme's colours of an offline and an online friend.
DIALOG_LINK_OVER = (0xFF, 0xFF, 0xFF)
# The friends file the player wrote by hand: no header, not sorted.
FRIENDS_BY_HAND = b"zelda\r\nquill\r\n"
FRIENDS_HEADER = (b"# Quarvel friends list, one name a line\r\n\r\n"
                  b"# Names of 4 to 12 characters; lines starting with # are skipped\r\n\r\n")
# The friends window's add button; the input box it opens at 175, 95, its
# text box (43, 73 into it, 178 by 20) and its confirm button (41..129,
# 103..129 into it).
ADD_BUTTON = (333 + 93, 13 + 266)
INPUT_TEXT = (175 + 130, 95 + 83)
INPUT_CONFIRM = (175 + 85, 95 + 116)
# Armour 3 of the sample set (tools/sampledata/character_pictures.cpp).
ARMOUR_3 = (0x9A, 0xA7, 0xB8)
CORIN = entering.ARRIVING_ID

# Each Alt+W asks for the player list, which cues the script's next step;
# the emote, which shows less than a second, repeats on the server's cue.
SCRIPT = """\
on SendPlayerLookup1
sit {corin} {x} {y} 1
on SendPlayerLookup1
looks {corin} 1 1 0 3 0 0 0
on SendSit1
own-sit {own_x} {own_y} 2
"""


def light_pixels(picture, box, limit=180):
    """How many logical pixels of the box are lighter than limit in every channel."""
    return sum(all(channel > limit for channel in pixel) for pixel in picture.logical_pixels(box))


class PlayersTest(WorldCase):
    def test_the_player_list_shows_the_players_online(self):
        client = self.enter_game("--players")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.click(*PLAYER_LIST_BUTTON)
        self.server.expect(r"request SendPlayerLookup1\n")
        self.server.expect(r"player list sent 3\n")
        client.expect(r"trace: screen 12\b")
        client.expect(r"trace: status \[[^]]*\] The list of the players online came\.\n")
        # Three rows of four columns in the list's light ink over the page.
        self.wait_for_picture("player-list", lambda p: self.shows(p, PLAYER_LIST_PANEL, PLAYER_ROWS)
                              and light_pixels(p, PLAYER_ROWS) >= 150)
        self.display.request_close(self.window)
        client.expect(r"trace: state 2\b")
        self.assert_clean_exit(client)

    def test_the_friends_window_lights_online_friends_and_leaving_saves_the_list(self):
        client = self.enter_game("--players",
                                 written={os.path.join("config", "friends.ini"): FRIENDS_BY_HAND})
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.click(*FRIENDS_BUTTON)
        self.server.expect(r"request SendPlayerLookup18\n")
        self.server.expect(r"online names sent %d\n" % len(players.ONLINE))
        # In the file's order: Zelda first, online; Quill second, offline.
        self.wait_for_picture(
            "friends-window",
            lambda p: self.shows(p, SOCIAL_PICTURE, SOCIAL_WINDOW)
            and self.shows(p, DIALOG_LINK_OVER, FIRST_ROW, 8)
            and self.shows(p, DIALOG_LINK, SECOND_ROW, 8)
            and not self.shows(p, DIALOG_LINK_OVER, SECOND_ROW, 8))
        self.display.tap("Escape")
        self.wait_for_picture("friends-closed",
                              lambda p: not self.shows(p, SOCIAL_PICTURE, SOCIAL_WINDOW))
        self.display.request_close(self.window)
        client.expect(r"trace: state 2\b")
        self.assert_clean_exit(client)
        with open(os.path.join(self.data, "config", "friends.ini"), "rb") as written:
            self.assertEqual(written.read(), FRIENDS_HEADER + b"quill\r\nzelda\r\n")

    def test_a_friend_added_through_the_input_box_is_saved_on_leaving(self):
        client = self.enter_game("--players")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.click(*FRIENDS_BUTTON)
        self.server.expect(r"online names sent %d\n" % len(players.ONLINE))
        self.wait_for_picture("empty-friends", lambda p: self.shows(p, SOCIAL_PICTURE, SOCIAL_WINDOW)
                              and not self.shows(p, DIALOG_LINK_OVER, FIRST_ROW, 8))
        self.click(*ADD_BUTTON)
        client.expect(r"trace: popup input 0\n")
        self.click(*INPUT_TEXT)
        self.display.type_text("zelda")
        self.step("zelda-typed")
        self.click(*INPUT_CONFIRM)
        # Zelda is online: her row shows lit.
        self.wait_for_picture("zelda-listed", lambda p: self.shows(p, DIALOG_LINK_OVER, FIRST_ROW, 8))
        self.display.request_close(self.window)
        client.expect(r"trace: state 2\b")
        self.assert_clean_exit(client)
        with open(os.path.join(self.data, "config", "friends.ini"), "rb") as written:
            self.assertEqual(written.read(), FRIENDS_HEADER + b"zelda\r\n")

    def test_another_character_sits_plays_an_emote_and_puts_on_armour(self):
        corin_x, corin_y = entering.ARRIVING_CELL
        own_x, own_y = entering.OWN_CELL
        script = os.path.join(self.temp, "others.txt")
        with open(script, "w") as out:
            out.write(SCRIPT.format(corin=CORIN, x=corin_x, y=corin_y, own_x=own_x, own_y=own_y))
        client = self.enter_game("--players", "--walk-script", script, "--cues")
        corin = cell_point(corin_x, corin_y)
        around_corin = self.around(corin, 60, 70)
        over_corin = (corin[0] - 18, corin[1] - 90, corin[0] + 18, corin[1] - 15)
        standing = self.wait_for_picture(
            "corin-standing", lambda p: self.shows(p, ARRIVING_SKIN, around_corin)
            and not self.shows(p, ARRIVAL_EFFECT, around_corin))

        self.display.tap("alt+w")
        self.server.expect(r"script sit %d\b" % CORIN)
        sitting = self.wait_for_change("corin-sits", standing, around_corin)
        self.assertTrue(self.shows(sitting, ARRIVING_SKIN, around_corin),
                        "Corin still shows, seated")

        self.server.write_line("emotes %d 3" % CORIN)
        self.server.expect(r"emote %d 3\n" % CORIN)
        self.wait_for_change("corin-emotes", sitting, over_corin)
        self.server.write_line("emotes off")
        self.server.expect(r"emotes ended\n")

        # One Alt shortcut acts in 48 ticks, which the emote may not have
        # outlasted on a fast machine: Alt+W is pressed again until the
        # server is asked.
        self.tap_until("alt+w", r"script looks %d\b" % CORIN, log=self.server)
        self.wait_for_picture("corin-armour", lambda p: self.shows(p, ARMOUR_3, around_corin))

        before = self.step("own-standing")
        self.display.tap("F11")
        self.server.expect(r"request SendSit1\n")
        self.server.expect(r"script own-sit\b")
        self.wait_for_change("own-sits", before, self.around(CENTRE, 40, 70))

        self.display.request_close(self.window)
        client.expect(r"trace: state 2\b")
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
