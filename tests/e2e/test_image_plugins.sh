#!/usr/bin/env bash
# The program's pictures are all PNG, read by Qt's own decoder: no image-format
# plugin (and with it no JPEG, GIF or SVG library) is mapped into it, not on a
# first start with its welcome, not after an idle while, not once the dialogs
# with their standard buttons and group boxes have opened.
set -u
bindir=$1
moduledir=$2
. "$(dirname "$0")/harness.sh"
harness_start || exit 1

plugins() { # pid
    grep -o '/imageformats/[^ ]*' "/proc/$1/maps" 2>/dev/null | sort -u | tr '\n' ' '
}

cd "$moduledir" || exit 1
harness_spawn "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}
welcome=$(harness_window "Welcome!" 15) || harness_fail "no welcome dialog"
sleep 0.5
found=$(plugins "$app")
[ -z "$found" ] || harness_fail "with the welcome shown: $found"
xdotool windowactivate --sync "$welcome" key --clearmodifiers Return
harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Welcome!\$'" ||
    harness_fail "welcome dialog did not close"
kill -TERM "$app"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "program did not end"

# A later start, left alone for a while: the dialogs are made, if ever, later.
harness_spawn "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}
main=$(harness_window "Polyhora" 15) || harness_fail "no main window"
sleep 10
found=$(plugins "$app")
[ -z "$found" ] || harness_fail "after 10 s of idle: $found"
# A dialog opened from its key maps none either, and closes again.
dialog_maps_none() { # key title
    local dialog found
    xdotool windowactivate --sync "$main" key --clearmodifiers "$1"
    dialog=$(harness_window "$2" 10) || harness_fail "no dialog '$2'"
    sleep 0.5
    found=$(plugins "$app")
    [ -z "$found" ] || harness_fail "with '$2' shown: $found"
    xdotool windowactivate --sync "$dialog" key --clearmodifiers Escape
    harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^$2\$'" ||
        harness_fail "'$2' did not close"
}
dialog_maps_none ctrl+s "Settings"
dialog_maps_none ctrl+a "Alarm settings"
echo "image plugins: none mapped"
