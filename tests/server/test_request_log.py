"""The request log's lines: what a session's requests write, read back."""

import unittest

from loopback import codec, menu_session, request_log, requests


class RequestLogTest(unittest.TestCase):
    def test_a_walk_and_a_text_read_back_as_they_were_sent(self):
        logged = []
        clock = iter([12.5, 13.0])
        observer = request_log.RequestLog(lambda *words: logged.append(" ".join(words)),
                                          lambda: next(clock))
        session = menu_session.MenuSession(lambda *m: None, lambda *w: None,
                                           observers=[observer.observe])
        session.handle(8, requests.WALK, codec.encode_number(2, 1)
                       + codec.encode_number(123456, 3) + codec.encode_number(7, 1)
                       + codec.encode_number(8, 1))
        session.handle(1, requests.TALK, b"hi there \\o/")
        text = "".join(line + "\n" for line in logged)
        parsed = request_log.parse(text)
        self.assertEqual([(name, at) for name, at, _ in parsed],
                         [("SendWalk8", 12.5), ("SendTalk1", 13.0)])
        self.assertEqual(parsed[0][2], {"direction": "2", "x": "7", "y": "8", "stamp": "123456"})
        self.assertEqual(parsed[1][2]["text"], "hi there \\o/")

    def test_a_password_is_not_written(self):
        logged = []
        observer = request_log.RequestLog(lambda *words: logged.append(" ".join(words)),
                                          lambda: 1.0)
        observer.observe("SendLogin1", {"account": b"aria", "password": b"Quill7"})
        self.assertEqual(logged, ["fields SendLogin1 at 1.000 account=aria password=*"])


if __name__ == "__main__":
    unittest.main()
