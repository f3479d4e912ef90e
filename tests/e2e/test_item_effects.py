"""What using an item does, as a player sees it: a drink shows its notice over
the view, and the chat goes drunk, the character now and then swaying
(emote 11) and the next line typed reaching the server garbled; a homing
stone asks the server for its warp and the server ends it, but not while
the server holds the own character's actions; a skill book
puts its spell into the spell book, and a second one of the same spell is
refused without asking the server; an experience reward writes its gain
into the system chat tab, and another character's level rise shows its
effect on that character. The pointer resting on an inventory item or on
a paperdoll slot shows the item's tooltip; the spell a skill book taught,
aimed at an NPC, pops up what it found about the NPC's weakness.

The loopback server (--item-uses, loopback.item_uses) gives the character
its stock of sample consumables on entering, after the gold (cell 0, 0)
and the wooden tokens (cell 1, 0): they lie first-fit on the inventory's
grid in the order given."""

import json
import os
import re
import sys
import unittest

from harness import SERVER_FOLDER
from picture import changed_pixels, pixels_of
from test_chat import CHAT_BUTTON, CHAT_LINES, CHAT_PANEL
from test_interface import PAPERDOLL_COLOUR, THEME_FILE_2
from test_items import (INVENTORY_BUTTON, PAPERDOLL, PAPERDOLL_BUTTON, WEAPON_SLOT, cell,
                        item_colour)
from test_panel import PLAYER_LIST_BUTTON
from test_spells import SPELLS_PANEL, icon_colour
from test_world import (ARRIVAL_EFFECT, ARRIVING_SKIN, CRAB_INDEX, DOCK_CRAB, GROUND,
                        LEVEL_UP_EFFECT, PANEL, VIEW, WorldCase, bitmap_colour, cell_point)
from waiting import wait_until

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering, item_uses, request_log, server as loopback_server  # noqa: E402

OWN_ID = loopback_server.OWN_ID
TEA_CELL = (2, 0)
STONE_CELL = (3, 0)    # one column, two rows
PRIMER_CELL = (4, 0)
LEDGER_CELL = (5, 0)

# A notice stands at 20, 20 of the view, 50 pixels square, showing the
# item's picture.
NOTICE = (VIEW[0] + 20, VIEW[1] + 20, VIEW[0] + 70, VIEW[1] + 70)
# The status lines of a skill book already learned and of a drink
# (language text 91 under the label of kind 3, text 40).
ALREADY_LEARNED = re.compile(r"trace: status \[[^]]*\] You already learned this skill\.\n")
DRUNK = r"trace: status \[ System \] The drink goes to your head\.\n"
# The spell book's third cell, where a new spell goes after Mend and Spark;
# Tide sense's icon is number 7.
THIRD_SPELL = (311, 359)
THIRD_SPELL_CELL = (293, 339, 338, 391)
TIDE_SENSE_ICON = 7
# The chat page's system tab button, and its strip of tab buttons.
SYSTEM_TAB = (544, 443)
CHAT_TABS = (123, 433, 585, 448)
# The inventory tooltip of the tea's cell hangs right of it; the
# paperdoll's stands right of the weapon slot, centred on its anchor
# (120 + 76 + 6, 16 + 131).
TEA_TOOLTIP = (200, 346, 280, 372)
WEAPON_TOOLTIP = (205, 138, 290, 156)
# The weakness pop-up: 184 by 38 at 230, 244 of the view, cut from the
# pop-up sheet (2:170), and the fewest of its pixels that show it.
POPUP = (VIEW[0] + 230, VIEW[1] + 244, VIEW[0] + 414, VIEW[1] + 282)
POPUP_COLOUR = bitmap_colour(2, 170, THEME_FILE_2)
POPUP_SHOWN = 1000
CRAB_CELL = (8, 8)
SHORT_BLADE = 11
# The paperdoll record's slots come in this order: the weapon is the ninth.
WEAPON_ENTRY = 8

