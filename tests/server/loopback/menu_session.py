"""The server's side of the menu screens, request by request, for as long as
the client stays: login, account-name check and account creation, and
creating, deleting and choosing characters of the one account it knows.

Every request is read with loopback.requests, so a request the client builds
wrongly shows as a "bad" line. Passwords are compared, never logged.
"""

from . import menu_replies as m
from . import requests

# The account's password; the account is menu_replies.LOGIN_ACCOUNT.
PASSWORD = b"Quill7"
# The session id handed out with the create prompt and the delete question.
SESSION_ID = 4321
FIRST_NEW_NUMBER = 70101
# The wait before a client sends a new account, the shortest a client keeps.
ACCOUNT_DELAY_SECONDS = 10


class MenuSession:
    """handle(action, family, fields) answers one client request through
    send(action, family, fields) and reports it through log(*words).

    account_reply: the Account 3 code that answers an account-name check; a
    session id (ACCOUNT_SESSION or more) lets the client send the new
    account after ACCOUNT_DELAY_SECONDS, which the server then creates.
    character_reply: the Character 3 code that answers a creation;
    CHARACTER_CREATED adds the character and sends the new list.
    """

    def __init__(self, send, log, account_reply=1, character_reply=m.CHARACTER_CREATED,
                 entering=None, observers=()):
        self.send = send
        # Each told of every request read, after its handling: observer(name,
        # values) (loopback.walking, loopback.talk).
        self.observers = list(observers)
        # The entering script (loopback.entering), when the server has the
        # client's data folder.
        self.entering = entering
        self.log = log
        self.account_reply = account_reply
        self.character_reply = character_reply
        self.characters = list(m.LOGIN_CHARACTERS)
        self.next_number = FIRST_NEW_NUMBER
        self.pending_deletion = None
        self._handlers = {
            "SendLogin1": self._login,
            "SendAccount1": self._account_name,
            "SendAccount6": self._create_account,
            "SendCharacter1": self._create_asked,
            "SendCharacter6": self._create,
            "SendCharacter9": self._delete_asked,
            "SendCharacter4": self._delete_confirmed,
            "SendWelcome1": self._choose,
        }
        if entering is not None:
            self._handlers.update({"Welcome5": entering.file_asked,
                                   "Welcome15": entering.enter_asked})

    def handle(self, action, family, fields):
        try:
            name, values = requests.read(family, action, fields)
        except (requests.Unknown, requests.Malformed) as error:
            self.log("bad request", family, action, error)
            return
        handler = self._handlers.get(name)
        if handler is None:
            self.log("request", name)
        else:
            handler(values)
        for observer in self.observers:
            observer(name, values)

    def _login(self, values):
        account = values["account"]
        self.log("login account", account.decode("latin-1"))
        self.send(*m.creation_limits(6, 20, 14))
        if account != m.LOGIN_ACCOUNT:
            self.send(*m.login_reply(m.LOGIN_UNKNOWN_ACCOUNT))
            self.log("login refused: unknown account")
        elif values["password"] != PASSWORD:
            self.send(*m.login_reply(m.LOGIN_WRONG_PASSWORD))
            self.log("login refused: wrong password")
        else:
            self.send(*m.login_reply(m.LOGIN_OK, self.characters))
            self.log("character list sent", len(self.characters))

    def _account_name(self, values):
        self.log("account name", values["text"].decode("latin-1"), "answered",
                 self.account_reply)
        if self.account_reply >= m.ACCOUNT_SESSION:
            self.send(*m.account_settings(ACCOUNT_DELAY_SECONDS, validation=False))
        self.send(*m.account_reply(self.account_reply))

    def _create_account(self, values):
        if values["session"] != self.account_reply:
            self.log("bad account session", values["session"])
            return
        text = [values["text%d" % i].decode("latin-1") for i in range(1, 6)]
        # The password is the second field; it is never logged.
        self.log("account created", text[0], "password given" if text[1] else "no password",
                 "names", text[2], text[3], "email", text[4])
        self.send(*m.account_reply(m.ACCOUNT_CREATED))

    def _create_asked(self, values):
        self.log("character creation asked")
        self.send(*m.character_reply(SESSION_ID))

    def _create(self, values):
        if values["session"] != SESSION_ID:
            self.log("bad creation session", values["session"])
            return
        name = values["name"].decode("latin-1")
        self.log("character creation name", name)
        if self.character_reply != m.CHARACTER_CREATED:
            self.send(*m.character_reply(self.character_reply))
            self.log("character creation refused", self.character_reply)
            return
        self.characters.append(m.Character(name, self.next_number, gender=values["look1"],
                                           hair_style=values["look2"],
                                           hair_colour=values["look3"], skin=values["look4"]))
        self.next_number += 1
        self.send(*m.character_reply(m.CHARACTER_CREATED, self.characters))
        self.log("character list sent", len(self.characters))

    def _delete_asked(self, values):
        number = values["character"]
        self.log("character deletion asked", number)
        self.pending_deletion = number
        self.send(*m.confirm_deletion(SESSION_ID, number))

    def _delete_confirmed(self, values):
        if values["session"] != SESSION_ID or values["character"] != self.pending_deletion:
            self.log("bad deletion confirmation", values["session"], values["character"])
            return
        self.characters = [c for c in self.characters if c.number != self.pending_deletion]
        self.log("character deleted", self.pending_deletion)
        self.pending_deletion = None
        self.send(*m.character_reply(m.CHARACTER_DELETED, self.characters))
        self.log("character list sent", len(self.characters))

    def _choose(self, values):
        self.log("character chosen", values["character"])
        chosen = [c for c in self.characters if c.number == values["character"]]
        if self.entering is not None and chosen:
            self.entering.choose(chosen[0])
