#!/usr/bin/env bash
# without-fds.sh COMMAND [ARG...]
# Runs COMMAND (in this process, by exec) with none of the caller's open
# files but standard input, output and error, and the descriptors named in
# KEEP_FDS (numbers, spaces between). A daemon, or a child it leaves behind,
# that holds on to a pipe of the test runner's keeps the runner waiting long
# after the test has ended. Sourced, it only defines without_fds_close.

# Closes them in the calling shell (a subshell, as a rule).
without_fds_close() {
    local keep=" ${KEEP_FDS:-} " fd
    for fd in /proc/"$BASHPID"/fd/*; do
        fd=${fd##*/}
        # 255 is the script bash reads, closed on exec anyway.
        if [ "$fd" -gt 2 ] && [ "$fd" -ne 255 ] && [[ $keep != *" $fd "* ]]; then
            { exec {fd}>&-; } 2>/dev/null
        fi
    done
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    without_fds_close
    unset KEEP_FDS
    exec "$@"
fi
