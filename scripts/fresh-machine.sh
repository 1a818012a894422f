#!/usr/bin/env bash
# Checks that run.sh and test.sh work on a freshly installed Debian 12. Each step gets its own
# minimal system made by debootstrap (no package lists, nothing beyond minbase) with a clean clone of
# this repository's HEAD, and runs in a chroot there, so every package the scripts need has to be
# installed by the scripts themselves. Slow (it installs Qt and the compilers twice); run by hand.
#
# Usage: scripts/fresh-machine.sh [--work DIR] [--cache DIR] [--keep] [run|test|all]
#   run     ./run.sh must bring up the main window on an Xvfb server of this machine
#   test    ./test.sh must pass
#   all     both (the default), each in its own fresh system
#   --work DIR   scratch folder for the systems and the logs (default /var/tmp/zelmora-fresh)
#   --cache DIR  keeps the bootstrapped base system and the downloaded packages there between runs;
#                the installs themselves still run in every fresh system
#   --keep       keeps the system of a passed step too (a failed step's is always kept)
# Needs root (debootstrap, chroot, mounts). The mounts live in a private mount namespace, so the
# machine's own mount table never sees them.
set -uo pipefail

readonly TITLE="Zelmora By Brenwick"
readonly SUITE=bookworm
readonly RUN_BOUND=1800   # seconds for run.sh to install, build and show its window
readonly TEST_BOUND=7200  # seconds for test.sh to install, build and pass
readonly PATH_IN_CHROOT=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

usage() {
    sed -n '7,16s/^# \{0,1\}//p' "$0"
}

die() {
    echo "fresh-machine: $*" >&2
    exit 2
}

ARGS=("$@")
WORK=/var/tmp/zelmora-fresh
CACHE=
KEEP=0
STEP=all
while [ $# -gt 0 ]; do
    case $1 in
        --work) [ $# -ge 2 ] || die "--work needs a folder"; WORK=$2; shift ;;
        --work=*) WORK=${1#--work=} ;;
        --cache) [ $# -ge 2 ] || die "--cache needs a folder"; CACHE=$2; shift ;;
        --cache=*) CACHE=${1#--cache=} ;;
        --keep) KEEP=1 ;;
        run | test | all) STEP=$1 ;;
        -h | --help) usage; exit 0 ;;
        *) usage >&2; exit 2 ;;
    esac
    shift
done

[ "$(id -u)" -eq 0 ] || die "needs root (debootstrap, chroot and mounts)"

# Everything below runs in its own mount namespace: what it mounts is gone with it, even if it is
# killed before its trap can unmount.
if [ -z "${ZELMORA_FRESH_NAMESPACE:-}" ]; then
    exec env ZELMORA_FRESH_NAMESPACE=1 unshare --mount --propagation private -- \
        bash "$(readlink -f "${BASH_SOURCE[0]}")" "${ARGS[@]}"
fi

REPO=$(git -c safe.directory='*' -C "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")" rev-parse --show-toplevel) ||
    die "the script is not inside a git repository"
HEAD_COMMIT=$(git -c safe.directory='*' -C "$REPO" rev-parse HEAD) || die "$REPO has no commit"
WORK=$(realpath -m "$WORK")
[ -n "$CACHE" ] && CACHE=$(realpath -m "$CACHE")
for dir in "$WORK" ${CACHE:+"$CACHE"}; do
    case "$dir/" in
        "$REPO/"*) die "$dir is inside the repository; choose a folder outside it" ;;
    esac
done

mkdir -p "$WORK" ${CACHE:+"$CACHE"} || die "cannot create $WORK"
exec 9>"$WORK/.lock"
flock -n 9 || die "another check is using $WORK"
LOGS=$WORK/logs/$(date +%Y%m%d-%H%M%S)
mkdir -p "$LOGS"
ARCH=$(dpkg --print-architecture)

MOUNTS=()    # mount points, in the order they were mounted
ROOTS=()     # chroots whose processes are stopped on exit
JOBS=()      # background jobs of this script, as process ids (or -group ids) to stop on exit
XVFB_PID=

# attach <mount point> <mount arguments>...: mounts and remembers it for detach_all.
attach() {
    local target=$1
    shift
    mount "$@" "$target" || return 1
    MOUNTS+=("$target")
}

# detach <mount point>: unmounts one mount made by attach.
detach() {
    local i
    for i in "${!MOUNTS[@]}"; do
        if [ "${MOUNTS[i]}" = "$1" ]; then
            umount "$1" || umount -l "$1" || echo "fresh-machine: cannot unmount $1" >&2
            unset 'MOUNTS[i]'
        fi
    done
    MOUNTS=("${MOUNTS[@]}")
}

