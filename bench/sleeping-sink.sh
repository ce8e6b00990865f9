# Sourced inside a bench's private sound server. bench_add_sleeping_sink NAME
# adds a null sink NAME that the server suspends after 1 s without a stream,
# as a desktop's sink sleeps when nothing plays; the next stream wakes it.
# A recorder keeps it awake unless it records with
# PA_STREAM_DONT_INHIBIT_AUTO_SUSPEND. Sinks that are recorded the usual way
# (the default null sink) stay awake.
bench_add_sleeping_sink() {
    pactl load-module module-null-sink sink_name="$1" >/dev/null &&
        pactl load-module module-suspend-on-idle timeout=1 >/dev/null
}
