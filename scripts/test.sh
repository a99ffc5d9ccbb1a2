#!/usr/bin/env bash
# Installs the packages the build needs (as root, Debian 12), checks that every C++ source is
# in the repository's clang-format style, then builds (warnings are errors) and runs the whole
# test suite three ways: native x86-64, the device's 32-bit x86 ABI (-m32) and native under
# ASan+UBSan. Then the fuzz target runs for about a minute in a clang build of its own.
# Afterwards the native build is installed into a temporary directory and a small
# client is built against it through the CMake package and through pkg-config.
# Build trees are kept in out/ (reused by the next run). Any failure ends the script.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

started=$SECONDS
summary=()
total_passed=0
total_failed=0
total_skipped=0

qv_install_packages all "${QV_FUZZ_PACKAGES[@]}" "${QV_FORMAT_PACKAGES[@]}"

# The format check comes first: a file out of format ends the run before anything is built.
echo
if ! qv_check_format; then
    echo "== format: FAILED"
    exit 1
fi
summary+=("$(printf '%-34s every C++ source in format' "format (clang-format 14):")")

# ctest_counts log: sets tests, failed and skipped from a ctest log.
ctest_counts() {
    local log=$1
    tests=$(sed -n 's/.* tests failed out of \([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)
    failed=$(sed -n 's/.*, \([0-9][0-9]*\) tests\{0,1\} failed out of.*/\1/p' "$log" | tail -n 1)
    skipped=$(grep -c -E '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "$log" || true)
    tests=${tests:-0}
    failed=${failed:-0}
}

# run_way name dir "ENV=value ..." cmake-argument...: configure, build, ctest; one summary line.
run_way() {
    local name=$1 dir=$2 envs=$3
    shift 3
    local begin=$SECONDS tests failed skipped warnings
    echo
    echo "== $name: configure and build in $dir"
    mkdir -p "$dir"
    # shellcheck disable=SC2086
    if ! (if [[ -n $envs ]]; then export $envs; fi && qv_configure_build "$dir" "$@"); then
        echo "== $name: FAILED (configure or build)"
        exit 1
    fi
    warnings=$(grep -c 'warning:' "$dir/build.log" || true)
    echo "== $name: ctest"
    # shellcheck disable=SC2086
    if ! env $envs ctest --test-dir "$dir" --output-on-failure --no-tests=ignore -j "$QV_JOBS" 2>&1 |
        tee "$dir/ctest.log"; then
        ctest_counts "$dir/ctest.log"
        echo "== $name: FAILED ($failed of $tests tests failed)"
        exit 1
    fi
    ctest_counts "$dir/ctest.log"
    local line
    line=$(printf '%-34s %4d passed, %d failed, %d skipped; %d compiler warnings; %ds' "$name:" \
        $((tests - failed - skipped)) "$failed" "$skipped" "$warnings" $((SECONDS - begin)))
    echo "== $line"
    summary+=("$line")
    total_passed=$((total_passed + tests - failed - skipped))
    total_failed=$((total_failed + failed))
    total_skipped=$((total_skipped + skipped))
}

out=$QV_ROOT/out
run_way "native x86-64 (RelWithDebInfo)" "$out/native" "" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVCONFIG_BUILD_TESTS=ON -DQVCONFIG_WARNINGS_AS_ERRORS=ON
run_way "i386 -m32 (RelWithDebInfo)" "$out/i386" "" \
    -DCMAKE_TOOLCHAIN_FILE="$QV_ROOT/cmake/i386-linux-gnu.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQVCONFIG_BUILD_TESTS=ON -DQVCONFIG_WARNINGS_AS_ERRORS=ON
# Leaks fail a test; the slow unwinder gives whole stacks through Xerces-C (no frame pointers).
run_way "native ASan+UBSan (Debug)" "$out/sanitize" \
    "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1" \
    -DCMAKE_BUILD_TYPE=Debug -DQVCONFIG_SANITIZE=ON -DQVCONFIG_BUILD_TESTS=ON -DQVCONFIG_WARNINGS_AS_ERRORS=ON

# The fuzz target: a clang build of its own (library and target instrumented for libFuzzer,
# ASan and UBSan), run for a bounded time from one seed per configuration class and index
# file. Any crash,
# leak or sanitizer report fails; the input that caused it is kept in out/fuzz/.
echo
fuzz=$out/fuzz
echo "== fuzz: configure and build in $fuzz"
begin=$SECONDS
mkdir -p "$fuzz"
if ! (export CC=clang CXX=clang++ && qv_configure_build "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQVCONFIG_FUZZ=ON -DQVCONFIG_BUILD_TESTS=OFF -DQVCONFIG_WARNINGS_AS_ERRORS=ON); then
    echo "== fuzz: FAILED (configure or build)"
    exit 1
fi
rm -rf "$fuzz/corpus"
mkdir -p "$fuzz/corpus"
"$fuzz/tools/qvconfig-fuzz" --write-seeds="$fuzz/corpus"
echo "== fuzz: 60 s over the instance and index files, read and validated at debug levels 0 and 3"
# Standard output and error of the library are closed (invalid inputs log a lot); libFuzzer and
# the sanitizers still report on a copy of the standard error.
if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$fuzz/tools/qvconfig-fuzz" -max_total_time=60 -detect_leaks=1 -close_fd_mask=3 \
    -dict="$QV_ROOT/tools/fuzz.dict" -artifact_prefix="$fuzz/" "$fuzz/corpus" >"$fuzz/fuzz.log" 2>&1 ||
    grep -q -E 'ERROR: |runtime error:' "$fuzz/fuzz.log"; then
    tail -n 60 "$fuzz/fuzz.log"
    echo "== fuzz: FAILED (see $fuzz/fuzz.log)"
    exit 1
fi
runs=$(sed -n 's/^Done \([0-9][0-9]*\) runs.*/\1/p' "$fuzz/fuzz.log" | tail -n 1)
line=$(printf '%-34s %4d runs, no crash, leak or sanitizer report; %ds' "fuzz (clang, libFuzzer):" \
    "${runs:-0}" $((SECONDS - begin)))
echo "== $line"
summary+=("$line")

# The installed package: headers, library with its SONAME, CMake package, pc file, sample
# configuration below DESTDIR (never the host's /opt or /var/opt).
echo
echo "== installed package"
begin=$SECONDS
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
[[ -n $stage && $stage != / ]]
DESTDIR=$stage cmake --install "$out/native" --prefix /usr/local

fail() {
    echo "== installed package: FAILED ($1)"
    exit 1
}
prefix=$stage/usr/local
pcfile=$(find "$prefix" -name qvconfig.pc -print -quit)
config=$(find "$prefix" -name qvconfigConfig.cmake -print -quit)
[[ -n $pcfile ]] || fail "no qvconfig.pc"
[[ -n $config ]] || fail "no qvconfigConfig.cmake"
[[ -f $prefix/include/qvconfig/framework/ConfigFileInfo.h ]] || fail "public headers missing"
library=$(find "$prefix" -name 'libqvconfig.so.*.*' -print -quit)
readelf -d "$library" | grep -q 'SONAME.*\[libqvconfig\.so\.1\]' || fail "SONAME of $library"
if [[ -f $QV_ROOT/etc/DeviceConfiguration.xml ]]; then
    [[ -f $stage/opt/quorvel/etc/DeviceConfiguration.xml ]] || fail "index file not in the schema directory"
    [[ ! -e $stage/var/opt/quorvel/etc/DeviceConfiguration.xml ]] || fail "index file in the instance directory"
fi

consumer=$stage/consumer-cmake
cmake -S "$QV_ROOT/tests/consumer" -B "$consumer" -DCMAKE_PREFIX_PATH="$prefix" || fail "find_package"
cmake --build "$consumer" --parallel "$QV_JOBS" || fail "build through find_package"
printed=$("$consumer/consumer") || fail "client built through find_package did not run"
[[ $printed == Analog ]] || fail "client built through find_package printed '$printed'"
echo "== client through find_package printed: $printed"

export PKG_CONFIG_PATH=${pcfile%/*}
pkg-config --exists qvconfig || fail "pkg-config does not find qvconfig"
[[ " $(pkg-config --libs qvconfig) " != *" -lnettle "* ]] || fail "nettle in Libs"
[[ " $(pkg-config --static --libs qvconfig) " == *" -lnettle "* ]] || fail "nettle not in the static libs"
[[ " $(pkg-config --libs qvconfig) " != *" -ludev "* ]] || fail "libudev in Libs"
[[ " $(pkg-config --static --libs qvconfig) " == *" -ludev "* ]] || fail "libudev not in the static libs"
read -r -a flags <<<"$(pkg-config --cflags --libs qvconfig)"
g++ -std=c++17 -Wall -Wextra "$QV_ROOT/tests/consumer/main.cpp" "${flags[@]}" \
    -Wl,-rpath,"$(pkg-config --variable=libdir qvconfig)" -o "$stage/consumer-pc" || fail "build through pkg-config"
printed=$("$stage/consumer-pc") || fail "client built through pkg-config did not run"
[[ $printed == Analog ]] || fail "client built through pkg-config printed '$printed'"
echo "== client through pkg-config printed: $printed"
summary+=("$(printf '%-34s %4d passed, 0 failed; %ds' "installed package:" 2 $((SECONDS - begin)))")
total_passed=$((total_passed + 2))

echo
echo "== summary ($((SECONDS - started))s)"
for line in "${summary[@]}"; do
    echo "   $line"
done
echo "test.sh: $total_passed passed, $total_failed failed, $total_skipped skipped"
