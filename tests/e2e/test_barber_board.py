"""The barber and the message board as a player uses them: a click on the
barber beside the own character opens its window; colour 3 and style 5 are
chosen and bought through the confirm box, the answer closes the window and
the own character's hair changes. An NPC that the server sends again as the
barber is the barber to a click and in the chat. A click on the board by the
harbour lists its two posts; opening one asks for its text, which then
shows, and a new post written in its two boxes is sent; a board closed with
its close button and listed again shows that button unlit. The
jukebox's song row pressed three times, then its play row and the confirm,
pays for song 3; opened again while it plays, the jukebox says so and who
chose it, and its play row tells it is busy. The harp the character
carries in, used from the inventory, is held once the server says so; the
song cast from the spell book then opens the musician's keyboard, and a key
sends its note."""

import json
import os
import sys
import unittest

from test_world import (DOCK_CRAB, GROUND, PANEL, TEXT_CHANGE, VIEW, WorldCase, bitmap_colour,
                        cell_point)

from harness import SERVER_FOLDER
from picture import changed_pixels
from test_interface import THEME_FILE_2
from test_items import INVENTORY_BUTTON, INVENTORY_PANEL, cell, number, statistics
from test_spells import SPELLS_PANEL

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering, request_log, server as loopback_server, service_npcs  # noqa: E402

# Record 8 of the sample NPC table is the barber; it stands on the cell
# right of the own character.
BARBER_INDEX = 13
BARBER_RECORD = 8
BARBER_CELL = (8, 7)
# The barber window at its corner and its picture: colour swatch i, style
# cell (c, r), the buy button.
BARBER = (107, 53, 532, 246)
BARBER_COLOUR = bitmap_colour(2, 156, THEME_FILE_2)


def swatch(i):
    return (BARBER[0] + 22 * i + 55, BARBER[1] + 130)


def style_cell(column, row):
    return (BARBER[0] + 31 * column + 45, BARBER[1] + 36 * row + 48)


BUY = (BARBER[0] + 250, BARBER[1] + 160)
# The game's message box opens at 190, 100, its confirm button at 90 to 178,
# 83 to 109 of it.
MESSAGE_CONFIRM = (190 + 134, 100 + 96)
# The board window at its corner and its picture; its rows are 16 pixels
# apart from 47 below its top. Its close button, and a point on it.
BOARD = (77, 16, 561, 306)
BOARD_COLOUR = bitmap_colour(2, 159, THEME_FILE_2)
# The window below the writer's subject box (20 high, 43 below the top).
BOARD_BELOW_SUBJECT = (BOARD[0], BOARD[1] + 66, BOARD[2], BOARD[3])
BOARD_CELL = (8, 10)
BOARD_CLOSE = (BOARD[0] + 380, BOARD[1] + 252, BOARD[0] + 471, BOARD[1] + 280)
ON_BOARD_CLOSE = (BOARD[0] + 425, BOARD[1] + 266)
# Record 16 of the sample NPC table, a wisp that takes no service.
WISP_RECORD = 16
# The jukebox window at its corner and its picture, its song row and its
# play row; the jukebox stands right of the board.
JUKEBOX = (185, 53, 456, 256)
JUKEBOX_COLOUR = bitmap_colour(2, 160, THEME_FILE_2)
SONG_ROW = (JUKEBOX[0] + 100, JUKEBOX[1] + 60)
PLAY_ROW = (JUKEBOX[0] + 100, JUKEBOX[1] + 100)
JUKEBOX_CELL = (9, 10)
# The line at its top that says whether a song plays, and who chose it.
JUKEBOX_STATE = (JUKEBOX[0] + 20, JUKEBOX[1] + 18, JUKEBOX[0] + 260, JUKEBOX[1] + 38)
# The kit's harp lies after the gold and the tokens on the inventory grid; the
# spell book holds the song in its third cell.
HARP_CELL = (2, 0)
SONG_CELL = (311, 359)
# The musician's keyboard opens at 185, 176; its keys are 20 pixels square
# from 14, 15 of it, twelve a row: column 4 of row 1 plays note 17.
MUSICIAN = (185, 176, 456, 302)
MUSICIAN_COLOUR = bitmap_colour(2, 165, THEME_FILE_2)
NOTE_17 = (MUSICIAN[0] + 14 + 20 * 4 + 10, MUSICIAN[1] + 15 + 20 * 1 + 10)
NOTE_17_KEY = (NOTE_17[0] - 10, NOTE_17[1] - 10, NOTE_17[0] + 10, NOTE_17[1] + 10)


