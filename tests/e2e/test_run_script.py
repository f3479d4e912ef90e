"""scripts/run as a player starts it, in a checkout of its own: the script
itself and the loopback launcher, with the build's programs in place of a
build of the default preset and a stand-in cmake that notes what it was asked
to do. A later start configures nothing; `scripts/run --tolvane` starts the
configuration program in the data folder, whose save then finds the
client's config/ beside the program and says only that it saved."""

import os
import shutil
import subprocess
import textwrap
import unittest

from harness import HERE, ClientTestCase, LoggedProcess
from waiting import HANG_BOUND, wait_until

TOP = os.path.normpath(os.path.join(HERE, "..", ".."))
# Tolvane's window: 904 by 544, the save button in the middle of the 95
# pixels high footer.
SAVE_BUTTON = (452, 544 - 95 // 2)
# The notices that end a save.
SAVE_RESULTS = ("Settings Saved", "Settings Not Saved")


class Checkout:
    """A checkout in folder whose scripts/run is the real one: its set-up
    does nothing, its build folder holds the given programs and cmake is a
    stand-in that logs each call to cmake.log and makes build.ninja when
    asked to configure."""

    def __init__(self, folder, client, tolvane, sampledata):
        self.top = folder
        self.build = os.path.join(folder, "build", "default")
        self.cmake_log = os.path.join(folder, "cmake.log")
        os.makedirs(os.path.join(folder, "scripts"))
        os.makedirs(os.path.join(folder, "tests"))
        os.symlink(os.path.join(TOP, "scripts", "run"), os.path.join(folder, "scripts", "run"))
        os.symlink(os.path.join(TOP, "tests", "server"), os.path.join(folder, "tests", "server"))
        self._script("scripts/setup", "exit 0\n")
        self._script("bin/cmake", textwrap.dedent("""\
            echo "$*" >> '{log}'
            if [ "$1" = --preset ]; then mkdir -p '{build}' && : > '{build}/build.ninja'; fi
            """).format(log=self.cmake_log, build=self.build))
        for program, path in ((client, "src/app/quarvel"), (tolvane, "src/app/tolvane"),
                              (sampledata, "tools/sampledata/sampledata")):
            os.makedirs(os.path.dirname(os.path.join(self.build, path)), exist_ok=True)
            os.symlink(program, os.path.join(self.build, path))

    def _script(self, path, body):
        path = os.path.join(self.top, path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            out.write("#!/bin/sh\n" + body)
        os.chmod(path, 0o755)

    def environment(self, base, data, **more):
        environment = dict(base, QUARVEL_DATA=data, **more)
        environment["PATH"] = os.path.join(self.top, "bin") + os.pathsep + environment["PATH"]
        return environment

    def run_command(self, *arguments):
        return [os.path.join(self.top, "scripts", "run"), *arguments]

    def cmake_calls(self):
        if not os.path.exists(self.cmake_log):
            return []
        with open(self.cmake_log) as log:
            return log.read().splitlines()


def sample_writer(folder):
    """A program that writes the sample data set into the folder it is
    given: a copy of the set the build wrote (QUARVEL_SAMPLE_SET) where there
    is one, else the sampledata program itself, which a busy machine runs
    under the sanitizers for most of a minute."""
    written = os.environ.get("QUARVEL_SAMPLE_SET")
    if not written:
        return os.environ["QUARVEL_SAMPLEDATA"]
    path = os.path.join(folder, "sampledata")
    with open(path, "w") as out:
        out.write('#!/bin/sh\nmkdir -p "$1" && cp -R \'%s\'/. "$1"\n' % written)
    os.chmod(path, 0o755)
    return path


class RunScriptTest(unittest.TestCase):
    def setUp(self):
        self.folder = os.path.join(os.environ["QUARVEL_E2E_ARTEFACTS"], "RunScriptTest")
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        # A client that notes each start in the folder it runs in.
        client = os.path.join(self.folder, "client")
        with open(client, "w") as out:
            out.write("#!/bin/sh\necho started >> starts.txt\n")
        os.chmod(client, 0o755)
        # Tolvane stands only in the build folder here: the client's start
        # does not run it.
        self.checkout = Checkout(os.path.join(self.folder, "checkout"), client, client,
                                 sample_writer(self.folder))
        self.data = os.path.join(self.folder, "data")

    def start(self):
        result = subprocess.run(self.checkout.run_command(), capture_output=True,
                                timeout=HANG_BOUND, env=self.checkout.environment(
                                    os.environ, self.data, QUARVEL_NO_SAMPLE_SERVER="1"))
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))

    def test_only_the_first_start_configures_and_each_keeps_the_log_before(self):
        build = "--build %s --target quarvel tolvane sampledata" % self.checkout.build
        self.start()
        self.assertEqual(self.checkout.cmake_calls(),
                         ["--preset default -S " + self.checkout.top, build])
        self.assertTrue(os.path.exists(os.path.join(self.data, "config", "setup.ini")))

        log = os.path.join(self.data, "sample-server.log")
        with open(log, "w") as out:
            out.write("the run before\n")
        self.start()
        self.assertEqual(self.checkout.cmake_calls()[2:], [build])
        with open(os.path.join(self.data, "sample-server.previous.log")) as kept:
            self.assertEqual(kept.read(), "the run before\n")
        with open(os.path.join(self.data, "starts.txt")) as starts:
            self.assertEqual(starts.read(), "started\nstarted\n")


