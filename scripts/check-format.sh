#!/usr/bin/env bash
# Checks that every tracked *.cpp and *.h file is formatted as the repository's
# .clang-format says (clang-format 14, Debian 12's). Lists the files that are
# not and exits non-zero; fix them with `clang-format -i FILE...`. Hand-laid
# tables keep their layout between `// clang-format off` and `// clang-format on`.
set -euo pipefail
cd "$(dirname "$0")/.."

CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$CLANG_FORMAT" >/dev/null; then
    echo "check-format: $CLANG_FORMAT not found (scripts/setup.sh installs it)" >&2
    exit 2
fi

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "check-format: not inside a git work tree: it checks the tracked files" >&2
    exit 2
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
# Many files to each clang-format and the batches over every core: a process
# per file spends most of its time starting. A file that is not formatted is
# named in the "code should be clang-formatted" lines of the output.
rc=0
out=$(printf '%s\0' "${files[@]}" | xargs -0 -r -n 32 -P "$(nproc)" "$CLANG_FORMAT" --dry-run --Werror 2>&1 >/dev/null) || rc=$?
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$out" | sort -u)
if [ $rc -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
    echo "check-format: $CLANG_FORMAT failed:" >&2
    echo "$out" >&2
    exit 2
fi

status=0
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not formatted with $CLANG_FORMAT (run: $CLANG_FORMAT -i FILE...):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    status=1
fi

# Pairing-system, engine and sort numbers are named once
# (records/options_event.h, records/options_systems.h, records/swissengines.h,
# records/groupsort.h, reports/reportcontent.h); the program's own code
# compares and passes the names, never the bare numbers.
mapfile -t program < <(git ls-files -- '*.cpp' '*.h' ':!tests/*' ':!bench/*')
engine='(swissRtgAlg|swissBhlzAlg|swissBurstAlg|pairingsyst)'
bare=()
# an engine option compared with or set to a number
while IFS= read -r hit; do bare+=("$hit"); done < <(grep -nHE "$engine *([=!<>]=?) *-?[0-9]" "${program[@]}" || true)
# a numbered case in a switch whose subject matches the pattern $1, in the
# files that follow
numbered_cases() {
    local subject=$1
    shift
    SUBJECT=$subject awk '
    FNR == 1 { depth = 0; inside = 0 }
    !inside && $0 ~ "switch *\\(" ENVIRON["SUBJECT"] { inside = 1; depth = 0; seen = 0 }
    inside {
        if ($0 ~ /case +-?[0-9]+ *:/) print FILENAME ":" FNR ": " $0
        n = split($0, ch, "")
        for (i = 1; i <= n; ++i) {
            if (ch[i] == "{") { ++depth; seen = 1 }
            else if (ch[i] == "}") --depth
        }
        if (seen && depth <= 0) inside = 0
    }' "$@"
}
# a numbered case in a switch over an engine option
while IFS= read -r hit; do bare+=("$hit"); done < <(numbered_cases ".*$engine" "${program[@]}")
# a sort method defined outside its one definition
while IFS= read -r hit; do bare+=("$hit"); done < <(grep -nHE "\bSORT_[A-Z0-9_]* *= *[0-9]" "${program[@]}" | grep -v "^records/groupsort.h:" || true)
# a sort method passed as a number
while IFS= read -r hit; do bare+=("$hit"); done < <(grep -nHE \
    "(\bqsort\([^,()]*,[^,()]*,[^,()]*|qcompare\([^,()]*,[^,()]*|\bsortOrder\([^,()]*|\.sort\(grp) *, *[0-9]+ *[,)]|\bisSorted\( *[0-9]|\bsort(Games|Absences)\( *[0-9]" \
    "${program[@]}" | grep -v "Qsorter::qsort" || true)
# a save mode passed as a number (SaveMode names them, records/savemode.h)
while IFS= read -r hit; do bare+=("$hit"); done < <(grep -nHE \
    "\b(writecomp|writeCompCopy|SaveComp2?)\([^,()]*(\([^()]*\))?[^,()]*, *-?[0-9]|\bwritegroup\([^,()]*, *-?[0-9]" \
    "${program[@]}" || true)
# a command row's argument read by its position (CommandArgs names them)
while IFS= read -r hit; do bare+=("$hit"); done < <(grep -nHE "\bargs(\.at\(|\[) *[0-9]|std::vector<int> +args\b" \
    shell/commandtable.h shell/commandtable.cpp shell/mainwindowform.cpp shell/ui/mainwindow.cpp shell/popupmenus.cpp || true)
# a report value read by its position
while IFS= read -r hit; do bare+=("$hit"); done < <(grep -nHE "value\(values, *[0-9]" "${program[@]}" || true)
# Standings columns and ranking criteria are named once (rcol:: in
# foundation/rankcolumns.h, rankcrit:: in foundation/rankcriteria.h), the
# history and PGN kinds beside the report contents: a column, criterion or
# kind passed, compared or defined as a number
while IFS= read -r hit; do bare+=("$hit"); done < <(grep -nHE \
    "\b(rankingColumn|reportColumnHeader|reportColumnWidth|reportColumnAlignment|critRule|getCritValue)\( *[0-9]|\b(TXT|ABBR|CODE|WIDTH|REPWIDTH)_RCOL\[ *[0-9]|\b(playerCmpCrit|individualCmpCrit)\([^,()]*,[^,()]*, *[0-9]|\bplayerIndCrit\([^,()]*,[^,()]*,[^,()]*, *[0-9]|\b(CRIT_[A-Z0-9_]+|kCrit[A-Za-z0-9]*|COL_[A-Z0-9_]+) *= *[0-9]|\b(histType|pgntype) *[=!]= *[0-9]|RC_(HISTORY|PGN), *\{ *[0-9]" \
    "${program[@]}" || true)
while IFS= read -r hit; do bare+=("$hit"); done < <(grep -nHE "\bn?c\( *[0-9]+ *\)" competition/compgroup_sort.cpp || true)
# a numbered case in a switch over a column, a criterion or a history kind
while IFS= read -r hit; do bare+=("$hit"); done < <(numbered_cases "(col|crit|value\\(values, RV_HISTORY_KIND\\))\\)" \
    records/player_ranking.cpp records/player_scores.cpp competition/compgroup_sort.cpp \
    competition/compgroup_tiebreak.cpp competition/rankorder.cpp reports/reporter.cpp)
if [ ${#bare[@]} -gt 0 ]; then
    echo "Bare pairing-system, engine, sort, save-mode, report-value, command-argument, standings-column, criterion or report-kind numbers (use the named values):" >&2
    printf '  %s\n' "${bare[@]}" >&2
    status=1
fi

[ $status -eq 0 ] || exit 1
echo "Formatting of ${#files[@]} files and named numbers: OK"
