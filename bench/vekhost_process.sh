#!/usr/bin/env bash
# Whole-process cost of printing every command line of a project: `vekhost
# args --all` on a new two-configuration project, beside the process start-up
# floor (`vekhost --version` when this vekhost has it, else `vekhost --help`,
# neither of which loads the plug-in). The difference is what a build pays for
# loading the plug-in, reading the project and generating the arguments.
#
#   bench/vekhost_process.sh [BUILD_DIR] [RUNS]
#
# Uses hyperfine when it is installed, else a timed shell loop. Prints both
# means, the difference, and the number of registered options.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${BUILD_DIR:-$root/build-release}}
runs=${2:-200}
vekhost=$build/bin/vekhost
[[ -x $vekhost ]] || { echo "vekhost_process: no vekhost in $build/bin" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
project=$scratch/bench.vkp
"$vekhost" new "$project" >/dev/null
floor=(--version)
"$vekhost" --version >/dev/null 2>&1 || floor=(--help)
options=$("$vekhost" options | grep '^  ' | grep -v -e '^  pages:' -e '^  ---' | wc -l)

# Mean wall time of a command in milliseconds.
mean_ms() {
    if command -v hyperfine >/dev/null; then
        hyperfine -N --warmup 20 --runs "$runs" --export-json "$scratch/h.json" "$*" >/dev/null 2>&1
        python3 -c 'import json,sys; print("%.3f" % (json.load(open(sys.argv[1]))["results"][0]["mean"] * 1000))' \
            "$scratch/h.json"
    else
        local start end
        start=$(date +%s%N)
        for ((i = 0; i < runs; ++i)); do "$@" >/dev/null 2>&1; done
        end=$(date +%s%N)
        echo "scale=3; ($end - $start) / $runs / 1000000" | bc
    fi
}

args_ms=$(mean_ms "$vekhost" args --all "$project")
floor_ms=$(mean_ms "$vekhost" "${floor[@]}")
echo "vekhost args --all (2 configurations): $args_ms ms"
echo "vekhost ${floor[*]} (start-up floor):  $floor_ms ms"
echo "difference: $(echo "scale=3; $args_ms - $floor_ms" | bc) ms  options=$options"
