"""How much of one core the client uses while nothing happens on its screen:
idling in the menu, and standing still in the game (entered on the loopback
test server), on Xvfb with GLX, Xvfb without GLX and SDL's dummy driver.
Target: at most 3 % in each, the X server not counted (it is shown apart).
The dummy driver takes no input, so the game is measured on the two X
displays only. Also the client's resident memory idling in the menu, beside
that of a bare SDL window on the same display (window_floor). Target: at
most 30 MB above it. Run through bench/idle_cpu.sh."""

import collections
import os
import subprocess
import sys
import time
import unittest

from client_runs import SETUPS, Build, client_environment, display_environment, stop_process
from client_runs import temporary_folder

from harness import LoggedProcess  # noqa: E402  (found through client_runs)
from menu_flow import SLOT_SELECT, MenuTestCase  # noqa: E402

SETTLE = 2.0  # start-up, and entering the game, are not idling
SPAN = 10.0
TARGET = 3.0  # percent of one core
MEMORY_TARGET = 30.0  # MB above a bare SDL window
HZ = os.sysconf("SC_CLK_TCK")


def resident(pid):
    """Resident memory in MB and the number of threads of process pid."""
    values = {}
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            key, _, value = line.partition(":")
            values[key] = value.split()
    return int(values["VmRSS"][0]) / 1024.0, int(values["Threads"][0])


def window_floor(build, environment):
    """The resident memory (MB) of a bare SDL window settled on the display
    of environment; None without the program."""
    program = os.path.join(build.folder, "bench", "window_floor")
    if not os.access(program, os.X_OK):
        return None
    process = subprocess.Popen([program, str(int(SETTLE + 5))], env=environment,
                               stdout=subprocess.DEVNULL)
    try:
        time.sleep(SETTLE)
        memory, _ = resident(process.pid)
    finally:
        stop_process(process)
    return memory


def report_memory(setup, client, floor):
    memory, threads = client
    if floor is None:
        print("%-17s menu   %5.1f MB resident, %d threads" % (setup, memory, threads))
    else:
        verdict = "ok" if memory - floor <= MEMORY_TARGET else "over the target"
        print("%-17s menu   %5.1f MB resident, %d threads; a bare SDL window %.1f MB, "
              "%+.1f MB over it; %s" % (setup, memory, threads, floor, memory - floor, verdict))
    sys.stdout.flush()


def thread_ticks(pid):
    """Processor ticks (user + system) per thread, by the thread's name; the
    main thread is called "main"."""
    ticks = collections.Counter()
    task_folder = "/proc/%d/task" % pid
    for tid in os.listdir(task_folder):
        try:
            with open(os.path.join(task_folder, tid, "stat")) as stat:
                text = stat.read()
        except OSError:
            continue  # the thread ended meanwhile
        name = text[text.index("(") + 1:text.rindex(")")]
        fields = text[text.rindex(")") + 2:].split()
        if int(tid) == pid:
            name = "main"
        elif name.startswith("llvmpipe"):
            name = "GL threads"
        ticks[name] += int(fields[11]) + int(fields[12])
    return ticks


def measure(pid, others=()):
    """Percent of one core over SPAN seconds, in all and per thread name, for
    pid; and in all for each of others."""
    before = thread_ticks(pid)
    before_others = [sum(thread_ticks(other).values()) for other in others]
    time.sleep(SPAN)
    after = thread_ticks(pid)
    after_others = [sum(thread_ticks(other).values()) for other in others]
    percent = lambda t: 100.0 * t / HZ / SPAN  # noqa: E731
    threads = {name: percent(after[name] - before.get(name, 0)) for name in after}
    return (percent(sum(after.values()) - sum(before.values())), threads,
            [percent(a - b) for a, b in zip(after_others, before_others)])


def report(setup, state, figures, floor):
    total, threads, others = figures
    busiest = sorted(((share, name) for name, share in threads.items() if share > 0), reverse=True)
    split = ", ".join("%s %.1f" % (name, share) for share, name in busiest) or "no thread"
    x_server = " X server %.1f %%;" % others[0] if others else ""
    verdict = "ok" if total <= TARGET else "over the target"
    above = " %+.1f over the floor;" % (total - floor) if floor is not None else ""
    print("%-17s %-6s %5.1f %% of one core (%s);%s%s %s" % (setup, state, total, split, x_server,
                                                          above, verdict))
    sys.stdout.flush()


class IdleOnX(MenuTestCase):
    """The menu, then the game, on an Xvfb of the test harness's making."""

    def runTest(self):
        self.floor = window_floor(self.build, dict(os.environ, **self.display.environment()))
        data = os.path.join(self.temp, "data")
        client = self.start_session("--data", data)
        x_server = [self.display.process.pid]
        time.sleep(SETTLE)
        self.memory = resident(client.pid)
        self.figures = {"menu": measure(client.pid, x_server)}
        self.reach_character_list()
        self.click(*SLOT_SELECT[1])
        client.expect(r"trace: state 3\b", timeout=120)
        time.sleep(SETTLE)
        self.figures["game"] = measure(client.pid, x_server)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


def on_x(build, name, glx, folder, floor):
    os.environ.update(QUARVEL_CLIENT=build.client, QUARVEL_SAMPLEDATA=build.sampledata,
                      QUARVEL_E2E_ARTEFACTS=os.path.join(folder, "artefacts"))
    case = type("IdleOnX", (IdleOnX,), {"glx": glx, "build": build})()
    result = unittest.TestResult()
    case.run(result)
    for _, trace in result.errors + result.failures:
        sys.exit("%s: the run failed:\n%s" % (name, trace))
    for state in ("menu", "game"):
        report(name, state, case.figures[state], floor)
    report_memory(name, case.memory, case.floor)


def on_dummy(build, name, folder, floor):
    with display_environment(None, folder) as environment:
        memory_floor = window_floor(build, environment)
        data = build.data_folder(folder)
        client = LoggedProcess([build.client], os.path.join(folder, "client.stderr"), cwd=data,
                               env=client_environment(environment, folder))
        try:
            time.sleep(SETTLE)
            memory = resident(client.pid)
            report(name, "menu", measure(client.pid), floor)
        finally:
            client.stop()
    print("%-17s %-6s not measured: the dummy driver takes no input" % (name, "game"))
    report_memory(name, memory, memory_floor)


def tick_floor(build):
    """The loops' and the mixer's wake-ups alone, doing nothing (tick_floor);
    None without the program."""
    program = os.path.join(build.folder, "bench", "tick_floor")
    if not os.access(program, os.X_OK):
        return None
    process = subprocess.Popen([program, str(int(SPAN + SETTLE + 2))], stdout=subprocess.DEVNULL)
    try:
        time.sleep(SETTLE)
        total, _, _ = measure(process.pid)
    finally:
        stop_process(process)
    print("%-24s %5.1f %% of one core: the loops' and the mixer's wake-ups alone, on this "
          "machine" % ("floor", total))
    return total


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: idle_cpu.py BUILD_FOLDER")
    build = Build(sys.argv[1])
    print("Processor use while idle, over %.0f s after %.0f s of settling (target: at most %.0f %%)"
          % (SPAN, SETTLE, TARGET))
    floor = tick_floor(build)
    for name, glx in SETUPS:
        with temporary_folder() as folder:
            if glx is None:
                on_dummy(build, name, folder, floor)
            else:
                on_x(build, name, glx, folder, floor)


if __name__ == "__main__":
    main()