detach_all() {
    local i
    for ((i = ${#MOUNTS[@]} - 1; i >= 0; i--)); do
        umount "${MOUNTS[i]}" || umount -l "${MOUNTS[i]}" || echo "fresh-machine: cannot unmount ${MOUNTS[i]}" >&2
    done
    MOUNTS=()
}

# stop_processes_in <root>: ends every process whose root folder is that chroot (package scripts,
# builds, the program), so that its mounts can go. Looks again each time, since apt starts dpkg in a
# session of its own and a dying script may still start a command: 5 s of TERM, then KILL.
stop_processes_in() {
    local root=$1 round signal=TERM pids
    for round in $(seq 200); do
        mapfile -t pids < <(find /proc -mindepth 2 -maxdepth 2 -name root -lname "$root" 2>/dev/null |
            cut -d/ -f3)
        [ ${#pids[@]} -eq 0 ] && return 0
        [ "$round" -gt 50 ] && signal=KILL
        kill -s "$signal" "${pids[@]}" 2>/dev/null
        sleep 0.1
    done
    echo "fresh-machine: still running in $root: ${pids[*]}" >&2
}

stop_xvfb() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=
    fi
}

cleanup() {
    local root
    [ ${#JOBS[@]} -gt 0 ] && kill -TERM -- "${JOBS[@]}" 2>/dev/null
    for root in "${ROOTS[@]}"; do
        stop_processes_in "$root"
    done
    detach_all
    stop_xvfb
    rm -f "$WORK/base.tar"
}
trap cleanup EXIT
trap 'echo "fresh-machine: interrupted; stopping and unmounting" >&2; exit 130' INT
trap 'echo "fresh-machine: stopped; stopping and unmounting" >&2; exit 143' TERM

elapsed() {
    local s=$(($(date +%s) - $1))
    printf '%dm %02ds' $((s / 60)) $((s % 60))
}

# ensure_host_packages <package>...: what this script itself needs on this machine.
ensure_host_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "fresh-machine: installing on this machine: ${missing[*]}"
    {
        apt-get update &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    } >>"$LOGS/host.log" 2>&1 || die "installing ${missing[*]} failed; see $LOGS/host.log"
}

# debian_sources: "URI SUITE" for each enabled deb source of this machine, one-line and deb822.
debian_sources() {
    local list
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] || continue
        awk '$1 == "deb" {
                 sub(/\[[^]]*\]/, "")
                 print $2, $3
             }' "$list"
    done
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] || continue
        awk 'function flush(   u, s, n, m, i, j) {
                 if (types ~ /(^|[ \t])deb([ \t]|$)/ && enabled != "no") {
                     n = split(uris, u, " ")
                     m = split(suites, s, " ")
                     for (i = 1; i <= n; i++)
                         for (j = 1; j <= m; j++)
                             print u[i], s[j]
                 }
                 types = uris = suites = enabled = field = ""
             }
             /^[ \t]*#/ { next }
             /^[ \t]*$/ { flush(); next }
             /^[ \t]/ {
                 if (field == "types") types = types " " $0
                 else if (field == "uris") uris = uris " " $0
                 else if (field == "suites") suites = suites " " $0
                 next
             }
             {
                 field = tolower(substr($0, 1, index($0, ":") - 1))
                 value = substr($0, index($0, ":") + 1)
                 if (field == "types") types = value
                 else if (field == "uris") uris = value
                 else if (field == "suites") suites = value
                 else if (field == "enabled") { gsub(/[ \t]/, "", value); enabled = tolower(value) }
             }
             END { flush() }' "$list"
    done
}

# The fresh systems use this machine's own mirrors for the suite, its updates and its security fixes.
SOURCES=$(debian_sources | awk -v suite="$SUITE" \
    '$2 == suite || $2 == suite "-updates" || $2 == suite "-security" { if (!seen[$0]++) print }')
MIRROR=$(awk -v suite="$SUITE" '$2 == suite { print $1; exit }' <<<"$SOURCES")
[ -n "$MIRROR" ] || die "no '$SUITE' source in /etc/apt/sources.list or /etc/apt/sources.list.d/"

