#!/bin/sh
# Runs a test program ("$@") in a private mount namespace where /opt and /var/opt are empty
# tmpfs mounts holding /opt/quorvel/etc and /var/opt/quorvel/etc, so that tests of the fixed
# directories never touch the host's. When no such namespace can be made, the program runs
# with QVTEST_NO_PRIVATE_DIRS=1 and those tests skip. Also used for --gtest_list_tests, so
# nothing but the program writes to standard output.
set -u

fallback() {
    echo "private-dirs.sh: $1; tests of the fixed directories skip" >&2
    shift
    QVTEST_NO_PRIVATE_DIRS=1
    export QVTEST_NO_PRIVATE_DIRS
    exec "$@"
}

is_tmpfs() {
    [ "$(stat -f -c %T "$1" 2>/dev/null)" = tmpfs ]
}

if [ "${QVTEST_PRIVATE_DIRS_STAGE:-}" = inside ]; then
    unset QVTEST_PRIVATE_DIRS_STAGE
    # Mount nothing unless this really is a namespace of its own (the parent is outside it).
    own=$(readlink /proc/self/ns/mnt 2>/dev/null) || own=
    parent=$(readlink "/proc/$PPID/ns/mnt" 2>/dev/null) || parent=
    if [ -z "$own" ] || [ -z "$parent" ] || [ "$own" = "$parent" ]; then
        fallback "not in a mount namespace of its own" "$@"
    fi
    for dir in /opt /var/opt; do
        # Mount points only; a missing one is created empty, as the base system has it.
        [ -d "$dir" ] || mkdir -p "$dir" || fallback "cannot create $dir" "$@"
        mount -t tmpfs -o mode=0755 qvtest "$dir" 2>/dev/null || fallback "cannot mount a tmpfs on $dir" "$@"
        is_tmpfs "$dir" || fallback "$dir is not a tmpfs after mounting" "$@"
    done
    mkdir -p /opt/quorvel/etc /var/opt/quorvel/etc || fallback "cannot create the fixed directories" "$@"
    exec "$@"
fi

[ $# -gt 0 ] || { echo "usage: private-dirs.sh program [argument...]" >&2; exit 2; }

# As root a mount namespace is enough; otherwise a user namespace may provide one.
for flags in "-m" "-r -m"; do
    # shellcheck disable=SC2086
    if unshare $flags --propagation private true 2>/dev/null; then
        QVTEST_PRIVATE_DIRS_STAGE=inside
        export QVTEST_PRIVATE_DIRS_STAGE
        # shellcheck disable=SC2086
        exec unshare $flags --propagation private /bin/sh "$0" "$@"
    fi
done
fallback "no private mount namespace" "$@"
