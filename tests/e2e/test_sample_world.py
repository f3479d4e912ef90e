"""The run script's sample world as a newcomer finds it: the launcher the
script runs (loopback.play) starts the loopback server with the sample
world's options and then the client; the README's account and password log
in, a character enters the harbour among the world's NPCs and the grocer
opens his shop, the marsh toad hops, and when the client closes the server
ends with it. In the harbour the character sits down and stands up and its
emote is answered, the salve and the tea are used, the paperdoll shows what
the character wears and takes its hat off, the priest weds it to the one
beside it for her fee, and the bank then takes as much gold as the priest
and the shop left. The status tab's gold figure follows the wedding's fee
at once, and the token and the gold on the ground are picked up; the
welcome on entering and the answers to #where and #find read in English.
Brom enters with the gender and the level the character list shows: his
armour, made for his gender, goes back on once taken off, and gold dropped
asks first from his level's threshold on."""

import os
import re
import shutil
import signal
import socket
import sys
import unittest

from harness import SERVER_FOLDER, LoggedProcess
from menu_flow import SCREEN_CHARACTERS, SCREEN_LOGIN, SLOT_SELECT, shows_login_panel
from picture import changed_pixels
from test_chat import CHAT_LINES, open_chat_page
from test_interface import PAPERDOLL_COLOUR, THEME_FILE_2
from test_items import (AMOUNT_CONFIRM, INVENTORY_BUTTON, MESSAGE_CLOSE, MESSAGE_CONFIRM, PAPERDOLL,
                        ItemMoves, cell, item_colour)
from test_priest_inn_law import INPUT_CONFIRM, QUESTION_CONFIRM
from test_shop import SHOP, SHOP_COLOUR, shop_row
from test_clicks import pointer_on_cell
from test_world import CENTRE, GOLD_OF_ONE, WorldCase, bitmap_colour, cell_point
from waiting import wait_until

sys.path.insert(0, SERVER_FOLDER)
from loopback import (entering, guilds, item_uses, menu_replies, npc_services,  # noqa: E402
                      outfits, pack, play, poses, shops, stores, toad)

BROM = menu_replies.LOGIN_CHARACTERS[1]
README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
# Two of the world's NPCs (tests/server/world/npcs.json): the grocer
# (record 5) and the old fisher (record 13), with their cells.
GROCER = (5, (8, 5))
FISHER = (13, (7, 13))
# The banker (record 7) and the priest (record 10).
BANKER = (7, (5, 3))
PRIEST = (10, (10, 2))
# The stock the character enters with lies first-fit on the inventory's
# grid after the gold and the tokens: the tea third, the salve seventh.
TEA_CELL = (2, 0)
SALVE_CELL = (6, 0)
# The paperdoll's hat slot at its default corner (120, 16), a point inside
# each slot that the figure shows and a point on none.
HAT_SLOT = (120 + 86, 16 + 19, 120 + 141, 16 + 72)
SLOT_POINTS = {"Hat": (120 + 113, 16 + 45), "Armour": (120 + 113, 16 + 130),
               "Weapon": (120 + 48, 16 + 130), "Shield": (120 + 178, 16 + 130),
               "Boots": (120 + 113, 16 + 244)}
NO_SLOT = (120 + 300, 16 + 150)
# What the character list and the map show aria wearing, by the names of the
# sample items.
ARIA_WEARS = {"Hat": "Gold circlet", "Armour": "Grey mail", "Weapon": "Bow",
              "Shield": "Round shield", "Boots": "Grey boots"}
# A slot's information on the status line: its name, the item's name, ...
SLOT_INFORMATION = r"trace: status \[ [^]]* \] (\w+), ([^,]+), "
# The language text that refuses armour made for the other gender.
OTHER_GENDER_TEXT = 80
# The inventory's grid: 17 columns of 4 rows.
GRID = (17, 4)
# The ticks an Alt shortcut holds typing back for.
ALT_LOCK_STEPS = 48
# More than anyone carries: the amount box holds it at the gold carried.
ALL_THE_GOLD = "9999999"
# The chat log the sample settings name, and the numbered placeholders of
# the sample set's language texts.
CHAT_LOG = "chatlog.txt"
# Names for #find, the line each is answered with and the server's log of it.
FOUND = (("Corin", "Corin is online now.", "online"),
         ("brom", "Brom is not online.", "offline"),
         ("Nobody", "Nobody is no player of this world.", "unknown"))
