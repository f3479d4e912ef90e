"""Items as a player has them: the server gives items and they show on the
inventory tab; a double click uses a tonic or equips a blade; the paperdoll
button asks for the own paperdoll, which opens and shows the blade once the
server has equipped it; the drop button drops a single item where the
character stands; the junk button asks before destroying.

Presses on the map view and on the paperdoll window come with the game's
click wiring; until then the drops onto the paperdoll's slots and the
ground, and the paperdoll's other button, are left to their own tests."""

import json
import os
import sys
import unittest

from harness import SERVER_FOLDER
from menu_flow import MenuTestCase

sys.path.insert(0, SERVER_FOLDER)
from loopback import server as loopback_server  # noqa: E402

OWN_ID = loopback_server.OWN_ID

# Sample items (tools/sampledata/table_writer.cpp): their ids.
RED_TONIC = 4     # heals 40 HP, one cell
SHORT_BLADE = 11  # a weapon, one column and four rows
FELT_CAP = 14     # a hat, two columns and one row

# The bottom panel's buttons and the inventory tab's drop and junk buttons.
INVENTORY_BUTTON = (80, 359)
PAPERDOLL_BUTTON = (611, 359)
DROP_BUTTON = (572, 406)
JUNK_BUTTON = (572, 434)

# The grid's cells, placed first-fit after the gold (0, 0) and the wooden
# tokens (1, 0) of the entering record.
GRID = (114, 339, 556, 443)
TONIC_CELL = (2, 0)
BLADE_CELL = (3, 0)
CAP_CELL = (4, 0)

# The paperdoll window at its default corner, and its weapon slot.
PAPERDOLL = (130, 30, 500, 290)
WEAPON_SLOT = (120 + 21, 16 + 81, 120 + 76, 16 + 178)


def cell(col, row):
    return (114 + 26 * col + 8, 339 + 26 * row + 8)


def number(value, width):
    return [value, width]


def statistics(max_hp):
    """The statistics block: maximum HP and TP, six base values, five
    derived values."""
    return [number(max_hp, 2), number(10, 2)] + [number(4, 2)] * 6 + [number(1, 2)] * 5


def given(item, amount, weight):
    return {"on": "Welcome15", "family": 14, "action": 26,
            "fields": [number(item, 2), number(amount, 3), number(weight, 1), number(0, 1)]}


SCRIPT = [
    given(RED_TONIC, 2, 4),
    given(SHORT_BLADE, 1, 5),
    given(FELT_CAP, 1, 6),
    # The own paperdoll: six texts, then the character, class, gender,
    # further number, fifteen empty slots and the icon.
    {"on": "SendPaperdoll1", "family": 30, "action": 3,
     "fields": ["aria", "sep", "of the harbour", "sep", "", "sep", "", "sep", "", "sep", "",
                "sep", number(OWN_ID, 2), number(2, 1), number(0, 1), number(0, 1)]
     + [number(0, 2)] * 15 + [number(6, 1)]},
    # The blade equipped: the appearance record, the item, none left, sub-slot
    # 0, and statistics with a maximum HP of 50 (the own record has 30 of 30).
    {"on": "SendPaperdoll7", "family": 30, "action": 5,
     "fields": [number(OWN_ID, 2)] + [number(0, 1)] * 12
     + [number(SHORT_BLADE, 2), number(0, 3), number(0, 1)] + statistics(50)},
    # The tonic used: HP 50 now.
    {"on": "SendItem10", "family": 14, "action": 3,
     "fields": [number(3, 1), number(RED_TONIC, 2), number(1, 4), number(5, 1), number(50, 1),
                number(0, 4), number(50, 2), number(10, 2)]},
]


class ItemsTest(MenuTestCase):
    def enter(self):
        script = os.path.join(self.temp, "items.json")
        with open(script, "w") as out:
            json.dump(SCRIPT, out)
        client = self.enter_game("--items", script)
        self.server.expect(r"items sent 14 26\n")
        return client

    def double_click(self, x, y):
        self.display.xdotool("mousemove", "--window", self.window, *self.to_window(x, y),
                             "sleep", 0.1, "click", "--repeat", 2, "--delay", 60, 1)

    def test_given_items_show_and_are_used_equipped_and_dropped(self):
        client = self.enter()
        self.server.expect(r"items sent 14 26\n")
        self.server.expect(r"items sent 14 26\n")
        before = self.step("entered")
        self.click(*INVENTORY_BUTTON)
        client.expect(r"trace: screen 6\b")
        self.wait_for_change("inventory", before, GRID)

        self.click(*PAPERDOLL_BUTTON)
        self.expect_request(30, 1)
        self.server.expect(r"items heard SendPaperdoll1 player=%d\n" % OWN_ID)
        paperdoll = self.wait_for_change("paperdoll", before, PAPERDOLL)

        # A double click equips the blade; the server's answer shows it on
        # the weapon slot.
        self.double_click(*cell(*BLADE_CELL))
        self.expect_request(30, 7)
        self.server.expect(r"items heard SendPaperdoll7 item=%d slot=0\n" % SHORT_BLADE)
        self.wait_for_change("blade-worn", paperdoll, WEAPON_SLOT)

        # With a maximum HP above the HP, the tonic is used.
        self.double_click(*cell(*TONIC_CELL))
        self.expect_request(14, 10)
        self.server.expect(r"items heard SendItem10 item=%d\n" % RED_TONIC)
        self.server.expect(r"items sent 14 3\n")
        self.step("tonic-used")

        # A single cap dropped with the drop button: where the character stands.
        self.click(*cell(*CAP_CELL))
        self.click(*DROP_BUTTON)
        self.expect_request(14, 24)
        self.server.expect(r"items heard SendItem24 amount=1 item=%d" % FELT_CAP)

        # The junk button asks first.
        self.click(*cell(*CAP_CELL))
        self.click(*JUNK_BUTTON)
        client.expect(r"trace: popup \w+ 26\b")
        self.step("junk-asks")

        self.display.request_close(self.window)
        client.expect(r"trace: state 2\b")
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
