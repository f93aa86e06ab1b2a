#!/usr/bin/env bash
# Checks that the program's own code (not the tests and benchmarks) writes no
# bare number where a code has a name. The functions, fields and tables of
# the standings columns, the ranking criteria, the sort methods, the pairing
# systems, the Swiss variants and engines, the engine codes, the history and
# PGN kinds and the save modes take scoped enumerations, so the compiler
# refuses a number or another family's name there. This script looks for
# what the compiler cannot see:
#   - a number made into a code by a cast, Family(3) (a stored number becomes
#     a code where the file, the option or the control is read, from a
#     variable; -1 stays the sentinel of "none");
#   - a family's name defined again outside its one definition, a private
#     copy such as SORT_NAME = 11;
#   - a table of the standings columns or criteria (TXT_RCOL ..., TXT_CRIT)
#     indexed by a number;
#   - a history, PGN or verification report's values written as a list of
#     numbers instead of through historyValues and pgnValues.
# Lists what it finds and exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "check-named-numbers: not inside a git work tree: it checks the tracked files" >&2
    exit 2
fi
mapfile -t program < <(git ls-files -- '*.cpp' '*.h' ':!tests/*' ':!bench/*')

families='rcol::RankColumn|rankcrit::RankingCriterion|GroupSort|RoundSort|PairingSystem|SwissVariant|DutchEngine|BuchholzEngine|BursteinEngine|EngineCode|HistoryKind|PgnKind|SaveMode'
# The headers that define the families' names.
definitions='^(foundation/rankcolumns\.h|foundation/rankcriteria\.h|records/groupsort\.h|records/options_event\.h|records/options_systems\.h|records/swissengines\.h|reports/reportcontent\.h|records/savemode\.h):'

found=()
collect() {
    while IFS= read -r hit; do found+=("$hit"); done
}
collect < <(grep -nHE "\b($families) *\( *[0-9]" "${program[@]}" || true)
collect < <(grep -nHE "\b((SORT|SYSTEM|SWISS|DUTCH|BUCHHOLZ|BURSTEIN|ENGINE_CODE|HISTORY|PGN|CRIT|COL)_[A-Z0-9_]+|kCrit[A-Za-z0-9]*) *= *-?[0-9]" \
    "${program[@]}" | grep -vE "$definitions" || true)
collect < <(grep -nHE "\b((TXT|ABBR|CODE|WIDTH|REPWIDTH)_RCOL|TXT_CRIT)\[ *[0-9]" "${program[@]}" || true)
collect < <(grep -nHE "\bRC_(HISTORY|PGN|TEST_VERIFY) *, *\{ *-?[0-9]" "${program[@]}" || true)

if [ ${#found[@]} -gt 0 ]; then
    echo "Bare numbers where a code has a name (use the names; a stored number becomes one where it is read):" >&2
    printf '  %s\n' "${found[@]}" >&2
    exit 1
fi
echo "Named numbers in ${#program[@]} files: OK"
