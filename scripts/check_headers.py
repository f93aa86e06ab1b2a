#!/usr/bin/env python3
"""Compiles each named header on its own: a translation unit holding only
`#include "HEADER"`, with -fsyntax-only and the flags of a source that uses
the header (directly or through other headers), taken from a compile
database of a build without unity batches. So a header that builds only when
something else was included before it is found. Prints the headers that fail
with their first errors and exits 1 when any does. With --with-includers the
headers that include a named one, directly or through others, are checked
too: a header that drops an include can break those that relied on it.
Usage: check_headers.py [--with-includers] COMPILE_COMMANDS.json HEADER.h ..."""
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from compile_alone import syntax_command

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def includes(root, path):
    try:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            return INCLUDE.findall(f.read())
    except OSError:
        return []


def main():
    args = sys.argv[1:]
    with_includers = bool(args) and args[0] == "--with-includers"
    if with_includers:
        args = args[1:]
    db_path, headers = args[0], args[1:]
    root = os.getcwd()
    entries = {}
    for e in json.load(open(db_path)):
        path = os.path.relpath(os.path.realpath(e["file"]), root)
        if not path.startswith(".."):
            entries[path] = e

    # Who includes each file, by the path written in the include (every
    # include of ours names its folder from the root).
    includers = {}
    seen, todo = set(), list(entries)
    while todo:
        f = todo.pop()
        if f in seen:
            continue
        seen.add(f)
        for inc in includes(root, f):
            includers.setdefault(inc, []).append(f)
            todo.append(inc)

    if with_includers:
        wanted, todo = set(headers), list(headers)
        while todo:
            for user in includers.get(todo.pop(), []):
                if user.endswith(".h") and user not in wanted:
                    wanted.add(user)
                    todo.append(user)
        headers = sorted(wanted)

    def entry_for(header):
        # The source of the same name first, then the nearest source that
        # includes the header, however many headers lie between.
        same = os.path.splitext(header)[0] + ".cpp"
        if same in entries:
            return entries[same]
        frontier, visited = [header], {header}
        while frontier:
            nxt = []
            for f in frontier:
                for user in sorted(includers.get(f, [])):
                    if user in entries:
                        return entries[user]
                    if user not in visited:
                        visited.add(user)
                        nxt.append(user)
            frontier = nxt
        return None

    unused, work = [], []
    for h in headers:
        e = entry_for(h)
        if e is None:
            unused.append(h)
        else:
            work.append((h, e))

    def check(item):
        h, e = item
        command = syntax_command(e)[:-1]  # without the source
        command += ["-x", "c++", "-"]
        r = subprocess.run(
            command, cwd=e["directory"], input=f'#include "{h}"\n', capture_output=True, text=True
        )
        if r.returncode == 0:
            return None
        errors = [l for l in r.stderr.splitlines() if "error" in l] or r.stderr.splitlines()
        return h, errors[:3]

    with ThreadPoolExecutor(int(os.environ.get("CHECK_HEADERS_JOBS", os.cpu_count() or 2))) as pool:
        failed = [r for r in pool.map(check, work) if r]
    for h, errors in failed:
        print(f"{h}: does not compile on its own")
        for line in errors:
            print(f"    {line}")
    for h in unused:
        print(f"{h}: no source in {db_path} uses it (not checked)")
    print(f"check-headers: {len(work) - len(failed)} of {len(work)} headers compile on their own")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
