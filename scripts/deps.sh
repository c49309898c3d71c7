#!/usr/bin/env bash
# Makes sure the Debian packages the build (and, with "test", the tests) need are there.
# As root it installs what is missing; otherwise it says what to install and stops.
set -euo pipefail
packages=(cmake g++ make libncurses-dev)
if [ "${1:-run}" = test ]; then
  packages+=(libgtest-dev tmux faketime units locales)
fi
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "Missing packages. Please run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
