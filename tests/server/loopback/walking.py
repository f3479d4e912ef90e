"""The server's side of walking once the client is in the game: a test's
script of messages about other characters, played step by step, and a log
line for each step, turn, attack and request the client sends.

The own character is moved by the client itself: the server never sends a
Walk 8 for the own id back (a script line that asks for one is reported as
"bad"). A step's log line carries the action stamp the client committed it
with (centiseconds of the day) and the server's clock when it arrived
(seconds), so that a test can measure the walking pace.

Script lines (one per line, "#" starts a comment):
  on NAME            wait until the client sends the request NAME (the names
                     of loopback.requests, e.g. SendWalk8, PlayerRequest1)
  walk ID DIR X Y    Walk 8: another character steps
  face ID DIR        Face 8
  attack ID DIR      Attack 8
  leave ID [KIND]    PlayerEvent 4, with its leave kind when given
  hold / release     Walk 14 / Walk 13: the own actions held and released
  add ID X Y NAME [SKIN]
                     a nearby record (RangeRequest 3) with one character
Other characters' poses, looks and hits, and the player lookups:
  sit ID X Y DIR     Sit 8 (chair ID X Y DIR: Chair 8); stand ID X Y: Sit 4
  own-sit X Y DIR    Sit 3, the own character (own-chair: Chair 3; own-stand
                     X Y: Sit 14)
  emote ID N         Emote 8
  looks ID KIND SOUND VALUE...
                     PlayerEvent 5; kind 1 takes five 2-byte graphics (boots,
                     armour, hat, weapon, shield), the others 1-byte values
  hit FROM TO DAMAGE DIR PERCENT KILL [SPELL]
                     PlayerEvent 3, or PlayerEvent 17 with a spell id
  appear ID X Y NAME [SKIN]
                     PlayerLookup 5 with one character
  gone ID            PlayerLookup 4
  answer ACTION NAME PlayerLookup 240, 241 or 242
The script starts when the client has entered the game.
"""

import shlex
import time

from . import codec
from .entering import nearby_record
from .menu_replies import Looks

WALK, FACE, ATTACK, PLAYER_EVENT, RANGE_REQUEST = 6, 7, 11, 23, 29
CHAIR, EMOTE, SIT, PLAYER_LOOKUP = 8, 9, 41, 22
# The poses: the verb's family and action, and whether it names a character
# and carries a direction.
POSES = {
    "sit": (SIT, 8, True, True), "chair": (CHAIR, 8, True, True), "stand": (SIT, 4, True, False),
    "own-sit": (SIT, 3, False, True), "own-chair": (CHAIR, 3, False, True),
    "own-stand": (SIT, 14, False, False),
}


def _num(value, width):
    return codec.encode_number(value, width)


def _stranger(numbers):
    """The nearby record of a script's ID X Y NAME [SKIN]."""
    character, x, y = map(int, numbers[:3])
    skin = int(numbers[4]) if len(numbers) > 4 else 0
    return nearby_record(character, x, y, numbers[3].encode(), looks=Looks(skin=skin))


class Walking:
    def __init__(self, send, log, own_id, script_lines):
        self.send = send
        self.log = log
        self.own_id = own_id
        self.steps = [line.split("#", 1)[0].strip() for line in script_lines]
        self.steps = [step for step in self.steps if step]
        self.started = False

    def observe(self, name, values):
        """Every request the client sends, after its own handling."""
        if name in ("SendWalk8", "SendWalk16", "SendWalk17"):
            self.log("walk", name[8:], "direction", values["direction"], "to", values["x"],
                     values["y"], "stamp", values.get("stamp"), "at",
                     "%.3f" % time.monotonic())
        elif name == "SendFace8":
            self.log("face", values["direction"])
        elif name == "SendAttack10":
            self.log("attack", values["direction"])
        elif name in ("PlayerRequest1", "RangeRequest1"):
            self.log("asked", name, values.get("player", values.get("fields")))
        if name == "Welcome15":
            self.started = True
        elif self.started and self.steps and self.steps[0] == "on " + name:
            self.steps.pop(0)
        if self.started:
            self._play()

    def _play(self):
        while self.steps and not self.steps[0].startswith("on "):
            self._run(shlex.split(self.steps.pop(0)))

    def _run(self, words):
        verb, numbers = words[0], words[1:]
        self.log("script", *words)
        if verb == "walk":
            character, direction, x, y = map(int, numbers)
            if character == self.own_id:
                self.log("bad script walks the own character")
                return
            self.send(8, WALK, _num(character, 2) + _num(direction, 1) + _num(x, 1) + _num(y, 1))
        elif verb == "face":
            character, direction = map(int, numbers)
            self.send(8, FACE, _num(character, 2) + _num(direction, 1))
        elif verb == "attack":
            character, direction = map(int, numbers)
            self.send(8, ATTACK, _num(character, 2) + _num(direction, 1))
        elif verb == "leave":
            fields = _num(int(numbers[0]), 2)
            if len(numbers) > 1:
                fields += _num(int(numbers[1]), 1)
            self.send(4, PLAYER_EVENT, fields)
        elif verb == "hold":
            self.send(14, WALK, b"")
        elif verb == "release":
            self.send(13, WALK, b"")
        elif verb == "add":
            self.send(3, RANGE_REQUEST, _stranger(numbers))
        elif verb in POSES:
            self._pose(verb, numbers)
        elif verb == "emote":
            character, emote = map(int, numbers)
            self.send(8, EMOTE, _num(character, 2) + _num(emote, 1))
        elif verb == "looks":
            character, kind, sound, *values = map(int, numbers)
            width = 2 if kind == 1 else 1
            self.send(5, PLAYER_EVENT, _num(character, 2) + _num(kind, 1) + _num(sound, 1)
                      + b"".join(_num(value, width) for value in values))
        elif verb == "hit":
            source, target, damage, direction, percent, kill, *spell = map(int, numbers)
            fields = (_num(source, 2) + _num(target, 2) + _num(damage, 3) + _num(direction, 1)
                      + _num(percent, 1) + _num(kill, 1))
            if spell:
                self.send(17, PLAYER_EVENT, fields + _num(spell[0], 2))
            else:
                self.send(3, PLAYER_EVENT, fields)
        elif verb == "appear":
            self.send(5, PLAYER_LOOKUP, _stranger(numbers))
        elif verb == "gone":
            self.send(4, PLAYER_LOOKUP, _num(int(numbers[0]), 2))
        elif verb == "answer":
            self.send(int(numbers[0]), PLAYER_LOOKUP, numbers[1].encode())
        else:
            self.log("bad script line", *words)

    def _pose(self, verb, numbers):
        family, action, named, directed = POSES[verb]
        values = list(map(int, numbers))
        character = values.pop(0) if named else 0
        fields = _num(character, 2) + _num(values[0], 1) + _num(values[1], 1)
        if directed:
            fields += _num(values[2], 1)
        self.send(action, family, fields)
