#!/usr/bin/env bash
# From process start to the client's first menu frame, beside a bare SDL
# window shown once through its own surface (bench/window_floor.cpp) on the
# same display, for Xvfb with and without GLX and SDL's dummy driver
# (bench/startup_time.py says how). Usage: bench/startup_time.sh [build
# folder]   (default: build/default, the Release build; a relative folder is
# taken from the current one). Target: at most 60 ms over the floor.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/default}" && pwd)
exec python3 "$here/startup_time.py" "$build"
