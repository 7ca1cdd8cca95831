#!/usr/bin/env bash
# Runs the start-up benchmark (bench/startup_bench.cpp) in a desktop session of its own: a
# virtual X server with a window manager, a session bus (which every desktop has; without
# one each start would spend its time launching one), the test sound server and, as root,
# the test print queue (a family's printer: the program finds one installed), all stopped
# afterwards. Each timed start of the program follows one of a bare Qt window
# (bench/bare_qt_window.cpp), so that both figures come side by side from the same machine.
#
# Usage: bench/startup_bench.sh [number of timed starts] [--starts-only]
#   STARTUP_BENCH_DISPLAY  display number of the X server (195)
#   STARTUP_BENCH_SCREEN   its screen size (1024x768)
#   BUILD_DIR              the build folder (build/ of the source tree)
#   STARTUP_BENCH_FOLDER   the program folder to measure ($BUILD_DIR/skyquill), for example
#                          that of an earlier version built elsewhere
#   STARTUP_BENCH_INSTALLED  measure the installed command of this root instead (a package
#                          unpacked with dpkg-deb -x, or a cmake --install prefix)
# The sound server and the print queue follow TEST_SERVICES_DIR and SKYQUILL_TEST_QUEUE, as
# for the tests.
set -euo pipefail
root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root_dir/build}
display_number=${STARTUP_BENCH_DISPLAY:-195}
screen=${STARTUP_BENCH_SCREEN:-1024x768}
program_folder=${STARTUP_BENCH_FOLDER:-$build_dir/skyquill}
starts=${1:-7}
shift || true

source "$root_dir/scripts/test-services.sh"
mkdir -p "$test_services_dir"

bench_pids=()
stop_bench_services() {
    local pid
    for pid in "${bench_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_test_services
}
trap stop_bench_services EXIT

start_sound_server
start_print_queue

export DISPLAY=":$display_number"
if xdpyinfo >/dev/null 2>&1; then
    echo "startup bench: the display $DISPLAY is in use; choose another with STARTUP_BENCH_DISPLAY" >&2
    exit 1
fi
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
bench_pids+=("$(sed -n 2p <<<"$bus")")

# The X server with its window manager; a server that goes away while it starts is started
# once more.
start_bench_x_server() {
    local x_pid wm_pid
    rm -f "/tmp/.X${display_number}-lock" "/tmp/.X11-unix/X${display_number}"
    Xvfb "$DISPLAY" -screen 0 "${screen}x24" -nolisten tcp >"$test_services_dir/bench-xvfb.log" 2>&1 &
    x_pid=$!
    bench_pids+=($x_pid)
    if wait_for 10 xdpyinfo; then
        openbox --sm-disable >"$test_services_dir/bench-openbox.log" 2>&1 &
        wm_pid=$!
        bench_pids+=($wm_pid)
        wait_for 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" && return 0
        kill "$wm_pid" 2>/dev/null || true
    fi
    kill "$x_pid" 2>/dev/null || true
    wait "$x_pid" 2>/dev/null || true
    return 1
}
if ! start_bench_x_server && ! start_bench_x_server; then
    echo "startup bench: the X server or its window manager did not start; see" \
         "$test_services_dir/bench-xvfb.log and bench-openbox.log" >&2
    exit 1
fi

echo "startup bench: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the run"
installed=()
[[ -n "${STARTUP_BENCH_INSTALLED:-}" ]] && installed=(--installed "$STARTUP_BENCH_INSTALLED")
"$build_dir/bench/startup_bench" "$program_folder" "$starts" "${installed[@]}" "$@"
echo "startup bench: load average $(cut -d' ' -f1-3 /proc/loadavg) after the run"
