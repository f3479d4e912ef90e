"""Texts as long as a message can carry, once the client is in the game, each
in a window or popup that lays it out: a memo page (Command 2), a quest
dialog page (Quest 34), a quest name on the progress page (Quest 18), each
once of words and blanks and once of one word without a blank; a question
(a guild applicant's name, Guild 3) of one word, and a message box (a
priest's offer, Priest 1) of each kind. Texts that draw nothing (soft
hyphens, 0xAD) come as their own kind: a status-line notice (Command 13) of
soft hyphens alone and of 'W' and soft hyphens in turn, and a guild's
invitation (Guild 1) from a name of soft hyphens. After each text comes a ping
(Connection 8) and, its answer in, a pause longer than two of the client's
game frames (the popups lay their texts out when they are drawn) and a
second ping. Logs, per text, "long text NAME answered in A ms and B ms":
the time from sending the text to the first ping's answer and from sending
the second ping to its answer; then "long texts done"."""

import time

from . import codec, quests

CONNECTION, ACTION_PING = 1, 8
COMMAND, GUILD, PRIEST = 35, 39, 46
# What a message can carry besides the text's own bytes.
LENGTH = codec.MAX_PAYLOAD - 100
# Longer than two game frames of 120 ms.
DRAWN_AFTER = 0.3
APPLICANT = 13
SOFT_HYPHEN = 0xAD
# Which texts a run sends: the long letters, or the texts that draw nothing.
KINDS = ("letters", "hidden")


def text(blanks):
    """LENGTH letters in a fixed order; with blanks, words of 1 to 9 letters."""
    letters = bytearray()
    state = 12345
    word_left = 0
    while len(letters) < LENGTH:
        state = (state * 1103515245 + 12345) & 0xFFFFFFFF
        if blanks and word_left == 0:
            word_left = 1 + (state >> 16) % 9
            if letters:
                letters += b" "
                continue
        letters.append(ord("a") + (state >> 16) % 26)
        if word_left:
            word_left -= 1
    return bytes(letters)


def _num(value, width):
    return codec.encode_number(value, width)


def hidden_messages():
    """(name, family, action, fields) of every text that draws nothing."""
    hyphens = bytes([SOFT_HYPHEN]) * LENGTH
    between = (b"W" + bytes([SOFT_HYPHEN])) * (LENGTH // 2)
    return [("notice hyphens", COMMAND, 13, hyphens),
            ("notice between", COMMAND, 13, between),
            ("invitation hyphens", GUILD, 1, _num(APPLICANT, 2) + hyphens)]


def messages(kind="letters"):
    """(name, family, action, fields) of every long text of the kind in turn."""
    if kind == "hidden":
        return hidden_messages()
    sep = bytes([codec.SEP])
    sent = []
    for blanks in (False, True):
        body = text(blanks)
        kind = "blanks" if blanks else "word"
        sent.append(("memo " + kind, COMMAND, 2, sep.join([b"Notes", body, b"", b""])))
        sent.append(("dialog " + kind, quests.QUEST, 34,
                     quests.dialog([1, 7, 1, 1], [[7, "Harbour"]], [], [])
                     + sep + _num(quests.PAGE_ENTRY, 2) + body + sep))
        sent.append(("progress " + kind, quests.QUEST, 18,
                     _num(quests.PROGRESS_PAGE, 1) + b"xx" + body + sep + b"step" + sep
                     + _num(1, 2) + _num(1, 2) + _num(2, 2) + sep))
        if not blanks:
            # One question only: another waits until the first is answered.
            sent.append(("question " + kind, GUILD, 3,
                         _num(APPLICANT, 2) + _num(4321, 2) + body))
        sent.append(("message " + kind, PRIEST, 1, _num(3, 2) + body))
    return sent


class LongTexts:
    def __init__(self, send, log, counter, ping_values, kind="letters"):
        self.send = send
        self.log = log
        # The client's sequence as the server follows it: the ping moves it.
        self.counter = counter
        self.ping_values = ping_values
        self.waiting = list(messages(kind))
        self.current = None
        self.answers = []
        self.sent_at = 0.0

    def ping(self):
        first_value, second_value = self.ping_values
        self.send(ACTION_PING, CONNECTION, _num(first_value, 2) + _num(second_value, 1))
        self.counter.start = first_value - second_value

    def next_text(self):
        if not self.waiting:
            self.current = None
            self.log("long texts done")
            return
        self.current = self.waiting.pop(0)
        self.answers = []
        name, family, action, fields = self.current
        self.sent_at = time.monotonic()
        self.send(action, family, fields)
        self.ping()

    def observe(self, name, values):
        if name == "Welcome15" and self.current is None and self.waiting:
            # A first ping, so that the sequence has moved before any text.
            self.current = ("start", 0, 0, b"")
            self.ping()
        elif name == "SendConnection240" and self.current is not None:
            self.answers.append((time.monotonic() - self.sent_at) * 1000)
            if self.current[0] == "start":
                self.next_text()
            elif len(self.answers) == 1:
                time.sleep(DRAWN_AFTER)
                self.sent_at = time.monotonic()
                self.ping()
            else:
                self.log("long text %s answered in %d ms and %d ms"
                         % (self.current[0], self.answers[0], self.answers[1]))
                self.next_text()
