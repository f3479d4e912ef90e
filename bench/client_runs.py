"""What the client's benchmark scripts share: the three kinds of display the
client is measured on, a sample data folder, and the client's environment.
The displays come from the end-to-end tests' own Xvfb helper."""

import contextlib
import os
import subprocess
import sys
import tempfile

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


__all__ = ["Build", "SETUPS", "display_environment", "client_environment", "temporary_folder",
           "stop_process"]
