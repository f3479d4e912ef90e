"""The loopback outfits: the own character record and the own paperdoll of
each entering carry that entering's outfit; read back with the server's
codec."""

import tempfile
import unittest

from loopback import codec, entering, menu_replies, outfits, pack
from test_entering import write_client_folder

SEP = bytes([codec.SEP])
OWN_ID = 1234
ARIA, BROM = menu_replies.LOGIN_CHARACTERS
# The drawn slots in the order of the character list's graphics.
LISTED_SLOTS = (outfits.BOOTS, outfits.ARMOUR, outfits.HAT, outfits.SHIELD, outfits.WEAPON)


def number(data, at, width):
    """The number of width bytes at the 1-based position at."""
    return codec.decode_number(data[at - 1:at - 1 + width])


def record_items(record):
    """Slot: item of the own character record's fifteen item ids."""
    numbers = record.split(SEP, 4)[4]
    return {slot: number(numbers, outfits.RECORD_ITEMS_AT + 2 * i, 2)
            for i, slot in enumerate(outfits.RECORD_SLOTS)}


def worn(outfit):
    return {slot: outfit.get(slot, 0) for slot in range(1, 16)}


class Outfits(unittest.TestCase):
    def test_each_entering_wears_another_outfit_until_they_come_round_again(self):
        first, second, third = (outfits.outfit_of(n) for n in range(3))
        self.assertTrue(first != second != third != first)
        self.assertEqual(outfits.outfit_of(3), first)

    def test_the_own_record_carries_the_outfit_and_nothing_else_changes(self):
        for outfit in outfits.OUTFITS:
            dressed = entering.own_record(ARIA, outfit=outfit)
            self.assertEqual(record_items(dressed), worn(outfit))
            plain = entering.own_record(ARIA)
            numbers, plain_numbers = dressed.split(SEP, 4)[4], plain.split(SEP, 4)[4]
            self.assertEqual(len(numbers), len(plain_numbers))
            self.assertEqual(numbers[:52], plain_numbers[:52])
            self.assertEqual(numbers[82:], plain_numbers[82:])

    def test_the_chosen_reply_of_an_entering_carries_its_outfit(self):
        # The wardrobe knows a character by its name in any case.
        cases = [({"outfit": outfits.OUTFITS[1]}, ARIA, outfits.OUTFITS[1]),
                 ({"wardrobe": True}, menu_replies.Character("Brom", BROM.number),
                  outfits.WARDROBE[b"brom"])]
        for dressing, character, outfit in cases:
            with self.subTest(dressing=dressing), tempfile.TemporaryDirectory() as folder:
                write_client_folder(folder)
                sent = []
                script = entering.Entering(lambda *message: sent.append(message), None,
                                           lambda *words: None, folder, OWN_ID,
                                           keep_items=True, **dressing)
                script.choose(character)
                [(action, family, fields)] = sent
                self.assertEqual((action, family), (entering.ACTION_REPLY, entering.WELCOME))
                # The record follows the reply code, the two ids and the 33 check bytes.
                self.assertEqual(record_items(fields[2 + 2 + 4 + 33:]), worn(outfit))

    def test_the_own_paperdoll_shows_the_outfit_and_no_other_character_is_answered(self):
        sent, logged = [], []
        answers = outfits.Outfits(lambda *message: sent.append(message),
                                  lambda *words: logged.append(words), OWN_ID, lambda: ARIA,
                                  lambda: outfits.OUTFITS[2])
        answers.observe("SendPaperdoll1", {"player": 99})
        answers.observe("SendItem24", {"item": 1})
        self.assertEqual(sent, [])
        answers.observe("SendPaperdoll1", {"player": OWN_ID})
        [(action, family, fields)] = sent
        self.assertEqual((action, family), (outfits.ACTION_VIEW, outfits.PAPERDOLL))
        tokens = fields.split(SEP)
        self.assertEqual(tokens[:6], [b"aria", b"Wanderer", b"", b"", b"", b""])
        numbers = tokens[6]
        self.assertEqual(number(numbers, 1, 2), OWN_ID)
        self.assertEqual(len(numbers), 36)
        shown = {slot: number(numbers, 6 + 2 * i, 2) for i, slot in enumerate(outfits.VIEW_SLOTS)}
        self.assertEqual(shown, worn(outfits.OUTFITS[2]))
        self.assertEqual(logged, [("paperdoll shown", outfits.FELT_CAP)])

    def test_in_the_wardrobe_each_character_wears_its_own_clothes_and_gender(self):
        sent = []
        answers = outfits.Outfits(lambda *message: sent.append(message), lambda *words: None,
                                  OWN_ID, lambda: BROM, lambda: outfits.WARDROBE[b"brom"],
                                  outfits.others_in_wardrobe())
        for player, name, gender, outfit in (
                (OWN_ID, b"brom", BROM.looks.gender, outfits.WARDROBE[b"brom"]),
                (entering.ARRIVING_ID, entering.ARRIVING_NAME, entering.ARRIVING_LOOKS.gender,
                 outfits.ARRIVING_OUTFIT)):
            with self.subTest(player=player):
                del sent[:]
                answers.observe("SendPaperdoll1", {"player": player})
                [(_, _, fields)] = sent
                tokens = fields.split(SEP)
                self.assertEqual(tokens[0], name)
                self.assertEqual((number(tokens[6], 1, 2), number(tokens[6], 4, 1)),
                                 (player, gender))
                shown = {slot: number(tokens[6], 6 + 2 * i, 2)
                         for i, slot in enumerate(outfits.VIEW_SLOTS)}
                self.assertEqual(shown, worn(outfit))


    def test_each_paperdoll_holds_what_the_figure_shows(self):
        # The account's characters as the character list draws them, and the
        # one beside the own character as the map does.
        figures = [(c.name, outfits.WARDROBE[c.name.encode("latin-1")], c.graphics)
                   for c in menu_replies.LOGIN_CHARACTERS]
        figures.append(("Corin", outfits.ARRIVING_OUTFIT, entering.BARE))
        for name, outfit, graphics in figures:
            with self.subTest(name):
                drawn = outfits.drawn_graphics(outfit)
                self.assertEqual(tuple(drawn[slot] for slot in LISTED_SLOTS), graphics)


