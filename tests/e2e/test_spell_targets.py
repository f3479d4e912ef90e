"""Spells aimed and kept at hand, as a player uses them: an attack spell
armed in the spell book shows its icon by the view's right edge, and a click
on an NPC chants it and casts it on that NPC after the spell's cast time; a
spell dragged out of the book onto the hotkey bar stays in its slot and its
F-key chants it.

The loopback server's character knows Mend (a self heal, cast time 1) in the
first cell of the book and Spark (an attack on NPCs or characters, cast time
3) in the second; the dock crab (an NPC spells may hit) appears beside the
own character on a cue."""

import json
import os
import sys
import unittest

from harness import SERVER_FOLDER
from test_interface import HOTKEY_COLOUR
from test_spells import HOTKEY_BAR, MEND, SPARK, SPELLS_PANEL
from test_world import (CRAB_INDEX, DAY_CS, DOCK_CRAB, GROUND, PANEL, VIEW, WorldCase,
                        cell_point)
from waiting import wait_until

sys.path.insert(0, SERVER_FOLDER)
from loopback import request_log  # noqa: E402

SPARK_ID = 2
MEND_ID = 1
CRAB_CELL = (8, 8)
# Spark's cast time of 3 is 12 steps of 120 ms (1.44 s) between the chant
# and the cast. The stamps are the client's own clock, so the gap does not
# depend on how fast the server reads; after a stall the client runs at
# most 50 of its missed 6 ms ticks in a burst, so a loaded machine shortens
# the gap by 0.3 s at most. The bound still tells the chant from a cast at
# once.
LEAST_CHANT_CS = 90
# The hotkey bar at its start (97, 135): its first slot's area begins 18, 25
# from the corner.
FIRST_SLOT = (97 + 18 + 20, 135 + 25 + 20)
FIRST_SLOT_AREA = (FIRST_SLOT[0] - 20, FIRST_SLOT[1] - 20, FIRST_SLOT[0] + 20, FIRST_SLOT[1] + 20)
CLOSE_BUTTON = (97 + 227, 135 + 148)
# The status icon of an armed spell, by the view's right edge, where
# nothing else changes.
ARMED_ICON = (602, 282, 618, 297)


class SpellTargetsTest(WorldCase):
    def requests_of(self, name):
        return [r for r in request_log.parse(self.server.text()) if r[0] == name]

    def show_spell_book(self):
        self.tap_until_shown("alt+s", "spell-book", lambda p: self.shows(p, SPELLS_PANEL, PANEL))

    def hotkey_texts(self):
        """The stored hotkey slots of the character: {"item0": "2:1", ...}."""
        return self.stored_layout("hotkeys")

    def test_an_attack_spell_clicked_onto_an_npc_is_cast_on_it(self):
        script = os.path.join(self.temp, "npcs.json")
        with open(script, "w") as out:
            json.dump([{"on": "cue appear", "action": 5,
                        "npcs": [[CRAB_INDEX, 2, *CRAB_CELL, 0]]}], out)
        client = self.enter_game("--npcs", script, "--cues", "--request-log")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.server.write_line("appear")
        self.server.expect(r"npc update 5\n")
        x, y = cell_point(*CRAB_CELL)
        self.wait_for_picture("crab", lambda p: self.shows(p, DOCK_CRAB, (x - 15, y - 10, x + 12, y + 70)))
        self.show_spell_book()
        # The other button arms Spark: the next press in the view aims it.
        unarmed = self.step("spark-not-armed")
        self.click(*SPARK, button=3)
        self.wait_for_change("spark-armed", unarmed, ARMED_ICON)
        # The crab's sprite (44 by 44) stands on its cell's point.
        self.click(x, y + 38)
        self.expect_request(12, 1)
        self.expect_request(12, 31)
        self.server.expect(r"fields SendSpell31_2 ")
        chants = self.requests_of("SendSpell1")
        casts = self.requests_of("SendSpell31_2")
        self.assertEqual([f["spell"] for _, _, f in chants], [str(SPARK_ID)])
        self.assertEqual([(f["spell"], f["target"]) for _, _, f in casts],
                         [(str(SPARK_ID), str(CRAB_INDEX))])
        chanted = (int(casts[0][2]["time"]) - int(chants[0][2]["time"])) % DAY_CS
        self.assertGreaterEqual(chanted, LEAST_CHANT_CS)
        self.assertEqual(self.requests_of("SendWalk8"), [], "a press that casts walks nowhere")
        self.step("cast")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_a_spell_dragged_onto_the_hotkey_bar_is_chanted_by_its_f_key(self):
        client = self.enter_game("--request-log")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        # No Alt shortcut runs while a window such as the bar is open, and
        # one runs only 48 ticks after the last.
        self.show_spell_book()
        self.tap_until_shown("alt+h", "hotkey-bar", lambda p: self.shows(p, HOTKEY_COLOUR, HOTKEY_BAR))
        # A first press selects Mend; a press on the selected spell takes it
        # in hand, and the drag lets it go over the bar's first slot. The
        # client handles the presses in their order.
        before = self.step("bar-empty")
        self.click(*MEND)
        self.drag(MEND, FIRST_SLOT)
        wait_until(lambda: self.hotkey_texts().get("item0") == "2:%d" % MEND_ID, interval=0.2)
        self.assertEqual(self.hotkey_texts().get("item0"), "2:%d" % MEND_ID)
        self.wait_for_page("mend-on-the-bar", before, FIRST_SLOT_AREA)
        self.assertEqual(self.requests_of("SendSpell1"), [], "a drop chants nothing")
        # The F-keys act once the bar is closed again.
        self.click(*CLOSE_BUTTON)
        self.wait_for_picture("bar-closed", lambda p: not self.shows(p, HOTKEY_COLOUR, HOTKEY_BAR))
        self.display.tap("F1")
        self.expect_request(12, 1)
        self.server.expect(r"fields SendSpell1 ")
        self.assertEqual([f["spell"] for _, _, f in self.requests_of("SendSpell1")],
                         [str(MEND_ID)])
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
