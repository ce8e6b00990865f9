#!/usr/bin/env bash
# Installs the Debian packages Polyhora needs, by what is to be done with it:
#
#   tools/install-deps.sh [SET...]      (no set: run)
#
#   run      build the program and run it (make run, make install)
#   package  build and check the Debian package (make package)
#   test     build everything and run every test (make test, test-asan, test-tsan)
#   bench    the benchmarks and their peer programs (make bench)
#   fuzz     the fuzzers (make fuzz)
#   orca     the screen reader run (make test-orca)
#   pictures the README's pictures (make screenshots)
#   all      every set
#
# A set brings the sets it builds on (needs below). This file is the one list
# of the packages; it installs only what is missing. A new set is one entry
# in each of the two tables.
set -euo pipefail

declare -A needs packages

needs[run]=""
packages[run]="
  cmake ninja-build g++ pkg-config make
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libcanberra-dev libpulse-dev libespeak-ng-dev
  qt6-l10n-tools gettext
  libespeak-ng1 espeak-ng-data libcanberra-pulse sound-theme-freedesktop
  qt6-qpa-plugins qt6-wayland qt6-translations-l10n fonts-dejavu-core fonts-urw-base35"
# (the translations are built with lupdate and lrelease and msgfmt; Qt's own
# are loaded at run time)

needs[package]="run"
packages[package]="dpkg-dev lintian desktop-file-utils appstream"

needs[test]="run package"
packages[test]="
  xvfb openbox trayer xdotool wmctrl x11-utils x11-xserver-utils x11-apps
  pulseaudio pulseaudio-utils sox dbus-x11 python3
  dbus-daemon dbus-bin python3-dbus python3-gi gir1.2-glib-2.0
  at-spi2-core python3-pyatspi
  libglib2.0-bin
  weston kwin-wayland xwayland
  libsm-dev libice-dev e2fsprogs
  faketime
  libx11-dev libxdamage-dev libxfixes-dev"
# (end-to-end: a private X server, window manager, tray, sound server and
# bus; the accessibility walk; the session's start of an autostart entry as
# GLib launches one; headless Wayland compositors, weston and KWin with its
# Xwayland; the session manager of the session-end test, and chattr that
# makes a folder read-only for root; a pinned clock; the benchmarks'
# headers, since a test build compiles them too)

needs[bench]="test"
packages[bench]="x11-apps espeak-ng"
# (the peer programs)

needs[fuzz]="run"
packages[fuzz]="clang libclang-rt-14-dev"

needs[orca]="test"
packages[orca]="orca speech-dispatcher"

needs[pictures]="test"
packages[pictures]="imagemagick qt6ct"
# (qt6ct hands over a dark palette)

wanted=()
add_set() {
  local set=$1
  [[ -v packages[$set] ]] || { echo "install-deps.sh: no set '$set'" >&2; exit 2; }
  local had
  for had in "${sets_done[@]}"; do [ "$had" = "$set" ] && return 0; done
  sets_done+=("$set")
  local base
  for base in ${needs[$set]}; do add_set "$base"; done
  # shellcheck disable=SC2206
  wanted+=(${packages[$set]})
}

sets_done=()
[ $# -eq 0 ] && set -- run
for set in "$@"; do
  if [ "$set" = all ]; then
    for each in "${!packages[@]}"; do add_set "$each"; done
  else
    add_set "$set"
  fi
done

missing=()
for p in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  # A package whose triggers are still running (another dpkg is at work) is
  # installed all the same.
  case "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" in
    installed | triggers-pending | triggers-awaited) ;;
    *) missing+=("$p") ;;
  esac
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
