"""The sample world: the loopback server with every script that plays the
sample data set's harbour, for a player rather than a test.

The account "aria" with the password "Quill7" (loopback.menu_session) holds
two characters. A chosen character enters the harbour square with the level
and looks the character list shows, where the grocer, the banker, the
innkeeper, the barber, the guild's warden, the priest, the notary, the skill
tutor and the old fisher stand (world/npcs.json, whose NPCs take indices
from 21 so as not to take over the toad's), and the marsh toad of the
entering's nearby record hops about now and then (loopback.toad); the fisher
offers a quest and the quest book shows two (world/quests.json). The warp at
12, 12 leads into the tide cave, doors open, the locker, the chest, the
board and the jukebox answer, and the player list, the party page, the books
and the information window are served. The character carries a stock of
consumables to use, picks up the gold and the item on the ground, wears its
own clothes in its paperdoll, sits down and stands up, and the one beside it
answers its emotes; every service keeps the one gold figure the character
entered with and tells it as it changes. The server waits for the client as
long as it takes and serves it again after every disconnection, until it is
stopped.

Whether a data folder's settings play here: with this world's own host and
port (SAMPLE_HOST, PORT absent or SAMPLE_PORT), read as the client reads its
settings file. Settings with no HOST name no server: the client reaches none.
"""

import os
import re

from loopback import menu_replies, menu_session

ACCOUNT = menu_replies.LOGIN_ACCOUNT.decode("latin-1")
PASSWORD = menu_session.PASSWORD.decode("latin-1")
SAMPLE_HOST = "127.0.0.1"
SAMPLE_PORT = 8078
WORLD_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "world")


def server_options(data_folder):
    """The server's options for the client's data folder (without --port)."""
    return ["--menu", "--data", os.path.abspath(data_folder),
            "--npcs", os.path.join(WORLD_FOLDER, "npcs.json"),
            "--quests", os.path.join(WORLD_FOLDER, "quests.json"),
            "--warps", "--shop", "--stores", "--guild", "--party", "--service-npcs",
            "--npc-services", "--skills", "--info", "--players", "--book", "--item-uses",
            "--wardrobe", "--poses", "--pickups", "--toad",
            "--timeout", "0", "--connections", "0"]


def read_settings(path):
    """KEY: value of a settings file as the client reads it: keys without
    blanks and in upper case, values cut at a second "=" and trimmed of
    blanks, lines with an empty value, comments and section heads passed
    over, the last line of a key counting. A missing file has none."""
    try:
        with open(path, "rb") as settings_file:
            text = settings_file.read().decode("latin-1")
    except FileNotFoundError:
        return {}
    settings = {}
    for line in text.replace("\r", "").split("\n"):
        if not line or line[0] in "#[" or "=" not in line:
            continue
        key, value = line.split("=", 2)[:2]
        value = value.strip(" ")
        if value:
            settings[key.replace(" ", "").upper()] = value
    return settings


def plays_here(settings, port=SAMPLE_PORT):
    """Whether settings (read_settings) name this world's server on port. A
    PORT that is no number leaves the client's default."""
    return settings.get("HOST") == SAMPLE_HOST and _port(settings.get("PORT", "")) == port


def _port(value):
    """The client's reading of PORT: ASCII digits up to the largest 32-bit
    number, else its default, which is the sample's port."""
    if re.fullmatch(r"[0-9]+", value) and int(value) <= 2**31 - 1:
        return int(value)
    return SAMPLE_PORT
