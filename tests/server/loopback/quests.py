"""The Quest messages (family 50) a test's script sends, and the quest
requests the client sends back.

A script is a JSON list of steps, each sent once when its event comes:

    {"on": "cue dialog", "send": "dialog", "head": [value1, quest, session, value2],
     "quests": [[id, "name"], ...], "pages": ["text", ...], "links": [[id, "text"], ...]}
    {"on": "cue speech", "send": "speech", "index": 6, "lines": ["Hello", "Bye"]}
    {"on": "cue book", "send": "progress",
     "records": [["name", "step", kind, count, total], ...]}
    {"on": "SendQuest18_2", "send": "history", "lines": ["A quest done", ...]}

A step with "again": true is sent at every such event, not only the first.

"dialog" is Quest 34 (the header, the quests, then the pages and the links
as entries); "speech" Quest 21 (the NPC's map index, a line per token);
"progress" and "history" are Quest 18 of kind 1 and 2. Events: the name of a
request (loopback.requests, as "SendQuest10") or a test's cue (as "cue
dialog", loopback.cues). Each step sent is logged as "quest sent SEND", and
every quest request as "quest heard <request> <field>=<value> ...", its
numbers in decimal.
"""

import json

from . import codec

QUEST = 50
SEPARATOR = b"\xff"
HEARD = ("SendQuest2", "SendQuest2_2", "SendQuest10", "SendQuest18", "SendQuest18_2")
PAGE_ENTRY, LINK_ENTRY = 1, 2
PROGRESS_PAGE, HISTORY_PAGE = 1, 2


def _num(value, width):
    return codec.encode_number(value, width)


def _text(text):
    return text.encode("latin-1")


def dialog(head, quests, pages, links):
    """Quest 34: the header token, a token per quest, a token per page and
    link. A page or link text of 2 bytes or fewer would end the list."""
    value1, quest, session, value2 = head
    tokens = [_num(len(quests), 1) + _num(value1, 2) + _num(quest, 2) + _num(session, 2)
              + _num(value2, 2)]
    tokens += [_num(number, 2) + _text(name) for number, name in quests]
    tokens += [_num(PAGE_ENTRY, 2) + _text(page) for page in pages]
    tokens += [_num(LINK_ENTRY, 2) + _num(number, 2) + _text(text) for number, text in links]
    return SEPARATOR.join(tokens)


def speech(index, lines):
    """Quest 21: the NPC's map index, then a line per token; an empty token
    ends them."""
    return SEPARATOR.join([_num(index, 2)] + [_text(line) for line in lines] + [b""])


def progress(records):
    """Quest 18 kind 1: two unread bytes, then name, step and the 6-byte
    count part of each record, each part ended by a separator."""
    fields = _num(PROGRESS_PAGE, 1) + b"xx"
    for name, step, kind, count, total in records:
        fields += (_text(name) + SEPARATOR + _text(step) + SEPARATOR + _num(kind, 2)
                   + _num(count, 2) + _num(total, 2) + SEPARATOR)
    return fields


def history(lines):
    """Quest 18 kind 2: two unread bytes, then the lines, each ended by a
    separator."""
    return _num(HISTORY_PAGE, 1) + b"xx" + b"".join(_text(line) + SEPARATOR for line in lines)


def fields_of(step):
    kind = step["send"]
    if kind == "dialog":
        return 34, dialog(step["head"], step.get("quests", []), step.get("pages", []),
                          step.get("links", []))
    if kind == "speech":
        return 21, speech(step["index"], step["lines"])
    if kind == "progress":
        return 18, progress(step["records"])
    if kind == "history":
        return 18, history(step["lines"])
    raise ValueError("no Quest message %r" % kind)


class QuestScript:
    """observe(request_name, values) logs the quest requests and sends the
    steps waiting for that request; act(words) those waiting for a cue. Each
    goes out once, in script order, through send(action, family, fields)."""

    def __init__(self, steps, send, log):
        self.waiting = list(steps)
        self.send = send
        self.log = log

    @classmethod
    def load(cls, path, send, log):
        with open(path, encoding="utf-8") as file:
            return cls(json.load(file), send, log)

    def fire(self, event):
        due = [step for step in self.waiting if step["on"] == event]
        for step in due:
            if not step.get("again"):
                self.waiting.remove(step)
            action, fields = fields_of(step)
            self.send(action, QUEST, fields)
            self.log("quest sent", step["send"])

    def observe(self, request_name, values):
        if request_name in HEARD:
            shown = " ".join("%s=%s" % (key, value) for key, value in sorted(values.items())
                             if isinstance(value, int))
            self.log("quest heard", request_name, shown)
        self.fire(request_name)

    def act(self, words):
        self.fire("cue " + " ".join(words))
