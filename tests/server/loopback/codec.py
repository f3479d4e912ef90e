"""The wire format as the server sees it.

Numbers are base 253, least significant digit first, each digit stored plus
one, padded with 254 to a field's width. A frame is a width-2 length and the
payload. Ordinary payloads are scrambled; init payloads (starting 255, 255)
travel in the clear.
"""

PAD = 254
SEP = 255
BASE = 253
MAX_PAYLOAD = BASE * BASE - 1  # what a width-2 length can say: 64008

# Values client and server agree on (docs/protocol.md states them too).
SEQUENCE_MULTIPLIER = 7
SEQUENCE_OFFSET = 11
ANSWER_FACTOR = 37
ANSWER_ADDEND = 5311
ANSWER_MODULUS = 16194277

# The word-filter list file is stored with this key, without the top-bit step.
WORD_LIST_KEY = 47


# --- numbers -----------------------------------------------------------------

def encode_number(value, width):
    """Digits of value (taken as unsigned 32-bit), then pads up to width."""
    value &= 0xFFFFFFFF
    digits = []
    while True:
        value, digit = divmod(value, BASE)
        digits.append(digit + 1)
        if value == 0:
            break
    digits += [PAD] * (width - len(digits))
    return bytes(digits)


def _to_int32(value):
    value &= 0xFFFFFFFF
    return value - (1 << 32) if value >= 1 << 31 else value


def decode_number(field):
    """Value of a field: up to four digits, a pad ends it, as a signed 32-bit int."""
    total = 0
    weight = 1
    for b in bytes(field)[:4]:
        if b == PAD:
            break
        total += (b - 1) * weight
        weight *= BASE
    return _to_int32(total)


def frame_length(buffer):
    """Payload length from the first two bytes; a 254 or a 0 ends it early."""
    total = 0
    weight = 1
    for b in bytes(buffer)[:2]:
        if b in (PAD, 0):
            break
        total += (b - 1) * weight
        weight *= BASE
    return total


# --- frames ------------------------------------------------------------------

def frame(payload):
    payload = bytes(payload)
    if len(payload) > MAX_PAYLOAD:
        raise ValueError("payload too long for one frame")
    return encode_number(len(payload), 2) + payload


class FrameSplitter:
    """Collects received bytes and hands out whole payloads."""

    def __init__(self):
        self.pending = bytearray()

    def feed(self, data):
        self.pending += data
        payloads = []
        while len(self.pending) >= 3:
            size = frame_length(self.pending)
            if len(self.pending) < size + 2:
                break
            payloads.append(bytes(self.pending[2:size + 2]))
            del self.pending[:size + 2]
        return payloads


def is_init(payload):
    return len(payload) >= 2 and payload[0] == SEP and payload[1] == SEP


# --- scrambling --------------------------------------------------------------

def flip_top_bit(data):
    """128 stays; everything else moves by 128 (so 0 lands on 128 as well)."""
    return bytes(b if b == 128 else (b + 128) % 256 for b in data)


def reverse_key_runs(key, data):
    """Reverse each maximal run of bytes that key divides; its own inverse."""
    if not 1 <= key <= 255:
        raise ValueError("key must be 1 to 255")
    out = bytearray()
    run = []
    for b in data:
        if b % key == 0:
            run.append(b)
        else:
            out += bytes(reversed(run))
            run = []
            out.append(b)
    out += bytes(reversed(run))
    return bytes(out)


def weave(data):
    """First, last, second, second-last, ... until every byte is used."""
    data = bytes(data)
    picked = []
    left, right = 0, len(data) - 1
    take_left = True
    while left <= right:
        if take_left:
            picked.append(data[left])
            left += 1
        else:
            picked.append(data[right])
            right -= 1
        take_left = not take_left
    return bytes(picked)


def unweave(data):
    """Odd positions (counting from 1) in order, then even positions backwards."""
    data = bytes(data)
    return data[0::2] + data[1::2][::-1]


def scramble(key, payload):
    return flip_top_bit(weave(reverse_key_runs(key, payload)))


def unscramble(key, data):
    return reverse_key_runs(key, unweave(flip_top_bit(data)))


# --- what the server reads from and writes to a client ------------------------

def sequence_start(byte4, byte5):
    return byte4 * SEQUENCE_MULTIPLIER + byte5 - SEQUENCE_OFFSET


def handshake_answer(challenge):
    return (challenge * ANSWER_FACTOR + ANSWER_ADDEND) % ANSWER_MODULUS


def read_client_message(send_key, payload, expected_sequence):
    """(action, family, sequence, fields) of a client's scrambled payload.

    The sequence field is width 1 but grows to two bytes from 253 on, so the
    server reads as many bytes as the number it expects takes.
    """
    plain = unscramble(send_key, payload)
    size = len(encode_number(expected_sequence, 1))
    sequence = decode_number(plain[2:2 + size])
    return plain[0], plain[1], sequence, plain[2 + size:]


def client_frame(send_key, action, family, sequence, fields):
    """The frame a client sends for one message (for checking clients)."""
    payload = bytes([action, family]) + encode_number(sequence, 1) + bytes(fields)
    return frame(scramble(send_key, payload))


def server_frame(receive_key, action, family, fields):
    """A message to the client, scrambled with the client's receive key."""
    return frame(scramble(receive_key, bytes([action, family]) + bytes(fields)))


def read_init_request(payload):
    """challenge, (major, minor, revision), fixed byte value, machine id."""
    if not is_init(payload) or len(payload) < 10:
        raise ValueError("not an init request")
    challenge = decode_number(payload[2:5])
    version = tuple(decode_number(payload[i:i + 1]) for i in (5, 6, 7))
    fixed = decode_number(payload[8:9])
    size = decode_number(payload[9:10])
    return challenge, version, fixed, bytes(payload[10:10 + size])


def init_refused():
    return frame(b"\xff\xff\x01")


def init_old_client(major, minor, revision):
    return frame(b"\xff\xff\x01" + encode_number(major, 1) + encode_number(minor, 1)
                 + encode_number(revision, 1))


def init_accepted(byte4, byte5, receive_key, send_key, own_id, answer):
    return frame(bytes([SEP, SEP, 2, byte4, byte5, receive_key, send_key])
                 + encode_number(own_id, 2) + encode_number(answer, 3))


def init_banned(kind, minutes=None):
    tail = bytes([kind]) if minutes is None else bytes([kind, minutes])
    return frame(b"\xff\xff\x03" + tail)


def init_protocol(number):
    return frame(b"\xff\xff\x14" + encode_number(number, 1))


def init_bulk(code, data):
    if not 4 <= code <= 12:
        raise ValueError("bulk codes run from 4 to 12")
    return frame(bytes([SEP, SEP, code]) + bytes(data))


# --- the word-filter list file ------------------------------------------------

def store_word_list(words):
    text = b"".join(bytes(w) + b":" for w in words)
    return weave(reverse_key_runs(WORD_LIST_KEY, text))


def load_word_list(stored):
    words = []
    for word in reverse_key_runs(WORD_LIST_KEY, unweave(stored)).split(b":"):
        if not word:
            break
        words.append(word)
    return words
