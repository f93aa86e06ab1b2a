#!/usr/bin/env bash
# Compares the built-in Dutch engines 17 and 15 with the reference engine
# bbpPairings (FIDE Dutch rules of 2017) on N random tournaments made by the
# reference engine's generator: every round of every tournament is paired
# again from its history by all three, and the agreement per engine is
# printed with the first rounds that differ.
# Usage: scripts/compare-reference.sh N [seed]
#   JOBS=3 parallel tournaments; WORK=build/refcmp keeps the files of the
#   tournaments that differ or have a slow round; ENGINES=ovd17,ovd15;
#   REF=path of a built reference engine (otherwise built into
#   build/refengine); OVRANDO=path of the program to compare (otherwise the
#   release build, made when needed, in BUILD_DIR=build/release); LIM=30
#   seconds Ovrando may take for one round (a round it does not pair in time
#   differs); MINPLAYERS=10 and MAXPLAYERS=1000 the smallest and largest
#   event (sizes are spread evenly on a log scale); ROUNDS=5-13 the planned
#   rounds. The generator's rates, each N or LOW-HIGH (drawn per event):
#   FORFEITS=5-60 (a forfeit every N-th game), DRAWS=0-60 (per cent),
#   RETIRED=3-40, BYES=3-40 (half-point byes). Every round is paired by a
#   process of its own and timed; SLOW=1 second keeps a tournament's files
#   when one of its rounds took that long, and the SLOWEST=10 slowest rounds
#   are listed with their input.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
N=${1:?usage: scripts/compare-reference.sh N [seed]}
SEED=${2:-1}

if [ -z "${REF:-}" ]; then
    tool=""
    for d in "${OVRANDO_SHARED:-}" "$ROOT/../shared" /work/shared; do
        if [ -n "$d" ] && [ -x "$d/tools/build-reference-engine" ]; then
            tool="$d/tools/build-reference-engine"
            break
        fi
    done
    [ -n "$tool" ] || { echo "build-reference-engine not found (set OVRANDO_SHARED or REF)" >&2; exit 1; }
    REF=$("$tool" "$ROOT/build/refengine")
fi

if [ -z "${OVRANDO:-}" ]; then
    BUILD_DIR=${BUILD_DIR:-build/release}
    if [ ! -f "$BUILD_DIR/build.ninja" ]; then
        cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVRANDO_TESTS=OFF >/dev/null
    fi
    cmake --build "$BUILD_DIR" --target ovrando install_tree --parallel "${BUILD_JOBS:-3}" >/dev/null
    OVRANDO=$BUILD_DIR/bin/ovrando
fi

WORK=${WORK:-build/refcmp}
exec python3 scripts/compare_reference.py "$N" "$SEED" --ref "$REF" --ovrando "$OVRANDO" \
    --work "$WORK" --jobs "${JOBS:-3}" --engines "${ENGINES:-ovd17,ovd15}" --lim "${LIM:-30}" \
    --min-players "${MINPLAYERS:-10}" --max-players "${MAXPLAYERS:-1000}" --rounds "${ROUNDS:-5-13}" \
    --forfeits "${FORFEITS:-5-60}" --draws "${DRAWS:-0-60}" --retired "${RETIRED:-3-40}" --byes "${BYES:-3-40}" \
    --slow "${SLOW:-1}" --slowest "${SLOWEST:-10}"
