#!/usr/bin/env bash
# pinned-clock.sh COMMAND [ARG...]
# Runs COMMAND with its wall clock pinned by libfaketime to
# POLYHORA_SPEAK_AT (a local time; default below, a minute's change within
# the run), so that what the modules say never depends on the real time.
set -u
faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
[ -n "$faketime" ] || { echo "libfaketime (package faketime) is not installed" >&2; exit 1; }
FAKETIME="@${POLYHORA_SPEAK_AT:-2026-03-31 23:59:50}" LD_PRELOAD="$faketime" exec "$@"
