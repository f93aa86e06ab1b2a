#!/usr/bin/env python3
"""Misuses of the program's named codes that must not compile.

Each case file compiles as it stands (the right uses), and each block
`#ifdef FAIL_<name>` ... `#endif` in it must fail to compile when FAIL_<name>
is defined, with an error that names one of the block's own lines (where it
stands or where it is expanded from), so that a block
that fails for another reason (a typo, a missing include) is found out.
Usage: compilefail.py COMPILER CASE.cpp... -- FLAGS..."""

import os
import re
import subprocess
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BLOCK = re.compile(r"^#ifdef (FAIL_\w+)\s*$")


def blocks(text):
    """(name, first line, last line) of each failing block, 1-based."""
    found, open_block = [], None
    for number, line in enumerate(text.splitlines(), 1):
        m = BLOCK.match(line)
        if m:
            open_block = (m.group(1), number)
        elif line.startswith("#endif") and open_block:
            found.append((open_block[0], open_block[1] + 1, number - 1))
            open_block = None
    return found


def compile_case(compiler, flags, case, define=None):
    command = [compiler, "-fsyntax-only", *flags, str(case)]
    if define:
        command.insert(1, f"-D{define}")
    return subprocess.run(command, capture_output=True, text=True)


class CompileFail(unittest.TestCase):
    compiler, flags, cases = None, [], []

    def test_right_uses_compile(self):
        for case in self.cases:
            with self.subTest(case=case.name):
                r = compile_case(self.compiler, self.flags, case)
                self.assertEqual(r.returncode, 0, r.stderr[-3000:])

    def test_each_misuse_fails_on_its_own_lines(self):
        for case in self.cases:
            found = blocks(case.read_text(encoding="utf-8"))
            self.assertTrue(found, f"{case.name} has no #ifdef FAIL_ block")
            # The blocks compile side by side: one at a time they take
            # longer than a test may.
            with ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
                results = list(
                    pool.map(lambda block: compile_case(self.compiler, self.flags, case, block[0]), found)
                )
            for (name, first, last), r in zip(found, results):
                with self.subTest(case=case.name, block=name):
                    self.assertNotEqual(r.returncode, 0, f"{name} compiles")
                    lines = {
                        int(m.group(1))
                        for m in re.finditer(rf"{re.escape(case.name)}:(\d+):\d+:", r.stderr)
                    }
                    self.assertTrue(
                        any(first <= n <= last for n in lines),
                        f"{name} fails, but not on lines {first}-{last}:\n{r.stderr[-3000:]}",
                    )


if __name__ == "__main__":
    split = sys.argv.index("--")
    CompileFail.compiler = sys.argv[1]
    CompileFail.cases = [Path(p) for p in sys.argv[2:split]]
    CompileFail.flags = sys.argv[split + 1 :]
    unittest.main(argv=[sys.argv[0]])
