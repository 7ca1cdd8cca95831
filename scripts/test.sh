#!/usr/bin/env bash
# Installs what is missing, builds, starts the test services (sound server, print queue,
# virtual X server), builds and installs the Debian package for the test of the installed
# program, and runs every test headless with ctest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$root_dir/scripts/test-services.sh"
source "$root_dir/scripts/install-package.sh"
install_package_for_tests
trap stop_test_services EXIT
start_test_services
cd "$build_dir"
ctest --output-on-failure --timeout 600 "$@"
