"""Every request the client sends, with its fields, as one log line a test
reads back:

    fields <request> at <seconds> <name>=<value> ...

The fields come in name order; numbers as decimal, texts as their bytes in
latin-1 with spaces and backslashes escaped (\\s, \\\\), so that a line
splits on spaces. <seconds> is the server's monotonic clock when the
request was read. Passwords are not written, only that one came."""

import re
import time

LINE = re.compile(r"fields (\S+) at ([\d.]+)((?: \S+=\S*)*)\n")


def _value(value):
    if isinstance(value, (bytes, bytearray)):
        value = bytes(value).decode("latin-1")
    return str(value).replace("\\", "\\\\").replace(" ", "\\s")


HIDDEN = ("password",)


def line(name, values, now):
    words = ["fields", name, "at", "%.3f" % now]
    words += ["%s=%s" % (key, "*" if key in HIDDEN else _value(values[key]))
              for key in sorted(values)]
    return " ".join(words)


def parse(text):
    """The logged requests of a log's text, in order: (name, seconds,
    {field: text})."""
    found = []
    for match in LINE.finditer(text):
        fields = {}
        for pair in match.group(3).split():
            key, value = pair.split("=", 1)
            fields[key] = value.replace("\\s", " ").replace("\\\\", "\\")
        found.append((match.group(1), float(match.group(2)), fields))
    return found


class RequestLog:
    """A session observer that writes each request's line."""

    def __init__(self, log, clock=time.monotonic):
        self.log = log
        self.clock = clock

    def observe(self, name, values):
        self.log(line(name, values, self.clock()))
