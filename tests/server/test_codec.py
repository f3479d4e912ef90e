"""The test server's codec against the client's protocol classes.

Both are run on the worked examples of the wire format and on random inputs
from a fixed seed. QUARVEL_CODEC_PROBE names the client-side probe program;
without it only the Python codec's own examples run.
"""

import os
import random
import subprocess
import unittest

from loopback import codec


class Probe:
    """The C++ side, one request line in, one answer line out."""

    def __init__(self, program):
        self.process = subprocess.Popen([program], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def ask(self, *words):
        line = " ".join(self._word(w) for w in words)
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().strip()

    def ask_bytes(self, *words):
        return self._bytes(self.ask(*words))

    @staticmethod
    def _word(w):
        if isinstance(w, (bytes, bytearray)):
            return bytes(w).hex() or "-"
        return str(w)

    @staticmethod
    def _bytes(hex_text):
        return b"" if hex_text == "-" else bytes.fromhex(hex_text)

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=60)  # a bound for a hang


PROBE_PATH = os.environ.get("QUARVEL_CODEC_PROBE")

# Worked examples: (value, width, code).
NUMBER_EXAMPLES = [
    (0, 1, [1]), (252, 1, [253]), (5, 2, [6, 254]), (300, 2, [48, 2]),
    (1000, 2, [242, 4]), (999999, 3, [144, 158, 16]), (0, 2, [1, 254]),
    (253, 1, [1, 2]), (64008, 2, [253, 253]), (16194276, 3, [253, 253, 253]),
    (4097152080, 4, [253, 253, 253, 253]),
]
# (field, value)
DECODE_EXAMPLES = [
    ([6, 254], 5), ([48, 2], 300), ([254, 9, 9], 0), ([], 0),
    ([2, 2, 2, 2, 99], 1 + 253 + 64009 + 16194277),
]
# (first bytes of a buffer, frame length)
LENGTH_EXAMPLES = [([6, 254], 5), ([1, 254], 0), ([253, 253], 64008), ([7, 0], 6)]
# (operation, key, input, output); key 7 divides none of the interleave bytes.
STEP_EXAMPLES = [
    ("flip", 0, [8, 9, 6, 3, 4], [136, 137, 134, 131, 132]),
    ("flip", 0, [128, 0, 127, 255], [128, 128, 255, 127]),
    ("weave", 7, [8, 6, 4, 3, 9], [8, 9, 6, 3, 4]),
    ("unweave", 7, [8, 9, 6, 3, 4], [8, 6, 4, 3, 9]),
    ("reverse", 2, [4, 6, 8, 3, 9], [8, 6, 4, 3, 9]),
    ("reverse", 2, [3, 9, 4, 6, 8], [3, 9, 8, 6, 4]),
    ("reverse", 1, [42], [42]),
    ("weave", 1, [42], [42]),
]
# The counter runs 1..9, 0, 1 after a reset: frames 1, 9, 10 and 11.
SEQUENCE_EXAMPLES = {1: 1, 9: 9, 10: 0, 11: 1}


def python_step(operation, key, data):
    if operation == "flip":
        return codec.flip_top_bit(data)
    if operation == "weave":
        return codec.weave(codec.reverse_key_runs(key, data))
    if operation == "unweave":
        return codec.reverse_key_runs(key, codec.unweave(data))
    return codec.reverse_key_runs(key, data)


PROBE_STEP = {"flip": "flip", "weave": "ri", "unweave": "dr", "reverse": "rev"}


class PythonCodecExamples(unittest.TestCase):
    def test_numbers(self):
        for value, width, code in NUMBER_EXAMPLES:
            self.assertEqual(codec.encode_number(value, width), bytes(code), (value, width))
            if value < 1 << 31:
                self.assertEqual(codec.decode_number(bytes(code)), value)
        for field, value in DECODE_EXAMPLES:
            self.assertEqual(codec.decode_number(bytes(field)), value, field)
        for first, length in LENGTH_EXAMPLES:
            self.assertEqual(codec.frame_length(bytes(first)), length, first)

    def test_steps(self):
        for operation, key, data, expected in STEP_EXAMPLES:
            self.assertEqual(python_step(operation, key, bytes(data)), bytes(expected),
                             (operation, data))

    def test_frames_are_cut_whole(self):
        splitter = codec.FrameSplitter()
        first, second = codec.frame(b"abcde"), codec.frame(b"xyz")
        self.assertEqual(splitter.feed(first + second[:3]), [b"abcde"])
        self.assertEqual(splitter.feed(second[3:]), [b"xyz"])
        with self.assertRaises(ValueError):
            codec.frame(bytes(codec.MAX_PAYLOAD + 1))

    def test_word_list_round_trip(self):
        words = [b"bad", b"worse"]
        self.assertEqual(codec.load_word_list(codec.store_word_list(words)), words)


