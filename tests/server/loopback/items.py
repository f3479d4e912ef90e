"""The Item (14) and Paperdoll (30) families as the server sends them, and a
test's script of such messages, each sent once when the client's request of
a given name arrives (a name of loopback.requests, such as "Welcome15" for
entering the game or "SendItem10" for using an item).

Every item and paperdoll request the client sends is logged as
"items heard <request> <field>=<value> ...", the fields in name order.

A script is a JSON list of steps:

    {"on": "Welcome15", "family": 14, "action": 26,
     "fields": [[11, 2], [1, 3], [5, 1], [0, 1]]}

with the fields given in message order: [value, width] is a number in the
number code, a string is a Latin-1 text, "sep" is the separator byte.
"""

from . import codec
from .talk import TalkScript

ITEM = 14
PAPERDOLL = 30


def fields(parts):
    """The bytes of a step's fields."""
    out = b""
    for part in parts:
        if part == "sep":
            out += bytes([codec.SEP])
        elif isinstance(part, str):
            out += part.encode("latin-1")
        else:
            value, width = part
            out += codec.encode_number(value, width)
    return out


def _shown(value):
    return value.decode("latin-1") if isinstance(value, bytes) else str(value)


class ItemScript(TalkScript):
    """Loaded and waiting as a Talk script; each step names its family."""

    def observe(self, request_name, values):
        if request_name.startswith(("SendItem", "SendPaperdoll")):
            heard = " ".join("%s=%s" % (key, _shown(values[key])) for key in sorted(values))
            self.log("items heard", request_name, heard)
        due = [step for step in self.waiting if step["on"] == request_name]
        for step in due:
            self.waiting.remove(step)
            self.send(step["action"], step["family"], fields(step["fields"]))
            self.log("items sent", step["family"], step["action"])
