#!/usr/bin/env bash
# Builds Zelmora and runs the whole suite: core and widget tests, end-to-end tests in a real
# X server, then everything again built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -uo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${ZELMORA_BUILD_PACKAGES[@]}" "${ZELMORA_TEST_PACKAGES[@]}" || exit 1
ensure_locales "${ZELMORA_TEST_LOCALES[@]}" || exit 1

failed=0

# run_suite <build dir> <cmake options>...: configures, builds and runs ctest in that folder.
run_suite() {
    local dir=$1
    shift
    echo "=== $dir"
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null || return 1
    cmake --build "$dir" || return 1
    ctest --test-dir "$dir" --output-on-failure --timeout 600 -j 2
}

run_suite build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON || failed=1
# The sanitizer build also runs each fuzz target for a short while.
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DZELMORA_SANITIZE=ON -DZELMORA_FUZZ=ON -DBUILD_TESTING=ON || failed=1

if [ "$failed" -ne 0 ]; then
    echo "Some tests failed." >&2
    exit 1
fi
echo "All tests passed."
