"""The Talk messages of a test's script: their layouts, read back with the
server's codec, and when the script sends them."""

import unittest

from loopback import codec, menu_session, requests, talk

SEP = bytes([codec.SEP])


class Layouts(unittest.TestCase):
    def test_each_action_lays_out_its_fields(self):
        cases = [
            ({"action": 8, "id": 1234, "text": "hello"}, codec.encode_number(1234, 2) + b"hello"),
            ({"action": 13, "id": 7, "text": "hi"}, codec.encode_number(7, 2) + b"hi"),
            ({"action": 20, "name": "ann", "text": "psst"}, b"ann" + SEP + b"psst"),
            ({"action": 18, "pairs": [["ann", "one"], ["bob", "two"]]},
             b"ann" + SEP + b"one" + SEP + b"bob" + SEP + b"two" + SEP),
            ({"action": 3, "code": 1, "name": "eve"}, codec.encode_number(1, 2) + b"eve"),
            ({"action": 23, "text": "going down"}, b"going down"),
            ({"action": 16, "text": "caf\u00e9"}, b"caf\xe9"),
        ]
        for step, wanted in cases:
            with self.subTest(action=step["action"]):
                self.assertEqual(talk.fields(step), wanted)

    def test_an_unknown_action_is_refused(self):
        with self.assertRaises(ValueError):
            talk.fields({"action": 21, "text": "x"})


class Script(unittest.TestCase):
    def test_each_request_sends_every_step_waiting_for_it_once(self):
        sent, logged = [], []
        step_a = {"on": "SendTalk21", "action": 8, "id": 5, "text": "a"}
        script = talk.TalkScript(
            [step_a, step_a,
             {"on": "Welcome15", "action": 15, "name": "ann", "text": "b"},
             {"on": "SendTalk21", "action": 23, "text": "c"}],
            lambda *message: sent.append(message), lambda *words: logged.append(words))
        session = menu_session.MenuSession(lambda *m: None, lambda *w: None, observers=[script.observe])
        local = requests.BY_NAME["SendTalk21"]
        # The first request takes one copy of the listed-twice step, and the
        # other step; the second the other copy; the third nothing.
        for text in (b"hello", b"again", b"more"):
            session.handle(local.action, local.family, text)
        a = (8, talk.TALK, codec.encode_number(5, 2) + b"a")
        self.assertEqual(sent, [a, (23, talk.TALK, b"c"), a])
        self.assertEqual(logged, [("talk heard", "SendTalk21", "hello"), ("talk sent", 8),
                                  ("talk sent", 23), ("talk heard", "SendTalk21", "again"),
                                  ("talk sent", 8), ("talk heard", "SendTalk21", "more")])


if __name__ == "__main__":
    unittest.main()
