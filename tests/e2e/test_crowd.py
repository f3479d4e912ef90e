"""A server that lists ten thousand characters at once, all in view of the
own character: the client still answers the server's ping right after them,
goes on drawing the view, and closes at SIGTERM."""

import signal
import unittest

from test_world import GROUND, VIEW, WorldCase

CROWD = 10000


class CrowdTest(WorldCase):
    def test_ten_thousand_characters_leave_the_client_answering_and_closing(self):
        client = self.enter_game("--crowd", str(CROWD))
        self.server.expect(r"crowd sent %d\n" % CROWD, timeout=60)
        # The answer comes after every record has been handled, in order.
        self.server.expect(r"crowd ping answered\n", timeout=60)
        client.expect(r"trace: request 1 240\b", timeout=60)
        self.wait_for_picture("crowd", lambda p: self.shows(p, GROUND, VIEW), timeout=60)
        client.process.send_signal(signal.SIGTERM)
        self.assert_clean_exit(client, timeout=60)


if __name__ == "__main__":
    unittest.main()
