#!/usr/bin/env bash
# Installs the packages the build needs with Google Benchmark (as root, Debian 12), builds the
# library and the benchmark optimised (Release) in out/bench and runs the benchmark on the
# sample configuration in etc/ (it reads a temporary copy). Arguments go to the benchmark,
# e.g. --benchmark_filter=Factory.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

qv_install_packages native "${QV_BENCH_PACKAGES[@]}"

build=$QV_ROOT/out/bench
qv_configure_build "$build" -DCMAKE_BUILD_TYPE=Release -DQVCONFIG_BUILD_TESTS=OFF -DQVCONFIG_BUILD_TOOLS=ON
if [[ ! -x $build/tools/qvconfig-bench ]]; then
    echo "== bench: Google Benchmark was not found, qvconfig-bench is not built"
    exit 1
fi
exec "$build/tools/qvconfig-bench" "$QV_ROOT/etc" "$@"
