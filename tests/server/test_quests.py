"""The Quest messages of a test's script: their layouts, read back with the
server's codec, and when the script sends them."""

import unittest

from loopback import codec, quests

SEP = bytes([codec.SEP])


def num(value, width):
    return codec.encode_number(value, width)


class Layouts(unittest.TestCase):
    def test_each_message_lays_out_its_fields(self):
        cases = [
            ({"send": "dialog", "head": [3, 5, 77, 9], "quests": [[5, "Ring"]],
              "pages": ["Hello"], "links": [[4, "Yes"]]},
             34, num(1, 1) + num(3, 2) + num(5, 2) + num(77, 2) + num(9, 2) + SEP + num(5, 2)
             + b"Ring" + SEP + num(1, 2) + b"Hello" + SEP + num(2, 2) + num(4, 2) + b"Yes"),
            ({"send": "speech", "index": 6, "lines": ["Hi", "Bye"]},
             21, num(6, 2) + SEP + b"Hi" + SEP + b"Bye" + SEP),
            ({"send": "progress", "records": [["Rats", "Kill", 9, 3, 10]]},
             18, num(1, 1) + b"xx" + b"Rats" + SEP + b"Kill" + SEP + num(9, 2) + num(3, 2)
             + num(10, 2) + SEP),
            ({"send": "history", "lines": ["Done"]}, 18, num(2, 1) + b"xx" + b"Done" + SEP),
        ]
        for step, action, wanted in cases:
            with self.subTest(send=step["send"]):
                self.assertEqual(quests.fields_of(step), (action, wanted))

    def test_an_unknown_message_is_refused(self):
        with self.assertRaises(ValueError):
            quests.fields_of({"send": "letter"})


class Script(unittest.TestCase):
    def test_steps_go_once_each_on_their_request_or_cue(self):
        sent, logged = [], []
        script = quests.QuestScript(
            [{"on": "SendQuest18_2", "send": "history", "lines": ["a"]},
             {"on": "cue speech", "send": "speech", "index": 2, "lines": ["b"]}],
            lambda *message: sent.append(message), lambda *words: logged.append(words))
        script.observe("SendQuest18_2", {"session": 0})
        script.observe("SendQuest18_2", {})
        script.observe("SendQuest10", {"npc": 6, "second": 0})
        script.act(["speech"])
        script.act(["speech"])
        self.assertEqual([(action, family) for action, family, _ in sent], [(18, 50), (21, 50)])
        self.assertEqual(logged, [("quest heard", "SendQuest18_2", "session=0"),
                                  ("quest sent", "history"),
                                  ("quest heard", "SendQuest18_2", ""),
                                  ("quest heard", "SendQuest10", "npc=6 second=0"),
                                  ("quest sent", "speech")])

    def test_a_step_marked_again_goes_at_every_request(self):
        sent = []
        script = quests.QuestScript(
            [{"on": "SendQuest10", "send": "speech", "index": 2, "lines": ["b"], "again": True}],
            lambda *message: sent.append(message), lambda *words: None)
        for _ in range(3):
            script.observe("SendQuest10", {"npc": 2, "second": 0})
        self.assertEqual([(action, family) for action, family, _ in sent], [(21, 50)] * 3)


if __name__ == "__main__":
    unittest.main()
