#!/usr/bin/env python3
"""Compiles each named source on its own with -fsyntax-only and the flags of
its entry in a compile database of a build without unity batches; prints the
sources that fail with their first errors and exits 1 when any does.
Usage: compile_alone.py COMPILE_COMMANDS.json FILE.cpp ..."""
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def syntax_command(entry):
    args = entry.get("arguments") or shlex.split(entry["command"])
    out, skip = [], False
    for i, a in enumerate(args):
        if skip:
            skip = False
            continue
        if a in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        # A precompiled header (CMake's cmake_pch.hxx) would hide the
        # includes a source lacks: the source is compiled without it.
        if a == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
            skip = True
            continue
        if a == "-Winvalid-pch":
            continue
        if a in ("-MD", "-MMD") or a == entry["file"]:
            continue
        out.append(a)
    if os.path.basename(out[0]) == "ccache":
        out = out[1:]
    return out + ["-fsyntax-only", entry["file"]]


def main():
    db_path, files = sys.argv[1], sys.argv[2:]
    root = os.getcwd()
    entries = {os.path.realpath(e["file"]): e for e in json.load(open(db_path))}
    missing, work = [], []
    for f in files:
        e = entries.get(os.path.realpath(os.path.join(root, f)))
        if e is None:
            missing.append(f)
        else:
            work.append((f, e))

    def check(item):
        f, e = item
        r = subprocess.run(syntax_command(e), cwd=e["directory"], capture_output=True, text=True)
        if r.returncode == 0:
            return None
        errors = [l for l in r.stderr.splitlines() if "error" in l] or r.stderr.splitlines()
        return f, errors[:3]

    with ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        failed = [r for r in pool.map(check, work) if r]
    for f, errors in failed:
        print(f"{f}: does not compile on its own")
        for line in errors:
            print(f"    {line}")
    # A source no target compiles (a file left out of its CMakeLists) says so.
    for f in missing:
        print(f"{f}: in no target of the build")
    if failed or missing:
        sys.exit(1)
    print(f"{len(work)} sources compile on their own: OK")


if __name__ == "__main__":
    main()
