#!/usr/bin/env bash
# The bundled example is exactly what examples/make-blinky.sh makes.
set -euo pipefail
vekhost=$1
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$root/examples/make-blinky.sh" "$vekhost" "$scratch/blinky.vkp"
cmp "$scratch/blinky.vkp" "$root/examples/blinky.vkp"
