"""Runs the client in its data folder with the sample world's server beside
it (loopback.sample_world); scripts/run plays this way:

    python3 -m loopback.play [--port N] DATA CLIENT [ARGUMENT ...]

When DATA's settings play in the sample world on port N (8078 unless given)
and QUARVEL_NO_SAMPLE_SERVER is not 1, the server starts on 127.0.0.1:N with
its log in DATA/sample-server.log. Once it listens, the client starts in
DATA with the arguments; when the client ends, however it ends, the server
is stopped by its process id and the client's exit status is returned (128
plus the number of the signal that ended it). A server that does not come to
listen, on a port another program holds or otherwise, is reported, stopped,
and no client starts. Without the server the client replaces this process.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

from loopback import sample_world

SERVER_FOLDER = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LOG_NAME = "sample-server.log"
# How long a server may take to listen before it counts as hung.
LISTEN_LIMIT = 60.0
STOP_GRACE = 5.0
# The signals that end a player's session: each closes the client like its
# close button, and the server stops once it has ended.
CLOSING_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


def say(text):
    print("sample world: " + text, file=sys.stderr, flush=True)


class Closed(Exception):
    """A closing signal came before the client started."""

    def __init__(self, number):
        super().__init__(number)
        self.status = 128 + number


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=sample_world.SAMPLE_PORT)
    parser.add_argument("data")
    parser.add_argument("client")
    parser.add_argument("arguments", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    data = os.path.abspath(args.data)
    client_command = [os.path.abspath(args.client), *args.arguments]
    os.chdir(data)
    settings = sample_world.read_settings(os.path.join("config", "setup.ini"))
    if (os.environ.get("QUARVEL_NO_SAMPLE_SERVER") == "1"
            or not sample_world.plays_here(settings, args.port)):
        os.execv(client_command[0], client_command)
    return play(data, args.port, client_command)


def play(data, port, client_command):
    client = server = None

    def close(number, _):
        if client is None:
            raise Closed(number)
        client.send_signal(signal.SIGTERM)

    for number in CLOSING_SIGNALS:
        signal.signal(number, close)
    log_path = os.path.join(data, LOG_NAME)
    try:
        server = start_server(data, port, log_path)
        if not listening(server, log_path, port):
            return 1
        say("the server listens on %s:%d (its log: %s); press Play and log in as %s "
            "with the password %s" % (sample_world.SAMPLE_HOST, port, log_path,
                                      sample_world.ACCOUNT, sample_world.PASSWORD))
        try:
            client = subprocess.Popen(client_command)
        except OSError as error:
            say("the client did not start: %s" % error)
            return 1
        code = client.wait()
        return code if code >= 0 else 128 - code
    except Closed as closed:
        return closed.status
    finally:
        # Stopping is not to be cut short by a further signal.
        for number in CLOSING_SIGNALS:
            signal.signal(number, signal.SIG_IGN)
        if server is not None:
            stop(server)


def start_server(data, port, log_path):
    """The server with its stderr in the log; SIGINT, the terminal's Ctrl+C
    that the client takes as its close, is left to the client."""
    with open(log_path, "wb") as log:
        return subprocess.Popen(
            [sys.executable, "-m", "loopback.server", "--port", str(port),
             *sample_world.server_options(data)],
            cwd=SERVER_FOLDER, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log,
            env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"),
            preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_IGN))


def listening(server, log_path, port):
    """Waits until the server's log says it listens; whether it did. A
    server that ended or hung is reported."""
    deadline = time.monotonic() + LISTEN_LIMIT
    while True:
        ended = server.poll() is not None
        with open(log_path, "rb") as log:
            text = log.read().decode("latin-1")
        if re.search(r"^listening \d+$", text, re.MULTILINE):
            return True
        if "EADDRINUSE" in text:
            say("port %d of %s is taken by another program, so the sample world's server "
                "cannot listen there and the client could not play. Stop that program, or "
                "set QUARVEL_NO_SAMPLE_SERVER=1 to play with the server listening there."
                % (port, sample_world.SAMPLE_HOST))
            return False
        if ended or time.monotonic() > deadline:
            say("the server did not come to listen%s; its log (%s) says:\n%s" % (
                "" if ended else " within %.0f s" % LISTEN_LIMIT, log_path, text[-4000:]))
            return False
        time.sleep(0.05)


def stop(server):
    if server.poll() is None:
        server.terminate()
        try:
            server.wait(STOP_GRACE)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


if __name__ == "__main__":
    sys.exit(main())
