#!/usr/bin/env bash
# Whole-process cost of printing every command line of a project: `vekhost
# args --all` on a new two-configuration project, beside two start-up floors:
# `vekhost --version`, which loads the plug-in to print its version too, and
# `vekhost --help`, which loads nothing. The differences are what a build pays
# for reading the project and generating the arguments, without and with
# loading the plug-in.
#
#   bench/vekhost_process.sh [BUILD_DIR] [RUNS]
#
# Runs the commands in alternating rounds, so that a machine whose load
# changes meanwhile weighs on all alike, and prints for each the mean and the
# fastest wall time and the CPU time (user + system), then the differences
# and the number of registered options. Uses hyperfine when it is installed,
# else a timed shell loop (wall time only).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${BUILD_DIR:-$root/build-release}}
runs=${2:-200}
rounds=5
vekhost=$build/bin/vekhost
[[ -x $vekhost ]] || { echo "vekhost_process: no vekhost in $build/bin" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
project=$scratch/bench.vkp
"$vekhost" new "$project" >/dev/null
work="$vekhost args --all $project"
version="$vekhost --version"
help="$vekhost --help"
options=$("$vekhost" options | grep '^  ' | grep -v -e '^  pages:' -e '^  ---' | wc -l)

# One round of one command: "wall_mean wall_min cpu_mean" in milliseconds.
round() {
    if command -v hyperfine >/dev/null; then
        hyperfine -N --warmup 5 --runs $((runs / rounds)) --export-json "$scratch/h.json" "$1" >/dev/null 2>&1
        python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print("%f %f %f" % (r["mean"] * 1e3, r["min"] * 1e3, (r["user"] + r["system"]) * 1e3))' "$scratch/h.json"
    else
        local start end
        start=$(date +%s%N)
        for ((i = 0; i < runs / rounds; ++i)); do $1 >/dev/null 2>&1; done
        end=$(date +%s%N)
        local mean
        mean=$(echo "scale=6; ($end - $start) / ($runs / $rounds) / 1000000" | bc)
        echo "$mean $mean 0"
    fi
}

: >"$scratch/work" && : >"$scratch/version" && : >"$scratch/help"
for ((r = 0; r < rounds; ++r)); do
    round "$work" >>"$scratch/work"
    round "$version" >>"$scratch/version"
    round "$help" >>"$scratch/help"
done

python3 - "$scratch" "$options" <<'EOF'
import sys
def load(name):
    rows = [list(map(float, line.split())) for line in open(sys.argv[1] + "/" + name) if line.strip()]
    return (sum(r[0] for r in rows) / len(rows), min(r[1] for r in rows), sum(r[2] for r in rows) / len(rows))
work = load("work")
print("vekhost args --all (2 configurations): mean %.3f ms  fastest %.3f ms  cpu %.3f ms" % work)
for name, what in (("version", "start-up floor, plug-in loaded"), ("help", "start-up floor, nothing loaded")):
    floor = load(name)
    print("vekhost --%s (%s): mean %.3f ms  fastest %.3f ms  cpu %.3f ms" % ((name, what) + floor))
    print("  difference: mean %.3f ms  fastest %.3f ms  cpu %.3f ms  options=%s"
          % (work[0] - floor[0], work[1] - floor[1], work[2] - floor[2], sys.argv[2]))
EOF
