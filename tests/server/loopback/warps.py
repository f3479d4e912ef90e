"""Warps and doors once the client is in the game (option --warps): the
server's warp and door messages, and the harbour's script that plays them.

A step onto the harbour's warp (WARP_CELL) takes the own character into the
cave, map 2. The server's cave is one revision newer than the client's, so
the client has to fetch it: Warp 1 (kind 2, the cave's revisions and size)
is answered by the client's map request (Warp 9), Warp 8 brings the file,
the client accepts (Warp 2) and Warp 5 (kind 2) puts the own character on
the cave's TARGET_CELL with the arrival effect. A request to open a door
is answered with Door 13 for its cell.

With cues (loopback.cues) the cave's file waits for the cue "map file"
(Warp 8) or "map file init" (the same as init code 4), so that a test sees
the client's load screen meanwhile, and cues play the other messages
between the client's own: "warp within" sends a warp inside the current map
(Warp 1 kind 1; the client's accept is answered with Warp 5 kind 1),
"refresh" a new file of the current map (Warp 6) and "refresh init" the
same as init code 10, "locked door" Door 14 for a key no item carries, and
"door open" Door 13 again for the door last asked for: a door stays open
for 24 of the client's 120 ms steps only, which a loaded machine's
screenshots can miss.
Every own step is logged as "step to X Y". The accept of a warp that another
script asked for (other_echoes: the numbers it sent) is left to that script.

Every message is built here from the server's own reading of the protocol.
"""

import os

from . import codec, entering

WARP, DOOR = 19, 34
REQUEST, DONE, REFRESH, MAP_FILE = 1, 5, 6, 8
DOOR_OPENS, DOOR_LOCKED = 13, 14
INIT_MAP_FILE, INIT_REFRESH = 4, 10

WITHIN_MAP, INTO_MAP = 1, 2
# Warp 5's arrival value that plays the arrival effect on the own character.
WITH_ARRIVAL_EFFECT = 2

WARP_CELL = (12, 12)
HARBOUR, CAVE = 1, 2
TARGET_CELL = (3, 3)
# The number the client sends back with its requests for this warp.
ECHO = 517
# A cell of the harbour that a warp within it leads to.
WITHIN_CELL = (9, 9)
UNKNOWN_KEY = 77


def _num(value, width):
    return codec.encode_number(value, width)


def request_within(map_number, echo):
    """Warp 1, kind 1: (action, family, fields)."""
    return REQUEST, WARP, _num(WITHIN_MAP, 1) + _num(map_number, 2) + _num(echo, 2)


def request_into(map_number, revisions, size, echo):
    """Warp 1, kind 2: the map's two revisions and its file's size."""
    return REQUEST, WARP, (_num(INTO_MAP, 1) + _num(map_number, 2) + _num(revisions[0], 2)
                           + _num(revisions[1], 2) + _num(size, 3) + _num(echo, 2))


def done_within(record):
    """Warp 5, kind 1, with a nearby lists record."""
    return DONE, WARP, _num(WITHIN_MAP, 1) + record


def done_into(map_number, arrival, record):
    """Warp 5, kind 2: the new map, the arrival value and a nearby record."""
    return DONE, WARP, _num(INTO_MAP, 1) + _num(map_number, 2) + _num(arrival, 1) + record


def map_file(data):
    """Warp 8: the whole fields are the map file."""
    return MAP_FILE, WARP, bytes(data)


def refresh(data):
    """Warp 6: a new file of the current map."""
    return REFRESH, WARP, bytes(data)


def door_opens(x, y):
    return DOOR_OPENS, DOOR, _num(x, 1) + _num(y, 1)


def door_locked(key):
    return DOOR_LOCKED, DOOR, _num(key, 2)


def raised_revision(data):
    """A map file whose first revision is one above the one given."""
    revision = codec.decode_number(data[3:5]) + 1
    return data[:3] + _num(revision, 2) + data[5:]


def revisions(data):
    return codec.decode_number(data[3:5]), codec.decode_number(data[5:7])


class Warps:
    """Plays the harbour's warp and its doors: observe(name, values) for
    every request of the client, act(words) for every cue."""

    def __init__(self, send, send_raw, log, data_folder, own_id, own, hold_map=False,
                 other_echoes=()):
        self.send = send
        self.send_raw = send_raw
        self.log = log
        self.maps = os.path.join(data_folder, "maps")
        self.own_id = own_id
        # The entering script knows the own character once it is chosen.
        self.own = own
        self.cave = None
        self.within = False
        self.hold_map = hold_map
        self.map_held = False
        self.other_echoes = other_echoes
        # The cell of the door last asked for.
        self.door = None

    def _map(self, number):
        with open(os.path.join(self.maps, "%05d.qmf" % number), "rb") as read:
            return read.read()

    def _record(self, cell):
        return entering.own_nearby_record(self.own_id, cell, self.own())

    def observe(self, name, values):
        if name == "SendWalk8":
            self.log("step to", values["x"], values["y"])
        if name == "SendWalk8" and (values["x"], values["y"]) == WARP_CELL:
            self.cave = raised_revision(self._map(CAVE))
            self.log("warp asked into", CAVE)
            self.send(*request_into(CAVE, revisions(self.cave), len(self.cave), ECHO))
        elif name == "Warp9":
            self.log("map asked", values["map"], "echo", values["echo"])
            if self.cave is None or (values["map"], values["echo"]) != (CAVE, ECHO):
                self.log("bad map request", values["map"], values["echo"])
                return
            if self.hold_map:
                self.map_held = True
                self.log("map held")
            else:
                self._send_map()
        elif name == "Warp2" and values["echo"] not in self.other_echoes:
            self.log("warp accepted", values["map"], "echo", values["echo"])
            # The warp within answers only its own accept: one for the cave
            # may come while it is asked.
            if self.within and values["map"] == HARBOUR:
                self.within = False
                self.send(*done_within(self._record(WITHIN_CELL)))
                self.log("warp done within")
            elif self.cave is not None and (values["map"], values["echo"]) == (CAVE, ECHO):
                self.send(*done_into(CAVE, WITH_ARRIVAL_EFFECT, self._record(TARGET_CELL)))
                self.log("warp done into", CAVE)
            else:
                self.log("bad warp accept", values["map"], values["echo"])
        elif name == "SendDoor13":
            self.log("door asked", values["x"], values["y"])
            self.door = values["x"], values["y"]
            self._open_door()

    def _open_door(self):
        self.send(*door_opens(*self.door))
        self.log("door opened")

    def _send_map(self, as_init=False):
        if as_init:
            self.send_raw(codec.init_bulk(INIT_MAP_FILE, self.cave))
        else:
            self.send(*map_file(self.cave))
        self.log("map sent", len(self.cave))

    def act(self, words):
        if words in (["map", "file"], ["map", "file", "init"]) and self.map_held:
            self.map_held = False
            self._send_map(as_init=len(words) == 3)
        elif words == ["warp", "within"]:
            self.within = True
            self.send(*request_within(HARBOUR, ECHO))
        elif words == ["refresh"]:
            self.send(*refresh(self._map(1)))
        elif words == ["refresh", "init"]:
            self.send_raw(codec.init_bulk(INIT_REFRESH, self._map(1)))
        elif words == ["locked", "door"]:
            self.send(*door_locked(UNKNOWN_KEY))
        elif words == ["door", "open"] and self.door is not None:
            self._open_door()
