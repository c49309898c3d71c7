#!/usr/bin/env bash
# Makes sure the Debian packages the build (and, with "test", the tests; with "fuzz", the
# fuzz targets; with "deb", the Debian package; with "format", the format check) need are
# there.
# As root it installs what is missing, showing apt's own output; otherwise it says what to
# install and stops.
# Without dpkg (another distribution, a container without it) no package can be asked
# about: the commands the packages bring are looked for on PATH instead, what brings no
# command (a library, headers, data) is said to be assumed, and CMake names any library it
# then cannot find. The Debian package's own tools are then not needed for the tests (the
# package's test is skipped).
set -euo pipefail
profile=${1:-run}
# World time reads the zone files of tzdata through the C library.
packages=(cmake g++ make libncurses-dev tzdata)
if [ "$profile" = format ]; then
  packages=(clang-format)
fi
# The package is built by debhelper from debian/ (dpkg-buildpackage wants build-essential).
deb_packages=(dpkg-dev debhelper build-essential)
if [ "$profile" = deb ]; then
  packages+=("${deb_packages[@]}")
fi
if [ "$profile" = test ]; then
  packages+=(libgtest-dev tmux screen faketime units xterm xvfb xdotool x11-apps xfonts-base)
  # The package's test builds the package and checks it and its manual page; without
  # dpkg it is skipped.
  command -v dpkg-query >/dev/null && packages+=("${deb_packages[@]}" lintian mandoc)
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

# The commands a package brings, any one of which will do ("" when it brings none: a
# library, headers or data).
commands_of() {
  case "$1" in
    g++) echo "g++ c++ clang++" ;;  # any C++ compiler CMake can take
    clang) echo "clang++" ;;
    dpkg-dev) echo "dpkg-buildpackage" ;;
    debhelper) echo "dh" ;;
    xvfb) echo "Xvfb" ;;
    x11-apps) echo "xwd" ;;
    libncurses-dev | tzdata | build-essential | libgtest-dev | xfonts-base | libclang-rt*) ;;
    *) echo "$1" ;;
  esac
}

# What a package that brings no command stands for, as a system without dpkg names it.
assumed_as() {
  case "$1" in
    libncurses-dev) echo "the ncurses library and headers, with wide characters" ;;
    tzdata) echo "the time zone files" ;;
    build-essential) echo "the C library's headers" ;;
    libgtest-dev) echo "GoogleTest" ;;
    xfonts-base) echo "the X server's fixed fonts" ;;
    libclang-rt*) echo "clang's libFuzzer and sanitizer runtime" ;;
  esac
}

if ! command -v dpkg-query >/dev/null; then
  missing=()
  assumed=()
  for p in "${packages[@]}"; do
    commands=$(commands_of "$p")
    if [ -z "$commands" ]; then
      assumed+=("$(assumed_as "$p")")
      continue
    fi
    found=""
    for c in $commands; do command -v "$c" >/dev/null && found=$c && break; done
    [ -n "$found" ] || missing+=("${commands%% *}")
  done
  echo "No dpkg here: looked for the commands themselves."
  if [ ${#assumed[@]} -gt 0 ]; then
    echo "Assumed to be installed (not looked for):"
    printf '  %s\n' "${assumed[@]}"
  fi
  [ ${#missing[@]} -eq 0 ] && exit 0
  echo "Missing commands: ${missing[*]}"
  echo "Please install them with your system's package manager."
  exit 1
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
