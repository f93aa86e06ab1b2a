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

display=
for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "No free display number" >&2; exit 1; }
/usr/bin/Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done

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
