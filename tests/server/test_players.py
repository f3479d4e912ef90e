"""Other characters in the walking script, and the lists of players online."""

import unittest

from loopback import codec, entering, menu_replies, players, walking


def num(value, width):
    return codec.encode_number(value, width)


SEP = bytes([codec.SEP])


class Script(unittest.TestCase):
    def sent(self, line):
        sent = []
        script = walking.Walking(lambda a, f, fields: sent.append((f, a, fields)),
                                 lambda *words: None, 1234, [line])
        script.observe("Welcome15", {})
        return sent

    def test_poses_emotes_looks_and_hits(self):
        cases = [
            ("sit 7 5 6 2", (41, 8, num(7, 2) + num(5, 1) + num(6, 1) + num(2, 1))),
            ("chair 7 5 6 1", (8, 8, num(7, 2) + num(5, 1) + num(6, 1) + num(1, 1))),
            ("stand 7 5 6", (41, 4, num(7, 2) + num(5, 1) + num(6, 1))),
            ("own-sit 5 6 3", (41, 3, num(0, 2) + num(5, 1) + num(6, 1) + num(3, 1))),
            ("own-chair 5 6 0", (8, 3, num(0, 2) + num(5, 1) + num(6, 1) + num(0, 1))),
            ("own-stand 5 6", (41, 14, num(0, 2) + num(5, 1) + num(6, 1))),
            ("emote 7 14", (9, 8, num(7, 2) + num(14, 1))),
            ("looks 7 1 1 0 3 0 0 0", (23, 5, num(7, 2) + num(1, 1) + num(1, 1) + num(0, 2)
                                       + num(3, 2) + num(0, 2) + num(0, 2) + num(0, 2))),
            ("looks 7 4 0 9", (23, 5, num(7, 2) + num(4, 1) + num(0, 1) + num(9, 1))),
            ("hit 7 8 300 2 40 1", (23, 3, num(7, 2) + num(8, 2) + num(300, 3) + num(2, 1)
                                    + num(40, 1) + num(1, 1))),
            ("hit 7 8 300 2 40 0 5", (23, 17, num(7, 2) + num(8, 2) + num(300, 3) + num(2, 1)
                                      + num(40, 1) + num(0, 1) + num(5, 2))),
            ("gone 7", (22, 4, num(7, 2))),
            ("answer 241 bob", (22, 241, b"bob")),
        ]
        for line, message in cases:
            self.assertEqual(self.sent(line), [message], line)

    def test_appear_sends_a_nearby_record_through_the_lookup_family(self):
        [(family, action, fields)] = self.sent("appear 9 4 5 nia 3")
        self.assertEqual((family, action), (22, 5))
        self.assertEqual(fields, entering.nearby_record(9, 4, 5, b"nia",
                                                        looks=menu_replies.Looks(skin=3)))


class Lists(unittest.TestCase):
    def test_each_request_gets_its_list(self):
        sent, log = [], []
        lists = players.PlayerLists(lambda a, f, fields: sent.append((f, a, fields)),
                                    lambda *words: log.append(" ".join(map(str, words))))
        lists.observe("SendPlayerLookup1", {})
        lists.observe("SendPlayerLookup18", {})
        lists.observe("SendWalk8", {})
        self.assertEqual([(f, a) for f, a, _ in sent], [(22, 18), (22, 3)])
        self.assertEqual(log, ["player list sent 3", "online names sent 2"])
        tokens = sent[0][2].split(SEP)
        self.assertEqual(tokens[0], num(3, 2))
        self.assertEqual(tokens[1:4], [b"zelda", b"the swift",
                                       num(1, 1) + num(4, 1) + num(1, 1) + b"QV "])
        self.assertEqual(len(tokens), 1 + 3 * 3)
        self.assertEqual(sent[1][2].split(SEP), [num(2, 2), b"zelda", b"ilse"])

    def test_a_player_looked_up_by_name_is_online_not_online_or_nobody(self):
        sent, log = [], []
        lists = players.PlayerLists(lambda a, f, fields: sent.append((f, a, fields)),
                                    lambda *words: log.append(" ".join(map(str, words))),
                                    lambda: b"aria", lambda: [b"aria", b"brom"])
        cases = [
            # The one beside the own character, the own one and a listed
            # player, however typed; the account's other character; no one.
            (b"Corin", players.FOUND_ONLINE, b"Corin", "online"),
            (b"ARIA", players.FOUND_ONLINE, b"aria", "online"),
            (b"Tamsin", players.FOUND_ONLINE, b"tamsin", "online"),
            (b"Brom", players.FOUND_OFFLINE, b"brom", "offline"),
            (b"Nobody", players.FOUND_NOBODY, b"Nobody", "unknown"),
        ]
        for typed, action, told, logged in cases:
            with self.subTest(typed=typed):
                del sent[:], log[:]
                lists.observe("SendPlayerLookup2", {"text": typed})
                self.assertEqual(sent, [(22, action, told)])
                self.assertEqual(log, ["player lookup %s %s" % (typed.decode(), logged)])


if __name__ == "__main__":
    unittest.main()
