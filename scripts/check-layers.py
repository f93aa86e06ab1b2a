#!/usr/bin/env python3
"""Checks that every #include of our sources runs down the floors of the tree.

The folders stand one above the other, each using only those below it:

    libraries   the transfer libraries (C boundary; they use nothing of ours)
    platform    our stand-ins for the platform's services
    foundation, records, competition, texts, pairing, reports
    forms       the dialog kit
    exchange    the dumps, imports, transfers and their own dialogs
    dialogs     the program's dialogs
    shell       the main window, the commands, the program

A folder's ui/ subfolder (platform's qt/) holds its windows: it stands above
its own core and may use the ui/ of the floors below, which a core never
does. An include into a folder on the same floor or above is an error, and so
is one from a core into any ui/. Within libraries/, a library uses its own
folder, libraries/common/ and the C headers at the top of libraries/, never
another library. tests/, bench/ and fuzz/ stand above everything and may
include anything. Within foundation/, the file layer (the target fileio, its
files listed in foundation/CMakeLists.txt as FILEIO_SOURCES) stands below the
rest and includes only its own files.

An include is judged by the file the compiler finds, in whatever spelling it
is written: in quotes or angle brackets, with "./" and ".." parts, with spaces
around the "#". A quoted name is looked for in the including file's folder
first, then from the root (the one include path of our targets); a name in
angle brackets only from the root. A name that leads to no file of the tree
is judged as written from the root, so a missing header of ours still counts.

Reads the tracked *.c, *.cpp and *.h files; prints each include that runs up
or sideways as FILE:LINE and exits 1 when there is one.
Usage: scripts/check-layers.py [ROOT]   (ROOT: a repository; by default this one)
"""

import posixpath
import re
import subprocess
import sys
from pathlib import Path

FLOORS = [
    "libraries",
    "platform",
    "foundation",
    "records",
    "competition",
    "texts",
    "pairing",
    "reports",
    "forms",
    "exchange",
    "dialogs",
    "shell",
]
FLOOR = {name: i for i, name in enumerate(FLOORS)}
# Above every floor; they may use anything and nothing may use them.
TOP = {"tests", "bench", "fuzz"}
WINDOW_PARTS = {"ui", "qt"}

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def resolve(root, source, written, quoted):
    """The path from the root of the file an include names, as the compiler
    finds it: for quotes the including file's folder first, then the root.
    When no file is there, the name as written from the root; None when that
    leaves the root."""
    candidates = []
    if quoted:
        candidates.append(posixpath.normpath(posixpath.join(posixpath.dirname(source), written)))
    candidates.append(posixpath.normpath(written))
    for path in candidates:
        if not path.startswith("../") and (root / path).is_file():
            return path
    path = candidates[-1]
    return None if path.startswith("../") or path == ".." or path.startswith("/") else path


def place(path):
    """(folder, whether in its window part, library subfolder) of a path, or
    None when the path is in no folder of the floors."""
    parts = path.split("/")
    top = parts[0]
    if top in TOP:
        return (top, False, None)
    if top not in FLOOR or len(parts) < 2:
        return None
    window = len(parts) > 2 and parts[1] in WINDOW_PARTS
    library = parts[1] if top == "libraries" and len(parts) > 2 else None
    return (top, window, library)


def fault(source, target):
    """Why the include of target from source runs the wrong way, or None."""
    if source[0] in TOP:
        return None
    if target[0] in TOP:
        return f"{source[0]} uses {target[0]}/, which stands above every folder"
    s_folder, s_window, s_lib = source
    t_folder, t_window, t_lib = target
    if t_window and not s_window:
        return f"a core ({s_folder}/) uses the windows of {t_folder}/{'qt' if t_folder == 'platform' else 'ui'}/"
    if s_folder == t_folder:
        if s_folder == "libraries" and t_lib not in (None, "common", s_lib):
            return f"library {s_lib} uses library {t_lib}"
        return None
    s_floor, t_floor = FLOOR[s_folder], FLOOR[t_folder]
    if t_floor > s_floor:
        return f"{s_folder}/ uses {t_folder}/, which stands above it"
    if t_floor == s_floor:
        return f"{s_folder}/ uses {t_folder}/ beside it"
    return None


def file_layer(root):
    """The foundation's files of the target fileio, as paths from the root."""
    text = (root / "foundation" / "CMakeLists.txt").read_text(encoding="utf-8")
    m = re.search(r"set\(FILEIO_SOURCES\s+([^)]*)\)", text)
    return {"foundation/" + name for name in m.group(1).split()} if m else set()


def main():
    root = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    fileio = file_layer(root)
    if not fileio:
        print("check-layers: no FILEIO_SOURCES in foundation/CMakeLists.txt", file=sys.stderr)
        return 2
    files = subprocess.run(
        ["git", "ls-files", "--", "*.c", "*.cpp", "*.h"], cwd=root, check=True, capture_output=True, text=True
    ).stdout.split()
    faults = 0
    for name in files:
        source = place(name)
        if source is None or source[0] in TOP:
            continue
        with open(root / name, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quoted = m.group(1) is not None
                written = m.group(1) if quoted else m.group(2)
                included = resolve(root, name, written.strip(), quoted)
                target = place(included) if included else None
                if target is None:
                    continue
                why = fault(source, target)
                if not why and name in fileio and included.startswith("foundation/") and included not in fileio:
                    why = "the file layer (fileio) uses the rest of foundation/, which stands above it"
                if why:
                    shown = f'"{written}"' if quoted else f"<{written}>"
                    if included != written:
                        shown += f" ({included})"
                    print(f"{name}:{number}: #include {shown}: {why}")
                    faults += 1
    if faults:
        print(f"check-layers: {faults} include(s) run up or sideways", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
