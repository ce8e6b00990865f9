#!/usr/bin/env bash
# Writes pictures of the real program at a fixed time into OUT (default
# build/screenshots): the panel in 12- and 24-hour form, the text display,
# and the compact window; then the text display and the panel in a dark
# palette, the text display and the compact window at scale 2, and the text
# display, the settings dialog and the alarm dialog in German and in Russian.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
out=${1:-$build/screenshots}
mkdir -p "$out"
faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
[ -n "$faketime" ] || { echo "screenshots need the faketime package" >&2; exit 1; }
. "$root/tests/e2e/harness.sh"
HARNESS_NO_TRAY=1 harness_start || exit 1

# Extra environment for the program, NAME=value words.
SHOOT_ENV=()

# A dark palette the way a desktop hands it over: qt6ct with its dark scheme.
dark_palette() {
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
        >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    SHOOT_ENV=(QT_QPA_PLATFORMTHEME=qt6ct)
}

shoot() { # name settings-lines [keys [title of the window to take]]
    local name=$1 lines=$2 keys=${3:-} title=${4:-} app win
    mkdir -p "$XDG_CONFIG_HOME/Quellmark"
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n"SelLang"="2"\r\n%b' \
        "$lines" >"$XDG_CONFIG_HOME/Quellmark/registry.reg"
    (cd "$build/lib/polyhora" &&
        exec env "${SHOOT_ENV[@]}" FAKETIME='@2026-03-14 21:05:37' LD_PRELOAD="$faketime" \
            "$build/bin/polyhora") &
    app=$!
    win=$(harness_window "(Polyhora|Clock)" 15) || { harness_log "no window for $name"; kill $app; return 1; }
    if [ -n "$keys" ]; then
        xdotool windowactivate --sync "$win" key --clearmodifiers $keys
        if [ -n "$title" ]; then
            win=$(harness_window "$title" 10) || { harness_log "no $title for $name"; kill $app; return 1; }
        else
            win=$(harness_window "Clock" 5) || win=$(harness_window "Polyhora" 1)
        fi
    fi
    sleep 1.5
    import -window "$win" -frame "$out/$name.png" 2>/dev/null ||
        harness_log "could not take $name"
    kill -TERM $app
    wait $app 2>/dev/null
    harness_wait_for 10 sh -c "! xdotool search --name '^(Polyhora|Clock)\$'" ||
        harness_log "the window of $name did not go"
    echo "$out/$name.png"
}

shoot panel-12h '"GraphStat"="1"\r\n"DateStat"="1"\r\n"AlarmStat"="1"\r\n"AnnStat"="1"\r\n'
shoot panel-24h '"GraphStat"="1"\r\n"EuroStat"="1"\r\n"DateStat"="1"\r\n'
shoot text '"GraphStat"="0"\r\n"DateStat"="1"\r\n"AlarmStat"="1"\r\n'
shoot compact '"GraphStat"="1"\r\n"MiniStat"="1"\r\n'

dark_palette
shoot dark-text '"GraphStat"="0"\r\n"DateStat"="1"\r\n"AlarmStat"="1"\r\n'
shoot dark-panel '"GraphStat"="1"\r\n"DateStat"="1"\r\n"AlarmStat"="1"\r\n'
rm -rf "$XDG_CONFIG_HOME/qt6ct"

SHOOT_ENV=(QT_SCALE_FACTOR=2)
shoot scale2-text '"GraphStat"="0"\r\n"DateStat"="1"\r\n"AlarmStat"="1"\r\n'
shoot scale2-compact '"GraphStat"="1"\r\n"MiniStat"="1"\r\n'

# The desktop's language for the program alone; the main window's caption
# stays "Polyhora".
for lang in de:Einstellungen:'Wecker einstellen' ru:Настройки:'Настройка будильника'; do
    code=${lang%%:*} titles=${lang#*:}
    SHOOT_ENV=(LANGUAGE=$code)
    shoot $code-text '"GraphStat"="0"\r\n"DateStat"="1"\r\n"AlarmStat"="1"\r\n"AnnStat"="1"\r\n'
    shoot $code-settings '"GraphStat"="0"\r\n"DateStat"="1"\r\n' ctrl+s "${titles%%:*}"
    # Two minutes and two seconds: the units' plural forms, the longest in Russian.
    shoot $code-alarm '"AlarmStat"="1"\r\n"AnnStat"="1"\r\n"AnnMin"="2"\r\n"AlarmInt"="2"\r\n"QuietStat"="1"\r\n' \
        ctrl+a "${titles#*:}"
done
