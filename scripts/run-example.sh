#!/usr/bin/env bash
# Builds vekhost and prints every command line of the bundled example project,
# making the project first (examples/make-blinky.sh) when it is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
vekhost="${BUILD_DIR:-$root/build}/bin/vekhost"
project="$root/examples/blinky.vkp"
[ -f "$project" ] || "$root/examples/make-blinky.sh" "$vekhost" "$project"
exec "$vekhost" args "$project" --all
