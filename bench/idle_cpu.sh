#!/usr/bin/env bash
# How much of one core the client uses while it idles in the menu for 10 s.
# Usage: bench/idle_cpu.sh [build folder]   (default: build/default, a Release build)
# Target: at most 3 %.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/default}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/tools/sampledata/sampledata" "$data" >/dev/null
cd "$data"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$data" "$build/src/app/quarvel" &
pid=$!
sleep 2  # start-up is not idling
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
kill -TERM "$pid"
wait "$pid" || true
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "idle in the menu: %.1f %% of one core over 10 s (target: at most 3 %%)\n", 100 * t / hz / 10 }'
