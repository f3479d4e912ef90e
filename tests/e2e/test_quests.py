"""The NPC dialog and the quest book, played as a player has them: a click on
the old fisher beside the own character asks for his dialog, and a second
click soon after asks nothing; his two pages and two replies show; Next, then
the second reply sends the choice with the dialog's numbers and closes it;
what he says stands in the chat log. The quest book opens on the server's
progress; its page button asks once for the finished quests, which show."""

import json
import os
import unittest

from picture import changed_pixels, close_to
from test_chat import CHAT_LINES, open_chat_page
from test_interface import THEME_FILE_2
from test_world import GROUND, VIEW, WorldCase, bitmap_colour, cell_point

# Record 13 of the sample NPC table, the old fisher, talks (type 15).
FISHER_INDEX = 6
FISHER_RECORD = 13
FISHER_CELL = (8, 6)
# The dialog where it first opens (49, 115; 285 x 191) and its picture, its
# right button (Next, then OK) and its text rows of 16 pixels from 47 below
# its top.
DIALOG = (49, 115, 334, 306)
DIALOG_COLOUR = bitmap_colour(2, 167, THEME_FILE_2)
DIALOG_RIGHT = (49 + 228, 115 + 166)
# Points of the dialog's margins, where the map shows once it is closed.
DIALOG_MARGINS = ((55, 140), (180, 297), (325, 290))


def dialog_row(row):
    return 49 + 40, 115 + 47 + 16 * row + 8


def logical_pixel(picture, x, y):
    return picture.pixel(int((x + 0.5) * picture.width / 640),
                         int((y + 0.5) * picture.height / 480))


def dialog_gone(shown, picture):
    """None of the dialog's margins shows as it did while it was open."""
    return not any(close_to(logical_pixel(picture, x, y), logical_pixel(shown, x, y))
                   for x, y in DIALOG_MARGINS)


# The quest book where it first opens (77, 16; 484 x 290), its picture (the
# message board's) and its page button.
BOOK = (77, 16, 561, 306)
BOOK_COLOUR = bitmap_colour(2, 159, THEME_FILE_2)
BOOK_PAGE = (77 + 333, 16 + 266)
# The dialog's numbers: the third value, the quest id, the session id and
# the first value, as the dialog message's header carries them.
HEAD = [3, 5, 77, 9]
SAID = "The tide is turning"


class QuestsTest(WorldCase):
    def enter(self, steps, *options, **session):
        npcs = os.path.join(self.temp, "npcs.json")
        with open(npcs, "w") as out:
            json.dump([{"on": "cue appear", "action": 5,
                        "npcs": [[FISHER_INDEX, FISHER_RECORD, *FISHER_CELL, 0]]}], out)
        script = os.path.join(self.temp, "quests.json")
        with open(script, "w") as out:
            json.dump(steps, out)
        client = self.enter_game("--npcs", npcs, "--quests", script, "--cues", "--request-log",
                                 *options, **session)
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        return client

    def heard(self, request):
        return self.server.text().count("quest heard %s " % request)

    def test_the_fisher_talks_and_a_reply_goes_back(self):
        client = self.enter([
            {"on": "cue dialog", "send": "dialog", "head": HEAD, "quests": [[5, "Lost net"]],
             "pages": ["My net fell into the harbour. Would you dive for it before the tide "
                       "takes it out to sea?", "Bring it back."],
             "links": [[4, "I will dive"], [7, "I will bring the net back"]]},
            {"on": "cue speech", "send": "speech", "index": FISHER_INDEX, "lines": [SAID]}],
            files=["chatlog.txt"], logchat="on")
        x, y = cell_point(*FISHER_CELL)
        self.server.write_line("appear")
        self.server.expect(r"npc update 5\n")
        # Wait for the figure itself: the own character's arrival ring fading
        # beside it also changes this area.
        self.wait_for_figures("fisher", (FISHER_RECORD, (x, y)))
        # Two quick clicks ask once: the second, within the 16 steps of the
        # cool-down, asks nothing (counted below, once a later request has
        # come). Both go in one run of xdotool, well within the cool-down
        # however loaded the machine.
        self.double_click(x, y + 45)
        self.server.expect(r"quest heard SendQuest10 npc=%d second=0\n" % FISHER_INDEX)

        self.server.write_line("dialog")
        self.server.expect(r"quest sent dialog\n")
        first_page = self.wait_for_window("dialog", DIALOG_COLOUR, DIALOG)
        self.click(*DIALOG_RIGHT)
        last_page = self.wait_for_page("last-page", first_page, DIALOG)
        # The last page: its line, the spacer and the two replies.
        self.click(*dialog_row(3))
        self.server.expect(r"quest heard SendQuest2_2 first=9 reply=7 second=5 session=77 "
                           r"third=3\n")
        # The server reads the requests in the order they were sent.
        self.assertEqual(self.heard("SendQuest10"), 1)
        self.wait_for_picture("dialog-closed", lambda p: dialog_gone(last_page, p))

        # What he says stands on the chat page: the client has it.
        chat = open_chat_page(self)
        self.server.write_line("speech")
        self.server.expect(r"quest sent speech\n")
        self.wait_for_picture("said", lambda p: changed_pixels(chat, p, CHAT_LINES) >= 40)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        with open(os.path.join(self.data, "chatlog.txt"), "rb") as log:
            lines = log.read().decode("latin-1").splitlines()
        self.assertIn("Old fisher  " + SAID,
                      [line.split(" [P] ", 1)[1] for line in lines if " [P] " in line], lines)

    def test_the_quest_book_shows_progress_and_asks_once_for_the_history(self):
        client = self.enter([
            {"on": "cue book", "send": "progress",
             "records": [["Lost net", "Dive for the net", 9, 3, 10],
                         ["Rats in the cellar", "Kill the rats", 1, 0, 0]]},
            {"on": "SendQuest18_2", "send": "history", "lines": ["A letter for the mayor"]}])
        self.server.write_line("book")
        self.server.expect(r"quest sent progress\n")
        progress = self.wait_for_window("quest-book", BOOK_COLOUR, BOOK)
        self.click(*BOOK_PAGE)
        self.server.expect(r"quest heard SendQuest18_2 \n")
        self.server.expect(r"quest sent history\n")
        self.wait_for_page("quest-history", progress, BOOK)
        self.click(*BOOK_PAGE)
        self.park()
        self.wait_for_picture("quest-progress-again",
                              lambda p: changed_pixels(progress, p, BOOK) == 0)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.server.expect(r"client closed\n")
        self.assertEqual(self.heard("SendQuest18_2"), 1)


if __name__ == "__main__":
    unittest.main()
