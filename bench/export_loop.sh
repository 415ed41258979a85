#!/usr/bin/env bash
# Start to finish, as a script uses the tool: morvat-export --preset N out.stl
# for all 60 presets in a shell loop, side by side with its floors, a minimal
# C++ program writing a file of the same size (bench/probe/write_file.cpp),
# once plainly and once flushed to the disk as morvat-export writes (beside
# the target, fsync, rename, the folder's fsync). Rounds alternate tool and
# floors, so that all meet the same machine; prints each round's wall times,
# the medians and the ratios.
#
#   bench/export_loop.sh [-n ROUNDS] [-b BUILD_DIR] [-x PROGRAM]
#     ROUNDS    rounds of 60 calls of each (default 5)
#     BUILD_DIR build folder, its morvat-export and the floor built here
#               (default build)
#     PROGRAM   another morvat-export to time in the build's place (an
#               older build kept aside, for a before and after)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
rounds=5 build=$root/build tool=
while getopts "n:b:x:h" option; do
    case $option in
        n) rounds=$OPTARG ;;
        b) build=$(realpath -m "$OPTARG") ;;
        x) tool=$(realpath -m "$OPTARG") ;;
        *) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
case $rounds in *[!0-9]*|'') echo "export_loop: ROUNDS is a whole number" >&2; exit 2 ;; esac
[ -f "$build/CMakeCache.txt" ] || { echo "export_loop: $build is not a configured build folder" >&2; exit 2; }
cmake --build "$build" --target morvat-export write_file -j2 >/dev/null ||
    { echo "export_loop: building morvat-export and the floor in $build failed" >&2; exit 1; }
tool=${tool:-$build/export/morvat-export}
[ -x "$tool" ] || { echo "export_loop: $tool is not a program" >&2; exit 2; }
floor=$build/bench/probe/write_file

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
presets=$(seq 1 59; echo 47l)
# The floor writes each preset's STL size.
sizes=()
for n in $presets; do
    "$tool" --preset "$n" "$folder/out.stl"
    sizes+=("$(stat -c %s "$folder/out.stl")")
done

seconds_of() {  # command...: wall time of the whole command, in seconds
    local start end
    start=$(date +%s.%N)
    "$@"
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
tool_round() { for n in $presets; do "$tool" --preset "$n" "$folder/out.stl"; done; }
floor_round() { for size in "${sizes[@]}"; do "$floor" "$folder/out.stl" "$size"; done; }
flushed_round() { for size in "${sizes[@]}"; do "$floor" "$folder/out.stl" "$size" flushed; done; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

tool_times=() floor_times=() flushed_times=()
for ((round = 1; round <= rounds; round++)); do
    tool_times+=("$(seconds_of tool_round)")
    floor_times+=("$(seconds_of floor_round)")
    flushed_times+=("$(seconds_of flushed_round)")
    printf 'round %d: morvat-export %.3f s, floor %.3f s, flushed floor %.3f s (60 calls each)\n' "$round" \
        "${tool_times[-1]}" "${floor_times[-1]}" "${flushed_times[-1]}"
done
tool_median=$(printf '%s\n' "${tool_times[@]}" | median)
floor_median=$(printf '%s\n' "${floor_times[@]}" | median)
flushed_median=$(printf '%s\n' "${flushed_times[@]}" | median)
awk -v t="$tool_median" -v f="$floor_median" -v d="$flushed_median" 'BEGIN {
    printf "median: morvat-export %.3f s (%.1f ms a call), floor %.3f s (%.1f ms a call), ratio %.2f;",
        t, t * 1000 / 60, f, f * 1000 / 60, t / f
    printf " flushed floor %.3f s (%.1f ms a call), ratio %.2f\n", d, d * 1000 / 60, t / d }'
