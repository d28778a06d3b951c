#!/usr/bin/env bash
# Makes examples/blinky.vkp from scratch with vekhost, tool by tool, the way
# a user sets it up on the option pages: an ATmega128 with the Small memory
# model, include paths and defines, listings in both configurations, an
# Intel hex file from the release link and the JTAG ICE to debug with.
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
# Compiler: the same include folder and defines, and a list file.
set_all $'CCIncludePaths=$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\\n$PROJ_DIR$\\include' 'CCDefines=BLINK_MS=500' \
        'CCListCFile=1'
"$vekhost" set "$project" -c Release $'CCDefines=BLINK_MS=500\nNDEBUG'
# Linker: a map file; the release image as an Intel hex file for the
# programmer (the debug image keeps Korvid's format).
set_all 'XList=1'
"$vekhost" set "$project" -c Release 'OutputFormat=intel-extended'
# Debugger: the board's JTAG ICE instead of the simulator.
set_all 'Driver=JTAG emulator'
