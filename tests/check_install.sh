#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: the installed vekhost finds its
# plug-in and platform library without any help from the environment.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
unset VEKHOST_PLUGIN LD_LIBRARY_PATH
cd "$prefix"
version=$("$prefix/bin/vekhost" --version)
case "$version" in
  *"plug-in $prefix/"*"libvekavr.so"*) ;;
  *) echo "installed vekhost did not find the installed plug-in: $version" >&2; exit 1 ;;
esac
"$prefix/bin/vekhost" new demo.vkp
"$prefix/bin/vekhost" args demo.vkp assembler >/dev/null