class Dressing(unittest.TestCase):
    def setUp(self):
        self.sent, self.logged = [], []
        self.outfit = dict(outfits.WARDROBE[b"aria"])
        self.carried = pack.Pack()
        self.dressing = outfits.Dressing(lambda *message: self.sent.append(message),
                                         lambda *words: self.logged.append(words), OWN_ID,
                                         lambda: self.outfit, self.carried)

    def answer(self, request, item, sub_slot=0):
        del self.sent[:]
        self.dressing.observe(request, {"item": item, "slot": sub_slot})
        return list(self.sent)

    def drawn(self, fields):
        """The appearance record's id and kind, and its five graphics by slot."""
        return ((number(fields, 1, 2), number(fields, 3, 1)),
                {slot: number(fields, 5 + 2 * i, 2) for i, slot in enumerate(outfits.DRAWN_SLOTS)})

    def test_a_hat_taken_off_goes_into_the_pack_and_back_on_its_slot(self):
        listed = dict(zip(LISTED_SLOTS, menu_replies.LOGIN_CHARACTERS[0].graphics))
        [(action, family, fields)] = self.answer("SendPaperdoll4", outfits.GOLD_CIRCLET)
        self.assertEqual((action, family), (outfits.TAKEN_OFF, outfits.PAPERDOLL))
        self.assertEqual(self.drawn(fields), ((OWN_ID, 1), {**listed, outfits.HAT: 0}))
        self.assertEqual((number(fields, 15, 2), number(fields, 17, 1)),
                         (outfits.GOLD_CIRCLET, 0))
        self.assertEqual(fields[17:], outfits.statistics_block())
        self.assertNotIn(outfits.HAT, self.outfit)
        self.assertEqual(self.carried.amount(outfits.GOLD_CIRCLET), 1)

        [(action, _, fields)] = self.answer("SendPaperdoll7", outfits.GOLD_CIRCLET)
        self.assertEqual(action, outfits.PUT_ON)
        self.assertEqual(self.drawn(fields), ((OWN_ID, 1), listed))
        self.assertEqual((number(fields, 15, 2), number(fields, 17, 3), number(fields, 20, 1)),
                         (outfits.GOLD_CIRCLET, 0, 0))
        self.assertEqual(self.outfit, outfits.WARDROBE[b"aria"])
        self.assertEqual(self.carried.amount(outfits.GOLD_CIRCLET), 0)

    def test_what_is_not_worn_or_not_taken_off_is_refused(self):
        cases = [("SendPaperdoll4", outfits.SHORT_BLADE),
                 ("SendPaperdoll4", outfits.GREY_BOOTS, 1),
                 ("SendPaperdoll7", outfits.GOLD_CIRCLET)]
        for request, item, *sub_slot in cases:
            with self.subTest(request=request, item=item, sub_slot=sub_slot):
                self.assertEqual(self.answer(request, item, *sub_slot), [])
                self.assertEqual(self.logged[-1], ("paperdoll refused", item))
        self.assertEqual(self.outfit, outfits.WARDROBE[b"aria"])


if __name__ == "__main__":
    unittest.main()
