#!/usr/bin/env python3
"""Compare the competition's option tables with the design document.

The design document lists the option elements of the competition file in
five tables whose header is "| element | field | form | default | ...", in
file order, and the older element names in a table whose header is
"| element | effect |". This script reads those tables from the Markdown
files of the design folder and compares them, row by row, with

  - the rows of competition/options_{event,scoring,systems,ratings,presentation}_tables.cpp
    (element name, bound field, form and range), in order, and
  - the member initialisers of records/options_*.h (defaults),
  - the older names of competition/options_legacy_tables.cpp.

Usage: scripts/check-option-tables.py [design-folder]
The folder may also be given in OVRANDO_DESIGN_DIR. Without one, or when it
holds no such tables, the script says so and exits 0: the design documents
are not part of the repository.

Convention of the table files: one row per line, as "builder("Element",
&O::field, ...)" possibly wrapped in other builders (with, writtenIf, ...).
Exit status: 0 when everything matches, 1 when a difference was found.
"""

import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GROUPS = ["event", "scoring", "systems", "ratings", "presentation"]

ROW_RE = re.compile(
    r'\b(text|integer|boolean|hex|range|real|int64|date)\("(\w+)",\s*&O::(\w+)(?:,\s*(-?\d+),\s*(-?\d+))?\)')
ELEMENT_RE = re.compile(r'\belement\("(\w+)",\s*OptionForm::(\w+)')
OWN_RE = re.compile(r'\b(memoLines|picture|checks)\("(\w+)"\)')
MEMBER_RE = re.compile(r'^\s*(std::string|int|bool|double|int64_t|DateTime)\s+(\w+)(?:\s*=\s*([^;]+))?;')

# Rows without a plain field: the framework routine that stands for the
# document's field.
OWN_FIELDS = {"memoLines": "Compmemo", "picture": "pict", "checks": "warnChecks"}
# Fields of the design that are no option member: the row writes them
# from elsewhere.
NOT_MEMBERS = {"filename"}  # the name of the file being written
# Defaults given by an expression rather than a literal.
EXPRESSIONS = {"txt(TXT_DFLT_COMPETITION_NAME)": '"Competition name"', "dateToday()": "today"}


def design_rows(folder):
    """(groups, older): the rows of the five option tables and the older names."""
    groups, older = [], []
    for path in sorted(glob.glob(os.path.join(folder, "*.md"))):
        lines = open(path, encoding="utf-8").read().split("\n")
        i = 0
        while i < len(lines):
            line = lines[i]
            if line.startswith("| element | field | form | default"):
                rows = []
                i += 2
                while i < len(lines) and lines[i].startswith("|"):
                    cells = [c.strip() for c in lines[i].strip().strip("|").split("|")]
                    rows.append((i + 1, cells[0].strip("`"), cells[1].strip("`"), cells[2], cells[3]))
                    i += 1
                groups.append(rows)
                continue
            if line.startswith("| element | effect |"):
                i += 2
                while i < len(lines) and lines[i].startswith("|"):
                    first = lines[i].strip().strip("|").split("|")[0]
                    older += re.findall(r"`(\w+)`", first)
                    i += 1
                continue
            i += 1
    return groups, older


def table_rows(group):
    path = os.path.join(ROOT, "competition", "options_%s_tables.cpp" % group)
    rows = []
    for n, line in enumerate(open(path, encoding="utf-8"), 1):
        if line.lstrip().startswith("//"):
            continue
        m = ROW_RE.search(line)
        if m:
            kind, name, field, low, high = m.groups()
            rows.append((n, name, field, kind, low, high))
            continue
        m = ELEMENT_RE.search(line)
        if m:
            rows.append((n, m.group(1), None, "element:" + m.group(2), None, None))
            continue
        m = OWN_RE.search(line)
        if m:
            rows.append((n, m.group(2), OWN_FIELDS[m.group(1)], m.group(1), None, None))
    return rows


def members():
    found = {}
    for path in glob.glob(os.path.join(ROOT, "records", "options_*.h")):
        for line in open(path, encoding="utf-8"):
            m = MEMBER_RE.match(line)
            if m:
                found[m.group(2)] = (m.group(1), (m.group(3) or "").strip())
    return found


def form_matches(form, kind, low, high, field):
    form = form.strip()
    m = re.fullmatch(r"(-?\d+)\.\.(-?\d+)", form)
    if m:
        return kind == "range" and (low, high) == m.groups()
    expected = {
        "text": ("text", "element:Text", "checks"),
        "integer": ("integer",),
        "Boolean": ("boolean",),
        "hex": ("hex",),
        "real": ("real",),
        "64-bit integer": ("int64",),
        "date": ("date",),
        "element": ("picture",),
        "text, one element per line": ("memoLines",),
    }.get(form)
    return expected is not None and kind in expected


