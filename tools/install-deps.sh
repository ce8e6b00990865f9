#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Polyhora need.
# This file is the one list of them. It installs only what is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config make
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # the translations (lupdate, lrelease) and Qt's own, loaded at run time
  qt6-l10n-tools qt6-translations-l10n
  # the desktop entry's and metainfo's translations (msgfmt)
  gettext
  libcanberra-dev libpulse-dev libespeak-ng-dev
  # run
  libespeak-ng1 espeak-ng-data libcanberra-pulse sound-theme-freedesktop
  qt6-qpa-plugins qt6-wayland fonts-dejavu-core fonts-urw-base35
  # end-to-end tests
  xvfb openbox trayer xdotool wmctrl x11-utils x11-xserver-utils x11-apps
  pulseaudio pulseaudio-utils sox dbus-x11 python3
  # the session's start of an autostart entry, as GLib launches one
  libglib2.0-bin
  # headless Wayland compositors for the Wayland tests: weston, and KWin
  # with its Xwayland
  weston kwin-wayland xwayland
  # the session manager of the session-end test; chattr makes a folder
  # read-only for root
  libsm-dev libice-dev e2fsprogs
  # a pinned clock for tests that hear the time, and for the README's pictures
  faketime
  # pictures for the README (make screenshots); qt6ct hands over a dark palette
  imagemagick qt6ct
  # the Debian package and its checks
  dpkg-dev lintian desktop-file-utils appstream
  dbus-daemon dbus-bin python3-dbus python3-gi gir1.2-glib-2.0
  at-spi2-core python3-pyatspi
  # the screen reader run (make test-orca)
  orca speech-dispatcher
  # fuzzing (make fuzz)
  clang libclang-rt-14-dev
  # benchmarks: the peer programs and the window probe
  x11-apps espeak-ng libx11-dev libxdamage-dev libxfixes-dev
)

missing=()
for p in "${packages[@]}"; do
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
