"""Start-up to the menu, the window menu, and every way of closing the client."""

import os
import signal
import unittest

from harness import ClientTestCase
from picture import close_to

# The window menu's colours: its background and the selected row.
MENU_BACKGROUND = (0xD4, 0xD0, 0xC8)
MENU_SELECTED = (0x0A, 0x24, 0x6A)
# Logical pixels left of the captions in the rows of the submenu names
# ("Game", "Minimap", "Widget", "Size"), 18 pixels apart.
NAME_ROWS = [(5, 5 + 18 * row) for row in range(4)]


# Inside the frames of the main screen's four buttons, top to bottom:
# "Create account", "Play", "Credits" and "Exit".
MAIN_BUTTONS = [(28, 283 + 40 * row, 202, 317 + 40 * row) for row in range(4)]


def word_width(picture, box):
    """How wide the word written in box is: the span of the columns holding
    pixels of another colour than the box's own (its most common one)."""
    left, top, right, bottom = box
    counts = {}
    for y in range(top, bottom):
        for x in range(left, right):
            colour = picture.pixel(x, y)
            counts[colour] = counts.get(colour, 0) + 1
    ground = max(counts, key=counts.get)
    columns = [x for x in range(left, right)
               if any(not close_to(picture.pixel(x, y), ground) for y in range(top, bottom))]
    return columns[-1] - columns[0] + 1 if columns else 0


def main_buttons_say_their_words(picture):
    """Each button holds a word, "Create account" far the widest of the four."""
    widths = [word_width(picture, box) for box in MAIN_BUTTONS]
    return all(widths) and widths[0] > 2 * max(widths[1:])


def menu_selects(row):
    """The window menu is open at the top left with names row `row` selected."""
    def shows(picture):
        colours = [picture.pixel(x, y) for x, y in NAME_ROWS]
        return all(close_to(colour, MENU_SELECTED if index == row else MENU_BACKGROUND)
                   for index, colour in enumerate(colours))
    return shows


class StartTest(ClientTestCase):
    def test_start_reaches_the_menu_and_the_window_menu_changes_the_scale(self):
        self.write_data_folder(self.unused_port())
        client = self.start_client()
        client.expect(r"trace: state 2\b")
        self.assertEqual(self.display.client_size(self.window), (640, 480))
        self.wait_for_picture("menu", main_buttons_say_their_words)

        self.display.tap("Menu")
        self.wait_for_picture("window-menu", menu_selects(0))
        self.display.tap("Up")  # from "Game" round to "Size"
        self.wait_for_picture("size-submenu", menu_selects(3))
        # Return opens "Size" on "Scale: 1x"; Down moves to "Scale: 2x".
        for key in ("Return", "Down", "Return"):
            self.display.tap(key)
        self.wait_for_client_size((1280, 960))
        self.step("scale-2")

        self.display.request_close(self.window)
        self.assert_clean_exit(client)
        self.assertEqual(client.text().count("trace: state"), 1, client.text())

    def test_each_way_of_closing_ends_the_client_cleanly(self):
        self.write_data_folder(self.unused_port())
        ways = [
            ("close request", lambda: self.display.request_close(self.window)),
            ("SIGTERM", lambda: self.client.process.send_signal(signal.SIGTERM)),
            ("SIGINT", lambda: self.client.process.send_signal(signal.SIGINT)),
            ("Alt+F4 on the menu", lambda: self.display.tap("alt+F4")),
        ]
        for name, close in ways:
            with self.subTest(name):
                client = self.start_client()
                client.expect(r"trace: state 2\b")
                close()
                self.assert_clean_exit(client)


class WindowPlaceTest(ClientTestCase):
    """The window's first place on a screen that a scaled window does not
    fill; without a window manager the window stands where the client puts
    it."""

    screen = (1600, 1200)

    def test_a_centred_window_is_centred_by_its_scaled_size_and_a_fixed_place_is_kept(self):
        # POSITION, SCALE and the window's x, y, width and height.
        cases = [("CENTER", 1, (480, 360, 640, 480)),
                 ("CENTER", 2, (160, 120, 1280, 960)),
                 ("DESKTOP", 2, (160, 120, 1280, 960)),
                 ("100,50", 2, (100, 50, 1280, 960))]
        for position, scale, place in cases:
            with self.subTest(position=position, scale=scale):
                self.write_data_folder(self.unused_port(), Position=position, Scale=str(scale))
                client = self.start_client(focus=False)
                client.expect(r"trace: state 2\b")
                seen = self.display.geometry(self.window)
                self.display.request_close(self.window)
                self.assert_clean_exit(client)
                self.assertEqual(seen, place)


# The libraries of OpenGL and of Mesa's drivers, by the start of their names
# (SDL itself links the buffer manager, libgbm, into every program).
GL_LIBRARIES = ("libGL", "libEGL", "swrast_dri", "libgallium", "libLLVM", "libglapi")


class StartWithGlxTest(ClientTestCase):
    """A display that offers GLX but has no GPU, as most machines without one:
    OpenGL would be drawn in software there."""

    glx = True

    def test_the_client_draws_without_opengl_and_loads_none_of_it(self):
        self.write_data_folder(self.unused_port())
        client = self.start_client()
        client.expect(r"trace: menu frame \d+ software\b")
        self.wait_for_picture("menu", main_buttons_say_their_words)
        with open("/proc/%d/maps" % client.pid) as maps:
            libraries = {os.path.basename(line.split()[-1]) for line in maps
                         if len(line.split()) >= 6 and "/" in line.split()[-1]}
        loaded = sorted(name for name in libraries if name.startswith(GL_LIBRARIES))
        self.assertEqual(loaded, [])
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
