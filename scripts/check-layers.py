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

Reads the tracked *.c, *.cpp and *.h files; prints each include that runs up
or sideways as FILE:LINE and exits 1 when there is one.
"""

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

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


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
    root = Path(__file__).resolve().parent.parent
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
                target = place(m.group(1))
                if target is None:
                    continue
                why = fault(source, target)
                included = m.group(1)
                if not why and name in fileio and included.startswith("foundation/") and included not in fileio:
                    why = "the file layer (fileio) uses the rest of foundation/, which stands above it"
                if why:
                    print(f'{name}:{number}: #include "{m.group(1)}": {why}')
                    faults += 1
    if faults:
        print(f"check-layers: {faults} include(s) run up or sideways", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
