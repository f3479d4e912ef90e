"""A screenshot as the tests look at it: RGB pixels, row by row, kept as a
PNG artefact."""

import struct
import zlib


class Picture:
    def __init__(self, width, height, rgb):
        if len(rgb) != width * height * 3:
            raise ValueError("pixel data does not match %dx%d" % (width, height))
        self.width = width
        self.height = height
        self.rgb = bytes(rgb)

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.rgb[at:at + 3])

    def logical_pixels(self, box):
        """The pixels of the logical box = (left, top, right, bottom) of the
        640x480 screen scaled into the picture, a pixel each, row by row."""
        left, top, right, bottom = box
        scale_x, scale_y = self.width / 640, self.height / 480
        for y in range(top, bottom):
            for x in range(left, right):
                yield self.pixel(int((x + 0.5) * scale_x), int((y + 0.5) * scale_y))

    def area(self, box):
        """The pixel rows of box = (left, top, right, bottom), right and
        bottom excluded."""
        left, top, right, bottom = box
        return b"".join(self.rgb[(y * self.width + left) * 3:(y * self.width + right) * 3]
                        for y in range(top, bottom))

    def save_png(self, path):
        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        stride = self.width * 3
        # Filter type 0 before every row.
        raw = b"".join(b"\x00" + self.rgb[y * stride:(y + 1) * stride] for y in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def changed_pixels(before, after, box):
    """How many logical pixels of box = (left, top, right, bottom) differ
    between two pictures of the same screen."""
    return sum(seen != now for seen, now in zip(before.logical_pixels(box),
                                                 after.logical_pixels(box)))


def pixels_of(picture, colour, box, tolerance=6):
    """How many logical pixels of box = (left, top, right, bottom) show the
    colour."""
    return sum(close_to(pixel, colour, tolerance) for pixel in picture.logical_pixels(box))


def close_to(colour, wanted, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))
