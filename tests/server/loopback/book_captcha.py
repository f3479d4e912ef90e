"""The book view and the captcha challenge once the client is in the game
(option --book): the server's Book (family 51) and Captcha (family 249)
messages.

Answers: a book request (Book 1) is answered with Book 3: six texts, the
numbers' token (the character, class 2, gender, a further number, icon 5)
and twenty entries, so that the list scrolls; logged "book sent ID".
An answer to a challenge (Captcha 3) is logged "captcha answer TEXT"; the
right one is answered with Captcha 14 (the experience now). A request for a
new challenge (Captcha 1) is logged "captcha renewal ID" and answered with
Captcha 5 (new letters, the next id).

With cues (loopback.cues):
    captcha pose     a challenge: Captcha 13 with id CHALLENGE_ID, REWARD and
                     LETTERS
    captcha solved   Captcha 14 unasked

Every message is built here from the server's own reading of the protocol.
"""

from . import codec

BOOK, CAPTCHA = 51, 249
BOOK_VIEW = 3
POSED, RENEWED, SOLVED = 13, 5, 14
CHALLENGE_ID = 300
REWARD = 250
LETTERS = b"ABCDE"
NEW_LETTERS = b"FGHIJ"
EXPERIENCE_NOW = 5000
BOOK_TEXTS = (b"seafarer's log", b"harbour ward", b"sworn", b"third of the tide", b"guild of nets",
              b"east pier")
BOOK_CLASS, BOOK_ICON = 2, 5
ENTRIES = 20


def book_view(character):
    """The fields of Book 3 for a character."""
    numbers = (codec.encode_number(character, 2) + codec.encode_number(BOOK_CLASS, 1)
               + codec.encode_number(1, 1) + codec.encode_number(0, 1)
               + codec.encode_number(BOOK_ICON, 1))
    tokens = list(BOOK_TEXTS) + [numbers] + [b"Entry %d" % n for n in range(1, ENTRIES + 1)]
    return bytes([codec.SEP]).join(tokens)


def posed(challenge, reward, letters):
    return codec.encode_number(challenge, 2) + codec.encode_number(reward, 4) + letters


class BookCaptcha:
    def __init__(self, send, log):
        self.send = send
        self.log = log
        self.challenge = CHALLENGE_ID
        self.letters = LETTERS

    def observe(self, name, values):
        if name == "SendBook1":
            self.send(BOOK_VIEW, BOOK, book_view(values["player"]))
            self.log("book sent", values["player"])
        elif name == "SendCaptcha3":
            answer = values["answer"]
            self.log("captcha answer", answer.decode("latin-1"))
            if answer == self.letters:
                self.send(SOLVED, CAPTCHA, codec.encode_number(EXPERIENCE_NOW, 4))
        elif name == "SendCaptcha1":
            self.log("captcha renewal", values["number"])
            self.challenge = values["number"] + 1
            self.letters = NEW_LETTERS
            self.send(RENEWED, CAPTCHA, codec.encode_number(self.challenge, 2) + self.letters)

    def act(self, words):
        if words == ["captcha", "pose"]:
            self.challenge, self.letters = CHALLENGE_ID, LETTERS
            self.send(POSED, CAPTCHA, posed(self.challenge, REWARD, self.letters))
        elif words == ["captcha", "solved"]:
            self.send(SOLVED, CAPTCHA, codec.encode_number(EXPERIENCE_NOW, 4))
        else:
            return
        self.log("captcha sent", words[1])
