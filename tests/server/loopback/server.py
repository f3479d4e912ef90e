"""A scripted game server on loopback for the client's tests.

It listens on 127.0.0.1, serves one client and ends. Once listening it writes
"listening PORT" to stderr, then one line for everything it sees, so that a
test can follow it. Lines that report a broken rule begin with "bad".

    python3 -m loopback.server [--port N] [--reply KIND] [--ping]
                               [--requests N] [--then close|wait]

--reply says what the init request is answered with:
  accept    the connection is accepted (keys, own id, handshake answer); the
            client's answer frame must follow, carrying sequence start + 1
  refuse    init reply 1 (3 bytes), then the server closes
  ban       a ban of BAN_MINUTES minutes, then the server closes
  protocol  a protocol-number reply, then the server closes
  none      nothing: the server closes as soon as the client is there
--flood N   after the accepted handshake, N bytes of well-framed nonsense:
            payloads too short to be messages, random bytes, init replies of
            unknown codes, and scrambled messages of random families (never
            the ping); a client must go on undisturbed
--ping      after the accepted handshake (and the flood), a ping (family 1 action 8) that
            moves the sequence start; the answer (240, 1, "k") must carry the
            new start plus the client's counter
--login     then waits for the login request and answers it with the creation
            limits and the account's character list (menu_replies)
--menu      then answers the menu's requests until the client leaves
            (menu_session: login with a password, account-name check and
            account creation, creating, deleting and choosing characters);
            --account-reply CODE and --character-reply CODE choose the
            answers to an account-name check and to a character creation
            (an account code of 10 or more is a session: the account the
            client then sends is created);
            --data FOLDER (the client's data folder) lets a chosen character
            enter the game (loopback.entering), --enter-fault FAULT makes
            the entering go wrong: a duplicate item piece, a dropped one
            (answered at the second request), a wrongly marked one, or the
            enter request refused; --walk-script FILE then plays a script of
            messages about other characters once the client is in the game
            (loopback.walking); --talk FILE sends the Talk messages of a
            script (loopback.talk) on the requests they wait for; --items FILE
            sends the Item and Paperdoll messages of a script (loopback.items)
            the same way and keeps the client's own item table; --item-uses
            gives the character a stock of consumables and answers their
            uses, and with --cues the cued level rise (loopback.item_uses),
            keeping the client's own item table; --spells
            FILE the same for the Spell and SpellEvent messages
            (loopback.spells); --skills answers the StatSkill requests as a
            skill master and a trainer (loopback.skills);
            --quests FILE the Quest messages of a script
            (loopback.quests), on requests and cues
--crowd N   with --menu and --data, once in the game, N characters in view
            in the records of RangeRequest 3, then a ping (loopback.crowd)
--long-texts [letters|hidden] with --menu and --data, once in the game,
            texts as long as a message carries in windows and popups, each
            followed by pings: of letters, or of soft hyphens that draw
            nothing (loopback.long_texts)
--npcs FILE once in the game, the NpcUpdate messages of a script
            (loopback.npc_updates), each sent on the event it waits for
--shop      with --menu, the shop NPC answers its open, buy, sell and craft
            requests (loopback.shops) and the client's item table is kept
--guild     with --menu and --data, the guild NPC answers the guild requests
            and, with --cues, sends the guild cues (loopback.guilds); the
            character enters without a guild and with guilds.START_GOLD gold
--stores    with --menu, the banker, the locker and the chest answer their
            requests, and with --cues the cued ones (loopback.stores)
--service-npcs with --menu, the barber, the jukebox and the message board
            answer their requests, and with --cues the board lists its posts
            again (loopback.service_npcs)
--npc-services with --menu, the priest, the law office and the inn answer
            their requests, and with --cues the priest's cued messages
            (loopback.npc_services)
--request-log with --menu, a line with the fields of every request
            (loopback.request_log)
--players   with --menu, the players online answer PlayerLookup 1, the
            names online PlayerLookup 18, and a player looked up by name
            PlayerLookup 2 (loopback.players)
--party     with --menu and --data, the own party's messages: answers to the
            party requests, and with --cues the cued ones (loopback.party)
--trade     with --menu and --data, a trade with the other character:
            answers to the trade requests, and with --cues the cued ones
            (loopback.trades)
--book      with --menu, the book view answers Book 1 and the captcha's
            messages answer its requests and cues (loopback.book_captcha)
--info      with --menu (the client's item table kept), the answers to the information window's lookups and
            to the ping, the report window's question and report logged,
            and with --cues the cued notices and pages (loopback.info)
--kit       with --menu and --data, the character also carries a harp and
            the two documents and knows the song (loopback.entering's kit);
            the client's item table is kept
--pickups   with --menu and --data, the gold and the item on the ground are
            picked up into the character's pack, and a pick-up of anything
            else is refused (loopback.pickups); the client's item table is
            kept
--gold N    with --menu and --data, the character carries N gold in; every
            script that takes or gives gold or items keeps one pack
            (loopback.pack) over the connection
--outfits   with --menu and --data, the character wears another outfit each
            time it enters (one connection after another), in its record
            and in the own paperdoll that Paperdoll 1 asks for
            (loopback.outfits); the client's item table is kept
--wardrobe  with --menu and --data, each sample character wears its own
            clothes, in its record and in the paperdoll that Paperdoll 1
            asks for, as does the character arriving beside it, and takes
            them off and puts them on again (loopback.outfits)
--poses     with --menu, sitting down and standing up are answered and an
            emote by the character beside the own one (loopback.poses)
--toad      with --menu, once in the game, the marsh toad hops now and then
            (loopback.toad)
--wield ID  with --menu and --data, the character wears item ID in the
            weapon slot and nothing else, every time it enters, as --outfits
--cues      with --menu, cues read from standard input, one per line, acted
            on between the client's messages (loopback.cues)
--requests  then reads N more frames and checks their sequence numbers
--then      close: the server closes when done; wait: until the client does
--timeout S how long the server waits for a client and for each of its
            messages (0: as long as it takes)
--connections N serves N clients one after the other (0: until it is stopped)

A port where something else listens is reported on the line "bad cannot
listen on PORT EADDRINUSE" (the error's name), and the server ends with 1.
"""

