#!/usr/bin/env bash
# Builds vekhost and runs the main job on the bundled example project.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/bin/vekhost" info
