#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and
# runs the unit, widget and end-to-end tests once with the test services. A sanitizer report
# anywhere (a test, the program under test, a child) fails the run: each report ends its
# process, and every report is also written to build-asan/sanitizer-reports/, which must
# stay empty. Leaks of the system's own libraries are named in tests/sanitizers/lsan.supp.
set -euo pipefail
root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root_dir/build-asan"

cmake -S "$root_dir" -B "$build_dir" -DSKYQUILL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$build_dir" -j2

reports="$build_dir/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# Children run as the user nobody write their reports here too.
chmod 1777 "$reports"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$root_dir/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"

source "$root_dir/scripts/test-services.sh"
trap stop_test_services EXIT
start_test_services
status=0
# The installed program is the release package, already tested by the README's test command;
# the screens test is a walk through every window for its pictures, which the other tests
# open too (in-process and end to end), and would add minutes to this run. This run is for
# what the sanitizers watch in the build's own programs.
(cd "$build_dir" && ctest --output-on-failure --timeout 900 \
    -E '^(e2e_test_installed_program|e2e_test_screens)$' "$@") || status=1
if compgen -G "$reports/*" >/dev/null; then
    echo "sanitize: sanitizer reports were written:"
    for report in "$reports"/*; do
        echo "==== $report"
        head -n 80 "$report"
    done
    status=1
fi
exit $status
