"""The Talk family (18) as the server sends it, and a test's script of Talk
messages, each sent once when the client's request of a given name arrives
(a name of loopback.requests, such as "Welcome15" for entering the game or
"SendTalk21" for a line of local chat). A request sends every step waiting
for it, each once: a step listed three times answers three requests.

Every chat line the client sends is logged as "talk heard <request> <text>".

A script is a JSON list of steps:

    {"on": "SendTalk21", "action": 8, "id": 1234, "text": "hello"}

with the fields each action takes:
    8, 13            id, text     speech of a character in view, party speech
    1, 15, 17, 20, 22 name, text  guild, global, group, private, announcement
    18               pairs        the global history: [[name, text], ...]
    3                code, name   a private partner's notice (code 1 closes its tab)
    5, 16, 23, 250   text         admin line, chat-line lock, server line, admin line
Texts are Latin-1.
"""

import json

from . import codec

TALK = 18
ID_ACTIONS = (8, 13)
NAME_ACTIONS = (1, 15, 17, 20, 22)
TEXT_ACTIONS = (5, 16, 23, 250)
HISTORY = 18
PARTNER_NOTICE = 3


def _text(value):
    return value.encode("latin-1")


def _sep():
    return bytes([codec.SEP])


def fields(step):
    """The fields of one step's message."""
    action = step["action"]
    if action in ID_ACTIONS:
        return codec.encode_number(step["id"], 2) + _text(step["text"])
    if action in NAME_ACTIONS:
        return _text(step["name"]) + _sep() + _text(step["text"])
    if action == HISTORY:
        return b"".join(_text(name) + _sep() + _text(text) + _sep()
                        for name, text in step["pairs"])
    if action == PARTNER_NOTICE:
        return codec.encode_number(step["code"], 2) + _text(step["name"])
    if action in TEXT_ACTIONS:
        return _text(step["text"])
    raise ValueError("no Talk action %r" % action)


class TalkScript:
    """on(request_name) sends, through send(action, family, fields), every
    step waiting for that request, in script order, but the same step only
    once: its further copies wait for the next requests."""

    def __init__(self, steps, send, log):
        self.waiting = list(steps)
        self.send = send
        self.log = log

    @classmethod
    def load(cls, path, send, log):
        with open(path, encoding="utf-8") as file:
            return cls(json.load(file), send, log)

    def observe(self, request_name, values):
        if request_name.startswith("SendTalk") and "text" in values:
            self.log("talk heard", request_name, values["text"].decode("latin-1"))
        sent = []
        for step in list(self.waiting):
            if step["on"] != request_name or step in sent:
                continue
            self.waiting.remove(step)
            sent.append(step)
            self.send(step["action"], TALK, fields(step))
            self.log("talk sent", step["action"])
