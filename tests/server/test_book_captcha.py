"""The book view and the captcha: the answers to the client's book and
captcha requests and the cued challenge."""

import unittest

from loopback import book_captcha, codec


def num(value, width):
    return codec.encode_number(value, width)


SEP = bytes([codec.SEP])


class BookCaptcha(unittest.TestCase):
    def setUp(self):
        self.sent, self.log = [], []
        self.server = book_captcha.BookCaptcha(
            lambda a, f, fields: self.sent.append((f, a, fields)),
            lambda *words: self.log.append(" ".join(map(str, words))))

    def test_a_book_request_is_answered_with_the_characters_book(self):
        self.server.observe("SendBook1", {"player": 2301})
        [(family, action, fields)] = self.sent
        self.assertEqual((family, action), (51, 3))
        tokens = fields.split(SEP)
        self.assertEqual(tokens[:6], list(book_captcha.BOOK_TEXTS))
        self.assertEqual(tokens[6], num(2301, 2) + num(2, 1) + num(1, 1) + num(0, 1) + num(5, 1))
        self.assertEqual(tokens[7:], [b"Entry %d" % n for n in range(1, 21)])
        self.assertEqual(self.log, ["book sent 2301"])

    def test_a_posed_challenge_answered_wrong_renewed_and_right(self):
        self.server.act(["captcha", "pose"])
        self.assertEqual(self.sent, [(249, 13, num(300, 2) + num(250, 4) + b"ABCDE")])
        cases = [
            ("SendCaptcha3", {"answer": b"VVVVV"}, []),
            ("SendCaptcha1", {"number": 300}, [(249, 5, num(301, 2) + b"FGHIJ")]),
            ("SendCaptcha3", {"answer": b"ABCDE"}, []),
            ("SendCaptcha3", {"answer": b"FGHIJ"}, [(249, 14, num(5000, 4))]),
        ]
        for name, values, answer in cases:
            self.sent.clear()
            self.server.observe(name, values)
            self.assertEqual(self.sent, answer, (name, values))
        self.assertEqual(self.log, ["captcha sent pose", "captcha answer VVVVV",
                                    "captcha renewal 300", "captcha answer ABCDE",
                                    "captcha answer FGHIJ"])
        self.sent.clear()
        self.server.act(["captcha", "dance"])
        self.server.act(["party", "gone"])
        self.assertEqual(self.sent, [])


if __name__ == "__main__":
    unittest.main()
