"""The character screen: creating, deleting and choosing a character."""

import unittest

from menu_flow import (MESSAGE_LEFT, MESSAGE_RIGHT, NEW_CHARACTER, PROMPT, PROMPT_OK,
                       SLOT_DELETE, SLOT_SELECT, MenuTestCase)
from picture import close_to, pixels_of
from test_interface import THEME_FILE_1
from test_world import SKIN_COLOURS, bitmap_colour

CHARACTER_CREATED, CHARACTER_REFUSED = 5, 2

# A standing character's left leg shows 6 px right of and 40 px below the
# point it stands on, below its armour and above its boots.
LEG = (6, 40)
# The create prompt's picture (1:120), and the fewest of its pixels that
# show it open over the box PROMPT.
PROMPT_COLOUR = bitmap_colour(1, 120, THEME_FILE_1)
PROMPT_SHOWN = 10000
# Where the selection characters and the create prompt's template stand.
SLOT_POINTS = {1: (390, 71), 2: (390, 195)}
TEMPLATE_POINT = (485, 206)


def skin_button(skin):
    """The middle of a skin's head on the create prompt (at 100, 112)."""
    return 147 + 22 * skin, 209


class CharacterTest(MenuTestCase):
    def test_creating_a_character_adds_it_or_shows_the_refusal(self):
        cases = [
            # server's answer, what the server then says, paired text of the box
            (CHARACTER_CREATED, r"character list sent 3\n", 34),
            (CHARACTER_REFUSED, r"character creation refused 2\n", 32),
        ]
        for reply, outcome, text in cases:
            with self.subTest(reply=reply):
                client = self.start_session("--character-reply", str(reply))
                self.reach_character_list()
                self.click(*NEW_CHARACTER)
                self.expect_request(3, 1)
                self.server.expect(r"character creation asked\n")
                # The server's session id opens the prompt with the name box
                # focused.
                self.wait_for_picture(
                    "create-prompt", lambda p: pixels_of(p, PROMPT_COLOUR, PROMPT) >= PROMPT_SHOWN)
                self.display.type_text("zelda")
                self.step("name-typed")
                self.click(*PROMPT_OK)
                self.expect_request(3, 6)
                self.server.expect(r"character creation name [Zz]elda\n")
                self.server.expect(outcome)
                self.expect_message_box(1, self.paired_caption(text))
                self.step("answered")
                self.display.request_close(self.window)
                self.assert_clean_exit(client)

    def test_deleting_a_character_takes_a_warning_and_the_servers_question(self):
        client = self.start_session()
        self.reach_character_list()
        # The first press on a slot's delete button only warns.
        self.click(*SLOT_DELETE[2])
        self.expect_message_box(1, self.paired_caption(108))
        self.step("warning")
        self.click(*MESSAGE_RIGHT)
        self.click(*SLOT_DELETE[2])
        self.expect_request(3, 9)
        self.server.expect(r"character deletion asked 70002\n")
        self.expect_message_box(3, self.paired_caption(30))
        self.step("question")
        self.click(*MESSAGE_LEFT)
        self.expect_request(3, 4)
        self.server.expect(r"character deleted 70002\n")
        self.server.expect(r"character list sent 1\n")
        self.step("deleted")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertNotIn("bad", self.server.text())

    def leg_shows(self, point, skin):
        x, y = self.to_window(point[0] + LEG[0], point[1] + LEG[1])
        return lambda picture: close_to(picture.pixel(x, y), SKIN_COLOURS[skin])

    def test_the_list_shows_the_characters_and_the_prompt_its_template(self):
        client = self.start_session()
        self.reach_character_list()
        # aria wears skin 5, brom skin 3.
        self.wait_for_picture("composed-characters", lambda picture: all(
            self.leg_shows(SLOT_POINTS[slot], skin)(picture) for slot, skin in ((1, 5), (2, 3))))
        self.click(*NEW_CHARACTER)
        self.expect_request(3, 1)
        self.wait_for_picture("template", self.leg_shows(TEMPLATE_POINT, 0))
        self.click(*skin_button(2))
        self.wait_for_picture("template-skin-2", self.leg_shows(TEMPLATE_POINT, 2))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_choosing_a_character_asks_the_server_to_enter_with_it(self):
        client = self.start_session()
        self.reach_character_list()
        self.click(*SLOT_SELECT[2])
        self.expect_request(5, 1)
        self.server.expect(r"character chosen 70002\n")
        self.step("chosen")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
