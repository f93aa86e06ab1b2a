#!/usr/bin/env bash
# Time from the program's start to its main window shown, and from the main
# window's close to the end of the process, with a competition of N players
# (default 120: a Swiss tournament of 7 rounds simulated in script mode
# first; 0: an empty competition), under a private Xvfb server (not a test:
# a timing means something only in the release build):
#   bench/window_start.sh [program] [runs] [players]
# The program writes the first figure to its log ("Main window shown after N
# ms", counted from the start of main); the wall time seen from here, from
# the launch until that line is in the log, is printed beside it. The window
# is then closed as a window manager's close button does, and the time until
# the process has ended is printed.
set -euo pipefail
PROGRAM=${1:-build/release/bin/ovrando}
RUNS=${2:-5}
PLAYERS=${3:-120}
PROGRAM=$(realpath "$PROGRAM")
HERE=$(cd "$(dirname "$0")" && pwd)
[ -x /usr/bin/Xvfb ] || { echo "No /usr/bin/Xvfb" >&2; exit 1; }

work=$(mktemp -d)
# Xvfb picks a free display number itself and writes it out.
/usr/bin/Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
display=$(head -n1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }

# The settings of every run: no tips window after the start and no question
# when the window closes (the script run writes the settings file).
mkdir -p "$work/make"
script='rem settings only\n'
[ "$PLAYERS" -gt 0 ] && script=$(printf 'simul engine=ovd17 players=%d rounds=7 rating=1900 sigma=250 "bench.ovd"\nsave "bench.ovd"\n' "$PLAYERS")
printf '%b\n' "$script" >"$work/make/make.ovs"
(cd "$work/make" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$PROGRAM" -Xs -R "$work/make" "@make.ovs" >/dev/null 2>&1 </dev/null) || true
[ -s "$work/make/Ovrando.set" ] || { echo "The settings file was not made" >&2; exit 1; }
sed -i -e 's|<ShowTips>1<|<ShowTips>0<|' -e 's|<AlwaysConfirmQuit>1<|<AlwaysConfirmQuit>0<|' "$work/make/Ovrando.set"
file=()
if [ "$PLAYERS" -gt 0 ]; then
    [ -s "$work/make/bench.ovd" ] || { echo "The competition of $PLAYERS players was not made" >&2; exit 1; }
    file=("$work/make/bench.ovd")
fi

# Ended: gone, or a zombie waiting for this script's wait.
ended() {
    local state
    state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) || return 0
    [ "$state" = Z ]
}

for run in $(seq "$RUNS"); do
    data="$work/data$run"
    mkdir -p "$data"
    cp "$work/make/Ovrando.set" "$data/"
    start=$(date +%s%N)
    # -Xs: beside any running instance.
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$PROGRAM" -Xs -R "$data" "${file[@]}" >/dev/null 2>&1 &
    pid=$!
    line=
    for _ in $(seq 2000); do
        line=$(grep -ho "Main window shown after [0-9]* ms" "$data"/*.log 2>/dev/null || true)
        [ -n "$line" ] && break
        sleep 0.005
    done
    seen=$((($(date +%s%N) - start) / 1000000))
    # The window closed: the competition is unchanged and the settings ask
    # nothing.
    closed=$(DISPLAY=":$display" /usr/bin/python3 "$HERE/close_window.py" "$pid" | cut -d' ' -f2) || true
    [ -n "$closed" ] || closed=$(date +%s%N)
    ended=
    for _ in $(seq 2000); do
        if ended "$pid"; then
            ended=$((($(date +%s%N) - closed) / 1000000))
            break
        fi
        sleep 0.002
    done
    if [ -z "$ended" ]; then
        kill "$pid" 2>/dev/null || true
        ended="no end within 4 s"
    else
        ended="$ended ms"
    fi
    wait "$pid" 2>/dev/null || true
    echo "run $run: ${line:-no main window} (wall ${seen} ms); ended ${ended} after the close"
done
