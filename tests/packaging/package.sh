#!/usr/bin/env bash
# The desktop entry and AppStream file validate, the .deb holds every file where it belongs and
# declares its run-time dependencies, and the program it installs starts.
# Usage: package.sh <build dir> <source dir>
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

desktop-file-validate "$source/packaging/org.zelmora.Zelmora.desktop"
appstreamcli validate --no-net "$build/packaging/org.zelmora.Zelmora.metainfo.xml"

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/zelmora_*.deb)

# Debian's own checks of the package: no errors (warnings are listed, not fatal).
lintian_status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"
# Nothing at all about the manual page, warnings included.
if grep -E 'manpage|groff' "$work/lintian.log"; then fail "lintian finds fault with the manual page"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 qt6-image-formats-plugins; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$work/root"
for file in \
    usr/bin/zelmora \
    usr/share/applications/org.zelmora.Zelmora.desktop \
    usr/share/metainfo/org.zelmora.Zelmora.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/org.zelmora.Zelmora.png \
    usr/share/icons/hicolor/32x32/apps/org.zelmora.Zelmora.png \
    usr/share/icons/hicolor/48x48/apps/org.zelmora.Zelmora.png \
    usr/share/icons/hicolor/scalable/apps/org.zelmora.Zelmora.svg \
    usr/share/doc/zelmora/copyright \
    usr/share/doc/zelmora/changelog.gz \
    usr/share/man/man1/zelmora.1.gz; do
    [ -f "$work/root/$file" ] || fail "the package lacks /$file"
done
[ -x "$work/root/usr/bin/zelmora" ] || fail "/usr/bin/zelmora is not executable"
for size in 16 32 48; do
    actual=$(identify -format '%wx%h' "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/org.zelmora.Zelmora.png")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}px icon is $actual"
done

# The manual page reads without a warning.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$work/root/usr/share/man/man1/zelmora.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has warnings: $man_warnings"

# The installed program's command line works without a display.
printf 'a\nb\n' >"$work/lines.txt"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/zelmora" --rebuild lines.txt) \
    || fail "zelmora --rebuild ended with status $?"
[ "$(od -An -c "$work/lines.txt" | tr -d ' \n')" = 'a\r\nb\r\n' ] || fail "zelmora --rebuild did not convert the file"

# The installed program starts and keeps running until stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$work/root/usr/bin/zelmora" || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended with status $status instead of running"
echo "package: ok"
