"""Start-up with a very large settings file and a very large theme file: from
the moment the process is started to its first menu picture (the client's
"menu frame" trace line) on SDL's dummy driver, and the most memory the
process held by then (VmHWM), each beside a start on the sample data as it
is. The large files keep the sample's own lines and add SIZE_MB of lines the
reader passes over (comments, unknown keys, empty lines); a third start has
a settings file of one 100 MB value. Targets: at most 3 s to the first
picture and at most twice the file's size held beyond the ordinary start.
Run through bench/large_files.sh."""

import os
import re
import statistics
import sys

from client_runs import Build, client_environment, display_environment, start_until
from client_runs import temporary_folder

SIZE_MB = 100
RUNS = 3
TARGET_MS = 3000
TIMEOUT = 300.0
FILLER = "# a line the reader passes over\nUnknownSetting=1\n\n"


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


def one_value(path, size):
    """The settings file with a host of size bytes added at its end."""
    with open(path, "ab") as large:
        large.write(b"\nHost=" + b"h" * size + b"\n")


def theme_file(data):
    with open(os.path.join(data, "config", "setup.ini"), encoding="latin-1") as settings:
        name = re.search(r"(?im)^\s*ThemeFile\s*=\s*(\S+)", settings.read()).group(1)
    return os.path.join(data, "gfx", "themes", name if name.endswith(".ini") else name + ".ini")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: large_files.py BUILD_FOLDER")
    build = Build(sys.argv[1])
    size = SIZE_MB * 1000 * 1000
    print("From process start to the first menu frame (dummy driver), median of %d starts, "
          "and the peak memory by then (targets: %d ms, twice the file)" % (RUNS, TARGET_MS))
    with temporary_folder() as folder, display_environment(False, folder) as environment:
        client = dict(client_environment(environment, folder), QUARVEL_TRACE="1")
        cases = [("sample data", None), ("%d MB settings" % SIZE_MB, "settings"),
                 ("%d MB theme" % SIZE_MB, "theme"), ("one %d MB value" % SIZE_MB, "value")]
        base_peak = None
        for name, kind in cases:
            data = build.data_folder(os.path.join(folder, kind or "plain"))
            settings = os.path.join(data, "config", "setup.ini")
            if kind == "settings":
                grown(settings, size)
            elif kind == "theme":
                grown(theme_file(data), size)
            elif kind == "value":
                one_value(settings, size)
            runs = [start([build.client], client, data) for _ in range(RUNS)]
            ms = statistics.median(t for t, _ in runs)
            peak = statistics.median(p for _, p in runs) / 1024.0
            if base_peak is None:
                base_peak = peak
                print("%-17s %6.0f ms, peak %6.1f MB" % (name, ms, peak))
            else:
                held = (peak - base_peak) * 1024 * 1024 / size
                verdict = "ok" if ms <= TARGET_MS and held <= 2 else "over the target"
                print("%-17s %6.0f ms, peak %6.1f MB (+%.2f times the file); %s"
                      % (name, ms, peak, held, verdict))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
