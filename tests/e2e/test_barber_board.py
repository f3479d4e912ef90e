"""The barber and the message board as a player uses them: a click on the
barber beside the own character opens its window; colour 3 and style 5 are
chosen and bought through the confirm box, the answer closes the window and
the own character's hair changes. A click on the board by the harbour lists
its two posts; opening one asks for its text, which then shows, and a new
post written in its two boxes is sent. The
jukebox's song row pressed three times, then its play row and the confirm,
pays for song 3."""

import json
import os
import sys
import unittest

from test_world import GROUND, VIEW, WorldCase, cell_point

from harness import SERVER_FOLDER

sys.path.insert(0, SERVER_FOLDER)
from loopback import request_log, service_npcs  # noqa: E402

# Record 8 of the sample NPC table is the barber; it stands on the cell
# right of the own character.
BARBER_INDEX = 13
BARBER_RECORD = 8
BARBER_CELL = (8, 7)
# The barber window at its corner: colour swatch i, style cell (c, r), the
# buy button.
BARBER = (107, 53, 532, 246)


def swatch(i):
    return (BARBER[0] + 22 * i + 55, BARBER[1] + 130)


def style_cell(column, row):
    return (BARBER[0] + 31 * column + 45, BARBER[1] + 36 * row + 48)


BUY = (BARBER[0] + 250, BARBER[1] + 160)
# The game's message box opens at 190, 100, its confirm button at 90 to 178,
# 83 to 109 of it.
MESSAGE_CONFIRM = (190 + 134, 100 + 96)
# The board window at its corner; its rows are 16 pixels apart from 47 below
# its top.
BOARD = (77, 16, 561, 306)
BOARD_CELL = (8, 10)
# The jukebox window at its corner, its song row and its play row; the
# jukebox stands right of the board.
JUKEBOX = (185, 53, 456, 256)
SONG_ROW = (JUKEBOX[0] + 100, JUKEBOX[1] + 60)
PLAY_ROW = (JUKEBOX[0] + 100, JUKEBOX[1] + 100)
JUKEBOX_CELL = (9, 10)


class BarberBoardTest(WorldCase):
    def enter(self):
        script = os.path.join(self.temp, "barber.json")
        with open(script, "w") as out:
            json.dump([{"on": "entered", "action": 5,
                        "npcs": [[BARBER_INDEX, BARBER_RECORD, *BARBER_CELL, 0]]}], out)
        return self.enter_game("--npcs", script, "--service-npcs", "--request-log")

    def sent_fields(self, name):
        """The fields of every request of that name in the request log."""
        return [dict(word.split("=", 1) for word in m.group(3).split())
                for m in request_log.LINE.finditer(self.server.text()) if m.group(1) == name]

    def test_the_barber_sells_colour_3_style_5_and_the_hair_changes(self):
        client = self.enter()
        self.server.expect(r"npc update 5\n")
        x, y = cell_point(*BARBER_CELL)
        self.wait_for_picture("barber", lambda p: self.shows(p, GROUND, VIEW))
        before = self.step("barber")
        self.click(x, y + 10)
        self.expect_request(38, 13)
        self.server.expect(r"service sent 38 13\n")
        opened = self.wait_for_change("barber-open", before, BARBER)
        self.click(*swatch(3))
        self.click(*style_cell(4, 0))
        chosen = self.wait_for_change("barber-chosen", opened, BARBER)
        self.click(*BUY)
        client.expect(r"trace: popup message 11\n")
        self.click(*MESSAGE_CONFIRM)
        self.expect_request(38, 11)
        self.server.expect(r"service sent 38 5\n")
        self.assertEqual([(f["first"], f["second"], f["window"])
                          for f in self.sent_fields("SendBarber11")],
                         [("5", "3", str(service_npcs.BARBER_NUMBER))])
        # The window closes; the own character wears the new hair.
        self.wait_for_change("barber-closed", chosen, BARBER)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_board_lists_two_posts_and_shows_one(self):
        client = self.enter()
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        before = self.step("harbour")
        x, y = cell_point(*BOARD_CELL)
        self.click(x, y - 10)
        self.expect_request(43, 13)
        self.server.expect(r"service sent 43 13\n")
        listed = self.wait_for_change("board-list", before, BOARD)
        # The second post's text is asked for, then shown.
        self.click(BOARD[0] + 100, BOARD[1] + 47 + 16 + 8)
        self.expect_request(43, 9)
        self.server.expect(r"service sent 43 8\n")
        post = self.wait_for_change("board-post", listed, BOARD)
        # Back to the list, then a new post: the subject box has the focus,
        # a click puts it on the text box.
        self.click(BOARD[0] + 425, BOARD[1] + 266)
        self.wait_for_change("board-back", post, BOARD)
        back = self.step("board-list-again")
        self.click(BOARD[0] + 329, BOARD[1] + 266)
        self.wait_for_change("board-writer-open", back, BOARD)
        self.display.type_text("Fish")
        self.click(BOARD[0] + 100, BOARD[1] + 120)
        self.display.type_text("Codfish")
        self.step("board-writer")
        self.click(BOARD[0] + 329, BOARD[1] + 266)
        self.expect_request(43, 6)
        self.assertEqual([(f["board"], f["subject"], f["text"])
                          for f in self.sent_fields("SendBoard6")][:1],
                         [(str(service_npcs.BOARD_NUMBER), "Fish", "Codfish")])
        self.step("board-sent")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_jukebox_plays_the_fourth_song(self):
        client = self.enter()
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        before = self.step("harbour")
        x, y = cell_point(*JUKEBOX_CELL)
        self.click(x, y - 10)
        self.expect_request(21, 13)
        self.server.expect(r"service sent 21 13\n")
        opened = self.wait_for_change("jukebox-open", before, JUKEBOX)
        for _ in range(3):
            self.click(*SONG_ROW)
        self.wait_for_change("jukebox-song", opened, JUKEBOX)
        self.click(*PLAY_ROW)
        client.expect(r"trace: popup message 16\n")
        self.click(*MESSAGE_CONFIRM)
        self.expect_request(21, 15)
        self.server.expect(r"service sent 21 10\n")
        self.assertEqual([(f["first"], f["second"], f["song"])
                          for f in self.sent_fields("SendJukebox15")], [("0", "0", "3")])
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
