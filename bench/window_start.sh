#!/usr/bin/env bash
# Time from the program's start to its main window shown, with an empty
# competition, under a private Xvfb server (not a test: a timing means
# something only in the release build):
#   bench/window_start.sh [program] [runs]
# The program writes the figure to its log ("Main window shown after N ms",
# counted from the start of main); the wall time seen from here, from the
# launch until that line is in the log, is printed beside it.
set -euo pipefail
PROGRAM=${1:-build/release/bin/ovrando}
RUNS=${2:-5}
[ -x /usr/bin/Xvfb ] || { echo "No /usr/bin/Xvfb" >&2; exit 1; }

work=$(mktemp -d)
# Xvfb picks a free display number itself and writes it out.
/usr/bin/Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
display=$(head -n1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }

for run in $(seq "$RUNS"); do
    data="$work/data$run"
    mkdir -p "$data"
    start=$(date +%s%N)
    # -C: no settings file; -Xs: beside any running instance.
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$PROGRAM" -C -Xs -R "$data" >/dev/null 2>&1 &
    pid=$!
    line=
    for _ in $(seq 2000); do
        line=$(grep -ho "Main window shown after [0-9]* ms" "$data"/*.log 2>/dev/null || true)
        [ -n "$line" ] && break
        sleep 0.005
    done
    seen=$((($(date +%s%N) - start) / 1000000))
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "run $run: ${line:-no main window} (wall ${seen} ms)"
done
