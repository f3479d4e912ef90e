"""Choosing a character: the data files the server changed are downloaded
into the client's folder, and the client enters the game."""

import os
import sys
import unittest

from harness import SERVER_FOLDER
from menu_flow import SLOT_SELECT, MenuTestCase

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering  # noqa: E402  (the server's own making of the files)

TABLES = ("pub/dtn001.qnf", "pub/dsl001.qsf", "pub/dat001.qcf")
MAP = "maps/00001.qmf"


class EnteringTest(MenuTestCase):
    def start_entering(self, *options):
        data = os.path.join(self.temp, "data")
        client = self.start_session("--data", data, *options)
        # What the server will send, made from the client's folder before
        # anything changed it.
        files = entering.Files(data)
        before = {name: self.read(name) for name in TABLES}
        self.reach_character_list()
        self.click(*SLOT_SELECT[1])
        self.expect_request(5, 1)
        self.server.expect(r"character chosen 70001\n")
        self.server.expect(r"data files checked: map 1 items 900\n")
        return client, files, before

    def read(self, name):
        with open(os.path.join(self.data, name), "rb") as data_file:
            return data_file.read()

    def test_changed_files_are_downloaded_and_the_game_is_entered(self):
        client, files, before = self.start_entering("--enter-fault", "duplicate")
        self.step("busy")
        self.expect_request(5, 5)
        self.server.expect(r"file request map 1\n")
        self.server.expect(r"file request kind 2 piece 1\n")
        self.server.expect(r"piece sent twice 1\n")
        self.server.expect(r"file request kind 2 piece 2\n")
        self.expect_request(5, 15)
        self.server.expect(r"enter asked\n")
        self.server.expect(r"entered\n")
        client.expect(r"trace: state 3\b")
        self.step("in-game")
        self.assertEqual(self.read(MAP), files.map)
        self.assertEqual(self.read("pub/dat001.qif"), files.item_pieces[0])
        self.assertEqual(self.read("pub/dat002.qif"), files.item_pieces[1])
        for name, contents in before.items():
            self.assertEqual(self.read(name), contents, name)
        # Each piece was asked for once: the duplicate counted once.
        self.assertEqual(len(self.server.text().split("file request kind 2 piece 1\n")), 2)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertNotIn("bad", self.server.text())

    def test_a_lost_piece_is_asked_for_again(self):
        client, files, _ = self.start_entering("--enter-fault", "drop")
        self.server.expect(r"piece dropped 2\n")
        # Nothing comes: about six seconds later the client asks again.
        self.server.expect(r"file request kind 2 piece 2\n")
        self.server.expect(r"entered\n")
        client.expect(r"trace: state 3\b")
        self.assertEqual(self.read("pub/dat002.qif"), files.item_pieces[1])
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_a_wrongly_marked_piece_stops_before_the_game(self):
        client, _, _ = self.start_entering("--enter-fault", "mark")
        self.server.expect(r"file request kind 2 piece 1\n")
        self.expect_message_box(1, "Data file error")
        self.step("refused-piece")
        self.assertFalse(os.path.exists(os.path.join(self.data, "pub/dat001.qif")))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertNotIn("enter asked", self.server.text())
        self.assertNotIn("trace: state 3", client.text())

    def test_a_refused_entry_shows_the_servers_answer(self):
        client, _, _ = self.start_entering("--enter-fault", "refuse")
        self.server.expect(r"entering refused\n")
        self.expect_message_box(1, self.paired_caption(19))
        self.step("refused")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertNotIn("trace: state 3", client.text())


if __name__ == "__main__":
    unittest.main()