# A teleport item refused while the map holds the own actions: language
# text 121 on the status line.
HELD_BACK = re.compile(r"trace: status \[[^]]*\] No homing stone works here now\.\n")
# The player list's arrival (status text 19) and its request.
LIST_SHOWN = r"trace: status \[[^]]*\] The list of the players online came\.\n"
LIST_ASKED = r"trace: request 22 1\b"
# The server holds the own actions (Walk 14) just before it sends the first
# player list, and lets them go (Walk 13) before the second: each list's
# status line tells that the client has what came before it.
HOLD_SCRIPT = """\
on SendPlayerLookup1
hold
on SendPlayerLookup1
release
"""

# How often a player tries again what shows for a moment only, and how often
# the server tells of another's level rise, whose effect shows a few frames.
TRIES = 3
LEVEL_RISES = 8


def own_paperdoll():
    """The paperdoll record of the own character wearing the short blade."""
    slots = [[0, 2]] * 15
    slots[WEAPON_ENTRY] = [SHORT_BLADE, 2]
    return {"on": "SendPaperdoll1", "family": 30, "action": 3,
            "fields": ["aria", "sep", "of the harbour", "sep", "", "sep", "", "sep", "", "sep", "",
                       "sep", [OWN_ID, 2], [2, 1], [0, 1], [0, 1]] + slots + [[6, 1]]}


