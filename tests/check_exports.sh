#!/usr/bin/env bash
# The plug-in library must export its four entry points and nothing else.
set -euo pipefail
library=$1
actual=$(nm -D --defined-only "$library" | awk '{print $3}' | sort)
expected=$(printf '%s\n' CreateVekDLL GetHelpId SupportsContextHelp VekInterfaceVersion)
if [ "$actual" != "$expected" ]; then
  echo "exported symbols of $library:" >&2
  echo "$actual" >&2
  exit 1
fi
