"""The programs on very large or pathological files, each beside a run on the
sample data as it is: the time it takes and the most memory the process held
by then (VmHWM), the latter as a multiple of the file's size beyond the plain
run's. Run through bench/large_files.sh.

- The client's start to its first menu picture (the "menu frame" trace line)
  on SDL's dummy driver, with settings and theme files of SIZE_MB: grown by
  lines the reader passes over (comments, unknown keys, empty lines), a
  settings file of one SIZE_MB value, of one SIZE_MB key, of a SIZE_MB value
  of carriage returns between its characters, and a theme whose FONTCOLORMENU
  colour is followed by SIZE_MB of digits.
- The client entering the game on the loopback test server (Xvfb without
  GLX, driven like a player) with a language text file of SIZE_MB of line
  breaks alone: from its start to the game (the "state 3" trace line).
- Tolvane on Xvfb: its start with a settings file of TOLVANE_EMPTY_LINES
  empty lines, to its window; and a save of a file of TOLVANE_DROPPED lines of
  an empty "AutoAccountName=" (or "BuildVersion=-1"), which the save removes:
  from the press of the save button to the notice that it saved.

Targets: at most 3 s to the client's menu and to Tolvane's window, at most
3 s more than the plain run into the game (whose driving takes seconds of
its own), at most 1 s for Tolvane's save, and at most twice the file's size
held."""

import os
import re
import shutil
import statistics
import subprocess
import sys
import time
import unittest

from client_runs import Build, client_environment, display_environment, start_until
from client_runs import stop_process, temporary_folder

from menu_flow import SLOT_SELECT, MenuTestCase  # noqa: E402
from waiting import wait_until  # noqa: E402
from xdisplay import Display  # noqa: E402