# make_base: a bootstrapped minbase system as a tarball in BASE_TAR (the cached one if there is).
make_base() {
    local start status
    start=$(date +%s)
    if [ -n "$CACHE" ] && [ -s "$CACHE/$SUITE-minbase-$ARCH.tar" ]; then
        BASE_TAR=$CACHE/$SUITE-minbase-$ARCH.tar
        echo "fresh-machine: base system from the cache $BASE_TAR"
        return 0
    fi
    ensure_host_packages debootstrap
    echo "fresh-machine: bootstrapping Debian $SUITE (minbase) from $MIRROR"
    rm -rf --one-file-system "$WORK/base"
    # Every long command runs in the background, so that an interruption stops it at once.
    setsid debootstrap --variant=minbase "$SUITE" "$WORK/base" "$MIRROR" >"$LOGS/debootstrap.log" 2>&1 &
    JOBS=("-$!")
    ROOTS+=("$WORK/base")
    wait "$!"
    status=$?
    JOBS=()
    if [ "$status" -ne 0 ]; then
        tail -n 20 "$LOGS/debootstrap.log" >&2
        echo "fresh-machine: base: FAIL (debootstrap); the log is $LOGS/debootstrap.log" >&2
        return 1
    fi
    BASE_TAR=${CACHE:+$CACHE/$SUITE-minbase-$ARCH.tar}
    BASE_TAR=${BASE_TAR:-$WORK/base.tar}
    tar -C "$WORK/base" --numeric-owner --xattrs -cf "$BASE_TAR.partial" . &&
        mv "$BASE_TAR.partial" "$BASE_TAR" || die "cannot write $BASE_TAR"
    rm -rf --one-file-system "$WORK/base"
    echo "fresh-machine: base system ready in $(elapsed "$start")"
}

# prepare_root <root>: a fresh system from the base with a clean clone of HEAD in /root/zelmora,
# and the kernel's file systems mounted.
prepare_root() {
    local root=$1
    findmnt -rn -o TARGET | grep -qF "$root" && die "something is still mounted under $root"
    rm -rf --one-file-system "$root" || die "cannot remove the old $root"
    mkdir -p "$root"
    tar -C "$root" --numeric-owner --xattrs -xpf "$BASE_TAR" || die "cannot unpack $BASE_TAR"

    # No package lists, as on a system that has just been installed from an image.
    find "$root/var/lib/apt/lists" -maxdepth 1 -type f -delete
    rm -f "$root/etc/apt/sources.list"
    awk '{ print "deb", $1, $2, "main" }' <<<"$SOURCES" >"$root/etc/apt/sources.list"
    rm -f "$root/etc/resolv.conf"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    # Package scripts must not start services inside the chroot.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"

    git -c safe.directory='*' clone --quiet --no-local "$REPO" "$root/root/zelmora" >>"$LOGS/host.log" 2>&1 &&
        git -c safe.directory='*' -c advice.detachedHead=false -C "$root/root/zelmora" checkout --quiet "$HEAD_COMMIT" \
            >>"$LOGS/host.log" 2>&1 || die "cannot clone $REPO into $root"

    ROOTS+=("$root")
    attach "$root/proc" -t proc proc &&
        attach "$root/sys" -t sysfs sysfs &&
        attach "$root/dev" --bind /dev &&
        attach "$root/dev/pts" --bind /dev/pts &&
        attach "$root/dev/shm" -t tmpfs tmpfs || die "cannot mount the kernel's file systems in $root"
    if [ -n "$CACHE" ]; then
        mkdir -p "$CACHE/apt-archives"
        attach "$root/var/cache/apt/archives" --bind "$CACHE/apt-archives" || die "cannot mount the package cache"
    fi
}

# finish_root <root> <step> <passed>: stops what still runs there, unmounts, keeps the logs and
# removes the system if the step passed (unless --keep).
finish_root() {
    local root=$1 step=$2 passed=$3
    stop_processes_in "$root"
    detach_all
    [ -f "$root/tmp/zelmora-apt.log" ] && cp "$root/tmp/zelmora-apt.log" "$LOGS/$step-apt.log"
    if [ "$passed" -eq 1 ] && [ "$KEEP" -eq 0 ]; then
        rm -rf --one-file-system "$root"
    fi
}

# chroot_command <root> <variable=value>... -- <command>...: sets CHROOT_COMMAND to run the command
# there with a clean login-like environment.
chroot_command() {
    local root=$1
    shift
    local vars=()
    while [ "$1" != -- ]; do
        vars+=("$1")
        shift
    done
    shift
    CHROOT_COMMAND=(chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash
        TERM=dumb LANG=C.UTF-8 PATH="$PATH_IN_CHROOT" "${vars[@]}" "$@")
}

# report <step> <PASS|FAIL> <start time> <detail> <log> <root>
report() {
    local step=$1 verdict=$2 start=$3 detail=$4 log=$5 root=$6
    echo "fresh-machine: $step: $verdict in $(elapsed "$start")${detail:+ ($detail)}; the log is $log"
    [ -d "$root" ] && echo "fresh-machine: $step: the system stays in $root"
    if [ "$verdict" = FAIL ]; then
        echo "----- last lines of $log" >&2
        tail -n 40 "$log" >&2
        echo "-----" >&2
    fi
}