class TolvaneStartTest(ClientTestCase):
    def setUp(self):
        super().setUp()
        self.tolvane = os.environ.get("QUARVEL_TOLVANE")
        if not self.tolvane:
            self.skipTest("this build has no configuration program")
        self.checkout = Checkout(os.path.join(self.temp, "checkout"), self.client_program,
                                 self.tolvane, sample_writer(self.temp))

    def test_the_documented_start_saves_without_a_notice(self):
        self.make_sample_data()
        # The documented start from anywhere, and the program started in the
        # data folder from its build folder, which holds no config/.
        cases = ((self.checkout.run_command("--tolvane"), self.temp, ["Settings Saved"]),
                 ([self.tolvane], self.data, ["No Config Folder", "Settings Saved"]))
        for command, folder, notices in cases:
            with self.subTest(command=command):
                self.make_sample_data()
                settings = os.path.join(self.data, "config", "setup.ini")
                with open(settings, "rb") as before:
                    self.assertIn(b"\r\nAutoAccountName=\r\n", before.read())
                tolvane = LoggedProcess(
                    command, self.artefact_path("tolvane-%d.stderr"), cwd=folder,
                    env=self.checkout.environment(self.client_environment(), self.data,
                                                  QT_QPA_PLATFORM="xcb"))
                self.addCleanup(tolvane.stop)
                window = self.display.find_window(tolvane.pid)
                self.display.focus(window)
                self.display.click(window, *SAVE_BUTTON)
                self.assertEqual(self.notices_of_a_save(tolvane.pid, window), notices)
                self.assertIn("( saved )", self.display.xdotool("getwindowname", window))
                # The save rewrote the data folder's settings, where an empty
                # account name's line is dropped.
                with open(settings, "rb") as after:
                    self.assertNotIn(b"AutoAccountName", after.read())
                self.display.request_close(window)
                self.assertEqual(tolvane.wait_exit(), 0, tolvane.text())
                tolvane.stop()

    def notices_of_a_save(self, pid, window):
        """The titles of the notices the program shows, each closed in turn,
        up to the one that tells the save's result."""
        titles = []
        while not titles or titles[-1] not in SAVE_RESULTS:
            notice = wait_until(lambda: self.notice_shown(pid, window))
            if not notice:
                raise AssertionError("no notice came after %s" % titles)
            titles.append(notice[1])
            self.display.request_close(notice[0])
            # The program shows every notice in one box: the next one is the
            # box shown again with another title.
            wait_until(lambda: self.notice_shown(pid, window) != notice)
        return titles

    def notice_shown(self, pid, window):
        """(window, title) of a visible window of the program other than its
        main window, or None."""
        shown = self.display.xdotool("search", "--onlyvisible", "--pid", pid, check=False)
        for found in map(int, shown.split()):
            if found != window:
                return found, self.display.xdotool("getwindowname", found, check=False).strip()
        return None


if __name__ == "__main__":
    unittest.main()
