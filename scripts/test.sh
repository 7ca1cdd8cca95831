#!/usr/bin/env bash
# Installs what is missing, builds, starts the test services (sound server, print queue,
# virtual X server), builds and installs the Debian package for the test of the installed
# program, and runs every test headless with ctest. With SKYQUILL_SANITIZE=1 (as CI runs it)
# everything is built under AddressSanitizer and UBSan, and a report of either fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$root_dir/scripts/test-services.sh"
source "$root_dir/scripts/install-package.sh"
if [[ "${SKYQUILL_SANITIZE:-}" == 1 ]]; then
    source "$root_dir/scripts/sanitizer-reports.sh"
    prepare_sanitizer_reports
fi
install_package_for_tests
trap stop_test_services EXIT
start_test_services
status=0
(cd "$build_dir" && ctest --output-on-failure --timeout 900 "$@") || status=1
if [[ "${SKYQUILL_SANITIZE:-}" == 1 ]]; then
    check_sanitizer_reports || status=1
fi
exit $status
