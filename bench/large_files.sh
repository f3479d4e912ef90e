#!/usr/bin/env bash
# The client's start with very large settings and theme files, its entering
# the game with a very large language file, and Tolvane's start and save with
# very long settings files, each beside a run on the sample data
# (bench/large_files.py says how). Usage:
# bench/large_files.sh [build folder]   (default: build/default, the Release
# build; a relative folder is taken from the current one). Targets: at most
# 3 s to the first menu frame or into the game, at most 1 s for Tolvane's
# save, at most twice the file's size held.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/default}" && pwd)
exec python3 "$here/large_files.py" "$build"
