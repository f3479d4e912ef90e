"""The bank, the chest and the locker as a player uses them: a click on the
banker beside the own character opens the bank; the deposit row asks the
amount, and the 40 typed go into the bank, whose gold shows it; the withdraw
row takes 1000 out, and the upgrade row, confirmed, buys a larger locker.
Closed again, the chest beside the character opens on a click, and the
other button takes a piece of its gold out; the server's locked chest, refused chest
and full locker show on the status line. The locker, on a click beside it, opens
and gives back a tonic, and takes two wooden tokens dropped on it from the
inventory through the amount box; the token left keeps its stored place."""

import json
import os
import sys
import unittest

from test_interface import THEME_FILE_2
from test_world import GROUND, TEXT_CHANGE, VIEW, WorldCase, bitmap_colour, cell_point

from harness import SERVER_FOLDER

sys.path.insert(0, SERVER_FOLDER)
from loopback import shops, stores  # noqa: E402

# Record 7 of the sample NPC table is the banker; it stands right of the own
# character, which stands right of the harbour's chest.
BANK_INDEX = 14
BANK_RECORD = 7
BESIDE_THE_CHEST = (4, 3)
BANK_CELL = (5, 3)
BESIDE_THE_LOCKER = (3, 10)
# The bank window at its corner and its picture: the gold right-aligned
# near its top, rows 37 pixels apart from 52 below its top, the close button
# at 93 to 181, 192 to 218 of it.
BANK = (185, 35, 455, 270)
BANK_COLOUR = bitmap_colour(2, 153, THEME_FILE_2)
BANK_GOLD = (BANK[0] + 150, BANK[1] + 15, BANK[0] + 245, BANK[1] + 40)
BANK_CLOSE = (BANK[0] + 130, BANK[1] + 205)
# The chest at its corner and its picture, its first row from 18 below its
# top; the locker and its picture (the service windows'), its first cell 17
# right and 50 below its corner.
CHEST = (35, 23, 305, 293)
CHEST_COLOUR = bitmap_colour(2, 151, THEME_FILE_2)
CHEST_FIRST_ROW = (CHEST[0] + 100, CHEST[1] + 35)
# The first row's amount, "x 50", from 76 right and 45 below the corner.
CHEST_FIRST_AMOUNT = (CHEST[0] + 70, CHEST[1] + 40, CHEST[0] + 160, CHEST[1] + 62)
LOCKER = (49, 13, 333, 303)
LOCKER_COLOUR = bitmap_colour(2, 152, THEME_FILE_2)
LOCKER_FIRST_CELL = (LOCKER[0] + 35, LOCKER[1] + 65)
# The first cell's amount, a single digit 61 right and 73 below the corner.
LOCKER_FIRST_AMOUNT = (LOCKER[0] + 50, LOCKER[1] + 68, LOCKER[0] + 75, LOCKER[1] + 88)
# The locker's third cell, where a new kind of item goes; a point of its
# drop zone.
LOCKER_THIRD_CELL = (LOCKER[0] + 16 + 57 * 2, LOCKER[1] + 50, LOCKER[0] + 70 + 57 * 2, LOCKER[1] + 86)
LOCKER_DROP = (LOCKER[0] + 150, LOCKER[1] + 150)
# The bottom panel's inventory button and the grid's cell of the wooden
# tokens the entering record gives (the gold is on the first cell).
INVENTORY_BUTTON = (80, 359)
TOKENS_CELL = (114 + 26 + 8, 339 + 8)
AMOUNT_EDIT = (190 + 170, 70 + 104)
# The game's message box opens at 190, 100, its confirm button at 90 to 178,
# 83 to 109 of it; the amount box opens at 190, 70, its confirm button at 60
# to 148, 125 to 151 of it.
MESSAGE_CONFIRM = (190 + 134, 100 + 96)
AMOUNT_CONFIRM = (190 + 104, 70 + 138)


def bank_row(row):
    return (BANK[0] + 120, BANK[1] + 70 + 37 * row)


