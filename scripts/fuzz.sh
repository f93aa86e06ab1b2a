#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer in a tree of their
# own (build/fuzz, or $FUZZ_DIR) and runs one:
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   scripts/fuzz.sh --build        (build every target, run none)
#   scripts/fuzz.sh --list         (the targets)
# A run starts from the target's seed corpus (fuzz/corpus/TARGET) and grows a
# working corpus in the tree (corpus/TARGET), with the target's dictionary
# when it has one, each input held to 2 seconds and the process to 512 MB.
# What it finds (crash-*, leak-*, timeout-*, oom-*) is written to the tree's
# findings/TARGET/. To shrink the seed corpus after a run:
#   build/fuzz/bin/fuzz_TARGET -merge=1 NEW_DIR build/fuzz/corpus/TARGET fuzz/corpus/TARGET
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzztree.sh
FUZZ_DIR=${FUZZ_DIR:-build/fuzz}
JOBS=${JOBS:-3}
targets() {
    ovrando_fuzz_targets
}

if [ "${1:-}" = "--list" ]; then
    targets
    exit 0
fi
if [ $# -lt 1 ] || { [ "$1" != "--build" ] && [ $# -lt 2 ]; }; then
    echo "Use: $0 TARGET SECONDS [libFuzzer options...] | --build | --list" >&2
    exit 2
fi

ovrando_fuzz_configure "$FUZZ_DIR"
if [ "$1" = "--build" ]; then
    ovrando_fuzz_build "$FUZZ_DIR" "$JOBS"
    exit 0
fi

target=$1
seconds=$2
shift 2
if ! targets | grep -qx "$target"; then
    echo "No fuzz target $target (scripts/fuzz.sh --list)" >&2
    exit 2
fi
ovrando_fuzz_build "$FUZZ_DIR" "$JOBS" "$target"
work="$FUZZ_DIR/corpus/$target"
findings="$FUZZ_DIR/findings/$target"
mkdir -p "$work" "$findings"
# The sanitizers' own keep of freed memory, made smaller so that the 512 MB
# stand for what the reader holds; and three calls of each allocation's
# stack kept rather than ten (taking them was an eighth of the competition
# target's time). A finding is shown with longer stacks by running the
# program on it alone:
#   ASAN_OPTIONS=malloc_context_size=30 build/fuzz/bin/fuzz_TARGET FINDING
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32:malloc_context_size=3}
dict=()
[ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
exec "$FUZZ_DIR/bin/fuzz_$target" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=512 \
    -artifact_prefix="$findings/" -print_final_stats=1 "${dict[@]}" "$@" "$work" "fuzz/corpus/$target"
