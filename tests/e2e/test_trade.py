"""A trade as a player plays it: the other character's request shows its
box, and confirming it answers the server, which opens the trade window; a
stack of wooden tokens dragged from the inventory onto the own list asks how
many, and the server's offer update fills both lists; the agree button asks
first, and once confirmed the server completes the exchange: the window
closes, a box tells of it and the inventory holds what was traded. A second
trade is ended with the cancel button, a third by the partner."""

import sys
import unittest

from harness import SERVER_FOLDER
from test_interface import THEME_FILE_2
from test_items import INVENTORY_BUTTON, INVENTORY_PANEL, cell
from test_world import GROUND, VIEW, WorldCase, bitmap_colour

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering, trades  # noqa: E402

PARTNER = entering.ARRIVING_ID
# The entering record's inventory holds 120 gold in cell (0, 0) and three
# wooden tokens in cell (1, 0) of its grid.
WOODEN_TOKEN = 2
GRID = (114, 339, 556, 443)
# The trade window at its first corner (49, 13): the partner's list on the
# left, the own list on the right, the agree and cancel buttons below them.
PARTNER_LIST = (49 + 14, 13 + 44, 49 + 250, 13 + 243)
OWN_LIST = (49 + 280, 13 + 44, 49 + 516, 13 + 243)
# The background's fill, left of the partner's list.
TRADE_FILL = bitmap_colour(2, 150, THEME_FILE_2)
TRADE_EDGE = (49 + 4, 13 + 30, 49 + 12, 13 + 60)
AGREE_BUTTON = (49 + 400, 13 + 265)
CANCEL_BUTTON = (49 + 495, 13 + 265)
# The message box opens at 190, 100 and the amount box at 190, 70.
MESSAGE_CONFIRM = (190 + 134, 100 + 96)
AMOUNT_EDIT = (190 + 170, 70 + 104)
AMOUNT_CONFIRM = (190 + 104, 70 + 138)
# The box that tells of the completed exchange acts on nothing (purpose 0).
NOTICE = 0


class TradeTest(WorldCase):
    def enter(self):
        client = self.enter_game("--trade", "--cues", "--request-log")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        return client

    def trade_shown(self, picture):
        return self.shows(picture, TRADE_FILL, TRADE_EDGE)

    def open_trade(self, client):
        """The partner asks, the box's confirm accepts and the window opens."""
        self.server.write_line("trade request")
        self.server.expect(r"trade sent 32 %d\n" % trades.REQUEST)
        client.expect(r"trace: popup message 7\n")
        self.step("request-box")
        self.click(*MESSAGE_CONFIRM)
        self.expect_request(32, 2)
        self.server.expect(r"trade heard SendTrade2 player=%d\n" % PARTNER)
        self.server.expect(r"trade sent 32 %d\n" % trades.OPENED)
        return self.wait_for_window("trade-open", TRADE_FILL, TRADE_EDGE)

    def test_an_offered_stack_is_agreed_and_exchanged(self):
        client = self.enter()
        inventory = self.show_tab("inventory", INVENTORY_BUTTON, 6, INVENTORY_PANEL)
        opened = self.open_trade(client)

        # Two of the three tokens, through the amount box.
        self.drag(cell(1, 0), (OWN_LIST[0] + 120, OWN_LIST[1] + 50))
        client.expect(r"trace: popup amount 4\n")
        self.click(*AMOUNT_EDIT)
        self.display.tap("BackSpace")
        self.display.type_text("2")
        self.click(*AMOUNT_CONFIRM)
        self.expect_request(32, 7)
        self.server.expect(r"trade heard SendTrade7 amount=2 item=%d\n" % WOODEN_TOKEN)
        self.server.expect(r"trade sent 32 %d\n" % trades.OFFERS)
        own_filled = self.wait_for_page("own-offer", opened, OWN_LIST)
        self.assertNotEqual(own_filled.area(self.window_box(PARTNER_LIST)),
                            opened.area(self.window_box(PARTNER_LIST)),
                            "the partner's offer is listed")

        # A press while the offer update's short pause holds the button back
        # does nothing: pressed again until its question shows.
        self.click_until(*AGREE_BUTTON, r"trace: popup message 8\n")
        self.step("agree-question")
        self.click(*MESSAGE_CONFIRM)
        self.expect_request(32, 5)
        self.server.expect(r"trade heard SendTrade5 ?\n")
        for action in (trades.HELD, trades.AGREEMENT, trades.COMPLETED):
            self.server.expect(r"trade sent 32 %d\n" % action)
        client.expect(r"trace: popup message %d\n" % NOTICE)
        # The window is gone and the grid holds the partner's tea and fewer
        # tokens.
        self.wait_for_picture(
            "exchanged", lambda p: not self.trade_shown(p)
            and p.area(self.window_box(GRID)) != inventory.area(self.window_box(GRID)))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_cancel_button_and_the_partner_end_a_trade(self):
        client = self.enter()
        self.open_trade(client)
        self.click(*CANCEL_BUTTON)
        self.expect_request(32, 14)
        self.server.expect(r"trade heard SendTrade14 ?\n")
        self.wait_for_picture("cancelled", lambda p: not self.trade_shown(p))

        self.open_trade(client)
        self.server.write_line("trade end")
        self.server.expect(r"trade sent 32 %d\n" % trades.ENDED)
        self.wait_for_picture("ended", lambda p: not self.trade_shown(p))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertEqual(self.server.text().count("trade heard SendTrade14"), 1)


if __name__ == "__main__":
    unittest.main()
