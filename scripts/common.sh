# Helpers shared by demo.sh and test.sh (sourced, not run).

QV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Parallel jobs of builds and tests; QV_JOBS in the environment sets fewer on a shared machine.
QV_JOBS=${QV_JOBS:-$(nproc)}

# Debian 12 packages of the native build (library, demo, tests) and of the 32-bit x86 build.
QV_NATIVE_PACKAGES=(cmake make g++ pkg-config libxerces-c-dev libgtest-dev nettle-dev libudev-dev)
QV_I386_PACKAGES=(g++-multilib libxerces-c-dev:i386 libgtest-dev:i386 libudev-dev:i386 nettle-dev:i386)
# The fuzz target's clang build (test.sh).
QV_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The format check of test.sh: clang-format 14, the version the sources are formatted with.
QV_FORMAT_PACKAGES=(clang-format)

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

# qv_check_format: names every C++ source of the repository that clang-format 14 would change
# (the style of .clang-format) and fails when there is one.
qv_check_format() {
    local format
    format=$(command -v clang-format-14 || command -v clang-format || true)
    if [[ -z $format ]] || ! "$format" --version | grep -q 'version 14\.'; then
        echo "== format: clang-format 14 not found"
        return 1
    fi
    local files=() file unformatted=0
    if git -C "$QV_ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        while IFS= read -r -d '' file; do
            [[ -f $QV_ROOT/$file ]] && files+=("$QV_ROOT/$file")
        done < <(git -C "$QV_ROOT" ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
    else
        while IFS= read -r -d '' file; do
            files+=("$file")
        done < <(find "$QV_ROOT/src" "$QV_ROOT/tests" "$QV_ROOT/tools" -name '*.cpp' -print0 -o -name '*.h' -print0)
    fi
    for file in "${files[@]}"; do
        if ! "$format" --style=file --dry-run -Werror "$file" >/dev/null 2>&1; then
            echo "== format: out of format: ${file#"$QV_ROOT"/}"
            unformatted=$((unformatted + 1))
        fi
    done
    if ((unformatted > 0)); then
        echo "== format: $unformatted of ${#files[@]} files out of format (clang-format -i formats them)"
        return 1
    fi
    echo "== format: ${#files[@]} files in format"
}

# qv_configure_build dir cmake-argument...: configures and builds with all cores; the build
# output is also kept in dir/build.log.
qv_configure_build() {
    local dir=$1
    shift
    cmake -S "$QV_ROOT" -B "$dir" "$@" || return 1
    cmake --build "$dir" --parallel "$QV_JOBS" 2>&1 | tee "$dir/build.log"
}
