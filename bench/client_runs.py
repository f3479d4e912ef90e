"""What the client's benchmark scripts share: the three kinds of display the
client is measured on, a sample data folder, and the client's environment.
The displays come from the end-to-end tests' own Xvfb helper."""

import contextlib
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
E2E = os.path.join(HERE, "..", "tests", "e2e")
sys.path.insert(0, E2E)
sys.dont_write_bytecode = True

from xdisplay import Display, stop_process  # noqa: E402

# (name, Xvfb with GLX?) for the two X displays; None for SDL's dummy driver.
SETUPS = (("Xvfb with GLX", True), ("Xvfb without GLX", False), ("SDL dummy driver", None))


class Build:
    """The programs of one build folder (a relative one works too)."""

    def __init__(self, folder):
        self.folder = os.path.abspath(folder)
        self.client = os.path.join(self.folder, "src", "app", "quarvel")
        self.sampledata = os.path.join(self.folder, "tools", "sampledata", "sampledata")
        self.tolvane = os.path.join(self.folder, "src", "app", "tolvane")
        self.floor = os.path.join(self.folder, "bench", "window_floor")
        for program in (self.client, self.sampledata):
            if not os.access(program, os.X_OK):
                sys.exit("%s is missing: build the default preset first "
                         "(cmake --preset default && cmake --build build/default)" % program)

    def data_folder(self, parent):
        """A fresh sample data folder inside parent."""
        folder = os.path.join(parent, "data")
        subprocess.run([self.sampledata, folder], check=True, stdout=subprocess.DEVNULL)
        return folder


@contextlib.contextmanager
def display_environment(glx, log_folder):
    """The environment of a client on that kind of display: an Xvfb of its
    own (glx True or False), or the dummy driver (glx None)."""
    environment = dict(os.environ, SDL_AUDIODRIVER="dummy")
    environment.pop("SDL_VIDEODRIVER", None)
    if glx is None:
        environment["SDL_VIDEODRIVER"] = "dummy"
        environment.pop("DISPLAY", None)
        yield environment
        return
    display = Display(os.path.join(log_folder, "xvfb.log"), glx=glx)
    try:
        environment.update(display.environment())
        yield environment
    finally:
        display.close()


def client_environment(environment, folder):
    """The client's own folders (instance locks, settings) inside folder."""
    run = os.path.join(folder, "run")
    os.makedirs(run, mode=0o700, exist_ok=True)
    return dict(environment, XDG_RUNTIME_DIR=run, XDG_CONFIG_HOME=os.path.join(folder, "config"))


def temporary_folder():
    return tempfile.TemporaryDirectory(prefix="quarvel-bench-")


def start_until(command, environment, folder, pattern, timeout, measure):
    """Starts command in folder and waits up to timeout seconds for pattern
    (its first group the steady-clock milliseconds of the line) on its
    output; gives the milliseconds from the start, the match and
    measure(pid) taken then, before the process is stopped."""
    began = time.clock_gettime(time.CLOCK_MONOTONIC) * 1000.0
    process = subprocess.Popen(command, cwd=folder, env=environment, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        deadline = time.monotonic() + timeout
        for line in process.stdout:
            match = re.search(pattern, line.decode("latin-1"))
            if match:
                return float(match.group(1)) - began, match, measure(process.pid)
            if time.monotonic() > deadline:
                break
        raise RuntimeError("%s showed no first frame" % command[0])
    finally:
        stop_process(process)
        process.stdout.close()


__all__ = ["Build", "SETUPS", "display_environment", "client_environment", "temporary_folder",
           "start_until", "stop_process"]
