"""Chat in the game, as a player has it: a line typed into the chat line goes
to the server as typed and hangs in a balloon over the own character; what
another character says hangs over that one; and with chat logging on, the
lines stand in the chat log once the client has ended.

The game starts on the news page; on the chat page a line said shows."""

import json
import os
import sys
import unittest

import test_world
from harness import SERVER_FOLDER
from menu_flow import MenuTestCase
from picture import changed_pixels
from test_interface import THEME_FILE_2
from test_world import CENTRE, PANEL, cell_point

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering  # noqa: E402

# A balloon's white frame is blended over what lies behind it: every channel
# at least 160 (none of the scene's own colours is that pale in all three)
# but short of the pure white of the tile outlines and numbers.
PALE = range(160, 241)


def balloon_box(point):
    """Where a balloon hangs over a character standing at a point: its lower
    middle part, clear of the body's top."""
    x, y = point
    return (x - 15, y - 45, x + 15, y - 20)


def balloon_pixels(picture, box):
    """How many logical pixels of the box show a balloon's frame."""
    left, top, right, bottom = box
    scale_x, scale_y = picture.width / 640, picture.height / 480
    count = 0
    for y in range(top, bottom):
        for x in range(left, right):
            pixel = picture.pixel(int((x + 0.5) * scale_x), int((y + 0.5) * scale_y))
            count += all(channel in PALE for channel in pixel[:3])
    return count


# How often a line is said at most until a screenshot shows its balloon.
SAYINGS = 4

# The chat page's lines on the bottom panel, 14 pixels a row, its tab button
# and its picture's fill (graphics file 2 is the sample theme's).
CHAT_LINES = (110, 333, 575, 428)
CHAT_BUTTON = (80, 419)
CHAT_PANEL = test_world.bitmap_colour(2, 128, THEME_FILE_2)


def chat_row(row):
    return (CHAT_LINES[0], CHAT_LINES[1] + 14 * row, CHAT_LINES[2], CHAT_LINES[1] + 14 * row + 14)


def open_chat_page(case):
    """The chat tab's button pressed; the first picture that shows the page
    (the trace of the tab comes before its first frame)."""
    case.click(*CHAT_BUTTON)
    case.client.expect(r"trace: screen 11\b")
    return case.wait_for_picture("chat-page",
                                 lambda p: test_world.WorldCase.shows(p, CHAT_PANEL, PANEL))


class ChatTest(MenuTestCase):
    def enter(self, talk, files=(), **settings):
        """Chooses the second character and waits for the game, with the
        server's Talk script; the client."""
        script = os.path.join(self.temp, "talk.json")
        with open(script, "w") as out:
            json.dump(talk, out)
        client = self.enter_game("--talk", script, files=files, **settings)
        self.step("in-game")
        return client

    def say(self, text):
        """Types a line and sends it; the server hears it."""
        self.display.type_text(text)
        self.display.tap("Return")
        self.expect_request(18, 21)
        self.server.expect(r"talk heard SendTalk21 %s\n" % text)

    def say_until_balloon(self, say, name, point):
        """say() again until a screenshot shows a balloon over the character
        standing at point: a balloon hangs three to five seconds, which a
        loaded machine's screenshots can miss."""
        box = balloon_box(point)
        return self.until_shown([say] * SAYINGS, name, lambda p: balloon_pixels(p, box) >= 40)

    def test_a_line_goes_to_the_server_and_over_the_own_head(self):
        client = self.enter([])
        before = open_chat_page(self)
        self.assertLess(balloon_pixels(before, balloon_box(CENTRE)), 40)
        self.say_until_balloon(lambda: self.say("hello"), "own-balloon", CENTRE)
        self.wait_for_picture("chat-page",
                              lambda p: changed_pixels(before, p, CHAT_LINES) >= 40)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_a_filtered_word_reaches_the_server_as_typed(self):
        client = self.enter([])
        self.say("blorf")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_what_another_character_says_hangs_over_it(self):
        said = "the tide turns at dusk, so mind the pier and keep to the boards"
        client = self.enter([{"on": "SendTalk21", "action": 8, "id": entering.ARRIVING_ID,
                              "text": said}] * SAYINGS)

        def answered():
            self.say("hi")
            self.server.expect(r"talk sent 8\n")

        self.say_until_balloon(answered, "arriving-balloon", cell_point(*entering.ARRIVING_CELL))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_chat_log_holds_the_local_lines_once_the_client_ends(self):
        client = self.enter([{"on": "SendTalk21", "action": 8, "id": entering.ARRIVING_ID,
                              "text": "welcome ashore"}],
                            files=["chatlog.txt"], logchat="on")
        # Corin's line, the page's third row, stays there: the client has it.
        before = open_chat_page(self)
        self.say("hello")
        self.server.expect(r"talk sent 8\n")
        self.wait_for_picture("answered", lambda p: changed_pixels(before, p, chat_row(2)) >= 40)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        with open(os.path.join(self.data, "chatlog.txt"), "rb") as log:
            lines = log.read().decode("latin-1").splitlines()
        local = [line.split(" [P] ", 1)[1] for line in lines if " [P] " in line]
        said = "%s  welcome ashore" % entering.ARRIVING_NAME.decode()
        self.assertEqual(local[-2:], ["Aria  hello", said], lines)


if __name__ == "__main__":
    unittest.main()
