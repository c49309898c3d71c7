#!/usr/bin/env bash
# Makes sure the Debian packages the build (and, with "test", the tests; with "fuzz", the
# fuzz targets; with "deb", the Debian package; with "format", the format check) need are
# there.
# As root it installs what is missing, showing apt's own output; otherwise it says what to
# install and stops.
set -euo pipefail
profile=${1:-run}
# World time reads the zone files of tzdata through the C library.
packages=(cmake g++ make libncurses-dev tzdata)
if [ "$profile" = format ]; then
  packages=(clang-format)
fi
# The package is built by debhelper from debian/ (dpkg-buildpackage wants build-essential).
if [ "$profile" = test ] || [ "$profile" = deb ]; then
  packages+=(dpkg-dev debhelper build-essential)
fi
if [ "$profile" = test ]; then
  packages+=(libgtest-dev tmux screen faketime units lintian mandoc xterm xvfb xdotool x11-apps xfonts-base)
fi
if [ "$profile" = fuzz ]; then
  # libFuzzer's runtime ships per clang version: take the one of the clang that is there,
  # or the default one, which goes with the default clang.
  if command -v clang++ >/dev/null; then
    packages+=(clang "libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev")
  else
    packages+=(clang libclang-rt-dev)
  fi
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
  apt-get update
  apt-get install -y "${missing[@]}"
else
  echo "Missing packages. Please run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
