#!/usr/bin/env bash
# Where the sanitizers' reports go when the tests run under them, and the check that none
# was written. Sourced after setup.sh. Each report ends its process; every report is also
# written to $build_dir/sanitizer-reports/, which must stay empty. Leaks of the system's own
# libraries are named in tests/sanitizers/lsan.supp.

prepare_sanitizer_reports() {
    sanitizer_reports="$build_dir/sanitizer-reports"
    rm -rf "$sanitizer_reports"
    mkdir -p "$sanitizer_reports"
    # Children run as the user nobody write their reports here too.
    chmod 1777 "$sanitizer_reports"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=$sanitizer_reports/asan"
    export LSAN_OPTIONS="suppressions=$root_dir/tests/sanitizers/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$sanitizer_reports/ubsan"
}

# Fails, showing them, when any report was written.
check_sanitizer_reports() {
    compgen -G "$sanitizer_reports/*" >/dev/null || return 0
    echo "sanitizer reports were written:"
    local report
    for report in "$sanitizer_reports"/*; do
        echo "==== $report"
        head -n 80 "$report"
    done
    return 1
}
