"""The sample world the run script plays: which settings play in it, and the
launcher's server beside a stand-in client, which starts only once the
server listens and outlives it however it ends."""

import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest

from loopback import sample_world

HERE = os.path.dirname(os.path.abspath(__file__))
LIMIT = 60.0

# A stand-in for the client: it notes its process id, its arguments and
# whether something listened on the port of its first argument, then acts
# out its second: "exit N", "kill" (SIGKILL on itself) or "wait" (until a
# signal ends it).
STAND_IN = textwrap.dedent("""\
    #!{python}
    import os, signal, socket, sys, time
    port, act = int(sys.argv[1]), sys.argv[2:]
    try:
        socket.create_connection(("127.0.0.1", port), timeout=5).close()
        listened = True
    except OSError:
        listened = False
    # Written whole under another name first: the test reads it as soon as
    # the name is there.
    with open("stand-in.txt.new", "w") as out:
        out.write("%d %s %s" % (os.getpid(), listened, " ".join(act)))
    os.replace("stand-in.txt.new", "stand-in.txt")
    if act[0] == "kill":
        os.kill(os.getpid(), signal.SIGKILL)
    while act[0] == "wait":
        time.sleep(1)
    sys.exit(int(act[1]))
    """)


def settings_of(text):
    """The settings of a file holding text."""
    with tempfile.NamedTemporaryFile("wb", delete=False) as settings_file:
        settings_file.write(text.encode("latin-1"))
    try:
        return sample_world.read_settings(settings_file.name)
    finally:
        os.unlink(settings_file.name)


class Settings(unittest.TestCase):
    def test_the_sample_server_plays_for_its_own_address_only(self):
        cases = [
            # No HOST names no server, not this machine.
            ("", False),
            ("Port=8078\r\n", False),
            ("Host=127.0.0.1\r\nPort=8078\r\n", True),
            ("Host=127.0.0.1\r\n", True),
            (" h O s T = 127.0.0.1 \r\n po rt=  8078  \r\n", True),
            ("[Connection]\r\nHost=127.0.0.1\r\nPort=08078\r\n", True),
            ("Host=127.0.0.1\r\nPort=8078=1\r\n", True),
            ("Host=127.0.0.1\r\nPort=eight\r\n", True),
            ("Host=127.0.0.1\r\nPort=99999999999\r\n", True),
            ("Host=10.0.0.1\r\nHost=127.0.0.1\r\n", True),
            ("#Host=10.0.0.1\r\nHost=127.0.0.1\r\n", True),
            ("Host=127.0.0.1\r\nPort=8079\r\n", False),
            ("Host=game.example.org\r\nPort=8078\r\n", False),
            ("Host=localhost\r\nPort=8078\r\n", False),
            ("Host=10.0.0.1\r\nHost=\r\nHost=  \r\n", False),
        ]
        for text, plays in cases:
            with self.subTest(settings=text):
                self.assertEqual(sample_world.plays_here(settings_of(text)), plays)

    def test_a_missing_settings_file_names_no_server(self):
        self.assertEqual(sample_world.read_settings(os.path.join(HERE, "no", "setup.ini")), {})

    def test_the_port_given_is_the_one_that_plays(self):
        settings = settings_of("Host=127.0.0.1\r\nPort=40123\r\n")
        self.assertTrue(sample_world.plays_here(settings, 40123))
        self.assertFalse(sample_world.plays_here(settings))


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def listens(port):
    try:
        socket.create_connection(("127.0.0.1", port), timeout=5).close()
        return True
    except OSError:
        return False


