#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ clang clang-format libgtest-dev libgmock-dev libbenchmark-dev
          libpugixml-dev libcli11-dev nlohmann-json3-dev pkg-config)
installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
install() {
  echo "setup: installing $*" >&2
  "${sudo_cmd[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$@" >/dev/null
}
missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
if ((${#missing[@]})); then
  install "${missing[@]}"
fi
# Boost 1.81, whose Regex is header-only: the plug-in then loads no Boost
# library and, through it, no ICU. It replaces the 1.74 headers. Where it
# cannot be had, Boost 1.74 with its compiled Regex builds the same code.
if ! installed libboost1.81-dev && ! install libboost1.81-dev; then
  echo "setup: libboost1.81-dev cannot be installed; building with Boost 1.74 and its compiled Regex" >&2
  installed libboost-regex-dev || install libboost-dev libboost-regex-dev
fi
