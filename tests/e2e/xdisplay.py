"""A private X display for one test: Xvfb, real input through xdotool (XTEST),
screenshots through ImageMagick's import, and the close request a window
manager would send. There is no window manager, so the test gives windows
the focus itself."""

import ctypes
import ctypes.util
import os
import select
import subprocess
import time

from picture import Picture
from waiting import HANG_BOUND, wait_until

# Room for the client's window at its largest scale (4 x 640 by 4 x 480).
SCREEN = (2560, 1920)


class DisplayError(RuntimeError):
    pass


def stop_process(process, grace=5.0):
    """Ends a process this test started: SIGTERM, then SIGKILL after grace."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Display:
    def __init__(self, log_path, glx=False, screen=SCREEN):
        # Xvfb picks a free display number itself and writes it to the pipe,
        # so tests running side by side never race for one. Without GLX, SDL
        # presents through its software renderer: the machine has no GPU, and
        # Mesa's software GL would add a thread per core to every client and
        # leave a leak of its own in a module it unloads at exit. The
        # benchmarks measure both kinds of display.
        read_end, write_end = os.pipe()
        extension = [] if glx else ["-extension", "GLX"]
        with open(log_path, "wb") as log:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 "%dx%dx24" % screen, "-nolisten", "tcp", "-noreset", *extension],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        os.close(write_end)
        try:
            number = self._read_number(read_end, timeout=HANG_BOUND)
        finally:
            os.close(read_end)
        if number is None:
            stop_process(self.process)
            raise DisplayError("Xvfb did not start (see %s)" % log_path)
        self.name = ":" + number

    def _read_number(self, fd, timeout):
        text = b""
        deadline = time.monotonic() + timeout
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                return None
            data = os.read(fd, 16)
            if not data:
                return None
            text += data
        return text.strip().decode()

    def close(self):
        stop_process(self.process)

    def environment(self):
        return {"DISPLAY": self.name}

    # --- xdotool ---------------------------------------------------------------

    def xdotool(self, *arguments, check=True):
        result = subprocess.run(["xdotool", *map(str, arguments)], capture_output=True,
                                env=dict(os.environ, DISPLAY=self.name), timeout=HANG_BOUND)
        if check and result.returncode != 0:
            raise DisplayError("xdotool %s: %s" % (" ".join(map(str, arguments)),
                                                   result.stderr.decode(errors="replace")))
        return result.stdout.decode()

    def find_window(self, pid, timeout=HANG_BOUND):
        """The visible window of process pid, once it is mapped."""
        ids = wait_until(
            lambda: self.xdotool("search", "--onlyvisible", "--pid", pid, check=False).split(),
            timeout, interval=0.1)
        if not ids:
            raise DisplayError("no window of process %d appeared" % pid)
        return int(ids[0])

    def focus(self, window):
        """Moves the window to the top left and gives it the X focus. The
        client takes that as its activation a while later, in its own time:
        the test waits for that (ClientTestCase.start_client)."""
        # At the top left, a window that grows stays on the screen, and the
        # screenshots show all of it.
        self.xdotool("windowmove", "--sync", window, 0, 0)
        self.xdotool("windowraise", window)
        self.xdotool("windowfocus", "--sync", window)
        focused = self.xdotool("getwindowfocus").strip()
        if int(focused) != window:
            raise DisplayError("window %d did not take the focus (%s has it)" % (window, focused))

    def geometry(self, window):
        """x, y, width and height of the window on the screen."""
        values = dict(line.split("=", 1)
                      for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def client_size(self, window):
        return self.geometry(window)[2:]

    def tap(self, key, hold=0.1):
        """Presses and releases one key (an X keysym name, "shift+F10" for a
        combination). It stays down for hold seconds: the client polls the
        keyboard state, so a press and release in one poll would go unseen."""
        self.xdotool("keydown", key, "sleep", hold, "keyup", key)

    def type_text(self, text, hold=0.08, gap=0.05):
        """Types text key by key (letters, digits and the few signs named in
        _KEY_NAMES, with Shift where the US layout needs it)."""
        steps = []
        for character in text:
            key = character if character.isascii() and character.isalnum() else _KEY_NAMES[character]
            steps += ["keydown", key, "sleep", hold, "keyup", key, "sleep", gap]
        if steps:
            self.xdotool(*steps)

    def click(self, window, x, y, button=1):
        """A press and release at (x, y) in the window's client pixels, after a
        move there (the client takes some zones from the last move)."""
        self.xdotool("mousemove", "--window", window, x, y, "sleep", 0.1,
                     "mousedown", button, "sleep", 0.1, "mouseup", button)

    def move(self, window, x, y, settle=0.3):
        """The pointer to (x, y) in the window's client pixels, then a pause
        long enough for the client's 120 ms hover pass to see it."""
        self.xdotool("mousemove", "--window", window, x, y, "sleep", settle)

    def drag(self, window, start, end, steps=8, hold=0.1, release=True):
        """A press at start, moves in steps to end and the release there (the
        window's client pixels); each move waits for a hover pass. Without
        release the button stays down at end."""
        commands = ["mousemove", "--window", window, start[0], start[1], "sleep", hold,
                    "mousedown", 1]
        for step in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * step // steps
            y = start[1] + (end[1] - start[1]) * step // steps
            commands += ["sleep", 0.15, "mousemove", "--window", window, x, y]
        if release:
            commands += ["sleep", hold, "mouseup", 1]
        self.xdotool(*commands)

    def release(self, button=1, hold=0.1):
        """The button let go where the pointer is, after hold seconds."""
        self.xdotool("sleep", hold, "mouseup", button)

    def wheel(self, window, x, y, up=True, notches=1, gap=0.1):
        """Wheel notches with the pointer at (x, y): X buttons 4 (up) and 5
        (down)."""
        commands = ["mousemove", "--window", window, x, y]
        for _ in range(notches):
            commands += ["sleep", gap, "click", 4 if up else 5]
        self.xdotool(*commands)

    # --- pictures and closing -----------------------------------------------------

    def screenshot(self, window):
        result = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"], capture_output=True,
                                env=dict(os.environ, DISPLAY=self.name), timeout=HANG_BOUND)
        if result.returncode != 0:
            raise DisplayError("import: " + result.stderr.decode(errors="replace"))
        return Picture.from_ppm(result.stdout)

    def request_close(self, window):
        """WM_DELETE_WINDOW, as a window manager sends for the close button."""
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(_XEvent)]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.name.encode())
        if not display:
            raise DisplayError("cannot open display " + self.name)
        try:
            event = _XEvent()
            event.xclient.type = 33  # ClientMessage
            event.xclient.window = window
            event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
            event.xclient.format = 32
            event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
            event.xclient.data[1] = 0  # CurrentTime
            if not x11.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
                raise DisplayError("the close request could not be sent")
            x11.XFlush(display)
        finally:
            x11.XCloseDisplay(display)


_KEY_NAMES = {" ": "space", "@": "at", ".": "period", "-": "minus", "_": "underscore",
              "!": "exclam", "#": "numbersign"}


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]
