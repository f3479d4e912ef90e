#!/usr/bin/env python3
"""Writes fuzz_dispatch's seed that opens the musician window and presses in
it (tests/fuzz/seeds/dispatch/open-musician), in the input format that
dispatch_fuzz.cpp describes.

The window opens only when the own character casts a song while holding an
instrument, and the harness's character holds neither: the seed gives it
both through messages the client reads (its equipment changes to a harp,
and it learns the song), then shows the spells page, right-clicks the song's
cell and presses over the window's keys, its frame and its close button.

    tests/fuzz/make_musician_seed.py [OUTPUT]"""

import os
import struct
import sys

# The client leaves the game and enters it anew first (so that nothing an
# earlier input left, a chant, a chair or a spell dragged elsewhere, is in
# the way), and every window closes.
FLAGS = 0x04 | 0x02

NO_HANDLER = 0  # a family the client has no handler for: the press alone
PLAYER_EVENT = 0x17
STAT_SKILL = 0x10

DOWN, UP, CLICK, WHEEL, KEY, MOVE, DOUBLE_CLICK, NOTHING = range(8)
LEFT, RIGHT = 0, 1

OWN_ID = 1
EQUIPMENT = 1
HARP = 49
SONG = 3

# The spells page's button in the bottom panel, and the song's cell: the
# third of the first row, after the two spells the character enters with.
SPELLS_BUTTON = (80, 379)
SONG_CELL = (201 + 2 * 45 + 22, 339 + 26)
# The window's corner when it opens; its keys, 20 pixels square, start 14
# and 15 pixels inside it; its close button.
CORNER = (185, 176)
KEYS_AT = (14 + 10, 15 + 10)
CLOSE_AT = (137, 95)


def number(value, width):
    """The server's number code: base 253, each digit one more, least
    significant first, padded with 254."""
    digits = []
    while True:
        digits.append(value % 253 + 1)
        value //= 253
        if value == 0:
            break
    digits += [254] * (width - len(digits))
    return bytes(digits)


def press(kind, at=(0, 0), code=0):
    return struct.pack(">BHHB", kind, at[0], at[1], code)


def record(family, action, fields, then):
    return struct.pack(">BBH", family, action, len(fields)) + fields + then


def only(then):
    return record(NO_HANDLER, 0, b"", then)


def on_window(x, y):
    return (CORNER[0] + x, CORNER[1] + y)


def seed():
    equipment = (number(OWN_ID, 2) + number(EQUIPMENT, 1) + number(0, 1) + number(0, 2) * 3 +
                 number(HARP, 2) + number(0, 2))
    out = bytes([FLAGS])
    out += record(PLAYER_EVENT, 5, equipment, press(NOTHING))
    out += record(STAT_SKILL, 9, number(SONG, 2), press(CLICK, SPELLS_BUTTON, LEFT))
    out += only(press(CLICK, SONG_CELL, RIGHT))
    # A key of each row and of the first and last columns, and a hover.
    for column, row in ((0, 0), (11, 0), (5, 1), (0, 2), (11, 2)):
        out += only(press(CLICK, on_window(KEYS_AT[0] + 20 * column, KEYS_AT[1] + 20 * row), LEFT))
    out += only(press(MOVE, on_window(KEYS_AT[0] + 20 * 3, KEYS_AT[1] + 20)))
    out += only(press(MOVE, on_window(*CLOSE_AT)))
    # The frame dragged away and back, then the close button.
    out += only(press(DOWN, on_window(4, 110), LEFT))
    out += only(press(MOVE, on_window(44, 115)))
    out += only(press(MOVE, on_window(4, 110)))
    out += only(press(UP, on_window(4, 110), LEFT))
    out += only(press(CLICK, on_window(*CLOSE_AT), LEFT))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "seeds", "dispatch",
                                                              "open-musician")
    with open(path, "wb") as output:
        output.write(seed())


if __name__ == "__main__":
    main()
