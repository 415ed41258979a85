#!/usr/bin/env bash
# Start to finish, as a script uses the tool: morvat-export --preset N out.stl
# for all 60 presets in a shell loop, timed as a whole, several rounds; prints
# each round's wall time and the median.
#
#   bench/export_loop.sh [-n ROUNDS] [-b BUILD_DIR]
#     ROUNDS    rounds of 60 calls (default 5)
#     BUILD_DIR build folder holding export/morvat-export (default build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
rounds=5 build=$root/build
while getopts "n:b:h" option; do
    case $option in
        n) rounds=$OPTARG ;;
        b) build=$(realpath -m "$OPTARG") ;;
        *) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
case $rounds in *[!0-9]*|'') echo "export_loop: ROUNDS is a whole number" >&2; exit 2 ;; esac
tool=$build/export/morvat-export
[ -x "$tool" ] || { echo "export_loop: $tool is not built" >&2; exit 2; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
presets=$(seq 1 59; echo 47l)
times=()
for ((round = 1; round <= rounds; round++)); do
    start=$(date +%s.%N)
    for n in $presets; do "$tool" --preset "$n" "$folder/out.stl"; done
    end=$(date +%s.%N)
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
    times+=("$seconds")
    printf 'round %d: 60 calls in %.3f s\n' "$round" "$seconds"
done
median=$(printf '%s\n' "${times[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
printf 'median: %.3f s for 60 calls (%.1f ms a call)\n' "$median" "$(awk -v m="$median" 'BEGIN { print m * 1000 / 60 }')"
