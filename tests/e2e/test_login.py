"""Play, log in and the character list; a refused login."""

import unittest

from menu_flow import ACCOUNT, PASSWORD, SCREEN_CHARACTERS, MenuTestCase


class LoginTest(MenuTestCase):
    def test_play_and_log_in_show_the_character_list(self):
        client = self.start_session()
        self.reach_character_list()
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.server.expect(r"client closed")
        self.assertNotIn("bad", self.server.text())
        self.assertNotIn(PASSWORD, self.server.text())

    def test_a_refused_login_shows_its_message_and_the_player_may_try_again(self):
        cases = [
            # account, password, what the server says, paired text of the box
            ("aria", "wrong1", "login refused: wrong password", 22),
            ("nobody", PASSWORD, "login refused: unknown account", 21),
        ]
        for account, password, refusal, text in cases:
            with self.subTest(account=account):
                client = self.start_session()
                self.play()
                self.log_in(account, password)
                self.server.expect(refusal)
                self.expect_message_box(1, self.paired_caption(text))
                self.step("refused")
                # Enter closes the box; the password box is emptied and has
                # the focus, so only the password is typed again.
                self.display.tap("Return")
                if account == ACCOUNT:
                    self.display.type_text(PASSWORD)
                    self.display.tap("Return")
                    self.server.expect(r"character list sent 2\n")
                    self.expect_screen(SCREEN_CHARACTERS)
                    self.step("second-try")
                self.display.request_close(self.window)
                self.assert_clean_exit(client)
                self.assertNotIn(password, self.server.text())


if __name__ == "__main__":
    unittest.main()
