#!/usr/bin/env bash
# Installs what is missing, builds, and starts Skyquill from its program folder.
set -euo pipefail
# Only what the program needs: not the tests and benchmarks.
export SKYQUILL_BUILD_TARGETS="skyquill program_folder"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build_dir/skyquill"
exec ./skyquill
