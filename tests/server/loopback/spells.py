"""The Spell (12) and SpellEvent (31) families as the server sends them, and
a test's script of those messages, each sent once when the client's request
of a given name arrives (a name of loopback.requests, such as "SendSpell1").

Every spell request the client sends is logged as
"spell heard <request> <field>=<value> ..." (the Spell requests and the
training request SendStatSkill7_2), its numbers in decimal.

A script is a JSON list of steps:

    {"on": "SendSpell30", "family": 12, "action": 30,
     "fields": [[1, 2], [1, 2], [25, 4], [90, 1]]}

where each field is a number and its width in the number code, or a list
holding one string of raw Latin-1 bytes (["\\u0001"]). A step with "after"
is sent only on that many-th arrival of its request (1 the first).
"""

import json

from . import codec

SPELL = 12
SPELL_EVENT = 31
HEARD = ("SendSpell1", "SendSpell30", "SendSpell31", "SendSpell31_2", "SendSpell33",
         "SendStatSkill7_2")


def fields(step):
    """The fields of one step's message."""
    out = b""
    for field in step.get("fields", []):
        if len(field) == 1:
            out += field[0].encode("latin-1")
        else:
            value, width = field
            out += codec.encode_number(value, width)
    return out


class SpellScript:
    """observe(request_name, values) logs the spell requests and sends,
    through send(action, family, fields), every step waiting for that
    request, once, in script order."""

    def __init__(self, steps, send, log):
        self.waiting = list(steps)
        self.send = send
        self.log = log
        self.arrivals = {}

    @classmethod
    def load(cls, path, send, log):
        with open(path, encoding="utf-8") as file:
            return cls(json.load(file), send, log)

    def observe(self, request_name, values):
        if request_name in HEARD:
            shown = " ".join("%s=%s" % (key, value) for key, value in sorted(values.items())
                             if isinstance(value, int))
            self.log("spell heard", request_name, shown)
        count = self.arrivals.get(request_name, 0) + 1
        self.arrivals[request_name] = count
        due = [step for step in self.waiting
               if step["on"] == request_name and step.get("after", count) == count]
        for step in due:
            self.waiting.remove(step)
            self.send(step["action"], step["family"], fields(step))
            self.log("spell sent", step["family"], step["action"])
