#!/usr/bin/env bash
# Installs the packages the build needs (as root, Debian 12), builds the library and the demo,
# and runs the demo on a copy of the sample configuration in etc/ (the library may write
# default copies into the instance directory, so etc/ itself is never handed to it).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

qv_install_packages native

build=$QV_ROOT/out/demo
qv_configure_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVCONFIG_BUILD_TESTS=OFF -DQVCONFIG_BUILD_TOOLS=ON

if [[ ! -d $QV_ROOT/etc ]]; then
    echo "== demo: no sample configuration in $QV_ROOT/etc"
    exit 1
fi
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
cp -R "$QV_ROOT/etc/." "$config/"

echo "== qvconfig-demo $config $config"
status=0
"$build/tools/qvconfig-demo" "$config" "$config" || status=$?
if [[ $status -eq 0 ]]; then
    echo "== demo: the sample configuration is valid"
else
    echo "== demo: the sample configuration is not valid (exit status $status)"
fi
exit "$status"
