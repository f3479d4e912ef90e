"""The server's answers on the menu screens: account, login and character replies.

Each builder returns (action, family, fields), the fields being the bytes
after the action and family bytes; codec.server_frame turns them into a frame.
Field layouts are the server's own reading of the protocol, written apart
from the client's dispatcher so that each checks the other.
"""

from collections import namedtuple

from . import codec

ACCOUNT = 2
CHARACTER = 3
LOGIN = 4

# Account reply codes: the account was created; 10 and more hand out a
# session for the delayed account request.
ACCOUNT_CREATED = 3
ACCOUNT_SESSION = 10

# Login reply codes.
LOGIN_UNKNOWN_ACCOUNT = 1
LOGIN_WRONG_PASSWORD = 2
LOGIN_OK = 3
LOGIN_BANNED = 4
LOGIN_REFUSED = 5
LOGIN_IN_USE = 6
LOGIN_TOO_MANY_LOOKUPS = 7
LOGIN_BUSY = 8

# Character reply codes; 10 and more hand out a session for the create prompt.
CHARACTER_NAME_TAKEN = 1
CHARACTER_REFUSED = 2
CHARACTER_CREATED = 5
CHARACTER_DELETED = 6


def _num(value, width):
    return codec.encode_number(value, width)


# How a character looks, on the selection screen and on the map. A character
# the server says nothing more of looks as the defaults.
Looks = namedtuple("Looks", "gender hair_style hair_colour skin", defaults=(1, 3, 2, 0))


class Character:
    """One character of an account as the selection screen shows it, and as
    it enters the game: the one record of its level and looks."""

    def __init__(self, name, number, level=1, gender=0, hair_style=1, hair_colour=0,
                 skin=0, marker=0, boots=0, armour=0, hat=0, shield=0, weapon=0):
        self.name = name
        self.number = number
        # The selection screen draws it as the number beside the character.
        self.level = level
        self.looks = Looks(gender, hair_style, hair_colour, skin)
        self.marker = marker
        self.graphics = (boots, armour, hat, shield, weapon)

    def entry(self):
        """20 bytes: number (4), level, the four looks and the marker (1
        each), five graphics (2 each)."""
        data = _num(self.number, 4) + _num(self.level, 1)
        data += b"".join(_num(value, 1) for value in self.looks)
        data += _num(self.marker, 1)
        data += b"".join(_num(value, 2) for value in self.graphics)
        return data


def character_list(characters, count=None):
    """Count byte, then a name token and an entry token per character."""
    count = len(characters) if count is None else count
    record = _num(count, 1)
    for character in characters:
        name = character.name.encode("latin-1")
        record += bytes([codec.SEP]) + name + bytes([codec.SEP]) + character.entry()
    return record


# --- Account -----------------------------------------------------------------

def account_settings(delay_seconds, validation):
    """Account 220: the delayed request's wait and what it sends."""
    return 220, ACCOUNT, _num(delay_seconds, 2) + _num(1 if validation else 0, 1)


def signup_answer(code):
    """Account 2: 0 too many sign-ups, 1 code screen, 2 and more busy."""
    return 2, ACCOUNT, _num(code, 2)


def account_reply(code, sequence_start=None):
    """Account 3; a code of 10 or more is a session id and may move the start."""
    fields = _num(code, 2)
    if sequence_start is not None:
        fields += _num(sequence_start, 1)
    return 3, ACCOUNT, fields


# --- Login -------------------------------------------------------------------

def creation_limits(skins, hair_styles, name_length):
    """Login 220: what a new character may look like."""
    return 220, LOGIN, _num(skins, 2) + _num(hair_styles, 2) + _num(name_length, 1)


def login_reply(code, characters=None):
    """Login 3; LOGIN_OK carries the account's characters."""
    fields = _num(code, 2)
    if code == LOGIN_OK and characters is not None:
        fields += character_list(characters)
    return 3, LOGIN, fields


def recover_found(code):
    """Login 9: 1 when the account to recover exists."""
    return 9, LOGIN, _num(code, 2)


def recover_sent(code, address=None):
    """Login 6: where the recover mail went (code 2 names the address)."""
    fields = _num(code, 2)
    if address is not None:
        fields += bytes([codec.SEP]) + address.encode("latin-1")
    return 6, LOGIN, fields


def recover_code_checked(code):
    """Login 2: 0 wrong code, 1 asks for the new password."""
    return 2, LOGIN, _num(code, 2)


def recover_done(code):
    """Login 5: 0 failed, 1 complete."""
    return 5, LOGIN, _num(code, 2)


# --- Character ---------------------------------------------------------------

def character_reply(code, characters=None):
    """Character 3; CHARACTER_CREATED and CHARACTER_DELETED carry the list."""
    fields = _num(code, 2)
    if characters is not None:
        fields += character_list(characters)
    return 3, CHARACTER, fields


def confirm_deletion(session_id, number):
    """Character 8: asks the player to confirm deleting that character."""
    return 8, CHARACTER, _num(session_id, 2) + _num(number, 4)


# --- a login served to a real client -------------------------------------------

# The account the login script knows, with its two characters.
LOGIN_ACCOUNT = b"aria"
LOGIN_CHARACTERS = [
    # They wear what the sample graphics draw: aria a circlet under her hair,
    # a shield on her back and the bow; brom a helm over his hair, a shield in
    # front and a sword.
    Character("aria", 70001, level=3, gender=1, hair_style=4, hair_colour=2, skin=5,
              marker=1, boots=2, armour=3, hat=10, shield=14, weapon=74),
    Character("brom", 70002, level=9, hair_style=7, hair_colour=9, skin=3, marker=2,
              boots=1, armour=1, hat=18, shield=2, weapon=5),
]


def serve_login(next_message, send, log):
    """Waits for Login 1 and answers it: the creation limits, then the login
    reply with the account's characters, or code 1 for another account.

    next_message() gives the client's next (action, family, fields) or None;
    send(action, family, fields) writes one message to the client. The
    password is read past, never logged.
    """
    message = next_message()
    if message is None:
        log("bad login never came")
        return False
    action, family, fields = message
    if (action, family) != (1, LOGIN):
        log("bad login expected, got", action, family)
        return False
    account = fields.split(bytes([codec.SEP]))[0]
    log("login account", account.decode("latin-1"))
    send(*creation_limits(6, 20, 14))
    if account != LOGIN_ACCOUNT:
        send(*login_reply(LOGIN_UNKNOWN_ACCOUNT))
        return True
    send(*login_reply(LOGIN_OK, LOGIN_CHARACTERS))
    log("character list sent", len(LOGIN_CHARACTERS))
    return True
