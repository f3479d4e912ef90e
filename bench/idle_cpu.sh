#!/usr/bin/env bash
# How much of one core the client uses while it idles in the menu and stands
# still in the game, on Xvfb with and without GLX and on SDL's dummy driver
# (bench/idle_cpu.py says how). Needs Xvfb and xdotool, as the end-to-end
# tests do. Usage: bench/idle_cpu.sh [build folder]   (default: build/default,
# the Release build; a relative folder is taken from the current one)
# Target: at most 3 % of one core in each, the X server not counted; and
# resident memory in the menu at most 30 MB above a bare SDL window.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/default}" && pwd)
exec python3 "$here/idle_cpu.py" "$build"