import argparse
import errno
import random
import socket
import sys

from loopback import (book_captcha, codec, crowd, cues, entering, guilds, info, item_uses,
                      items, long_texts, menu_replies, menu_session, npc_services, npc_updates,
                      outfits, pack, party, pickups, players, poses, quests, request_log,
                      service_npcs, shops, skills, spells, stores, talk, toad, trades, walking,
                      warps)

# What an accepted connection gets: the two inputs of the sequence start,
# the two keys and the client's id.
SEQUENCE_INPUTS = (10, 20)
RECEIVE_KEY = 7
SEND_KEY = 9
OWN_ID = 1234
# The ping's two numbers: the new start is the first minus the second. It
# takes the sequence past 252, where its field grows to two bytes.
PING_VALUES = (500, 20)
BAN_MINUTES = 30
PROTOCOL_NUMBER = 7

FAMILY_CONNECTION = 1
ACTION_ANSWER = 2
ACTION_PING = 8
ACTION_PING_ANSWER = 240


def log(*words):
    print(*words, file=sys.stderr, flush=True)


class Peer:
    """One client connection, read frame by frame."""

    def __init__(self, conn):
        self.conn = conn
        self.splitter = codec.FrameSplitter()
        self.waiting = []
        # What the test cues while the server waits (loopback.cues), if it may.
        self.cues = None

    def next_payload(self):
        while not self.waiting:
            if self.cues is not None:
                self.cues.wait_for(self.conn)
            data = self.conn.recv(65536)
            if not data:
                return None
            self.waiting += self.splitter.feed(data)
        return self.waiting.pop(0)

    def send(self, data):
        self.conn.sendall(data)


class Counter:
    """The client's sequence counter as the server follows it."""

    def __init__(self, start):
        self.start = start
        self.counter = 0

    def next(self):
        self.counter = 0 if self.counter == 9 else self.counter + 1
        return self.start + self.counter


def expect_message(peer, counter, action, family, fields, what):
    payload = peer.next_payload()
    if payload is None:
        log("bad", what, "never came")
        return False
    sequence = counter.next()
    got = codec.read_client_message(SEND_KEY, payload, sequence)
    if got != (action, family, sequence, fields):
        log("bad", what, "got", got[0], got[1], got[2], got[3].hex(),
            "wanted", action, family, sequence, fields.hex())
        return False
    log(what, "sequence", sequence)
    return True


