#!/usr/bin/env bash
# Photographs the main windows of the real program in German, French and Spanish into
# docs/screens/<ll>/ (sign-in, main window, setup, an activity, the report card, the game
# set-up), to see the translations as a user does. For each language a virtual X server of
# 1366x768 with a window manager is started on a display of its own, the program is started
# in a copy of the program folder with LANG set, and it is used as a user would: a name typed
# in, the menus opened by their place in the menu bar (their words are the language's), an
# Addition run answered to its end. The menus and questions are read over the accessibility
# bus, as the end-to-end tests read them. The build must be there (cmake --build build).
# The languages' .qm files are the build's when it made them, else made here with lrelease
# from translations/skyquill_<ll>.ts.
#
#   bash scripts/take-language-screenshots.sh              German, French and Spanish
#   bash scripts/take-language-screenshots.sh de_DE        one language
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program_dir=$root/build/skyquill
program=$program_dir/skyquill
controls_script=$root/tests/e2e/atspi_controls.py
[[ -x $program ]] || { echo "no $program: build first (cmake --build build)" >&2; exit 1; }
for tool in Xvfb openbox xdotool import dbus-launch /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
lrelease=$(command -v lrelease || true)
[[ -n $lrelease ]] || lrelease=/usr/lib/qt6/bin/lrelease

