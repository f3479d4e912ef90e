"""A shop as a player uses it: a click on the grocer beside the own
character opens the shop; the buy page's tea, offered one at a time, is
bought through the confirm box; three of the tonics, offered up to five, are
bought through the amount box and the confirm box; the craft page opens the
crafter, whose craft button and confirm send the craft request; the craft
result changes the held counts under the boxes."""

import json
import os
import sys
import unittest

from test_interface import THEME_FILE_2
from test_world import WorldCase, bitmap_colour, cell_point

from harness import SERVER_FOLDER

sys.path.insert(0, SERVER_FOLDER)
from loopback import request_log, shops  # noqa: E402

# Record 5 of the sample NPC table is the grocer, a shop; it stands on the
# cell right of the own character.
SHOP_INDEX = 12
SHOP_RECORD = 5
SHOP_CELL = (8, 7)
# The shop window at its corner and its picture (the service windows'); its
# list rows are 37 pixels apart from 50 below its top.
SHOP = (49, 13, 333, 303)
SHOP_COLOUR = bitmap_colour(2, 152, THEME_FILE_2)


def shop_row(row):
    return (SHOP[0] + 120, SHOP[1] + 60 + 37 * row)


# The game's message box opens at 190, 100, its confirm button at 90 to 178,
# 83 to 109 of it; the amount box opens at 190, 70, its confirm button at 60
# to 148, 125 to 151 of it.
MESSAGE_CONFIRM = (190 + 134, 100 + 96)
AMOUNT_CONFIRM = (190 + 104, 70 + 138)
# The crafter of a two-ingredient recipe stands at 170, 60, on its sheet's
# picture; its craft button at 144 to 236, 146 to 174 of it.
CRAFTER = (170, 60, 460, 250)
CRAFTER_COLOUR = bitmap_colour(2, 174, THEME_FILE_2)
CRAFT_BUTTON = (170 + 190, 60 + 160)


class ShopTest(WorldCase):
    def enter(self):
        script = os.path.join(self.temp, "shop.json")
        with open(script, "w") as out:
            json.dump([{"on": "entered", "action": 5,
                        "npcs": [[SHOP_INDEX, SHOP_RECORD, *SHOP_CELL, 0]]}], out)
        return self.enter_game("--npcs", script, "--shop", "--request-log")

    def confirm(self, client, purpose):
        client.expect(r"trace: popup message %d\n" % purpose)
        self.click(*MESSAGE_CONFIRM)

    def sent_fields(self, name):
        """The fields of every request of that name in the request log."""
        return [dict(word.split("=", 1) for word in m.group(3).split())
                for m in request_log.LINE.finditer(self.server.text()) if m.group(1) == name]

    def test_buying_through_the_confirm_and_the_amount_box_and_crafting(self):
        client = self.enter()
        self.server.expect(r"npc update 5\n")
        x, y = cell_point(*SHOP_CELL)
        self.wait_for_figures("grocer", (SHOP_RECORD, (x, y)))
        # A click on the grocer's body asks for its shop.
        self.click(x, y + 10)
        self.expect_request(13, 13)
        self.server.expect(r"shop heard SendShop13 npc=%d\n" % SHOP_INDEX)
        self.server.expect(r"shop sent 13 13\n")
        menu = self.wait_for_window("shop-open", SHOP_COLOUR, SHOP)

        # The buy page: the tea, one at a time, asks at once.
        self.click(*shop_row(0))
        self.wait_for_page("buy-page", menu, SHOP)
        self.click(*shop_row(0))
        self.confirm(client, 9)
        self.expect_request(13, 11)
        self.server.expect(r"shop sent 13 11\n")

        # The tonics, up to five: the amount box takes 3, then the confirm.
        self.click(*shop_row(1))
        client.expect(r"trace: popup amount 8\n")
        self.display.tap("BackSpace")
        self.display.type_text("3")
        self.click(*AMOUNT_CONFIRM)
        self.confirm(client, 9)
        self.expect_request(13, 11)
        self.server.expect(r"shop sent 13 11\n")
        bought = self.sent_fields("SendShop11")
        self.assertEqual([(b["item"], b["amount"], b["window"]) for b in bought],
                         [(str(shops.MINT_TEA), "1", str(shops.SHOP_ID)),
                          (str(shops.RED_TONIC), "3", str(shops.SHOP_ID))])

        # Back to the menu, then the craft page and its recipe.
        self.click(SHOP[0] + 93, SHOP[1] + 266)
        self.click(*shop_row(2))
        self.click(*shop_row(0))
        crafter = self.wait_for_window("crafter", CRAFTER_COLOUR, CRAFTER)
        self.click(*CRAFT_BUTTON)
        self.confirm(client, 27)
        self.expect_request(13, 6)
        self.server.expect(r"shop heard SendShop6 item=%d window=%d\n"
                           % (shops.HERBAL_SALVE, shops.SHOP_ID))
        self.server.expect(r"shop sent 13 6\n")
        # One tea and two tonics are used: the held counts change.
        self.wait_for_page("crafted", crafter, CRAFTER)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
