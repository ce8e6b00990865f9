#!/usr/bin/env bash
# Every text the sources show has a finished translation in every .ts file,
# a text with a number has as many forms as its language counts, and the .ts
# files hold nothing the sources no longer show: lupdate over a copy of them
# changes nothing. Usage: check_translations.sh <lupdate> <source dir>
set -euo pipefail
lupdate=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src"/translations/polyhora_*.ts "$work"/
cd "$src"
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h,ui \
    alarm app clock dialogs display platform settings_store speech translations tray \
    -ts "$work"/polyhora_*.ts >"$work/lupdate.log" 2>&1
status=0
for ts in "$work"/polyhora_*.ts; do
    name=$(basename "$ts")
    if grep -q 'type="unfinished"' "$ts"; then
        echo "$name: texts without a translation (make translations, then translate):"
        grep -B2 'type="unfinished"' "$ts" | grep '<source>' | sed 's/^ */  /'
        status=1
    elif grep -q '<numerusform></numerusform>\|<translation></translation>' "$ts"; then
        # lupdate gives a number's missing forms empty and finished: Qt
        # would show nothing for such a number.
        echo "$name: empty translations or forms of a number:"
        grep -B6 '<numerusform></numerusform>\|<translation></translation>' "$ts" |
            grep '<source>' | sed 's/^ */  /'
        status=1
    elif ! cmp -s "$ts" "$src/translations/$name"; then
        echo "$name: not as lupdate leaves it (run make translations):"
        diff "$src/translations/$name" "$ts" | head -20
        status=1
    fi
done
exit $status
