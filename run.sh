#!/usr/bin/env bash
# Installs what is missing, builds when needed and starts the formula editor with the formula
# file given, if any. It stays in the caller's folder, so that a relative FILE is found.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no display; set DISPLAY (or QT_QPA_PLATFORM=offscreen to run without a screen)" >&2
    exit 1
fi

"$root/scripts/install-packages.sh"

cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" -j "$(nproc)"

exec "$root/build/release/bin/formula-editor" "$@"
