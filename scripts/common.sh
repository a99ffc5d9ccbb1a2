# Helpers shared by demo.sh and test.sh (sourced, not run).

QV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QV_JOBS=$(nproc)

# Debian 12 packages of the native build (library, demo, tests) and of the 32-bit x86 build.
QV_NATIVE_PACKAGES=(cmake make g++ pkg-config libxerces-c-dev libgtest-dev nettle-dev libudev-dev)
QV_I386_PACKAGES=(g++-multilib libxerces-c-dev:i386 libgtest-dev:i386 libudev-dev:i386 nettle-dev:i386)
# The fuzz target's clang build (test.sh) and the benchmark (bench.sh).
QV_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
QV_BENCH_PACKAGES=(libbenchmark-dev)

# qv_install_packages native|all [package...]: installs the packages with apt (root only);
# all adds the i386 ones; further packages are installed too.
qv_install_packages() {
    local packages=("${QV_NATIVE_PACKAGES[@]}")
    if [[ $(id -u) -ne 0 ]]; then
        echo "== not root: package installation skipped"
        return 0
    fi
    export DEBIAN_FRONTEND=noninteractive
    if [[ $1 == all ]]; then
        dpkg --add-architecture i386
        packages+=("${QV_I386_PACKAGES[@]}")
    fi
    packages+=("${@:2}")
    echo "== installing packages: ${packages[*]}"
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${packages[@]}" </dev/null
}

# qv_configure_build dir cmake-argument...: configures and builds with all cores; the build
# output is also kept in dir/build.log.
qv_configure_build() {
    local dir=$1
    shift
    cmake -S "$QV_ROOT" -B "$dir" "$@" || return 1
    cmake --build "$dir" --parallel "$QV_JOBS" 2>&1 | tee "$dir/build.log"
}
