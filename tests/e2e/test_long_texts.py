"""A server that sends texts as long as a message can carry, with and without
blanks, into a memo page, a quest dialog, the quest book's progress page, a
question and a message box: the client lays each one out and still answers
the server's pings, the ping right after the text and one sent after the
popups have been drawn, each popup opens, and the client closes at SIGTERM.
The same holds for texts of soft hyphens, which draw nothing, on the status
line and in a guild's invitation.

Only a freeze fails here: each answer is awaited as long as any other wait of
the suite. What a layout costs is counted in the unit tests (the characters
measured), and how long it takes on the optimised build is a benchmark
figure (bench_text_layout), since a sanitizer build's time depends on how
busy the machine is."""

import re
import signal
import sys
import unittest

from harness import SERVER_FOLDER
from test_world import WorldCase

sys.path.insert(0, SERVER_FOLDER)
from loopback import long_texts  # noqa: E402


class LongTextsTest(WorldCase):
    def test_every_long_text_is_laid_out_and_the_client_answers_after_it(self):
        client = self.enter_game("--long-texts")
        for name, _, _, _ in long_texts.messages():
            self.server.expect(r"long text %s answered in \d+ ms and \d+ ms\n" % re.escape(name))
        self.server.expect(r"long texts done\n")
        # The popups did open, each with its long text to lay out.
        for popup in ("question", "message", "message"):
            client.expect(r"trace: popup %s \d+" % popup)
        client.process.send_signal(signal.SIGTERM)
        self.assert_clean_exit(client)

    def test_texts_that_draw_nothing_are_shown_and_the_client_answers_after_them(self):
        # Without a guild, as only then is an invitation asked.
        client = self.enter_game("--long-texts", "hidden", "--guild")
        for name, _, _, _ in long_texts.messages("hidden"):
            self.server.expect(r"long text %s answered in \d+ ms and \d+ ms\n" % re.escape(name))
        self.server.expect(r"long texts done\n")
        client.expect(r"trace: popup question \d+")
        client.process.send_signal(signal.SIGTERM)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
