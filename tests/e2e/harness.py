"""The base of every end-to-end test: the real client in a sample data folder
on its own X display, the loopback test server, and what the test observes
(the client's trace lines, the server's log lines, a screenshot per step).

The build passes the programs and the artefact folder in the environment:
QUARVEL_CLIENT, QUARVEL_SAMPLEDATA, QUARVEL_E2E_ARTEFACTS, and QUARVEL_SAMPLE_SET,
the sample data set the build wrote, when there is one.
"""

import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

from waiting import HANG_BOUND, wait_until
from xdisplay import SCREEN, Display, stop_process

LOGICAL = (640, 480)
# The client's trace line of a hover pass that saw the pointer move, in
# logical pixels.
POINTER_SEEN = re.compile(r"trace: pointer (-?\d+) (-?\d+)\n")
# SDL takes a focus-in as the window's activation in the first event pump
# 200 ms or more after it read it; keys it reads before go nowhere.
SDL_FOCUS_DELAY = 0.2
HERE = os.path.dirname(os.path.abspath(__file__))
SERVER_FOLDER = os.path.join(HERE, "..", "server")


def _required_path(variable):
    value = os.environ.get(variable)
    if not value:
        raise RuntimeError(variable + " is not set: run the end-to-end tests through ctest")
    return value