@unittest.skipUnless(PROBE_PATH, "QUARVEL_CODEC_PROBE not set")
class BothCodecs(unittest.TestCase):
    def setUp(self):
        self.probe = Probe(PROBE_PATH)
        self.random = random.Random(4101)

    def tearDown(self):
        self.probe.close()

    def random_payload(self, longest, zero_bytes=True):
        low = 0 if zero_bytes else 1
        return bytes(self.random.randint(low, 255) for _ in range(self.random.randint(0, longest)))

    # -- worked examples ------------------------------------------------------

    def test_worked_examples(self):
        for value, width, code in NUMBER_EXAMPLES:
            self.assertEqual(self.probe.ask_bytes("enc", value, width), bytes(code))
        for field, value in DECODE_EXAMPLES:
            self.assertEqual(int(self.probe.ask("dec", bytes(field))), value)
        for first, length in LENGTH_EXAMPLES:
            self.assertEqual(int(self.probe.ask("len", bytes(first))), length)
        for operation, key, data, expected in STEP_EXAMPLES:
            words = ["flip"] if operation == "flip" else [PROBE_STEP[operation], key]
            self.assertEqual(self.probe.ask_bytes(*words, bytes(data)), bytes(expected),
                             (operation, data))

    def test_sequence_examples(self):
        start, key = 40, 9
        self.probe.ask("seq", start)
        for number in range(1, 12):
            frame = self.probe.ask_bytes("pkt", key, 3, 4, b"")
            if number in SEQUENCE_EXAMPLES:
                _, _, sequence, _ = codec.read_client_message(
                    key, frame[2:], start + SEQUENCE_EXAMPLES[number])
                self.assertEqual(sequence, start + SEQUENCE_EXAMPLES[number], number)

    def test_refusal_needs_exactly_three_bytes(self):
        refused = self.probe.ask("reply", codec.init_refused()[2:]).split()
        self.assertEqual(refused[0], "2")  # the refusal
        for tail in (b"\x01", b"\x01\x04"):
            kind = self.probe.ask("reply", b"\xff\xff\x01" + tail).split()[0]
            self.assertEqual(kind, "1", tail)  # neither refusal nor version reply

    # -- random inputs ----------------------------------------------------------

    def test_numbers_agree(self):
        for _ in range(400):
            width = self.random.randint(1, 4)
            value = self.random.choice([
                self.random.randint(0, 252), self.random.randint(0, 64008),
                self.random.randint(0, 16194276), self.random.randint(0, 2**32 - 1)])
            self.assertEqual(self.probe.ask_bytes("enc", value, width),
                             codec.encode_number(value, width), (value, width))
        for _ in range(400):
            field = self.random_payload(6)
            self.assertEqual(int(self.probe.ask("dec", field)), codec.decode_number(field), field)
        for _ in range(200):
            first = self.random_payload(2)
            self.assertEqual(int(self.probe.ask("len", first)), codec.frame_length(first), first)

    def test_scrambling_agrees_both_ways(self):
        for _ in range(300):
            key = self.random.randint(1, 255)
            payload = self.random_payload(1500)
            ours = codec.scramble(key, payload)
            self.assertEqual(self.probe.ask_bytes("scr", key, payload), ours, key)
            # Byte 0 does not survive the top-bit step; compare what does.
            self.assertEqual(self.probe.ask_bytes("uns", key, ours), codec.unscramble(key, ours))
            if 0 not in payload:  # byte 0 does not survive the top-bit step
                self.assertEqual(codec.unscramble(key, ours), payload)
        self.assertEqual(self.probe.ask("uns", 0, b"\x81"), "refused")

    def test_client_frames_read_on_the_server(self):
        for connection in range(6):
            key = self.random.randint(1, 255)
            start = self.random.randint(0, 300)
            self.probe.ask("seq", start)
            counter = 0
            for _ in range(25):
                action, family = self.random.randint(1, 255), self.random.randint(1, 255)
                fields = self.random_payload(1200, zero_bytes=False)
                frame = self.probe.ask_bytes("pkt", key, action, family, fields)
                counter = 0 if counter == 9 else counter + 1
                self.assertEqual(codec.frame_length(frame), len(frame) - 2)
                self.assertEqual(frame, codec.client_frame(key, action, family,
                                                           start + counter, fields))
                self.assertEqual(codec.read_client_message(key, frame[2:], start + counter),
                                 (action, family, start + counter, fields))

    def test_server_frames_cut_and_read_by_the_client(self):
        key = self.random.randint(1, 255)
        sent, stream = [], b""
        for _ in range(40):
            message = (self.random.randint(1, 255), self.random.randint(1, 255),
                       self.random_payload(900, zero_bytes=False))
            sent.append(message)
            stream += codec.server_frame(key, *message)
        received = []
        position = 0
        while position < len(stream):  # arrives in pieces of any size
            piece = stream[position:position + self.random.randint(1, 700)]
            position += len(piece)
            received += self.probe.ask("feed", piece).split()[1:]
        self.assertEqual(len(received), len(sent))
        for hex_payload, (action, family, fields) in zip(received, sent):
            plain = self.probe.ask_bytes("uns", key, bytes.fromhex(hex_payload))
            self.assertEqual((plain[0], plain[1], plain[2:]), (action, family, fields))

    def test_init_request_and_replies(self):
        machine = b"1234567890123456789012345678901234567"
        frame = self.probe.ask_bytes("init", 999999, 0, 3, 29, machine)
        self.assertEqual(codec.frame_length(frame), len(frame) - 2)
        self.assertEqual(codec.read_init_request(frame[2:]),
                         (999999, (0, 3, 29), 112, machine[:32]))

        def reply(frame):
            return self.probe.ask("reply", frame[2:]).split()

        old = reply(codec.init_old_client(0, 3, 30))
        self.assertEqual(old[:5], ["3", "1", "0", "3", "30"])
        for _ in range(50):
            b4, b5 = self.random.randint(0, 255), self.random.randint(0, 255)
            receive_key, send_key = self.random.randint(1, 255), self.random.randint(1, 255)
            own_id = self.random.randint(0, 64008)
            challenge = self.random.randint(0, 999999)
            answer = codec.handshake_answer(challenge)
            self.assertEqual(int(self.probe.ask("answer", challenge)), answer)
            accepted = reply(codec.init_accepted(b4, b5, receive_key, send_key, own_id, answer))
            self.assertEqual(accepted[0], "4")
            self.assertEqual([int(x) for x in accepted[5:10]],
                             [codec.sequence_start(b4, b5), receive_key, send_key, own_id, answer])
        self.assertEqual(reply(codec.init_banned(2, 30))[:1] + reply(codec.init_banned(2, 30))[10:12],
                         ["5", "1", "30"])
        self.assertEqual(reply(codec.init_banned(1))[10:12], ["0", "-1"])
        self.assertEqual(reply(codec.init_protocol(6))[0:1] + reply(codec.init_protocol(6))[12:13],
                         ["6", "6"])
        bulk = reply(codec.init_bulk(5, b"\x07\x08"))
        self.assertEqual((bulk[0], bulk[1], bulk[13]), ("7", "5", "0708"))

    def test_word_list_file_agrees(self):
        for _ in range(20):
            words = [bytes(self.random.choice(b"abcdefghijklmnopqrstuvwxyz*!0")
                           for _ in range(self.random.randint(1, 12)))
                     for _ in range(self.random.randint(0, 30))]
            stored = codec.store_word_list(words)
            self.assertEqual(self.probe.ask_bytes("words", b":".join(words)), stored)
            loaded = self.probe.ask("loadwords", stored).split()[1:]
            self.assertEqual([bytes.fromhex(w) for w in loaded], words)


if __name__ == "__main__":
    unittest.main()
