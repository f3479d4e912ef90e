"""The interface frame around the view: entering the game shows the bottom
panel with the picture of its tab, and Print Screen saves the screen into the
screen folder when that folder was there at start-up."""

import os
import struct
import unittest

import test_world
from menu_flow import SLOT_SELECT, MenuTestCase
from waiting import wait_until

# The welcome brings news: the game starts on the news tab. Graphics files 1
# and 2 are the sample theme's, whose hues are these
# (tools/sampledata/theme_writer.cpp).
THEME_FILE_1 = (0x1E, 0x4A, 0x6E)
THEME_FILE_2 = (0xC8, 0xB4, 0x82)
NEWS_PANEL = test_world.bitmap_colour(2, 148, THEME_FILE_2)
# The game's message box: its picture (1:123) and where it first opens,
# at 190, 100 (290 x 157).
MESSAGE_COLOUR = test_world.bitmap_colour(1, 123, THEME_FILE_1)
MESSAGE_BOX = (190, 100, 480, 257)
# The pictures of the paperdoll and of the hotkey bar.
PAPERDOLL_COLOUR = test_world.bitmap_colour(2, 149, THEME_FILE_2)
HOTKEY_COLOUR = test_world.bitmap_colour(2, 172, THEME_FILE_2)
# The bars' sheet (2:158), whose fill the bar strip's frames, the numbers'
# backdrops under them, the bars over characters and NPCs and the digits of
# the numbers over them show.
BAR_SHEET = test_world.bitmap_colour(2, 158, THEME_FILE_2)


class InterfaceTest(MenuTestCase):
    def test_the_bottom_panel_shows_and_print_screen_saves_the_screen(self):
        self.make_sample_data()
        port = self.start_server("--menu", "--timeout", "120", "--data",
                                 os.path.join(self.temp, "data"))
        self.write_data_folder(port)
        screen = os.path.join(self.data, "screen")
        os.mkdir(screen)
        client = self.start_client()
        client.expect(r"trace: state 2\b")
        self.reach_character_list()
        self.click(*SLOT_SELECT[1])
        self.expect_request(5, 1)
        self.server.expect(r"entered\n")
        client.expect(r"trace: state 3\b")
        self.wait_for_picture(
            "news-panel", lambda p: test_world.WorldTest.shows(p, NEWS_PANEL, test_world.PANEL))

        self.display.tap("Print")
        shot = os.path.join(screen, "QUAR001.BMP")
        wait_until(lambda: os.path.exists(shot), interval=0.2)
        with open(shot, "rb") as picture:
            header = picture.read(54)
        self.assertEqual(header[:2], b"BM")
        self.assertEqual(struct.unpack_from("<ii", header, 18), (640, 480))

        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        # One press, one picture: the key is not read again within the block.
        # The client ended after it had handled the key's release.
        self.assertEqual(sorted(os.listdir(screen)), ["QUAR001.BMP"])


if __name__ == "__main__":
    unittest.main()
