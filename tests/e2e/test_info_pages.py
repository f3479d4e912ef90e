"""The news, settings and help tabs played as a player: entering shows the
news with the down arrow blinking; on the settings tab the whispers entry
tells the server and the balloons entry flips its text; the help button
shows the help index and a link row its page; with the sound off at start
the sound entry asks first, and confirming switches the sound on."""

import unittest

from test_clicks import LEFT_BUTTON
from test_interface import THEME_FILE_2
from test_world import PANEL, TEXT_CHANGE, WorldCase, bitmap_colour

NEWS_PANEL = bitmap_colour(2, 148, THEME_FILE_2)
SETTINGS_PANEL = bitmap_colour(2, 147, THEME_FILE_2)
HELP_PANEL = bitmap_colour(2, 163, THEME_FILE_2)
# The settings tab's button in the panel's right column.
SETTINGS_BUTTON = (611, 439)
# The settings entries' buttons (left column 317 to 336, right 557 to 576;
# rows from y 355, 18 apart) and the help button.
SOUND_ENTRY = (326, 362)
WHISPERS_ENTRY = (326, 435)
BALLOONS_ENTRY = (566, 362)
HELP_BUTTON = (573, 339)
# Where the sound and the balloons entries show their setting.
SOUND_TEXT = (222, 356, 316, 372)
BALLOONS_TEXT = (462, 356, 556, 372)
# The news and help rows, and the scroll column's down arrow.
ROWS = (124, 350, 560, 447)
DOWN_ARROW = (569, 432, 585, 447)
# The sample help index's fourth row links to the page of every tag.
TAGS_LINK_ROW = (200, 350 + 14 * 3 + 7)


class InfoPagesTest(WorldCase):
    def panel_shows(self, name, colour):
        return self.wait_for_picture(name, lambda p: self.shows(p, colour, PANEL))

    def test_news_settings_and_help(self):
        client = self.enter_game()
        self.assertIn("trace: screen 18\n", client.text(), "entering opens the news tab")
        news = self.panel_shows("news", NEWS_PANEL)
        # The long news text scrolls: its down arrow blinks by itself.
        self.wait_for_change("news-arrow-blinks", news, DOWN_ARROW)

        self.click(*SETTINGS_BUTTON)
        client.expect(r"trace: screen 15\b")
        settings = self.panel_shows("settings", SETTINGS_PANEL)
        self.click(*WHISPERS_ENTRY)
        self.expect_request(17, 8)
        self.server.expect(r"request SendToggle8\n")
        self.click(*BALLOONS_ENTRY)
        self.wait_for_page("balloons-off", settings, BALLOONS_TEXT, least=TEXT_CHANGE)

        self.click(*HELP_BUTTON)
        client.expect(r"trace: screen 16\b")
        index = self.panel_shows("help-index", HELP_PANEL)
        self.click(*TAGS_LINK_ROW)
        self.wait_for_page("help-tags-page", index, ROWS)

        self.display.request_close(self.window)
        client.expect(r"trace: state 2\b")
        self.assert_clean_exit(client)

    def test_the_sound_entry_asks_when_sound_was_off_at_start(self):
        client = self.enter_game(SOUND="0")
        self.click(*SETTINGS_BUTTON)
        client.expect(r"trace: screen 15\b")
        off = self.panel_shows("settings-sound-off", SETTINGS_PANEL)
        self.click(*SOUND_ENTRY)
        client.expect(r"trace: popup message 5\n")
        self.step("sound-question")
        self.click(*LEFT_BUTTON)
        self.wait_for_change("sound-on", off, SOUND_TEXT)

        self.display.request_close(self.window)
        client.expect(r"trace: state 2\b")
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
