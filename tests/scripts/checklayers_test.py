#!/usr/bin/env python3
"""Tests of scripts/check-layers.py on throwaway trees: an include that runs
up the floors fails the check in every spelling the compiler accepts, and a
tree whose includes all run down passes in the same spellings."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent.parent / "scripts" / "check-layers.py"

# The files every tree has: the file layer's list, a header on each floor the
# cases use and a window of exchange/.
BASE = {
    "foundation/CMakeLists.txt": "set(FILEIO_SOURCES\n    filereader.cpp filereader.h)\n",
    "foundation/filereader.h": "#pragma once\n",
    "foundation/settings.h": "#pragma once\n",
    "records/player.h": "#pragma once\n",
    "dialogs/emailform.h": "#pragma once\n",
    "exchange/mailsession.h": "#pragma once\n",
    "exchange/ui/mailwindow.h": "#pragma once\n",
}

# (file, the line that includes upward): each compiles, as the include paths
# (the source's own folder for quotes, then the root) resolve it.
UPWARD = [
    ("exchange/mailsession.cpp", '#include "dialogs/emailform.h"'),
    ("exchange/mailsession.cpp", "#include <dialogs/emailform.h>"),
    ("exchange/mailsession.cpp", '#include "../dialogs/emailform.h"'),
    ("exchange/mailsession.cpp", '#include "./../dialogs/emailform.h"'),
    ("exchange/mailsession.cpp", '#include "./dialogs/emailform.h"'),
    ("exchange/mailsession.cpp", '#include "exchange/../dialogs/emailform.h"'),
    ("exchange/mailsession.cpp", '#include "dialogs//emailform.h"'),
    ("exchange/mailsession.cpp", '#  include "dialogs/emailform.h"'),
    ("exchange/mailsession.cpp", '  #\tinclude   <dialogs/emailform.h>  // the form'),
    ("exchange/mailsession.cpp", "#include<dialogs/emailform.h>"),
    ("exchange/ui/mailwindow.cpp", '#include "../../dialogs/emailform.h"'),
    # A core reaching its own windows by a name relative to its folder.
    ("exchange/mailsession.cpp", '#include "ui/mailwindow.h"'),
    ("exchange/mailsession.cpp", "#include <exchange/ui/mailwindow.h>"),
    # The file layer reaching the rest of foundation/ by a bare name.
    ("foundation/filereader.cpp", '#include "settings.h"'),
    ("foundation/filereader.cpp", '#include "../foundation/settings.h"'),
]

# Includes that run down or stay in their folder, in the same spellings.
DOWNWARD = {
    "exchange/mailsession.cpp": "\n".join(
        [
            '#include "exchange/mailsession.h"',
            '#include "mailsession.h"',
            "#include <records/player.h>",
            '#include "../records/player.h"',
            '#  include "./../records/player.h"',
            "#include<foundation/settings.h>",
            "#include <vector>",
            "#include <QString>",
            '#include "unknown.h"',
        ]
    ),
    "exchange/ui/mailwindow.cpp": "\n".join(
        [
            '#include "mailwindow.h"',
            '#include "../mailsession.h"',
            '#include "../../records/player.h"',
        ]
    ),
    "foundation/filereader.cpp": '#include "filereader.h"\n#include <foundation/filereader.h>\n',
}


def check(files):
    """Runs the check on a git tree holding BASE and files: (exit code, output)."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in {**BASE, **files}.items():
            path = Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text + "\n", encoding="utf-8")
        subprocess.run(["git", "init", "-q", root], check=True)
        subprocess.run(["git", "add", "-A"], cwd=root, check=True)
        r = subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr


class CheckLayersTest(unittest.TestCase):
    def test_upward_include_fails_in_every_spelling(self):
        for name, line in UPWARD:
            with self.subTest(file=name, line=line):
                code, output = check({name: "// first line\n" + line})
                self.assertEqual(code, 1, output)
                self.assertIn(f"{name}:2: ", output)

    def test_downward_includes_pass(self):
        code, output = check(DOWNWARD)
        self.assertEqual(code, 0, output)


if __name__ == "__main__":
    unittest.main()
