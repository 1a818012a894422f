#!/usr/bin/env bash
# Builds Zelmora in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Zelmora is a desktop application and needs a desktop session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi

ensure_packages "${ZELMORA_BUILD_PACKAGES[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --target zelmora
exec build/release/zelmora
