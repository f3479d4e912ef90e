"""The menu replies' layouts, read back byte by byte with the server's codec."""

import unittest

from loopback import codec, entering, menu_replies as m, menu_session, players, requests


class CharacterListLayout(unittest.TestCase):
    def test_entry_holds_number_looks_and_graphics_at_their_places(self):
        entry = m.Character("aria", 70001, level=3, gender=1, hair_style=4, hair_colour=2,
                            skin=5, marker=1, boots=101, armour=202, hat=303, shield=404,
                            weapon=505).entry()
        self.assertEqual(len(entry), 20)
        self.assertNotIn(codec.SEP, entry)
        self.assertEqual(codec.decode_number(entry[0:4]), 70001)
        self.assertEqual([codec.decode_number(entry[i:i + 1]) for i in range(4, 10)],
                         [3, 1, 4, 2, 5, 1])
        self.assertEqual([codec.decode_number(entry[i:i + 2]) for i in range(10, 20, 2)],
                         [101, 202, 303, 404, 505])

    def test_record_is_count_then_name_and_entry_tokens(self):
        characters = [m.Character("aria", 1), m.Character("brom", 2)]
        tokens = m.character_list(characters).split(bytes([codec.SEP]))
        self.assertEqual(codec.decode_number(tokens[0]), 2)
        self.assertEqual(tokens[1], b"aria")
        self.assertEqual(tokens[3], b"brom")
        self.assertEqual(codec.decode_number(tokens[4][0:4]), 2)


class Replies(unittest.TestCase):
    def test_each_reply_has_its_family_action_and_code(self):
        cases = [
            (m.account_settings(300, True), 220, 2, [(0, 2, 300), (2, 1, 1)]),
            (m.account_settings(40000, False), 220, 2, [(0, 2, 40000), (2, 1, 0)]),
            (m.signup_answer(1), 2, 2, [(0, 2, 1)]),
            (m.account_reply(12, 9), 3, 2, [(0, 2, 12), (2, 1, 9)]),
            (m.creation_limits(6, 20, 14), 220, 4, [(0, 2, 6), (2, 2, 20), (4, 1, 14)]),
            (m.login_reply(m.LOGIN_WRONG_PASSWORD), 3, 4, [(0, 2, 2)]),
            (m.recover_found(1), 9, 4, [(0, 2, 1)]),
            (m.recover_code_checked(0), 2, 4, [(0, 2, 0)]),
            (m.recover_done(1), 5, 4, [(0, 2, 1)]),
            (m.character_reply(12), 3, 3, [(0, 2, 12)]),
            (m.confirm_deletion(44, 70002), 8, 3, [(0, 2, 44), (2, 4, 70002)]),
        ]
        for (action, family, fields), want_action, want_family, numbers in cases:
            self.assertEqual((action, family), (want_action, want_family))
            for at, width, value in numbers:
                self.assertEqual(codec.decode_number(fields[at:at + width]), value)

    def test_login_ok_and_character_replies_carry_the_list_from_byte_3(self):
        characters = [m.Character("aria", 1)]
        for _, _, fields in (m.login_reply(m.LOGIN_OK, characters),
                             m.character_reply(m.CHARACTER_CREATED, characters)):
            self.assertEqual(fields[2:], m.character_list(characters))

    def test_recover_address_is_the_second_token(self):
        _, _, fields = m.recover_sent(2, "m@example.org")
        self.assertEqual(fields.split(bytes([codec.SEP]))[1], b"m@example.org")


class ServeLogin(unittest.TestCase):
    def run_login(self, messages):
        sent, logged = [], []
        queue = list(messages)
        ok = m.serve_login(lambda: queue.pop(0) if queue else None,
                           lambda *message: sent.append(message),
                           lambda *words: logged.append(" ".join(map(str, words))))
        return ok, sent, logged

    def test_known_account_gets_limits_then_its_characters(self):
        sep = bytes([codec.SEP])
        ok, sent, logged = self.run_login([(1, 4, b"aria" + sep + b"s3cret" + sep)])
        self.assertTrue(ok)
        self.assertEqual(sent, [m.creation_limits(6, 20, 14),
                                m.login_reply(m.LOGIN_OK, m.LOGIN_CHARACTERS)])
        self.assertEqual(logged, ["login account aria", "character list sent 2"])
        self.assertNotIn("s3cret", " ".join(logged))

    def test_other_account_is_refused_and_a_wrong_request_is_reported(self):
        sep = bytes([codec.SEP])
        _, sent, _ = self.run_login([(1, 4, b"zed" + sep + b"pw" + sep)])
        self.assertEqual(sent[-1], m.login_reply(m.LOGIN_UNKNOWN_ACCOUNT))
        ok, sent, logged = self.run_login([(240, 1, b"k")])
        self.assertFalse(ok)
        self.assertEqual(sent, [])
        self.assertTrue(logged[0].startswith("bad"))

    def test_no_other_player_bears_a_name_of_the_accounts_characters(self):
        # Names are told apart without their case, as the client tells them.
        names = [character.name.lower().encode("latin-1") for character in m.LOGIN_CHARACTERS]
        others = [entering.ARRIVING_NAME] + [player[0] for player in players.PLAYERS]
        for other in others:
            self.assertNotIn(other.lower(), names)


class AccountCreation(unittest.TestCase):
    SESSION = 4567

    def test_a_session_reply_brings_the_wait_and_the_account_is_created_once_sent(self):
        sent, logged = [], []
        session = menu_session.MenuSession(lambda *message: sent.append(message),
                                           lambda *words: logged.append(" ".join(map(str, words))),
                                           account_reply=self.SESSION)
        session.handle(1, m.ACCOUNT, b"newbie")
        self.assertEqual(sent, [m.account_settings(menu_session.ACCOUNT_DELAY_SECONDS, False),
                                m.account_reply(self.SESSION)])
        sep = bytes([codec.SEP])
        texts = [b"newbie", b"Secret7x", b"Newt", b"Scamander", b"newt@example.org"]
        fields = codec.encode_number(self.SESSION, 2) + b"".join(sep + t for t in texts)
        fields += sep + b"host" + sep + b"1234" + sep
        session.handle(6, requests.ACCOUNT, fields)
        self.assertEqual(sent[-1], m.account_reply(m.ACCOUNT_CREATED))
        self.assertEqual(logged[-1], "account created newbie password given names Newt "
                                     "Scamander email newt@example.org")
        self.assertNotIn("Secret7x", " ".join(logged))

    def test_an_account_of_another_session_is_not_created(self):
        sent, logged = [], []
        session = menu_session.MenuSession(lambda *message: sent.append(message),
                                           lambda *words: logged.append(" ".join(map(str, words))),
                                           account_reply=self.SESSION)
        sep = bytes([codec.SEP])
        fields = codec.encode_number(self.SESSION + 1, 2) + (sep + b"x") * 5 + (sep + b"y") * 2
        session.handle(6, requests.ACCOUNT, fields + sep)
        self.assertEqual(sent, [])
        self.assertEqual(logged, ["bad account session %d" % (self.SESSION + 1)])


if __name__ == "__main__":
    unittest.main()
