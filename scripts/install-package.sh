#!/usr/bin/env bash
# Builds the Debian package of Skyquill and installs it for the test of the installed
# program: with dpkg as root (as CI runs), otherwise unpacked into build/installed-root.
# Sourced after setup.sh; sets SKYQUILL_INSTALLED_ROOT.

install_package_for_tests() {
    (cd "$build_dir" && rm -f skyquill_*.deb && cpack -G DEB >/dev/null)
    local package
    package=$(ls "$build_dir"/skyquill_*.deb)
    if [[ $(id -u) -eq 0 ]]; then
        DEBIAN_FRONTEND=noninteractive dpkg -i "$package" >/dev/null
        export SKYQUILL_INSTALLED_ROOT=/
    else
        rm -rf "$build_dir/installed-root"
        dpkg-deb -x "$package" "$build_dir/installed-root"
        export SKYQUILL_INSTALLED_ROOT="$build_dir/installed-root"
    fi
    echo "package $(basename "$package") installed in $SKYQUILL_INSTALLED_ROOT"
}
