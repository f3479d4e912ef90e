"""Items as a player has them: the server gives items and they show on the
inventory tab; a stack let go beside the character asks how many and drops
them on that cell; the paperdoll button asks for the own paperdoll, which
opens; the blade dragged onto its weapon slot is equipped and shows there
once the server says so, and a right click on the slot takes it off again;
a double click uses a tonic, which fills the HP bar; the drop button drops
a single item where the character stands; the junk button asks before
destroying, and its confirm destroys. A lifted item's picture follows the
pointer over the view. Gold dropped over the warning's threshold asks
first, once."""

import json
import os
import sys
import unittest

from harness import SERVER_FOLDER
from test_clicks import pointer_on_cell
from picture import close_to
from test_interface import PAPERDOLL_COLOUR, THEME_FILE_2
from test_world import ENTERING_CHARACTER, GROUND, HP_FILL_END, VIEW, WorldCase, bitmap_colour

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering, request_log, server as loopback_server  # noqa: E402

OWN_ID = loopback_server.OWN_ID

# Sample items (tools/sampledata/table_writer.cpp): their ids. The gold is
# item 1.
GOLD = 1
RED_TONIC = 4     # heals 40 HP, one cell
SHORT_BLADE = 11  # a weapon, one column and four rows
FELT_CAP = 14     # a hat, two columns and one row
COPPER_COIN = 3   # one cell, given as a stack

# The bottom panel's buttons, the inventory tab's picture and its drop and
# junk buttons.
INVENTORY_BUTTON = (80, 359)
INVENTORY_PANEL = bitmap_colour(2, 144, THEME_FILE_2)
PAPERDOLL_BUTTON = (611, 359)
DROP_BUTTON = (572, 406)
JUNK_BUTTON = (572, 434)

# The grid's cells, placed first-fit after the gold (0, 0) and the wooden
# tokens (1, 0) of the entering record.
TONIC_CELL = (2, 0)
# The bottom bar's widget, set to show the carried weight.
WEIGHT_WIDGET = (543, 452, 629, 470)
BLADE_CELL = (3, 0)
CAP_CELL = (4, 0)
COIN_CELL = (6, 0)

# A point over the view's open ground, away from the own character, the box
# around it where a lifted item's picture hangs, blended half over the
# view, and the fewest of its pixels that picture covers.
OVER_VIEW = (160, 220)
AT_POINTER = (OVER_VIEW[0] - 16, OVER_VIEW[1] - 16, OVER_VIEW[0] + 16, OVER_VIEW[1] + 16)
HELD_PICTURE = 200

# The map cell below the own character's: open ground.
BESIDE = (entering.OWN_CELL[0], entering.OWN_CELL[1] + 1)

# The amount box at its default corner: its number box and confirm button.
AMOUNT_BOX = (190, 70)
AMOUNT_EDIT = (AMOUNT_BOX[0] + 170, AMOUNT_BOX[1] + 104)
AMOUNT_CONFIRM = (AMOUNT_BOX[0] + 104, AMOUNT_BOX[1] + 138)
# The message box at its default corner, and its confirm button.
MESSAGE_BOX = (190, 100)
MESSAGE_CONFIRM = (MESSAGE_BOX[0] + 134, MESSAGE_BOX[1] + 96)

# The gold lies first on the grid. The level of the character the tests
# enter with puts the gold drop's warning at its level x 1000 + 1000.
GOLD_CELL = (0, 0)
HELD_GOLD = 9000
WARNED_DROP = ENTERING_CHARACTER.level * 1000 + 1000
# The warning's box has one button, at 183 to 272 and 83 to 109 of it.
MESSAGE_CLOSE = (MESSAGE_BOX[0] + 228, MESSAGE_BOX[1] + 96)

# The paperdoll window at its default corner, and its weapon slot.
PAPERDOLL = (130, 30, 500, 290)
WEAPON_SLOT = (120 + 21, 16 + 81, 120 + 76, 16 + 178)
PAPERDOLL_OK = (120 + 322, 16 + 267)


def cell(col, row):
    return (114 + 26 * col + 8, 339 + 26 * row + 8)


def item_colour(item):
    """The colour of an item's picture in the inventory, on the paperdoll and
    at the pointer: a sample item's graphic is its id, its picture 2g + 100
    of graphics file 23 (on the ground 2g + 101)."""
    return bitmap_colour(23, 2 * item + 100)


