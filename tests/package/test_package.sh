#!/usr/bin/env bash
# test_package.sh BUILD_DIR
# Builds the Debian package, runs lintian and the desktop validators on it,
# installs it, starts the installed clock from another folder, removes the
# package and checks that nothing of it is left but the user's settings.
# Needs root for dpkg: exits 77 (skipped) without it.
set -u
build=$1
here=$(cd "$(dirname "$0")" && pwd)

log() { echo "[package] $*" >&2; }
fail() { log "FAIL: $*"; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
    log "skipped: installing a package needs root"
    exit 77
fi
# One package test at a time on a machine: several build trees may run their
# suites at once, and they share the one system package.
exec 9>/tmp/polyhora-package-test.lock
flock -w 280 9 || fail "another package test held the machine for too long"
if dpkg-query -W -f='${Status}' polyhora 2>/dev/null | grep -q 'ok installed'; then
    log "skipped: a polyhora package is installed already; leaving it alone"
    exit 77
fi
for tool in lintian desktop-file-validate appstreamcli dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run tools/install-deps.sh"
done

work=$(mktemp -d /tmp/polyhora-package.XXXXXX)
installed=
cleanup() {
    [ -n "$installed" ] && dpkg -P polyhora >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# ---- Build and inspect ----
rm -f "$build"/polyhora_*.deb
cmake --build "$build" --target package >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "the package did not build"; }
debs=("$build"/polyhora_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = polyhora ] || fail "package name"
[ -n "$(dpkg-deb -f "$deb" Section)" ] || fail "no section"
depends=$(dpkg-deb -f "$deb" Depends | tr -d ' ')
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libespeak-ng1 espeak-ng-data libcanberra0 \
    libcanberra-pulse sound-theme-freedesktop libpulse0 qt6-qpa-plugins; do
    grep -Eq "(^|,|\|)$dep(\(|,|\||$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

# Warnings count as failures; the tags the package accepts are overridden
# inside it, each with its reason.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian"; }

mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
out=$(desktop-file-validate "$work/root/usr/share/applications/org.polyhora.Polyhora.desktop" 2>&1) ||
    fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/"*.metainfo.xml >"$work/as.log" 2>&1 ||
    { cat "$work/as.log" >&2; fail "appstreamcli validate"; }
# Both carry every translation of packaging/po, the actions' names too.
for code in $(cat "$here/../../packaging/po/LINGUAS"); do
    grep -q "^Comment\[$code\]=" "$work/root/usr/share/applications/org.polyhora.Polyhora.desktop" &&
        [ "$(grep -c "^Name\[$code\]=" "$work/root/usr/share/applications/org.polyhora.Polyhora.desktop")" -eq 3 ] ||
        fail "desktop entry lacks its $code translation"
    grep -q "<summary xml:lang=\"$code\">" "$work/root/usr/share/metainfo/"*.metainfo.xml ||
        fail "metainfo lacks its $code translation"
done

grep -Eq "(^|,)qt6-wayland(\(|,|$)" <<<"$(dpkg-deb -f "$deb" Recommends | tr -d ' ')" ||
    fail "Recommends lacks qt6-wayland"
# D-Bus activation starts the installed launcher.
grep -qx 'Exec=/usr/bin/polyhora' "$work/root/usr/share/dbus-1/services/org.polyhora.Polyhora.service" ||
    fail "the D-Bus service file does not start /usr/bin/polyhora"

# ---- Install and run ----
installed=1
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i"; }
dpkg -L polyhora >"$work/files"
for f in /usr/bin/polyhora /usr/lib/polyhora/polyhora /usr/lib/polyhora/LANG.DAT \
    /usr/share/doc/polyhora/manual/index.html /usr/share/doc/polyhora/language-modules.md \
    /usr/share/doc/polyhora/copyright \
    /usr/share/doc/polyhora/changelog.Debian.gz /usr/share/man/man1/polyhora.1.gz \
    /usr/share/applications/org.polyhora.Polyhora.desktop /usr/share/icons/hicolor/scalable/apps/polyhora.svg \
    /usr/share/dbus-1/services/org.polyhora.Polyhora.service \
    /usr/share/icons/hicolor/48x48/apps/polyhora.png; do
    grep -qx "$f" "$work/files" || fail "the package lacks $f"
done
# A module for each line of the catalogue, and no other.
languages=$(grep -c . /usr/lib/polyhora/LANG.DAT)
[ "$languages" -gt 0 ] || fail "an empty LANG.DAT"
[ "$(grep -c '^/usr/lib/polyhora/.*\.DLL$' "$work/files")" -eq "$languages" ] ||
    fail "not one language module for each of the $languages lines of LANG.DAT"
while IFS= read -r line; do
    module=$(printf '%s' "$line" | tr -d '\r' | cut -c21-29)
    grep -qx "/usr/lib/polyhora/$module" "$work/files" || fail "LANG.DAT names $module, not installed"
done </usr/lib/polyhora/LANG.DAT

config=$work/config
bash "$here/../e2e/with-pulse.sh" bash "$here/installed_run.sh" "$config"
run=$?
[ $run -eq 0 ] || [ $run -eq 77 ] || fail "the installed program (status $run)"

# ---- Remove ----
dpkg -r polyhora >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -r"; }
installed=
dpkg-query -W -f='${Status}' polyhora 2>/dev/null | grep -q 'ok installed' && fail "still installed"
left=()
while read -r path; do
    [ "$path" = "/." ] && continue
    [ -e "$path" ] || [ -L "$path" ] || continue
    if [ -d "$path" ] && ! [ -L "$path" ]; then
        # A folder stays when another package owns it or it holds others' files.
        dpkg-query -S "$path" >/dev/null 2>&1 && continue
        [ -n "$(ls -A "$path")" ] && continue
    fi
    left+=("$path")
done <"$work/files"
[ -e /usr/lib/polyhora ] && left+=(/usr/lib/polyhora)
[ ${#left[@]} -eq 0 ] || fail "left after removal: ${left[*]}"
# The maintainer scripts stay registered until a purge, which leaves no trace.
dpkg -P polyhora >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -P"; }
status=$(dpkg-query -W -f='${Status}' polyhora 2>/dev/null)
case "$status" in "" | *not-installed) ;; *) fail "dpkg still holds the package: $status" ;; esac
if [ $run -eq 0 ]; then
    grep -q "^\"SelLang\"=\"$((languages - 1))\"" "$config/Quellmark/registry.reg" ||
        fail "the user's settings did not outlive the package"
fi
log "ok"
exit $run
