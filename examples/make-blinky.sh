#!/usr/bin/env bash
# Makes examples/blinky.vkp from scratch with vekhost, tool by tool, the way
# a user sets it up on the option pages: an ATmega128 with the Small memory
# model, include paths and defines, and listings in both configurations.
# Usage: examples/make-blinky.sh VEKHOST [PROJECT]
set -euo pipefail
vekhost=$1
project=${2:-$(cd "$(dirname "$0")" && pwd)/blinky.vkp}

"$vekhost" new --force "$project"
set_all() { "$vekhost" set "$project" --all-configs "$@"; }

# General options: the part and its memory model.
set_all 'Variant Processor=--cpu=m128, AT90mega128' 'Variant Memory=Small'
# Assembler: the project's include folder after the library's, a define for
# the blink period, and a list file with cross references.
set_all $'AIncludes=$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\\n$PROJ_DIR$\\include' 'ADefines=BLINK_MS=500' \
        'AList=1' 'AXRef=1'
"$vekhost" set "$project" -c Release $'ADefines=BLINK_MS=500\nNDEBUG'
# The compiler, the linker and the debugger are set here in the same way as
# their options come with the plug-in; `vekhost options TOOL` lists them.
