#!/usr/bin/env bash
# Start-up with a 100 MB settings file and a 100 MB theme file, beside a start
# on the sample data (bench/large_files.py says how). Usage:
# bench/large_files.sh [build folder]   (default: build/default, the Release
# build; a relative folder is taken from the current one). Targets: at most
# 3 s to the first menu frame, at most twice the file's size held.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/default}" && pwd)
exec python3 "$here/large_files.py" "$build"