class StoresTest(WorldCase):
    def enter_at(self, own, *options):
        client = self.enter_game("--stores", "--own-cell", *map(str, own), *options)
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        return client

    def type_amount(self, client, purpose, amount):
        client.expect(r"trace: popup amount %d\n" % purpose)
        for _ in range(6):
            self.display.tap("BackSpace")
        self.display.type_text(str(amount))
        self.click(*AMOUNT_CONFIRM)

    def test_the_bank_moves_gold_and_sells_an_upgrade_then_the_chest_gives_its_gold(self):
        script = os.path.join(self.temp, "banker.json")
        with open(script, "w") as out:
            json.dump([{"on": "entered", "action": 5,
                        "npcs": [[BANK_INDEX, BANK_RECORD, *BANK_CELL, 0]]}], out)
        client = self.enter_at(BESIDE_THE_CHEST, "--npcs", script, "--cues")
        self.server.expect(r"npc update 5\n")
        x, y = cell_point(*BANK_CELL, own=BESIDE_THE_CHEST)
        # The banker drawn is the picture the bank's window changes, and the
        # client knows it to be pressed.
        self.wait_for_figures("banker", (BANK_RECORD, (x, y)))
        # A click on the banker's body asks for the bank.
        self.click(x, y + 10)
        self.server.expect(r"stores heard SendBank13 npc=%d\n" % BANK_INDEX)
        self.server.expect(r"stores sent 36 13\n")
        opened = self.wait_for_window("bank-open", BANK_COLOUR, BANK)

        # Deposit: 40 of the 120 held go in, the bank's gold shows 1040.
        self.click(*bank_row(0))
        self.type_amount(client, 6, 40)
        self.server.expect(r"stores heard SendBank7 amount=40 window=%d\n" % stores.BANK_NUMBER)
        self.server.expect(r"stores sent 36 3\n")
        deposited = self.wait_for_page("deposited", opened, BANK_GOLD, least=TEXT_CHANGE)

        # Withdraw 1000, then the upgrade for 1000 is asked and confirmed.
        self.click(*bank_row(1))
        self.type_amount(client, 7, 1000)
        self.server.expect(r"stores heard SendBank9 amount=1000 window=%d\n" % stores.BANK_NUMBER)
        self.server.expect(r"stores sent 36 3\n")
        self.wait_for_page("withdrawn", deposited, BANK_GOLD, least=TEXT_CHANGE)
        self.click(*bank_row(2))
        client.expect(r"trace: popup message 25\n")
        self.step("upgrade-question")
        self.click(*MESSAGE_CONFIRM)
        self.server.expect(r"stores heard SendLocker11\b")
        self.server.expect(r"stores sent 37 11\n")

        # Closed, the bank leaves the view to the chest.
        self.click(*BANK_CLOSE)
        self.wait_for_picture("bank-closed", lambda p: self.shows(p, GROUND, BANK))
        cx, cy = cell_point(*stores.CHEST_CELL, own=BESIDE_THE_CHEST)
        self.click(cx, cy + 30)
        self.server.expect(r"stores heard SendChest13 x=3 y=3\n")
        self.server.expect(r"stores sent 33 13\n")
        chest = self.wait_for_window("chest-open", CHEST_COLOUR, CHEST)
        # The other button takes a piece of the gold, the first row.
        self.click(*CHEST_FIRST_ROW, button=3)
        self.server.expect(r"stores heard SendChest9 item=%d x=3 y=3\n" % stores.GOLD)
        self.server.expect(r"stores sent 33 27\n")
        self.wait_for_page("gold-taken", chest, CHEST_FIRST_AMOUNT, least=TEXT_CHANGE)

        # The server's refusals: a locked chest names its key, a refused
        # chest says so, and a full locker tells its room at the level just
        # bought, 25 + 5.
        self.server.write_line("chest locked 1")
        self.server.expect(r"stores sent 33 14\n")
        client.expect(r"trace: status \[ [^\]]* \] The chest is locked and needs its key - \S")
        self.server.write_line("chest refused")
        client.expect(r"trace: status \[ [^\]]* \] The chest will not open\.\n")
        self.server.write_line("locker full")
        client.expect(r"trace: status \[ [^\]]* \] Your locker holds only 30 kinds of item\.\n")
        self.step("locker-full")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_locker_opens_beside_it_gives_back_a_tonic_and_takes_two_tokens(self):
        client = self.enter_at(BESIDE_THE_LOCKER)
        lx, ly = cell_point(*stores.LOCKER_CELL, own=BESIDE_THE_LOCKER)
        self.click(lx, ly + 20)
        self.server.expect(r"stores heard SendLocker13 x=2 y=10\n")
        self.server.expect(r"stores sent 37 13\n")
        opened = self.wait_for_window("locker-open", LOCKER_COLOUR, LOCKER)
        self.click(*LOCKER_FIRST_CELL, button=3)
        self.server.expect(r"stores heard SendLocker9 item=%d x=2 y=10\n" % shops.RED_TONIC)
        self.server.expect(r"stores sent 37 27\n")
        # Five tonics become four: with the pointer away (no tooltip), the
        # cell's number changes.
        taken = self.wait_for_page("tonic-taken", opened, LOCKER_FIRST_AMOUNT, least=TEXT_CHANGE)

        # Two of the three wooden tokens, picked up on the inventory tab and
        # let go on the locker, go in through the amount box.
        self.click(*INVENTORY_BUTTON)
        client.expect(r"trace: screen 6\b")
        self.click(*TOKENS_CELL)
        self.move(*LOCKER_DROP)
        self.click(*LOCKER_DROP)
        client.expect(r"trace: popup amount 10\n")
        self.click(*AMOUNT_EDIT)
        self.display.tap("BackSpace")
        self.display.type_text("2")
        self.click(*AMOUNT_CONFIRM)
        self.server.expect(r"stores heard SendLocker7 amount=2 item=%d x=2 y=10\n"
                           % shops.WOODEN_TOKEN)
        self.server.expect(r"stores sent 37 3\n")
        self.wait_for_page("tokens-stored", taken, LOCKER_THIRD_CELL)
        # The token left in the inventory keeps its place in the stored layout.
        self.assertEqual(self.stored_layout("inventory").get("item1"), str(shops.WOODEN_TOKEN))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
