"""A crowd of characters arriving once the client is in the game: COUNT
characters around the own character, every one of them in view, listed in
RangeRequest 3 records (family 29, action 3) of 250 characters each, as fast
as the connection takes them, then a ping (Connection 8). Logs "crowd sent N"
once the last record is out and "crowd ping answered" when the client's
answer (Connection 240) comes, however long the crowd took it."""

from . import codec, entering

RANGE_REQUEST, ACTION_REPLY = 29, 3
CONNECTION, ACTION_PING = 1, 8
PER_RECORD = 250
# The first id of the crowd, far from the own character's and the others'.
FIRST_ID = 10000
# The crowd stands on the 169 cells within six of the own cell each way.
REACH = 6


def record(first, count, own_cell):
    """One RangeRequest 3 record: count characters from id first, nothing else."""
    fields = codec.encode_number(count, 1)
    for n in range(count):
        character_id = first + n
        x = own_cell[0] - REACH + character_id % (2 * REACH + 1)
        y = own_cell[1] - REACH + (character_id // (2 * REACH + 1)) % (2 * REACH + 1)
        fields += (bytes([codec.SEP]) + b"crowd%d" % character_id + bytes([codec.SEP])
                   + entering.character_entry(character_id, max(x, 0), max(y, 0)))
    return fields + bytes([codec.SEP, codec.SEP])


class Crowd:
    def __init__(self, send, log, count, own_cell, counter, ping_values):
        self.send = send
        self.log = log
        self.count = count
        self.own_cell = own_cell
        # The client's sequence as the server follows it: the ping moves it.
        self.counter = counter
        self.ping_values = ping_values
        self.sent = False

    def observe(self, name, values):
        if name == "Welcome15" and not self.sent:
            self.sent = True
            for first in range(FIRST_ID, FIRST_ID + self.count, PER_RECORD):
                count = min(PER_RECORD, FIRST_ID + self.count - first)
                self.send(ACTION_REPLY, RANGE_REQUEST, record(first, count, self.own_cell))
            self.log("crowd sent", self.count)
            first_value, second_value = self.ping_values
            self.send(ACTION_PING, CONNECTION, codec.encode_number(first_value, 2)
                      + codec.encode_number(second_value, 1))
            self.counter.start = first_value - second_value
        elif name == "SendConnection240" and self.sent:
            self.log("crowd ping answered")
