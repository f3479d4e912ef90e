"""A server that sends texts as long as a message can carry, with and without
blanks, into a memo page, a quest dialog, the quest book's progress page, a
question and a message box: the client lays each one out and still answers
the server's pings within half a second, the ping right after the text and
one sent after the popups have been drawn, and closes at SIGTERM. The half
second is the player's, in an optimised build; the sanitizers' unoptimised
build runs the same layout many times slower (0.3 to 0.8 s per text, quiet
or loaded), and gets four times the bound, which a text
laid out at the cost of its whole rest per line still misses by far."""

import os
import signal
import sys
import unittest

from harness import SERVER_FOLDER
from test_world import WorldCase

sys.path.insert(0, SERVER_FOLDER)
from loopback import long_texts  # noqa: E402

OPTIMISED_BUILDS = ("Release", "RelWithDebInfo", "MinSizeRel")
ANSWER_BOUND_MS = 500 if os.environ.get("QUARVEL_CLIENT_BUILD") in OPTIMISED_BUILDS else 2000


class LongTextsTest(WorldCase):
    def test_every_long_text_leaves_the_client_answering_within_half_a_second(self):
        client = self.enter_game("--long-texts")
        for name, _, _, _ in long_texts.messages():
            answered = self.server.expect(
                r"long text %s answered in (\d+) ms and (\d+) ms\n" % name, timeout=120)
            for ms in answered.groups():
                self.assertLess(int(ms), ANSWER_BOUND_MS, name)
        self.server.expect(r"long texts done\n")
        # The popups did open, each with its long text to lay out.
        for popup in ("question", "message", "message"):
            client.expect(r"trace: popup %s \d+" % popup)
        client.process.send_signal(signal.SIGTERM)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
