"""The crowd of characters, read back with the server's codec."""

import unittest

from loopback import codec, crowd, server


class Counter:
    start = 0


class CrowdTest(unittest.TestCase):
    def test_the_records_list_every_character_once_in_view_then_the_ping(self):
        sent, logged = [], []
        counter = Counter()
        script = crowd.Crowd(lambda a, f, fields: sent.append((f, a, fields)),
                             lambda *words: logged.append(" ".join(map(str, words))),
                             600, (7, 7), counter, server.PING_VALUES)
        script.observe("SendPlayerLookup1", {})
        self.assertEqual(sent, [])
        script.observe("Welcome15", {})
        script.observe("Welcome15", {})
        records, ping = sent[:-1], sent[-1]
        self.assertEqual([(f, a) for f, a, _ in records], [(29, 3)] * 3)
        ids = []
        for _, _, fields in records:
            tokens = fields.split(bytes([codec.SEP]))
            count = codec.decode_number(tokens[0][:1])
            self.assertEqual(len(tokens), 1 + 2 * count + 2)
            for name, entry in zip(tokens[1:-2:2], tokens[2:-2:2]):
                self.assertEqual(len(entry), 47)
                character_id = codec.decode_number(entry[0:2])
                x, y = codec.decode_number(entry[4:6]), codec.decode_number(entry[6:8])
                self.assertEqual(name, b"crowd%d" % character_id)
                self.assertLessEqual(abs(x - 7) + abs(y - 7), 12)
                ids.append(character_id)
        self.assertEqual(ids, list(range(crowd.FIRST_ID, crowd.FIRST_ID + 600)))
        self.assertEqual(ping[:2], (1, 8))
        self.assertEqual(counter.start, server.PING_VALUES[0] - server.PING_VALUES[1])
        script.observe("SendConnection240", {})
        self.assertEqual(logged, ["crowd sent 600", "crowd ping answered"])


if __name__ == "__main__":
    unittest.main()