start_xvfb() {
    local display=
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$LOGS/xvfb.display" >"$LOGS/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 300); do
        read -r display <"$LOGS/xvfb.display" 2>/dev/null
        [ -n "$display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$display" ] || { cat "$LOGS/xvfb.log" >&2; die "Xvfb did not start"; }
    DISPLAY_NUMBER=$display
}

# run: ./run.sh in a fresh system, on an X server of this machine, until its main window is shown.
step_run() {
    local root=$WORK/run-root log=$LOGS/run.log start app xdo finished status passed=0 detail
    start=$(date +%s)
    echo "fresh-machine: run: started, the log is $log"
    prepare_root "$root"
    start_xvfb
    mkdir -p "$root/tmp/.X11-unix"
    attach "$root/tmp/.X11-unix" --bind /tmp/.X11-unix || die "cannot share /tmp/.X11-unix"

    chroot_command "$root" DISPLAY=":$DISPLAY_NUMBER" -- bash -c 'cd /root/zelmora && exec ./run.sh'
    # In a session of its own, so that stopping it stops the whole build or the program.
    setsid "${CHROOT_COMMAND[@]}" </dev/null >"$log" 2>&1 &
    app=$!
    DISPLAY=":$DISPLAY_NUMBER" timeout "$RUN_BOUND" xdotool search --sync --onlyvisible --name "$TITLE" \
        >"$LOGS/run-window.txt" 2>>"$log" &
    xdo=$!
    JOBS=("-$app" "$xdo")
    wait -n -p finished "$app" "$xdo"
    status=$?
    if [ "$finished" = "$xdo" ]; then
        if [ "$status" -eq 0 ]; then
            passed=1
            detail="window $(head -n 1 "$LOGS/run-window.txt") mapped on :$DISPLAY_NUMBER"
        elif [ "$status" -eq 124 ]; then
            detail="no window titled '$TITLE' within $((RUN_BOUND / 60)) minutes"
        else
            detail="xdotool failed with status $status"
        fi
        kill -TERM -- "-$app" 2>/dev/null
        wait "$app" 2>/dev/null
    else
        detail="run.sh ended with status $status before a window titled '$TITLE' was shown"
        kill "$xdo" 2>/dev/null
        wait "$xdo" 2>/dev/null
    fi
    JOBS=()
    finish_root "$root" run "$passed"
    stop_xvfb
    report run "$([ "$passed" -eq 1 ] && echo PASS || echo FAIL)" "$start" "$detail" "$log" "$root"
    [ "$passed" -eq 1 ]
}

# test: ./test.sh in a fresh system of its own; it must exit 0.
step_test() {
    local root=$WORK/test-root log=$LOGS/test.log start status passed=0 detail
    start=$(date +%s)
    echo "fresh-machine: test: started, the log is $log"
    prepare_root "$root"
    chroot_command "$root" -- bash -c 'cd /root/zelmora && exec ./test.sh'
    timeout --kill-after=60 "$TEST_BOUND" "${CHROOT_COMMAND[@]}" </dev/null >"$log" 2>&1 &
    JOBS=("$!")
    wait "$!"
    status=$?
    JOBS=()
    if [ "$status" -eq 0 ]; then
        passed=1
        detail=$(grep -E 'tests passed, [0-9]+ tests failed' "$log" | paste -sd ';' - | sed 's/;/; /g')
    elif [ "$status" -eq 124 ]; then
        detail="not finished within $((TEST_BOUND / 60)) minutes"
    else
        detail="test.sh exited with status $status"
    fi
    finish_root "$root" test "$passed"
    report test "$([ "$passed" -eq 1 ] && echo PASS || echo FAIL)" "$start" "$detail" "$log" "$root"
    [ "$passed" -eq 1 ]
}

echo "fresh-machine: checking commit $HEAD_COMMIT of $REPO in $WORK; logs in $LOGS"
git -c safe.directory='*' -C "$REPO" diff --quiet HEAD 2>/dev/null ||
    echo "fresh-machine: note: uncommitted changes are not part of the check"
[ "$STEP" = test ] || ensure_host_packages xvfb xdotool
make_base || exit 1

failed=0
case $STEP in
    run) step_run || failed=1 ;;
    test) step_test || failed=1 ;;
    all)
        step_run || failed=1
        step_test || failed=1
        ;;
esac

if [ "$failed" -ne 0 ]; then
    echo "fresh-machine: FAIL; the logs are in $LOGS"
    exit 1
fi
echo "fresh-machine: PASS; the logs are in $LOGS"