def flood(peer, size):
    rng = random.Random(size)
    sent = 0
    while sent < size:
        kind = rng.randrange(4)
        if kind == 0:
            payload = rng.randbytes(rng.randrange(2))
        elif kind == 1:
            # Never 255 first: that would make it an init reply.
            payload = bytes([rng.randrange(255)]) + rng.randbytes(rng.randrange(4000))
        elif kind == 2:
            payload = bytes([codec.SEP, codec.SEP, rng.choice([13, 99, 200])]) + rng.randbytes(9)
        else:
            family = rng.randrange(2, 256)
            fields = rng.randbytes(rng.randrange(4000))
            payload = codec.scramble(RECEIVE_KEY, bytes([rng.randrange(1, 256), family]) + fields)
        data = codec.frame(payload)
        peer.send(data)
        sent += len(data)
    log("flooded", sent)


def serve(peer, args, connection):
    if args.reply == "none":
        return
    payload = peer.next_payload()
    if payload is None or not codec.is_init(payload):
        log("bad init request")
        return
    challenge, version, fixed, machine = codec.read_init_request(payload)
    log("init challenge", challenge, "version", "%d.%d.%d" % version, "fixed", fixed,
        "machine", machine.decode("latin-1"))

    if args.reply == "refuse":
        peer.send(codec.init_refused())
        return
    if args.reply == "ban":
        peer.send(codec.init_banned(1, BAN_MINUTES))
        return
    if args.reply == "protocol":
        peer.send(codec.init_protocol(PROTOCOL_NUMBER))
        return

    peer.send(codec.init_accepted(SEQUENCE_INPUTS[0], SEQUENCE_INPUTS[1], RECEIVE_KEY, SEND_KEY,
                                  OWN_ID, codec.handshake_answer(challenge)))
    counter = Counter(codec.sequence_start(*SEQUENCE_INPUTS))
    answer = (codec.encode_number(SEND_KEY, 2) + codec.encode_number(RECEIVE_KEY, 2)
              + codec.encode_number(OWN_ID, 2))
    if not expect_message(peer, counter, ACTION_ANSWER, FAMILY_CONNECTION, answer, "answer"):
        return

    if args.flood:
        flood(peer, args.flood)

    if args.ping:
        peer.send(codec.server_frame(RECEIVE_KEY, ACTION_PING, FAMILY_CONNECTION,
                                     codec.encode_number(PING_VALUES[0], 2)
                                     + codec.encode_number(PING_VALUES[1], 1)))
        counter.start = PING_VALUES[0] - PING_VALUES[1]
        if not expect_message(peer, counter, ACTION_PING_ANSWER, FAMILY_CONNECTION, b"k",
                              "ping answered"):
            return

    def next_message():
        payload = peer.next_payload()
        if payload is None:
            return None
        action, family, _, fields = codec.read_client_message(SEND_KEY, payload, counter.next())
        return action, family, fields

    def send(action, family, fields):
        peer.send(codec.server_frame(RECEIVE_KEY, action, family, fields))

    if args.login:
        if not menu_replies.serve_login(next_message, send, log):
            return

    if args.menu:
        session_log = log
        observers = []
        if args.npcs:
            npc_script = npc_updates.NpcScript.load(args.npcs, send, log)
            session_log = npc_script.watching(log)
            observers.append(npc_script.observe)
        script = None
        outfit = outfits.outfit_of(connection) if args.outfits else None
        if args.wield is not None:
            outfit = {outfits.WEAPON: args.wield}
        if args.data:
            script = entering.Entering(send, peer.send, session_log, args.data, OWN_ID,
                                       args.enter_fault, tuple(args.own_cell),
                                       keep_items=bool(args.items or args.item_uses or args.shop
                                                       or args.stores or args.info or args.kit
                                                       or args.wardrobe or args.pickups
                                                       or outfit is not None),
                                       kit=args.kit, outfit=outfit, wardrobe=args.wardrobe)
        # What the character carries, kept by every script that takes or
        # gives gold or items, so that they agree within the connection.
        gold = pack.START_GOLD
        if script is not None:
            gold = args.gold if args.gold is not None else (
                guilds.START_GOLD if args.guild else script.gold)
            script.gold = gold
        kit_items = {item: 1 for item in entering.KIT_ITEMS} if args.kit else {}
        carried = pack.Pack(gold, {**pack.START_ITEMS, **kit_items})

        def own_name():
            """The chosen character's name; empty until one is chosen, and
            without the client's data folder."""
            return script.name if script is not None else b""

        cue_actors = []
        if args.warps and script is not None:
            warp_script = warps.Warps(
                send, peer.send, log, args.data, OWN_ID, lambda: script.chosen,
                hold_map=args.cues,
                other_echoes=(item_uses.WARP_ECHO,) if args.item_uses else ())
            observers.append(warp_script.observe)
            cue_actors.append(warp_script.act)
        if args.item_uses and script is not None:
            uses = item_uses.ItemUses(send, log, OWN_ID, lambda: script.chosen,
                                      tuple(args.own_cell), carried)
            observers.append(uses.observe)
            cue_actors.append(uses.act)
        if args.quests:
            quest_script = quests.QuestScript.load(args.quests, send, log)
            observers.append(quest_script.observe)
            cue_actors.append(quest_script.act)
        if args.party and script is not None:
            party_script = party.Party(send, log, OWN_ID, lambda: script.chosen)
            observers.append(party_script.observe)
            cue_actors.append(party_script.act)
        if args.trade and script is not None:
            trade_script = trades.Trade(send, log, OWN_ID, lambda: script.name)
            observers.append(trade_script.observe)
            cue_actors.append(trade_script.act)
        if args.guild and script is not None:
            script.guild_tag = guilds.NO_GUILD
            guild_script = guilds.Guilds(send, log, OWN_ID, carried)
            observers.append(guild_script.observe)
            cue_actors.append(guild_script.act)
        if outfit is not None and script is not None:
            observers.append(outfits.Outfits(send, log, OWN_ID, lambda: script.chosen,
                                             lambda: outfit).observe)
        if args.wardrobe and script is not None:
            observers.append(outfits.Outfits(send, log, OWN_ID, lambda: script.chosen,
                                             lambda: script.outfit,
                                             outfits.others_in_wardrobe()).observe)
            observers.append(outfits.Dressing(send, log, OWN_ID, lambda: script.outfit,
                                              carried).observe)
        if args.poses:
            observers.append(poses.Poses(send, log).observe)
        if args.pickups and script is not None:
            observers.append(pickups.Pickups(send, log, carried).observe)
        if args.stores:
            store_script = stores.Stores(send, log, carried)
            observers.append(store_script.observe)
            cue_actors.append(store_script.act)
        if args.npc_services:
            services = npc_services.NpcServices(send, log, carried, own_name)
            observers.append(services.observe)
            cue_actors.append(services.act)
        if args.book:
            book_script = book_captcha.BookCaptcha(send, log)
            observers.append(book_script.observe)
            cue_actors.append(book_script.act)
        if args.info:
            info_script = info.Info(send, log)
            observers.append(info_script.observe)
            cue_actors.append(info_script.act)
        if args.walk_script:
            with open(args.walk_script, encoding="utf-8") as lines:
                observers.append(walking.Walking(send, log, OWN_ID, lines.readlines()).observe)
        if args.talk:
            observers.append(talk.TalkScript.load(args.talk, send, log).observe)
        if args.request_log:
            observers.append(request_log.RequestLog(log).observe)
        if args.crowd:
            observers.append(crowd.Crowd(send, log, args.crowd, tuple(args.own_cell), counter,
                                         PING_VALUES).observe)
        if args.long_texts:
            observers.append(long_texts.LongTexts(send, log, counter, PING_VALUES,
                                                  args.long_texts).observe)
        if args.players:
            # The session, made below before any request comes, holds the
            # account's characters.
            observers.append(players.PlayerLists(
                send, log, own_name,
                lambda: [c.name.encode("latin-1") for c in session.characters]).observe)
        if args.items:
            observers.append(items.ItemScript.load(args.items, send, log).observe)
        if args.spells:
            observers.append(spells.SpellScript.load(args.spells, send, log).observe)
        if args.skills:
            observers.append(skills.SkillMaster(send, log, carried).observe)
        if args.shop:
            observers.append(shops.Shop(send, log, carried).observe)
        if args.service_npcs:
            service_script = service_npcs.ServiceNpcs(send, log, OWN_ID, carried, own_name)
            observers.append(service_script.observe)
            cue_actors.append(service_script.act)
        timers = []
        if args.toad:
            marsh_toad = toad.Toad(send, log)
            observers.append(marsh_toad.observe)
            timers.append(marsh_toad)
        if args.cues or timers:
            peer.cues = cues.Cues(sys.stdin.fileno() if args.cues else None, send, session_log,
                                  cue_actors, timers)
        session = menu_session.MenuSession(send, session_log, args.account_reply,
                                           args.character_reply, script, observers)
        while (message := next_message()) is not None:
            session.handle(*message)
        log("client closed")
        return

    for number in range(args.requests):
        payload = peer.next_payload()
        if payload is None:
            log("bad requests ended after", number)
            return
        sequence = counter.next()
        _, _, got, _ = codec.read_client_message(SEND_KEY, payload, sequence)
        if got != sequence:
            log("bad request", number, "sequence", got, "wanted", sequence)
            return
    if args.requests:
        log("requests in order", args.requests)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--reply", default="accept",
                        choices=["accept", "refuse", "ban", "protocol", "none"])
    parser.add_argument("--flood", type=int, default=0)
    parser.add_argument("--ping", action="store_true")
    parser.add_argument("--login", action="store_true")
    parser.add_argument("--menu", action="store_true")
    parser.add_argument("--account-reply", type=int, default=1)
    parser.add_argument("--character-reply", type=int, default=menu_replies.CHARACTER_CREATED)
    parser.add_argument("--data")
    parser.add_argument("--enter-fault", default="none", choices=entering.FAULTS)
    parser.add_argument("--walk-script")
    parser.add_argument("--talk")
    parser.add_argument("--items")
    parser.add_argument("--item-uses", action="store_true")
    parser.add_argument("--spells")
    parser.add_argument("--quests")
    parser.add_argument("--npcs")
    parser.add_argument("--crowd", type=int, default=0)
    parser.add_argument("--long-texts", nargs="?", const="letters", choices=long_texts.KINDS)
    parser.add_argument("--skills", action="store_true")
    parser.add_argument("--shop", action="store_true")
    parser.add_argument("--guild", action="store_true")
    parser.add_argument("--stores", action="store_true")
    parser.add_argument("--service-npcs", action="store_true")
    parser.add_argument("--npc-services", action="store_true")
    parser.add_argument("--own-cell", type=int, nargs=2, default=entering.OWN_CELL)
    parser.add_argument("--warps", action="store_true")
    parser.add_argument("--request-log", action="store_true",
                        help="log every request's fields (loopback.request_log)")
    parser.add_argument("--cues", action="store_true")
    parser.add_argument("--info", action="store_true")
    parser.add_argument("--players", action="store_true")
    parser.add_argument("--party", action="store_true")
    parser.add_argument("--trade", action="store_true")
    parser.add_argument("--book", action="store_true")
    parser.add_argument("--kit", action="store_true")
    parser.add_argument("--pickups", action="store_true")
    parser.add_argument("--gold", type=int)
    parser.add_argument("--outfits", action="store_true")
    parser.add_argument("--wardrobe", action="store_true")
    parser.add_argument("--poses", action="store_true")
    parser.add_argument("--toad", action="store_true")
    parser.add_argument("--wield", type=int)
    parser.add_argument("--requests", type=int, default=0)
    parser.add_argument("--then", default="close", choices=["close", "wait"])
    parser.add_argument("--timeout", type=float, default=20.0,
                        help="seconds to wait for a client or a message (0: no limit)")
    parser.add_argument("--connections", type=int, default=1,
                        help="serve this many connections one after the other (0: no limit)")
    args = parser.parse_args()
    # socket.settimeout(None) waits without a limit; 0 would not wait at all.
    args.timeout = args.timeout or None

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    try:
        listener.bind(("127.0.0.1", args.port))
        listener.listen(1)
    except OSError as error:
        log("bad cannot listen on", args.port, errno.errorcode.get(error.errno, error.errno))
        listener.close()
        return 1
    listener.settimeout(args.timeout)
    log("listening", listener.getsockname()[1])
    try:
        served = 0
        while args.connections == 0 or served < args.connections:
            if not serve_connection(listener, args, served):
                return 1
            served += 1
    finally:
        listener.close()
    log("done")
    return 0


def serve_connection(listener, args, connection):
    """Serves the next client (connection, numbered from 0) from its
    handshake to its end; False when none came."""
    try:
        conn, _ = listener.accept()
    except socket.timeout:
        log("bad no client came")
        return False
    conn.settimeout(args.timeout)
    log("client connected")
    peer = Peer(conn)
    try:
        serve(peer, args, connection)
        if args.then == "wait":
            while peer.next_payload() is not None:
                pass
            log("client closed")
    except socket.timeout:
        log("bad timed out")
    except ConnectionError as error:
        log("connection ended:", error)
    finally:
        conn.close()
    return True


if __name__ == "__main__":
    sys.exit(main())
