"""The account screen: a filled-in form whose account name the server refuses."""

import unittest

from menu_flow import (ACCOUNT_AT, ACCOUNT_CREATE, CREATE_ACCOUNT, RULES_CLOSE, SCREEN_ACCOUNT,
                       MenuTestCase, paired_caption)


class AccountTest(MenuTestCase):
    def test_an_account_name_the_server_refuses_shows_its_message(self):
        client = self.start_session("--account-reply", "1")
        self.click(*CREATE_ACCOUNT)
        self.server.expect(r"answer sequence")
        self.expect_screen(SCREEN_ACCOUNT)
        self.step("rules")
        self.click(*RULES_CLOSE)
        # Account name, password twice, the two names and the e-mail, from
        # box to box with Tab; the e-mail's "@" comes from its button.
        for text in ("newbie", "Secret7x", "Secret7x", "Newt", "Scamander"):
            self.display.type_text(text)
            self.display.tap("Tab")
        self.display.type_text("newt")
        self.click(*ACCOUNT_AT)
        self.display.type_text("example.org")
        self.step("form")
        self.click(*ACCOUNT_CREATE)
        self.expect_request(2, 1)
        self.server.expect(r"account name newbie answered 1\n")
        self.expect_message_box(1, paired_caption(24))
        self.step("refused")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertNotIn("Secret7x", self.server.text())


if __name__ == "__main__":
    unittest.main()