languages=("$@")
[[ ${#languages[@]} -gt 0 ]] || languages=(de_DE fr_FR es_ES)
size=${SKYQUILL_SCREENSHOT_SIZE:-1366x768}
# Displays of this script's own, so that a test run beside it keeps its X server.
display=${SKYQUILL_SCREENSHOT_DISPLAY:-184}
work=$(mktemp -d)

pids=()
program_pid=
finish() {
    local pid
    [[ -z $program_pid ]] || kill "$program_pid" 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

wait_for() { # seconds, command...
    local tries=$(($1 * 10))
    shift
    while ((tries-- > 0)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

start_screen() {
    export DISPLAY=":$display"
    rm -f "/tmp/.X${display}-lock" "/tmp/.X11-unix/X${display}"
    Xvfb "$DISPLAY" -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for 10 xdpyinfo || { echo "Xvfb did not start on $DISPLAY" >&2; return 1; }
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" \
        || { echo "openbox did not start on $DISPLAY" >&2; return 1; }
}

# A session bus with the accessibility bus on it, through which the program is read.
start_accessibility_bus() {
    local launched
    launched=$(dbus-launch --sh-syntax)
    DBUS_SESSION_BUS_ADDRESS=$(sed -n "s/^DBUS_SESSION_BUS_ADDRESS='\(.*\)';$/\1/p" <<<"$launched")
    export DBUS_SESSION_BUS_ADDRESS
    pids+=("$(sed -n 's/^DBUS_SESSION_BUS_PID=\([0-9]*\);$/\1/p' <<<"$launched")")
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
    pids+=($!)
    sleep 1 # the bus registers itself on the session bus
}

# The program's controls on show, one a line: role, name, description, x, y, w, h, focused.
# The system's Python, which has the accessibility bus's module.
controls() { /usr/bin/python3 "$controls_script" "$program_pid" 2>/dev/null || true; }

# The centre of the n-th control on show of the role, "x y"; nothing when there is none.
centre_of() { # role n
    controls | awk -F'\t' -v role="$1" -v n="$2" \
        '$1 == role && $6 > 0 && ++seen == n { print int($4 + $6 / 2), int($5 + $7 / 2); exit }'
}

click_control() { # role n
    local place
    for _ in $(seq 50); do
        place=$(centre_of "$1" "$2")
        [[ -z $place ]] || break
        sleep 0.2
    done
    [[ -n $place ]] || { echo "no $1 number $2 on show" >&2; return 1; }
    # shellcheck disable=SC2086
    xdotool mousemove $place click 1
}

# Waits until the screen stays the same for a moment (or 10 s pass).
wait_for_still_screen() {
    local before= now
    for _ in $(seq 40); do
        sleep 0.25
        now=$(import -window root rgb:- 2>/dev/null | md5sum)
        [[ $now == "$before" ]] && return 0
        before=$now
    done
}

photograph() { # name
    wait_for_still_screen
    import -window root "$out/$1.png"
    echo "  $1.png"
}

active_window() { xdotool getactivewindow 2>/dev/null || true; }

# Waits until another window than the one given has the keyboard.
wait_for_other_window() { # window
    for _ in $(seq 100); do
        local now
        now=$(active_window)
        [[ -n $now && $now != "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}

# Closes the window that has the keyboard with Escape and waits until it has gone.
leave_window() {
    local window
    window=$(active_window)
    xdotool key --clearmodifiers Escape
    wait_for_other_window "$window" || echo "a window did not close with Escape" >&2
}

# The answer of the Addition question on show: the two numbers of one row.
addition_answer() {
    controls | awk -F'\t' '$1 == "label" && $2 ~ /^[0-9]+$/ { print $2, $5 + $7 / 2, $4 }' \
        | sort -k2,2n -k3,3n | awk '
            { if (NR > 1 && $2 - row < 6) { count++; sum += $1 } else { if (count == 2) { print sum; found = 1; exit } row = $2; count = 1; sum = $1 } }
            END { if (!found && count == 2) print sum }'
}

# Answers the questions of the run while its window has the keyboard (or 3 minutes pass).
answer_run() {
    local answer run_window
    run_window=$(active_window)
    for _ in $(seq 600); do
        [[ $(active_window) == "$run_window" ]] || return 0
        answer=$(addition_answer)
        if [[ -z $answer ]]; then
            sleep 0.3
            continue
        fi
        xdotool key --clearmodifiers BackSpace BackSpace BackSpace
        xdotool type --delay 30 "$answer"
        xdotool key --clearmodifiers Return
        sleep 0.6
    done
}

# The program folder of the run: a copy of the build's, with the language's translation.
make_program_folder() { # ll_CC
    local language=${1%%_*} folder=$work/folder-$1
    mkdir -p "$folder"
    (cd "$program_dir" && find . -type f ! -name skyquill -exec cp --parents {} "$folder" \;)
    mkdir -p "$folder/translations"
    if [[ ! -f $folder/translations/skyquill_$language.qm ]]; then
        "$lrelease" -silent "$root/translations/skyquill_$language.ts" \
            -qm "$folder/translations/skyquill_$language.qm"
    fi
    echo "$folder"
}

start_screen
start_accessibility_bus
status=0
for language in "${languages[@]}"; do
    out=$root/docs/screens/${language%%_*}
    mkdir -p "$out"
    folder=$(make_program_folder "$language")
    echo "photographing $language on $DISPLAY into $out"
    # Qt reads the language from these itself: the system needs no locale of it installed.
    (cd "$folder" && exec env LANG="$language.UTF-8" LANGUAGE="${language%%_*}" \
        LC_ALL="$language.UTF-8" "$program" >"$work/program-$language.log" 2>&1) &
    program_pid=$!
    # The title picture, then the sign-in with the keyboard in its name box.
    wait_for 20 sh -c "/usr/bin/python3 '$controls_script' $program_pid | grep -q '^text.*focused'" \
        || { echo "the sign-in did not come" >&2; status=1; }
    photograph sign-in
    sign_in=$(active_window)
    xdotool type --delay 50 Kim
    xdotool key --clearmodifiers Return
    wait_for_other_window "$sign_in"
    main=$(active_window)
    photograph main-window

    # The menu bar's entries are read in their order whatever their words: Exit, Activity,
    # Options. Options' first item is Setup.
    click_control "menu item" 3
    sleep 0.5
    xdotool key --clearmodifiers Down Return
    wait_for_other_window "$main"
    photograph setup
    leave_window

    # Activity, Games (its eighth item), Math Join: the game set-up.
    click_control "menu item" 2
    sleep 0.5
    for _ in $(seq 8); do xdotool key --clearmodifiers Down; done
    xdotool key --clearmodifiers Right Return
    wait_for_other_window "$main"
    photograph game-setup
    leave_window

    # Activity, Addition: answered to the end, then the name for the hall of fame (when the
    # run enters it) and the report card.
    click_control "menu item" 2
    sleep 0.5
    xdotool key --clearmodifiers Down Return
    wait_for_other_window "$main"
    photograph activity
    answer_run
    photograph run-end
    cp "$out/run-end.png" "$work/run-end-$language.png"
    for _ in 1 2; do
        # The name entry and the hall of fame stand before the card; the card is the window
        # with the Print button's picture, which the others do not have.
        if controls | awk -F'\t' '$1 == "text" || $1 == "entry" { found = 1 } END { exit !found }'; then
            xdotool key --clearmodifiers Return
            wait_for_still_screen
        fi
    done
    photograph report-card
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    rm -f "$out/run-end.png"
done
ls "$root"/docs/screens/*/
exit $status
