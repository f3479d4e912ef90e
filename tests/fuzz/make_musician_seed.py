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

from dispatch_seed import (CLICK, DOWN, LEFT, MOVE, NOTHING, REENTER_AND_CLOSE, RIGHT, UP, number,
                           only, press, record, write)

PLAYER_EVENT = 0x17
STAT_SKILL = 0x10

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


def on_window(x, y):
    return (CORNER[0] + x, CORNER[1] + y)


def seed():
    equipment = (number(OWN_ID, 2) + number(EQUIPMENT, 1) + number(0, 1) + number(0, 2) * 3 +
                 number(HARP, 2) + number(0, 2))
    out = bytes([REENTER_AND_CLOSE])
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
    write(seed(), "open-musician")


if __name__ == "__main__":
    main()
