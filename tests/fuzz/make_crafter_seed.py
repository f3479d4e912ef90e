#!/usr/bin/env python3
"""Writes fuzz_dispatch's seed that opens a shop with recipes, turns to its
craft page and opens the crafter on a recipe, then presses in it
(tests/fuzz/seeds/dispatch/open-crafter), in the input format that
dispatch_fuzz.cpp describes.

The shop's opening message carries three recipes: one of two ingredients,
one of four whose second asks for none (so three count) and one of a single
ingredient. The seed presses the menu's craft row, hovers over the first
recipe and presses it; in the crafter (the character holds no ingredient,
so only its close button shows) it hovers over both ingredients and the
result, presses the result and closes the window.

    tests/fuzz/make_crafter_seed.py [OUTPUT]"""

from dispatch_seed import (CLICK, LEFT, MOVE, NOTHING, REENTER_AND_CLOSE, number, only, press,
                           record, write)

SHOP = 0x0D
OPEN = 0x0D
FIELD_END = b"\xff"

NPC_ID = 42
# (result, [(ingredient, amount), ...]): an ingredient without an id or an
# amount does not count.
RECIPES = (
    (5, [(12, 2), (8, 1)]),
    (6, [(2, 1), (3, 0), (4, 1), (7, 3)]),
    (9, [(11, 1)]),
)
INGREDIENTS = 4

# The shop's corner after entering the game; the list's rows, 37 pixels
# high, start 50 pixels below it; the menu's third row leads to the recipes.
SHOP_CORNER = (49, 13)
CRAFT_ROW = 2
# The crafter's corner for a recipe of two ingredients; its boxes, 77 by 70
# pixels; its lone close button.
CRAFTER_CORNER = (170, 60)
BOXES = ((18, 60), (106, 60), (195, 60))
CLOSE_AT = (142, 160)


def shop_row(row):
    return (SHOP_CORNER[0] + 100, SHOP_CORNER[1] + 50 + 37 * row + 18)


def on_box(box):
    return (CRAFTER_CORNER[0] + box[0] + 38, CRAFTER_CORNER[1] + box[1] + 35)


def recipe(result, ingredients):
    padded = ingredients + [(0, 0)] * (INGREDIENTS - len(ingredients))
    return number(result, 2) + b"".join(number(item, 2) + number(amount, 1)
                                        for item, amount in padded)


def opening():
    head = number(NPC_ID, 2) + b"Smith"
    offers = b""
    return head + FIELD_END + offers + FIELD_END + b"".join(recipe(*r) for r in RECIPES)


def seed():
    out = bytes([REENTER_AND_CLOSE])
    out += record(SHOP, OPEN, opening(), press(NOTHING))
    out += only(press(CLICK, shop_row(CRAFT_ROW), LEFT))
    out += only(press(MOVE, shop_row(0)))
    out += only(press(CLICK, shop_row(0), LEFT))
    for box in BOXES:
        out += only(press(MOVE, on_box(box)))
    out += only(press(CLICK, on_box(BOXES[-1]), LEFT))
    out += only(press(CLICK, (CRAFTER_CORNER[0] + CLOSE_AT[0], CRAFTER_CORNER[1] + CLOSE_AT[1]),
                      LEFT))
    return out


def main():
    write(seed(), "open-crafter")


if __name__ == "__main__":
    main()
