"""The world drawn: entering the game shows the harbour around the own
character, dressed as the character list shows it, with its ground, walls,
the chest, the gold and the other character the server put there, arriving
with its effect, and an NPC that appears beside it and walks."""

import configparser
import json
import os
import re
import sys
import unittest

from harness import SERVER_FOLDER
from menu_flow import MenuTestCase
from picture import changed_pixels, close_to

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering, menu_replies  # noqa: E402


def file_colour(n):
    """The hue of graphics file n's pictures (tools/sampledata/graphics_writer.cpp)."""
    step = n * 37
    return (40 + step % 180, 60 + step * 3 % 150, 80 + step * 7 % 140)


# The menu's backgrounds, bitmaps 130 to 136 of graphics file 1.
MENU_BACKGROUNDS = (130, 136)


def bitmap_colour(file, resource, hue=None):
    """The fill of a placeholder picture: its file's hue (or the one given,
    a theme module's) turned by its number; the interface's files 1 and 2
    in three tenths of it, and the menu's backgrounds in one tenth."""
    red, green, blue = hue or file_colour(file)
    step = resource * 53
    fill = ((red + step % 97) % 200 + 40, (green + step * 3 % 89) % 200 + 40,
            (blue + step * 7 % 83) % 200 + 40)
    if file not in (1, 2):
        return fill
    tenths = 1 if file == 1 and MENU_BACKGROUNDS[0] <= resource <= MENU_BACKGROUNDS[1] else 3
    return tuple(channel * tenths // 10 for channel in fill)


GROUND = (0x3E, 0x7A, 0x3E)
# The walls' own colour, dark behind the NPCs' white names
# (tools/sampledata/map_pictures.h).
WALL = (0x4A, 0x40, 0x38)
CHEST = bitmap_colour(4, 100 + 6)
# The object on the harbour's warp cells (object 8, "Warp") hangs 31 to 61
# pixels below its cell's point; the warp for level 20 and above lies in the
# open east of where characters enter.
WARP_OBJECT = bitmap_colour(4, 100 + 8)
LEVEL_20_WARP = (13, 7)
# Gold piles of 1 and of 250: ground images 134 and 136 (2k + 101).
GOLD_OF_ONE = bitmap_colour(23, 2 * 134 + 101)
GOLD_OF_250 = bitmap_colour(23, 2 * 136 + 101)
# The arrival effect (3) has only its third layer, a blue ring
# (tools/sampledata/effect_pictures.cpp).
ARRIVAL_EFFECT = (0x40, 0x80, 0xF0)
# The level-up effect shows its first layer, a red ring.
LEVEL_UP_EFFECT = (0xE0, 0x40, 0x30)
# NPC record 2, the dock crab: graphic 2, its front pictures this colour
# (tools/sampledata/npc_pictures.cpp), standing from 15 pixels left of its
# cell's point to 12 right. It appears beside the own character and walks two
# cells towards the bottom right (direction 3, the front pictures mirrored),
# 32 pixels to the right a cell; a walking crab lags 24, 16, 8 and 0 pixels
# behind its new cell. Index 9 is no NPC.
DOCK_CRAB = (0xC0, 0x50, 0x30)
CRAB_INDEX = 4
CRAB_CELLS = ((7, 8), (8, 8), (9, 8))
UNKNOWN_NPC = 9
# The cues of the crab's words said again.
SPEAKING = range(1, 4)
# The front pictures' colour of the sample NPC graphics the service NPCs
# wear: record n of the sample NPC table has graphic n
# (tools/sampledata/npc_pictures.cpp).
NPC_FRONT = {5: (0x8A, 0x6A, 0x3A), 6: (0xA0, 0x40, 0x70), 7: (0x60, 0x70, 0x80),
             8: (0x93, 0x5E, 0xA1), 9: (0x50, 0x6A, 0x30), 10: (0x70, 0x70, 0x78),
             11: (0x40, 0x40, 0x40), 12: (0x34, 0x7C, 0x7C), 13: (0x7A, 0x5A, 0x2A)}
# The sample body sheets paint each skin in its own colour
# (tools/sampledata/character_pictures.cpp).
SKIN_COLOURS = {0: (0xF1, 0xC2, 0x7D), 1: (0xE0, 0xAC, 0x69), 2: (0xC6, 0x86, 0x42),
                3: (0x8D, 0x55, 0x24), 4: (0xFF, 0xDB, 0xAC), 5: (0x7F, 0xB2, 0xE6),
                6: (0x9A, 0xCD, 0x32), 7: (0xB0, 0xB0, 0xB0), 8: (0xD2, 0x69, 0x1E),
                9: (0x93, 0x70, 0xDB), 10: (0xF0, 0x80, 0x80), 11: (0x40, 0xE0, 0xD0)}
# The character the tests enter with (loopback.menu_replies) and the one who
# arrives beside it, by their skins.
ENTERING_CHARACTER = menu_replies.LOGIN_CHARACTERS[0]
OWN_SKIN = SKIN_COLOURS[ENTERING_CHARACTER.looks.skin]
ARRIVING_SKIN = SKIN_COLOURS[entering.ARRIVING_LOOKS.skin]
# What the character the tests enter with wears as the character list shows
# it: armour 3 and the circlet, hat 10
# (tools/sampledata/character_pictures.cpp).
OWN_ARMOUR = (0x9A, 0xA7, 0xB8)
OWN_CIRCLET = (0xE0, 0xB0, 0x20)
# The view on the screen, and where a character on the view's centre cell
# stands: 310, 102 of the view, placed at 9, 8.
VIEW = (9, 8, 629, 308)
CENTRE = (319, 110)
# The panel picture under the view, drawn at 102, 330 (485 x 119): each tab
# of the bottom panel has its own.
PANEL = (110, 345, 580, 440)
# The bar strip at the top of the screen: the HP fill runs from x 125 four
# pixels per level, 80 pixels when full.
HP_FILL_END = (180, 4, 205, 9)
# A point of the game's message box, where it first opens (190, 100), left of
# its buttons and below its texts.
IN_MESSAGE_BOX = (195, 215)
# A point of the frame left of the view where the pointer rests on nothing:
# no window, button or map cell lies under it, so no hover light, name tag,
# tile cursor or hover help answers it there.
PARKED = (3, 160)
# The fewest logical pixels by which one page of a window differs from the
# page before it, and by which a word or a number differs from another.
PAGE_CHANGE = 100
TEXT_CHANGE = 20
# The client stamps its requests with centiseconds of the day, which start
# again from 0 at midnight.
DAY_CS = 8_640_000
# The sample theme's colour of a link, the line of a window's text page that
# acts (white while the pointer is over it, as the other lines are).
DIALOG_LINK = (180, 214, 242)


def cell_point(x, y, own=entering.OWN_CELL):
    """Where a character on cell (x, y) stands, the own one, on cell own, at
    the centre."""
    dx, dy = x - own[0], y - own[1]
    return CENTRE[0] + 32 * (dx - dy), CENTRE[1] + 16 * (dx + dy)


def harbour_around(cell):
    """A test of a picture: the harbour drawn with the own character on
    cell, by the object of the warp east of the entering cell standing where
    a view centred there puts it, right of where the windows open. The load
    screen shows no map, and a view centred elsewhere the object elsewhere;
    the place must lie inside the view."""
    x, y = cell_point(*LEVEL_20_WARP, own=cell)
    box = (x - 15, y + 35, x + 15, y + 58)
    return lambda picture: WorldCase.shows(picture, WARP_OBJECT, box)


class WorldCase(MenuTestCase):
    """Entering the game and looking at the view; no tests of its own."""

    @staticmethod
    def shows(picture, colour, box, tolerance=6):
        """Some pixel of the logical box shows the colour (the picture is the
        window's client area, the logical screen scaled)."""
        left, top, right, bottom = box
        scale_x, scale_y = picture.width / 640, picture.height / 480
        for y in range(top, bottom):
            for x in range(left, right):
                at = (int((x + 0.5) * scale_x), int((y + 0.5) * scale_y))
                if close_to(picture.pixel(*at), colour, tolerance):
                    return True
        return False

    def cue(self, words, heard):
        """Cues the server (started with --cues) and waits for its line
        heard."""
        self.server.write_line(words)
        self.server.expect(heard)

    def wait_for_figures(self, name, *figures):
        """Waits until the view shows the sample NPCs of the figures, each
        (record, where it stands); the picture. The client draws an NPC
        (and takes a press on it) once it has handled the message it came
        in, which a loaded machine can handle after the harbour first shows."""
        def drawn(picture):
            return all(self.shows(picture, NPC_FRONT[record], self.around(point, 60, 80))
                       for record, point in figures)
        return self.wait_for_picture(name, drawn)

    def park(self):
        """The pointer to PARKED, once the client's hover pass saw it there."""
        self.move(*PARKED)

    def show_tab(self, name, button, screen, picture):
        """Clicks the button of a tab of the bottom panel and waits until
        the panel shows the tab's picture (its colour); the picture."""
        self.click(*button)
        self.client.expect(r"trace: screen %d\b" % screen)
        return self.wait_for_picture(name, lambda p: self.shows(p, picture, PANEL))

    def wait_for_window(self, name, colour, box):
        """Parks the pointer and waits until the window whose picture has the
        colour shows in the logical box; the picture, a first page for
        wait_for_page."""
        self.park()
        return self.wait_for_picture(name, lambda p: self.shows(p, colour, box))

    def wait_for_page(self, name, page, box, least=PAGE_CHANGE):
        """Parks the pointer and waits until the logical box, inside a window
        or a tab, shows another page than the picture page did (in at least
        least pixels), alike on three screenshots in a row; the picture.
        page comes from this wait, from wait_for_window or show_tab, or
        another picture with the pointer off the box: with the pointer
        parked no hover light changes the box, and a light still drawn as
        the pointer left lasts a frame, not three screenshots."""
        self.park()
        return self.wait_for_settled(name, box, lambda p: changed_pixels(page, p, box) >= least)

    def assert_put_away_once_drawn(self, name, drawn, windows):
        """Waits until the view is drawn again after a load (drawn(picture),
        which the black load screen never shows), and fails unless none of
        the windows, {what: (colour, logical box)}, shows on that picture or
        on the few after it: on the load screen no window shows anyway, and
        one hidden only while it stood would come back with the map."""
        def shown(picture):
            return [what for what, (colour, box) in windows.items()
                    if self.shows(picture, colour, box)]

        picture = self.wait_for_picture(name, drawn)
        self.assertEqual(shown(picture), [], "still shown once the view was drawn again")
        self.assert_stays(name, lambda p: not shown(p))
        return picture

    def window_box(self, box):
        """The window's pixels of the logical box (left, top, right, bottom)."""
        left, top = self.to_window(box[0], box[1])
        right, bottom = self.to_window(box[2], box[3])
        return left, top, right, bottom

    def stored_layout(self, section_end):
        """The character's stored layout values of the section whose name
        ends so ("inventory", "hotkeys"), e.g. {"item0": "2:1"}."""
        path = os.path.join(self.temp, "config", "quarvel", "registry.ini")
        store = configparser.ConfigParser(interpolation=None, strict=False)
        store.optionxform = str
        if os.path.exists(path):
            store.read(path, encoding="latin-1")
        for section in store.sections():
            if section.endswith(section_end):
                return dict(store[section])
        return {}

    def link_line(self, name, corner):
        """The line (0 to 11) of the link on the text page of the window at
        corner, whose lines stand 16 pixels apart from 48 below its top: the
        texts wrap as their wording makes them."""
        self.park()
        picture = self.step(name)
        for line in range(12):
            top = corner[1] + 48 + 16 * line
            if self.shows(picture, DIALOG_LINK, (corner[0] + 22, top, corner[0] + 250, top + 14)):
                return line
        self.fail("the page of the window at %s shows no link" % (corner,))

    def around(self, point, width=40, height=70):
        x, y = point
        return (max(x - width // 2, VIEW[0]), max(y - 10, VIEW[1]),
                min(x + width // 2, VIEW[2]), min(y + height, VIEW[3]))


class WorldTest(WorldCase):
    def test_entering_shows_the_harbour_around_the_own_character(self):
        client = self.enter_game()
        sights = {"the ground": (GROUND, VIEW), "a wall": (WALL, VIEW), "the chest": (CHEST, VIEW),
                  "the own body": (OWN_SKIN, self.around(CENTRE)),
                  "the own armour": (OWN_ARMOUR, self.around(CENTRE)),
                  "the own circlet": (OWN_CIRCLET, self.around(CENTRE)),
                  "the arriving character": (ARRIVING_SKIN,
                                             self.around(cell_point(*entering.ARRIVING_CELL)))}
        for (_, x, y, _), colour in zip(entering.GOLD, (GOLD_OF_ONE, GOLD_OF_250)):
            sx, sy = cell_point(x, y)
            sights["the gold at %d,%d" % (x, y)] = (colour, (sx - 30, sy - 10, sx + 30, sy + 40))
        # The walls, objects and item images load over a few frames after the
        # ground, and the arrival effect covers the arriving character a while.
        missing = []

        def complete(picture):
            missing[:] = [name for name, (colour, box) in sights.items()
                          if not self.shows(picture, colour, box)]
            return not missing

        try:
            self.wait_for_picture("harbour", complete)
        except AssertionError:
            self.fail("the harbour never showed " + ", ".join(missing))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_the_other_character_arrives_with_its_effect_and_it_ends(self):
        client = self.enter_game("--cues")
        around_arriving = self.around(cell_point(*entering.ARRIVING_CELL), 60, 60)
        # The effect runs about a second: the server repeats the arrival
        # until the screen showed it, however slowly screenshots come.
        self.server.write_line("arrivals on")
        self.server.expect(r"arrival %d\n" % entering.ARRIVING_ID)
        self.wait_for_picture("arrival", lambda p: self.shows(p, ARRIVAL_EFFECT, around_arriving))
        self.server.write_line("arrivals off")
        self.server.expect(r"arrivals ended\n")
        # A loaded client may still be working through the last arrivals, and
        # draw a frame between a leave and its arrival: the character stands
        # there, without the effect, once it has caught up.
        arrived = self.around(cell_point(*entering.ARRIVING_CELL))
        self.wait_for_picture(
            "arrived", lambda p: not self.shows(p, ARRIVAL_EFFECT, around_arriving)
            and self.shows(p, ARRIVING_SKIN, arrived))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def crab_between(self, picture, cell, left, right):
        """The crab shows between left and right of cell's point."""
        x, y = cell_point(*cell)
        return self.shows(picture, DOCK_CRAB, (x + left, y - 10, x + right, y + 70))

    def test_an_npc_appears_beside_the_own_character_and_walks(self):
        start, middle, end = CRAB_CELLS
        script = os.path.join(self.temp, "npcs.json")
        with open(script, "w") as out:
            json.dump([
                {"on": "cue appear", "action": 5, "npcs": [[CRAB_INDEX, 2, *start, 0]]},
                {"on": "cue step", "action": 8,
                 "walks": [[CRAB_INDEX, *middle, 3], [UNKNOWN_NPC, 5, 5, 0]],
                 "speech": [[CRAB_INDEX, "Fresh crab, fresh crab!"]]},
                {"on": "cue step on", "action": 8, "walks": [[CRAB_INDEX, *end, 3]]},
                *[{"on": "cue speak %d" % again, "action": 8,
                   "speech": [[CRAB_INDEX, "Fresh crab, fresh crab!"]]} for again in SPEAKING],
            ], out)
        client = self.enter_game("--npcs", script, "--cues")
        # The game starts on the news page; the crab's words stand on the
        # chat page.
        from test_chat import CHAT_BUTTON, CHAT_LINES, balloon_pixels
        self.click(*CHAT_BUTTON)
        client.expect(r"trace: screen 11\b")
        picture = self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.assertFalse(self.crab_between(picture, start, -30, 100), "no crab before it appears")

        self.server.write_line("appear")
        self.server.expect(r"npc update 5\n")
        appeared = self.wait_for_picture("crab-appeared",
                                         lambda p: self.crab_between(p, start, -20, 20))
        # Each step ends with the crab's right edge on its new cell's; the
        # walk entry of an NPC the client does not know is asked about. The
        # crab's words hang over it for a few seconds, which a loaded
        # machine's screenshots can miss: it speaks again until one shows
        # them. They stay on the chat page.
        x, y = cell_point(*middle)
        over_crab = (x - 30, y - 90, x + 30, y)
        self.until_shown([lambda: self.cue("step", r"npc asked %d\n" % UNKNOWN_NPC)]
                         + [lambda again=again: self.cue("speak %d" % again, r"npc update 8\n")
                            for again in SPEAKING],
                         "crab-speaks", lambda p: balloon_pixels(p, over_crab) >= 40)
        self.wait_for_picture("crab-said", lambda p: changed_pixels(appeared, p, CHAT_LINES) >= 40)
        self.wait_for_picture("crab-stepped", lambda p: self.crab_between(p, middle, 6, 13))
        self.server.write_line("step on")
        self.server.expect(r"npc update 8\n")
        self.wait_for_picture("crab-walked", lambda p: self.crab_between(p, end, 6, 13)
                              and not self.crab_between(p, middle, -10, 8))

        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.server.expect(r"client closed\n")
        self.assertEqual(re.findall(r"npc asked \d+", self.server.text()),
                         ["npc asked %d" % UNKNOWN_NPC], "one question per unknown walk entry")

    @staticmethod
    def at(picture, point):
        """The pixel of the picture at a point of the logical screen."""
        x, y = point
        return picture.pixel(int((x + 0.5) * picture.width / 640),
                             int((y + 0.5) * picture.height / 480))

    def test_the_quit_key_asks_first_and_escape_closes_the_question(self):
        client = self.enter_game()
        harbour = self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        ground = self.at(harbour, IN_MESSAGE_BOX)
        self.display.tap("alt+F4")
        client.expect(r"trace: popup message 2\n")
        box = self.wait_for_picture(
            "quit-box", lambda p: not close_to(self.at(p, IN_MESSAGE_BOX), ground, 6))
        panel = self.at(box, IN_MESSAGE_BOX)
        self.display.tap("Escape")
        self.wait_for_picture("quit-box-closed",
                              lambda p: not close_to(self.at(p, IN_MESSAGE_BOX), panel, 6))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

if __name__ == "__main__":
    unittest.main()