SIZE_MB = 100
RUNS = 3
TARGET_MS = 3000
SAVE_TARGET_MS = 1000
TIMEOUT = 300.0
FILLER = "# a line the reader passes over\nUnknownSetting=1\n\n"
TOLVANE_EMPTY_LINES = 10 * 1000 * 1000
TOLVANE_DROPPED = 100 * 1000
# Tolvane's window: 904 by 544, the save button in the middle of the 95
# pixels high footer.
SAVE_BUTTON = (452, 544 - 95 // 2)
SAVE_RESULTS = ("Settings Saved", "Settings Not Saved")
# The language texts of the first language (data file 6).
TEXTS_FILE = os.path.join("data", "data006.qdf")


def peak_kilobytes(pid):
    with open("/proc/%d/status" % pid) as status:
        return int(re.search(r"VmHWM:\s+(\d+)", status.read()).group(1))


def start(command, environment, folder):
    """Milliseconds from the start to the first menu frame, and the peak
    resident kilobytes by then."""
    elapsed, _, peak = start_until(command, environment, folder, r"trace: menu frame (\d+)",
                                   TIMEOUT, peak_kilobytes)
    return elapsed, peak


def grown(path, size):
    """The file with filler lines added up to size bytes."""
    with open(path, "rb") as original:
        text = original.read().decode("latin-1")
    with open(path, "w", encoding="latin-1", newline="") as large:
        large.write(text)
        repeats = (size - len(text)) // len(FILLER) + 1
        large.write(FILLER * repeats)


def appended(path, line):
    with open(path, "ab") as large:
        large.write(b"\n" + line + b"\n")


def without_key(path, key):
    """The settings file without its lines of key."""
    with open(path, "rb") as settings:
        lines = settings.read().split(b"\r\n")
    with open(path, "wb") as settings:
        settings.write(b"\r\n".join(line for line in lines
                                     if line.split(b"=")[0].strip().lower() != key.lower()))


def theme_file(data):
    with open(os.path.join(data, "config", "setup.ini"), encoding="latin-1") as settings:
        name = re.search(r"(?im)^\s*ThemeFile\s*=\s*(\S+)", settings.read()).group(1)
    return os.path.join(data, "gfx", "themes", name if name.endswith(".ini") else name + ".ini")


def settings_file(data):
    return os.path.join(data, "config", "setup.ini")


def report(name, ms, peak_mb, base, size, target_ms, over_base=False):
    """One line: the time and the peak; beside base, the plain run's (ms,
    peak), the peak beyond it as a multiple of size, and with over_base the
    time judged by what it adds to the plain run's."""
    if base is None:
        print("%-34s %7.0f ms, peak %6.1f MB" % (name, ms, peak_mb))
    else:
        held = (peak_mb - base[1]) * 1024 * 1024 / size
        judged = ms - base[0] if over_base else ms
        verdict = "ok" if judged <= target_ms and held <= 2 else "over the target"
        print("%-34s %7.0f ms (%+.0f), peak %6.1f MB (+%.2f times the file); %s"
              % (name, ms, ms - base[0], peak_mb, held, verdict))
    sys.stdout.flush()


def client_starts(build, size):
    print("The client from its start to the first menu frame (dummy driver), median of %d "
          "starts, and the peak memory by then" % RUNS)
    with temporary_folder() as folder, display_environment(False, folder) as environment:
        client = dict(client_environment(environment, folder), QUARVEL_TRACE="1")
        cases = [
            ("sample data", None),
            ("%d MB settings" % SIZE_MB, lambda data: grown(settings_file(data), size)),
            ("%d MB theme" % SIZE_MB, lambda data: grown(theme_file(data), size)),
            ("one %d MB value" % SIZE_MB,
             lambda data: appended(settings_file(data), b"Host=" + b"h" * size)),
            ("one %d MB key" % SIZE_MB, lambda data: appended(settings_file(data), b"K" * size + b"=1")),
            ("%d MB value of returns" % SIZE_MB,
             lambda data: appended(settings_file(data), b"Host=" + b"h\r" * (size // 2))),
            ("theme colour and %d MB digits" % SIZE_MB,
             lambda data: appended(theme_file(data), b"FontColorMenu=10,20," + b"7" * size)),
        ]
        base = None
        for number, (name, make) in enumerate(cases):
            data = build.data_folder(os.path.join(folder, str(number)))
            if make:
                make(data)
            runs = [start([build.client], client, data) for _ in range(RUNS)]
            figures = (statistics.median(t for t, _ in runs),
                       statistics.median(p for _, p in runs) / 1024.0)
            report(name, *figures, base, size, TARGET_MS)
            base = base or figures
            shutil.rmtree(data)


class EnteringTheGame(MenuTestCase):
    """The client entering the game with the given language texts (the
    sample's when None): the seconds from its start and its peak then."""

    texts = None

    def runTest(self):
        self.make_sample_data()
        port = self.start_server("--menu", "--timeout", str(int(TIMEOUT)),
                                 "--data", os.path.join(self.temp, "data"))
        self.write_data_folder(port)
        if self.texts is not None:
            with open(os.path.join(self.data, TEXTS_FILE), "wb") as texts:
                texts.write(self.texts)
        began = time.monotonic()
        client = self.start_client()
        client.expect(r"trace: state 2\b", timeout=TIMEOUT)
        self.reach_character_list()
        self.click(*SLOT_SELECT[1])
        client.expect(r"trace: state 3\b", timeout=TIMEOUT)
        self.elapsed = time.monotonic() - began
        self.peak = peak_kilobytes(client.pid)
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


def entering(build, size, folder):
    print("The client from its start into the game (Xvfb without GLX, driven like a player), "
          "median of %d runs, and the peak memory then" % RUNS)
    os.environ.update(QUARVEL_CLIENT=build.client, QUARVEL_SAMPLEDATA=build.sampledata,
                      QUARVEL_E2E_ARTEFACTS=os.path.join(folder, "artefacts"))
    base = None
    for name, texts in (("sample data", None),
                        ("%d MB of line breaks as texts" % SIZE_MB, b"\n" * size)):
        runs = []
        for _ in range(RUNS):
            case = type("EnteringTheGame", (EnteringTheGame,), {"texts": texts})()
            result = unittest.TestResult()
            case.run(result)
            for _, trace in result.errors + result.failures:
                sys.exit("%s: the run failed:\n%s" % (name, trace))
            runs.append((case.elapsed * 1000.0, case.peak / 1024.0))
        figures = (statistics.median(t for t, _ in runs), statistics.median(p for _, p in runs))
        report(name, *figures, base, size, TARGET_MS, over_base=True)
        base = base or figures


class Tolvane:
    """Tolvane in a data folder of its own, beside which it stands (as
    scripts/run --tolvane puts it), on display."""

    def __init__(self, build, data, display, log_folder):
        program = os.path.join(data, "tolvane")
        try:
            os.link(build.tolvane, program)
        except OSError:
            shutil.copy2(build.tolvane, program)
        self.display = display
        self.began = time.monotonic()
        self.log = open(os.path.join(log_folder, "tolvane.stderr"), "wb")
        self.process = subprocess.Popen(
            [program], cwd=data, stdout=self.log, stderr=self.log,
            env=dict(os.environ, QT_QPA_PLATFORM="xcb", **display.environment()))
        self.window = display.find_window(self.process.pid, timeout=TIMEOUT)
        self.shown_ms = (time.monotonic() - self.began) * 1000.0

    def peak(self):
        return peak_kilobytes(self.process.pid) / 1024.0

    def notice(self):
        """(window, title) of a visible window other than the main one."""
        shown = self.display.xdotool("search", "--onlyvisible", "--pid", self.process.pid,
                                     check=False)
        for found in map(int, shown.split()):
            if found != self.window:
                return found, self.display.xdotool("getwindowname", found, check=False).strip()
        return None

    def save(self):
        """Milliseconds from the press of the save button to the notice of
        its result, and that result."""
        self.display.focus(self.window)
        pressed = time.monotonic()
        self.display.click(self.window, *SAVE_BUTTON)
        notice = wait_until(self.notice, TIMEOUT, interval=0.01)
        if not notice or notice[1] not in SAVE_RESULTS:
            sys.exit("Tolvane's save showed %s" % (notice,))
        return (time.monotonic() - pressed) * 1000.0, notice[1]

    def close(self):
        stop_process(self.process)
        self.log.close()


def tolvane(build, folder):
    print("Tolvane (Xvfb without GLX): its start to its window, and a save from the press of "
          "its button to its notice, median of %d runs, and the peak memory then" % RUNS)
    display = Display(os.path.join(folder, "xvfb.log"))
    try:
        # (name, a line added to the sample settings, how often)
        loads = [("start, sample data", b"", 0),
                 ("start, %d million empty lines" % (TOLVANE_EMPTY_LINES // 1000000), b"\n",
                  TOLVANE_EMPTY_LINES)]
        saves = [("save, sample data", b"", 0)] + [
            ("save, %d x %s" % (TOLVANE_DROPPED, line.decode()), line + b"\n", TOLVANE_DROPPED)
            for line in (b"AutoAccountName=", b"BuildVersion=-1")]
        base = {}
        for kind, cases in (("start", loads), ("save", saves)):
            for number, (name, line, count) in enumerate(cases):
                runs = []
                for run in range(RUNS):
                    data = build.data_folder(os.path.join(folder, "%s-%d-%d" % (kind, number, run)))
                    settings = settings_file(data)
                    if count:
                        # In place of the sample's own line of that key, so
                        # that the settings read the value the save removes.
                        key = line.split(b"=")[0].strip()
                        if key:
                            without_key(settings, key)
                        appended(settings, line * count)
                    size = os.path.getsize(settings)
                    program = Tolvane(build, data, display, folder)
                    try:
                        if kind == "start":
                            runs.append((program.shown_ms, program.peak()))
                        else:
                            ms, result = program.save()
                            if result != "Settings Saved":
                                sys.exit("%s: %s" % (name, result))
                            runs.append((ms, program.peak()))
                    finally:
                        program.close()
                    if kind == "save" and count:
                        with open(settings, "rb") as saved:
                            if saved.read().count(line.strip()) != 0:
                                sys.exit("%s: the save kept a line it removes" % name)
                    shutil.rmtree(data)
                figures = (statistics.median(t for t, _ in runs),
                           statistics.median(p for _, p in runs))
                report(name, *figures, base.get(kind), size,
                       SAVE_TARGET_MS if kind == "save" else TARGET_MS)
                base.setdefault(kind, figures)
    finally:
        display.close()


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: large_files.py BUILD_FOLDER")
    build = Build(sys.argv[1])
    size = SIZE_MB * 1000 * 1000
    client_starts(build, size)
    with temporary_folder() as folder:
        entering(build, size, folder)
    if os.access(build.tolvane, os.X_OK):
        with temporary_folder() as folder:
            tolvane(build, folder)
    else:
        print("Tolvane: not in this build")


if __name__ == "__main__":
    main()
