#!/usr/bin/env bash
# Installs what is missing, builds, and starts Skyquill from its program folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build_dir/skyquill"
exec ./skyquill
