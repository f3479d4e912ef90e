"""The account screen: a filled-in form whose account name the server refuses,
and one it takes, which the client sends as a new account after the wait."""

import unittest

from menu_flow import (ACCOUNT_AT, ACCOUNT_CREATE, CREATE_ACCOUNT, RULES_CLOSE, SCREEN_ACCOUNT,
                       SCREEN_MAIN, MenuTestCase)

# The Account 3 code by which the loopback server hands out a session for
# the new account (10 or more).
ACCOUNT_SESSION = 4567
# Tab moves the focus again only 60 ticks (three 120 ms steps) after it
# last did; a step more covers ticks that a busy machine's keyboard polls
# skipped.
TAB_LOCK_STEPS = 4


class AccountTest(MenuTestCase):
    def fill_in_the_form(self):
        """Opens the account screen and types the form as a player would."""
        self.click(*CREATE_ACCOUNT)
        self.server.expect(r"answer sequence")
        self.expect_screen(SCREEN_ACCOUNT)
        self.step("rules")
        self.click(*RULES_CLOSE)
        # Account name, password twice, the two names and the e-mail, from
        # box to box with Tab, each Tab once the last one's lock has passed;
        # the e-mail's "@" comes from its button.
        for text in ("newbie", "Secret7x", "Secret7x", "Newt", "Scamander"):
            self.display.type_text(text)
            self.let_steps_pass(TAB_LOCK_STEPS)
            self.display.tap("Tab")
        self.display.type_text("newt")
        self.click(*ACCOUNT_AT)
        self.display.type_text("example.org")
        self.step("form")
        self.click(*ACCOUNT_CREATE)
        self.expect_request(2, 1)

    def test_an_account_name_the_server_refuses_shows_its_message(self):
        client = self.start_session("--account-reply", "1")
        self.fill_in_the_form()
        self.server.expect(r"account name newbie answered 1\n")
        self.expect_message_box(1, self.paired_caption(24))
        self.step("refused")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertNotIn("Secret7x", self.server.text())

    def test_an_accepted_form_is_sent_once_after_the_wait_and_the_account_is_made(self):
        client = self.start_session("--account-reply", str(ACCOUNT_SESSION))
        self.fill_in_the_form()
        self.server.expect(r"account name newbie answered %d\n" % ACCOUNT_SESSION)
        self.expect_message_box(2, self.paired_caption(29))
        self.step("waiting")
        # The server asked for the shortest wait, ten seconds.
        self.expect_request(2, 6)
        self.server.expect(r"account created newbie password given names Newt Scamander "
                           r"email newt@example\.org\n")
        self.expect_screen(SCREEN_MAIN)
        self.expect_message_box(1, self.paired_caption(26))
        self.step("created")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertEqual(self.server.text().count("account created"), 1)
        self.assertNotIn("Secret7x", self.server.text())


if __name__ == "__main__":
    unittest.main()
