"""Menu screens driven like a player: the places a player clicks (logical
640 x 480 coordinates, the middle of each button) and the steps that every
login scenario shares."""

import os
import re

from harness import ClientTestCase
from picture import close_to
from waiting import HANG_BOUND, wait_until

ACCOUNT = "aria"
PASSWORD = "Quill7"  # loopback.menu_session.PASSWORD

# Main screen buttons.
CREATE_ACCOUNT = (120, 300)
# Account screen: its create button, the "@" button and the rules box's
# close button (the box opens at 140, 110).
ACCOUNT_CREATE = (417, 435)
ACCOUNT_AT = (590, 373)
RULES_CLOSE = (321, 320)
# Character screen: a slot's select and delete buttons, and "New character".
SLOT_SELECT = {1: (535, 106), 2: (535, 230), 3: (535, 354)}
SLOT_DELETE = {1: (535, 134), 2: (535, 258), 3: (535, 382)}
NEW_CHARACTER = (391, 436)
# The create-character prompt (at 100, 112, 465 x 257) and its OK button.
PROMPT = (100, 112, 565, 369)
PROMPT_OK = (223, 341)
# The menu message box (at 175, 166): its left and right buttons.
MESSAGE_LEFT = (308, 293)
MESSAGE_RIGHT = (401, 293)

SCREEN_MAIN, SCREEN_ACCOUNT, SCREEN_LOGIN, SCREEN_CHARACTERS = 1, 3, 4, 5

# The login screen's panel (at 266, 284) over the frame: the white edge and
# the black line of the sample picture down its left side.
LOGIN_PANEL_EDGE = [(266, y) for y in (300, 350, 420)]


def shows_login_panel(picture):
    return all(close_to(picture.pixel(x, y), (255, 255, 255))
               and close_to(picture.pixel(x + 1, y), (0, 0, 0)) for x, y in LOGIN_PANEL_EDGE)


class MenuTestCase(ClientTestCase):
    def start_session(self, *server_options, files=(), written=None, **settings):
        """The loopback server holding the menu dialogue, and the client on
        its main screen; settings as write_data_folder takes them, and empty
        files (and files with the bytes written gives by name) made in the
        data folder before the client starts."""
        self.make_sample_data()
        port = self.start_server("--menu", "--timeout", "120", *server_options)
        self.write_data_folder(port, **settings)
        for name in files:
            open(os.path.join(self.data, name), "wb").close()
        for name, data in (written or {}).items():
            with open(os.path.join(self.data, name), "wb") as out:
                out.write(data)
        client = self.start_client()
        client.expect(r"trace: state 2\b")
        self.step("main-screen")
        return client

    def double_click(self, x, y):
        """Two presses of the left button at logical (x, y), once the client
        has seen the pointer there, quick enough for a double click."""
        self.point_at(x, y)
        self.display.xdotool("click", "--repeat", 2, "--delay", 60, 1)

    def double_click_until(self, x, y, done, tries=3, wait=5.0):
        """Double clicks at logical (x, y) until done() holds within wait
        seconds (the last of tries within the bound for a hang); whether it
        came to hold. A loaded machine may hand the client the two presses
        further apart than its double-click time (three 120 ms ticks): it
        takes them as two clicks, the first picking an item up and the second
        putting it back, and a player would double click again."""
        for number in range(1, tries + 1):
            self.double_click(x, y)
            if wait_until(done, HANG_BOUND if number == tries else wait, interval=0.2):
                return True
        return False

    def expect_screen(self, number):
        self.client.expect(r"trace: screen %d\b" % number)

    def expect_request(self, family, action):
        self.client.expect(r"trace: request %d %d\b" % (family, action))

    def expect_message_box(self, kind, title):
        self.client.expect(r"trace: menubox %d %s\n" % (kind, re.escape(title)))

    def play(self):
        """Enter on the main screen connects; the login screen follows."""
        self.display.tap("Return")
        self.server.expect(r"client connected")
        self.server.expect(r"answer sequence")
        self.expect_screen(SCREEN_LOGIN)
        self.wait_for_picture("login-screen", shows_login_panel)

    def log_in(self, account, password):
        """Types into the account and password boxes and sends with Enter."""
        self.display.type_text(account)
        self.display.tap("Tab")
        self.display.type_text(password)
        self.step("login-typed")
        self.display.tap("Return")
        self.expect_request(4, 1)
        self.server.expect(r"login account %s\n" % account)

    def enter_game(self, *server_options, **session):
        """Chooses the second character and waits for the game; the client.
        session: start_session's files and settings."""
        client = self.start_session("--data", os.path.join(self.temp, "data"), *server_options,
                                    **session)
        self.reach_character_list()
        self.click(*SLOT_SELECT[1])
        self.expect_request(5, 1)
        self.server.expect(r"character chosen 70001\n")
        self.server.expect(r"entered\n")
        client.expect(r"trace: state 3\b")
        return client

    def reach_character_list(self):
        self.play()
        self.log_in(ACCOUNT, PASSWORD)
        self.server.expect(r"character list sent 2\n")
        self.expect_screen(SCREEN_CHARACTERS)
        return self.step("character-list")
