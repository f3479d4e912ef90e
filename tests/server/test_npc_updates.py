"""The NpcUpdate messages of the test server, read back field by field."""

import unittest

from loopback import codec, npc_updates


def num(data, at, width):
    return codec.decode_number(data[at:at + width])


class NpcUpdatesTest(unittest.TestCase):
    def test_appear(self):
        data = npc_updates.appear([[3, 2, 6, 7, 1], [4, 1, 8, 9, 3]])
        self.assertEqual(len(data), 1 + 12)
        self.assertEqual(num(data, 0, 1), 2)
        self.assertEqual([num(data, 1, 1), num(data, 2, 2), num(data, 4, 1), num(data, 5, 1),
                          num(data, 6, 1)], [3, 2, 6, 7, 1])

    def test_report_tokens(self):
        data = npc_updates.report(walks=[[3, 6, 8, 0]], attacks=[[3, 1, 2, 1234, 15, 60]],
                                  speech=[[3, "Ribbit"]], own=[90, 12])
        walks, attacks, speech, own = data.split(b"\xff")
        self.assertEqual(len(walks), 4)
        self.assertEqual(len(attacks), 9)
        self.assertEqual(num(attacks, 3, 2), 1234)
        self.assertEqual(num(attacks, 5, 3), 15)
        self.assertEqual(speech[2:], b"Ribbit")
        self.assertEqual(num(speech, 1, 1), 6)
        self.assertEqual([num(own, 0, 2), num(own, 2, 2)], [90, 12])

    def test_script_sends_each_step_once_on_its_event(self):
        sent, logged = [], []
        script = npc_updates.NpcScript(
            [{"action": 5, "npcs": [[3, 2, 6, 7, 1]]},
             {"on": "NpcRequest1", "action": 34, "index": 3, "text": "Hi"},
             {"action": 25, "record": 2}],
            lambda action, family, fields: sent.append((action, family, fields)),
            lambda *words: logged.append(words))
        log = script.watching(lambda *words: None)
        log("entered")
        self.assertEqual([s[0] for s in sent], [5, 25])
        log("request", "NpcRequest1")
        log("request", "NpcRequest1")
        self.assertEqual([s[0] for s in sent], [5, 25, 34])
        self.assertEqual(sent[2], (34, 26, codec.encode_number(3, 2) + b"Hi"))
        self.assertEqual(logged[-1], ("npc update", 34))

    def test_a_cue_fires_its_steps_and_each_npc_asked_for_is_logged(self):
        sent, logged = [], []
        script = npc_updates.NpcScript(
            [{"on": "cue walk", "action": 8, "walks": [[3, 6, 8, 0]]}],
            lambda action, family, fields: sent.append(action),
            lambda *words: logged.append(words))
        log = script.watching(lambda *words: None)
        log("cue", "talk")
        self.assertEqual(sent, [])
        log("cue", "walk")
        self.assertEqual(sent, [8])
        for numbers, words in (
                (codec.encode_number(1, 1) + b"\xff" + codec.encode_number(9, 1), ("npc asked", 9)),
                (codec.encode_number(2, 1) + b"\xff" + codec.encode_number(9, 1),
                 ("bad npc request", "03ff0a")),
                (codec.encode_number(1, 1) + b"\xff", ("bad npc request", "02ff"))):
            with self.subTest(numbers=numbers):
                script.observe("NpcRequest1", {"numbers": numbers})
                self.assertEqual(logged[-1], words)
        script.observe("SendFace8", {"direction": 1})
        self.assertEqual(len(logged), 4)


if __name__ == "__main__":
    unittest.main()