# The 120 ms steps that outlast the chat line's hold on typing after a line.
CHAT_HOLD_STEPS = 3
PLACEHOLDER = re.compile(r"Sample (text|notice) \d+|sample message \d+")
# The bank window at its corner and its picture, its rows 37 pixels apart
# from 52 below its top.
BANK = (185, 35, 455, 270)
BANK_COLOUR = bitmap_colour(2, 153, THEME_FILE_2)
# The status tab (Alt+F) and its gold figure, from (482, 374).
STATUS_TAB = 10
GOLD_FIGURE = (480, 372, 550, 389)
# A cell two steps or nearer from the token and the single piece of gold
# on the ground (loopback.entering), where a press falls on no board or
# NPC, and the token's ground image (2k + 101, k its graphic 2 minus one).
PICKING_CELL = (5, 8)
TOKEN_ON_THE_GROUND = bitmap_colour(23, 2 * 1 + 101)


def bank_row(row):
    return (BANK[0] + 120, BANK[1] + 70 + 37 * row)


def readme_login():
    """The account and password the README's set-up tells a newcomer."""
    with open(README, encoding="utf-8") as readme:
        found = re.search(r"log in as `([^`]+)`, password `([^`]+)`", readme.read())
    if found is None:
        raise AssertionError("the README tells no account and password")
    return found.groups()


def children(pid):
    """{process id: command line} of the processes whose parent is pid."""
    found = {}
    for entry in os.listdir("/proc"):
        try:
            with open("/proc/%s/stat" % entry) as stat:
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            if parent == pid:
                with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                    found[int(entry)] = cmdline.read().split(b"\0")
        except (OSError, ValueError, IndexError):
            continue
    return found


