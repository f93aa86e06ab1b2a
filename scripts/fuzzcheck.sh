#!/usr/bin/env bash
# The fuzz targets' check that test.sh (and so CI) runs:
#   scripts/fuzzcheck.sh [SECONDS [TARGET...]]
#   scripts/fuzzcheck.sh --build    (build every target, check none)
# builds the targets with libFuzzer in the clang tree of scripts/fuzztree.sh
# (build/fuzzcheck, or $FUZZ_CHECK_DIR: -O0, which builds in about a third of
# -O1's time, warnings as errors), then for each target (every one without
# names, as many at once as there are cores):
# - replays its seed corpus fuzz/corpus/TARGET, each input once, each held to
#   20 seconds (the slowest seed, a compressed file that unpacks to megabytes
#   of text, takes about 6.5 s in this build);
# - fuzzes it for SECONDS (5 by default) from a throwaway copy of that corpus,
#   with its dictionary, so the repository is not changed; each input held to
#   2 seconds. The seeds named in fuzz/slow-seeds.txt, which take longer than
#   that here, are replayed only.
# The process is held to 512 MB. Any crash, leak, time-out, memory overrun,
# sanitizer report or failed property of the target fails the check, which
# prints the report, the input's path and the commands that repeat it. The
# runs take the seed $FUZZ_SEED (printed; a new one each run otherwise):
# FUZZ_SEED=N scripts/fuzzcheck.sh SECONDS TARGET runs that target the same
# way again (how far a run gets in its seconds varies with the machine).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzztree.sh
DIR=${FUZZ_CHECK_DIR:-build/fuzzcheck}
JOBS=$(nproc)
ovrando_fuzz_configure "$DIR" -O0 ON
if [ "${1:-}" = "--build" ]; then
    ovrando_fuzz_build "$DIR" "$JOBS"
    exit 0
fi
SECONDS_EACH=${1:-5}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(ovrando_fuzz_targets)
SEED=${FUZZ_SEED:-$((RANDOM * 32768 + RANDOM + 1))}
ovrando_fuzz_build "$DIR" "$JOBS" "${targets[@]}"

# The sanitizers' own keep of freed memory, made smaller so that the 512 MB
# stand for what the reader holds (as in fuzz.sh).
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32:malloc_context_size=10}
export LC_ALL=C.UTF-8 TZ=UTC
limits=(-timeout=2 -rss_limit_mb=512)
replay_limits=(-timeout=20 -rss_limit_mb=512)
mapfile -t slow_seeds < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' fuzz/slow-seeds.txt)
echo "Fuzz check: every seed corpus replayed, then ${SECONDS_EACH} s of fuzzing per target, -seed=$SEED"

# check_target NAME: the replay and the run of one target, each in its own
# log; the word ok or failed in NAME.status.
check_target() {
    local t=$1
    local out="$DIR/check/$t"
    rm -rf "$out"
    mkdir -p "$out/findings/replay" "$out/findings/run"
    local dict=()
    [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
    local status=ok
    if ! "$DIR/bin/fuzz_$t" "${replay_limits[@]}" -runs=0 -artifact_prefix="$out/findings/replay/" \
        "fuzz/corpus/$t" >"$out/replay.log" 2>&1; then
        status=failed
    else
        cp -r "fuzz/corpus/$t" "$out/corpus"
        local seed
        for seed in "${slow_seeds[@]}"; do
            [ "${seed%%/*}" = "$t" ] && rm -f "$out/corpus/${seed#*/}"
        done
        "$DIR/bin/fuzz_$t" "${limits[@]}" -seed="$SEED" -max_total_time="$SECONDS_EACH" \
            -print_final_stats=1 -artifact_prefix="$out/findings/run/" "${dict[@]}" "$out/corpus" \
            >"$out/run.log" 2>&1 || status=failed
    fi
    echo "$status" >"$DIR/check/$t.status"
}

# The figure libFuzzer gives as "stat::NAME: N".
stat_of() {
    sed -n "s/^stat::$1: *\([0-9]*\).*/\1/p" "$2" | tail -n 1
}

for t in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do
        wait -n || true
    done
    check_target "$t" &
done
wait

# A failed run's report: its log from the first error on, less the
# sanitizer's map of shadow memory.
report() {
    awk '/ERROR:|runtime error:|fuzz property failed:|^==[0-9]+== *ERROR/ { on = 1 }
         on && /^Shadow bytes around/ { map = 1 }
         map && /ABORTING/ { map = 0 }
         on && !map' "$1" | head -n 120
    if ! grep -qE 'ERROR:|runtime error:|fuzz property failed:' "$1"; then
        tail -n 40 "$1"
    fi
}

failed=()
for t in "${targets[@]}"; do
    out="$DIR/check/$t"
    if [ "$(cat "$DIR/check/$t.status" 2>/dev/null)" = ok ]; then
        replayed=$(sed -n 's/^INFO: seed corpus: files: \([0-9]*\).*/\1/p' "$out/replay.log")
        echo "fuzz $t: ${replayed:-?} corpus inputs replayed, $(stat_of number_of_executed_units "$out/run.log") inputs" \
            "fuzzed in ${SECONDS_EACH} s ($(grep -o 'cov: [0-9]*' "$out/run.log" | tail -n 1)), nothing found"
        continue
    fi
    failed+=("$t")
    if [ -f "$out/run.log" ]; then phase=run; else phase=replay; fi
    echo "fuzz $t: FAILED in its $phase; its report ($out/$phase.log):"
    report "$out/$phase.log"
    for finding in "$out/findings/$phase"/*; do
        [ -f "$finding" ] || continue
        echo "Finding: $finding ($(stat -c %s "$finding") bytes)"
        if [ "$phase" = run ]; then
            echo "Repeat it: $DIR/bin/fuzz_$t ${limits[*]} $finding"
        else
            echo "Repeat it: $DIR/bin/fuzz_$t ${replay_limits[*]} $finding"
        fi
    done
    if [ "$phase" = run ]; then
        echo "Repeat the run: FUZZ_SEED=$SEED scripts/fuzzcheck.sh $SECONDS_EACH $t"
    fi
done
[ ${#failed[@]} -eq 0 ] || echo "Fuzz check failed: ${failed[*]}"
echo "fuzz: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
