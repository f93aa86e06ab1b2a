#!/usr/bin/env bash
# The release build, as run.sh builds it for the user and test.sh (and so CI)
# builds and checks it: one tree, one set of options, so the README's command
# cannot fail where CI passed. Sourced by both scripts; they call
# `ovrando_release_build` from the repository's root.
#
# The tree holds the program with its runnable folder (bin/), the benchmark
# program and the randomized pairing tests (CTest label `property`), compiled
# in unity batches; warnings are errors, as in every build CI makes.
RELEASE_DIR=${RELEASE_DIR:-build/release}

ovrando_release_build() {
    cmake -S . -B "$RELEASE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVRANDO_WERROR=ON \
        -DOVRANDO_TESTS=ON -DOVRANDO_TEST_LABELS=property -DOVRANDO_BENCH=ON -DOVRANDO_UNITY=ON
    cmake --build "$RELEASE_DIR" --parallel "$(nproc)"
}