class ItemEffectsTest(WorldCase):
    def enter(self, *options):
        client = self.enter_game("--item-uses", "--request-log", *options)
        self.server.expect(r"item stock given\n")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        return client

    def requests_of(self, name):
        return [fields for n, _, fields in request_log.parse(self.server.text()) if n == name]

    def uses_of(self, item):
        return sum(1 for fields in self.requests_of("SendItem10") if fields["item"] == str(item))

    def show_inventory(self):
        self.click(*INVENTORY_BUTTON)
        self.client.expect(r"trace: screen 6\b")

    def use(self, item, at, answer):
        """Double clicks the item's cell until the server hears its use, and
        waits for the server's answer of the item's type."""
        heard = self.uses_of(item)
        self.assertTrue(self.double_click_until(*cell(*at), lambda: self.uses_of(item) > heard),
                        "item %d was never used" % item)
        self.server.expect(r"item use answered %d\n" % answer)

    def show_spell_book(self, name):
        """Alt+S until the panel shows the spell book; the picture."""
        return self.tap_until_shown("alt+s", name, lambda p: self.shows(p, SPELLS_PANEL, PANEL))

    def close(self, client):
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_a_drink_shows_its_notice_and_the_chat_goes_drunk(self):
        client = self.enter()
        self.show_inventory()
        # The notice shows for under a second, which a loaded machine's
        # screenshots can miss: the player drinks again.
        tea = item_colour(item_uses.MINT_TEA)
        self.assertFalse(self.shows(self.step("before-drink"), tea, NOTICE))
        self.until_shown([lambda: self.double_click(*cell(*TEA_CELL))] * TRIES, "drink-notice",
                         lambda p: self.shows(p, tea, NOTICE), wait=3.0)
        self.server.expect(r"item use answered %d\n" % item_uses.BEVERAGE)
        client.expect(DRUNK)
        # Drunk for twelve seconds, every 600 ms the character sways with
        # four chances in ten.
        self.server.expect(r"fields SendEmote21 at [\d.]+ emote=11\n", timeout=30)

        # Another drink, and a line typed while it lasts reaches the server
        # garbled.
        self.use(item_uses.MINT_TEA, TEA_CELL, item_uses.BEVERAGE)
        typed = "a quiet evening on the old pier"
        self.display.type_text(typed)
        self.display.tap("Return")
        self.expect_request(18, 21)
        self.server.expect(r"fields SendTalk21 ")
        said = self.requests_of("SendTalk21")[-1]["text"]
        self.assertNotEqual(said, typed)
        self.close(client)

    def test_a_homing_stone_asks_the_server_for_its_warp(self):
        client = self.enter()
        self.show_inventory()
        self.use(item_uses.HOMING_STONE, STONE_CELL, item_uses.TELEPORT)
        self.expect_request(19, 2)
        self.server.expect(r"item warp done\n")
        self.assertEqual([(f["map"], f["echo"]) for f in self.requests_of("Warp2")],
                         [(str(entering.MAP_ID), str(item_uses.WARP_ECHO))])
        self.close(client)

    def test_a_homing_stone_is_refused_while_the_server_holds_the_own_actions(self):
        script = os.path.join(self.temp, "hold.txt")
        with open(script, "w") as out:
            out.write(HOLD_SCRIPT)
        client = self.enter("--players", "--walk-script", script)
        self.click(*PLAYER_LIST_BUTTON)
        client.expect(LIST_SHOWN)
        self.show_inventory()
        # Used by a double click and by a right click, it is refused on the
        # status line and the server hears nothing of it.
        self.assertTrue(self.double_click_until(*cell(*STONE_CELL),
                                                lambda: HELD_BACK.search(client.text())),
                        "the stone was never refused")
        refused = len(HELD_BACK.findall(client.text()))
        self.click(*cell(*STONE_CELL), button=3)
        self.assertTrue(wait_until(lambda: len(HELD_BACK.findall(client.text())) > refused),
                        "the right click was never refused")
        self.step("held-back")
        self.assertEqual(self.uses_of(item_uses.HOMING_STONE), 0)

        # Let go, the stone asks the server for its warp.
        self.click_until(*PLAYER_LIST_BUTTON, LIST_ASKED)
        client.expect(LIST_SHOWN)
        self.show_inventory()
        self.use(item_uses.HOMING_STONE, STONE_CELL, item_uses.TELEPORT)
        self.expect_request(19, 2)
        self.assertEqual([f["item"] for f in self.requests_of("SendItem10")],
                         [str(item_uses.HOMING_STONE)])
        self.close(client)

    def test_a_skill_book_teaches_its_spell_once(self):
        client = self.enter()
        tide_sense = icon_colour(TIDE_SENSE_ICON)
        book = self.show_spell_book("spell-book")
        self.assertFalse(self.shows(book, tide_sense, THIRD_SPELL_CELL))
        self.show_inventory()
        self.use(item_uses.TIDE_PRIMER, PRIMER_CELL, item_uses.SKILL_BOOK)
        self.show_spell_book("spell-learned")
        self.wait_for_picture("tide-sense-in-the-book",
                              lambda p: self.shows(p, tide_sense, THIRD_SPELL_CELL))

        # The second book of the same spell is refused on the status line,
        # and the server hears nothing of it.
        self.show_inventory()
        self.assertTrue(self.double_click_until(
            *cell(*PRIMER_CELL), lambda: ALREADY_LEARNED.search(client.text())),
            "the second book was never refused")
        self.step("already-learned")
        self.use(item_uses.MINT_TEA, TEA_CELL, item_uses.BEVERAGE)
        self.assertEqual([f["item"] for f in self.requests_of("SendItem10")],
                         [str(item_uses.TIDE_PRIMER), str(item_uses.MINT_TEA)])
        self.close(client)

    def test_an_experience_reward_and_another_characters_level_rise(self):
        client = self.enter("--cues")
        self.click(*CHAT_BUTTON)
        client.expect(r"trace: screen 11\b")
        self.park()
        local = self.wait_for_settled("local-tab", CHAT_LINES,
                                      lambda p: self.shows(p, CHAT_PANEL, PANEL))
        self.click(*SYSTEM_TAB)
        system = self.wait_for_page("system-tab", local, CHAT_TABS)
        self.show_inventory()
        self.use(item_uses.TUTORS_LEDGER, LEDGER_CELL, item_uses.EXP_REWARD)
        # The chat page comes back on the system tab, which has a line more.
        self.click(*CHAT_BUTTON)
        self.wait_for_picture(
            "experience-line", lambda p: changed_pixels(system, p, CHAT_TABS) == 0
            and changed_pixels(system, p, CHAT_LINES) >= 40)

        # Corin's arrival effect ended, his level rise shows its effect on him;
        # it plays under a second, so the server tells of it again until a
        # screenshot shows it.
        corin = self.around(cell_point(*entering.ARRIVING_CELL), 60, 60)
        arrived = self.wait_for_picture(
            "corin-arrived", lambda p: not self.shows(p, ARRIVAL_EFFECT, corin)
            and self.shows(p, ARRIVING_SKIN, corin), timeout=60)
        self.assertFalse(self.shows(arrived, LEVEL_UP_EFFECT, corin))
        self.until_shown([lambda: self.cue("level rose", r"item level rose\n")] * LEVEL_RISES,
                         "corin-level-rose", lambda p: self.shows(p, LEVEL_UP_EFFECT, corin))
        self.close(client)

    def test_resting_on_an_item_or_a_paperdoll_slot_shows_its_tooltip(self):
        script = os.path.join(self.temp, "items.json")
        with open(script, "w") as out:
            json.dump([own_paperdoll()], out)
        client = self.enter("--items", script)
        self.show_inventory()
        self.move(*VIEW[:2])
        bare = self.step("pointer-away")
        self.move(*cell(*TEA_CELL))
        self.wait_for_change("tea-tooltip", bare, TEA_TOOLTIP)

        self.click(*PAPERDOLL_BUTTON)
        self.expect_request(30, 1)
        self.server.expect(r"items sent 30 3\n")
        self.move(*VIEW[:2])
        paperdoll = self.wait_for_picture("paperdoll",
                                          lambda p: self.shows(p, PAPERDOLL_COLOUR, PAPERDOLL))
        slot = ((WEAPON_SLOT[0] + WEAPON_SLOT[2]) // 2, (WEAPON_SLOT[1] + WEAPON_SLOT[3]) // 2)
        self.move(*slot)
        self.wait_for_change("blade-tooltip", paperdoll, WEAPON_TOOLTIP)
        self.close(client)

    def test_a_discover_spell_on_an_npc_pops_up_its_weakness(self):
        steps = [{"on": "cue appear", "action": 5, "npcs": [[CRAB_INDEX, 2, *CRAB_CELL, 0]]},
                 # The cast found no weakness and did no harm.
                 {"on": "SendSpell31_2", "message": "spell hit", "spell": item_uses.TIDE_SENSE,
                  "caster": OWN_ID, "index": CRAB_INDEX, "percent": 100}]
        script = os.path.join(self.temp, "npcs.json")
        with open(script, "w") as out:
            json.dump(steps, out)
        client = self.enter("--npcs", script, "--cues")
        self.show_inventory()
        self.use(item_uses.TIDE_PRIMER, PRIMER_CELL, item_uses.SKILL_BOOK)
        self.cue("appear", r"npc update 5\n")
        x, y = cell_point(*CRAB_CELL)
        self.wait_for_picture("crab", lambda p: self.shows(p, DOCK_CRAB,
                                                           (x - 15, y - 10, x + 12, y + 70)))
        self.show_spell_book("spell-book")
        self.assertLess(pixels_of(self.step("before-cast"), POPUP_COLOUR, POPUP), POPUP_SHOWN)

        def aim():
            # The other button arms the spell; a press on the crab's sprite
            # (44 by 44 on its cell's point) aims it there.
            self.click(*THIRD_SPELL, button=3)
            self.click(x, y + 38)
            self.expect_request(12, 31)

        self.until_shown([aim] * TRIES, "weakness-popup",
                         lambda p: pixels_of(p, POPUP_COLOUR, POPUP) >= POPUP_SHOWN)
        casts = [(f["spell"], f["target"]) for f in self.requests_of("SendSpell31_2")]
        self.assertEqual(casts[0], (str(item_uses.TIDE_SENSE), str(CRAB_INDEX)))
        self.close(client)


if __name__ == "__main__":
    unittest.main()
