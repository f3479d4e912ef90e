"""The priest, the inn and the law office as a player uses them: the priest's
question and the name typed after it go to the server, and so does the
confirm of its answer of code 6; the innkeeper's window asks once for the
rest however quickly it is pressed twice, the price box's confirm pays and
the rest closes the window with "zzzz .." in the middle of the view; the
question page's link asks the three questions and sends the answers; the law
office opens beside the inn, and of the names typed only the one of four
letters is sent."""

import json
import os
import sys
import unittest

from picture import changed_pixels
from test_interface import THEME_FILE_2
from test_world import GROUND, VIEW, WorldCase, bitmap_colour, cell_point

from harness import SERVER_FOLDER

sys.path.insert(0, SERVER_FOLDER)
from loopback import npc_services  # noqa: E402

# Records of the sample NPC table and where they stand around the own
# character (7, 7).
INN_INDEX, INN_RECORD, INN_CELL = 20, 6, (8, 7)
LAW_INDEX, LAW_RECORD, LAW_CELL = 21, 11, (8, 6)
PRIEST_INDEX, PRIEST_RECORD, PRIEST_CELL = 22, 10, (6, 7)
# The inn and the law office open at 49, 15 (284 x 290) on the service
# windows' picture; their option rows are 37 pixels apart from 50 below the
# top, their text lines 16 apart from 47.
WINDOW = (49, 15, 333, 305)
SERVICE_COLOUR = bitmap_colour(2, 152, THEME_FILE_2)


def row(n):
    return (WINDOW[0] + 120, WINDOW[1] + 60 + 37 * n)


def line(n):
    return (WINDOW[0] + 40, WINDOW[1] + 47 + 16 * n + 6)


# The message box opens at 190, 100 (confirm at 90..178, 83..109 of it), the
# question at 190, 68 (confirm at 90..178, 147..173), the input box at
# 175, 95 (confirm at 41..129, 103..129).
MESSAGE_CONFIRM = (190 + 134, 100 + 96)
MESSAGE_CLOSE = (190 + 228, 100 + 96)
QUESTION_CONFIRM = (190 + 134, 68 + 160)
INPUT_CONFIRM = (175 + 85, 95 + 116)
# The 4-byte numbers as the server's codec reads them back, in 32 signed
# bits like the client.
PRIEST_NUMBER_READ = npc_services.PRIEST_NUMBER - 2 ** 32


