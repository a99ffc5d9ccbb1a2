#!/usr/bin/env bash
# Builds the library and the benchmark optimised (Release) and runs the benchmark on the
# sample configuration in etc/ (it reads a temporary copy): the library beside a bare
# Xerces-C reader that makes the same parses, in the steady state and at the first read of a
# process. --m32 builds and runs for the device's 32-bit x86 ABI (in out/bench-i386);
# further arguments go to the benchmark, e.g. --rounds 50 --processes 20.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

abi=native
if [[ ${1:-} == --m32 ]]; then
    abi=all
    shift
fi
qv_install_packages "$abi"

if [[ $abi == all ]]; then
    build=$QV_ROOT/out/bench-i386
    qv_configure_build "$build" -DCMAKE_TOOLCHAIN_FILE="$QV_ROOT/cmake/i386-linux-gnu.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DQVCONFIG_BUILD_TESTS=OFF -DQVCONFIG_BUILD_TOOLS=ON
else
    build=$QV_ROOT/out/bench
    qv_configure_build "$build" -DCMAKE_BUILD_TYPE=Release -DQVCONFIG_BUILD_TESTS=OFF -DQVCONFIG_BUILD_TOOLS=ON
fi
exec "$build/tools/qvconfig-bench" "$QV_ROOT/etc" "$@"
