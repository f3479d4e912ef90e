"""The guild window as a player uses it: a click on the guild NPC beside the
own character opens the guild window on its menu; the page about guilds and
its page on founding one lead through the marked line to the founding form;
with 60,000 gold held, "QV", "Quarry" and a description found the guild once
the two other founders have joined and the founding is confirmed; the own
character, now the founder, opens the guild bank and pays in 1000 gold. A
warp while the guild window is open takes the window away."""

import json
import os
import sys
import unittest

from picture import changed_pixels
from test_interface import MESSAGE_BOX, MESSAGE_COLOUR, THEME_FILE_2
from test_world import WorldCase, bitmap_colour, cell_point, harbour_around

from harness import SERVER_FOLDER

sys.path.insert(0, SERVER_FOLDER)
from loopback import guilds, request_log, warps  # noqa: E402

# Record 9 of the sample NPC table is "Warden Hale", the guild NPC; it stands
# on the cell right of the own character.
GUILD_INDEX = 12
GUILD_RECORD = 9
GUILD_CELL = (8, 7)
# The guild window at its corner: menu entries 37 pixels apart from 50 below
# its top, text lines 16 pixels apart from 47; its back button at 48 to 138,
# 253 to 279 of it.
GUILD = (49, 15, 333, 305)
BACK = (49 + 93, 15 + 266)
# The window's picture (2:152, the service windows' background).
GUILD_COLOUR = bitmap_colour(2, 152, THEME_FILE_2)


def entry(row):
    return (GUILD[0] + 120, GUILD[1] + 60 + 37 * row)


def line(row):
    return (GUILD[0] + 120, GUILD[1] + 47 + 16 * row + 8)


# The three-field form opens at 155, 32: its boxes 126 right of it, 70 below
# and 23 apart; its confirm button at 73 to 161, 148 to 174 of it.
FORM_BOX = [(155 + 160, 32 + 70 + 8 + 23 * k) for k in range(3)]
FORM_CONFIRM = (155 + 117, 32 + 161)
# The game's message box opens at 190, 100, its confirm button at 90 to 178,
# 83 to 109 of it; the amount box opens at 190, 70, its confirm button at 60
# to 148, 125 to 151 of it.
MESSAGE_CONFIRM = (190 + 134, 100 + 96)
AMOUNT_CONFIRM = (190 + 104, 70 + 138)


class GuildTest(WorldCase):
    def enter(self, *options):
        script = os.path.join(self.temp, "guild.json")
        with open(script, "w") as out:
            json.dump([{"on": "entered", "action": 5,
                        "npcs": [[GUILD_INDEX, GUILD_RECORD, *GUILD_CELL, 0]]}], out)
        return self.enter_game("--npcs", script, "--guild", *options)

    def open_guild(self):
        """A click on the warden's body opens the guild window; the picture."""
        self.server.expect(r"npc update 5\n")
        x, y = cell_point(*GUILD_CELL)
        self.wait_for_figures("warden", (GUILD_RECORD, (x, y)))
        self.click(x, y + 10)
        self.expect_request(39, 13)
        self.server.expect(r"guild heard SendGuild13 npc=%d\n" % GUILD_INDEX)
        self.server.expect(r"guild sent 39 13\n")
        return self.wait_for_window("guild-open", GUILD_COLOUR, GUILD)

    def sent_fields(self, name):
        """The fields of every request of that name in the request log."""
        return [dict(word.split("=", 1) for word in m.group(3).split())
                for m in request_log.LINE.finditer(self.server.text()) if m.group(1) == name]

    def test_founding_a_guild_and_paying_into_its_bank(self):
        client = self.enter("--request-log")
        menu = self.open_guild()

        # About guilds, then founding one: its marked line opens the form.
        self.click(*entry(1))
        about = self.wait_for_page("about-guilds", menu, GUILD)
        self.click(*entry(2))
        self.wait_for_page("founding-page", about, GUILD)
        self.click(*line(self.link_line("founding-link", GUILD)))
        client.expect(r"trace: popup form 1\n")
        for box, text in zip(FORM_BOX, ("QV", "Quarry", "We dig")):
            self.click(*box)
            self.display.type_text(text)
        self.step("founding-form")
        self.click(*FORM_CONFIRM)
        self.expect_request(39, 1)
        for _ in range(3):
            self.server.expect(r"guild sent 39 3\n")
        # The founders gathered: the own name, then the two who joined; the
        # last one asks to found.
        client.expect(r"trace: popup message 13\n")
        self.wait_for_window("founders", MESSAGE_COLOUR, MESSAGE_BOX)
        self.click(*MESSAGE_CONFIRM)
        self.expect_request(39, 6)
        self.server.expect(r"guild sent 39 6\n")
        founded = self.sent_fields("SendGuild6")
        self.assertEqual([(f["window"], f["first"], f["second"], f["third"]) for f in founded],
                         [(str(guilds.WINDOW), "QV", "Quarry", "We\\sdig")])

        # Back to the menu; the bank needs a guild, which the founder has.
        self.click(*BACK)
        self.click(*BACK)
        self.park()
        back = self.wait_for_picture("menu-again", lambda p: changed_pixels(menu, p, GUILD) == 0)
        self.click(*entry(3))
        self.expect_request(39, 9)
        self.server.expect(r"guild sent 39 12\n")
        self.assertEqual(len(self.sent_fields("SendGuild9_2")), 1)
        self.wait_for_page("bank-page", back, GUILD)

        # The marked line asks for the amount: 1000 of the 10,000 left.
        self.click(*line(self.link_line("deposit-link", GUILD)))
        client.expect(r"trace: popup amount 11\n")
        for _ in range(6):
            self.display.tap("BackSpace")
        self.display.type_text("1000")
        self.click(*AMOUNT_CONFIRM)
        self.expect_request(39, 11)
        self.server.expect(r"guild sent 39 11\n")
        self.assertEqual([(f["window"], f["amount"]) for f in self.sent_fields("SendGuild11")],
                         [(str(guilds.WINDOW), "1000")])
        # The booked deposit's box tells the new balance.
        client.expect(r"trace: popup message 0\n")
        self.wait_for_window("deposit-booked", MESSAGE_COLOUR, MESSAGE_BOX)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_a_warp_takes_the_open_guild_window_away(self):
        client = self.enter("--warps", "--cues")
        self.open_guild()
        # A warp within the harbour: the server moves the own character.
        self.cue("warp within", r"warp accepted 1 echo %d\n" % warps.ECHO)
        self.server.expect(r"warp done within\n")
        self.assert_put_away_once_drawn("guild-gone", harbour_around(warps.WITHIN_CELL),
                                        {"the guild window": (GUILD_COLOUR, GUILD)})
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