class PriestInnLawTest(WorldCase):
    def enter(self):
        npcs = os.path.join(self.temp, "npcs.json")
        with open(npcs, "w") as out:
            json.dump([{"on": "entered", "action": 5,
                        "npcs": [[INN_INDEX, INN_RECORD, *INN_CELL, 0],
                                 [LAW_INDEX, LAW_RECORD, *LAW_CELL, 0],
                                 [PRIEST_INDEX, PRIEST_RECORD, *PRIEST_CELL, 0]]}], out)
        client = self.enter_game("--npcs", npcs, "--npc-services", "--cues")
        self.server.expect(r"npc update 5\n")
        figures = [(record, cell_point(*cell)) for record, cell in
                   ((INN_RECORD, INN_CELL), (LAW_RECORD, LAW_CELL), (PRIEST_RECORD, PRIEST_CELL))]
        self.wait_for_figures("harbour", *figures)
        return client

    def click_npc(self, cell):
        x, y = cell_point(*cell)
        self.click(x, y + 10)

    def heard(self, request):
        return self.server.text().count("npc service heard %s " % request)

    def type_and_confirm(self, client, purpose, text):
        client.expect(r"trace: popup input %d\n" % purpose)
        self.display.type_text(text)
        self.click(*INPUT_CONFIRM)

    def test_the_priests_question_and_answer_go_to_the_server(self):
        client = self.enter()
        self.click_npc(PRIEST_CELL)
        self.server.expect(r"npc service heard SendPriest13 npc=%d\n" % PRIEST_INDEX)
        client.expect(r"trace: popup question 4\n")
        self.click(*QUESTION_CONFIRM)
        self.type_and_confirm(client, 6, "Bobo")
        self.server.expect(r"npc service heard SendPriest1 text=Bobo window=%d\n"
                           % PRIEST_NUMBER_READ)

        self.server.write_line("priest answer 6")
        client.expect(r"trace: popup message 21\n")
        self.click(*MESSAGE_CONFIRM)
        self.server.expect(r"npc service heard SendPriest10 window=%d\n" % PRIEST_NUMBER_READ)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_inn_rests_once_and_asks_its_three_questions(self):
        client = self.enter()
        self.click_npc(INN_CELL)
        self.expect_request(49, 13)
        self.server.expect(r"npc service heard SendInn13 npc=%d\n" % INN_INDEX)
        self.wait_for_window("inn", SERVICE_COLOUR, WINDOW)

        # Two quick presses on the rest ask once: both in one run of
        # xdotool, well within the rest's pause however loaded the machine.
        self.double_click(*row(1))
        self.server.expect(r"npc service heard SendInn1 number=%d session=%d\n"
                           % (npc_services.INN_ID, npc_services.INN_SESSION))
        client.expect(r"trace: popup message 24\n")
        self.click(*MESSAGE_CONFIRM)
        self.server.expect(r"npc service heard SendInn2 session=%d window=%d\n"
                           % (npc_services.INN_SESSION, npc_services.INN_ID))
        # The server reads the requests in the order they were sent.
        self.assertEqual(self.heard("SendInn1"), 1)
        # The rest closes the window and shows "zzzz .." over the emptied view.
        self.wait_for_picture("rested", lambda p: not self.shows(p, GROUND, VIEW))
        self.wait_for_picture("awake", lambda p: self.shows(p, GROUND, VIEW)
                              and not self.shows(p, SERVICE_COLOUR, WINDOW))

        self.click_npc(INN_CELL)
        self.server.expect(r"npc service sent 49 13\n")
        again = self.wait_for_window("inn-again", SERVICE_COLOUR, WINDOW)
        self.click(*row(0))
        choices = self.wait_for_page("inn-choices", again, WINDOW)
        self.click(*row(0))
        self.wait_for_page("inn-questions", choices, WINDOW)
        self.click(*line(self.link_line("inn-link", WINDOW)))
        for answer, purpose in (("Ann", 11), ("Harbour", 11), ("Baker", 11)):
            self.type_and_confirm(client, purpose, answer)
        self.server.expect(r"npc service heard SendInn3 first=Ann second=Harbour session=%d "
                           r"third=Baker window=%d\n"
                           % (npc_services.INN_SESSION, npc_services.INN_ID))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_law_office_opens_beside_the_inn_and_sends_a_name_of_four(self):
        client = self.enter()
        self.click_npc(INN_CELL)
        self.server.expect(r"npc service sent 49 13\n")
        inn = self.wait_for_window("inn", SERVICE_COLOUR, WINDOW)
        self.server.write_line("law open")
        self.server.expect(r"npc service sent 47 13\n")
        law = self.wait_for_page("law", inn, WINDOW)
        self.click(*row(0))
        choices = self.wait_for_page("law-choices", law, WINDOW)
        self.click(*row(0))
        self.wait_for_page("law-questions", choices, WINDOW)
        link = self.link_line("law-link", WINDOW)
        self.click(*line(link))
        self.type_and_confirm(client, 7, "abc")
        self.click(*line(link))
        self.type_and_confirm(client, 7, "abcd")
        self.server.expect(r"npc service heard SendLaw1 text=abcd window=%d\n"
                           % npc_services.OFFICE_ID)
        self.assertEqual(self.heard("SendLaw1"), 1)
        client.expect(r"trace: popup message 0\n")
        self.click(*MESSAGE_CLOSE)
        # Closed, the law office leaves the inn where it was.
        self.display.tap("Escape")
        self.park()
        self.wait_for_picture("inn-again", lambda p: changed_pixels(inn, p, WINDOW) == 0)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
