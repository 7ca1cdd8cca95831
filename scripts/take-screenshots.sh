#!/usr/bin/env bash
# Photographs every window of the real program at 1024x768 and at 1920x1080 into docs/screens/
# (the user guide's pictures), by running the screens test program with SKYQUILL_SCREENSHOT_DIR
# set. For each size a virtual X server of that size with a window manager is started on a
# display of its own; the sound server and (as root) the test print queue come from the test
# services. The build must be there (cmake --build build).
#
#   bash scripts/take-screenshots.sh            both sizes
#   bash scripts/take-screenshots.sh 1920x1080  one size
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/build/tests/e2e_test_screens
[[ -x $program ]] || { echo "no $program: build first (cmake --build build --target e2e_test_screens)" >&2; exit 1; }
out=$root/docs/screens
mkdir -p "$out"

# Displays of this script's own, so that a test run beside it keeps its X server.
first_display=${SKYQUILL_SCREENSHOT_DISPLAY:-194}
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1024x768 1920x1080)

export TEST_SERVICES_DIR=${TEST_SERVICES_DIR:-/tmp/skyquill-screenshots}
# shellcheck source=scripts/test-services.sh
source "$root/scripts/test-services.sh"

x_pids=()
finish() {
    local pid
    for pid in "${x_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_test_services
}
trap finish EXIT

start_screen() { # display size
    local display=$1 size=$2
    export DISPLAY=":$display"
    rm -f "/tmp/.X${display}-lock" "/tmp/.X11-unix/X${display}"
    Xvfb "$DISPLAY" -screen 0 "${size}x24" -nolisten tcp -noreset >"$TEST_SERVICES_DIR/xvfb-$display.log" 2>&1 &
    x_pids+=($!)
    wait_for 10 xdpyinfo || { echo "Xvfb $size did not start" >&2; return 1; }
    openbox --sm-disable >"$TEST_SERVICES_DIR/openbox-$display.log" 2>&1 &
    x_pids+=($!)
    wait_for 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" \
        || { echo "openbox did not start on $DISPLAY" >&2; return 1; }
}

mkdir -p "$TEST_SERVICES_DIR"
display=$first_display
status=0
for size in "${sizes[@]}"; do
    start_screen "$display" "$size"
    # The test services reuse this X server and add the sound server and the print queue.
    export SKYQUILL_TEST_DISPLAY=$display
    start_test_services
    echo "photographing at $size on $DISPLAY"
    if ! SKYQUILL_SCREENSHOT_DIR=$out "$program"; then
        echo "some windows at $size were not whole or did not open (see above)" >&2
        status=1
    fi
    display=$((display + 100))
done
ls "$out"
exit $status
