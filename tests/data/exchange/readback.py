# Reads a dump back with real parsers and prints what they read, for the
# dumps' tests (tests/exchange). Run with Debian's /usr/bin/python3.
#
#   readback.py json FILE             the tree of a strict JSON parse
#   readback.py php FILE CLASS FUNC   php -l, then the tree that including the
#                                     file and json_encode of CLASS::FUNC() give
#   readback.py xml FILE              xmllint --noout, then [path, text] of
#                                     every element without children
#
# Trees are printed as one JSON line (ASCII). A parser's refusal is printed
# on standard error with exit code 1.

import json
import subprocess
import sys
import xml.etree.ElementTree as ET


def refuse_constant(name):
    raise ValueError("not JSON: " + name)


def unique_keys(pairs):
    keys = [k for k, _ in pairs]
    if len(keys) != len(set(keys)):
        raise ValueError("duplicate key in " + repr(keys))
    return dict(pairs)


def strict_json(text):
    return json.loads(text, parse_constant=refuse_constant, object_pairs_hook=unique_keys)


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return strict_json(f.read())


def read_php(path, cls, func):
    lint = subprocess.run(["/usr/bin/php", "-l", path], capture_output=True, text=True)
    if lint.returncode != 0:
        raise ValueError("php -l: " + lint.stdout + lint.stderr)
    code = ("include $argv[1]; $c = new " + cls + "(); "
            "echo json_encode($c->" + func + "(), JSON_UNESCAPED_UNICODE | JSON_PRESERVE_ZERO_FRACTION "
            "| JSON_THROW_ON_ERROR);")
    run = subprocess.run(["/usr/bin/php", "-r", code, path], capture_output=True, text=True)
    if run.returncode != 0 or run.stderr:
        raise ValueError("php: " + run.stdout + run.stderr)
    return strict_json(run.stdout)


def read_xml(path):
    lint = subprocess.run(["/usr/bin/xmllint", "--noout", path], capture_output=True, text=True)
    if lint.returncode != 0:
        raise ValueError("xmllint: " + lint.stderr)
    leaves = []

    def walk(e, path):
        here = path + "/" + e.tag
        children = list(e)
        if not children:
            leaves.append([here, e.text or ""])
        for c in children:
            walk(c, here)

    walk(ET.parse(path).getroot(), "")
    return leaves


def main():
    kind, path = sys.argv[1], sys.argv[2]
    try:
        if kind == "json":
            tree = read_json(path)
        elif kind == "php":
            tree = read_php(path, sys.argv[3], sys.argv[4])
        else:
            tree = read_xml(path)
    except Exception as e:
        print(str(e), file=sys.stderr)
        sys.exit(1)
    print(json.dumps(tree, ensure_ascii=True))


main()
