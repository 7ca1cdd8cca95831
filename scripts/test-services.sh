#!/usr/bin/env bash
# The services the tests use, started for one test run and stopped after it:
#  - a PulseAudio server with a null sink and one null source (playback and recording),
#  - a CUPS queue (SKYQUILL_TEST_QUEUE, "SkyquillTest") that writes every job to a PDF file
#    (as root only),
#  - a virtual X server with a window manager for the end-to-end tests.
# Sourced; call start_test_services and stop_test_services.

test_services_dir=${TEST_SERVICES_DIR:-/tmp/skyquill-test-services}
export SKYQUILL_TEST_PRINT_FILE="$test_services_dir/printed.pdf"
# The queue's name; runs side by side give each its own, and PRINTER makes it the default
# printer of every program the tests start.
export SKYQUILL_TEST_QUEUE=${SKYQUILL_TEST_QUEUE:-SkyquillTest}
export PRINTER=$SKYQUILL_TEST_QUEUE LPDEST=$SKYQUILL_TEST_QUEUE
test_services_pids=()
test_services_started_sound=0
test_services_missing=()

# A service that did not start: the tests that need it skip on a developer's machine, but
# under CI=true the run fails here with the reason, so that it cannot pass by skipping.
service_missing() {
    echo "test services: $*"
    test_services_missing+=("$*")
}

wait_for() { # seconds, command...
    local limit=$1; shift
    local tries=$((limit * 10))
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [[ $tries -le 0 ]] && return 1
        sleep 0.1
    done
}

start_sound_server() {
    export XDG_RUNTIME_DIR="$test_services_dir/xdg"
    mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
    # A server already running for this folder (an earlier run in the same session) is reused.
    if pactl info >/dev/null 2>&1; then
        echo "test services: reusing the running sound server"
        pactl set-default-sink test_sink; pactl set-default-source test_mic
        return 0
    fi
    test_services_started_sound=1
    pulseaudio -D -n --exit-idle-time=-1 --disallow-exit \
        --log-target="file:$test_services_dir/pulse.log" \
        --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=test_sink sink_properties=device.description=TestSink" \
        --load="module-null-source source_name=test_mic max_latency_msec=50 description=TestMic" \
        2>/dev/null || true
    if wait_for 10 pactl info; then
        pactl set-default-sink test_sink
        pactl set-default-source test_mic
        if ! pactl list short sources | grep -q test_mic; then
            service_missing "the sound server has no test source to record from"
            return 0
        fi
        echo "test services: sound server ready"
    else
        service_missing "the sound server did not start; see $test_services_dir/pulse.log"
        return 0
    fi
}

start_print_queue() {
    if [[ $(id -u) -ne 0 ]]; then
        service_missing "not root, so no test print queue; printing tests will skip"
        return 0
    fi
    # The queue writes to a file, which cupsd allows only with FileDevice set; a cupsd that
    # was already running (started by the package's install) must read the setting anew.
    if ! grep -q '^FileDevice Yes' /etc/cups/cups-files.conf 2>/dev/null; then
        echo 'FileDevice Yes' >> /etc/cups/cups-files.conf
        if pkill -x cupsd; then
            wait_for 10 sh -c '! pgrep -x cupsd' || true
        fi
    fi
    if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
        /usr/sbin/cupsd
        wait_for 15 sh -c "lpstat -r | grep -q 'is running'" || {
            service_missing "cupsd did not start"; return 0; }
    fi
    rm -f "$SKYQUILL_TEST_PRINT_FILE"
    if ! lpadmin -p "$SKYQUILL_TEST_QUEUE" -E -v "file://$SKYQUILL_TEST_PRINT_FILE" \
            -m lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd || ! lpadmin -d "$SKYQUILL_TEST_QUEUE"; then
        service_missing "the test print queue could not be made"
        return 0
    fi
    echo "test services: print queue $SKYQUILL_TEST_QUEUE writes to $SKYQUILL_TEST_PRINT_FILE"
}

start_x_server() {
    local display_number=${SKYQUILL_TEST_DISPLAY:-97}
    export DISPLAY=":$display_number"
    if xdpyinfo >/dev/null 2>&1; then
        echo "test services: reusing the X server on $DISPLAY"
        return 0
    fi
    rm -f "/tmp/.X${display_number}-lock" "/tmp/.X11-unix/X${display_number}"
    # -noreset: without it the server resets when its last client (the check below) leaves,
    # and a window manager that connects during the reset cannot open the display.
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp -noreset >"$test_services_dir/xvfb.log" 2>&1 &
    test_services_pids+=($!)
    wait_for 10 xdpyinfo || { service_missing "Xvfb did not start; see $test_services_dir/xvfb.log"; return 0; }
    openbox --sm-disable >"$test_services_dir/openbox.log" 2>&1 &
    test_services_pids+=($!)
    wait_for 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" \
        || { service_missing "the window manager did not start"; return 0; }
    echo "test services: X server on $DISPLAY"
}

start_test_services() {
    mkdir -p "$test_services_dir"
    start_sound_server
    start_print_queue
    start_x_server
    if [[ ${#test_services_missing[@]} -gt 0 && "${CI:-}" == "true" ]]; then
        echo "test services: under CI every service must run; missing:" >&2
        printf '  %s\n' "${test_services_missing[@]}" >&2
        return 1
    fi
}

stop_test_services() {
    local pid
    for pid in "${test_services_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [[ $test_services_started_sound -eq 1 ]]; then
        pulseaudio --kill >/dev/null 2>&1 || true
    fi
}
