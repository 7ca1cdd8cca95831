#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and
# runs every test with the test services, as CI does; a sanitizer report anywhere (a test,
# the program under test, a child) fails the run. Arguments go to ctest.
set -euo pipefail
SKYQUILL_SANITIZE=1 SKYQUILL_BUILD_DIR=build-asan exec bash "$(dirname "${BASH_SOURCE[0]}")/test.sh" "$@"
