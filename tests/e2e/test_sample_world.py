"""The run script's sample world as a newcomer finds it: the launcher the
script runs (loopback.play) starts the loopback server with the sample
world's options and then the client; the README's account and password log
in, a character enters the harbour among the world's NPCs and the grocer
opens his shop, and when the client closes the server ends with it."""

import os
import re
import shutil
import signal
import socket
import sys
import unittest

from harness import SERVER_FOLDER, LoggedProcess
from menu_flow import SCREEN_CHARACTERS, SCREEN_LOGIN, SLOT_SELECT, shows_login_panel
from test_shop import SHOP, SHOP_COLOUR
from test_world import WorldCase, cell_point
from waiting import wait_until

sys.path.insert(0, SERVER_FOLDER)
from loopback import play  # noqa: E402

README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
# Two of the world's NPCs (tests/server/world/npcs.json): the grocer
# (record 5) and the old fisher (record 13), with their cells.
GROCER = (5, (8, 5))
FISHER = (13, (7, 13))


def readme_login():
    """The account and password the README's set-up tells a newcomer."""
    with open(README, encoding="utf-8") as readme:
        found = re.search(r"log in as `([^`]+)`, password `([^`]+)`", readme.read())
    if found is None:
        raise AssertionError("the README tells no account and password")
    return found.groups()


def children(pid):
    """{process id: command line} of the processes whose parent is pid."""
    found = {}
    for entry in os.listdir("/proc"):
        try:
            with open("/proc/%s/stat" % entry) as stat:
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            if parent == pid:
                with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                    found[int(entry)] = cmdline.read().split(b"\0")
        except (OSError, ValueError, IndexError):
            continue
    return found


class SampleWorldTest(WorldCase):
    def start_launcher(self):
        """The launcher on a sample data folder whose settings name a free
        port, as the sample set names 8078; the client once its window
        shows, and the server, each found among the launcher's children."""
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        self.write_data_folder(port)
        launcher = LoggedProcess(
            [sys.executable, "-m", "loopback.play", "--port", str(port), self.data,
             self.client_program],
            self.artefact_path("client-%d.stderr"), cwd=SERVER_FOLDER,
            env=dict(self.client_environment(), PYTHONDONTWRITEBYTECODE="1"))
        self.launched = {}
        self.addCleanup(self.keep_server_log)
        self.addCleanup(self.end, launcher)
        client_program = os.path.abspath(self.client_program).encode()
        client = self.child(launcher, lambda command: command[0] == client_program)
        server = self.child(launcher, lambda command: b"loopback.server" in command)
        self.window = self.display.find_window(client)
        # The launcher passes the client's trace on.
        self.client = launcher
        self.focus_window()
        return launcher, server, port

    def end(self, launcher):
        """Stops the launcher, and then what it may have left running when
        this test failed and it was killed."""
        launcher.stop()
        for pid, command in self.launched.items():
            try:
                with open("/proc/%d/cmdline" % pid, "rb") as cmdline:
                    if cmdline.read().split(b"\0") == command:
                        os.kill(pid, signal.SIGKILL)
            except OSError:
                pass

    def child(self, launcher, matches):
        def started():
            found = [(pid, command) for pid, command in children(launcher.pid).items()
                     if matches(command)]
            return found or launcher.process.poll() is not None

        found = wait_until(started)
        if not isinstance(found, list):
            self.fail("the launcher started no such process; it says:\n"
                      + launcher.text()[-4000:])
        pid, command = found[0]
        self.launched[pid] = command
        return pid

    def server_log(self):
        with open(os.path.join(self.data, play.LOG_NAME), "rb") as log:
            return log.read().decode("latin-1")

    def keep_server_log(self):
        path = os.path.join(self.data, play.LOG_NAME)
        if os.path.exists(path):
            shutil.copy(path, os.path.join(self.artefacts, "server.log"))

    def test_a_newcomer_logs_in_and_enters_and_the_server_ends_with_the_client(self):
        account, password = readme_login()
        self.client, server, port = self.start_launcher()
        self.client.expect(r"log in as %s with the password %s\n" % (account, password))
        self.client.expect(r"trace: state 2\b")
        self.step("main-screen")
        # Play, then the README's account and password.
        self.display.tap("Return")
        self.expect_screen(SCREEN_LOGIN)
        self.wait_for_picture("login-screen", shows_login_panel)
        self.display.type_text(account)
        self.display.tap("Tab")
        self.display.type_text(password)
        self.display.tap("Return")
        self.expect_request(4, 1)
        self.expect_screen(SCREEN_CHARACTERS)
        self.step("character-list")
        self.click(*SLOT_SELECT[1])
        self.expect_request(5, 1)
        self.client.expect(r"trace: state 3\b")
        grocer = cell_point(*GROCER[1])
        self.wait_for_figures("harbour", (GROCER[0], grocer), (FISHER[0], cell_point(*FISHER[1])))
        # A click on the grocer's body: the server answers with his shop.
        self.click(grocer[0], grocer[1] + 30)
        self.expect_request(13, 13)
        self.wait_for_window("shop", SHOP_COLOUR, SHOP)

        self.display.request_close(self.window)
        self.assert_clean_exit(self.client)
        with self.assertRaises(ProcessLookupError):
            os.kill(server, 0)
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.1", port), timeout=5).close()
        log = self.server_log()
        for line in ("login account " + account, "character list sent 2", "entered",
                     "npc update 5", "shop sent 13 13"):
            self.assertIn(line + "\n", log)
        self.assertNotIn("bad", log)


if __name__ == "__main__":
    unittest.main()