class SampleWorldTest(ItemMoves, WorldCase):
    def start_launcher(self, **settings):
        """The launcher on a sample data folder whose settings name a free
        port, as the sample set names 8078, and the settings given; the
        client once its window shows, and the server, each found among the
        launcher's children."""
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        self.write_data_folder(port, **settings)
        launcher = LoggedProcess(
            [sys.executable, "-m", "loopback.play", "--port", str(port), self.data,
             self.client_program],
            self.artefact_path("client-%d.stderr"), cwd=SERVER_FOLDER,
            env=dict(self.client_environment(), PYTHONDONTWRITEBYTECODE="1"))
        self.launched = {}
        self.addCleanup(self.keep_server_log)
        self.addCleanup(self.end, launcher)
        client_program = os.path.abspath(self.client_program).encode()
        client = self.child(launcher, lambda command: command[0] == client_program)
        server = self.child(launcher, lambda command: b"loopback.server" in command)
        self.window = self.display.find_window(client)
        # The launcher passes the client's trace on.
        self.client = launcher
        self.focus_window()
        return launcher, server, port

    def end(self, launcher):
        """Stops the launcher, and then what it may have left running when
        this test failed and it was killed."""
        launcher.stop()
        for pid, command in self.launched.items():
            try:
                with open("/proc/%d/cmdline" % pid, "rb") as cmdline:
                    if cmdline.read().split(b"\0") == command:
                        os.kill(pid, signal.SIGKILL)
            except OSError:
                pass

    def child(self, launcher, matches):
        def started():
            found = [(pid, command) for pid, command in children(launcher.pid).items()
                     if matches(command)]
            return found or launcher.process.poll() is not None

        found = wait_until(started)
        if not isinstance(found, list):
            self.fail("the launcher started no such process; it says:\n"
                      + launcher.text()[-4000:])
        pid, command = found[0]
        self.launched[pid] = command
        return pid

    def server_log(self):
        with open(os.path.join(self.data, play.LOG_NAME), "rb") as log:
            return log.read().decode("latin-1")

    def keep_server_log(self):
        path = os.path.join(self.data, play.LOG_NAME)
        if os.path.exists(path):
            shutil.copy(path, os.path.join(self.artefacts, "server.log"))

    def expect_logged(self, line):
        """Waits until the server's log holds the line; the log."""
        log = wait_until(lambda: (lambda text: text if line + "\n" in text else None)(
            self.server_log()))
        if log is None:
            self.fail("the server never logged %r; its log ends:\n%s"
                      % (line, self.server_log()[-4000:]))
        return log

    def enter_harbour(self, slot=1, **settings):
        """Logs in with the README's account and password and enters the
        harbour as the character of the list's slot, the client started with
        the settings given; (account, server pid, port, the harbour's
        picture)."""
        account, password = readme_login()
        self.client, server, port = self.start_launcher(**settings)
        self.client.expect(r"log in as %s with the password %s\n" % (account, password))
        self.client.expect(r"trace: state 2\b")
        self.step("main-screen")
        # Play, then the README's account and password.
        self.display.tap("Return")
        self.expect_screen(SCREEN_LOGIN)
        self.wait_for_picture("login-screen", shows_login_panel)
        self.display.type_text(account)
        self.display.tap("Tab")
        self.display.type_text(password)
        self.display.tap("Return")
        self.expect_request(4, 1)
        self.expect_screen(SCREEN_CHARACTERS)
        self.step("character-list")
        self.click(*SLOT_SELECT[slot])
        self.expect_request(5, 1)
        self.client.expect(r"trace: state 3\b")
        harbour = self.wait_for_figures("harbour", (GROCER[0], cell_point(*GROCER[1])),
                                        (FISHER[0], cell_point(*FISHER[1])))
        return account, server, port, harbour

    def click_npc(self, npc):
        record, where = npc
        x, y = cell_point(*where)
        self.wait_for_figures("npc-%d" % record, (record, (x, y)))
        self.click(x, y + 10)

    def slot_item(self, point):
        """(slot name, item name) that the open paperdoll's slot at point
        tells on the status line as the pointer comes onto it; again from a
        point on no slot while the line was held for something else."""
        def told():
            self.move(*NO_SLOT)
            self.move(*point)
            try:
                return self.client.expect(SLOT_INFORMATION, timeout=1.0).groups()
            except AssertionError:
                return None

        found = wait_until(told, interval=0)
        if found is None:
            self.fail("the paperdoll's slot at %d, %d never told its item" % point)
        return found

    def grid_cell_of(self, picture, item):
        """The point of the first cell of the inventory's grid that shows the
        item's picture, or None."""
        for row in range(GRID[1]):
            for column in range(GRID[0]):
                x, y = cell(column, row)
                if self.shows(picture, item_colour(item), (x - 4, y - 4, x + 4, y + 4)):
                    return x, y
        return None

    def wed_the_one_beside(self):
        """The priest asks whom to wed; the one beside is named and the fee
        confirmed, which the client sends."""
        self.click_npc(PRIEST)
        self.client.expect(r"trace: popup question 4\n")
        self.click(*QUESTION_CONFIRM)
        self.client.expect(r"trace: popup input 6\n")
        self.display.type_text(entering.ARRIVING_NAME.decode())
        self.click(*INPUT_CONFIRM)
        self.client.expect(r"trace: popup message 21\n")
        self.click(*MESSAGE_CONFIRM)
        self.expect_request(46, 10)

    def test_a_newcomer_logs_in_and_enters_and_the_server_ends_with_the_client(self):
        account, server, port, harbour = self.enter_harbour()
        # The marsh toad hops of itself, while the client says nothing.
        self.expect_logged("toad hopped %d %d" % toad.ROUND[1])
        # A click on the grocer's body: the server answers with his shop.
        self.click_npc(GROCER)
        self.expect_request(13, 13)
        self.wait_for_window("shop", SHOP_COLOUR, SHOP)

        self.display.request_close(self.window)
        self.assert_clean_exit(self.client)
        with self.assertRaises(ProcessLookupError):
            os.kill(server, 0)
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.1", port), timeout=5).close()
        log = self.server_log()
        for line in ("login account " + account, "character list sent 2", "entered",
                     "npc update 5", "shop sent 13 13"):
            self.assertIn(line + "\n", log)
        self.assertNotIn("bad", log)

    def test_items_the_paperdoll_and_the_priest_answer_and_the_gold_stays_one(self):
        self.enter_harbour()
        self.expect_logged("item stock given")

        # F11 sits the character down and stands it up again; an emote is
        # answered by the one beside it.
        own = self.around(CENTRE)
        self.park()
        standing = self.wait_for_settled("standing", own, lambda p: True)
        self.tap_until("F11", r"trace: request 41 1\b")
        self.expect_logged("pose sat %d %d %d" % (*entering.OWN_CELL, poses.ENTERING_DIRECTION))
        sitting = self.wait_for_settled("sitting", own,
                                        lambda p: p.area(self.window_box(own))
                                        != standing.area(self.window_box(own)))
        self.tap_until("F11", r"trace: request 41 1\b")
        self.expect_logged("pose stood %d %d" % entering.OWN_CELL)
        self.wait_for_settled("stood-up", own, lambda p: p.area(self.window_box(own))
                              != sitting.area(self.window_box(own)))
        self.tap_until("alt+1", r"trace: request %d 21\b" % poses.EMOTE)
        self.expect_logged("pose emote 1 answered")

        # The salve asks first, then goes to the server; the tea goes at once.
        self.click(*INVENTORY_BUTTON)
        self.client.expect(r"trace: screen 6\b")
        self.double_click_until(*cell(*SALVE_CELL),
                                lambda: "trace: popup message 15" in self.client.text())
        self.click(*MESSAGE_CONFIRM)
        self.expect_logged("item use answered %d" % item_uses.MEDICINE)
        self.double_click_until(*cell(*TEA_CELL),
                                lambda: "item use heard %d\n" % item_uses.MINT_TEA
                                in self.server_log())
        self.expect_logged("item use answered %d" % item_uses.BEVERAGE)

        # Alt+P: the own paperdoll, in the character's own clothes.
        self.park()
        self.tap_until_shown("alt+p", "paperdoll-open",
                             lambda p: self.shows(p, PAPERDOLL_COLOUR, PAPERDOLL))
        self.expect_request(30, 1)
        self.expect_logged("paperdoll shown " + " ".join(
            map(str, sorted(outfits.WARDROBE[b"aria"].values()))))
        dressed = self.wait_for_settled("paperdoll", PAPERDOLL, lambda p: True)
        self.assertEqual({slot: self.slot_item(point) for slot, point in SLOT_POINTS.items()},
                         {slot: (slot, item) for slot, item in ARIA_WEARS.items()})
        # The other button on the hat's slot takes it off.
        self.click(*SLOT_POINTS["Hat"], button=3)
        self.expect_request(30, 4)
        self.expect_logged("paperdoll took off %d" % outfits.GOLD_CIRCLET)
        self.wait_for_change("hat-off", dressed, HAT_SLOT)
        self.display.tap("Escape")
        self.wait_for_picture("paperdoll-closed",
                              lambda p: not self.shows(p, PAPERDOLL_COLOUR, PAPERDOLL))
        # Alt+P's lock runs down only while no window or popup is open, and
        # nothing is typed until it has: the priest's name box would take no
        # letters were its question opened sooner.
        self.let_steps_pass(ALT_LOCK_STEPS)

        self.wed_the_one_beside()
        self.expect_logged("npc service heard SendPriest10 window=%d"
                           % (npc_services.PRIEST_NUMBER - 2 ** 32))
        log = self.expect_logged("npc service sent 46 3")
        self.assertEqual(log.count("npc service sent 46 3\n"), 2, "the fee's question and "
                         "the wedding")
        self.client.expect(r"trace: popup message 0\n")
        self.click(*MESSAGE_CLOSE)

        # The grocer sells a tea; the bank then takes all the gold the
        # client holds: what the priest and the shop left of the guild's
        # starting gold.
        self.click_npc(GROCER)
        menu = self.wait_for_window("shop", SHOP_COLOUR, SHOP)
        self.click(*shop_row(0))
        self.wait_for_page("buy-page", menu, SHOP)
        self.click(*shop_row(0))
        self.client.expect(r"trace: popup message 9\n")
        self.click(*MESSAGE_CONFIRM)
        self.expect_logged("shop sent 13 11")
        self.display.tap("Escape")
        self.click_npc(BANKER)
        self.expect_logged("stores sent 36 13")
        self.wait_for_window("bank", BANK_COLOUR, BANK)
        self.click(*bank_row(0))
        self.client.expect(r"trace: popup amount 6\n")
        self.display.type_text(ALL_THE_GOLD)
        self.click(*AMOUNT_CONFIRM)
        left = guilds.START_GOLD - npc_services.WEDDING_PRICE - shops.OFFERS[shops.MINT_TEA][0]
        log = self.expect_logged("stores sent 36 3")
        self.assertIn("stores heard SendBank7 amount=%d window=%d\n" % (left, stores.BANK_NUMBER),
                      log)

        self.display.request_close(self.window)
        self.assert_clean_exit(self.client)
        self.assertNotIn("bad", self.server_log())

    def test_the_wedding_and_what_lies_on_the_ground_change_the_gold_figure_at_once(self):
        self.enter_harbour()
        # Alt+F: the status tab, whose gold figure is watched. Its lock runs
        # down before the priest's name box takes letters.
        self.tap_until("alt+f", r"trace: screen %d\b" % STATUS_TAB)
        before = self.wait_for_settled("status-tab", GOLD_FIGURE, lambda p: True)
        self.let_steps_pass(ALT_LOCK_STEPS)

        # The fee leaves the gold figure as the wedding is told, before
        # anything else is bought.
        self.wed_the_one_beside()
        self.client.expect(r"trace: popup message 0\n")
        self.wait_for_change("wedding-gold", before, GOLD_FIGURE)
        self.click(*MESSAGE_CLOSE)

        # Beside the token and the single piece of gold, each is picked up:
        # it leaves the ground, the token goes into the pack and the gold
        # into the gold figure.
        self.click(*pointer_on_cell(*PICKING_CELL))
        self.expect_logged("step to %d %d" % PICKING_CELL)
        token_uid, token, token_x, token_y, _ = entering.ITEM
        gold_uid, gold_x, gold_y, gold = entering.GOLD[0]
        token_box = self.around(cell_point(token_x, token_y, own=PICKING_CELL), 60, 50)
        gold_box = self.around(cell_point(gold_x, gold_y, own=PICKING_CELL), 60, 50)
        self.wait_for_picture("beside-the-token",
                              lambda p: self.shows(p, TOKEN_ON_THE_GROUND, token_box)
                              and self.shows(p, GOLD_OF_ONE, gold_box))
        before = self.wait_for_settled("gold-before", GOLD_FIGURE, lambda p: True)
        self.click(*pointer_on_cell(token_x, token_y, own=PICKING_CELL))
        self.expect_logged("pickup took %d %d 1" % (token_uid, token))
        self.wait_for_picture("token-taken",
                              lambda p: not self.shows(p, TOKEN_ON_THE_GROUND, token_box))
        self.click(*pointer_on_cell(gold_x, gold_y, own=PICKING_CELL))
        self.expect_logged("pickup took %d %d %d" % (gold_uid, pack.GOLD, gold))
        self.wait_for_change("gold-taken", before, GOLD_FIGURE)
        self.wait_for_picture("gold-gone", lambda p: not self.shows(p, GOLD_OF_ONE, gold_box))

        self.display.request_close(self.window)
        self.assert_clean_exit(self.client)
        self.assertNotIn("bad", self.server_log())

    def test_brom_enters_with_the_gender_and_the_level_the_list_shows(self):
        self.enter_harbour(slot=2)
        self.expect_logged("character chosen %d" % BROM.number)
        self.expect_logged("item stock given")

        # His gender: the leather armour, made for it, taken off into the
        # pack goes back on from the inventory, which the client lets only
        # a wearer of that gender do.
        self.park()
        self.tap_until_shown("alt+p", "paperdoll-open",
                             lambda p: self.shows(p, PAPERDOLL_COLOUR, PAPERDOLL))
        self.expect_logged("paperdoll shown " + " ".join(
            map(str, sorted(outfits.WARDROBE[b"brom"].values()))))
        self.click(*SLOT_POINTS["Armour"], button=3)
        self.expect_request(30, 4)
        self.expect_logged("paperdoll took off %d" % outfits.LEATHER_ARMOUR)
        self.display.tap("Escape")
        self.wait_for_picture("paperdoll-closed",
                              lambda p: not self.shows(p, PAPERDOLL_COLOUR, PAPERDOLL))
        # Nothing is typed into the amount box below before Alt+P's lock ran
        # down.
        self.let_steps_pass(ALT_LOCK_STEPS)
        self.click(*INVENTORY_BUTTON)
        self.client.expect(r"trace: screen 6\b")
        packed = self.wait_for_picture(
            "armour-packed", lambda p: self.grid_cell_of(p, outfits.LEATHER_ARMOUR) is not None)
        other_gender = self.language_text(OTHER_GENDER_TEXT)
        self.double_click_until(*self.grid_cell_of(packed, outfits.LEATHER_ARMOUR),
                                lambda: "paperdoll put on %d\n" % outfits.LEATHER_ARMOUR
                                in self.server_log() or other_gender in self.client.text())
        self.assertFalse(other_gender in self.client.text(),
                         "the client took Brom for the other gender")
        self.expect_logged("paperdoll put on %d" % outfits.LEATHER_ARMOUR)

        # His level: gold dropped beside him asks first from his level x
        # 1000 + 1000 on, and not one piece below.
        threshold = BROM.level * 1000 + 1000
        answers = r"trace: (request 14 24|popup message 0)\n"
        self.drop_gold(threshold - 1)
        self.assertEqual(self.client.expect(answers).group(1), "request 14 24",
                         "the client took Brom for a lower level")
        self.drop_gold(threshold)
        self.assertEqual(self.client.expect(answers).group(1), "popup message 0",
                         "the client took Brom for a higher level")
        self.step("level-warned")

        self.display.request_close(self.window)
        self.assert_clean_exit(self.client)
        self.assertNotIn("bad", self.server_log())

    def test_the_welcome_where_and_find_read_in_english(self):
        """The chat greets the newcomer and answers the README's #where and
        #find in words; the chat log, which the client fills only when the
        file exists, holds what the chat tabs show."""
        self.make_sample_data()
        open(os.path.join(self.data, CHAT_LOG), "wb").close()
        self.enter_harbour(logchat="on")
        # The status line's welcome is the game's news, not a warning.
        self.client.expect(r"trace: status \[ System \] Welcome to the game\.\n")
        before = open_chat_page(self)
        self.display.type_text("#where")
        self.display.tap("Return")
        self.wait_for_picture("where", lambda p: changed_pixels(before, p, CHAT_LINES) >= 40)
        # The one beside, the account's other character and a name nobody
        # has, each once the chat line takes typing again.
        for name, _, answer in FOUND:
            self.let_steps_pass(CHAT_HOLD_STEPS)
            before = self.wait_for_settled("before-" + name, CHAT_LINES, lambda p: True)
            self.display.type_text("#find " + name)
            self.display.tap("Return")
            self.expect_logged("player lookup %s %s" % (name, answer))
            self.wait_for_picture("found-" + name,
                                  lambda p: changed_pixels(before, p, CHAT_LINES) >= 40)

        self.display.request_close(self.window)
        self.assert_clean_exit(self.client)
        with open(os.path.join(self.data, CHAT_LOG), "rb") as log:
            lines = log.read().decode("latin-1").splitlines()
        local = [line.split(" [P] ", 1)[1] for line in lines if " [P] " in line]
        # The entering's welcome comes first, the answers to #where and to
        # the three #find last.
        self.assertEqual(local[0], "Server  Welcome to the sample world", lines)
        self.assertEqual(local[-4], "Client  In view: map 1  x:%d  y:%d" % entering.OWN_CELL,
                         lines)
        self.assertEqual(local[-3:], ["Lookup  " + line for _, line, _ in FOUND], lines)
        # Nor do the lines of the other tabs that entering brings read as
        # numbered placeholders.
        self.assertFalse([line for line in lines if PLACEHOLDER.search(line)], lines)


if __name__ == "__main__":
    unittest.main()
