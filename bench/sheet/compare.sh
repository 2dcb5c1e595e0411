#!/usr/bin/env bash
# Times reittora-cli --csv against the same arithmetic in awk on one generated
# sheet, both under /usr/bin/time -v in the same run, and shows the peak memory
# beside the program's own floor (its --help), which the sheet should not raise
# by more than a little whatever its size (1 300 000 rows make about 50 MB).
#
#   bench/sheet/compare.sh [ROWS] [CLI]...
#
# ROWS defaults to 200000; CLI defaults to build/dev/app/cli/reittora-cli, and
# more than one program (say, an older build) may be given to compare them.
set -euo pipefail

cd "$(dirname "$0")/../.."
rows=${1:-200000}
shift || true
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(build/dev/app/cli/reittora-cli)

work=build/bench-sheet
mkdir -p "$work"
sheet=$work/sheet-$rows.csv
[ -f "$sheet" ] || python3 bench/sheet/make_sheet.py "$rows" > "$sheet"

# Elapsed seconds, user+system seconds and peak memory of one command.
measure() {
    local label=$1 output=$2
    shift 2
    /usr/bin/time -v "$@" > "$output" 2> "$work/time.txt" || true
    awk -v label="$label" -F': ' '
        /Elapsed \(wall clock\)/ { n = split($2, p, ":"); wall = p[n] + (n > 1 ? p[n-1] * 60 : 0) }
        /User time/ { cpu += $2 }
        /System time/ { cpu += $2 }
        /Maximum resident set size/ { kib = $2 }
        END { printf "%-40s %8.2f s %8.2f s %8.1f MiB\n", label, wall, cpu, kib / 1024 }' "$work/time.txt"
}

printf '%s: %s bytes, %s rows\n' "$sheet" "$(stat -c %s "$sheet")" "$rows"
printf '%-40s %10s %10s %12s\n' "" "elapsed" "cpu" "peak"
measure "awk (same arithmetic)" /dev/null awk -f bench/sheet/same_arithmetic.awk "$sheet"
for program in "${programs[@]}"; do
    measure "$program --help" /dev/null "$program" --help
    measure "$program" "$work/out-$(basename "$program").csv" "$program" --csv "$sheet"
done
