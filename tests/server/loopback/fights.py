"""Blows on NPCs, the own status values, boss bars and sound cues that a test's
NPC script (loopback.npc_updates) sends. A step names its message and gives
its values by name; any value left out is 0:

    {"on": "cue hit", "message": "npc hit", "attacker": 2, "direction": 1,
     "index": 4, "damage": 25, "percent": 60}
    {"on": "cue kill", "message": "npc kill", "level_up": true, "killer": 2,
     "index": 4, "drop": [uid, item, x, y, amount], "damage": 40,
     "experience": 5000, "level": 3, "stat_points": 5, "skill_points": 2,
     "max_hp": 60, "max_tp": 30, "max_sp": 40}
    {"message": "spell hit", "spell": 1, "caster": 2, ...}
    {"message": "spell kill", ...}
    {"message": "status points", "stat_points": 3, "skill_points": 1, "max_hp": 0, ...}
    {"message": "status block", "class": 1, "stats": [6 values], "max_hp": 50, ...}
    {"message": "own values", "hp": 20, "tp": 10}
    {"message": "healing", "character": 2, "amount": 30, "percent": 80}
    {"message": "experience", "experience": 900, "alignment": 1000, "level": 0, ...}
    {"message": "boss bar", "index": 4, "record": 3, "percent": 70, "dying": false}
    {"message": "sound cue", "sound": 3}

The layouts are written here from the messages' tables, apart from the
client's code, so that each side checks the other. The server logs every
message sent as "fight NAME", and every training request the client sends
(StatSkill 7 with value 1) as "trained ROW".
"""

from . import codec

NPC_UPDATE, NPC_SPELL, STATUS_EVENT, SOUND_CUE, BOSS_BAR = 26, 44, 42, 40, 52


def _fields(values, layout):
    """The number fields of a layout: (name, width) pairs, in order."""
    return b"".join(codec.encode_number(int(values.get(name, 0)), width)
                    for name, width in layout)


def _drop(values):
    uid, item, x, y, amount = values.get("drop", [0, 0, 0, 0, 0])
    return (codec.encode_number(uid, 2) + codec.encode_number(item, 2) + codec.encode_number(x, 1)
            + codec.encode_number(y, 1) + codec.encode_number(amount, 4))


LEVEL_UP = [("level", 1), ("stat_points", 2), ("skill_points", 2), ("max_hp", 2),
            ("max_tp", 2), ("max_sp", 2)]


def npc_hit(v):
    """NpcUpdate 3: 10 bytes, or 11 with a result code."""
    data = _fields(v, [("attacker", 2), ("direction", 1), ("index", 2), ("damage", 3),
                       ("percent", 2)])
    return data + (codec.encode_number(v["result"], 1) if "result" in v else b"")


def npc_kill(v):
    """NpcUpdate 16 (or 2 with the level-up): 18 bytes, 22 with the
    experience, 33 with the level-up."""
    data = _fields(v, [("killer", 2), ("direction", 1), ("index", 2)]) + _drop(v)
    data += _fields(v, [("damage", 3)])
    if "experience" in v:
        data += _fields(v, [("experience", 4)])
        if v.get("level_up"):
            data += _fields(v, LEVEL_UP)
    return data


def spell_hit(v):
    """NpcSpell 3: 12 bytes, 14 with the caster's TP, 15 with a result."""
    data = _fields(v, [("spell", 2), ("caster", 2), ("direction", 1), ("index", 2), ("damage", 3),
                       ("percent", 2)])
    if "tp" in v or "result" in v:
        data += _fields(v, [("tp", 2)])
    return data + (codec.encode_number(v["result"], 1) if "result" in v else b"")


def spell_kill(v):
    """NpcSpell 16 (or 2): 20 bytes, 26 with TP and experience, 37 with the level-up."""
    data = _fields(v, [("spell", 2), ("killer", 2), ("direction", 1), ("index", 2)]) + _drop(v)
    data += _fields(v, [("damage", 3)])
    if "experience" in v:
        data += _fields(v, [("tp", 2), ("experience", 4)])
        if v.get("level_up"):
            data += _fields(v, LEVEL_UP)
    return data


def status_points(v):
    return _fields(v, [("stat_points", 2), ("skill_points", 2), ("max_hp", 2), ("max_tp", 2),
                       ("max_sp", 2)])


def status_block(v):
    stats = v.get("stats", [0] * 6)
    derived = v.get("derived", [0] * 5)
    return (_fields(v, [("class", 2)]) + b"".join(codec.encode_number(s, 2) for s in stats)
            + _fields(v, [("max_hp", 2), ("max_tp", 2), ("max_sp", 2), ("max_weight", 2)])
            + b"".join(codec.encode_number(d, 2) for d in derived))


def own_values(v):
    return _fields(v, [("hp", 2), ("tp", 2), ("unused", 2)])


def healing(v):
    return _fields(v, [("character", 2), ("amount", 4), ("percent", 1)])


def experience(v):
    """StatusEvent 3: 6 bytes, 11 with a level, 17 with the maxima."""
    data = _fields(v, [("experience", 4), ("alignment", 2)])
    if "level" in v:
        data += _fields(v, [("level", 1), ("stat_points", 2), ("skill_points", 2)])
        if "max_hp" in v:
            data += _fields(v, [("max_hp", 2), ("max_tp", 2), ("max_sp", 2)])
    return data


def boss_bar(v):
    return (_fields(v, [("index", 2), ("record", 2), ("unused", 3), ("percent", 1)])
            + codec.encode_number(1 if v.get("dying") else 0, 1))


def sound_cue(v):
    return _fields(v, [("sound", 1)])


# name: (family, action of the plain form, action with the level-up, builder)
MESSAGES = {
    "npc hit": (NPC_UPDATE, 3, 3, npc_hit),
    "npc kill": (NPC_UPDATE, 16, 2, npc_kill),
    "spell hit": (NPC_SPELL, 3, 3, spell_hit),
    "spell kill": (NPC_SPELL, 16, 2, spell_kill),
    "status points": (STATUS_EVENT, 33, 33, status_points),
    "status block": (STATUS_EVENT, 18, 18, status_block),
    "own values": (STATUS_EVENT, 8, 8, own_values),
    "healing": (STATUS_EVENT, 5, 5, healing),
    "experience": (STATUS_EVENT, 3, 3, experience),
    "boss bar": (BOSS_BAR, 240, 240, boss_bar),
    "sound cue": (SOUND_CUE, 8, 8, sound_cue),
}


def message_of(step):
    """(action, family, fields) of a step that names its message."""
    family, plain, level_up, build = MESSAGES[step["message"]]
    return (level_up if step.get("level_up") else plain), family, build(step)


def observe(name, values, log):
    """The training requests the client sends."""
    if name == "SendStatSkill7":
        log("trained", values["stat"])
