# Reads a plain dump back with Python's csv module or openpyxl and prints
# what it read, for the dumps' tests (tests/exchange). Run with Debian's
# /usr/bin/python3.
#
#   plainread.py csv FILE DELIM SEP   one line per row: its number of fields,
#                                     a tab and the fields as a JSON array of
#                                     strings; DELIM the quote
#                                     character ("" for none, then '"')
#   plainread.py csvs DELIM SEP FILE...  each file as csv does, after a line
#                                     of its own: "file", a tab and the FILE
#                                     as given (one Python start for many
#                                     tables); a refusal names its file
#   plainread.py xlsx FILE            the sheet names as a JSON array, then one
#                                     line per row: the sheet's name, a tab
#                                     and the row as a JSON array (numbers for
#                                     numeric cells, strings for text cells)
#
# Output is ASCII. A reader's refusal is printed on standard error with exit
# code 1.

import csv
import json
import sys


def read_csv(path, delim, sep):
    with open(path, encoding="utf-8", newline="") as f:
        for row in csv.reader(f, delimiter=sep, quotechar=delim or '"', doublequote=True, strict=True):
            print(str(len(row)) + "\t" + json.dumps(row))


def read_xlsx(path):
    import openpyxl
    wb = openpyxl.load_workbook(path)
    print(json.dumps(wb.sheetnames))
    for ws in wb.worksheets:
        for row in ws.iter_rows():
            values = []
            for c in row:
                if c.data_type == "f":
                    raise ValueError("formula in " + ws.title + "!" + c.coordinate)
                values.append("" if c.value is None else c.value if c.data_type == "n" else str(c.value))
            print(ws.title + "\t" + json.dumps(values))


def main():
    try:
        if sys.argv[1] == "csv":
            read_csv(sys.argv[2], sys.argv[3], sys.argv[4])
        elif sys.argv[1] == "csvs":
            for path in sys.argv[4:]:
                print("file\t" + json.dumps(path))
                try:
                    read_csv(path, sys.argv[2], sys.argv[3])
                except Exception as e:
                    raise ValueError(path + ": " + repr(e))
        elif sys.argv[1] == "xlsx":
            read_xlsx(sys.argv[2])
        else:
            raise ValueError("unknown mode " + sys.argv[1])
    except Exception as e:
        print(repr(e), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
