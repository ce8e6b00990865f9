#!/usr/bin/env bash
# installed_run.sh CONFIG_DIR
# The installed clock on a fresh account, started from an unrelated folder:
# it runs in its program folder, finds its catalogue and modules without an
# error box, lists every language of its catalogue, and stores its settings
# on close.
set -u
config=$1
. "$(dirname "$0")/../e2e/harness.sh"
harness_start || exit 1
export XDG_CONFIG_HOME=$config
mkdir -p "$XDG_CONFIG_HOME" "$HARNESS_DIR/elsewhere"
cd "$HARNESS_DIR/elsewhere" || exit 1

error_box() { xdotool search --onlyvisible --name '^(Error|Horavox)$' >/dev/null 2>&1; }

harness_spawn /usr/bin/polyhora
app=${HARNESS_PIDS[-1]}
welcome=$(harness_window "Welcome!" 15) ||
    { error_box && harness_fail "an error box at start-up"; harness_fail "no welcome dialog"; }
main=$(harness_window "Polyhora" 5) || harness_fail "no main window"
[ "$(readlink "/proc/$app/cwd")" = /usr/lib/polyhora ] ||
    harness_fail "runs in $(readlink "/proc/$app/cwd"), not its program folder"
error_box && harness_fail "an error box at start-up"

xdotool windowactivate --sync "$welcome" key --clearmodifiers Return
harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Welcome!\$'" ||
    harness_fail "welcome dialog did not close"

# The last entry of the language list is chosen by the user: its position,
# stored as SelLang, tells how many entries the list holds.
xdotool windowactivate --sync "$main" key --clearmodifiers alt+l
sleep 0.3
xdotool key --clearmodifiers End
sleep 0.5
error_box && harness_fail "an error box after choosing the last language"
wmctrl -i -c "$main"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "program did not end on close"

reg="$XDG_CONFIG_HOME/Quellmark/registry.reg"
[ -f "$reg" ] || harness_fail "no settings file"
last=$(sed -n 's/^"SelLang"="\(-\?[0-9]*\)"$/\1/p' "$reg")
languages=$(grep -c . /usr/lib/polyhora/LANG.DAT)
[ "$last" = $((languages - 1)) ] ||
    harness_fail "SelLang is '$last' after choosing the last language, not $((languages - 1)): the list should hold the catalogue's $languages"
echo "installed program: ok"