class LoggedProcess:
    """A process started by the test whose stderr goes to a file that the test
    reads line by line as it grows."""

    def __init__(self, command, log_path, stdin=subprocess.DEVNULL, **popen):
        self.log_path = log_path
        self._log = open(log_path, "wb")
        self.process = subprocess.Popen(command, stdin=stdin,
                                        stdout=subprocess.DEVNULL, stderr=self._log, **popen)
        self._consumed = 0

    @property
    def pid(self):
        return self.process.pid

    def text(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode("latin-1")

    def expect(self, pattern, timeout=HANG_BOUND):
        """Waits for pattern after what earlier expects consumed, and consumes
        up to the end of the match: a test follows the lines in order."""
        compiled = re.compile(pattern)

        def found_or_ended():
            ended = self.process.poll() is not None
            return compiled.search(self.text(), self._consumed) or ended

        match = wait_until(found_or_ended, timeout)
        if isinstance(match, re.Match):
            self._consumed = match.end()
            return match
        raise AssertionError("%r did not come within %.0f s%s; %s says:\n%s" % (
            pattern, timeout, " (the process ended)" if match else "",
            os.path.basename(self.log_path), self.text()[-4000:]))

    def write_line(self, text):
        """A line to the process's standard input (started with stdin=PIPE)."""
        self.process.stdin.write(text.encode("latin-1") + b"\n")
        self.process.stdin.flush()

    def wait_exit(self, timeout=HANG_BOUND):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        stop_process(self.process)
        if self.process.stdin:
            self.process.stdin.close()
        self._log.close()


class ClientTestCase(unittest.TestCase):
    """Each test gets a temporary folder, its own Xvfb and an artefact folder
    named after it; every process it starts is ended when it ends."""

    # The display offers no GLX unless a subclass (a benchmark's) asks for it.
    glx = False
    # The display's size in pixels.
    screen = SCREEN

    def setUp(self):
        self.client_program = _required_path("QUARVEL_CLIENT")
        self.sampledata_program = _required_path("QUARVEL_SAMPLEDATA")
        name = ".".join(self.id().split(".")[-2:])
        self.artefacts = os.path.join(_required_path("QUARVEL_E2E_ARTEFACTS"), name)
        shutil.rmtree(self.artefacts, ignore_errors=True)
        os.makedirs(self.artefacts)
        self.temp = tempfile.mkdtemp(prefix="quarvel-e2e-")
        self.addCleanup(shutil.rmtree, self.temp, True)
        self.display = Display(os.path.join(self.artefacts, "xvfb.log"), glx=self.glx,
                               screen=self.screen)
        self.addCleanup(self.display.close)
        self.step_number = 0
        self._pointer = None
        self._point = None
        self.client = None
        self.server = None
        self.data = None
        self.sample_data_unused = False

    def artefact_path(self, pattern):
        """The first free name of pattern (with %d) in the artefact folder."""
        number = 0
        while os.path.exists(os.path.join(self.artefacts, pattern % number)):
            number += 1
        return os.path.join(self.artefacts, pattern % number)

    # --- the world around the client --------------------------------------------

    def make_sample_data(self):
        """Makes a fresh sample data folder now: a copy of the set the build
        wrote (QUARVEL_SAMPLE_SET), else written by the sampledata program,
        which takes a while on a busy machine. A test calls this before it
        starts a server that waits for the client, and write_data_folder then
        only sets it up."""
        self.data = os.path.join(self.temp, "data")
        shutil.rmtree(self.data, ignore_errors=True)
        written = os.environ.get("QUARVEL_SAMPLE_SET")
        if written:
            shutil.copytree(written, self.data)
        else:
            subprocess.run([self.sampledata_program, self.data], check=True, timeout=120,
                           stdout=subprocess.DEVNULL)
        self.sample_data_unused = True

    def language_line(self, data_file, number):
        """Line number (from 1) of an English language file of the data
        folder, as the client shows it."""
        path = os.path.join(self.data, "data", "data%03d.qdf" % data_file)
        with open(path, "rb") as texts:
            return texts.read().decode("latin-1").split("\r\n")[number - 1]

    def language_text(self, number):
        """English language text number, the sample set's wording."""
        return self.language_line(6, number)

    def paired_caption(self, number):
        """The title line of English paired language text number."""
        return self.language_line(5, 2 * number - 1)

    def write_data_folder(self, port, **settings):
        """A fresh sample data folder whose settings point at 127.0.0.1:port;
        settings overrides more keys of config/setup.ini."""
        if not self.sample_data_unused:
            self.make_sample_data()
        self.sample_data_unused = False
        values = {"host": "127.0.0.1", "port": str(port)}
        values.update({key.lower(): value for key, value in settings.items()})
        path = os.path.join(self.data, "config", "setup.ini")
        with open(path, "rb") as settings_file:
            lines = settings_file.read().decode("latin-1").split("\r\n")
        for index, line in enumerate(lines):
            key = line.split("=", 1)[0].strip().lower()
            if "=" in line and key in values:
                lines[index] = line.split("=", 1)[0] + "=" + values.pop(key)
        lines[-1:] = [key + "=" + value for key, value in values.items()] + [""]
        with open(path, "wb") as settings_file:
            settings_file.write("\r\n".join(lines).encode("latin-1"))

    def unused_port(self):
        """A port where nothing listens: it stays bound without listening until
        the test ends, so connecting to it is refused and nothing else takes it."""
        holder = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        holder.bind(("127.0.0.1", 0))
        self.addCleanup(holder.close)
        return holder.getsockname()[1]

    def start_server(self, *arguments):
        """The loopback test server with its options; returns its port. It
        waits for the client as long as a busy machine may need to start it.
        With --cues, self.server.write_line(cue) cues it (loopback.cues)."""
        if "--timeout" not in arguments:
            arguments += ("--timeout", "120")
        self.server = LoggedProcess(
            [sys.executable, "-m", "loopback.server", "--port", "0", *arguments],
            self.artefact_path("server-%d.log"), cwd=SERVER_FOLDER,
            stdin=subprocess.PIPE if "--cues" in arguments else subprocess.DEVNULL,
            env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
        self.addCleanup(self.server.stop)
        return int(self.server.expect(r"listening (\d+)\n").group(1))

    def start_client(self, focus=True):
        """The client in the data folder on this test's display; once its
        window shows, the window gets the focus (moved to the top left), and
        the client takes it as its activation before the test goes on.
        Without focus the window stays where the client put it."""
        self.client = LoggedProcess([self.client_program], self.artefact_path("client-%d.stderr"),
                                    cwd=self.data, env=self.client_environment())
        self.addCleanup(self.client.stop)
        self.window = self.display.find_window(self.client.pid)
        if focus:
            self.focus_window()
        return self.client

    def client_environment(self):
        """The client's environment: this test's display, the trace on, no
        sound device, and run and settings folders of the test's own."""
        run_folder = os.path.join(self.temp, "run")
        os.makedirs(run_folder, mode=0o700, exist_ok=True)
        environment = dict(os.environ)
        environment.pop("SDL_VIDEODRIVER", None)
        environment.update(self.display.environment())
        environment.update({"QUARVEL_TRACE": "1", "SDL_AUDIODRIVER": "dummy",
                            "XDG_RUNTIME_DIR": run_folder,
                            "XDG_CONFIG_HOME": os.path.join(self.temp, "config")})
        suppressions = "suppressions=" + os.path.join(HERE, "lsan.supp")
        environment["LSAN_OPTIONS"] = ":".join(filter(None, [environment.get("LSAN_OPTIONS"),
                                                             suppressions]))
        return environment

    def focus_window(self):
        """Gives self.window the focus and waits until the client (whose
        trace self.client reads) took it as its activation: a pointer move
        its hover pass saw was read in an event pump after the focus-in; one
        more, made SDL_FOCUS_DELAY after that, comes in a pump that also took
        the activation, which the client then handles before any key the
        test sends afterwards."""
        self.display.focus(self.window)
        self.point_at(0, 0)
        time.sleep(SDL_FOCUS_DELAY)
        self.point_at(1, 1)

    # --- driving and looking --------------------------------------------------------

    def to_window(self, x, y):
        """Client pixels of the middle of logical pixel (x, y)."""
        width, height = self.display.client_size(self.window)
        return int((x + 0.5) * width / LOGICAL[0]), int((y + 0.5) * height / LOGICAL[1])

    def click(self, x, y, button=1):
        """A press and release at logical (x, y) once the client has seen the
        pointer there: a press on the map walks to the cell its hover pass
        found, whatever the press's own place."""
        self.point_at(x, y)
        self.display.click(self.window, *self.to_window(x, y), button=button)

    def move(self, x, y):
        """The pointer to logical (x, y), left there for a hover pass."""
        self.point_at(x, y)

    def drag(self, start, end):
        """The left button pressed at logical start and released at end, each
        once the client has seen the pointer there."""
        self.point_at(*start)
        since = self._client_log_size()
        self.display.drag(self.window, self.to_window(*start), self.to_window(*end),
                          release=False)
        self._pointer = self.to_window(*end)
        self._point = end
        self._wait_for_pointer(end, since)
        self.display.release()

    def wheel(self, x, y, up=True, notches=1):
        """Wheel notches with the pointer at logical (x, y)."""
        self.point_at(x, y)
        self.display.wheel(self.window, *self.to_window(x, y), up=up, notches=notches)

    def point_at(self, x, y):
        """Moves the pointer to logical (x, y) and waits until the client's
        hover pass, which runs every 120 ms (later on a busy machine), has
        seen it there. A pointer already there moves nowhere, so there is
        nothing to wait for."""
        target = self.to_window(x, y)
        self._point = (x, y)
        if target == self._pointer:
            return
        since = self._client_log_size()
        self.display.move(self.window, *target, settle=0)
        self._pointer = target
        self._wait_for_pointer((x, y), since)

    def let_steps_pass(self, steps):
        """Waits until the client has run steps more of its 120 ms steps, as
        its trace shows: the pointer is nudged a few pixels to and fro, and
        each nudge waits for the hover pass, one a step, that saw it. For a
        press meant for after a lock that the client counts out in its own
        ticks, which a busy machine runs late."""
        x, y = self._point
        nudged = (x + 3, y) if x + 3 < LOGICAL[0] else (x - 3, y)
        for step in range(steps):
            self.point_at(*(nudged if step % 2 == 0 else (x, y)))

    def _client_log_size(self):
        return len(self.client.text()) if self.client else 0

    def _wait_for_pointer(self, point, since):
        """Waits for the client's trace line of its hover pass at point (one
        logical pixel either way for the window's scaling), written after
        offset since of its log. Without it within the bound for a hang the
        test goes on: what it checks next then fails on its own."""
        if self.client is None:
            return

        def seen_there():
            return any(abs(int(seen.group(1)) - point[0]) <= 1
                       and abs(int(seen.group(2)) - point[1]) <= 1
                       for seen in POINTER_SEEN.finditer(self.client.text(), since))

        wait_until(seen_there, interval=0.02)

    def step(self, name):
        """A screenshot kept as artefact NN-name.png; returns the picture."""
        return self.keep(name, self.display.screenshot(self.window))

    def keep(self, name, picture):
        """The picture kept as the next step's artefact, NN-name.png."""
        self.step_number += 1
        picture.save_png(os.path.join(self.artefacts, "%02d-%s.png" % (self.step_number, name)))
        return picture

    def wait_for_picture(self, name, shows, timeout=HANG_BOUND):
        """Takes screenshots until shows(picture) holds; the last one is kept
        as the step's artefact."""
        taken = []

        def shown():
            taken[:] = [self.display.screenshot(self.window)]
            return shows(taken[0])

        held = wait_until(shown, timeout, interval=0.2)
        self.keep(name, taken[0])
        self.assertTrue(held, "the screen never showed " + name)
        return taken[0]

    def wait_for_settled(self, name, box, shows, timeout=HANG_BOUND):
        """Takes screenshots until one shows(picture) with the logical box
        = (left, top, right, bottom) as on the two before it, some 0.3 s
        apart; the last one is kept as the step's artefact. The client loads
        one graphic of a kind a frame: a reference taken as the first walls
        show may lack the ones still to come."""
        held, picture = self.settled(box, shows, timeout)
        self.keep(name, picture)
        self.assertTrue(held, "the screen never settled on " + name)
        return picture

    def settled(self, box, shows, timeout):
        """As wait_for_settled waits, without failing: whether a picture
        settled so within timeout seconds, and the last picture taken."""
        left, top = self.to_window(box[0], box[1])
        right, bottom = self.to_window(box[2], box[3])
        taken, seen = [], []

        def settled():
            taken[:] = [self.display.screenshot(self.window)]
            seen[:] = (seen + [taken[0].area((left, top, right, bottom))])[-3:]
            return len(seen) == 3 and len(set(seen)) == 1 and shows(taken[0])

        return bool(wait_until(settled, timeout, interval=0.3)), taken[0]

    def until_shown(self, actions, name, shows, wait=5.0):
        """Does the actions one after another, each followed by up to wait
        seconds of screenshots (the last by up to the bound for a hang),
        until one shows(picture); the picture. For what the client shows a
        second or a few only (a number, a flash, a balloon), which a loaded
        machine's slow screenshots can miss: a player would do it again."""
        for number, act in enumerate(actions, 1):
            act()
            last = number == len(actions)
            try:
                return self.wait_for_picture(name, shows, timeout=HANG_BOUND if last else wait)
            except AssertionError:
                if last:
                    raise
        raise ValueError("no action to show " + name)

    def tap_until_shown(self, key, name, shows, tries=4):
        """Taps the key until a screenshot shows(picture), as until_shown
        does; the picture. For a key that a lock counted in the client's
        ticks holds back after its last press (Tab's, the Alt shortcuts'):
        however fast the machine answered the last press, a press the lock
        swallowed is made again, and only the picture it brings ends the
        wait."""
        return self.until_shown([lambda: self.display.tap(key)] * tries, name, shows)

    def assert_stays(self, name, holds, shots=3, interval=0.3):
        """Takes shots more screenshots some interval seconds apart, each
        kept as the step's artefact, and fails unless holds(picture) for
        every one: for a state that must last, not show for a frame."""
        for shot in range(1, shots + 1):
            time.sleep(interval)
            picture = self.step("%s-%d" % (name, shot))
            self.assertTrue(holds(picture), "%s did not last (screenshot %d of %d)"
                            % (name, shot, shots))

    def click_until(self, x, y, pattern, tries=None, wait=1.0):
        """Clicks at logical (x, y) until the client's trace shows pattern
        within wait seconds of a click, as a player presses again a button
        that a pause holds back; at most tries clicks, by default as many as
        the bound for a hang allows."""
        return self._act_until(lambda: self.click(x, y), "clicks at %d, %d" % (x, y),
                               self.client, pattern, tries, wait)

    def tap_until(self, key, pattern, tries=None, wait=1.0, log=None):
        """Taps the key as click_until clicks, until pattern shows in the log
        of log (a LoggedProcess; the client's trace by default): for a key
        that a cool-down or a pace counted in the client's ticks holds
        back."""
        return self._act_until(lambda: self.display.tap(key), "taps of " + key,
                               log or self.client, pattern, tries, wait)

    def _act_until(self, act, acts, log, pattern, tries, wait):
        done = 0

        def never_came():
            self.fail("%r never came of %d %s" % (pattern, done, acts))

        def answered():
            nonlocal done
            if done == tries:
                never_came()
            done += 1
            act()
            try:
                return log.expect(pattern, timeout=wait)
            except AssertionError:
                return None

        return wait_until(answered, interval=0) or never_came()

    def wait_for_change(self, name, before, box, timeout=HANG_BOUND):
        """Waits until the logical area box = (left, top, right, bottom) no
        longer shows what picture before showed there."""
        left, top = self.to_window(box[0], box[1])
        right, bottom = self.to_window(box[2], box[3])
        area = (left, top, right, bottom)
        return self.wait_for_picture(name, lambda now: now.area(area) != before.area(area),
                                     timeout)

    def wait_for_client_size(self, size, timeout=HANG_BOUND):
        wait_until(lambda: self.display.client_size(self.window) == size, timeout, interval=0.1)
        self.assertEqual(self.display.client_size(self.window), size)

    # --- the end ------------------------------------------------------------------------

    def assert_clean_exit(self, client, timeout=HANG_BOUND):
        code = client.wait_exit(timeout)
        self.assertIsNotNone(code, "the client still runs %.0f s after it was closed" % timeout)
        self.assertEqual(code, 0, client.text()[-4000:])
        self.assert_no_sanitizer_report(client)

    def assert_no_sanitizer_report(self, client):
        text = client.text()
        for marker in ("Sanitizer", "runtime error"):
            self.assertNotIn(marker, text, text[-6000:])
