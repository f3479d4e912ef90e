"""Cues: lines a test writes to the server's standard input (option --cues)
for what must happen at a moment the test chooses, rather than on a request
of the client's. Each line is one cue, acted on as soon as it comes, between
the client's messages; each is logged as "cue WORDS".

    arrivals on    the other character of the entering script arrives again
                   and again, ARRIVAL_INTERVAL seconds apart: taken off the
                   map (PlayerEvent 4) and put back with the arrival effect
                   (RangeRequest 3). The effect runs about a second, so it
                   shows on whatever screenshot a test takes meanwhile.
    arrivals off   no further arrival; "arrivals ended" is logged.
    emotes ID N    the character ID plays emote N (Emote 8) again and again,
                   EMOTE_INTERVAL seconds apart, so that the short emote shows
                   on whatever screenshot a test takes meanwhile.
    emotes off     no further emote; "emotes ended" is logged.

Any other cue is logged, for a script that waits for it
(loopback.npc_updates: "on": "cue WORDS"), and handed to the actors that
take cues (loopback.warps).

The same wait runs the timed actors (loopback.toad), each when it is due,
with cues or without them.
"""

import os
import select
import socket
import time

from . import codec, entering, walking

# Shorter than the arrival effect, so that it never ends between two.
ARRIVAL_INTERVAL = 0.4
# An emote shows for about 0.8 s.
EMOTE_INTERVAL = 0.5


def arrival():
    """The two messages of the other character's arrival: (action, family,
    fields) each."""
    leave = (4, walking.PLAYER_EVENT, codec.encode_number(entering.ARRIVING_ID, 2))
    again = (3, walking.RANGE_REQUEST,
             entering.nearby_record(entering.ARRIVING_ID, *entering.ARRIVING_CELL,
                                    entering.ARRIVING_NAME, looks=entering.ARRIVING_LOOKS,
                                    entry_kind=entering.ENTRY_WITH_EFFECT))
    return [leave, again]


class Cues:
    """Reads cues from the file descriptor fd (None: no cues) while the
    server waits for the client (wait_for), sending through send(action,
    family, fields)."""

    def __init__(self, fd, send, log, actors=(), timers=()):
        self.fd = fd
        # Each told of every cue: actor(words).
        self.actors = list(actors)
        # Each acts by itself: timer.fire() at timer.due, a second of
        # time.monotonic (None while it waits for nothing).
        self.timers = list(timers)
        self.send = send
        self.log = log
        self.pending = b""
        self.next_arrival = None
        self.emote = None
        self.next_emote = None

    def wait_for(self, conn):
        """Acts on cues until conn has bytes to read; the connection's own
        time limit still ends the wait for a client that says nothing."""
        limit = conn.gettimeout()
        deadline = None if limit is None else time.monotonic() + limit
        while True:
            now = time.monotonic()
            if deadline is not None and now >= deadline:
                raise socket.timeout("the client sent nothing")
            waits = [deadline - now] if deadline is not None else []
            for due in [self.next_arrival, self.next_emote] + [t.due for t in self.timers]:
                if due is not None:
                    waits.append(max(due - now, 0.0))
            watched = [conn] + ([self.fd] if self.fd is not None else [])
            readable, _, _ = select.select(watched, [], [], min(waits) if waits else None)
            if self.fd in readable:
                self._read()
            if self.next_arrival is not None and time.monotonic() >= self.next_arrival:
                self._arrive()
            if self.next_emote is not None and time.monotonic() >= self.next_emote:
                self._emote()
            for timer in self.timers:
                if timer.due is not None and time.monotonic() >= timer.due:
                    timer.fire()
            if conn in readable:
                return

    def _read(self):
        data = os.read(self.fd, 4096)
        if not data:
            self.fd = None
            return
        self.pending += data
        while b"\n" in self.pending:
            line, self.pending = self.pending.split(b"\n", 1)
            words = line.decode("latin-1").split()
            if words:
                self.act(words)

    def act(self, words):
        self.log("cue", *words)
        if words == ["arrivals", "on"]:
            self.next_arrival = time.monotonic()
        elif words == ["arrivals", "off"]:
            self.next_arrival = None
            self.log("arrivals ended")
        elif words == ["emotes", "off"]:
            self.next_emote = None
            self.log("emotes ended")
        elif len(words) == 3 and words[0] == "emotes":
            self.emote = (int(words[1]), int(words[2]))
            self.next_emote = time.monotonic()
        for actor in self.actors:
            actor(words)

    def _emote(self):
        character, emote = self.emote
        self.send(8, walking.EMOTE, codec.encode_number(character, 2) + codec.encode_number(emote, 1))
        self.log("emote", character, emote)
        self.next_emote = time.monotonic() + EMOTE_INTERVAL

    def _arrive(self):
        for message in arrival():
            self.send(*message)
        self.log("arrival", entering.ARRIVING_ID)
        self.next_arrival = time.monotonic() + ARRIVAL_INTERVAL
