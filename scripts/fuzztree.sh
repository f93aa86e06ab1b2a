#!/usr/bin/env bash
# The clang tree of the fuzz targets of fuzz/ (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, in unity batches, holding only the libraries the
# targets read with): one configuration for the two scripts that build it,
# fuzz.sh (to fuzz, build/fuzz) and fuzzcheck.sh (test.sh's and so CI's
# replay and short runs, build/fuzzcheck). Sourced by both from the
# repository's root.

# The targets' names, as fuzz/targets.cmake lists them.
ovrando_fuzz_targets() {
    sed -n 's/^ovrando_fuzz_target(\([a-z0-9_]*\) .*/\1/p' fuzz/targets.cmake
}

# ovrando_fuzz_configure DIR [OPTIMIZATION [WERROR]]: configures DIR unless it
# is already so, with -O2 unless told otherwise (the readers run a fifth
# faster than at -O1, for a build a fifth longer); warnings are errors with
# WERROR ON.
ovrando_fuzz_configure() {
    local dir=$1 opt=${2:--O2} werror=${3:-OFF}
    if [ ! -f "$dir/build.ninja" ] || ! grep -qx "CMAKE_CXX_FLAGS_RELEASE:STRING=$opt -g1" "$dir/CMakeCache.txt"; then
        CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_C_FLAGS_RELEASE="$opt -g1" -DCMAKE_CXX_FLAGS_RELEASE="$opt -g1" \
            -DOVRANDO_FUZZ=ON -DOVRANDO_TESTS=OFF -DOVRANDO_BENCH=OFF -DOVRANDO_UNITY=ON \
            -DOVRANDO_WERROR="$werror" >/dev/null
    fi
}

# ovrando_fuzz_build DIR JOBS [TARGET...]: builds the named targets' programs
# (fuzz_TARGET), every target's without names.
ovrando_fuzz_build() {
    local dir=$1 jobs=$2
    shift 2
    local names=("$@")
    [ ${#names[@]} -gt 0 ] || mapfile -t names < <(ovrando_fuzz_targets)
    cmake --build "$dir" --parallel "$jobs" --target "${names[@]/#/fuzz_}"
}
