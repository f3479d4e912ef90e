"""The NpcUpdate messages (family 26) a test's script sends once the client
is in the game, and the script that sends them.

A script is a JSON list of steps, each sent once when its event comes:

    [{"on": "entered", "action": 5, "npcs": [[index, record, x, y, direction]]},
     {"on": "entered", "action": 8, "walks": [[index, x, y, direction]],
      "attacks": [[index, kind, direction, character, damage, percent]],
      "speech": [[index, "text"]], "own": [hp, tp]},
     {"on": "NpcRequest1", "action": 34, "index": 3, "text": "Hello"},
     {"on": "entered", "action": 25, "record": 2}]

A step that names a "message" is a blow on an NPC, a status value, a boss
bar or a sound cue (loopback.fights), logged as "fight NAME".

Events: "entered" (the enter reply was sent), the name of a request the
session does not answer itself (as "NpcRequest1") and a test's cue (as
"cue walk", loopback.cues). Steps of one event go in their order. Every step
sent is logged as "npc update ACTION", and every NPC the client asks for
(NpcRequest 1: 1, byte 255, the index) as "npc asked INDEX".
"""

import json

from loopback import codec, fights

NPC_UPDATE = 26
SEPARATOR = b"\xff"
SEP_BYTE = SEPARATOR[0]


def _num(value, width):
    return codec.encode_number(value, width)


def appear(npcs):
    """NpcUpdate 5: the count, then 6 bytes per NPC."""
    fields = _num(len(npcs), 1)
    for index, record, x, y, direction in npcs:
        fields += _num(index, 1) + _num(record, 2) + _num(x, 1) + _num(y, 1) + _num(direction, 1)
    return fields


def report(walks=(), attacks=(), speech=(), own=None):
    """NpcUpdate 8: four tokens, walks, blows, speech and the own HP and TP."""
    walk_token = b"".join(_num(i, 1) + _num(x, 1) + _num(y, 1) + _num(d, 1)
                          for i, x, y, d in walks)
    attack_token = b"".join(_num(i, 1) + _num(kind, 1) + _num(d, 1) + _num(character, 2)
                            + _num(damage, 3) + _num(percent, 1)
                            for i, kind, d, character, damage, percent in attacks)
    speech_token = b""
    for index, text in speech:
        raw = text.encode("latin-1")
        speech_token += _num(index, 1) + _num(len(raw), 1) + raw
    own_token = _num(own[0], 2) + _num(own[1], 2) if own else b""
    return (walk_token + SEPARATOR + attack_token + SEPARATOR + speech_token + SEPARATOR
            + own_token)


def say(index, text):
    """NpcUpdate 34: the index, then the raw text."""
    return _num(index, 2) + text.encode("latin-1")


def die(record):
    """NpcUpdate 25: every NPC of the record dies."""
    return _num(record, 2)


def fields_of(step):
    action = step["action"]
    if action == 5:
        return appear(step["npcs"])
    if action == 8:
        return report(step.get("walks", ()), step.get("attacks", ()), step.get("speech", ()),
                      step.get("own"))
    if action == 34:
        return say(step["index"], step["text"])
    if action == 25:
        return die(step["record"])
    raise ValueError("no NpcUpdate %r" % action)


class NpcScript:
    def __init__(self, steps, send, log):
        self.steps = list(steps)
        self.send = send
        self.log = log

    @classmethod
    def load(cls, path, send, log):
        with open(path, encoding="utf-8") as script:
            return cls(json.load(script), send, log)

    def fire(self, event):
        due = [step for step in self.steps if step.get("on", "entered") == event]
        self.steps = [step for step in self.steps if step not in due]
        for step in due:
            if "message" in step:
                self.send(*fights.message_of(step))
                self.log("fight", step["message"])
                continue
            self.send(step["action"], NPC_UPDATE, fields_of(step))
            self.log("npc update", step["action"])

    def watching(self, log):
        """A log that also fires the events it reports."""
        def watched(*words):
            log(*words)
            if words == ("entered",):
                self.fire("entered")
            elif len(words) == 2 and words[0] == "request":
                self.fire(words[1])
            elif words and words[0] == "cue":
                self.fire(" ".join(words))
        return watched

    def observe(self, name, values):
        """Every request the client sends: the NPC it asks for is logged."""
        fights.observe(name, values, self.log)
        if name != "NpcRequest1":
            return
        numbers = values["numbers"]
        if len(numbers) == 3 and codec.decode_number(numbers[:1]) == 1 and numbers[1] == SEP_BYTE:
            self.log("npc asked", codec.decode_number(numbers[2:]))
        else:
            self.log("bad npc request", numbers.hex())
