"""How a connection can fail to start, and a server that sends nonsense."""

import re
import unittest

from harness import ClientTestCase
from menu_flow import SCREEN_LOGIN, SCREEN_MAIN


class ConnectionTest(ClientTestCase):
    def test_a_connection_that_fails_shows_why_on_the_main_screen(self):
        cases = [
            # name, server options (None: nothing listens), HOST (None: the
            # server's), paired text of the box
            ("refused", ["--reply", "refuse"], None, 109),
            ("banned", ["--reply", "ban"], None, 17),
            ("no server", None, None, 18),
            # An empty HOST names no server, not this machine, though a
            # server listens on the port of the settings.
            ("no host", [], "", 18),
        ]
        for name, server_options, host, text in cases:
            with self.subTest(name):
                port = (self.unused_port() if server_options is None
                        else self.start_server(*server_options))
                self.write_data_folder(port, **({} if host is None else {"host": host}))
                client = self.start_client()
                client.expect(r"trace: state 2\b")
                self.display.tap("Return")
                if server_options is not None and host is None:
                    self.server.expect(r"init challenge")
                client.expect(r"trace: menubox 1 %s\n" % re.escape(self.paired_caption(text)))
                self.step(name.replace(" ", "-"))
                self.assertNotIn("trace: screen %d" % SCREEN_LOGIN, client.text())
                if host is not None:
                    self.assertNotIn("client connected", self.server.text())
                self.display.request_close(self.window)
                self.assert_clean_exit(client)

    def test_malformed_frames_after_the_handshake_leave_the_client_answering_the_ping(self):
        self.write_data_folder(self.start_server("--flood", "200000", "--ping", "--then", "wait"))
        client = self.start_client()
        client.expect(r"trace: state 2\b")
        self.display.tap("Return")
        self.server.expect(r"flooded \d+")
        self.server.expect(r"ping answered sequence \d+")
        client.expect(r"trace: request 1 240\b")
        self.step("after-the-flood")
        # Still connected and on the login screen, where Play took it.
        self.assertIsNone(client.process.poll())
        self.assertIn("trace: screen %d" % SCREEN_LOGIN, client.text())
        self.assertNotIn("trace: screen %d" % SCREEN_MAIN, client.text())
        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.server.expect(r"client closed")
        self.assertNotIn("bad", self.server.text())


if __name__ == "__main__":
    unittest.main()
