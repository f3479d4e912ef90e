"""The interface frame around the view: entering the game shows the bottom
panel with the picture of its tab, and Print Screen saves the screen into the
screen folder when that folder was there at start-up."""

import os
import struct
import unittest

import test_world
from menu_flow import SLOT_SELECT, MenuTestCase
from waiting import wait_until

# The panel picture under the view, drawn at 102, 330 (485 x 119).
PANEL = (110, 345, 580, 440)
# The welcome brings news: the game starts on the news tab. Graphics file 2
# is the sample theme's, whose hue is this (tools/sampledata/theme_writer.cpp).
THEME_FILE_2 = (0xC8, 0xB4, 0x82)
NEWS_PANEL = test_world.bitmap_colour(2, 148, THEME_FILE_2)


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
            "news-panel", lambda p: test_world.WorldTest.shows(p, NEWS_PANEL, PANEL))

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