def c_string(expr):
    """The value of a C++ string literal, UTF-8 and escapes decoded."""
    body = expr[1:-1]
    raw = body.encode("utf-8").decode("unicode_escape").encode("latin-1")
    return raw.decode("utf-8")


def number(text):
    text = text.strip()
    try:
        return int(text, 16) if text.lower().startswith("0x") else float(text)
    except ValueError:
        return None


def default_difference(default, ctype, expr):
    """None when the member's initialiser gives the document's default, else a description."""
    d = default.strip()
    if d in ("-", "none", "empty", "see meaning") or d.startswith("settings'"):
        return None  # no value, or one set when a competition is made
    expr = EXPRESSIONS.get(expr, expr)
    if d.startswith('"') or d.startswith("'"):
        want = d[1:-1]
        if ctype != "std::string":
            return "a text default for a %s member" % ctype
        if expr in ("", '""'):
            got = ""
        elif expr.startswith('"'):
            got = c_string(expr)
        else:
            return "initialiser %s" % expr
        return None if got == want else "default %r, member gives %r" % (want, got)
    if d == "today":
        return None if expr == "today" else "initialiser %s" % (expr or "(none)")
    value = d.split(" (")[0].strip()
    if value in ("true", "false"):
        return None if expr == value else "default %s, member gives %s" % (value, expr or "(none)")
    want, got = number(value), number(expr) if expr else 0
    if want is None:
        return "cannot read the default %r" % d
    if got is None:
        return "initialiser %s" % expr
    return None if abs(want - got) < 1e-12 else "default %s, member gives %s" % (value, expr or "0")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.environ.get("OVRANDO_DESIGN_DIR", "")
    if not folder or not os.path.isdir(folder):
        print("check-option-tables: no design folder given or found; nothing compared")
        return 0
    groups, older = design_rows(folder)
    if not groups:
        print("check-option-tables: no option tables in %s; nothing compared" % folder)
        return 0
    if len(groups) != len(GROUPS):
        print("expected %d option tables in the design, found %d" % (len(GROUPS), len(groups)))
        return 1
    fields = members()
    problems = 0

    def report(where, text):
        nonlocal problems
        problems += 1
        print("%s: %s" % (where, text))

    compared = 0
    for group, design in zip(GROUPS, groups):
        table = table_rows(group)
        where_file = "competition/options_%s_tables.cpp" % group
        for k in range(max(len(design), len(table))):
            if k >= len(table):
                report(where_file, "missing row %s (design line %d)" % (design[k][1], design[k][0]))
                continue
            if k >= len(design):
                report("%s:%d" % (where_file, table[k][0]), "row %s is not in the design" % table[k][1])
                continue
            dline, dname, dfield, dform, ddefault = design[k]
            tline, tname, tfield, kind, low, high = table[k]
            where = "%s:%d (design line %d)" % (where_file, tline, dline)
            compared += 1
            if dname != tname:
                report(where, "element %s, design has %s" % (tname, dname))
                continue
            plain = re.fullmatch(r"\w+", dfield) is not None and dfield not in NOT_MEMBERS
            if plain and tfield != dfield:
                report(where, "%s is bound to %s, design says %s" % (tname, tfield, dfield))
            if not plain and tfield is not None:
                report(where, "%s is bound to %s, design has no field (%s)" % (tname, tfield, dfield))
            if not form_matches(dform, kind, low, high, tfield):
                report(where, "%s has form %s%s, design says %s" % (
                    tname, kind, "" if low is None else " %s..%s" % (low, high), dform))
            if plain and kind not in OWN_FIELDS:
                if dfield not in fields:
                    report(where, "no member %s in records/options_*.h" % dfield)
                else:
                    ctype, expr = fields[dfield]
                    diff = default_difference(ddefault, ctype, expr)
                    if diff:
                        report(where, "%s: %s" % (dfield, diff))
    legacy_path = os.path.join(ROOT, "competition", "options_legacy_tables.cpp")
    legacy = set(re.findall(r'\("(\w+)"', open(legacy_path, encoding="utf-8").read()))
    for name in older:
        if name not in legacy:
            report("competition/options_legacy_tables.cpp", "older name %s is not read" % name)
    print("check-option-tables: %d rows and %d older names compared, %d difference%s" % (
        compared, len(older), problems, "" if problems == 1 else "s"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