class Launcher(unittest.TestCase):
    """loopback.play with a data folder whose settings name the port, and
    the stand-in as its client."""

    def setUp(self):
        self.data = tempfile.mkdtemp(prefix="quarvel-sample-world-")
        self.addCleanup(shutil.rmtree, self.data, True)
        os.makedirs(os.path.join(self.data, "config"))
        self.client = os.path.join(self.data, "stand-in")
        with open(self.client, "w") as out:
            out.write(STAND_IN.format(python=sys.executable))
        os.chmod(self.client, 0o755)

    def start(self, port, *act, host="127.0.0.1", **environment):
        with open(os.path.join(self.data, "config", "setup.ini"), "w") as out:
            out.write("Host=%s\r\nPort=%d\r\n" % (host, port))
        launcher = subprocess.Popen(
            [sys.executable, "-m", "loopback.play", "--port", str(port), self.data, self.client,
             str(port), *act],
            cwd=HERE, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE, env=dict(os.environ, **environment),
            start_new_session=True)
        self.addCleanup(self.stop, launcher)
        return launcher

    @staticmethod
    def stop(launcher):
        # The launcher, the server and the client share the launcher's own
        # process group: a test that failed half-way leaves none of them
        # behind.
        try:
            os.killpg(launcher.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        launcher.wait()
        launcher.stderr.close()

    def finish(self, launcher):
        """The launcher's exit status and what it said."""
        _, said = launcher.communicate(timeout=LIMIT)
        return launcher.returncode, said.decode()

    def stand_in(self):
        """(process id, whether the server listened, what it acted) of the
        stand-in's run, or None when it never ran."""
        path = os.path.join(self.data, "stand-in.txt")
        if not os.path.exists(path):
            return None
        with open(path) as noted:
            pid, listened, act = noted.read().split(" ", 2)
        return int(pid), listened == "True", act

    def test_the_server_listens_while_the_client_runs_and_stops_when_it_ends(self):
        for act, status in ((["exit", "0"], 0), (["exit", "3"], 3), (["kill"], 128 + 9)):
            with self.subTest(act=act):
                port = free_port()
                launcher = self.start(port, *act)
                code, said = self.finish(launcher)
                self.assertEqual(code, status, said)
                self.assertEqual(self.stand_in()[1:], (True, " ".join(act)))
                self.assertIn("log in as aria with the password Quill7", said)
                self.assertFalse(listens(port), "the server outlived the client")
                with open(os.path.join(self.data, "sample-server.log")) as log:
                    self.assertRegex(log.read(), r"^listening %d\n" % port)
                os.unlink(os.path.join(self.data, "stand-in.txt"))

    def test_a_signal_to_the_launcher_closes_the_client_and_then_the_server(self):
        port = free_port()
        launcher = self.start(port, "wait")
        deadline = time.monotonic() + LIMIT
        while self.stand_in() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertIsNotNone(self.stand_in(), "the client never started")
        launcher.send_signal(signal.SIGTERM)
        code, said = self.finish(launcher)
        self.assertEqual(code, 128 + signal.SIGTERM, said)
        with self.assertRaises(ProcessLookupError):
            os.kill(self.stand_in()[0], 0)
        self.assertFalse(listens(port), "the server outlived the client")

    def test_a_port_taken_by_another_program_is_reported_and_no_client_starts(self):
        with socket.socket() as other:
            other.bind(("127.0.0.1", 0))
            other.listen(1)
            port = other.getsockname()[1]
            code, said = self.finish(self.start(port, "exit", "0"))
        self.assertNotEqual(code, 0)
        self.assertIn("port %d of 127.0.0.1 is taken by another program" % port, said)
        self.assertIn("QUARVEL_NO_SAMPLE_SERVER=1", said)
        self.assertIsNone(self.stand_in())

    def test_without_the_sample_server_the_client_replaces_the_launcher(self):
        port = free_port()
        for host, environment in (("10.0.0.1", {}),
                                  ("127.0.0.1", {"QUARVEL_NO_SAMPLE_SERVER": "1"})):
            with self.subTest(host=host, environment=environment):
                launcher = self.start(port, "exit", "5", host=host, **environment)
                code, said = self.finish(launcher)
                self.assertEqual(code, 5, said)
                self.assertEqual(self.stand_in(), (launcher.pid, False, "exit 5"))
                self.assertFalse(os.path.exists(os.path.join(self.data, "sample-server.log")))


if __name__ == "__main__":
    unittest.main()
