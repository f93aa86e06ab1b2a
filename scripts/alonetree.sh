#!/usr/bin/env bash
# The tree that compiles sources and headers one by one: a build without unity
# batches or precompiled headers (which would bring a file the includes it
# forgot), tests and benchmarks included, configured but never built; only its
# compile database is read. One configuration for the two scripts that use
# it, compile-alone.sh and check-headers.sh (build/alone for both by default).
# Sourced by both from the repository's root.

# ovrando_alone_configure DIR: configures DIR (quietly).
ovrando_alone_configure() {
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVRANDO_WERROR=ON -DOVRANDO_TESTS=ON \
        -DOVRANDO_BENCH=ON -DOVRANDO_UNITY=OFF -DOVRANDO_PCH=OFF >/dev/null
}
