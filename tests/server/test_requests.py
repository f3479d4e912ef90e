"""The test server's reading of requests against the client's request builders.

Every builder is called through a probe program with arguments drawn from a
fixed seed; the frame it sends is cut, unscrambled and read with the server's
own code, and each field must come back as the argument it was built from.
QUARVEL_REQUEST_PROBE names the probe; without it only the server's own
reading is checked.
"""

import os
import random
import unittest

from loopback import codec
from loopback import requests
from test_codec import Probe

PROBE_PATH = os.environ.get("QUARVEL_REQUEST_PROBE")

SESSION = 77
STAMP = 4512345        # the moment the throttle accepted the action
TIME_OF_DAY = 1000000  # the moment the builders run
COMPUTER = b"gamebox"
SERIAL = 123456789
LARGEST_INT32 = 2**31 - 1
LARGEST_OF_WIDTH = {1: 252, 2: 64008, 3: 16194276, 4: LARGEST_INT32}


def argument_fields(request):
    """The fields the caller fills, in order: Num and Text objects."""
    found = []

    def walk(fields):
        for field in fields:
            if isinstance(field, requests.Maybe):
                walk(field.fields)
            elif isinstance(field, requests.Either):
                walk(field.choices[0])
            elif field.names():
                found.append(field)

    walk(request.fields)
    return found


def capitalized(text):
    if len(text) < 2 or not ord("a") <= text[0] <= ord("z"):
        return text
    return bytes([text[0] - 32]) + text[1:]


def b(*values):
    return bytes(values)


class ServerReading(unittest.TestCase):
    """The server's reading on payloads written out by hand."""

    def test_examples(self):
        cases = [
            # A step in direction 3 to 10, 20 with the stamp 4,512,345.
            (6, 8, b(4, 91, 126, 71, 11, 21),
             ("SendWalk8", {"direction": 3, "stamp": STAMP, "x": 10, "y": 20})),
            (14, 24, b(48, 2, 242, 4, 254, 11, 21),
             ("SendItem24", {"item": 300, "amount": 1000, "x": 10, "y": 20})),
            (14, 24, b(48, 2, 242, 4, 254, 255, 255),
             ("SendItem24", {"item": 300, "amount": 1000, "x": None, "y": None})),
            (39, 9, b(6, 254, 254, 254, 2, 254) + b"bob",
             ("SendGuild9", {"window": 5, "text": b"bob"})),
            (39, 9, b(6, 254, 254, 254, 4, 254), ("SendGuild9_2", {"window": 5})),
            (39, 9, b(6, 254, 254, 254, 3, 254) + b"bob",
             ("SendGuild9_3", {"window": 5, "text": b"bob"})),
            (32, 5, b(1), ("SendTrade5_2", {})),
            (18, 20, b"bob" + b(255) + b"hi", ("SendTalk20", {"recipient": b"bob", "text": b"hi"})),
            (1, 2, b(8, 254, 9, 254, 2, 3),
             ("Connection2", {"send_key": 7, "receive_key": 8, "own_id": 1 + 2 * 253})),
            # Session 4321; character 5, then 70002, which needs a third digit.
            (3, 4, b(21, 18, 6, 254), ("SendCharacter4", {"session": 4321, "character": 5})),
            (3, 4, b(21, 18, 175, 24, 2),
             ("SendCharacter4", {"session": 4321, "character": 70002})),
        ]
        for family, action, fields, expected in cases:
            self.assertEqual(requests.read(family, action, fields), expected, expected[0])

    def test_account_code_is_read_when_present(self):
        head = b(78, 254) + b"".join(b(255) + t for t in (b"a", b"b", b"c", b"d", b"e"))
        tail = b(255) + COMPUTER + b(255) + b"123" + b(255)
        _, values = requests.read(2, 6, head + tail)
        self.assertIsNone(values["code"])
        _, values = requests.read(2, 6, head + tail + b"ABC1234" + b(255))
        self.assertEqual(values["code"], b"ABC1234")

    def test_what_does_not_fit_is_refused(self):
        with self.assertRaises(requests.Unknown):
            requests.read(6, 99, b(1))
        for family, action, fields in [
            (33, 7, b(11, 21, 48, 2)),             # cut short
            (33, 13, b(11, 21, 5)),                # a byte left over
            (32, 5, b(3)),                         # no request has this value
            (4, 1, b"alice" + b(255) + b"pw"),     # no closing separator
            (8, 1, b(2, 255, 21)),                 # a separator inside a number
        ]:
            with self.assertRaises(requests.Malformed, msg=(family, action, fields)):
                requests.read(family, action, fields)

    def test_requests_of_one_kind_are_told_apart(self):
        # Two requests of one family and action never fit the same bytes: the
        # first field where their layouts part is a fixed value of each.
        kinds = {}
        for request in requests.REQUESTS + requests.DIRECT_REQUESTS:
            kinds.setdefault((request.family, request.action), []).append(request)
        for shared in (r for r in kinds.values() if len(r) > 1):
            for request in shared:
                self.assertIsInstance(
                    next(f for f in request.fields if not isinstance(f, requests.Num)),
                    requests.Value, request.name)


