#!/usr/bin/env bash
# The test command: checks the formatting, builds with warnings as errors,
# builds the plug-in and vekhost once more in Release (into build-release/,
# or $RELEASE_BUILD_DIR), where the optimiser brings its own warnings, then
# runs every test; ends with ctest's summary line. Extra arguments go to
# cmake for the main build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

echo "test: checking the formatting" >&2
"$root/scripts/setup.sh"
sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z -- '*.cpp' '*.h'
    else
        find platform sdk plugin host tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}
sources | xargs -0 clang-format --dry-run --Werror

"$root/scripts/build.sh" -DVEK_WERROR=ON "$@"
release=${RELEASE_BUILD_DIR:-$root/build-release}
cmake -S "$root" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEK_WERROR=ON -DVEK_BENCH=OFF >&2
ninja -C "$release" -j"${JOBS:-2}" vekavr vekhost >&2

cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j2
