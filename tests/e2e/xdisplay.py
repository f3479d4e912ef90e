"""A private X display for one test: Xvfb, real input through xdotool (XTEST),
screenshots read from the X server, and the close request a window manager
would send. There is no window manager, so the test gives windows the focus
itself."""

import ctypes
import ctypes.util
import os
import select
import subprocess
import threading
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

    def tap(self, key):
        """Presses and releases one key (an X keysym name, "shift+F10" for a
        combination) at once. The client sees a press however short, each
        in a poll of its own; a key held, for as long as a busy machine may
        stretch a pause inside xdotool, would repeat once the client's
        repeat gate, a lock or the X server's autorepeat counted it out."""
        self.xdotool("keydown", key, "keyup", key)

    def type_text(self, text, gap=0.05):
        """Types text key by key, each tapped as tap does and gap seconds
        after the last (letters, digits and the few signs named in
        _KEY_NAMES, with Shift where the US layout needs it)."""
        steps = []
        for character in text:
            key = character if character.isascii() and character.isalnum() else _KEY_NAMES[character]
            steps += ["keydown", key, "keyup", key, "sleep", gap]
        if steps:
            self.xdotool(*steps)

    def click(self, window, x, y, button=1):
        """A press and release at once at (x, y) in the window's client
        pixels, after a move there (the client takes some zones from the
        last move). A press held over two of the client's 120 ms steps
        would be a drag, as a busy machine may stretch a pause between
        them."""
        self.xdotool("mousemove", "--window", window, x, y, "sleep", 0.1, "click", button)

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
        """The window's picture, read from the X server in one request: a
        busy machine starts a program (ImageMagick's import) in seconds,
        longer than the client shows a flash, a number or an open door."""
        x11 = _xlib()
        with _connection(self.name) as display:
            root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
            width, height, border, depth = (ctypes.c_uint() for _ in range(4))
            if not x11.XGetGeometry(display, window, root, x, y, width, height, border, depth):
                raise DisplayError("window %d has gone" % window)
            image = x11.XGetImage(display, window, 0, 0, width, height, _ALL_PLANES, _Z_PIXMAP)
            if not image:
                raise DisplayError("window %d could not be read" % window)
            try:
                return _picture(image.contents)
            finally:
                image.contents.f.destroy_image(image)

    def request_close(self, window):
        """WM_DELETE_WINDOW, as a window manager sends for the close button."""
        x11 = _xlib()
        with _connection(self.name) as display:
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


_KEY_NAMES = {" ": "space", "@": "at", ".": "period", "-": "minus", "_": "underscore",
              "!": "exclam", "#": "numbersign"}


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class _XImage(ctypes.Structure):
    pass


class _XImageFunctions(ctypes.Structure):
    _fields_ = [("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(_XImage))),
                ("get_pixel", ctypes.c_void_p), ("put_pixel", ctypes.c_void_p),
                ("sub_image", ctypes.c_void_p), ("add_pixel", ctypes.c_void_p)]


_XImage._fields_ = [
    ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
    ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
    ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong), ("obdata", ctypes.c_void_p),
    ("f", _XImageFunctions)]

_ALL_PLANES = ctypes.c_ulong(-1).value
_Z_PIXMAP = 2
_LSB_FIRST = 0
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_x11 = []
_x11_loading = threading.Lock()


def _xlib():
    """libX11 with the prototypes used here, loaded once. Its errors (a
    window that has gone) are ignored, so that the call that met one fails
    here instead of Xlib's default ending the test's process."""
    with _x11_loading:
        if not _x11:
            _x11[:] = _load_xlib()
    return _x11[0]


def _load_xlib():
    """libX11 with the prototypes, and the error handler it keeps."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    pointer = ctypes.POINTER
    x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, pointer(ctypes.c_ulong),
                                 pointer(ctypes.c_int), pointer(ctypes.c_int)] + [
                                     pointer(ctypes.c_uint)] * 4
    x11.XGetImage.restype = pointer(_XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XSetErrorHandler.restype = ctypes.c_void_p
    x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
    ignore = _ERROR_HANDLER(lambda display, error: 0)
    x11.XSetErrorHandler(ignore)
    return x11, ignore


class _connection:
    """A connection of this thread's own to the display, for one request."""

    def __init__(self, name):
        self.name = name

    def __enter__(self):
        self.display = _xlib().XOpenDisplay(self.name.encode())
        if not self.display:
            raise DisplayError("cannot open display " + self.name)
        return self.display

    def __exit__(self, *_):
        _xlib().XCloseDisplay(self.display)


def _picture(image):
    """The RGB picture of a 32-bit true-colour image, the depth of the
    display's screen: bytes B, G, R and one unused a pixel."""
    if (image.bits_per_pixel, image.byte_order, image.red_mask, image.blue_mask) != (
            32, _LSB_FIRST, 0xFF0000, 0x0000FF):
        raise DisplayError("the screen's pixels are not 32-bit BGRX")
    width, height, stride = image.width, image.height, image.bytes_per_line
    data = ctypes.string_at(image.data, stride * height)
    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = data[y * stride:y * stride + width * 4]
        out = memoryview(rgb)[y * width * 3:(y + 1) * width * 3]
        out[0::3], out[1::3], out[2::3] = row[2::4], row[1::4], row[0::4]
    return Picture(width, height, rgb)
