"""The barber (family 38), the jukebox (21) and the message board (43) as
the server sends them: the barber opens at a fixed price and answers a
haircut with the gold left and the own character's new hair; the jukebox
answers a paid song with the gold left, then the track of the song the
window named, and for as long as the song plays (SONG_SECONDS) opens with
the name of the character who chose it and refuses another song (Jukebox
3), opening idle otherwise; a played note comes back as another
character's; the board lists two posts and answers a post's text request,
and sends its list again on the cue "board list" (loopback.cues). The
haircut and the song take their gold from the character's pack
(loopback.pack); one it cannot pay gets no answer.

Every request of the three families is logged as
"service heard <request> <field>=<value> ..." (the fields in name order) and
every message sent as "service sent <family> <action>".
"""

import time

from . import codec, pack

JUKEBOX = 21
JUKEBOX_NUMBER = 1
# Jukebox 3: the jukebox is busy; Jukebox 5: a song was paid, with the gold
# left.
BUSY, PAID = 3, 5
# How long a song keeps the jukebox busy: the client's 800 steps of 120 ms.
SONG_SECONDS = 96
BARBER = 38
BOARD = 43
BARBER_NUMBER = 70000
STYLES = 20
BASE_PRICE = 10
LEVEL_PRICE = 0
SONG_PRICE = 25
START_GOLD = pack.START_GOLD
# The appearance record's hair kind, with its sound flag off.
HAIR_KIND = 2
# The board's posts: id, author, subject, text.
POSTS = [
    (40001, "ansel", "Fresh bread", "The bakery opens at dawn."),
    (7, "mira", "Lost ring", "A silver ring near the well."),
]
BOARD_NUMBER = 2


def _num(value, width):
    return codec.encode_number(value, width)


def _text(value):
    return value.encode("latin-1")


def song_track(song):
    """The track of the second music family that the jukebox's song plays:
    the window counts its songs from 0 and names song s after common text
    s + 1, whose melody is track s + 1."""
    return song + 1


def board_fields():
    """Board 13: the board number, the post count and the posts' tokens."""
    sep = bytes([codec.SEP])
    fields = _num(BOARD_NUMBER, 1) + _num(len(POSTS), 1)
    for post_id, author, subject, _ in POSTS:
        fields += _num(post_id, 2) + sep + _text(author) + sep + _text(subject) + sep
    return fields


class ServiceNpcs:
    """observe(request_name, values) answers the three families' requests
    through send(action, family, fields); own_id is the own character's,
    own_name() its name and carried its pack; clock() tells the seconds a
    song plays by."""

    def __init__(self, send, log, own_id, carried=None, own_name=lambda: b"",
                 clock=time.monotonic):
        self.send = send
        self.log = log
        self.own_id = own_id
        self.carried = carried or pack.Pack()
        self.own_name = own_name
        self.clock = clock
        # Who chose the song that plays, and when it ends.
        self.requester = b""
        self.song_ends = None

    def observe(self, request_name, values):
        if not request_name.startswith(("SendBarber", "SendJukebox", "SendBoard")):
            return
        shown = " ".join("%s=%s" % (key, values[key]) for key in sorted(values))
        self.log("service heard", request_name, shown)
        if request_name == "SendBarber13":
            self.reply(BARBER, 13, _num(BARBER_NUMBER, 4) + _num(STYLES, 2)
                       + _num(BASE_PRICE, 2) + _num(LEVEL_PRICE, 2))
        elif request_name == "SendBarber11" and self.paid(BASE_PRICE):
            self.reply(BARBER, 5, _num(self.carried.gold, 4) + _num(self.own_id, 2)
                       + _num(HAIR_KIND, 1) + _num(0, 1) + _num(values["first"], 1)
                       + _num(values["second"], 1))
        elif request_name == "SendJukebox13":
            self.reply(JUKEBOX, 13, _num(JUKEBOX_NUMBER, 2)
                       + (self.requester if self.playing() else b""))
        elif request_name == "SendJukebox15" and self.playing():
            self.reply(JUKEBOX, BUSY, b"")
        elif request_name == "SendJukebox15" and self.paid(SONG_PRICE):
            self.reply(JUKEBOX, PAID, _num(self.carried.gold, 4))
            self.reply(JUKEBOX, 10, _num(song_track(values["song"]), 2))
            self.requester = self.own_name()
            self.song_ends = self.clock() + SONG_SECONDS
        elif request_name == "SendJukebox10":
            self.reply(JUKEBOX, 15, _num(self.own_id, 2) + _num(0, 1)
                       + _num(values["instrument"], 1) + _num(values["note"], 1))
        elif request_name == "SendBoard13":
            self.reply(BOARD, 13, board_fields())
        elif request_name == "SendBoard9":
            for post_id, _, _, text in POSTS:
                if post_id == values["second"]:
                    self.reply(BOARD, 8, _num(post_id, 2) + _text(text))

    def act(self, words):
        """The cue "board list" sends the board's list again, as the server
        does when its posts change."""
        if words == ["board", "list"]:
            self.reply(BOARD, 13, board_fields())

    def playing(self):
        return self.song_ends is not None and self.clock() < self.song_ends

    def paid(self, price):
        if self.carried.pay(price):
            return True
        self.log("service refused", price)
        return False

    def reply(self, family, action, fields):
        self.send(action, family, fields)
        self.log("service sent", family, action)
