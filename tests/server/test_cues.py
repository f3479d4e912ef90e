"""The cues a test writes to the server: read between the client's messages,
the arrivals they start and stop, and the client's own time limit kept."""

import os
import socket
import unittest

from loopback import codec, cues, entering


class CuesTest(unittest.TestCase):
    def setUp(self):
        self.read_end, self.write_end = os.pipe()
        self.addCleanup(os.close, self.read_end)
        self.addCleanup(self.close_writer)
        self.server_side, self.client_side = socket.socketpair()
        self.addCleanup(self.server_side.close)
        self.addCleanup(self.client_side.close)
        # A bound for a hang: the cues answer at once on a quiet machine.
        self.server_side.settimeout(60)
        self.sent, self.logged = [], []
        self.cues = cues.Cues(self.read_end, lambda *message: self.sent.append(message),
                              lambda *words: self.logged.append(" ".join(map(str, words))))

    def close_writer(self):
        if self.write_end is not None:
            os.close(self.write_end)
            self.write_end = None

    def cue(self, line):
        os.write(self.write_end, line.encode() + b"\n")

    def wait_for_client_after(self, arrivals):
        """Lets the client speak once the cues sent so many arrivals."""
        def send_when_due(*message):
            self.sent.append(message)
            if len(self.sent) >= 2 * arrivals:
                self.client_side.send(b"x")
        self.cues.send = send_when_due
        self.cues.wait_for(self.server_side)

    def test_arrivals_repeat_until_cued_off_each_with_the_arrival_effect(self):
        self.cue("arrivals on")
        self.wait_for_client_after(3)
        self.assertEqual(self.server_side.recv(1), b"x")
        self.assertEqual([(family, action) for action, family, _ in self.sent],
                         [(23, 4), (29, 3)] * 3)
        self.assertEqual(self.sent[0][2], codec.encode_number(entering.ARRIVING_ID, 2))
        tokens = self.sent[1][2].split(bytes([codec.SEP]))
        self.assertEqual(tokens[1], entering.ARRIVING_NAME)
        entry = tokens[2]
        self.assertEqual(codec.decode_number(entry[0:2]), entering.ARRIVING_ID)
        self.assertEqual([codec.decode_number(entry[4:6]), codec.decode_number(entry[6:8])],
                         list(entering.ARRIVING_CELL))
        self.assertEqual(codec.decode_number(entry[-1:]), entering.ENTRY_WITH_EFFECT)

        self.cue("arrivals off")
        self.server_side.settimeout(0.2)
        self.sent.clear()
        with self.assertRaises(socket.timeout):
            self.cues.wait_for(self.server_side)
        self.assertEqual(self.sent, [])
        self.assertIn("arrivals ended", self.logged)

    def test_emotes_repeat_until_cued_off(self):
        self.cue("emotes 2301 3")

        def send_when_due(*message):
            self.sent.append(message)
            if len(self.sent) == 2:
                self.client_side.send(b"x")
        self.cues.send = send_when_due
        self.cues.wait_for(self.server_side)
        self.assertEqual(self.server_side.recv(1), b"x")
        self.assertEqual(self.sent, [(8, 9, codec.encode_number(2301, 2)
                                      + codec.encode_number(3, 1))] * 2)
        self.cue("emotes off")
        self.server_side.settimeout(0.2)
        self.sent.clear()
        with self.assertRaises(socket.timeout):
            self.cues.wait_for(self.server_side)
        self.assertEqual(self.sent, [])
        self.assertIn("emotes ended", self.logged)

    def test_a_timer_acts_when_due_with_no_cues_read(self):
        server_side, client_side = self.server_side, self.client_side

        class Timer:
            due = 0.0
            fired = 0

            def fire(self):
                self.fired += 1
                self.due = None
                client_side.send(b"x")

        timer = Timer()
        waiting = cues.Cues(None, self.sent.append, self.logged.append, timers=[timer])
        waiting.wait_for(server_side)
        self.assertEqual((timer.fired, server_side.recv(1)), (1, b"x"))
        self.assertEqual(self.logged, [])

    def test_other_cues_are_logged_in_their_order_and_end_of_input_is_no_cue(self):
        self.cue("walk")
        os.write(self.write_end, b"speak now\n\nstand")
        self.close_writer()
        self.client_side.send(b"x")
        self.cues.wait_for(self.server_side)
        self.server_side.recv(1)
        self.server_side.settimeout(0.2)
        with self.assertRaises(socket.timeout):
            self.cues.wait_for(self.server_side)
        self.assertEqual(self.logged, ["cue walk", "cue speak now"])
        self.assertEqual(self.sent, [])


if __name__ == "__main__":
    unittest.main()
