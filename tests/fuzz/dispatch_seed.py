"""The pieces of fuzz_dispatch's input, in the format that dispatch_fuzz.cpp
describes, for the generators of its seeds."""

import os
import struct
import sys

# The flags byte: the client leaves the game and enters it anew first (so
# that nothing an earlier input left, a chant, a chair, a dragged window, is
# in the way), and every window closes.
REENTER_AND_CLOSE = 0x04 | 0x02

NO_HANDLER = 0  # a family the client has no handler for: the press alone

DOWN, UP, CLICK, WHEEL, KEY, MOVE, DOUBLE_CLICK, NOTHING = range(8)
LEFT, RIGHT = 0, 1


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


def write(seed, name):
    """Writes the seed to the path on the command line, or to
    seeds/dispatch/NAME beside this file."""
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "seeds", "dispatch", name)
    with open(path, "wb") as output:
        output.write(seed)
