#!/usr/bin/env bash
# Installs the Debian packages Skyquill needs (those missing), then configures and builds it
# into build/, with the program folder in build/skyquill/. Sourced by run.sh and test.sh;
#   SKYQUILL_BUILD_TARGETS   what to build (everything when unset)
#   SKYQUILL_SANITIZE=1      build under AddressSanitizer and UBSan (as CI and sanitize.sh do)
#   SKYQUILL_BUILD_DIR       the build folder under the project (build)
set -euo pipefail
root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root_dir/${SKYQUILL_BUILD_DIR:-build}"

missing_packages() {
    local name status
    while read -r name; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        status=$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || echo "$name"
    done < "$root_dir/scripts/packages.txt"
}

install_missing_packages() {
    local missing
    missing=$(missing_packages | tr '\n' ' ')
    [[ -z "${missing// }" ]] && return 0
    if [[ $(id -u) -ne 0 ]]; then
        echo "Skyquill needs these Debian packages. Install them, then run this command again:"
        echo "  sudo apt-get install -y $missing"
        exit 1
    fi
    echo "Installing: $missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}

build_skyquill() {
    local flavour=(-DSKYQUILL_SANITIZE=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    if [[ "${SKYQUILL_SANITIZE:-}" == 1 ]]; then
        flavour=(-DSKYQUILL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1")
    fi
    # CI's build takes every warning for an error.
    if [[ "${CI:-}" == true ]]; then
        flavour+=(-DSKYQUILL_WERROR=ON)
    fi
    cmake -S "$root_dir" -B "$build_dir" "${flavour[@]}" >/dev/null
    local targets=()
    [[ -n "${SKYQUILL_BUILD_TARGETS:-}" ]] && read -r -a targets <<<"$SKYQUILL_BUILD_TARGETS"
    if [[ ${#targets[@]} -gt 0 ]]; then
        cmake --build "$build_dir" -j2 --target "${targets[@]}"
    else
        cmake --build "$build_dir" -j2
    fi
}

install_missing_packages
build_skyquill
