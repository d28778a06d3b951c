#!/usr/bin/env bash
# Rejects an #include that goes the wrong way between the plug-in's folders,
# and a plug-in header included by the host. Prints each offending line with
# the reason and exits 1; exits 0 when every include follows the layers.
#
# Usage: scripts/check-layers.sh [REPOSITORY]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# The layers of plugin/, lowest first. A folder may include a folder of a
# lower rank and one of its own rank, except that the four tools share a
# rank without including each other; devices/ holds data tables only and
# includes nothing of the plug-in's.
rank() {
    case "$1" in
        platform | sdk) echo 0 ;;
        paths | resources) echo 1 ;;
        options) echo 2 ;;
        behaviours) echo 3 ;;
        devices) echo 4 ;;
        target) echo 5 ;;
        tools | tools/general | tools/extra) echo 6 ;;
        linkconfig) echo 7 ;;
        tools/compiler | tools/assembler | tools/linker | tools/debugger) echo 8 ;;
        entry) echo 9 ;;
        *) echo -1 ;;
    esac
}
readonly kToolRank=8

# The layer of a path as includes spell it (relative to plugin/): its first
# folder, or tools/NAME for a tool's own files; empty for a bare file name,
# which names a file beside the includer.
layer() {
    case "$1" in
        tools/*/*) echo "tools/$(cut -d/ -f2 <<<"$1")" ;;
        */*) echo "${1%%/*}" ;;
        *) echo "" ;;
    esac
}

failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

# Prints "LINE PATH" for every quoted include of a file.
includes() {
    grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$1" | sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1 \2/' || true
}

check_plugin_file() {
    local file=$1 relative=${1#"$root/plugin/"}
    local from from_rank
    from=$(layer "$relative")
    from_rank=$(rank "$from")
    if ((from_rank < 0)); then
        fail "plugin/$relative: folder '$from' has no layer; give it one in scripts/check-layers.sh"
        return
    fi
    while read -r line included; do
        [ -n "$included" ] || continue
        local to to_rank where="plugin/$relative:$line: $from includes $included"
        to=$(layer "$included")
        [ -z "$to" ] || [ "$to" = "$from" ] && continue
        to_rank=$(rank "$to")
        if ((to_rank < 0)); then
            fail "$where: '$to' is not a folder of the plug-in"
        elif [ "$from" = devices ] && ((to_rank > 0)); then
            fail "$where: devices/ holds data tables only and includes nothing of the plug-in"
        elif ((to_rank > from_rank)); then
            fail "$where: a higher layer"
        elif ((to_rank == from_rank && from_rank == kToolRank)); then
            fail "$where: a tool includes another tool only through tools/general or tools/extra"
        fi
    done < <(includes "$file")
}

# The host reaches the plug-in through dlopen and sdk/ only. vekhost lists
# the parts from the device table, the one library both link.
check_host_file() {
    local file=$1 relative=${1#"$root/"}
    while read -r line included; do
        [ -n "$included" ] || continue
        case "$(layer "$included")" in
            "" | host | platform | sdk) ;;
            devices) [[ $relative == host/cli/* ]] ||
                fail "$relative:$line: includes $included: only vekhost itself reads the device table" ;;
            *) fail "$relative:$line: includes $included: the host includes no plug-in header" ;;
        esac
    done < <(includes "$file")
}

while IFS= read -r -d '' file; do
    check_plugin_file "$file"
done < <(find "$root/plugin" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -print0)
while IFS= read -r -d '' file; do
    check_host_file "$file"
done < <(find "$root/host" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if ((failures)); then
    echo "check-layers: $failures include(s) against the layers" >&2
    exit 1
fi
