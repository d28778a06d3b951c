#!/usr/bin/env bash
# Times the whole `vekhost ninja` process for a project of 1,000 source files
# against CMake's configure and generate of the same 1,000 files (Ninja
# generator, compile commands exported, an AVR tool-chain file that skips the
# compiler checks), side by side in one run, several runs each, and prints
# the medians and the ratio. The goal: vekhost at least 50 times faster.
# RUNS sets the number of runs (default 10), BUILD_DIR the build directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${RUNS:-10}
[ -f "$build/build.ninja" ] || "$root/scripts/build.sh"
ninja -C "$build" -j"${JOBS:-2}" vek_bench >&2

csv=$("$build/bin/vek_bench" --benchmark_filter='^(VekhostNinjaProcess|CMakeConfigureGenerateProcess)/' \
      --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)
# The median of a benchmark's runs: wall-clock milliseconds (third column)
# and processor milliseconds of the process (the counter, last column).
median() {
    awk -F, -v name="\"$1/" 'index($0, name) == 1 && $1 ~ /_median"$/ { print $3, $NF }' <<<"$csv"
}
read -r vekhost vekhostCpu < <(median VekhostNinjaProcess)
read -r cmake cmakeCpu < <(median CMakeConfigureGenerateProcess)
awk -v runs="$runs" -v v="$vekhost" -v vc="$vekhostCpu" -v c="$cmake" -v cc="$cmakeCpu" 'BEGIN {
    printf "1,000 source files, medians of %d runs (wall clock; processor time of the process)\n", runs
    printf "  vekhost ninja:              %8.2f ms  (%.2f ms)\n", v, vc
    printf "  cmake configure + generate: %8.2f ms  (%.2f ms)\n", c, cc
    printf "  ratio:                      %8.1f     (%.1f)   goal: at least 50\n", c / v, cc / vc
}'
