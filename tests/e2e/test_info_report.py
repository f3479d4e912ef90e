"""The information and report windows as a player uses them: "#item tonic"
opens the item's page and asks the server, whose answer adds lines enough
for the page to scroll; "#ping" gets its answer; an announcement reaches the
local, global and system tabs; the help tab opens the report window, whose
first link runs the browser opener with the built-in address only (and
none of the client's connections), whose
second sends a report through its form and whose third a question through
the input box; the chat log holds the announcement's and the ping's lines
once the client ends."""

import os
import stat
import unittest
from unittest import mock

from test_info_pages import HELP_BUTTON, SETTINGS_BUTTON, SETTINGS_PANEL
from picture import changed_pixels
from test_interface import THEME_FILE_2
from test_world import GROUND, PAGE_CHANGE, PANEL, VIEW, WorldCase, bitmap_colour
from waiting import wait_until

# The address the client is built with (src/core/branding.h).
WEB_ADDRESS = "https://quarvel.example/"
# The information window at its corner and its picture (the service
# windows'); the report window at its own, and its picture.
MEMO = (49, 15, 333, 305)
MEMO_COLOUR = bitmap_colour(2, 152, THEME_FILE_2)
REPORT = (269, 16, 553, 306)
REPORT_COLOUR = bitmap_colour(2, 164, THEME_FILE_2)
# The information window's close button; while it is open it takes every
# press, as it comes before the report window in the click chain.
MEMO_CLOSE = (MEMO[0] + 137, MEMO[1] + 266)


# The report window's rows: the help tab's texts 377, an empty line, 378,
# an empty line, then the sample links 379, 380 and 381.
def report_row(row):
    return (REPORT[0] + 130, REPORT[1] + 48 + 16 * row + 4)


WEB_LINK, REPORT_LINK, QUESTION_LINK = 4, 5, 6
# The form of two fields stands at 155, 32: its boxes at 126, 70 and 126, 93
# of it, its confirm button 73 to 161, 125 to 151 of it. The input box
# stands at 175, 95, its confirm button 41 to 129, 103 to 129 of it.
FORM_SECOND_BOX = (155 + 140, 32 + 98)
FORM_CONFIRM = (155 + 117, 32 + 138)
INPUT_CONFIRM = (175 + 85, 95 + 116)


class InfoReportTest(WorldCase):
    def fake_browser_opener(self):
        """An xdg-open first on the PATH that writes what its descriptors
        lead to, one a line, to inherited.txt, and then its arguments, one a
        line, to a file; the file's path."""
        folder = os.path.join(self.temp, "bin")
        os.makedirs(folder, exist_ok=True)
        written = os.path.join(self.temp, "opened.txt")
        program = os.path.join(folder, "xdg-open")
        with open(program, "w") as out:
            out.write("#!/bin/sh\nfor f in /proc/$$/fd/*; do readlink \"$f\"; done > '%s'\n"
                      "printf '%%s\\n' \"$@\" > '%s.part'\nmv '%s.part' '%s'\n"
                      % (os.path.join(self.temp, "inherited.txt"), written, written, written))
        os.chmod(program, os.stat(program).st_mode | stat.S_IXUSR)
        patch = mock.patch.dict(os.environ, {"PATH": folder + os.pathsep + os.environ["PATH"]})
        patch.start()
        self.addCleanup(patch.stop)
        return written

    def say(self, text):
        self.display.type_text(text)
        self.display.tap("Return")

    def test_lookups_the_ping_an_announcement_and_the_report_window(self):
        opened = self.fake_browser_opener()
        client = self.enter_game("--info", "--cues", files=["chatlog.txt"], logchat="on")
        self.wait_for_picture("in-game", lambda p: self.shows(p, GROUND, VIEW))

        self.say("#item tonic")
        self.expect_request(48, 9)
        self.server.expect(r"info answered item 4\n")
        self.server.expect(r"info sent 48 2\n")
        page = self.wait_for_window("item-page", MEMO_COLOUR, MEMO)
        # Seven picture lines and the description fit the twelve rows; the
        # answer's lines make the page scroll, once the client has them: the
        # wheel turns until it does, and the pointer leaves the page, whose
        # rows light under it, before it is looked at.
        def scrolled():
            self.wheel(190, 150, up=False)
            self.park()
            held, picture = self.settled(
                MEMO, lambda p: changed_pixels(page, p, MEMO) >= PAGE_CHANGE, timeout=5.0)
            return held and picture

        shown = wait_until(scrolled, interval=0)
        self.assertTrue(shown, "the answer's lines never made the page scroll")
        self.keep("item-page-scrolled", shown)

        self.click(*MEMO_CLOSE)
        self.say("#ping")
        self.expect_request(35, 240)
        self.server.expect(r"info pong\n")
        self.server.write_line("info announce")
        self.server.expect(r"info sent 45 24\n")

        self.click(*SETTINGS_BUTTON)
        client.expect(r"trace: screen 15\b")
        self.wait_for_picture("settings", lambda p: self.shows(p, SETTINGS_PANEL, PANEL))
        self.click(*HELP_BUTTON)
        client.expect(r"trace: screen 16\b")
        self.wait_for_window("report-window", REPORT_COLOUR, REPORT)

        self.click(*report_row(WEB_LINK))
        wait_until(lambda: os.path.exists(opened), interval=0.2)
        with open(opened) as lines:
            self.assertEqual(lines.read().splitlines(), [WEB_ADDRESS])
        # Neither the game's connection nor the display's reaches the browser.
        with open(os.path.join(self.temp, "inherited.txt")) as lines:
            inherited = lines.read().splitlines()
        self.assertFalse([target for target in inherited if target.startswith("socket:")],
                         inherited)

        self.click(*report_row(REPORT_LINK))
        client.expect(r"trace: popup form 5\n")
        self.step("report-form")
        self.display.type_text("eve")
        self.click(*FORM_SECOND_BOX)
        self.display.type_text("cheats")
        self.click(*FORM_CONFIRM)
        self.expect_request(48, 21)
        self.server.expect(r"info report eve cheats\n")
        client.expect(r"trace: popup message 0\n")
        self.step("report-thanks")
        self.display.tap("Escape")

        self.click(*report_row(QUESTION_LINK))
        client.expect(r"trace: popup input 10\n")
        self.display.type_text("where is the inn")
        self.step("question")
        self.click(*INPUT_CONFIRM)
        self.expect_request(48, 20)
        self.server.expect(r"info question where is the inn\n")
        client.expect(r"trace: popup message 0\n")

        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        with open(os.path.join(self.data, "chatlog.txt"), "rb") as log:
            lines = log.read().decode("latin-1").splitlines()
        for kind in ("[P]", "[G]", "[S]"):
            self.assertTrue(any(kind in line and line.endswith(self.language_text(311))
                                for line in lines), (kind, lines))
        self.assertTrue(any("[P]" in line and line.endswith("  ms.") for line in lines), lines)


if __name__ == "__main__":
    unittest.main()
