"""Start-up time: from the moment the process is started to its first menu
picture on the screen (the client's "menu frame" trace line), beside the
floor, a bare SDL window shown once through its own surface, without a
renderer (window_floor), on Xvfb with GLX, Xvfb without GLX and SDL's dummy
driver. Each figure is the median of RUNS starts. Target: the client adds at
most 60 ms to the floor. Beside each time stands the main thread's processor
time up to that moment, which the machine's other load hardly changes (a
loaded machine stretches the times, not the work). Run through
bench/startup_time.sh."""

import statistics
import sys

from client_runs import SETUPS, Build, client_environment, display_environment, start_until
from client_runs import temporary_folder

RUNS = 9
TARGET_MS = 60
TIMEOUT = 30.0


def main_thread_busy(pid):
    """Milliseconds the process's main thread has run on a processor."""
    with open("/proc/%d/schedstat" % pid) as stat:
        return int(stat.read().split()[0]) / 1e6


def start(command, environment, folder, pattern):
    """Starts command in folder and waits for pattern (a first group of
    steady-clock milliseconds, a second with the renderer) on its output;
    gives the milliseconds from the start, the renderer and the main
    thread's processor milliseconds by then."""
    elapsed, match, busy = start_until(command, environment, folder, pattern, TIMEOUT,
                                       main_thread_busy)
    return elapsed, match.group(2), busy


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: startup_time.py BUILD_FOLDER")
    build = Build(sys.argv[1])
    print("From process start to the first menu frame, median of %d starts "
          "(target: at most %d ms over the floor)" % (RUNS, TARGET_MS))
    for name, glx in SETUPS:
        with temporary_folder() as folder, display_environment(glx, folder) as environment:
            data = build.data_folder(folder)
            client = dict(client_environment(environment, folder), QUARVEL_TRACE="1")
            clients, floors = [], []
            for _ in range(RUNS):
                floors.append(start([build.floor], environment, folder,
                                    r"first frame (\d+) (\S+)"))
                clients.append(start([build.client], client, data,
                                     r"trace: menu frame (\d+) ?(\S*)"))
            floor = statistics.median(t for t, _, _ in floors)
            ours = statistics.median(t for t, _, _ in clients)
            floor_busy = statistics.median(b for _, _, b in floors)
            ours_busy = statistics.median(b for _, _, b in clients)
            verdict = "ok" if ours - floor <= TARGET_MS else "over the target"
            print("%-17s client %4.0f ms (%s, busy %3.0f), bare SDL %4.0f ms (%s, busy %3.0f): "
                  "%+4.0f ms, ratio %.2f; %s"
                  % (name, ours, clients[0][1], ours_busy, floor, floors[0][1], floor_busy,
                     ours - floor, ours / floor, verdict))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