@unittest.skipUnless(PROBE_PATH, "QUARVEL_REQUEST_PROBE not set")
class BuildersAgainstServer(unittest.TestCase):
    def setUp(self):
        self.probe = Probe(PROBE_PATH)
        self.random = random.Random(4104)
        self.key = self.random.randint(1, 255)
        self.start = self.random.randint(0, 200)
        self.counter = 0
        self.probe.ask("keys", self.key, self.start)
        self.probe.ask("session", SESSION)
        self.probe.ask("machine", COMPUTER, SERIAL)
        self.probe.ask("clock", STAMP)
        self.assertEqual(self.probe.ask("act"), "1")
        self.probe.ask("clock", TIME_OF_DAY)

    def tearDown(self):
        self.probe.close()
        self.probe.process.stdout.close()

    def call(self, name, args):
        """(name, values) of the one request the builder sent."""
        words = ["call", name]
        for arg in args:
            words.append(f"t:{arg.hex() or '-'}" if isinstance(arg, bytes) else f"n:{arg}")
        answer = self.probe.ask(*words)
        self.assertNotIn(answer, ("none", "unknown"), name)
        frames = answer.split()
        self.assertEqual(len(frames), 1, name)
        payloads = codec.FrameSplitter().feed(bytes.fromhex(frames[0]))
        self.assertEqual(len(payloads), 1, name)
        self.counter = 0 if self.counter == 9 else self.counter + 1
        action, family, sequence, fields = codec.read_client_message(
            self.key, payloads[0], self.start + self.counter)
        self.assertEqual(sequence, self.start + self.counter, name)
        return requests.read(family, action, fields)

    def text(self, length=None):
        if length is None:
            length = self.random.randint(1, 12)
        # Byte 0 does not survive the wire's top-bit step; 254 and 255 are
        # never sent in a text.
        return bytes(self.random.randint(1, 253) for _ in range(length))

    def arguments(self, request, small):
        """Numbers of one digit when small (so that every pad byte counts), else any."""
        args = []
        for field in argument_fields(request):
            if isinstance(field, requests.Num):
                largest = LARGEST_OF_WIDTH[1 if small else field.width]
                args.append(self.random.randint(0, largest))
            elif field.name == "code":
                args.append(self.text(self.random.choice([6, 7, 7, 8])))
            else:
                args.append(self.text())
        return args

    def expected(self, request, args):
        values = dict(zip(request.arguments, args))
        values.update({"session": SESSION, "stamp": STAMP, "time": TIME_OF_DAY,
                       "computer": COMPUTER, "machine": str(SERIAL).encode()})
        if request.name == "SendGuild6":
            values["second"] = capitalized(values["second"])
        if request.name == "SendAccount6" and len(values["code"]) != 7:
            values["code"] = None
        return values

    def check(self, builder, request, args):
        name, values = self.call(builder, args)
        self.assertEqual(name, request.name, builder)
        expected = self.expected(request, args)
        for field, value in values.items():
            self.assertEqual(value, expected[field], (builder, field, args))

    def test_every_builder_is_read_field_by_field(self):
        for round in range(4):
            small = round % 2 == 0
            for request in requests.REQUESTS:
                self.check(request.name, request, self.arguments(request, small))
            # The basic account form is the full one without its code.
            account = requests.BY_NAME["SendAccount6"]
            texts = self.arguments(account, small)[:5]
            self.check("SendAccount6Basic", account, texts + [b""])

    def test_drop_without_a_cell(self):
        drop = requests.BY_NAME["SendItem24"]
        for x, y in [(-1, 5), (5, -1), (-2, -2)]:
            name, values = self.call("SendItem24", [2, 70000, x, y])
            self.assertEqual((name, values["x"], values["y"]), (drop.name, None, None))
            self.assertEqual((values["item"], values["amount"]), (2, 70000))


if __name__ == "__main__":
    unittest.main()
