#!/usr/bin/env python3
"""Tests of which headers scripts/check-headers.sh --changed takes, on
throwaway repositories: on main it covers every commit since the one
.ci/landed records (the last state CI passed), however many there are; on a
branch, what the branch changed since it left main; without a commit to
compare with, every header. The compiler is left out: the repository's
scripts/check_headers.py is replaced by one that lists what it was given."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
LISTER = """import sys
args = [a for a in sys.argv[1:] if a != "--with-includers"]
print("\\n".join(sorted(args[1:])))
"""


def git(repo, *args):
    return subprocess.run(["git", *args], cwd=repo, check=True, capture_output=True, text=True).stdout.strip()


class ChangedHeaders(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.repo = Path(self.tmp.name)
        (self.repo / "scripts").mkdir()
        shutil.copy(ROOT / "scripts" / "check-headers.sh", self.repo / "scripts")
        (self.repo / "scripts" / "alonetree.sh").write_text("ovrando_alone_configure() { :; }\n")
        (self.repo / "scripts" / "check_headers.py").write_text(LISTER)
        git(self.repo, "init", "-q", "-b", "main")
        git(self.repo, "config", "user.email", "t@example.org")
        git(self.repo, "config", "user.name", "t")
        self.commit({"a.h": "1", "b.h": "1", "c.h": "1"})

    def tearDown(self):
        self.tmp.cleanup()

    def commit(self, files):
        for name, text in files.items():
            (self.repo / name).write_text(text)
        git(self.repo, "add", "-A")
        git(self.repo, "commit", "-q", "-m", "change")
        return git(self.repo, "rev-parse", "HEAD")

    def checked(self):
        out = subprocess.run(
            ["bash", "scripts/check-headers.sh", "--changed"],
            cwd=self.repo,
            capture_output=True,
            text=True,
            env={"PATH": "/usr/bin:/bin", "CHECK_HEADERS_JOBS": "1", "HOME": self.tmp.name},
        )
        self.assertEqual(out.returncode, 0, out.stderr)
        return [line for line in out.stdout.splitlines() if line.endswith(".h")]

    def test_main_covers_every_commit_since_the_landed_one(self):
        landed = git(self.repo, "rev-parse", "HEAD")
        (self.repo / ".ci").mkdir()
        (self.repo / ".ci" / "landed").write_text(landed + "\n")
        self.commit({"a.h": "2"})
        self.commit({"b.h": "2"})
        self.commit({"README": "no header"})
        self.assertEqual(self.checked(), ["a.h", "b.h"])

    def test_without_a_landed_ancestor_main_checks_every_header(self):
        for landed in (None, "0" * 40, "not a commit"):
            with self.subTest(landed=landed):
                ci = self.repo / ".ci" / "landed"
                ci.parent.mkdir(exist_ok=True)
                if landed is None:
                    ci.unlink(missing_ok=True)
                else:
                    ci.write_text(landed + "\n")
                self.commit({"a.h": str(landed)})
                self.assertEqual(self.checked(), ["a.h", "b.h", "c.h"])

    def test_a_branch_covers_what_it_changed_since_it_left_main(self):
        (self.repo / ".ci").mkdir()
        (self.repo / ".ci" / "landed").write_text(git(self.repo, "rev-parse", "HEAD") + "\n")
        self.commit({"a.h": "2"})
        git(self.repo, "checkout", "-q", "-b", "work")
        self.commit({"b.h": "2"})
        self.commit({"c.h": "2"})
        self.assertEqual(self.checked(), ["b.h", "c.h"])


if __name__ == "__main__":
    unittest.main()
