"""Entering the game: each character of the account enters with the level
and the looks that the character list shows, each read back from the wire
as the client reads it."""

import os
import tempfile
import unittest

from loopback import codec, entering, menu_replies, menu_session

SEP = bytes([codec.SEP])
OWN_ID = 1234
LOGIN, WELCOME = 4, 5


def write_client_folder(folder):
    """The client's map and four tables, as far as the data-file check reads
    them."""
    header = b"QXX" + codec.encode_number(1, 2) * 3 + codec.encode_number(0, 1)
    for name in ("maps/00001.qmf", "pub/dat001.qif", "pub/dtn001.qnf", "pub/dsl001.qsf",
                 "pub/dat001.qcf"):
        os.makedirs(os.path.join(folder, os.path.dirname(name)), exist_ok=True)
        with open(os.path.join(folder, name), "wb") as out:
            out.write(header)


def number(data, at, width):
    """The number of width bytes at the 1-based position at."""
    return codec.decode_number(data[at - 1:at - 1 + width])


def listed(login_reply):
    """{number: (name, level, looks, graphics)} of Login 3's character list:
    after the reply code, the count, then a name and an entry token each."""
    tokens = login_reply[2:].split(SEP)
    characters = {}
    for name, entry in zip(tokens[1::2], tokens[2::2]):
        looks = menu_replies.Looks(*(number(entry, at, 1) for at in range(6, 10)))
        graphics = tuple(number(entry, at, 2) for at in range(11, 21, 2))
        characters[number(entry, 1, 4)] = (name, number(entry, 5, 1), looks, graphics)
    return characters


def entered(chosen_reply, enter_reply):
    """(name, level, looks, graphics) of the own character as the game gets
    it: the level from the own record of Welcome 3's chosen reply (its
    numbers token, after the reply code, the two ids, the 33 check bytes and
    four texts), the rest from its entry in the enter reply's nearby record
    (after the reply code and welcome, eight news, the inventory and the
    spells)."""
    numbers = chosen_reply[2 + 2 + 4 + 33:].split(SEP, 4)[4]
    name, _, _, looks, graphics = entering.first_character(enter_reply.split(SEP, 12)[12])
    return name, number(numbers, 6, 1), looks, graphics


class Entering(unittest.TestCase):
    def test_each_character_enters_with_the_level_and_looks_the_list_shows(self):
        for character in menu_replies.LOGIN_CHARACTERS:
            with self.subTest(character.name), tempfile.TemporaryDirectory() as folder:
                write_client_folder(folder)
                sent = []
                script = entering.Entering(lambda *message: sent.append(message), None,
                                           lambda *words: None, folder, OWN_ID, keep_items=True)
                session = menu_session.MenuSession(lambda *message: sent.append(message),
                                                   lambda *words: None, entering=script)
                session.handle(1, LOGIN, b"aria" + SEP + menu_session.PASSWORD + SEP)
                [login_reply] = [fields for action, family, fields in sent
                                 if (action, family) == (3, LOGIN)]
                session.handle(1, WELCOME, codec.encode_number(character.number, 4))
                script.enter_asked({"session": entering.SESSION_ID, "enter": entering.ENTER_ID})
                [chosen_reply, enter_reply] = [fields for action, family, fields in sent
                                               if (action, family) == (3, WELCOME)]
                self.assertEqual(entered(chosen_reply, enter_reply),
                                 listed(login_reply)[character.number])


if __name__ == "__main__":
    unittest.main()
