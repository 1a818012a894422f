# Debian 12 packages the commands need, and the one way they are installed.
# Sourced by run.sh and test.sh.

# What building and running the program needs: the compiler and Qt, Qt's translation tools, the font
# the windows are laid out with, Qt's own translations of its standard dialogs, and Qt's image plugins
# (WebP, TIFF and more).
ZELMORA_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools fonts-liberation2
    qt6-translations-l10n qt6-image-formats-plugins)
# What cpack needs on top to make the Debian package (dpkg-shlibdeps, and file to find the binaries).
ZELMORA_PACKAGE_PACKAGES=(dpkg-dev file)
# What the test suite needs on top: sanitizers and the fuzzer (clang), Qt's private GUI headers, a
# real X server and the tools that drive it, the package tools and validators, setfacl, the locales.
ZELMORA_TEST_PACKAGES=("${ZELMORA_PACKAGE_PACKAGES[@]}" clang libclang-rt-14-dev qt6-base-private-dev
    xvfb xauth xdotool xclip imagemagick libx11-dev desktop-file-utils appstream lintian locales libc-l10n acl)
# The locales the tests run under besides C: the C library's texts and the program in German.
ZELMORA_TEST_LOCALES=(de_DE.UTF-8)

# can_be_root: whether this user can run commands as root (being root, or through sudo without a
# password).
can_be_root() {
    [ "$(id -u)" -eq 0 ] || { command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; }
}

# as_root <command>...: runs the command as root, through sudo when needed.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_packages <package>...: installs the missing ones (as root, or through sudo); otherwise
# prints the exact command to run and fails.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if ! can_be_root; then
        echo "Zelmora needs these Debian packages: ${missing[*]}" >&2
        echo "Install them with:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        return 1
    fi
    local install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}")
    echo "Installing: ${missing[*]}"
    # A fresh machine may have no package lists yet.
    if ! as_root "${install[@]}" >/tmp/zelmora-apt.log 2>&1; then
        as_root apt-get update >>/tmp/zelmora-apt.log 2>&1
        as_root "${install[@]}" >>/tmp/zelmora-apt.log 2>&1 || {
            tail -n 20 /tmp/zelmora-apt.log >&2
            echo "Installing ${missing[*]} failed; the log is /tmp/zelmora-apt.log" >&2
            return 1
        }
    fi
}

# ensure_locales <locale>...: generates the missing ones (as root, or through sudo); otherwise prints
# the exact command to run and fails.
ensure_locales() {
    local locale
    for locale in "$@"; do
        # locale -a writes "de_DE.utf8" for "de_DE.UTF-8".
        local listed=${locale/.UTF-8/.utf8}
        locale -a 2>/dev/null | grep -qx "$listed" && continue
        echo "Generating the locale $locale"
        { can_be_root && as_root localedef -i "${locale%%.*}" -c -f UTF-8 "$locale"; } || {
            echo "Zelmora's tests need the locale $locale. Generate it with:" >&2
            echo "  sudo localedef -i ${locale%%.*} -c -f UTF-8 $locale" >&2
            return 1
        }
    done
}
