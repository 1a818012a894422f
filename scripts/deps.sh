# Debian 12 packages the commands need, and the one way they are installed.
# Sourced by run.sh and test.sh.

# What building and running the program needs.
ZELMORA_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev fonts-liberation2)
# What cpack needs on top to make the Debian package (dpkg-shlibdeps, and file to find the binaries).
ZELMORA_PACKAGE_PACKAGES=(dpkg-dev file)
# What the test suite needs on top: sanitizers and the fuzzer (clang), Qt's private GUI headers, a
# real X server and the tools that drive it, the package tools and validators, setfacl.
ZELMORA_TEST_PACKAGES=("${ZELMORA_PACKAGE_PACKAGES[@]}" clang libclang-rt-14-dev qt6-base-private-dev
    xvfb xauth xdotool xclip imagemagick libx11-dev desktop-file-utils appstream acl)

# ensure_packages <package>...: installs the missing ones (as root, or through sudo); otherwise
# prints the exact command to run and fails.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}")
    local as=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            as=(sudo)
        else
            echo "Zelmora needs these Debian packages: ${missing[*]}" >&2
            echo "Install them with:" >&2
            echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    # A fresh machine may have no package lists yet.
    if ! "${as[@]}" "${install[@]}" >/tmp/zelmora-apt.log 2>&1; then
        "${as[@]}" apt-get update >>/tmp/zelmora-apt.log 2>&1
        "${as[@]}" "${install[@]}" >>/tmp/zelmora-apt.log 2>&1 || {
            tail -n 20 /tmp/zelmora-apt.log >&2
            echo "Installing ${missing[*]} failed; the log is /tmp/zelmora-apt.log" >&2
            return 1
        }
    fi
}