def held_pixels(bare, picture, item, box):
    """How many logical pixels of box show the item's picture blended half
    over what picture bare showed there."""
    colour = item_colour(item)
    return sum(close_to(now, tuple((a + b) // 2 for a, b in zip(colour, seen)), 6)
               for seen, now in zip(bare.logical_pixels(box), picture.logical_pixels(box)))


def number(value, width):
    return [value, width]


def statistics(max_hp):
    """The statistics block: maximum HP and TP, six base values, five
    derived values."""
    return [number(max_hp, 2), number(10, 2)] + [number(4, 2)] * 6 + [number(1, 2)] * 5


def given(item, amount, weight):
    return {"on": "Welcome15", "family": 14, "action": 26,
            "fields": [number(item, 2), number(amount, 3), number(weight, 1), number(0, 1)]}


def appearance():
    """The own character's appearance record: the id and twelve bytes."""
    return [number(OWN_ID, 2)] + [number(0, 1)] * 12


SCRIPT = [
    given(RED_TONIC, 2, 4),
    given(SHORT_BLADE, 1, 5),
    given(FELT_CAP, 1, 6),
    given(COPPER_COIN, 5, 7),
    # The own paperdoll: six texts, then the character, class, gender,
    # further number, fifteen empty slots and the icon.
    {"on": "SendPaperdoll1", "family": 30, "action": 3,
     "fields": ["aria", "sep", "of the harbour", "sep", "", "sep", "", "sep", "", "sep", "",
                "sep", number(OWN_ID, 2), number(2, 1), number(0, 1), number(0, 1)]
     + [number(0, 2)] * 15 + [number(6, 1)]},
    # The blade equipped: the appearance record, the item, none left, sub-slot
    # 0, and statistics with a maximum HP of 50 (the own record has 30 of 30).
    {"on": "SendPaperdoll7", "family": 30, "action": 5,
     "fields": appearance() + [number(SHORT_BLADE, 2), number(0, 3), number(0, 1)]
     + statistics(50)},
    # The blade taken off: the item and its sub-slot, the same statistics.
    {"on": "SendPaperdoll4", "family": 30, "action": 4,
     "fields": appearance() + [number(SHORT_BLADE, 2), number(0, 1)] + statistics(50)},
    # The tonic used: HP 50 now.
    {"on": "SendItem10", "family": 14, "action": 3,
     "fields": [number(3, 1), number(RED_TONIC, 2), number(1, 4), number(5, 1), number(50, 1),
                number(0, 4), number(50, 2), number(10, 2)]},
]


class ItemMoves:
    """Lifting an item off the inventory's grid and dropping gold beside the
    own character, for a WorldCase."""

    def lift(self, name, item, at, to):
        """A click lifts the item at the logical point at (a cell's, as cell
        gives it), whose picture then leaves the cell; the pointer goes on to
        point to. A press held over two 120 ms ticks is a drag, which the
        release puts back: a loaded client that handles the release late
        sees one. So the click is a quick one, and is made again until the
        cell shows the item no more."""
        self.move(*to)
        x, y = at
        box = (x - 8, y - 8, x + 18, y + 18)
        colour = item_colour(item)
        self.wait_for_picture(name + "-not-held", lambda p: self.shows(p, colour, box))

        def click():
            self.point_at(*at)
            self.display.xdotool("click", 1)
            self.move(*to)

        self.until_shown([click] * 3, name, lambda p: not self.shows(p, colour, box))

    def drop_gold(self, amount):
        """The gold lifted, let go beside the character, and the amount box
        confirmed with amount."""
        self.lift("gold-held", GOLD, cell(*GOLD_CELL), pointer_on_cell(*BESIDE))
        self.click(*pointer_on_cell(*BESIDE))
        self.client.expect(r"trace: popup amount 1\n")
        self.click(*AMOUNT_EDIT)
        for _ in range(6):
            self.display.tap("BackSpace")
        self.display.type_text(str(amount))
        self.step("gold-amount")
        self.click(*AMOUNT_CONFIRM)


class ItemsTest(ItemMoves, WorldCase):
    def enter(self):
        script = os.path.join(self.temp, "items.json")
        with open(script, "w") as out:
            json.dump(SCRIPT, out)
        # The bottom bar's widget shows the carried weight.
        client = self.enter_game("--items", script, statuswidget="2")
        for _ in range(4):
            self.server.expect(r"items sent 14 26\n")
        return client

    def test_a_lifted_item_s_picture_follows_the_pointer_over_the_view(self):
        client = self.enter()
        self.wait_for_picture("entered", lambda p: self.shows(p, GROUND, VIEW))
        self.show_tab("inventory", INVENTORY_BUTTON, 6, INVENTORY_PANEL)
        self.move(*OVER_VIEW)
        bare = self.step("pointer-over-the-view")
        self.lift("tonic-held", RED_TONIC, cell(*TONIC_CELL), OVER_VIEW)
        self.wait_for_picture(
            "tonic-at-the-pointer",
            lambda p: held_pixels(bare, p, RED_TONIC, AT_POINTER) >= HELD_PICTURE)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_given_items_are_dropped_equipped_taken_off_used_and_destroyed(self):
        client = self.enter()
        # The game drawn, its HP bar full (30 of 30).
        before = self.wait_for_picture("entered", lambda p: self.shows(p, GROUND, VIEW))
        self.show_tab("inventory", INVENTORY_BUTTON, 6, INVENTORY_PANEL)

        # A stack lifted and let go on the cell below the character: the
        # amount box asks, and three of the five go onto that cell.
        # The drop goes to the cell the last hover pass saw under the pointer.
        self.lift("coin-held", COPPER_COIN, cell(*COIN_CELL), pointer_on_cell(*BESIDE))
        self.click(*pointer_on_cell(*BESIDE))
        client.expect(r"trace: popup amount 1\n")
        self.click(*AMOUNT_EDIT)
        self.display.tap("BackSpace")
        self.display.type_text("3")
        self.step("amount-typed")
        self.click(*AMOUNT_CONFIRM)
        self.expect_request(14, 24)
        self.server.expect(r"items heard SendItem24 amount=3 item=%d x=%d y=%d\n"
                           % ((COPPER_COIN,) + BESIDE))

        self.click(*PAPERDOLL_BUTTON)
        self.expect_request(30, 1)
        self.server.expect(r"items heard SendPaperdoll1 player=%d\n" % OWN_ID)
        paperdoll = self.wait_for_window("paperdoll", PAPERDOLL_COLOUR, PAPERDOLL)
        blade = item_colour(SHORT_BLADE)
        self.assertFalse(self.shows(paperdoll, blade, WEAPON_SLOT))

        # The blade dragged onto the weapon slot is equipped; the server's
        # answer shows it there.
        slot = ((WEAPON_SLOT[0] + WEAPON_SLOT[2]) // 2, (WEAPON_SLOT[1] + WEAPON_SLOT[3]) // 2)
        self.drag(cell(*BLADE_CELL), slot)
        self.expect_request(30, 7)
        self.server.expect(r"items heard SendPaperdoll7 item=%d slot=0\n" % SHORT_BLADE)
        self.wait_for_picture("blade-worn", lambda p: self.shows(p, blade, WEAPON_SLOT))

        # A right click on the slot takes it off; the server gives it back.
        self.click(*slot, button=3)
        self.expect_request(30, 4)
        self.server.expect(r"items heard SendPaperdoll4 item=%d slot=0\n" % SHORT_BLADE)
        self.server.expect(r"items sent 30 4\n")
        self.wait_for_picture("blade-taken-off", lambda p: not self.shows(p, blade, WEAPON_SLOT))
        self.click(*PAPERDOLL_OK)
        closed = self.wait_for_picture("paperdoll-closed",
                                       lambda p: not self.shows(p, PAPERDOLL_COLOUR, PAPERDOLL))

        # The blade's maximum HP of 50 left the HP bar short of full; with the
        # maximum above the HP the tonic is used, and the bar fills again.
        # (Its number over the character shows for about a second only, which
        # a loaded machine's screenshots can miss: the bar stays.)
        self.assertNotEqual(closed.area(self.window_box(HP_FILL_END)),
                            before.area(self.window_box(HP_FILL_END)), "50 HP at most")
        self.double_click_until(*cell(*TONIC_CELL),
                                lambda: "items heard SendItem10" in self.server.text())
        self.expect_request(14, 10)
        self.server.expect(r"items heard SendItem10 item=%d\n" % RED_TONIC)
        self.server.expect(r"items sent 14 3\n")
        self.wait_for_picture("tonic-used", lambda p: p.area(self.window_box(HP_FILL_END))
                              == before.area(self.window_box(HP_FILL_END)))
        # The answer also carried the weight, 5 of 50: the widget shows it.
        self.wait_for_change("weight-widget", closed, WEIGHT_WIDGET)

        # A single cap dropped with the drop button: where the character stands.
        self.lift("cap-held", FELT_CAP, cell(*CAP_CELL), DROP_BUTTON)
        self.click(*DROP_BUTTON)
        self.expect_request(14, 24)
        self.server.expect(r"items heard SendItem24 amount=1 item=%d x=None y=None\n" % FELT_CAP)

        # The junk button asks first; its confirm destroys the cap.
        self.lift("cap-held-again", FELT_CAP, cell(*CAP_CELL), JUNK_BUTTON)
        self.click(*JUNK_BUTTON)
        client.expect(r"trace: popup message 26\n")
        self.step("junk-asks")
        self.click(*MESSAGE_CONFIRM)
        self.expect_request(14, 25)
        self.server.expect(r"items heard SendItem25 amount=1 item=%d\n" % FELT_CAP)

        self.display.request_close(self.window)
        client.expect(r"trace: state 2\b")
        self.assert_clean_exit(client)

    def test_a_large_gold_drop_asks_first_once(self):
        client = self.enter_game("--gold", str(HELD_GOLD), "--request-log")
        self.wait_for_picture("entered", lambda p: self.shows(p, GROUND, VIEW))
        self.show_tab("inventory", INVENTORY_BUTTON, 6, INVENTORY_PANEL)
        # The first drop over the threshold is held back: the warning asks.
        self.drop_gold(WARNED_DROP)
        client.expect(r"trace: popup message 0\n")
        self.step("warned")
        self.click(*MESSAGE_CLOSE)
        # Asked once: the same drop now goes out, and it is the only one.
        self.drop_gold(WARNED_DROP)
        self.expect_request(14, 24)
        self.server.expect(r"fields SendItem24 ")
        drops = [fields for name, _, fields in request_log.parse(self.server.text())
                 if name == "SendItem24"]
        self.assertEqual([(f["item"], f["amount"]) for f in drops], [("1", str(WARNED_DROP))])
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
