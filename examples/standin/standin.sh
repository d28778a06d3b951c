#!/bin/sh
# Stands in for the tool chain's programs, which are Windows programs, so
# that the example builds on any machine: it prints the command it was given
# and writes the file the real program would. bin/ holds it under the
# programs' names.
examples=$(cd "$(dirname "$0")/../.." && pwd)
tool=$(basename "$0")
printf "%s\n" "$tool $*"
unix() { printf '%s' "$1" | sed 's|^[Zz]:||; s|\\|/|g'; }
case "$tool" in
    klune.exe)
        # The linked file: what -o names, else the project's default.
        out=$examples/Exe/blinky.d90
        previous=
        for argument in "$@"; do
            [ "$previous" = -o ] && out=$(unix "$argument")
            previous=$argument
        done ;;
    *)
        name=${1##*\\}
        out=$examples/Obj/${name%.*}.r90 ;;
esac
mkdir -p "$(dirname "$out")"
printf "%s\n" "$tool $*" > "$out"
