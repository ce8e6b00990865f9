#!/usr/bin/env bash
# The real program on a fresh account: the window opens at 100, 100, the
# welcome dialog shows, a close through the window manager stores all
# settings as text, in store order.
set -u
bindir=$1
moduledir=$2
. "$(dirname "$0")/harness.sh"
# An open file of the test's own (the runner's pipes stand in the same
# place): none of the harness's daemons may keep it, or one left running
# would keep the runner waiting.
script=$(readlink -f "$0")
exec 9<"$script"
harness_start || exit 1
for pid in "${HARNESS_PIDS[@]}"; do
    for fd in /proc/"$pid"/fd/*; do
        [ "$(readlink "$fd")" = "$script" ] &&
            harness_fail "$(cat /proc/"$pid"/comm) ($pid) holds the test's open file at fd ${fd##*/}"
    done
done
exec 9<&-

cd "$moduledir" || exit 1
harness_spawn "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}

welcome=$(harness_window "Welcome!" 15) || harness_fail "no welcome dialog"
main=$(harness_window "Polyhora" 5) || harness_fail "no main window"
read -r fx fy < <(harness_frame_pos "$main")
[ "$fx $fy" = "100 100" ] || harness_fail "window frame at $fx $fy, not 100 100"

xdotool windowactivate --sync "$welcome" key --clearmodifiers Return
harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Welcome!\$'" ||
    harness_fail "welcome dialog did not close"

wmctrl -i -c "$main"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "program did not end on close"

reg="$XDG_CONFIG_HOME/Quellmark/registry.reg"
[ -f "$reg" ] || harness_fail "no settings file"
names=$(sed -n '/^\[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox\]/,/^\[/p' "$reg" |
    sed -n 's/^"\([A-Za-z]*\)"="[^"]*"$/\1/p' | tr '\n' ' ')
# Every value, in the order of a settings file as the program writes it.
golden="$(dirname "$0")/../settings_store/golden/defaults.reg"
expected=$(sed -n 's/^"\([A-Za-z]*\)"="[^"]*"$/\1/p' "$golden" | tr '\n' ' ')
[ -n "$expected" ] || harness_fail "no names in $golden"
[ "$names" = "$expected" ] || harness_fail "stored values: '$names'"
grep -q '^"WindowTop"="100"' "$reg" || harness_fail "WindowTop not 100"
echo "smoke: ok"

# Second start: the stored place, no welcome; SIGTERM still stores.
sed -i 's/^"WindowTop"=.*/"WindowTop"="200"/; s/^"WindowLeft"=.*/"WindowLeft"="150"/' "$reg"
harness_spawn "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}
main=$(harness_window "Polyhora" 15) || harness_fail "no main window on the second start"
read -r fx fy < <(harness_frame_pos "$main")
[ "$fx $fy" = "150 200" ] || harness_fail "second start: frame at $fx $fy, not 150 200"
sleep 0.5
xdotool search --onlyvisible --name '^Welcome!$' >/dev/null 2>&1 && harness_fail "welcome shown again"
rm -f "$reg"
kill -TERM "$app"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "program did not end on SIGTERM"
grep -q '^"WindowLeft"="150"' "$reg" || harness_fail "SIGTERM did not store the settings"
echo "smoke, second start: ok"

# Ctrl+C in the terminal it was started from stores as well.
sed -i 's/^"WindowLeft"=.*/"WindowLeft"="160"/' "$reg"
harness_spawn "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}
harness_window "Polyhora" 15 >/dev/null || harness_fail "no main window on the third start"
sleep 0.5
rm -f "$reg"
kill -INT "$app"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "program did not end on SIGINT"
grep -q '^"WindowLeft"="160"' "$reg" || harness_fail "SIGINT did not store the settings"
echo "smoke, SIGINT: ok"