def harp_held():
    """The server's answer to equipping the harp: the own appearance with
    weapon graphic 49, the harp, none left, sub-slot 0 and the statistics."""
    appearance = ([number(loopback_server.OWN_ID, 2), number(1, 1), number(0, 1)]
                  + [number(0, 2)] * 3 + [number(entering.HARP_GRAPHIC, 2), number(0, 2)])
    return {"on": "SendPaperdoll7", "family": 30, "action": 5,
            "fields": appearance + [number(entering.HARP, 2), number(0, 3), number(0, 1)]
            + statistics(50)}


class BarberBoardTest(WorldCase):
    def enter(self, *options, steps=None, **session):
        """Into the game with the barber beside the own character, or the
        NPC script's steps given."""
        script = os.path.join(self.temp, "barber.json")
        with open(script, "w") as out:
            json.dump(steps or [{"on": "entered", "action": 5,
                                 "npcs": [[BARBER_INDEX, BARBER_RECORD, *BARBER_CELL, 0]]}], out)
        return self.enter_game("--npcs", script, "--service-npcs", "--request-log", *options,
                               **session)

    def sent_fields(self, name):
        """The fields of every request of that name in the request log."""
        return [dict(word.split("=", 1) for word in m.group(3).split())
                for m in request_log.LINE.finditer(self.server.text()) if m.group(1) == name]

    def test_the_barber_sells_colour_3_style_5_and_the_hair_changes(self):
        client = self.enter()
        self.server.expect(r"npc update 5\n")
        x, y = cell_point(*BARBER_CELL)
        self.wait_for_figures("barber", (BARBER_RECORD, (x, y)))
        self.click(x, y + 10)
        self.expect_request(38, 13)
        self.server.expect(r"service sent 38 13\n")
        opened = self.wait_for_window("barber-open", BARBER_COLOUR, BARBER)
        self.click(*swatch(3))
        self.click(*style_cell(4, 0))
        self.wait_for_page("barber-chosen", opened, BARBER)
        self.click(*BUY)
        client.expect(r"trace: popup message 11\n")
        self.click(*MESSAGE_CONFIRM)
        self.expect_request(38, 11)
        self.server.expect(r"service sent 38 5\n")
        self.assertEqual([(f["first"], f["second"], f["window"])
                          for f in self.sent_fields("SendBarber11")],
                         [("5", "3", str(service_npcs.BARBER_NUMBER))])
        # The window closes.
        self.wait_for_picture("barber-closed", lambda p: not self.shows(p, BARBER_COLOUR, BARBER))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_an_npc_index_sent_again_as_the_barber_is_the_barber(self):
        said = "Haircuts by the harbour"
        client = self.enter("--cues", files=["chatlog.txt"], logchat="on", steps=[
            {"on": "entered", "action": 5, "npcs": [[BARBER_INDEX, WISP_RECORD, *BARBER_CELL, 0]]},
            {"on": "cue barber", "action": 5,
             "npcs": [[BARBER_INDEX, BARBER_RECORD, *BARBER_CELL, 0]]},
            {"on": "cue barber", "action": 8, "speech": [[BARBER_INDEX, said]]}])
        self.server.expect(r"npc update 5\n")
        x, y = cell_point(*BARBER_CELL)
        self.wait_for_picture("wisp", lambda p: self.shows(p, DOCK_CRAB, self.around((x, y))))
        self.cue("barber", r"npc update 8\n")
        self.wait_for_figures("barber", (BARBER_RECORD, (x, y)))
        # The press goes to the barber it now is.
        self.click(x, y + 10)
        self.expect_request(38, 13)
        self.server.expect(r"service sent 38 13\n")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        # Its words are the barber's.
        with open(os.path.join(self.data, "chatlog.txt"), "rb") as log:
            lines = log.read().decode("latin-1").splitlines()
        local = [line.split(" [P] ", 1)[1] for line in lines if " [P] " in line]
        self.assertIn("Barber Ilse  " + said, local, lines)

    def test_the_board_listed_again_forgets_the_close_button_it_was_closed_with(self):
        client = self.enter("--cues")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        x, y = cell_point(*BOARD_CELL)
        self.click(x, y - 10)
        self.server.expect(r"service sent 43 13\n")
        listed = self.wait_for_window("board-list", BOARD_COLOUR, BOARD)
        self.move(*ON_BOARD_CLOSE)
        lit = self.wait_for_change("close-lit", listed, BOARD_CLOSE)
        self.click(*ON_BOARD_CLOSE)
        self.wait_for_picture("board-closed", lambda p: not self.shows(p, BOARD_COLOUR, BOARD))
        # The quit question takes the hover from every window below it, so
        # nothing but the list's own start sets the board's buttons now; the
        # pointer stays on the close button.
        self.display.tap("alt+F4")
        client.expect(r"trace: popup message 2\n")
        self.cue("board list", r"service sent 43 13\n")
        self.wait_for_picture("board-again", lambda p: self.shows(p, BOARD_COLOUR, BOARD))
        again = self.wait_for_settled("board-again-settled", BOARD_CLOSE, lambda p: True)
        box = self.window_box(BOARD_CLOSE)
        self.assertEqual(again.area(box), listed.area(box))
        self.assertNotEqual(again.area(box), lit.area(box))
        self.display.tap("Escape")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_board_lists_two_posts_and_shows_one(self):
        client = self.enter()
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        x, y = cell_point(*BOARD_CELL)
        self.click(x, y - 10)
        self.expect_request(43, 13)
        self.server.expect(r"service sent 43 13\n")
        listed = self.wait_for_window("board-list", BOARD_COLOUR, BOARD)
        # The second post's text is asked for, then shown.
        self.click(BOARD[0] + 100, BOARD[1] + 47 + 16 + 8)
        self.expect_request(43, 9)
        self.server.expect(r"service sent 43 8\n")
        post = self.wait_for_page("board-post", listed, BOARD)
        # Back to the list, then a new post: the subject box has the focus,
        # a click puts it on the text box. The subject box's caret blinks:
        # the page settles below it.
        self.click(BOARD[0] + 425, BOARD[1] + 266)
        back = self.wait_for_page("board-list-again", post, BOARD)
        self.click(BOARD[0] + 329, BOARD[1] + 266)
        self.wait_for_page("board-writer-open", back, BOARD_BELOW_SUBJECT)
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

    def open_jukebox(self, name):
        """A click on the jukebox, answered by the server; the window's
        picture."""
        x, y = cell_point(*JUKEBOX_CELL)
        self.click(x, y - 10)
        self.expect_request(21, 13)
        self.server.expect(r"service sent 21 13\n")
        return self.wait_for_window(name, JUKEBOX_COLOUR, JUKEBOX)

    def test_the_jukebox_plays_the_fourth_song_and_says_who_chose_it(self):
        client = self.enter()
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        opened = self.open_jukebox("jukebox-open")
        for _ in range(3):
            self.click(*SONG_ROW)
        self.wait_for_page("jukebox-song", opened, JUKEBOX, least=TEXT_CHANGE)
        self.click(*PLAY_ROW)
        client.expect(r"trace: popup message 16\n")
        self.click(*MESSAGE_CONFIRM)
        self.expect_request(21, 15)
        self.server.expect(r"service sent 21 10\n")
        self.assertEqual([(f["first"], f["second"], f["song"])
                          for f in self.sent_fields("SendJukebox15")], [("0", "0", "3")])
        # The paid song closed the window. Opened again while the song
        # plays, its top line no longer says it is quiet but who chose the
        # song, and the play row tells it is busy without asking.
        self.wait_for_picture("jukebox-paid", lambda p: not self.shows(p, JUKEBOX_COLOUR, JUKEBOX))
        playing = self.open_jukebox("jukebox-playing")
        self.assertGreaterEqual(changed_pixels(opened, playing, JUKEBOX_STATE), TEXT_CHANGE,
                                "the jukebox opened quiet while its song played")
        self.click(*PLAY_ROW)
        client.expect(r"trace: popup message 0\n")
        self.step("jukebox-busy")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertEqual(len(self.sent_fields("SendJukebox15")), 1)

    def test_the_held_harp_and_the_song_open_the_keyboard_and_a_key_sends_its_note(self):
        script = os.path.join(self.temp, "harp.json")
        with open(script, "w") as out:
            json.dump([harp_held()], out)
        client = self.enter_game("--kit", "--items", script, "--service-npcs", "--request-log")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.show_tab("inventory", INVENTORY_BUTTON, 6, INVENTORY_PANEL)

        self.double_click_until(*cell(*HARP_CELL),
                                lambda: "items heard SendPaperdoll7" in self.server.text())
        self.expect_request(30, 7)
        self.server.expect(r"items heard SendPaperdoll7 item=%d slot=0\n" % entering.HARP)
        self.server.expect(r"items sent 30 5\n")
        self.step("harp-held")

        self.tap_until_shown("alt+s", "spell-book", lambda p: self.shows(p, SPELLS_PANEL, PANEL))
        self.click(*SONG_CELL, button=3)
        opened = self.wait_for_window("keyboard", MUSICIAN_COLOUR, MUSICIAN)
        # The key under the pointer lights.
        self.move(*NOTE_17)
        self.wait_for_change("key-lit", opened, NOTE_17_KEY)
        self.click(*NOTE_17)
        self.expect_request(21, 10)
        self.server.expect(r"service heard SendJukebox10 instrument=%d note=17\n"
                           % entering.HARP_GRAPHIC)
        self.assertEqual([(f["instrument"], f["note"]) for f in self.sent_fields("SendJukebox10")],
                         [(str(entering.HARP_GRAPHIC), "17")])
        self.server.expect(r"service sent 21 15\n")
        self.step("note-played")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
