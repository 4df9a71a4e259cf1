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

# The programs alone, in a folder of their own: the tests' build is left as it is.
cmake -S "$root" -B "$root/build/run" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFORMULA_TESTS=OFF -DFORMULA_BENCH=OFF >/dev/null
cmake --build "$root/build/run" -j "$(nproc)"

exec "$root/build/run/bin/formula-editor" "$@"
