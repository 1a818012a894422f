#!/usr/bin/env bash
# Start-up of the program beside a bare Qt window with two line edits: from exec to the main window's
# first map, in one X server, the two programs in turns (so the machine's load falls on both alike).
# Prints each one's median and the ratio. Usage: bench/startup/run.sh [runs of each, default 30]
set -euo pipefail
cd "$(dirname "$0")/../.."
RUNS=${1:-30}
BUILD=${BUILD:-build/bench}
source scripts/deps.sh
ensure_packages "${ZELMORA_BUILD_PACKAGES[@]}" libbenchmark-dev xvfb libx11-dev
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELMORA_BENCH=ON >/dev/null
cmake --build "$BUILD" --target zelmora BareWindow maptime >/dev/null

work=$(mktemp -d)
XVFB_PID=
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A private X server on the first free display, whose number it writes once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
XVFB_PID=$!
for ((wait = 0; wait < 300; wait++)); do [ -s "$work/display" ] && break; sleep 0.1; done
read -r number <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$number
# Nothing of a desktop session: no session bus, a private runtime folder.
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"

maptime=$BUILD/bench/startup/maptime
# One unmeasured run each first: the file cache then holds both programs and their libraries.
"$maptime" "Bare Window" "$BUILD/bench/startup/BareWindow" >/dev/null
"$maptime" "Zelmora By" "$BUILD/zelmora" >/dev/null
for ((i = 0; i < RUNS; i++)); do
    "$maptime" "Bare Window" "$BUILD/bench/startup/BareWindow" >>"$work/bare"
    "$maptime" "Zelmora By" "$BUILD/zelmora" >>"$work/zelmora"
done

# median <file> <column>
median() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'
}
echo "From exec to the main window mapped, medians of $RUNS runs each, in turns (goal: at most 1.2 x):"
printf '| %-40s | %10s | %14s |\n' "program" "wall ms" "CPU ms to map"
for program in bare zelmora; do
    name=$([ "$program" = bare ] && echo "bare Qt window with two line edits" || echo "Zelmora")
    printf '| %-40s | %10s | %14s |\n' "$name" "$(median "$work/$program" 1)" "$(median "$work/$program" 2)"
done
awk -v zw="$(median "$work/zelmora" 1)" -v bw="$(median "$work/bare" 1)" \
    -v zc="$(median "$work/zelmora" 2)" -v bc="$(median "$work/bare" 2)" \
    'BEGIN {printf "| %-40s | %10.2f | %14.2f |\n", "ratio", zw / bw, zc / bc}'
