"""The fight, status, boss-bar and sound-cue messages of the test server, read
back field by field."""

import unittest

from loopback import codec, fights, npc_updates


def num(data, at, width):
    return codec.decode_number(data[at:at + width])


class FightsTest(unittest.TestCase):
    def test_layouts_by_length(self):
        cases = [
            ({"message": "npc hit", "attacker": 2, "index": 4, "damage": 25, "percent": 60},
             26, 3, 10),
            ({"message": "npc hit", "result": 2}, 26, 3, 11),
            ({"message": "npc kill", "killer": 2}, 26, 16, 18),
            ({"message": "npc kill", "experience": 900}, 26, 16, 22),
            ({"message": "npc kill", "experience": 900, "level_up": True}, 26, 2, 33),
            ({"message": "spell hit"}, 44, 3, 12),
            ({"message": "spell hit", "tp": 4}, 44, 3, 14),
            ({"message": "spell hit", "result": 2}, 44, 3, 15),
            ({"message": "spell kill", "experience": 1, "level_up": True}, 44, 2, 37),
            ({"message": "status points"}, 42, 33, 10),
            ({"message": "status block"}, 42, 18, 32),
            ({"message": "own values", "hp": 5}, 42, 8, 6),
            ({"message": "healing"}, 42, 5, 7),
            ({"message": "experience"}, 42, 3, 6),
            ({"message": "experience", "level": 3}, 42, 3, 11),
            ({"message": "experience", "level": 3, "max_hp": 9}, 42, 3, 17),
            ({"message": "boss bar", "dying": True}, 52, 240, 9),
            ({"message": "sound cue", "sound": 3}, 40, 8, 1),
        ]
        for step, family, action, length in cases:
            got_action, got_family, data = fights.message_of(step)
            self.assertEqual((got_family, got_action, len(data)), (family, action, length), step)

    def test_a_kill_carries_its_drop_and_experience(self):
        _, _, data = fights.message_of({"message": "npc kill", "killer": 2, "index": 4,
                                        "drop": [7, 5, 10, 11, 3], "damage": 40,
                                        "experience": 5000})
        self.assertEqual([num(data, 0, 2), num(data, 3, 2), num(data, 5, 2), num(data, 7, 2),
                          num(data, 9, 1), num(data, 10, 1), num(data, 11, 4), num(data, 15, 3),
                          num(data, 18, 4)], [2, 4, 7, 5, 10, 11, 3, 40, 5000])

    def test_the_boss_bar_and_its_dying_flag(self):
        _, _, data = fights.message_of({"message": "boss bar", "index": 4, "record": 3,
                                        "percent": 70, "dying": True})
        self.assertEqual([num(data, 0, 2), num(data, 2, 2), num(data, 7, 1), num(data, 8, 1)],
                         [4, 3, 70, 1])

    def test_the_script_sends_fights_and_logs_training(self):
        sent, logged = [], []
        script = npc_updates.NpcScript(
            [{"on": "cue boss", "message": "boss bar", "index": 4, "record": 3, "percent": 70}],
            lambda action, family, fields: sent.append((action, family)),
            lambda *words: logged.append(words))
        script.watching(lambda *words: None)("cue", "boss")
        self.assertEqual(sent, [(240, 52)])
        self.assertEqual(logged, [("fight", "boss bar")])
        script.observe("SendStatSkill7", {"stat": 2})
        self.assertEqual(logged[-1], ("trained", 2))


if __name__ == "__main__":
    unittest.main()
