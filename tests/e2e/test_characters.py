"""The character screen: creating, deleting and choosing a character."""

import unittest

from menu_flow import (MESSAGE_LEFT, MESSAGE_RIGHT, NEW_CHARACTER, PROMPT, PROMPT_OK,
                       SLOT_DELETE, SLOT_SELECT, MenuTestCase, paired_caption)

CHARACTER_CREATED, CHARACTER_REFUSED = 5, 2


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
                character_list = self.reach_character_list()
                self.click(*NEW_CHARACTER)
                self.expect_request(3, 1)
                self.server.expect(r"character creation asked\n")
                # The server's session id opens the prompt with the name box
                # focused.
                self.wait_for_change("create-prompt", character_list, PROMPT)
                self.display.type_text("zelda")
                self.step("name-typed")
                self.click(*PROMPT_OK)
                self.expect_request(3, 6)
                self.server.expect(r"character creation name [Zz]elda\n")
                self.server.expect(outcome)
                self.expect_message_box(1, paired_caption(text))
                self.step("answered")
                self.display.request_close(self.window)
                self.assert_clean_exit(client)

    def test_deleting_a_character_takes_a_warning_and_the_servers_question(self):
        client = self.start_session()
        self.reach_character_list()
        # The first press on a slot's delete button only warns.
        self.click(*SLOT_DELETE[2])
        self.expect_message_box(1, paired_caption(108))
        self.step("warning")
        self.click(*MESSAGE_RIGHT)
        self.click(*SLOT_DELETE[2])
        self.expect_request(3, 9)
        self.server.expect(r"character deletion asked 70002\n")
        self.expect_message_box(3, paired_caption(30))
        self.step("question")
        self.click(*MESSAGE_LEFT)
        self.expect_request(3, 4)
        self.server.expect(r"character deleted 70002\n")
        self.server.expect(r"character list sent 1\n")
        self.step("deleted")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertNotIn("bad", self.server.text())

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
